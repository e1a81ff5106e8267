#include "aolcore/pause.h"

#include <cmath>
#include <limits>

#include "forms/clock.h"
#include "forms/event_loop.h"

int RoundSecondsHalfEven(double seconds) {
  if (std::isnan(seconds)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // nearbyint rounds halves to even in the default rounding mode.
  const double whole = std::nearbyint(seconds);
  return whole >= kMax ? std::numeric_limits<int>::max()
                       : whole <= kMin ? std::numeric_limits<int>::min() : static_cast<int>(whole);
}

void PauseWholeSeconds(int seconds) {
  forms::Clock& clock = forms::CurrentClock();
  const double t0 = clock.TimeOfDay();
  const double begin = clock.Steady();
  const double length = seconds + std::nearbyint(t0) - t0;
  // The end is compared as one figure, the same the yield is handed, so a virtual clock that jumps
  // exactly to it ends the pause rather than leaving a rounding error to wait for.
  const double end = begin + length;
  while (clock.Steady() < end) forms::YieldUntil(end);
}
