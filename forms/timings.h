// Timing figures of the program, in one place.
#pragma once

namespace forms {

// How long a wait for another program's window sleeps between two looks, in seconds.
inline constexpr double kWindowPollSeconds = 0.020;

// The wait for another program's popup menu must not yield, so it sleeps between two looks without
// running events, and gives up after a bound: a menu that does not show within it will not show.
inline constexpr double kPopupMenuPollSeconds = 0.015;
inline constexpr double kPopupMenuWaitSeconds = 3.0;

}  // namespace forms
