// The client's main frame: "AOL Frame25" with its "MDIClient" and "AOL Toolbar" > "_AOL_Toolbar" >
// { the "_AOL_Icon"s, "_AOL_Combobox" > "Edit" (the keyword box) }, kept laid out as the frame is
// sized. Enter in the keyword box submits the keyword, which the core offers to every feature, and a
// click (button down, then up) on a toolbar icon is offered to them the same way. Also the
// "Welcome, NAME!" window the client opens on signing on.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"
#include "aolsim/menus.h"

namespace aolsim {

class ClientCore;

// Which levels of the main frame's tree exist; a missing level leaves out everything below it.
struct MainFrameOptions {
  bool mdi_client = true;     // "MDIClient"
  bool toolbar = true;        // "AOL Toolbar"
  bool inner_toolbar = true;  // "_AOL_Toolbar" inside it
  bool combobox = true;       // "_AOL_Combobox" inside that
  bool keyword_box = true;    // its "Edit"
  int toolbar_icons = 12;     // "_AOL_Icon" children of "_AOL_Toolbar"
  bool enabled = true;
  MenuShape menu_bar;         // the menu bar's submenus; none: no menu bar (ClientMenuBar())
};

class MainFrame : public ClientFeature {
 public:
  explicit MainFrame(ClientCore& core) : core_(core) {}

  // The frame, shown; the one already there if any.
  HWND Create(const MainFrameOptions& options);
  HWND Window() const { return frame_; }
  HWND Toolbar() const { return toolbar_; }  // the "_AOL_Toolbar"
  HWND KeywordBox() const { return keyword_box_; }
  // Every keyword submitted, as submitted: leading and trailing blanks dropped.
  const std::vector<std::string>& Keywords() const { return keywords_; }

  HWND OpenWelcomeWindow(const std::string& name);

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;

 private:
  void CreateToolbars(const MainFrameOptions& options);
  void LayOut();
  void Submit(const std::string& typed);

  struct ToolbarIcon {
    int number = 0;  // from 1
    bool button_down = false;
  };

  ClientCore& core_;
  HWND frame_ = nullptr;
  HWND outer_toolbar_ = nullptr;
  HWND toolbar_ = nullptr;
  HWND keyword_box_ = nullptr;
  std::vector<std::string> keywords_;
  std::map<HWND, ToolbarIcon> icons_;
};

}  // namespace aolsim
