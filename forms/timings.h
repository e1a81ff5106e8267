// Timing figures of the program, in one place.
#pragma once

namespace forms {

// How long a wait for another program's window sleeps between two looks, in seconds. A window
// normally comes within moments; a wait that has gone on longer than kWindowPollQuickSeconds is
// waiting on the user or a busy program, and looks less often from then on (kWindowPollSlowSeconds):
// every look wakes the program and the window server (some 0.4 ms of CPU under Wine), and a window
// that comes that late is hardly held up by a slower look. The program's own input still ends every
// sleep at once.
inline constexpr double kWindowPollSeconds = 0.020;
inline constexpr double kWindowPollQuickSeconds = 1.0;
inline constexpr double kWindowPollSlowSeconds = 0.250;

// The wait for another program's popup menu must not yield, so it sleeps between two looks without
// running events, and gives up after a bound: a menu that does not show within it will not show.
// A menu comes up within moments of the click unless its program is busy, so the wait looks often
// during its first second and less often after: every wake-up costs CPU of its own (about 0.1 ms
// under Wine), and a menu that comes that late is not held up much by the slower looks.
inline constexpr double kPopupMenuPollSeconds = 0.010;
inline constexpr double kPopupMenuQuickSeconds = 1.0;
inline constexpr double kPopupMenuSlowPollSeconds = 0.040;
inline constexpr double kPopupMenuWaitSeconds = 3.0;

}  // namespace forms
