// Parental controls. The link kParentalControlsLink opens the parental controls window: "AOL Child"
// captioned "Parental Controls" holding "_AOL_Static" and the "_AOL_Icon"s "Set Parental Controls"
// and "Help". Clicks (button down, then up) on its first icon open the prompt, on the click set
// (the first by default): a top-level "_AOL_Modal" captioned "Parental Controls" holding an
// "_AOL_Static" with the prompt's text and the "_AOL_Icon"s "Yes" and "No". Clicks while the prompt
// is open do nothing.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

inline constexpr char kParentalControlsLink[] = "aol://4344:1580.prntcon.12263709.564517913";

class ParentalControls : public ClientFeature {
 public:
  explicit ParentalControls(ClientCore& core) : core_(core) {}

  HWND Open();
  void SetPrompt(const std::string& text, int opens_on_click) {
    prompt_text_ = text;
    opens_on_click_ = opens_on_click;
  }
  // false: the link opens nothing, as when the client is busy elsewhere.
  void SetOpensOnLink(bool opens) { opens_on_link_ = opens; }
  int IconClicks() const { return icon_clicks_; }
  HWND Prompt() const { return prompt_; }
  // The windows opened last, kept as handles once closed so that a test can name them in the log.
  HWND LastControlsWindow() const { return last_controls_; }
  HWND LastFirstIcon() const { return last_first_icon_; }
  HWND LastPrompt() const { return last_prompt_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;
  bool OnKeyword(const std::string& keyword) override;

 private:
  void OpenPrompt();

  ClientCore& core_;
  std::string prompt_text_ = "Set Parental Controls";
  int opens_on_click_ = 1;
  bool opens_on_link_ = true;
  int icon_clicks_ = 0;
  HWND prompt_ = nullptr;
  std::map<HWND, bool> first_icons_;  // icon -> button down
  HWND last_controls_ = nullptr, last_first_icon_ = nullptr, last_prompt_ = nullptr;
};

}  // namespace aolsim
