#include "aolops/chat_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolsim/stand_in_chat_members.h"
#include "ops_fixture.h"

namespace {

using Timed = std::pair<double, std::string>;
using TimedLines = std::vector<Timed>;

class ChatRoomTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    client_.CreateMainFrame();
  }
  // Stamps each chat line with the virtual time at which the product posted it: its next wait
  // comes before the clock moves on.
  void StampLinesOf(HWND room) {
    clock_.BeforeEachWait([this, room] {
      const Lines all = client_.ChatLines(room);
      for (size_t i = lines_.size(); i < all.size(); ++i) lines_.push_back({clock_.Now(), all[i]});
    });
  }

  TimedLines lines_;
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// Times on the virtual clock are sums of figures like 0.8, so they are compared to a nanosecond.
testing::AssertionResult SameLines(const TimedLines& actual, const TimedLines& expected) {
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i)
    same = std::abs(actual[i].first - expected[i].first) < 1e-9 && actual[i].second == expected[i].second;
  if (same) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "posted:";
  for (const Timed& line : actual) failure << " (" << line.first << ", \"" << line.second << "\")";
  failure << "; expected:";
  for (const Timed& line : expected) failure << " (" << line.first << ", \"" << line.second << "\")";
  return failure;
}

TEST_F(ChatRoomTest, PacedLinesSkipShortOnesCutLongOnesAndPauseASecondAfterEach) {
  const std::string hundred = Repeat('x', 90) + "0123456789";
  const struct {
    const char* what;
    double time_of_day;  // at the call; the first pause ends at the next whole second
    std::string text;
    TimedLines posted;
    double ends;
  } cases[] = {
      {"three characters", kStartOfDay, "abc", {}, 0.0},
      {"four characters", kStartOfDay, "abcd", {{0.0, "abcd"}}, 0.8},
      {"a hundred characters", kStartOfDay, hundred, {{0.0, hundred.substr(0, 92)}}, 0.8},
      {"the second of six empty", kStartOfDay, "one1\r\n\r\nthree\r\nfour\r\nfive\r\nsix6",
       {{0.0, "one1"}, {0.8, "three"}, {1.8, "four"}, {2.8, "five"}, {3.8, "six6"}}, 4.8},
      {"LF alone is no line break", kStartOfDay, "ab\ncd", {{0.0, "ab\ncd"}}, 0.8},
      // Nothing posted: only the zero-second pause after the 4th line is left, and from 0.7 past a
      // whole second it lasts until the next one; the 8th line's starts there and returns at once.
      {"eight short lines", kStartOfDay + 0.5, "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh", {}, 0.3},
      {"eight short lines at .2", kStartOfDay, "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh", {}, 0.0},
      {"the empty text", kStartOfDay + 0.5, "", {}, 0.0},
  };
  for (const auto& c : cases) {
    const HWND room = client_.OpenChatRoom();
    SettledClock clock(c.time_of_day, client_);
    forms::ScopedClock use(clock);
    TimedLines posted;
    const auto stamp = [&] {
      const Lines all = client_.ChatLines(room);
      for (size_t i = posted.size(); i < all.size(); ++i) posted.push_back({clock.Now(), all[i]});
    };
    clock.BeforeEachWait(stamp);
    SendChatLinesPaced(c.text);
    stamp();
    EXPECT_TRUE(SameLines(posted, c.posted)) << c.what;
    EXPECT_NEAR(clock.Now(), c.ends, 1e-9) << c.what;
    client_.CloseWindow(room);
  }
}

TEST_F(ChatRoomTest, PacedLinesWithoutARoomPostNothingAndDoNotPause) {
  SendChatLinesPaced("four\r\nfive5\r\nsix66");
  EXPECT_EQ(clock_.Now(), 0.0);
  client_.WaitUntilIdle();
  EXPECT_TRUE(WithoutReads(client_.Messages()).empty());
}

TEST_F(ChatRoomTest, PacedLinesGoToTheRoomOnTopAsItIsWhenEachIsPosted) {
  const HWND first = client_.OpenChatRoom("Lobby 1");
  StampLinesOf(first);
  HWND second = nullptr;
  clock_.At(1.0, [&] { second = client_.OpenChatRoom("Lobby 2"); });
  SendChatLinesPaced("line one\r\nline two\r\nline three");
  EXPECT_TRUE(SameLines(lines_, {{0.0, "line one"}, {0.8, "line two"}}));
  EXPECT_EQ(client_.ChatLines(second), Lines{"line three"});
}

