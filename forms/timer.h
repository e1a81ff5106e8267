// A form's timer: an interval in milliseconds and an enabled state, driven by the injected clock.
// It delivers no event while its handler is still running (an event that falls due meanwhile is
// dropped) and none while disabled. Events are delivered only inside the event-loop yield.
#pragma once

#include <functional>

namespace forms {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetInterval(int milliseconds);
  int Interval() const { return interval_ms_; }
  // Enabling (again) starts a fresh interval from now, as a form toolkit's timer does.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void OnTimer(std::function<void()> handler) { handler_ = std::move(handler); }

  // For the event loop.
  static double NextDue();    // steady time of the earliest event that could be delivered, or +inf
  static void RunDueTimers();

 private:
  int interval_ms_ = 0;
  bool enabled_ = false;
  bool running_ = false;
  double due_ = 0.0;
  std::function<void()> handler_;
};

}  // namespace forms
