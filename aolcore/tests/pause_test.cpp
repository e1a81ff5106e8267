#include "aolcore/pause.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>

#include "forms/clock.h"

namespace {

// Counts the yields a pause makes by watching the clock's idle wait.
class CountingClock final : public forms::Clock {
 public:
  explicit CountingClock(double time_of_day) : virtual_(time_of_day) {}
  double TimeOfDay() override { return virtual_.TimeOfDay(); }
  double Steady() override { return virtual_.Steady(); }
  void WaitForInputUntil(double deadline) override {
    ++waits;
    virtual_.WaitForInputUntil(deadline);
  }
  forms::VirtualClock virtual_;
  int waits = 0;
};

struct PauseCase {
  double starts_at;
  int seconds;
  double lasts;
  bool yields;
};

TEST(PauseWholeSeconds, LengthFollowsTheRoundedStart) {
  const PauseCase cases[] = {
      {100.3, 0, 0.0, false},  {100.7, 0, 0.3, true},   {100.5, 0, 0.0, false},
      {101.5, 0, 0.5, true},   {100.4, 63, 62.6, true}, {100.6, 63, 63.4, true},
      {86380.2, 63, 62.8, true},  // across midnight: elapsed time, not the time of day
      {100.0, 1, 1.0, true},   {100.2, -5, 0.0, false},
  };
  for (const auto& c : cases) {
    CountingClock clock(c.starts_at);
    forms::ScopedClock use(clock);
    PauseWholeSeconds(c.seconds);
    EXPECT_NEAR(clock.Steady(), c.lasts, 1e-9) << "start " << c.starts_at << " n " << c.seconds;
    EXPECT_EQ(clock.waits > 0, c.yields) << "start " << c.starts_at << " n " << c.seconds;
  }
}

TEST(PauseWholeSeconds, EndsAtTheWholeSecondAfterMidnight) {
  forms::VirtualClock clock(86380.2);
  forms::ScopedClock use(clock);
  PauseWholeSeconds(63);
  EXPECT_NEAR(clock.TimeOfDay(), 43.0, 1e-6);
}

TEST(RoundSecondsHalfEven, CallersFractions) {
  const struct { double in; int out; } cases[] = {
      {0.1, 0}, {0.2, 0}, {0.3, 0}, {0.5, 0}, {0.51, 1}, {0.53, 1}, {0.6, 1}, {0.7, 1}, {0.8, 1},
      {1.5, 2}, {2.5, 2}, {-0.5, 0}, {1e300, 2147483647}, {NAN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundSecondsHalfEven(c.in), c.out) << c.in;
}

// A window on this thread whose click handler runs inside the pause's yield.
struct ClickProbe {
  static inline forms::VirtualClock* clock = nullptr;
  static inline double handled_at = -1, handler_takes = 0;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_LBUTTONUP) {
      handled_at = clock->Now();
      clock->Advance(handler_takes);  // a handler that takes its time (a nested pause, a box)
    }
    return DefWindowProcA(window, message, wparam, lparam);
  }
};

TEST(PauseWholeSeconds, ClickDuringThePauseRunsInsideIt) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ClickProbe::Proc;
  wc.lpszClassName = "PauseClickProbe";
  RegisterClassA(&wc);
  HWND button = CreateWindowA("PauseClickProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);

  const struct { double takes, ends_at; } cases[] = {
      {0.0, 10.0},  // a quick handler: the pause keeps its own deadline
      {15.0, 18.0}, // the handler returns after the deadline: the pause ends at once after it
  };
  for (const auto& c : cases) {
    forms::VirtualClock clock(200.0);
    forms::ScopedClock use(clock);
    ClickProbe::clock = &clock;
    ClickProbe::handled_at = -1;
    ClickProbe::handler_takes = c.takes;
    clock.At(3.0, [&] { PostMessageA(button, WM_LBUTTONUP, 0, 0); });
    PauseWholeSeconds(10);
    EXPECT_EQ(ClickProbe::handled_at, 3.0);
    EXPECT_EQ(clock.Now(), c.ends_at);
  }
  DestroyWindow(button);
}

}  // namespace
