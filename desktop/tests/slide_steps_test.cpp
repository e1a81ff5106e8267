/*
 * Checks the slide arithmetic and the conditions that end a slide, with a form that has no real
 * window. RunSlide reads and moves the form through the SlidingForm interface, calls the yield
 * before each move and returns the number of steps. The tests steer it by changing NumbersForm
 * from the yield or before the start.
 */
#include "desktop/slide_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using desktop::SlideDirection;

// A form that is only numbers: its window can be taken away by the yield, and it can be held in
// place (a form that Windows keeps from moving).
class NumbersForm final : public desktop::SlidingForm {
 public:
  NumbersForm(float coordinate, float extent) : coordinate_(coordinate), extent_(extent) {}
  bool HasWindow() const override { return has_window; }
  float Coordinate() const override { return coordinate_; }
  // A move of a held form is dropped silently, so it shows only when the coordinate is read back.
  void SetCoordinate(float twips) override {
    if (!held) coordinate_ = twips;
  }
  float EndExtent() const override { return extent_; }
  bool has_window = true;
  bool held = false;

 private:
  float coordinate_, extent_;
};

// The extent is the form's width for left, its height for up, the screen's width for right, and 0
// for down.
struct SlideCase {
  const char* what;
  SlideDirection direction;
  float start, extent;
  int steps;
  float end;
};

// Left from 5805, 32 steps reach -3795, still short of -4020, and the 33rd gives -4095. Down goes
// on at 7200 and ends at 7500. A form already past its end still makes one step.
TEST(Slides, StepCountsAndEndPositions) {
  const SlideCase cases[] = {
      {"down from 0", SlideDirection::kDown, 0, 0, 25, 7500},
      {"down from 7200", SlideDirection::kDown, 7200, 0, 1, 7500},
      {"down from below the end", SlideDirection::kDown, 9000, 0, 1, 9300},
      {"left, 4020 wide", SlideDirection::kLeft, 5805, 4020, 33, -4095},
      {"up, 1365 high", SlideDirection::kUp, 2160, 1365, 12, -1440},
      {"right on a screen 19200 wide", SlideDirection::kRight, 5805, 19200, 45, 19305},
      {"down from a fraction", SlideDirection::kDown, 7000.5f, 0, 1, 7300},
      {"up past the end already", SlideDirection::kUp, -5000, 1365, 1, -5300},
  };
  for (const SlideCase& c : cases) {
    NumbersForm form(c.start, c.extent);
    int yields = 0;
    EXPECT_EQ(desktop::RunSlide(form, c.direction, [&] { ++yields; }), c.steps) << c.what;
    EXPECT_EQ(yields, c.steps) << c.what;
    EXPECT_EQ(form.Coordinate(), c.end) << c.what;
  }
}

TEST(Slides, AFractionIsRoundedDownFirst) {
  EXPECT_EQ(desktop::NextSlideCoordinate(100.5f, SlideDirection::kDown), 400.0f);
  EXPECT_EQ(desktop::NextSlideCoordinate(100.5f, SlideDirection::kUp), -200.0f);
  // Rounding goes towards minus infinity: -0.5 becomes -1 and then -301, where cutting off the
  // fraction would give -300.
  EXPECT_EQ(desktop::NextSlideCoordinate(-0.5f, SlideDirection::kLeft), -301.0f);
  EXPECT_EQ(desktop::NextSlideCoordinate(-0.5f, SlideDirection::kRight), 299.0f);
}

TEST(Slides, EndWhenTheFormCannotMove) {
  // Beyond 2^33 twips a step of 300 rounds back to the same single-precision value.
  const float far = 1e10f;
  const SlideCase cases[] = {
      {"down from far above", SlideDirection::kDown, -far, 0, 1, -far},
      {"up from far below", SlideDirection::kUp, far, 1365, 1, far},
      {"left from far right", SlideDirection::kLeft, far, 4020, 1, far},
      {"right from far left", SlideDirection::kRight, -far, 19200, 1, -far},
      {"infinity", SlideDirection::kUp, std::numeric_limits<float>::infinity(), 1365, 1,
       std::numeric_limits<float>::infinity()},
  };
  for (const SlideCase& c : cases) {
    NumbersForm form(c.start, c.extent);
    EXPECT_EQ(desktop::RunSlide(form, c.direction, [] {}), c.steps) << c.what;
    EXPECT_EQ(form.Coordinate(), c.end) << c.what;
  }

  // NaN compares unequal even to itself, so an equality test alone would not notice that the form
  // is stuck.
  NumbersForm nan(std::numeric_limits<float>::quiet_NaN(), 0);
  EXPECT_EQ(desktop::RunSlide(nan, SlideDirection::kDown, [] {}), 1);

  NumbersForm held(0, 0);
  held.held = true;
  EXPECT_EQ(desktop::RunSlide(held, SlideDirection::kDown, [] {}), 1);
  EXPECT_EQ(held.Coordinate(), 0.0f);
}

// The window goes in the fourth yield, before the fourth move, so only three steps of 300 count
// and the form stays at 900.
TEST(Slides, EndWhenTheWindowIsGoneAfterAYield) {
  NumbersForm form(0, 0);
  int yields = 0;
  const int steps = desktop::RunSlide(form, SlideDirection::kDown, [&] {
    if (++yields == 4) form.has_window = false;
  });
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(yields, 4);
  EXPECT_EQ(form.Coordinate(), 900.0f);
}

}  // namespace
