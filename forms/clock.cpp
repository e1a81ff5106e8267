#include "forms/clock.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {
namespace {

Clock* g_current = nullptr;

bool InputPending() {
  return MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

}  // namespace

void Clock::SleepWithoutEvents(double seconds) {
  if (!(seconds > 0)) return;
  // Sleep dispatches nothing, not even messages other threads send us.
  const double ms = std::ceil(seconds * 1000.0);
  Sleep(ms >= 0x7FFFFFFF ? 0x7FFFFFFE : static_cast<DWORD>(ms));
}

double RealClock::TimeOfDay() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

double RealClock::Steady() {
  static const double ticks_per_second = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart);
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / ticks_per_second;
}

void RealClock::WaitForInputUntil(double steady_deadline) {
  const double remaining = steady_deadline - Steady();
  if (remaining <= 0) return;
  // Round up: waking a millisecond early would only make the caller wait again.
  const double ms = std::ceil(remaining * 1000.0);
  const DWORD timeout = ms >= 0x7FFFFFFF ? INFINITE : static_cast<DWORD>(ms);
  MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

double VirtualClock::TimeOfDay() {
  return std::fmod(time_of_day_ + steady_, 86400.0);
}

void VirtualClock::At(double at, std::function<void()> action) {
  scheduled_.push_back({at, std::move(action)});
}

void VirtualClock::Advance(double seconds) { steady_ += seconds; }

void VirtualClock::SleepWithoutEvents(double seconds) {
  if (seconds > 0) steady_ += seconds;
  Sleep(1);
}

void VirtualClock::WaitForInputUntil(double steady_deadline) {
  if (InputPending()) return;
  double next = steady_deadline;
  for (const auto& s : scheduled_) next = std::min(next, s.at);
  if (next == std::numeric_limits<double>::infinity()) {
    // Nothing can move virtual time; only another thread's window can change, so look again soon
    // without advancing the clock.
    MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return;
  }
  steady_ = std::max(steady_, next);
  // Run what is due, earliest first; an action may schedule further ones.
  for (;;) {
    auto due = std::min_element(scheduled_.begin(), scheduled_.end(),
                                [](const Scheduled& a, const Scheduled& b) { return a.at < b.at; });
    if (due == scheduled_.end() || due->at > steady_) break;
    auto action = std::move(due->action);
    scheduled_.erase(due);
    action();
  }
}

Clock& CurrentClock() {
  static RealClock real;
  return g_current ? *g_current : real;
}

ScopedClock::ScopedClock(Clock& clock) : previous_(g_current) { g_current = &clock; }
ScopedClock::~ScopedClock() { g_current = previous_; }

}  // namespace forms
