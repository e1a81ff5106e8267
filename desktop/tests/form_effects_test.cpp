#include "desktop/form_effects.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "aolsim/expect_sequence.h"
#include "aolsim/private_desktop.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/twips.h"

namespace {

using aolsim::Delivery;
using aolsim::ExpectedMessage;

class FormEffects : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop.ok()); }
  aolsim::PrivateDesktop desktop;  // before any window of this thread
  forms::VirtualClock clock{1000.0};
  forms::ScopedClock use{clock};
};

// Records what the form's window receives of the drag; the move command itself is answered here
// and not passed on, so no modal move loop runs in the test.
struct DragRecorder {
  static inline WNDPROC form_proc = nullptr;
  static inline std::vector<aolsim::RecordedMessage> seen;
  static inline HWND capture_at_command = reinterpret_cast<HWND>(1);

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CAPTURECHANGED || message == WM_SYSCOMMAND) {
      aolsim::RecordedMessage m;
      m.window = window;
      m.message = message;
      m.wparam = message == WM_SYSCOMMAND ? wparam : 0;  // the capture's new owner does not matter
      m.lparam = message == WM_SYSCOMMAND ? lparam : 0;
      seen.push_back(m);
    }
    if (message == WM_SYSCOMMAND) {
      capture_at_command = GetCapture();
      return 0;
    }
    return CallWindowProcA(form_proc, window, message, wparam, lparam);
  }
};

TEST_F(FormEffects, DragReleasesTheMouseAndSendsTheMoveCommand) {
  forms::Form form("panel", {1200, 1200, 4020, 1365}, forms::BorderStyle::kNone);
  BeginFormDrag(form);  // no window yet: nothing to send to

  form.Show();
  DragRecorder::seen.clear();
  DragRecorder::form_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DragRecorder::Proc)));
  SetCapture(form.Handle());  // as the button press left it
  BeginFormDrag(form);
  SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DragRecorder::form_proc));

  const ExpectedMessage expected[] = {
      {WM_CAPTURECHANGED, Delivery::kSent},
      {WM_SYSCOMMAND, Delivery::kSent, static_cast<WPARAM>(0xFFFFF012), 0},
  };
  EXPECT_TRUE(aolsim::SequenceMatches(DragRecorder::seen, expected));
  EXPECT_EQ(DragRecorder::capture_at_command, nullptr);
}

struct FormSlideCase {
  const char* what;
  void (*slide)(forms::Form&, const desktop::SlideYield&);
  forms::TwipsRect place;
  int steps;
  float left, top;
};

TEST_F(FormEffects, SlidesStepUntilTheFormHasLeft) {
  const float screen = forms::ScreenWidthTwips();
  // The first Left 300k past 5805 that lies beyond the screen's width.
  const int right_steps = static_cast<int>((screen - 5805) / 300) + 1;
  const FormSlideCase cases[] = {
      {"down from 0", SlideFormDown, {5805, 0, 4020, 1365}, 25, 5805, 7500},
      {"down from 7200", SlideFormDown, {5805, 7200, 4020, 1365}, 1, 5805, 7500},
      {"down from 9000", SlideFormDown, {5805, 9000, 4020, 1365}, 1, 5805, 9300},
      {"left", SlideFormLeft, {5805, 2160, 4020, 1365}, 33, -4095, 2160},
      {"up", SlideFormUp, {5805, 2160, 4020, 1365}, 12, 5805, -1440},
      {"up, the width plays no part", SlideFormUp, {5805, 2160, 9000, 1365}, 12, 5805, -1440},
      {"right", SlideFormRight, {5805, 2160, 4020, 1365}, right_steps, 5805.0f + 300.0f * static_cast<float>(right_steps), 2160},
      {"down from a fraction", SlideFormDown, {5805, 7000.5f, 4020, 1365}, 1, 5805, 7300},
  };
  for (const FormSlideCase& c : cases) {
    forms::Form form("slide", c.place, forms::BorderStyle::kNone);
    form.Show();
    int yields = 0;
    c.slide(form, [&] {
      ++yields;
      forms::DoEvents();
    });
    EXPECT_EQ(yields, c.steps) << c.what;
    EXPECT_EQ(form.Left(), c.left) << c.what;
    EXPECT_EQ(form.Top(), c.top) << c.what;
    RECT r{};
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.left, forms::TwipsToPixelsX(c.left)) << c.what;
    EXPECT_EQ(r.top, forms::TwipsToPixelsY(c.top)) << c.what;
  }
}

TEST_F(FormEffects, ASlideEndsWhenTheFormIsClosedDuringAYield) {
  forms::Form form("slide", {5805, 0, 4020, 1365}, forms::BorderStyle::kNone);
  form.Show();
  int yields = 0;
  SlideFormDown(form, [&] {
    if (++yields == 4) PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
    forms::DoEvents();  // the close unloads the form
  });
  EXPECT_EQ(yields, 4);
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.Top(), 900.0f);

  // With the program's own yield: a close posted before the slide ends it at its first yield.
  form.Show();
  PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
  SlideFormLeft(form);
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.Left(), 5805.0f);
}

TEST_F(FormEffects, ASlideEndsWhenAStepCannotMoveTheForm) {
  // So far out that 300 twips no longer change the single-precision value.
  forms::Form form("slide", {5805, -1e10f, 4020, 1365}, forms::BorderStyle::kNone);
  form.Show();
  int yields = 0;
  SlideFormDown(form, [&] {
    ++yields;
    forms::DoEvents();
  });
  EXPECT_EQ(yields, 1);
  EXPECT_EQ(form.Top(), -1e10f);
}

}  // namespace
