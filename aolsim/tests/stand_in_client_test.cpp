// The stand-in must behave like the client where the product relies on it, and its recording must
// tell sent from posted exactly, or every product test built on it would prove nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "aolsim/expect_sequence.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "aolsim/tests/window_tree.h"

namespace aolsim {
namespace {

using aolsim::tests::ChildClasses;
using aolsim::tests::NthChild;

// Each test gets a desktop and a client of its own with the full main frame already built, so
// looking up a class by name finds this test's windows. A failed ASSERT in SetUp keeps the test
// body from running.
class StandInClientTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.ok());
    ASSERT_NE(client_.CreateMainFrame(), nullptr);
  }
  // Searches from outside by class name, as the product would. FindWindowExA takes a null parent
  // to mean the desktop, so this relies on the frame that SetUp made.
  HWND Mdi() { return FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr); }
  // WM_SETTEXT replaces whatever the box held, then each character goes in on its own. All are
  // sent, not posted, so the box has handled everything when this returns. With no chars it only
  // sets the text.
  void Type(HWND box, const std::string& text, std::vector<WPARAM> chars) {
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    for (WPARAM c : chars) SendMessageA(box, WM_CHAR, c, 0);
  }

  // Members are destroyed in reverse order, so the client is gone before its desktop is.
  PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  StandInClient client_;
};

TEST_F(StandInClientTest, BuildsTheTreeTheProductLooksFor) {
  // Window class names match without regard to case, so the lower-case spelling must find the same
  // frame.
  HWND frame = FindWindowA("aol frame25", nullptr);
  ASSERT_EQ(frame, client_.MainFrame());
  HWND toolbar = FindWindowExA(FindWindowExA(frame, nullptr, "AOL Toolbar", nullptr), nullptr,
                               "_AOL_Toolbar", nullptr);
  ASSERT_EQ(toolbar, client_.Toolbar());
  EXPECT_EQ(FindWindowExA(FindWindowExA(toolbar, nullptr, "_AOL_Combobox", nullptr), nullptr, "Edit",
                          nullptr),
            client_.KeywordBox());
  EXPECT_NE(NthChild(toolbar, "_AOL_Icon", 10), nullptr);

  HWND older = client_.OpenChatRoom("Lobby 1");
  HWND newer = client_.OpenChatRoom("Lobby 2");
  // FindWindowExA walks siblings from the top of the z-order. A new room must open on top, so the
  // search meets Lobby 2 first and Lobby 1 after it.
  EXPECT_EQ(FindWindowExA(Mdi(), nullptr, "AOL Child", nullptr), newer);
  EXPECT_EQ(FindWindowExA(Mdi(), newer, "AOL Child", nullptr), older);
  const std::vector<std::string> room_children = {"RICHCNTL", "RICHCNTL", "_AOL_Listbox",
                                                  "_AOL_Icon", "_AOL_Static"};
  EXPECT_EQ(ChildClasses(newer), room_children);
  EXPECT_EQ(NthChild(newer, "RICHCNTL", 2), client_.ChatInputBox(newer));

  // Activating a room raises it to the top of the z-order, which makes it the first one a search
  // meets.
  client_.ActivateAolChild(older);
  EXPECT_EQ(FindWindowExA(Mdi(), nullptr, "AOL Child", nullptr), older);
  // Building is the client's own doing: nothing of it is recorded.
  EXPECT_TRUE(SequenceMatches(client_.Messages(), std::vector<ExpectedMessage>{}));
}

TEST_F(StandInClientTest, EnterInTheInputBoxPostsTheLineToThatRoomOnly) {
  // A second room is open so that a line delivered to the wrong room, or to both, would show.
  HWND other = client_.OpenChatRoom("Lobby 1");
  HWND room = client_.OpenChatRoom("Lobby 2");
  HWND input = NthChild(room, "RICHCNTL", 2);
  // Messages to a window of the test's own thread would be plain calls of its procedure. On
  // another thread they really cross over, which is what the sent and posted records have to tell
  // apart.
  ASSERT_NE(GetWindowThreadProcessId(input, nullptr), GetCurrentThreadId());

  Type(input, "hello there", {13});
  // Enter in an empty box still counts as a line, so ChatLines holds an empty string, but the
  // transcript gains nothing from it.
  Type(input, "", {13});

  EXPECT_EQ(client_.ChatLines(room), (std::vector<std::string>{"hello there", ""}));
  EXPECT_TRUE(client_.ChatLines(other).empty());
  EXPECT_EQ(client_.Text(input), "");
  EXPECT_EQ(client_.Text(client_.ChatTranscript(room)), "hello there\r\n");
  // On Enter the client empties the box with a WM_SETTEXT of its own. Only the four messages from
  // the test are listed, so that one must stay out of the record.
  const ExpectedMessage expected[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "hello there"},
      {WM_CHAR, Delivery::kSent, 13},
      {WM_SETTEXT, Delivery::kSent, 0, 0, ""},
      {WM_CHAR, Delivery::kSent, 13},
  };
  EXPECT_TRUE(SequenceMatches(client_.Messages(), expected));
}

