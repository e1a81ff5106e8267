/*
 * Checks the one-window operations against a simulated client, by the messages that reach it and
 * by the state Windows reports afterwards. SetUp builds one AOL child holding a text control and a
 * list, then empties the message log, so expectations start from a test's own calls. Posted
 * messages are handled later than sent ones, so WaitUntilIdle runs before a log that may hold
 * posts is compared. MisreportTextLength makes a window claim more text than it has, which drives
 * the padding and size-limit paths of the reads.
 */
#include "aolcore/window_primitives.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "aolcore/foreign_text_buffer.h"
#include "client_fixture.h"

namespace {

using aolsim::WindowShape;
using namespace std::string_literals;

class PrimitivesTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    client_.CreateMainFrame();
    window_ = client_.AddAolChild(
        WindowShape("AOL Child", "Some Window", {WindowShape("RICHCNTL"), WindowShape("_AOL_Listbox")}));
    text_ = FindWindowExA(window_, nullptr, "RICHCNTL", nullptr);
    list_ = FindWindowExA(window_, nullptr, "_AOL_Listbox", nullptr);
    client_.ClearMessages();
  }
  HWND window_ = nullptr, text_ = nullptr, list_ = nullptr;
};

TEST_F(PrimitivesTest, MessageSequencesAreSentOrPostedAsEachOperationSays) {
  // The sends come before the posts because a sent message is handled ahead of posted ones still
  // queued; mixed, the log would not follow the order of the calls.
  SetWindowTextByMessage(text_, "hello");
  SendClickToWindow(text_);
  SendSpacePressToWindow(text_);
  DeliverKeyPress(text_, VK_RETURN, MessageForm::kPosted);
  DeliverClick(text_, MessageForm::kPosted);
  // Posted last: default handling of WM_CLOSE destroys the window, and messages queued behind it
  // would be lost.
  PostCloseToWindow(text_);
  client_.WaitUntilIdle();
  const ExpectedMessage expected[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "hello"},
      {WM_LBUTTONDOWN, Delivery::kSent}, {WM_LBUTTONUP, Delivery::kSent},
      {WM_KEYDOWN, Delivery::kSent, VK_SPACE}, {WM_KEYUP, Delivery::kSent, VK_SPACE},
      {WM_KEYDOWN, Delivery::kPosted, VK_RETURN}, {WM_KEYUP, Delivery::kPosted, VK_RETURN},
      {WM_LBUTTONDOWN, Delivery::kPosted}, {WM_LBUTTONUP, Delivery::kPosted},
      {WM_CLOSE, Delivery::kPosted},
  };
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(text_), expected));
}

TEST_F(PrimitivesTest, HandleZeroSendsNothingAndReadsGiveEmpty) {
  HideWindowByHandle(nullptr);
  ShowWindowByHandle(nullptr);
  PostCloseToWindow(nullptr);
  SetWindowTextByMessage(nullptr, "x");
  SendClickToWindow(nullptr);
  SendSpacePressToWindow(nullptr);
  SetFormTopmost(nullptr);
  ClearFormTopmost(nullptr);
  EXPECT_EQ(ReadWindowText(nullptr), "");
  EXPECT_EQ(ReadWindowCaption(nullptr), "");
  EXPECT_EQ(ReadFirstListItemText(nullptr), "");
  // A stray posted message would arrive late, so an empty log proves something only once the queue
  // has drained.
  client_.WaitUntilIdle();
  EXPECT_TRUE(client_.Messages().empty());
}

