// Preferences. The keyword kPreferencesKeyword (a toolbar menu item's) opens the preferences
// window: "AOL Child" captioned "Preferences" holding the "_AOL_Static"s "General", "Mail", "Font"
// and "Marketing" and four "_AOL_Icon"s. Clicks (button down, then up) on its 3rd icon open the
// mail preferences, on the click set (the first by default): a top-level "_AOL_Modal" captioned
// "Mail Preferences" holding six "_AOL_Checkbox"es (unless set otherwise) and the "_AOL_Icon"s
// "OK" and "Cancel". A checkbox keeps the wParam of the last BM_SETCHECK it received and answers
// BM_GETCHECK; a click on "OK" saves their states and closes the mail preferences.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

inline constexpr char kPreferencesKeyword[] = "Preferences";

class PreferencesWindows : public ClientFeature {
 public:
  explicit PreferencesWindows(ClientCore& core) : core_(core) {}

  HWND Open();
  // The mail preferences open on the n-th click on the 3rd icon of a preferences window.
  void SetMailOpensOnClick(int n) { opens_on_click_ = n; }
  void SetMailCheckboxCount(int count) { checkbox_count_ = count; }
  // Runs on the client's thread at each click on a preferences window's 3rd icon, while the
  // product's sent click waits for it.
  void OnMailIconClick(std::function<void()> observer) { observer_ = std::move(observer); }

  int MailIconClicks() const { return mail_icon_clicks_; }
  // Each checkbox's state (the wParam of its last BM_SETCHECK) when "OK" was last clicked; empty
  // until then.
  const std::vector<WPARAM>& SavedMailPreferences() const { return saved_; }
  HWND MailPreferencesWindow() const { return mail_window_; }
  // The windows opened last, kept as handles once closed so that a test can name them in the log.
  HWND LastPreferencesWindow() const { return last_preferences_; }
  const std::vector<HWND>& LastMailCheckboxes() const { return last_checkboxes_; }
  HWND LastMailOkIcon() const { return last_ok_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;
  bool OnKeyword(const std::string& keyword) override;

 private:
  enum class Icon { kOpensMail, kSaves, kCancels };
  struct IconState {
    Icon icon;
    bool button_down = false;
  };

  void OpenMailPreferences();
  void Clicked(Icon icon);

  ClientCore& core_;
  int opens_on_click_ = 1;
  int checkbox_count_ = 6;
  std::function<void()> observer_;
  int mail_icon_clicks_ = 0;
  HWND mail_window_ = nullptr;
  std::map<HWND, IconState> icons_;
  std::vector<HWND> checkboxes_;  // of the open mail preferences, in order
  std::map<HWND, WPARAM> checks_;
  std::vector<WPARAM> saved_;
  HWND last_preferences_ = nullptr, last_ok_ = nullptr;
  std::vector<HWND> last_checkboxes_;
};

}  // namespace aolsim
