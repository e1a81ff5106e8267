#include <gtest/gtest.h>

#include <vector>

#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/timer.h"
#include "forms/timings.h"

namespace {

class VirtualTime : public testing::Test {
 protected:
  forms::VirtualClock clock{100.0};
  forms::ScopedClock use{clock};
};

TEST_F(VirtualTime, YieldJumpsToTheDeadlineAndRunsScheduledActionsOnTheWay) {
  std::vector<double> seen;
  clock.At(2.5, [&] { seen.push_back(clock.Now()); });
  forms::YieldUntil(5.0);
  EXPECT_EQ(seen, std::vector<double>{2.5});
  EXPECT_EQ(clock.Now(), 2.5);  // the action's time ends the wait: it may have posted input
  forms::YieldUntil(5.0);
  EXPECT_EQ(clock.Now(), 5.0);
  EXPECT_DOUBLE_EQ(clock.TimeOfDay(), 105.0);
}

TEST_F(VirtualTime, TimeOfDayWrapsAtMidnight) {
  forms::VirtualClock late{86399.0};
  late.Advance(2.0);
  EXPECT_DOUBLE_EQ(late.TimeOfDay(), 1.0);
}

TEST_F(VirtualTime, TimerFiresEveryIntervalOnlyWhileEnabled) {
  forms::Timer timer;
  std::vector<double> fired;
  timer.SetInterval(1000);
  timer.OnTimer([&] { fired.push_back(clock.Now()); });
  forms::YieldUntil(3.0);
  EXPECT_TRUE(fired.empty());  // disabled: nothing
  timer.SetEnabled(true);
  while (clock.Now() < 6.0) forms::YieldUntil(6.0);
  EXPECT_EQ(fired, (std::vector<double>{4.0, 5.0, 6.0}));
  timer.SetEnabled(false);
  forms::YieldUntil(9.0);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(VirtualTime, TimerDeliversNothingWhileItsHandlerRuns) {
  forms::Timer timer;
  int entered = 0, nested_max = 0, depth = 0;
  timer.SetInterval(1000);
  timer.OnTimer([&] {
    ++entered;
    nested_max = std::max(nested_max, ++depth);
    // A long handler that keeps yielding, as a status loop does.
    const double end = clock.Now() + 10.0;
    while (clock.Now() < end) forms::YieldUntil(end);
    --depth;
  });
  timer.SetEnabled(true);
  while (clock.Now() < 11.0) forms::YieldUntil(11.0);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(nested_max, 1);
  // The events that fell due during the handler are dropped; the next one comes an interval on.
  while (clock.Now() < 12.0) forms::YieldUntil(12.0);
  EXPECT_EQ(entered, 2);
}

bool g_message_handled = false;
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) g_message_handled = true;
  return DefWindowProcA(window, message, wparam, lparam);
}

// A message-only window that notes WM_USER in g_message_handled.
HWND CreateRecordingWindow() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = "FormsTestRecorder";
  RegisterClassA(&wc);
  return CreateWindowA("FormsTestRecorder", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

TEST_F(VirtualTime, MessagePostedDuringTheWaitIsDispatchedInsideTheYield) {
  const HWND window = CreateRecordingWindow();
  ASSERT_NE(window, nullptr);
  g_message_handled = false;
  clock.At(1.0, [&] { PostMessageA(window, WM_USER, 0, 0); });
  forms::YieldUntil(2.0);
  EXPECT_TRUE(g_message_handled);
  EXPECT_EQ(clock.Now(), 1.0);  // input ended the wait before the deadline
  DestroyWindow(window);
}

TEST_F(VirtualTime, SleepWithoutEventsMovesTimeButRunsNothingUntilTheNextYield) {
  const HWND window = CreateRecordingWindow();
  ASSERT_NE(window, nullptr);
  g_message_handled = false;
  forms::Timer timer;
  int fired = 0;
  timer.SetInterval(125);
  timer.OnTimer([&] { ++fired; });
  timer.SetEnabled(true);
  bool action_ran = false;
  clock.At(0.25, [&] { action_ran = true; });
  PostMessageA(window, WM_USER, 0, 0);
  for (int i = 0; i < 4; ++i) clock.SleepWithoutEvents(0.125);
  EXPECT_EQ(clock.Now(), 0.5);
  EXPECT_FALSE(g_message_handled);
  EXPECT_FALSE(action_ran);
  EXPECT_EQ(fired, 0);
  // The pending message keeps the first yield from waiting; the second one reaches the action.
  forms::YieldUntil(0.5);
  EXPECT_TRUE(g_message_handled);
  EXPECT_EQ(fired, 1);  // one event for the time that passed, as after a handler that ran long
  forms::YieldUntil(0.5);
  EXPECT_TRUE(action_ran);
  DestroyWindow(window);
}

}  // namespace

// A wait looks often while a window may come any moment, then seldom: a wait that lasts costs
// next to no CPU, and a scheduled event still ends a sleep on time.
TEST_F(VirtualTime, WindowWaitLooksEveryPollIntervalForASecondThenSeldom) {
  forms::WindowWait wait;
  std::vector<double> looks;
  while (clock.Now() < 2.0) {
    wait.Poll();
    looks.push_back(clock.Now());
  }
  ASSERT_GE(looks.size(), 3u);
  EXPECT_NEAR(looks[0], forms::kWindowPollSeconds, 1e-9);
  EXPECT_NEAR(looks[1] - looks[0], forms::kWindowPollSeconds, 1e-9);
  EXPECT_NEAR(looks.back() - looks[looks.size() - 2], forms::kWindowPollSlowSeconds, 1e-9);
  EXPECT_EQ(looks.size(), 50u + 4u);  // 50 looks in the first second, then four a second

  bool ran = false;
  clock.At(clock.Now() + 0.1, [&] { ran = true; });
  const double before = clock.Now();
  wait.Poll();
  EXPECT_TRUE(ran);
  EXPECT_NEAR(clock.Now() - before, 0.1, 1e-9);
}
