#include "forms/event_loop.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "forms/clock.h"
#include "forms/timer.h"
#include "forms/timings.h"

namespace forms {
namespace {

MessageFilter g_filter = nullptr;

bool MessagePending() {
  MSG msg;
  return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

}  // namespace

void SetMessageFilter(MessageFilter filter) { g_filter = filter; }

void DoEvents() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // The program ends through EndProgram, never through WM_QUIT, so a stray quit is dropped.
    if (msg.message == WM_QUIT) continue;
    if (g_filter && g_filter(msg)) continue;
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

void RunEventLoop() {
  for (;;) YieldUntil(std::numeric_limits<double>::infinity());
}

}  // namespace forms
