// The client's own message box: top-level "#32770" captioned "America Online", one "Button" per
// caption (in order, ids from IDOK up) and then a "Static" with the text. WM_KEYDOWN then WM_KEYUP
// of VK_SPACE on a button closes it, as does a person clicking one (BN_CLICKED); the feature that
// asked the question then hears which button answered it. Some of the client's boxes show an icon
// in a "Static" of its own before the text's (MessageBoxLayout).
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

// What a box holds beyond its buttons and its text.
struct MessageBoxLayout {
  // An icon "Static" between the buttons and the text, which makes the text the second "Static".
  bool icon_before_text = false;
};

class MessageBoxes : public ClientFeature {
 public:
  explicit MessageBoxes(ClientCore& core) : core_(core) {}

  // on_answer, when given, runs with the caption of the button that closed the box.
  using Answer = std::function<void(const std::string& button)>;
  HWND Show(const std::string& text, const std::vector<std::string>& buttons,
            const MessageBoxLayout& layout = {}, Answer on_answer = {});

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override {
    buttons_.erase(window);
    answers_.erase(window);
  }

 private:
  struct Button {
    HWND box = nullptr;
    bool space_down = false;
  };

  ClientCore& core_;
  void Answered(HWND box, HWND button);

  std::map<HWND, Button> buttons_;  // the boxes themselves are this feature's other windows
  std::map<HWND, Answer> answers_;  // box -> who asked
};

}  // namespace aolsim
