// The steps of a form sliding off the screen, apart from the form itself so that the arithmetic
// and the end rules can be tested without Windows. A slide moves the form 300 twips per pass of
// the event loop: yield, step from the coordinate rounded down, then test the end.
#pragma once

#include <functional>

namespace desktop {

enum class SlideDirection { kDown, kLeft, kUp, kRight };

// What a slide reads and moves; every value is read afresh on each pass.
class SlidingForm {
 public:
  virtual ~SlidingForm() = default;
  // False once the form's window is gone.
  virtual bool HasWindow() const = 0;
  // Top (down and up) or Left (left and right), in twips.
  virtual float Coordinate() const = 0;
  virtual void SetCoordinate(float twips) = 0;
  // The width (left), the height (up) or the screen's width (right) the end test compares with.
  virtual float EndExtent() const = 0;
};

// Called once per step, before the step, so the program's other events run between two steps.
using SlideYield = std::function<void()>;

// The coordinate after one step: its whole part rounded down, plus or minus 300, in single
// precision.
float NextSlideCoordinate(float coordinate, SlideDirection direction);

// Down: Top above 7200. Left: Left below -Width. Up: Top below -Height. Right: Left beyond the
// screen's width.
bool SlideHasEnded(SlideDirection direction, float coordinate, float end_extent);

// Yields, steps and tests until the end test holds; the test follows the step, so a form that
// already meets it still moves once. A slide also ends when the form's window is gone after a
// yield, or when a step left the coordinate where it was (a value so large that 300 twips no
// longer change it, or a form held in place): it would never reach its end. Returns the steps made.
int RunSlide(SlidingForm& form, SlideDirection direction, const SlideYield& yield);

}  // namespace desktop
