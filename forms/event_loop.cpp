#include "forms/event_loop.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "forms/clock.h"
#include "forms/timer.h"
#include "forms/timings.h"

namespace forms {
namespace {

std::vector<MessageFilter>& Filters() {
  static std::vector<MessageFilter> filters;
  return filters;
}

// A filter may dispatch the message and so run a handler that adds a filter: the list is read by
// index, never through iterators that the addition would invalidate.
bool Filtered(MSG& msg) {
  for (size_t i = 0; i < Filters().size(); ++i)
    if (Filters()[i](msg)) return true;
  return false;
}

bool MessagePending() {
  MSG msg;
  return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

}  // namespace

void AddMessageFilter(MessageFilter filter) {
  auto& filters = Filters();
  if (std::find(filters.begin(), filters.end(), filter) == filters.end()) filters.push_back(filter);
}

void DoEvents() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // The program ends through EndProgram, never through WM_QUIT, so a stray quit is dropped.
    if (msg.message == WM_QUIT) continue;
    if (Filtered(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  Timer::RunDueTimers();
}

void YieldUntil(double steady_deadline) {
  Clock& clock = CurrentClock();
  if (!MessagePending() && Timer::NextDue() > clock.Steady())
    clock.WaitForInputUntil(std::min(steady_deadline, Timer::NextDue()));
  DoEvents();
}

void YieldForPoll() { YieldUntil(CurrentClock().Steady() + kWindowPollSeconds); }

WindowWait::WindowWait() : began_(CurrentClock().Steady()) {}

void WindowWait::Poll() {
  const double now = CurrentClock().Steady();
  YieldUntil(now + (now - began_ < kWindowPollQuickSeconds ? kWindowPollSeconds : kWindowPollSlowSeconds));
}

void RunEventLoop() {
  for (;;) YieldUntil(std::numeric_limits<double>::infinity());
}

}  // namespace forms
