// The checkbox is the client's own control, not a Windows button, so it keeps its state itself and
// answers only the messages a person's clicks and the product's reads bring it.
#include "aolsim/member_info.h"

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"

namespace aolsim {

HWND MemberInfoWindows::Open(std::shared_ptr<MemberState> member) {
  HWND window = core_.CreateAolChild(member->name, Place(120, 80, 320, 220), this);
  if (window == nullptr) return nullptr;
  opened_.push_back(member->name);
  core_.Create(window, "_AOL_Static", member->name, 0, Place(60, 10, 240, 30));
  core_.Create(window, "_AOL_Glyph", "", WS_BORDER, Place(10, 10, 40, 40));
  HWND checkbox = core_.Create(window, "_AOL_Checkbox", "", WS_BORDER, Place(10, 70, 20, 20), this);
  for (int i = 1; i <= 2; ++i) {
    core_.Create(window, "_AOL_Icon", std::to_string(i), WS_BORDER, Place(10 + (i - 1) * 90, 150, 80, 30));
  }
  if (checkbox != nullptr) checkboxes_[checkbox] = Checkbox{std::move(member), false};
  return window;
}

std::optional<LRESULT> MemberInfoWindows::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto found = checkboxes_.find(window);
  if (found == checkboxes_.end()) return std::nullopt;
  Checkbox& checkbox = found->second;
  if (message == BM_GETCHECK) return checkbox.member->ticked ? BST_CHECKED : BST_UNCHECKED;
  const IconClick click = TakeIconClick(checkbox.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  if (click == IconClick::kClicked) {
    ++checkbox.member->clicks;
    if (!checkbox.member->checkbox_stuck) checkbox.member->ticked = !checkbox.member->ticked;
  }
  return 0;
}

}  // namespace aolsim
