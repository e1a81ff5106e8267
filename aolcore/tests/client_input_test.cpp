#include "aolcore/client_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "client_fixture.h"
#include "forms/clock.h"

namespace {

using aolsim::ImBehaviour;
using aolsim::SentIm;
using Lines = std::vector<std::string>;

class ClientInputTest : public ClientTest {
 protected:
  forms::VirtualClock clock_{1000.0};
  forms::ScopedClock use_clock_{clock_};
};

TEST_F(ClientInputTest, SubmitKeywordSendsExactlyThreeMessagesToTheKeywordBox) {
  client_.CreateMainFrame();
  SubmitKeyword("aol://2719:21-2-x");
  const ExpectedMessage expected[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "aol://2719:21-2-x"},
      {WM_CHAR, Delivery::kSent, 32},
      {WM_CHAR, Delivery::kSent, 13},
  };
  EXPECT_TRUE(SequenceMatches(client_.Messages(), expected));
}

TEST_F(ClientInputTest, ChatLineGoesToTheRoomOnTop) {
  client_.CreateMainFrame();
  HWND older = client_.OpenChatRoom("Lobby 1");
  HWND room = client_.OpenChatRoom("Lobby 2");
  client_.ClearMessages();
  SendChatLine("hello there");
  SendChatLine("");
  EXPECT_EQ(client_.ChatLines(room), (Lines{"hello there", ""}));
  EXPECT_TRUE(client_.ChatLines(older).empty());
  const ExpectedMessage expected[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "hello there"}, {WM_CHAR, Delivery::kSent, 13},
      {WM_SETTEXT, Delivery::kSent, 0, 0, ""}, {WM_CHAR, Delivery::kSent, 13},
  };
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(client_.ChatInputBox(room)), expected));
}

TEST_F(ClientInputTest, WithoutARoomOrClientNothingIsSent) {
  SendChatLine("nobody hears this");
  SubmitKeyword("nowhere");
  client_.CreateMainFrame();
  client_.ClearMessages();
  SendChatLine("no room open");
  client_.WaitUntilIdle();
  EXPECT_TRUE(client_.Messages().empty());
}

TEST_F(ClientInputTest, ImIsSentAndItsWindowCloses) {
  client_.CreateMainFrame();
  SendImTo("$IM_ON", "=)");
  EXPECT_EQ(client_.Keywords(), Lines{"aol://9293:$IM_ON"});
  EXPECT_EQ(client_.SentIms(), (std::vector<SentIm>{{"$IM_ON", "=)"}}));
  // To the IM window's controls: the message set, then the click pair on the 9th icon, all sent.
  std::vector<aolsim::RecordedMessage> to_im;
  for (const auto& m : client_.Messages())
    if (m.window != client_.KeywordBox() && m.message != WM_GETTEXT && m.message != WM_GETTEXTLENGTH)
      to_im.push_back(m);
  const ExpectedMessage expected[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "=)"},
      {WM_LBUTTONDOWN, Delivery::kSent}, {WM_LBUTTONUP, Delivery::kSent},
  };
  EXPECT_TRUE(SequenceMatches(to_im, expected));
  EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Send Instant Message"), nullptr);
}

TEST_F(ClientInputTest, RefusedImIsAnsweredAndItsWindowClosed) {
  client_.CreateMainFrame();
  client_.SetImBehaviour(ImBehaviour::kRefuse);
  SendImTo("Somebody", "hi");
  // The answer is posted, so the client may already have closed both windows: read the log by
  // window class rather than looking the windows up again.
  client_.WaitUntilIdle();
  std::vector<aolsim::RecordedMessage> to_button, closes;
  for (const auto& m : client_.Messages()) {
    if (m.window_class == "Button") to_button.push_back(m);
    if (m.message == WM_CLOSE) closes.push_back(m);
  }
  const ExpectedMessage space[] = {{WM_KEYDOWN, Delivery::kPosted, VK_SPACE}, {WM_KEYUP, Delivery::kPosted, VK_SPACE}};
  EXPECT_TRUE(SequenceMatches(to_button, space));
  ASSERT_TRUE(SequenceMatches(closes, std::vector<ExpectedMessage>{{WM_CLOSE, Delivery::kPosted}}));
  EXPECT_EQ(closes[0].window_class, "AOL Child");
  EXPECT_EQ(client_.FindMessageBox(), nullptr);
  EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Send Instant Message"), nullptr);
  EXPECT_TRUE(client_.SentIms().empty());
}

TEST_F(ClientInputTest, SendImWindowWithoutItsNinthIconIsNotUsed) {
  client_.CreateMainFrame();
  client_.SetSendImIconCount(8);
  HWND unusable = nullptr, unusable_message = nullptr;
  clock_.At(5.0, [&] {
    unusable = FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Send Instant Message");
    unusable_message = FindWindowExA(unusable, nullptr, "RICHCNTL", nullptr);
    client_.SetSendImIconCount(10);
    client_.OpenSendImWindow("Pal");  // on top of the unusable one
  });
  // The unusable window is still open after the send, so the second wait lasts until it closes.
  clock_.At(9.0, [&] { client_.CloseWindow(unusable); });
  SendImTo("Pal", "yo");
  ASSERT_NE(unusable, nullptr);
  EXPECT_GE(clock_.Now(), 9.0);
  EXPECT_EQ(client_.SentIms(), (std::vector<SentIm>{{"Pal", "yo"}}));
  ASSERT_NE(unusable_message, nullptr);
  EXPECT_TRUE(aolsim::OnlyMessage(client_.MessagesTo(unusable_message), WM_SETTEXT).empty());
}

TEST_F(ClientInputTest, SecondSendImWindowLeftOpenHoldsTheWaitUntilItCloses) {
  client_.CreateMainFrame();
  HWND users = client_.OpenSendImWindow("Other");  // a window the user left open
  bool closed_by_user = false;
  clock_.At(7.0, [&] {
    client_.CloseWindow(users);
    closed_by_user = true;
  });
  SendImTo("$IM_OFF", "=)");
  EXPECT_TRUE(closed_by_user);
  EXPECT_GE(clock_.Now(), 7.0);
  EXPECT_EQ(client_.SentIms(), (std::vector<SentIm>{{"$IM_OFF", "=)"}}));
}

}  // namespace
