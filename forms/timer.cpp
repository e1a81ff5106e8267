#include "forms/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "forms/clock.h"
#include "forms/run_handler.h"

namespace forms {
namespace {

// All timers of the user-interface thread. Handlers run nested yields that fire timers in turn and
// may create or destroy timers, so every step below re-checks that a timer still exists.
std::vector<Timer*>& Registry() {
  static std::vector<Timer*> timers;
  return timers;
}

bool Alive(const Timer* timer) {
  const auto& timers = Registry();
  return std::find(timers.begin(), timers.end(), timer) != timers.end();
}

}  // namespace

Timer::Timer() { Registry().push_back(this); }

Timer::~Timer() {
  auto& timers = Registry();
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::SetInterval(int milliseconds) {
  interval_ms_ = std::max(0, milliseconds);
  if (enabled_) due_ = CurrentClock().Steady() + interval_ms_ / 1000.0;
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled_) due_ = CurrentClock().Steady() + interval_ms_ / 1000.0;
}

double Timer::NextDue() {
  double next = std::numeric_limits<double>::infinity();
  for (const Timer* t : Registry())
    if (t->enabled_ && !t->running_ && t->interval_ms_ > 0 && t->handler_) next = std::min(next, t->due_);
  return next;
}

void Timer::RunDueTimers() {
  const std::vector<Timer*> snapshot = Registry();
  for (Timer* t : snapshot) {
    if (!Alive(t) || !t->enabled_ || t->running_ || t->interval_ms_ <= 0 || !t->handler_) continue;
    const double now = CurrentClock().Steady();
    if (now < t->due_) continue;
    const double interval = t->interval_ms_ / 1000.0;
    t->due_ += interval;
    t->running_ = true;
    RunHandler(t->handler_, "timer");
    if (!Alive(t)) continue;
    t->running_ = false;
    // Events that fell due while the handler ran are dropped, not delivered late in a burst.
    const double after = CurrentClock().Steady();
    if (t->due_ <= after) t->due_ += std::ceil((after - t->due_) / interval + 1e-9) * interval;
  }
}

}  // namespace forms
