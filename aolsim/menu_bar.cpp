// Menu commands carry their id in the low word of wParam, as Windows delivers them; a window's menu
// is destroyed with the window.
#include "aolsim/menu_bar.h"

#include "aolsim/client_core.h"

namespace aolsim {

void MenuBar::Attach(HWND frame, const MenuShape& submenus) {
  HMENU bar = commands_.BuildBar(submenus);
  if (bar == nullptr) return;
  InternalWork internal(core_);
  if (SetMenu(frame, bar)) {
    attached_ = true;
  } else {
    DestroyMenu(bar);
  }
}

void MenuBar::Run(WPARAM wparam) {
  const MenuItemShape* item = commands_.Find(LOWORD(wparam));
  run_.push_back(item == nullptr ? "" : item->text);
  if (item != nullptr && !item->keyword.empty()) core_.OfferKeyword(item->keyword);
}

}  // namespace aolsim