TEST_F(ChatRoomTest, MembersAreCountedInTheRoomOnTop) {
  EXPECT_EQ(CountChatMembers(), 0);
  aolsim::StandInChatMembers people(client_);
  const HWND older = client_.OpenChatRoom("Lobby 1");
  people.Fill(older, aolsim::MembersNamed({"a", "b", "c"}));
  EXPECT_EQ(CountChatMembers(), 3);
  const HWND newer = client_.OpenChatRoom("Lobby 2");
  EXPECT_EQ(CountChatMembers(), 0);
  people.Fill(newer, aolsim::MembersNamed({"d"}));
  EXPECT_EQ(CountChatMembers(), 1);
  const ExpectedMessage count[] = {{LB_GETCOUNT, Delivery::kSent}, {LB_GETCOUNT, Delivery::kSent}};
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(people.MemberList(newer)), count));
}

TEST_F(ChatRoomTest, WaitForChatRoomEndsWhenTheRoomComesUnderAnySpellingOfItsName) {
  const struct {
    std::string asked, normal, caption;
  } cases[] = {
      {"Lobby 23", "lobby23", "LOBBY 23"},
      {"Lobby 23", "lobby23", "Lobby23"},
      {" Caf\xC9  Ol\xC9 ", "caf\xE9ol\xE9", "CAF\xC9 OL\xC9"},  // accented capitals lower too
  };
  for (const auto& c : cases) {
    client_.OpenChatRoom("Elsewhere");
    const double start = clock_.Now();
    HWND room = nullptr;
    clock_.At(start + 3.0, [&] { room = client_.OpenChatRoom(c.caption); });
    std::string name = c.asked;
    WaitForChatRoom(name);
    EXPECT_EQ(name, c.normal);
    EXPECT_GE(clock_.Now(), start + 3.0) << c.caption;
    EXPECT_LT(clock_.Now(), start + 3.2) << c.caption;
    client_.CloseWindow(room);
  }
}

TEST_F(ChatRoomTest, WaitForChatRoomWithNoNameWaitsForNoRoom) {
  std::string blanks = "   ";
  WaitForChatRoom(blanks);  // no room at all: done at the first look
  EXPECT_EQ(blanks, "");
  EXPECT_LT(clock_.Now(), 0.1);
  const HWND room = client_.OpenChatRoom("Lobby");
  clock_.At(4.0, [&] { client_.CloseWindow(room); });
  std::string empty;
  WaitForChatRoom(empty);
  EXPECT_GE(clock_.Now(), 4.0);
}

TEST_F(ChatRoomTest, WaitForChatRoomAnswersAnOkBoxWithTwoSpacePressesPerLookUntilItHasGone) {
  // A box of the client's that takes no notice of space presses, until the user closes it.
  const aolsim::WindowShape deaf("#32770", "America Online",
                                 {aolsim::WindowShape("Button", "OK"), aolsim::WindowShape("Static", "Room is full.")});
  HWND box = nullptr;
  clock_.At(2.0, [&] { box = client_.AddTopLevel(deaf); });
  clock_.At(3.0, [&] { client_.CloseWindow(box); });
  std::string name = "Lobby 23";
  WaitForChatRoom(name);
  EXPECT_GE(clock_.Now(), 3.0);
  const auto to_ok = MessagesToClass(client_.Messages(), "Button");
  ASSERT_GE(to_ok.size(), 8u);
  ASSERT_EQ(to_ok.size() % 4, 0u);  // whole passes of two presses each
  for (size_t i = 0; i < to_ok.size(); i += 2) {
    EXPECT_EQ(to_ok[i].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(to_ok[i + 1].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(to_ok[i].wparam, static_cast<WPARAM>(VK_SPACE));
    EXPECT_EQ(to_ok[i].delivery, Delivery::kSent);
  }
  // The client's own box closes at the first press; the second finds no box.
  clock_.At(clock_.Now() + 1.0, [&] { client_.ShowMessageBox("No such room.", {"OK"}); });
  WaitForChatRoom(name);
  EXPECT_EQ(client_.FindMessageBox(), nullptr);
}

TEST_F(ChatRoomTest, WaitForChatRoomLetsABoxWithoutOkNeitherEndNorShortenTheWait) {
  HWND box = nullptr;
  clock_.At(1.0, [&] { box = client_.ShowMessageBox("Please wait.", {"Cancel"}); });
  clock_.At(2.0, [&] { client_.OpenChatRoom("Lobby 23"); });
  clock_.At(5.0, [&] { client_.CloseWindow(box); });
  std::string name = "Lobby 23";
  WaitForChatRoom(name);
  // The room ended the wait at 2 s; the open box kept the routine yielding until it went.
  EXPECT_GE(clock_.Now(), 5.0);
  EXPECT_TRUE(MessagesToClass(client_.Messages(), "Button").empty());
}

}  // namespace
