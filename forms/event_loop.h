// The event-loop yield: the program's pending events (window messages and due timer events) run to
// completion inside it, nested handlers included. Every wait of the program goes through here, so
// idling costs no CPU: when nothing is pending the clock's idle wait sleeps until input arrives,
// the caller's deadline or the next timer event, whichever comes first.
#pragma once

#include <windows.h>

namespace forms {

// Hooks that see each message before it is dispatched and may take it (return true), such as
// dialog-style keyboard navigation between a form's controls. They are asked in the order added
// until one takes the message; adding one that is there already does nothing.
using MessageFilter = bool (*)(MSG& msg);
void AddMessageFilter(MessageFilter filter);

// Runs what is pending now and returns; never waits.
void DoEvents();

// When nothing is pending, first waits until input, the steady-clock deadline or the next timer
// event; then runs what is pending, like DoEvents.
void YieldUntil(double steady_deadline);

// A yield for waits on windows of another program, which appear without telling us: sleeps at most
// one poll interval.
void YieldForPoll();

// One wait for windows of another program, the yield of each of its passes: looks as often as
// YieldForPoll during the wait's first second, then every kWindowPollSlowSeconds, so a wait that
// lasts (for the user, or for ever) costs next to no CPU.
//
//   forms::WindowWait wait;
//   while (!FindTheWindow()) wait.Poll();
class WindowWait {
 public:
  WindowWait();
  void Poll();

 private:
  double began_;
};

// The program's main loop: yields for ever; the program ends through its own end routine.
void RunEventLoop();

}  // namespace forms
