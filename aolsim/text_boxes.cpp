// A misreported length is only ever longer than the text, so a buffer of the reported length holds
// the whole text.
#include "aolsim/text_boxes.h"

#include <algorithm>

#include "aolsim/client_core.h"

namespace aolsim {

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
  const int got = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return text;
}

std::optional<std::string> TakeEnteredLine(ClientCore& core, HWND box, UINT message,
                                           WPARAM wparam) {
  if (message != WM_CHAR) return std::nullopt;
  if (wparam == VK_RETURN) {
    std::string typed = TextOf(box);
    SetWindowTextA(box, "");
    return typed;
  }
  const LRESULT end = core.CallBase(box, WM_GETTEXTLENGTH, 0, 0);
  core.CallBase(box, EM_SETSEL, static_cast<WPARAM>(end), end);
  return std::nullopt;
}

}  // namespace aolsim
