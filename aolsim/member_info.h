// A chat member's information window, which a double click on the member in a room's list opens:
// "AOL Child" captioned with the member's name, holding "_AOL_Static" (the name), "_AOL_Glyph",
// "_AOL_Checkbox" and two "_AOL_Icon"s. The checkbox answers BM_GETCHECK with the member's state and
// toggles it on WM_LBUTTONDOWN then WM_LBUTTONUP, unless it is stuck; the state is the member's and
// outlives the window, so a window opened again shows what the last one left.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

// One member as the client knows it beyond its records in memory.
struct MemberState {
  std::string name;
  bool ticked = false;
  bool checkbox_stuck = false;
  int clicks = 0;  // presses and releases on the checkbox, counted even when stuck
};

class MemberInfoWindows : public ClientFeature {
 public:
  explicit MemberInfoWindows(ClientCore& core) : core_(core) {}

  // On top of the client's other windows; 0 without an MDI client.
  HWND Open(std::shared_ptr<MemberState> member);
  // The names whose windows were opened, in order.
  const std::vector<std::string>& Opened() const { return opened_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override { checkboxes_.erase(window); }

 private:
  struct Checkbox {
    std::shared_ptr<MemberState> member;
    bool button_down = false;
  };

  ClientCore& core_;
  std::map<HWND, Checkbox> checkboxes_;
  std::vector<std::string> opened_;
};

}  // namespace aolsim
