// The prompt's text is the static's window text as given, line breaks included, so that a test can
// hand the product the texts it must clean up.
#include "aolsim/parental_controls.h"

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"

namespace aolsim {

// Opens the Parental Controls window on its keyword and, after enough clicks on that window's
// first icon, a modal prompt. OnKeyword claims the keyword even when opening is switched off. Open
// registers the first icon in first_icons_, Handle counts clicks across all such windows in one
// total, and Forget drops handles as windows go.
bool ParentalControls::OnKeyword(const std::string& keyword) {
  if (keyword != kParentalControlsLink) return false;
  if (opens_on_link_) Open();
  return true;
}

HWND ParentalControls::Open() {
  HWND window = core_.CreateAolChild("Parental Controls", Place(40, 20, 420, 240), this);
  if (window == nullptr) return nullptr;
  core_.Create(window, "_AOL_Static", "Parental Controls help you guide what members do online.",
               0, Place(10, 10, 390, 40));
  HWND set = core_.Create(window, "_AOL_Icon", "Set Parental Controls", WS_BORDER,
                          Place(10, 60, 180, 28), this);
  core_.Create(window, "_AOL_Icon", "Help", WS_BORDER, Place(200, 60, 80, 28));
  // The false is the icon's button-down state, which Handle passes to TakeIconClick; the Help icon
  // is not entered, so Handle leaves it alone.
  if (set != nullptr) first_icons_[set] = false;
  last_controls_ = window;
  last_first_icon_ = set;
  return window;
}

void ParentalControls::OpenPrompt() {
  InternalWork internal(core_);
  prompt_ = core_.Create(nullptr, "_AOL_Modal", "Parental Controls",
                         WS_POPUP | WS_CAPTION | WS_SYSMENU, Place(220, 160, 320, 140), this);
  if (prompt_ == nullptr) return;
  last_prompt_ = prompt_;
  core_.Create(prompt_, "_AOL_Static", prompt_text_, 0, Place(10, 10, 290, 50));
  core_.Create(prompt_, "_AOL_Icon", "Yes", WS_BORDER, Place(10, 70, 80, 28));
  core_.Create(prompt_, "_AOL_Icon", "No", WS_BORDER, Place(100, 70, 80, 28));
  core_.ShowTopLevel(prompt_);
}

std::optional<LRESULT> ParentalControls::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto icon = first_icons_.find(window);
  if (icon == first_icons_.end()) return std::nullopt;
  const IconClick click = TakeIconClick(icon->second, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  if (click != IconClick::kClicked) return 0;
  ++icon_clicks_;
  // One prompt is open at a time. If opens_on_click_ is 3, clicks 1 and 2 are just counted and
  // click 3 opens it; the count is not reset here, so once the prompt is gone the next click opens
  // another.
  if (prompt_ == nullptr && icon_clicks_ >= opens_on_click_) OpenPrompt();
  return 0;
}

void ParentalControls::Forget(HWND window) {
  first_icons_.erase(window);
  // Lets a later click open a new prompt; last_prompt_ keeps the old handle.
  if (window == prompt_) prompt_ = nullptr;
}

}  // namespace aolsim
