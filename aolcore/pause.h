// The whole-second pause that keeps the program's windows working while it waits.
#pragma once

// Rounds a caller's fractional seconds to whole seconds, halves to even (0.5 gives 0, 1.5 gives 2).
int RoundSecondsHalfEven(double seconds);

// Waits until the time of day would read its rounded start plus seconds, yielding to the event loop
// between tests of the elapsed time (steady clock). Lasts seconds +- 0.5; 0 may return at once.
void PauseWholeSeconds(int seconds);
