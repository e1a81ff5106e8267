#include "aolops/ims.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolsim/stand_in_ims.h"
#include "ops_fixture.h"

namespace {

using aolsim::SentIm;

// The main frame is created before each test body, because the IM windows and the keyword box
// belong to it.
class ImsTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    client_.CreateMainFrame();
  }
  // Clicks on any icon of a send-IM window, in arrival order.
  std::vector<aolsim::RecordedMessage> IconPresses() {
    // Counts only the button-down half of a click, so one click gives one entry.
    return aolsim::OnlyMessage(MessagesToClass(client_.Messages(), "_AOL_Icon"), WM_LBUTTONDOWN);
  }

  // Holds a reference to the client of the base class, which is built before this member and
  // destroyed after it.
  aolsim::StandInIms ims_{client_};
};

TEST_F(ImsTest, TogglesSendTheirImToTheirRecipient) {
  const struct {
    std::function<void()> toggle;
    std::string recipient;
  } cases[] = {
      {TurnImsOn, "$IM_ON"},
      {TurnImsOff, "$IM_OFF"},
      {[] { TurnImsOnFor("Bob"); }, "$IM_ON, Bob"},
      {[] { TurnImsOffFor("Bob"); }, "$IM_OFF, Bob"},
      {[] { TurnImsOffFor(" mixed Case "); }, "$IM_OFF,  mixed Case "},  // unchanged, not trimmed
  };
  for (const auto& c : cases) {
    client_.ClearMessages();
    c.toggle();
    const auto typed = aolsim::OnlyMessage(client_.MessagesTo(client_.KeywordBox()), WM_SETTEXT);
    ASSERT_EQ(typed.size(), 1u) << c.recipient;
    EXPECT_EQ(typed[0].text, "aol://9293:" + c.recipient);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(client_.SentIms().empty());
    EXPECT_EQ(client_.SentIms().back().message, "=)") << c.recipient;
  }
  // One IM for each case over the whole loop, so no toggle sent a second one.
  EXPECT_EQ(client_.SentIms().size(), std::size(cases));
}

// The name starts two places after the colon, to step over the blank. In "Instant Message:Bob" the
// colon is at index 15, so reading starts at index 17 and gives "ob". Later colons stay in the
// name.
TEST_F(ImsTest, PartnerNameIsTheCaptionFromTheSecondCharacterAfterItsFirstColon) {
  const struct {
    const char* caption;
    const char* partner;
  } cases[] = {
      {"Instant Message: Bob", "Bob"},
      {">Instant Message From: Bob", "Bob"},
      {"Instant Message:Bob", "ob"},  // no blank: one letter goes
      {"Instant Message:", ""},       // the colon last
      {"Instant Message: ", ""},      // the colon second to last
      {"Instant Message", ""},        // no colon
      {"Instant Message: Bob: re: x", "Bob: re: x"},
  };
  for (const auto& c : cases) {
    const HWND im = ims_.OpenReceivedIm(c.caption);
    EXPECT_EQ(ReadImPartnerName(), c.partner) << c.caption;
    // Closed before the next case, so that the reader cannot find the window of an earlier
    // caption.
    client_.CloseWindow(im);
  }
}

// In "x\t hello!" the TAB is at index 1, so the message starts at index 3 as "hello!" and loses
// its last character, leaving "hello". Without a TAB, "abc" starts at index 1 as "bc" and leaves
// "b". Texts too short for both cuts give an empty result.
TEST_F(ImsTest, LastMessageStartsTwoAfterTheLastTabAndLosesItsLastCharacter) {
  const struct {
    const char* conversation;
    const char* last;
  } cases[] = {
      {"x\t hello!", "hello"},
      {"Bob:\t hi there \r\nYou:\t fine \r\nBob:\t good!\r", "good!"},  // after the last TAB
      {"abc", "b"},                                                   // no TAB: from the 2nd character
      {"", ""},
      {"a", ""},
      {"Bob:\t", ""},   // ending in a TAB
      {"Bob:\tx", ""},  // one character after it
      {"Bob:\t x", ""},
  };
  const HWND im = ims_.OpenReceivedIm("Instant Message: Bob");
  for (const auto& c : cases) {
    // One window serves all cases; only its conversation text is replaced.
    client_.SetText(ims_.Conversation(im), c.conversation);
    EXPECT_EQ(ReadImConversation(), c.conversation);
    EXPECT_EQ(ReadLastImMessage(), c.last) << c.conversation;
  }
}

TEST_F(ImsTest, ReadersGiveNothingWithoutAReceivedImWindow) {
  // A send-IM window is not a received-IM window: "Instant Message" starts too far in.
  client_.OpenSendImWindow("Bob");
  EXPECT_EQ(ReadImConversation(), "");
  EXPECT_EQ(ReadImPartnerName(), "");
  EXPECT_EQ(ReadLastImMessage(), "");
  // Drops the messages from opening the window and from the readers, so that what is left comes
  // from ReplyToIm alone.
  client_.ClearMessages();
  ReplyToIm("anyone?");
  // Posted messages arrive later than sent ones, so the client must be idle before the record can
  // show that nothing came.
  client_.WaitUntilIdle();
  EXPECT_TRUE(WithoutReads(client_.Messages()).empty());  // the finder reads captions, nothing more
}