TEST_F(PrimitivesTest, ReadsGiveExactlyTheReportedLength) {
  EXPECT_EQ(ReadWindowText(text_), "");
  const ExpectedMessage empty_read[] = {{WM_GETTEXTLENGTH, Delivery::kSent}, ExpectedMessage::AnyParams(WM_GETTEXT, Delivery::kSent)};
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(text_), empty_read));
  EXPECT_EQ(client_.MessagesTo(text_).at(1).wparam, 1u);  // room for the terminating NUL only

  client_.SetText(text_, "8 chars!");
  client_.MisreportTextLength(text_, 2);
  // The misreport is added to the true length: 8 + 2 = 10 characters, so two NULs follow the 8
  // delivered. The s suffix keeps them in the expected string; a plain literal would stop at the
  // first NUL.
  EXPECT_EQ(ReadWindowText(text_), "8 chars!\0\0"s);
  EXPECT_EQ(ReadWindowCaption(window_), "Some Window");
}

TEST_F(PrimitivesTest, FirstListItem) {
  EXPECT_EQ(ReadFirstListItemText(list_), "");  // no item 0: LB_GETTEXT is not sent
  EXPECT_TRUE(aolsim::OnlyMessage(client_.MessagesTo(list_), LB_GETTEXT).empty());
  client_.SetListItems(list_, {"short", "a much longer second item"});
  EXPECT_EQ(ReadFirstListItemText(list_), "short");
  client_.MisreportTextLength(list_, 2);
  EXPECT_EQ(ReadFirstListItemText(list_), "short\0\0"s);
}

// A length report near 2^31 cannot be allocated in a 32-bit process. Up to the longest text a read
// makes room for the exact-length rule holds; beyond it a read gives what the control delivered,
// and a list item, whose read takes no buffer size, is not read at all.
TEST_F(PrimitivesTest, AHugeLengthReportGivesWhatWasDelivered) {
  // Stays 64 below the int maximum, so adding the true length, at most 11 here for "Some Window",
  // still fits in an int.
  const int huge = std::numeric_limits<int>::max() - 64;
  client_.SetText(text_, "8 chars!");
  // 8 real characters plus this misreport come to exactly kLongestForeignText, the last length
  // that is still padded in full.
  client_.MisreportTextLength(text_, static_cast<int>(kLongestForeignText) - 8);
  EXPECT_EQ(ReadWindowText(text_), "8 chars!" + std::string(kLongestForeignText - 8, '\0'));
  // One character past the limit: the padding disappears and just the delivered text comes back.
  client_.MisreportTextLength(text_, static_cast<int>(kLongestForeignText) - 7);
  EXPECT_EQ(ReadWindowText(text_), "8 chars!");
  client_.MisreportTextLength(text_, huge);
  EXPECT_EQ(ReadWindowText(text_), "8 chars!");
  client_.MisreportTextLength(window_, huge);
  EXPECT_EQ(ReadWindowCaption(window_), "Some Window");

  client_.SetListItems(list_, {"short"});
  client_.MisreportTextLength(list_, huge);
  client_.ClearMessages();
  EXPECT_EQ(ReadFirstListItemText(list_), "");
  EXPECT_TRUE(aolsim::OnlyMessage(client_.MessagesTo(list_), LB_GETTEXT).empty());
}

TEST_F(PrimitivesTest, HideShowAndTopmost) {
  HideWindowByHandle(window_);
  EXPECT_FALSE(IsWindowVisible(window_));
  ShowWindowByHandle(window_);
  EXPECT_TRUE(IsWindowVisible(window_));

  // Position and size are non-zero so that a topmost call without SWP_NOMOVE or SWP_NOSIZE would
  // move the form to 0,0 or shrink it, and the rectangles would differ.
  HWND form = CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 40, 50, 120, 80, nullptr, nullptr, nullptr, nullptr);
  RECT before{}, after{};
  GetWindowRect(form, &before);
  SetFormTopmost(form);
  EXPECT_TRUE(GetWindowLongA(form, GWL_EXSTYLE) & WS_EX_TOPMOST);
  GetWindowRect(form, &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  ClearFormTopmost(form);
  EXPECT_FALSE(GetWindowLongA(form, GWL_EXSTYLE) & WS_EX_TOPMOST);
  DestroyWindow(form);
}

}  // namespace