TEST_F(StandInClientTest, ImLinkInTheKeywordBoxOpensASendImWindow) {
  HWND box = client_.KeywordBox();
  // 32 is a space and 13 is Enter. The space joins the end of the text before Enter hands it over,
  // yet the keyword is expected without it.
  Type(box, "aol://9293:$IM_ON", {32, 13});

  EXPECT_EQ(client_.Keywords(), std::vector<std::string>{"aol://9293:$IM_ON"});
  HWND im = FindWindowExA(Mdi(), nullptr, "AOL Child", "Send Instant Message");
  ASSERT_NE(im, nullptr);
  EXPECT_NE(FindWindowExA(im, nullptr, "RICHCNTL", nullptr), nullptr);
  EXPECT_NE(NthChild(im, "_AOL_Icon", 9), nullptr);
  const ExpectedMessage expected[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "aol://9293:$IM_ON"},
      {WM_CHAR, Delivery::kSent, 32},
      {WM_CHAR, Delivery::kSent, 13},
  };
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(box), expected));
  // MessagesTo looks at one window, this at one message across all windows. A single WM_SETTEXT
  // proves that neither emptying the keyword box nor filling the new window is recorded.
  EXPECT_TRUE(SequenceMatches(OnlyMessage(client_.Messages(), WM_SETTEXT), {ExpectedMessage(WM_SETTEXT, Delivery::kSent, 0, 0, "aol://9293:$IM_ON")}));
}

TEST_F(StandInClientTest, ClickOnTheNinthIconSendsTheIm) {
  HWND im = client_.OpenSendImWindow("$IM_OFF");
  // No characters follow, since the message is sent by the icon and not by Enter.
  Type(FindWindowExA(im, nullptr, "RICHCNTL", nullptr), "=)", {});
  HWND send = NthChild(im, "_AOL_Icon", 9);
  SendMessageA(send, WM_LBUTTONDOWN, 0, 0);
  SendMessageA(send, WM_LBUTTONUP, 0, 0);

  // The click was sent, so the message is already recorded and its window destroyed, with no
  // waiting needed.
  EXPECT_EQ(client_.SentIms(), (std::vector<SentIm>{{"$IM_OFF", "=)"}}));
  EXPECT_FALSE(IsWindow(im));
  EXPECT_EQ(FindWindowA("#32770", "America Online"), nullptr);
}

TEST_F(StandInClientTest, RefusedImShowsTheMessageBoxWhichASpacePressCloses) {
  client_.SetImBehaviour(ImBehaviour::kRefuse);
  HWND im = client_.OpenSendImWindow("Nobody");
  HWND send = NthChild(im, "_AOL_Icon", 9);
  SendMessageA(send, WM_LBUTTONDOWN, 0, 0);
  SendMessageA(send, WM_LBUTTONUP, 0, 0);

  EXPECT_TRUE(client_.SentIms().empty());
  // A refusal leaves the window open, unlike a message that went out, and SentIms stays empty.
  EXPECT_TRUE(IsWindow(im));
  // The box is still up although the sent click has returned, so showing it must not hold up the
  // sender. #32770 is the system's dialog class.
  HWND box = FindWindowA("#32770", "America Online");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ChildClasses(box), (std::vector<std::string>{"Button", "Static"}));
  HWND ok = FindWindowExA(box, nullptr, "Button", nullptr);
  char caption[16] = {};
  GetWindowTextA(ok, caption, sizeof caption);
  EXPECT_STREQ(caption, "OK");

  // Drops the click's two sent messages, leaving only the posted ones below to compare.
  client_.ClearMessages();
  PostMessageA(ok, WM_KEYDOWN, VK_SPACE, 0);
  PostMessageA(ok, WM_KEYUP, VK_SPACE, 0);
  // Posted behind the two key messages, so the client takes it after the space press has closed
  // the box.
  PostMessageA(im, WM_CLOSE, 0, 0);
  // PostMessageA returns before anything is handled, so the windows may be checked only after this
  // wait.
  client_.WaitUntilIdle();

  EXPECT_FALSE(IsWindow(box));
  EXPECT_FALSE(IsWindow(im));
  const ExpectedMessage expected[] = {
      {WM_KEYDOWN, Delivery::kPosted, VK_SPACE},
      {WM_KEYUP, Delivery::kPosted, VK_SPACE},
      {WM_CLOSE, Delivery::kPosted, 0},
  };
  EXPECT_TRUE(SequenceMatches(client_.Messages(), expected));
}

