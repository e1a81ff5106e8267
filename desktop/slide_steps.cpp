/*
 * Drives a form off the screen in fixed steps: RunSlide yields, checks the window, moves the form
 * to the value from NextSlideCoordinate and asks SlideHasEnded about the coordinate read back from
 * the form.
 */
#include "desktop/slide_steps.h"

#include <cmath>

namespace desktop {
namespace {

constexpr float kStepTwips = 300.0f;
constexpr float kDownEndTwips = 7200.0f;

}  // namespace

float NextSlideCoordinate(float coordinate, SlideDirection direction) {
  // Rounds towards lower values below zero as well: 10.7 steps to 310 or -290, and -10.5 to 289 or
  // -311.
  const float whole = std::floor(coordinate);
  switch (direction) {
    case SlideDirection::kDown:
    case SlideDirection::kRight:
      return whole + kStepTwips;
    case SlideDirection::kLeft:
    case SlideDirection::kUp:
      break;
  }
  return whole - kStepTwips;
}

bool SlideHasEnded(SlideDirection direction, float coordinate, float end_extent) {
  switch (direction) {
    case SlideDirection::kDown:
      return coordinate > kDownEndTwips;
    case SlideDirection::kRight:
      return coordinate > end_extent;
    case SlideDirection::kLeft:
    case SlideDirection::kUp:
      break;
  }
  return coordinate < -end_extent;
}

int RunSlide(SlidingForm& form, SlideDirection direction, const SlideYield& yield) {
  for (int steps = 1;; ++steps) {
    if (yield) yield();
    // The yield may have closed the form, so this test comes before the form is touched; the pass
    // made no step and is not counted.
    if (!form.HasWindow()) return steps - 1;
    const float before = form.Coordinate();
    form.SetCoordinate(NextSlideCoordinate(before, direction));
    const float after = form.Coordinate();
    if (SlideHasEnded(direction, after, form.EndExtent())) return steps;
    if (after == before || !std::isfinite(after)) return steps;
  }
}

}  // namespace desktop
