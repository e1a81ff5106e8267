// The checkboxes start in the states the preset changes (1 and 6 set, 2 cleared), so that a test
// sees every one of its messages take effect.
#include "aolsim/preferences_windows.h"

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"

namespace aolsim {
namespace {

// Used both as the label text and as the icon text of a row, so index i names row i in Open().
const char* const kCategories[] = {"General", "Mail", "Font", "Marketing"};
// OpenMailPreferences() picks from these by i % 6; a change in their number needs the same change
// there.
const char* const kCheckboxTexts[] = {
    "Confirm mail after it has been sent",
    "Close mail after it has been sent",
    "Confirm before deleting mail",
    "Show the addresses as links",
    "Use white mail headlines",
    "Retain all mail I send in my filing cabinet",
};

}  // namespace

bool PreferencesWindows::OnKeyword(const std::string& keyword) {
  if (keyword != kPreferencesKeyword) return false;
  Open();
  return true;
}

// Returns nullptr when the window could not be created, and then leaves last_preferences_ at the
// earlier window.
HWND PreferencesWindows::Open() {
  HWND window = core_.CreateAolChild("Preferences", Place(60, 30, 460, 260), this);
  if (window == nullptr) return nullptr;
  for (int i = 0; i < 4; ++i) {
    core_.Create(window, "_AOL_Static", kCategories[i], 0, Place(10, 10 + i * 40, 120, 24));
    HWND icon = core_.Create(window, "_AOL_Icon", kCategories[i], WS_BORDER,
                             Place(140, 8 + i * 40, 60, 28), this);
    // Only the third icon (i == 2) gets an entry in icons_. Handle() finds none for the others and
    // returns nullopt for them.
    if (icon != nullptr && i == 2) icons_[icon] = {Icon::kOpensMail};
  }
  last_preferences_ = window;
  return window;
}

void PreferencesWindows::OpenMailPreferences() {
  // One mail preferences window at a time. Forget() resets mail_window_, after which a click can
  // open the next one.
  if (mail_window_ != nullptr) return;
  InternalWork internal(core_);
  mail_window_ = core_.Create(nullptr, "_AOL_Modal", "Mail Preferences",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU, Place(200, 120, 380, 300), this);
  if (mail_window_ == nullptr) return;
  checkboxes_.clear();
  for (int i = 0; i < checkbox_count_; ++i) {
    // A count set above six repeats the texts: the seventh box (i == 6) gets kCheckboxTexts[0]
    // again.
    HWND box = core_.Create(mail_window_, "_AOL_Checkbox", kCheckboxTexts[i % 6], 0,
                            Place(10, 10 + i * 30, 350, 24), this);
    if (box == nullptr) continue;
    checkboxes_.push_back(box);
    // Only the second box starts cleared; boxes beyond the sixth start set as well.
    checks_[box] = (i == 1) ? 0 : 1;
  }
  HWND ok = core_.Create(mail_window_, "_AOL_Icon", "OK", WS_BORDER, Place(10, 200, 80, 28), this);
  HWND cancel =
      core_.Create(mail_window_, "_AOL_Icon", "Cancel", WS_BORDER, Place(100, 200, 80, 28), this);
  if (ok != nullptr) icons_[ok] = {Icon::kSaves};
  last_ok_ = ok;
  // A copy, because Forget() empties checkboxes_ when the window goes while the handles must stay
  // available.
  last_checkboxes_ = checkboxes_;
  if (cancel != nullptr) icons_[cancel] = {Icon::kCancels};
  core_.ShowTopLevel(mail_window_);
}

std::optional<LRESULT> PreferencesWindows::Handle(HWND window, UINT message, WPARAM wparam,
                                                  LPARAM) {
  if (auto check = checks_.find(window); check != checks_.end()) {
    if (message == BM_SETCHECK) {
      // The raw wParam is kept, not a yes or no: after BM_SETCHECK with 2, BM_GETCHECK answers
      // BST_CHECKED, but saving stores 2.
      check->second = wparam;
      return 0;
    }
    if (message == BM_GETCHECK) return check->second != 0 ? BST_CHECKED : BST_UNCHECKED;
    return std::nullopt;
  }
  auto icon = icons_.find(window);
  if (icon == icons_.end()) return std::nullopt;
  const IconClick click = TakeIconClick(icon->second.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  // Saving closes the window this icon is in: touch nothing of it afterwards.
  if (click == IconClick::kClicked) Clicked(icon->second.icon);
  return 0;
}

void PreferencesWindows::Clicked(Icon icon) {
  switch (icon) {
    case Icon::kOpensMail:
      ++mail_icon_clicks_;
      if (observer_) observer_();
      // With opens_on_click_ at 2, the first click is only counted and the second opens the
      // window. The test is >=, so later clicks open it again once it has been closed. The
      // observer has run by then and sees the new count but not yet the window.
      if (mail_icon_clicks_ >= opens_on_click_) OpenMailPreferences();
      return;
    case Icon::kSaves:
      saved_.clear();
      // The states must be read before the window closes: Forget() erases them, and checks_[box]
      // would then put in zeros. Clearing saved_ first leaves only the latest save, in the order
      // the boxes were created.
      for (HWND box : checkboxes_) saved_.push_back(checks_[box]);
      core_.CloseWindow(mail_window_);
      return;
    case Icon::kCancels:
      core_.CloseWindow(mail_window_);
      return;
  }
}

// Takes the handle of an icon, a checkbox or the window itself; erasing a handle that a map does
// not hold does nothing.
void PreferencesWindows::Forget(HWND window) {
  icons_.erase(window);
  checks_.erase(window);
  if (window == mail_window_) {
    mail_window_ = nullptr;
    checkboxes_.clear();
  }
}

}  // namespace aolsim
