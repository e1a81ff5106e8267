// The two clocks the program reads, injected so that tests run on virtual time: the time of day
// (seconds since midnight, with fractions) and a steady clock (seconds, never jumps). The clock
// also owns the one idle wait of the event loop, since "wait until the next deadline" means
// sleeping on real time and jumping ahead on virtual time.
#pragma once

#include <functional>
#include <vector>

namespace forms {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double TimeOfDay() = 0;
  virtual double Steady() = 0;
  // Returns when input for this thread is pending or the steady clock has reached the deadline.
  virtual void WaitForInputUntil(double steady_deadline) = 0;
  // Lets the given time pass without running anything of the program: no message is dispatched
  // and no timer event delivered, whatever arrives meanwhile. For the rare wait that must not
  // yield; it sleeps, so such a wait costs next to no CPU either.
  virtual void SleepWithoutEvents(double seconds);
};

// The wall clock and QueryPerformanceCounter; the wait sleeps in MsgWaitForMultipleObjectsEx.
class RealClock final : public Clock {
 public:
  double TimeOfDay() override;
  double Steady() override;
  void WaitForInputUntil(double steady_deadline) override;
};

// Virtual time for tests. Nothing moves it but the idle wait, which jumps straight to the
// deadline, or to the next scheduled action when that comes first, and runs the action there
// (a test's "click Stop at 30.2 s"), and SleepWithoutEvents. Pending input ends the wait at once,
// as on real time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double time_of_day = 0.0) : time_of_day_(time_of_day) {}
  double TimeOfDay() override;
  double Steady() override { return steady_; }
  void WaitForInputUntil(double steady_deadline) override;
  // Moves time on by seconds at once. Actions that fall due meanwhile run at the next idle wait,
  // as the input they stand for would wait in the queue. A real millisecond passes too, so that
  // other threads, whose windows such a wait watches, get time to change them.
  void SleepWithoutEvents(double seconds) override;

  // Runs action once when the steady clock reaches at (seconds on this clock).
  void At(double at, std::function<void()> action);
  void Advance(double seconds);
  double Now() const { return steady_; }

 private:
  double time_of_day_;
  double steady_ = 0.0;
  struct Scheduled { double at; std::function<void()> action; };
  std::vector<Scheduled> scheduled_;
};

// The clock in use; a RealClock unless a test installed another.
Clock& CurrentClock();
// Installs clock for the lifetime of the guard (tests).
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
 private:
  Clock* previous_;
};

}  // namespace forms