TEST_F(ImsTest, ReplyIsTypedIntoTheReplyBoxAndSentWithTheNinthIcon) {
  const HWND im = ims_.OpenReceivedIm("Instant Message: Bob", "Bob:\t hi!");
  client_.OpenSendImWindow("Someone");  // on top, and not the window replied to
  client_.ClearMessages();
  ReplyToIm("hello back");
  EXPECT_EQ(ims_.Replies(), Lines{"hello back"});
  const ExpectedMessage to_reply_box[] = {{WM_SETTEXT, Delivery::kSent, 0, 0, "hello back"}};
  EXPECT_TRUE(SequenceMatches(WithoutReads(client_.MessagesTo(ims_.ReplyBox(im))), to_reply_box));
  const ExpectedMessage click[] = {{WM_LBUTTONDOWN, Delivery::kSent}, {WM_LBUTTONUP, Delivery::kSent}};
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(FindNthChildWindow(im, "_AOL_Icon", 9)), click));
  // Counts presses on icons of both open windows, so the send-IM window was not clicked either.
  EXPECT_EQ(IconPresses().size(), 1u);
}

// The answers are -1 for online and 0 for not online. The phrase may stand anywhere in the text
// but must match in case, and a text of exactly sixteen characters is already long enough to be
// judged.
TEST_F(ImsTest, OnlineCheckReadsTheAnswerThenClosesTheBoxAndTheWindowInThatOrder) {
  const struct {
    std::string answer;  // "" answers by name: Bob online, anyone else not
    std::string name;
    int16_t online;
  } cases[] = {
      {"", "Bob", -1},
      {"", "Carol", 0},
      {"Well: Bob is online and able to receive them, it says", "Bob", -1},
      {"Bob IS ONLINE AND ABLE TO RECEIVE IMs", "Bob", 0},  // exact case only
      {"sixteen chars!!!", "Bob", 0},
  };
  ims_.SetOnline("Bob", true);
  for (const auto& c : cases) {
    // std::nullopt brings back the answer by name, so a text set for one case does not carry over
    // to the next.
    ims_.SetOnlineAnswerText(c.answer.empty() ? std::nullopt : std::optional<std::string>(c.answer));
    client_.ClearMessages();
    EXPECT_EQ(IsScreenNameOnline(c.name), c.online) << c.answer << " / " << c.name;
    client_.WaitUntilIdle();
    EXPECT_EQ(client_.FindMessageBox(), nullptr);
    EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Send Instant Message"), nullptr);
    // The space press on "OK" (sent) comes before the close of the send-IM window (posted).
    std::vector<aolsim::RecordedMessage> ends;
    // Taken from the messages of all windows together, because the order between the button and
    // the send-IM window is what is compared.
    for (const auto& m : client_.Messages())
      if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CLOSE) ends.push_back(m);
    const ExpectedMessage order[] = {{WM_KEYDOWN, Delivery::kSent, VK_SPACE},
                                     {WM_KEYUP, Delivery::kSent, VK_SPACE},
                                     {WM_CLOSE, Delivery::kPosted}};
    // An ASSERT, since the lines below index into the three entries.
    ASSERT_TRUE(SequenceMatches(ends, order));
    EXPECT_EQ(ends[0].window_class, "Button");
    EXPECT_EQ(ends[2].window_class, "AOL Child");
  }
  // One question per call, in case order, and the check sends no IM of its own.
  EXPECT_EQ(ims_.OnlineQuestions(), (Lines{"Bob", "Carol", "Bob", "Bob", "Bob"}));
  EXPECT_TRUE(client_.SentIms().empty());
}

// The window starts with eight icons and gets the ninth at 2 seconds and the tenth at 4. The click
// must wait for the tenth, since a click on the ninth would send the IM.
TEST_F(ImsTest, OnlineCheckClicksOnlyOnceTheWindowHasTenIcons) {
  client_.SetSendImIconCount(8);
  ims_.SetOnline("Bob", true);
  HWND window = nullptr;
  // Both start as true, so the test also fails if the callback at 4 seconds never runs.
  bool clicked_early = true, box_early = true;
  clock_.At(2.0, [&] {
    window = FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Send Instant Message");
    ims_.AddSendImIcon(window);
  });
  clock_.At(4.0, [&] {
    // Looked at before the tenth icon is added, while the window still has nine.
    clicked_early = !IconPresses().empty();
    box_early = client_.FindMessageBox() != nullptr;
    ims_.AddSendImIcon(window);
  });
  EXPECT_EQ(IsScreenNameOnline("Bob"), -1);
  EXPECT_FALSE(clicked_early);
  EXPECT_FALSE(box_early);
  const auto presses = IconPresses();
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(client_.SentIms(), std::vector<SentIm>{});  // the 9th icon, which sends, was never clicked
  EXPECT_EQ(ims_.OnlineQuestions(), Lines{"Bob"});
}

// "Bob is online a" has 15 characters, one too few, so the routine must keep waiting until the
// longer text replaces it at 3 seconds.
TEST_F(ImsTest, OnlineCheckWaitsForTheAnswerToHaveSixteenCharacters) {
  const struct {
    std::string first, later;
    int16_t online;
  } cases[] = {
      {"", "Bob is online and able to receive Instant Messages.", -1},
      {"Bob is online a", "Bob is online and able to receive Instant Messages.", -1},  // 15 at first
      {"", "Bob is not currently signed on.", 0},
  };
  for (const auto& c : cases) {
    ims_.SetOnlineAnswerText(c.first);
    bool box_open_before_fill = false;
    // The clock runs on from case to case, so each case counts its 3 seconds from its own start.
    const double start = clock_.Now();
    clock_.At(start + 3.0, [&] {
      box_open_before_fill = client_.FindMessageBox() != nullptr;
      client_.SetText(FindNthChildWindow(client_.FindMessageBox(), "Static", 2), c.later);
    });
    EXPECT_EQ(IsScreenNameOnline("Bob"), c.online) << c.first;
    // Shows that the box was still open with its short text, so the routine had not answered it
    // early.
    EXPECT_TRUE(box_open_before_fill) << c.first;
    EXPECT_GE(clock_.Now(), start + 3.0);
  }
}

}  // namespace
