// A space press is a key down and key up on the same button, as the product sends it; a key up
// alone does nothing.
#include "aolsim/message_boxes.h"

#include "aolsim/client_core.h"

namespace aolsim {

HWND MessageBoxes::Show(const std::string& text, const std::vector<std::string>& buttons,
                        const MessageBoxLayout& layout, Answer on_answer) {
  InternalWork internal(core_);
  HWND box = core_.Create(nullptr, "#32770", "America Online", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                          Place(300, 250, 320, 150), this);
  if (box == nullptr) return nullptr;
  int x = 10;
  int id = IDOK;
  for (const std::string& caption : buttons) {
    HWND button = core_.Create(box, "Button", caption, WS_TABSTOP | BS_PUSHBUTTON,
                               Place(x, 80, 80, 26), this);
    SetWindowLongPtrA(button, GWLP_ID, id++);
    if (button != nullptr) buttons_[button] = Button{box, false};
    x += 90;
  }
  if (on_answer) answers_[box] = std::move(on_answer);
  if (layout.icon_before_text) {
    HWND icon = core_.Create(box, "Static", "", SS_ICON, Place(10, 10, 32, 32));
    SendMessageA(icon, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_INFORMATION))), 0);
  }
  const int text_left = layout.icon_before_text ? 50 : 10;
  core_.Create(box, "Static", text, SS_LEFT, Place(text_left, 10, 300 - text_left, 60));
  core_.ShowTopLevel(box);
  return box;
}

std::optional<LRESULT> MessageBoxes::Handle(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  auto found = buttons_.find(window);
  if (found == buttons_.end()) {
    // The box itself, a person clicking one of its buttons.
    if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
      Answered(window, reinterpret_cast<HWND>(lparam));
      return 0;
    }
    return std::nullopt;
  }
  if (message == WM_KEYDOWN && wparam == VK_SPACE) {
    found->second.space_down = true;
    return 0;
  }
  if (message == WM_KEYUP && wparam == VK_SPACE) {
    if (found->second.space_down) Answered(found->second.box, window);
    return 0;
  }
  return std::nullopt;
}

// The box goes first, so that whoever asked finds it gone when it acts on the answer.
void MessageBoxes::Answered(HWND box, HWND button) {
  char caption[64] = {};
  GetWindowTextA(button, caption, sizeof caption);
  Answer answer;
  if (auto found = answers_.find(box); found != answers_.end()) answer = std::move(found->second);
  DestroyWindow(box);
  if (answer) answer(caption);
}

}  // namespace aolsim
