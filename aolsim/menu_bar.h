// The main frame's menu bar, there only when the frame is made with one: a command of the bar
// (WM_COMMAND to the frame) is recorded by the text of its item and opens what the item opens.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "aolsim/menus.h"

namespace aolsim {

class ClientCore;

class MenuBar {
 public:
  explicit MenuBar(ClientCore& core) : core_(core) {}

  void Attach(HWND frame, const MenuShape& submenus);
  bool Attached() const { return attached_; }
  // A WM_COMMAND the frame received while it has the bar.
  void Run(WPARAM wparam);
  // The item text of each command run, in order; "" for an id that no item has.
  const std::vector<std::string>& CommandsRun() const { return run_; }
  void FrameGone() { attached_ = false; }

 private:
  ClientCore& core_;
  MenuCommands commands_{100};
  bool attached_ = false;
  std::vector<std::string> run_;
};

}  // namespace aolsim