TEST_F(StandInClientTest, NotSignedOnTheImLinkOpensNothing) {
  client_.SetImBehaviour(ImBehaviour::kNeverOpen);
  Type(client_.KeywordBox(), "aol://9293:Bob", {32, 13});
  // The keyword is recorded even though no window comes of it, so a test can tell an ignored link
  // from one never entered.
  EXPECT_EQ(client_.Keywords(), std::vector<std::string>{"aol://9293:Bob"});
  EXPECT_EQ(FindWindowExA(Mdi(), nullptr, "AOL Child", nullptr), nullptr);
}

TEST_F(StandInClientTest, TreesFromDataAnswerTextAndListReads) {
  HWND window = client_.AddAolChild(
      {"AOL Child", "Mail", {{"_AOL_TabControl", "", {{"_AOL_TabPage", "New Mail"}}},
                             WindowShape("_AOL_Listbox").WithItems({"first", "a longer second"}),
                             WindowShape("RICHCNTL", "12345678").ReportingExtraLength(2)}});
  // Only direct children are listed. The tab page is a grandchild and has to be looked up through
  // the tab control.
  EXPECT_EQ(ChildClasses(window),
            (std::vector<std::string>{"_AOL_TabControl", "_AOL_Listbox", "RICHCNTL"}));
  HWND tabs = FindWindowExA(window, nullptr, "_aol_tabcontrol", nullptr);
  EXPECT_NE(FindWindowExA(tabs, nullptr, "_AOL_TabPage", "New Mail"), nullptr);

  HWND list = FindWindowExA(window, nullptr, "_AOL_Listbox", nullptr);
  // LB_GETTEXT takes no buffer size, so the length is asserted before the item is copied into 16
  // bytes.
  ASSERT_EQ(SendMessageA(list, LB_GETTEXTLEN, 0, 0), 5);
  char item[16] = {};
  SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "first");

  HWND rich = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
  // Eight characters plus the extra two are reported as 10, while WM_GETTEXT below returns the 8
  // it really copies.
  EXPECT_EQ(SendMessageA(rich, WM_GETTEXTLENGTH, 0, 0), 10);
  char text[16] = {};
  EXPECT_EQ(SendMessageA(rich, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 8);
  EXPECT_STREQ(text, "12345678");

  PostMessageA(window, WM_CLOSE, 0, 0);
  client_.WaitUntilIdle();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(StandInClientTest, MainFrameCanBeDisabledAndEnabledFromOutside) {
  client_.EnableMainFrame(false);
  EXPECT_FALSE(client_.IsMainFrameEnabled());
  EnableWindow(FindWindowA("AOL Frame25", nullptr), TRUE);
  EXPECT_TRUE(client_.IsMainFrameEnabled());
}

// Feature facades build on this: their work must run on the client's thread, unrecorded, with its
// answer and its failure reaching the test.
TEST_F(StandInClientTest, WorkHandedToTheClientThreadAnswersUnrecordedAndThrowsToTheCaller) {
  HWND room = client_.OpenChatRoom("Lobby");
  const DWORD thread = client_.OnClientThread([&](ClientCore& core) {
    // Sent from the client's own thread, this reaches the box but must leave no record, unlike the
    // same message sent by a test.
    SendMessageA(core.Rooms().InputBox(room), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed"));
    return GetCurrentThreadId();
  });
  EXPECT_EQ(thread, client_.ThreadId());
  EXPECT_EQ(client_.Text(client_.ChatInputBox(room)), "typed");
  // The exception is thrown on the client's thread and must come out of this call on the test's
  // thread.
  EXPECT_THROW(client_.OnClientThread([](ClientCore&) { throw std::runtime_error("refused"); }),
               std::runtime_error);
  EXPECT_TRUE(SequenceMatches(client_.Messages(), std::vector<ExpectedMessage>{}));
}

// Does not use the fixture, whose SetUp would already have built a complete frame. The desktop
// still has to be declared before the client.
TEST(StandInClientBrokenTree, LevelsLeftOutAreMissing) {
  PrivateDesktop desktop;
  StandInClient client;
  MainFrameOptions options;
  options.combobox = false;
  options.mdi_client = false;
  HWND frame = client.CreateMainFrame(options);
  EXPECT_EQ(FindWindowExA(frame, nullptr, "MDIClient", nullptr), nullptr);
  EXPECT_EQ(FindWindowExA(client.Toolbar(), nullptr, "_AOL_Combobox", nullptr), nullptr);
  // A room is a child of the MDI client, so without one the call must give null.
  EXPECT_EQ(client.OpenChatRoom("Lobby"), nullptr);
}

}  // namespace
}  // namespace aolsim
