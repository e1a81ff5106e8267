// Timing figures of the program, in one place.
#pragma once

namespace forms {

// How long a wait for another program's window sleeps between two looks, in seconds.
inline constexpr double kWindowPollSeconds = 0.020;

}  // namespace forms
