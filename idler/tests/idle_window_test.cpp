// The idle window's states and the status loop, on virtual time: every transition with its exact
// lines, their order and when they come.
#include <gtest/gtest.h>

#include "idler/tests/announcer_fixture.h"

namespace {

using IdleWindow = AnnouncerTest;

struct Buttons {
  bool start = false, stop = false;
  bool operator==(const Buttons&) const = default;
};
constexpr Buttons kStopped{true, false}, kRunning{false, true};

TEST_F(IdleWindow, StartPostsThenABlockAbout64SecondsLaterAndEvery63SecondsAfterUntilStop) {
  OpenClient();
  Launch();
  Buttons after_start, after_stop;
  StartIdleAt(10.0, "lunch");
  At(10.5, [&] { after_start = {Idle().Command1.Enabled(), Idle().Command2.Enabled()}; });
  // The reason is read anew for every line: a change shows in the next block.
  At(150.0, [&] { SetWindowTextA(Idle().Text1.Handle(), "nap"); });
  ClickAt(230.0, Idle().Command2);  // inside the fourth pass's pause
  At(230.5, [&] { after_stop = {Idle().Command1.Enabled(), Idle().Command2.Enabled()}; });
  RunUntil(400.0);

  // Start at 10.0 (time of day .2): the timer's first event at 11.0, its pause to the whole second
  // 63 s on (73.8); later passes are 63 s each. The stopped loop ends its pass and posts one more
  // block with the count counted on from Stop's "0".
  EXPECT_EQ(LinesAfter(1.0), Join({StartLines(10.25, "lunch"), StatusBlock(74.0, "lunch", 1),
                                   StatusBlock(137.0, "lunch", 2), StatusBlock(200.0, "nap", 3),
                                   StopLines(230.25, 3), StatusBlock(263.0, "nap", 1)}));
  EXPECT_EQ(after_start, kRunning);
  EXPECT_EQ(after_stop, kStopped);
  EXPECT_EQ(Idle().Text2.Text(), "1");
  EXPECT_FALSE(Idle().Timer1.Enabled());
}

// The focus follows each press to the other button, so the next Space works that one, never
// "Exit" (which would hide the window instead of stopping idle).
TEST_F(IdleWindow, AfterStartTheFocusIsOnStopAndAfterStopOnStart) {
  OpenClient();
  Launch();
  HWND after_start = nullptr, after_space = nullptr, after_second_space = nullptr;
  Buttons after_space_buttons, after_second_space_buttons;
  const auto press_space_on_focus = [] {
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(GetFocus(), WM_KEYUP, VK_SPACE, 0);
  };
  StartIdleAt(10.0, "lunch");
  At(10.25, [&] {
    after_start = GetFocus();
    press_space_on_focus();
  });
  At(11.0, [&] {
    after_space = GetFocus();
    after_space_buttons = {Idle().Command1.Enabled(), Idle().Command2.Enabled()};
    press_space_on_focus();
  });
  At(11.25, [&] {
    after_second_space = GetFocus();
    after_second_space_buttons = {Idle().Command1.Enabled(), Idle().Command2.Enabled()};
  });
  ClickAt(11.5, Idle().Command2);  // before the second Start's first timer event
  RunUntil(20.0);
  EXPECT_EQ(after_start, Idle().Command2.Handle());
  EXPECT_EQ(after_space_buttons, kStopped);
  EXPECT_EQ(after_space, Idle().Command1.Handle());
  EXPECT_EQ(after_second_space_buttons, kRunning);
  EXPECT_EQ(after_second_space, Idle().Command2.Handle());
  EXPECT_TRUE(IsWindowVisible(Idle().form.Handle()));
  EXPECT_EQ(LinesAfter(1.0), Join({StartLines(10.25, "lunch"), StopLines(10.5, 0), StartLines(11.25, "lunch"),
                                   StopLines(11.75, 0)}));
}

TEST_F(IdleWindow, StopBeforeTheFirstTimerEventReportsZeroAndNoBlockEverFollows) {
  OpenClient();
  Launch();
  StartIdleAt(10.0, "lunch");
  ClickAt(10.5, Idle().Command2);
  RunUntil(300.0);
  EXPECT_EQ(LinesAfter(1.0), Join({StartLines(10.25, "lunch"), StopLines(10.75, 0)}));
  EXPECT_EQ(Idle().Text2.Text(), "0");
}

TEST_F(IdleWindow, StopInsideAZeroSecondPauseLetsTheRestOfTheBlockCarryCountZero) {
  OpenClient();
  Launch();
  StartIdleAt(10.0, "lunch");
  // The machine is busy for 0.65 s just before the first pass's pause ends, so the pass goes on
  // at time of day .55 and its first zero-second pause yields until the next whole second.
  At(73.7, [&] { clock_.Advance(0.65); });
  ClickAt(74.6, Idle().Command2);
  RunUntil(300.0);
  EXPECT_EQ(LinesAfter(11.0), (TimedLines{{74.5, "-=LaRk Idle=-"},
                                          {74.75, "-=LaRk Idle=-"},
                                          {74.75, "-=Was idle for 1 minutes=-"},
                                          {75.0, "-=Idle Because: lunch=-"},
                                          {75.0, "-= Been idle for: 0 minutes=-"}}));
  EXPECT_EQ(Idle().Text2.Text(), "0");
}

TEST_F(IdleWindow, StopThenStartWithinOnePassLeavesExactlyOneLoop) {
  OpenClient();
  Launch();
  Buttons after_restart;
  StartIdleAt(10.0, "lunch");
  ClickAt(100.0, Idle().Command2);
  ClickAt(110.0, Idle().Command1);
  At(110.5, [&] { after_restart = {Idle().Command1.Enabled(), Idle().Command2.Enabled()}; });
  ClickAt(210.0, Idle().Command2);
  RunUntil(400.0);
  // The old pass ends on its own schedule (136.8), finds the timer enabled and goes on: one block
  // per pass, never two.
  EXPECT_EQ(LinesAfter(11.0), Join({StatusBlock(74.0, "lunch", 1), StopLines(100.25, 1),
                                    StartLines(110.25, "lunch"), StatusBlock(137.0, "lunch", 1),
                                    StatusBlock(200.0, "lunch", 2), StopLines(210.25, 2),
                                    StatusBlock(263.0, "lunch", 1)}));
  EXPECT_EQ(after_restart, kRunning);
}

TEST_F(IdleWindow, APanelClickInsideAStatusPauseRunsAtOnceAndLeavesTheScheduleAlone) {
  OpenClient();
  Launch();
  StartIdleAt(10.0, "lunch");
  ClickAt(40.0, Panel().Command3);  // "Ims Off"
  ClickAt(80.0, Idle().Command2);
  RunUntil(300.0);
  EXPECT_EQ(LinesAfter(11.0), Join({{{40.25, "      -=Lark Idle=-"}, {41.0, "-= My Ims are goin OFF=-"}},
                                    StatusBlock(74.0, "lunch", 1), StopLines(80.25, 1),
                                    StatusBlock(137.0, "lunch", 1)}));
  EXPECT_EQ(client_.SentIms(), (std::vector<aolsim::SentIm>{{"$IM_OFF", "=)"}}));
}

TEST_F(IdleWindow, ImsOnWaitingForTheClientHoldsTheLoopBackWhichThenResumesAtOnce) {
  OpenClient();
  client_.SetImBehaviour(aolsim::ImBehaviour::kNeverOpen);
  Launch();
  StartIdleAt(10.0, "lunch");
  ClickAt(70.0, Panel().Command2);  // "Ims On": its IM window does not come up for now
  At(80.0, [&] {
    client_.SetImBehaviour(aolsim::ImBehaviour::kSend);
    client_.OpenSendImWindow("$IM_ON");
  });
  ClickAt(150.0, Idle().Command2);
  RunUntil(300.0);
  // The pass's pause ran out at 73.8 while "Ims On" waited; its block follows the moment the
  // handler returns, and the next pass counts 63 s from there.
  EXPECT_EQ(LinesAfter(11.0), Join({{{80.25, "      -=Lark Idle=-"}, {81.0, "-= My Ims are goin ON=-"}},
                                    StatusBlock(81.0, "lunch", 1), StatusBlock(144.0, "lunch", 2),
                                    StopLines(150.25, 2), StatusBlock(207.0, "lunch", 1)}));
  EXPECT_EQ(client_.SentIms(), (std::vector<aolsim::SentIm>{{"$IM_ON", "=)"}}));
}

TEST_F(IdleWindow, ExitHidesTheWindowWhileBlocksGoOnAndIdlerShowsItAsItWas) {
  OpenClient();
  Launch();
  bool hidden = false, shown_again = false;
  Buttons shown_with;
  std::string reason_shown;
  StartIdleAt(10.0, "lunch");
  ClickAt(20.0, Idle().Command3);
  At(20.5, [&] { hidden = !IsWindowVisible(Idle().form.Handle()); });
  ClickAt(140.0, Panel().Command1);
  At(140.5, [&] {
    shown_again = IsWindowVisible(Idle().form.Handle()) != FALSE;
    shown_with = {IsWindowEnabled(Idle().Command1.Handle()) != FALSE, IsWindowEnabled(Idle().Command2.Handle()) != FALSE};
    reason_shown = Idle().Text1.Text();
  });
  ClickAt(150.0, Idle().Command2);
  RunUntil(300.0);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(shown_again);
  EXPECT_EQ(shown_with, kRunning);
  EXPECT_EQ(reason_shown, "lunch");
  EXPECT_EQ(LinesAfter(11.0), Join({StatusBlock(74.0, "lunch", 1), StatusBlock(137.0, "lunch", 2),
                                    StopLines(150.25, 2), StatusBlock(200.0, "lunch", 1)}));
}

TEST_F(IdleWindow, TheCloseBoxHidesTheWindowAndTheLoopKeepsItsControls) {
  OpenClient();
  Launch();
  bool hidden = false;
  StartIdleAt(10.0, "lunch");
  At(20.0, [&] { PostMessageA(Idle().form.Handle(), WM_CLOSE, 0, 0); });
  At(20.5, [&] { hidden = IsWindow(Idle().form.Handle()) && !IsWindowVisible(Idle().form.Handle()); });
  ClickAt(80.0, Idle().Command2);
  RunUntil(300.0);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(LinesAfter(11.0), Join({StatusBlock(74.0, "lunch", 1), StopLines(80.25, 1), StatusBlock(137.0, "lunch", 1)}));
}

TEST_F(IdleWindow, AnEmptyReasonGivesTheBareMarkers) {
  OpenClient();
  Launch();
  StartIdleAt(10.0, "");
  ClickAt(80.0, Idle().Command2);
  RunUntil(300.0);
  EXPECT_EQ(LinesAfter(1.0), Join({StartLines(10.25, ""), StatusBlock(74.0, "", 1), StopLines(80.25, 1),
                                    StatusBlock(137.0, "", 1)}));
}

TEST_F(IdleWindow, ExitWhileIdleRunsEndsTheProgramFromInsideTheLoop) {
  OpenClient();
  EXPECT_EXIT(
      {
        Launch();
        StartIdleAt(10.0, "lunch");
        ClickAt(100.0, Panel().Command5);
        RunUntil(1000.0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(MinuteCount, AddsOneInShortestDecimalForm) {
  EXPECT_EQ(AddOneToCount("0"), "1");
  EXPECT_EQ(AddOneToCount("9"), "10");
  EXPECT_EQ(AddOneToCount("99"), "100");
  EXPECT_EQ(AddOneToCount("1234567"), "1234568");
}

}  // namespace
