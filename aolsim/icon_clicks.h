// The client's icons and checkboxes act on a click as a person makes it: the left button goes down
// on the control and comes up on it again. A WM_LBUTTONUP without its WM_LBUTTONDOWN does nothing,
// so a product that sends only half a click sees nothing happen, as with the client.
#pragma once

#include <windows.h>

namespace aolsim {

enum class IconClick {
  kNotButton,  // not a left-button message: for the rest of the handler
  kTaken,      // the button went down, or came up without going down first: answered 0
  kClicked,    // the button came up after going down: the click takes effect, then 0
};

// Follows the left button on one control; pressed is that control's own flag, false at first.
inline IconClick TakeIconClick(bool& pressed, UINT message) {
  if (message == WM_LBUTTONDOWN) {
    pressed = true;
    return IconClick::kTaken;
  }
  if (message != WM_LBUTTONUP) return IconClick::kNotButton;
  const bool clicked = pressed;
  pressed = false;
  return clicked ? IconClick::kClicked : IconClick::kTaken;
}

}  // namespace aolsim
