#include "desktop/form_effects.h"

#include <windows.h>

#include "forms/twips.h"

namespace {

// SC_MOVE with the caption's hit-test code (2) in its low bits, as a 32-bit value whose upper bits
// are all set: the system menu's move, started as a drag on the caption.
constexpr WPARAM kMoveByCaption = 0xFFFFF012;

class FormSlide final : public desktop::SlidingForm {
 public:
  FormSlide(forms::Form& form, desktop::SlideDirection direction) : form_(form), direction_(direction) {}

  bool HasWindow() const override { return form_.Loaded(); }
  float Coordinate() const override { return Vertical() ? form_.Top() : form_.Left(); }
  void SetCoordinate(float twips) override { Vertical() ? form_.SetTop(twips) : form_.SetLeft(twips); }
  float EndExtent() const override {
    switch (direction_) {
      case desktop::SlideDirection::kLeft:
        return form_.Width();
      case desktop::SlideDirection::kUp:
        return form_.Height();
      case desktop::SlideDirection::kRight:
        return forms::ScreenWidthTwips();
      case desktop::SlideDirection::kDown:
        break;
    }
    return 0.0f;  // the downward slide ends at a fixed Top
  }

 private:
  bool Vertical() const {
    return direction_ == desktop::SlideDirection::kDown || direction_ == desktop::SlideDirection::kUp;
  }
  forms::Form& form_;
  desktop::SlideDirection direction_;
};

void Slide(forms::Form& form, desktop::SlideDirection direction, const desktop::SlideYield& yield) {
  FormSlide slide(form, direction);
  desktop::RunSlide(slide, direction, yield);
}

}  // namespace

void BeginFormDrag(forms::Form& form) {
  const HWND window = form.Handle();
  if (!window) return;
  // The window that took the button press holds the mouse; the move loop needs it free.
  ReleaseCapture();
  SendMessageA(window, WM_SYSCOMMAND, kMoveByCaption, 0);
}

void SlideFormDown(forms::Form& form, const desktop::SlideYield& yield) {
  Slide(form, desktop::SlideDirection::kDown, yield);
}
void SlideFormLeft(forms::Form& form, const desktop::SlideYield& yield) {
  Slide(form, desktop::SlideDirection::kLeft, yield);
}
void SlideFormUp(forms::Form& form, const desktop::SlideYield& yield) {
  Slide(form, desktop::SlideDirection::kUp, yield);
}
void SlideFormRight(forms::Form& form, const desktop::SlideYield& yield) {
  Slide(form, desktop::SlideDirection::kRight, yield);
}
