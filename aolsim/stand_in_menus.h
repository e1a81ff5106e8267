// Test-facing calls for the client's menus: the menu bar's commands (the bar itself comes with
// CreateMainFrame's options) and the toolbar icons' popup menus.
//
//   client.CreateMainFrame({.menu_bar = aolsim::ClientMenuBar()});  // or a bar of the test's own
//   aolsim::StandInMenus menus(client);
//   menus.SetToolbarMenu(3, aolsim::ClientToolbarMenu(3), aolsim::MenuShowing::After(200));
//   ... the product clicks icon 3 and posts keys to the "#32768" menu ...
//   EXPECT_EQ(menus.Picks(), (std::vector<aolsim::ToolbarPick>{{3, "Screen &Four"}}));
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "aolsim/stand_in_client.h"

namespace aolsim {

class StandInMenus {
 public:
  explicit StandInMenus(StandInClient& client) : client_(client) {}

  void SetToolbarMenu(int icon, const MenuShape& items, MenuShowing showing = MenuShowing::AtOnce());
  void SetClientToolbarMenus(MenuShowing showing = MenuShowing::AtOnce());
  HWND CreateHiddenMenuWindow();

  std::vector<std::string> CommandsRun();
  std::vector<ToolbarPick> Picks();
  std::vector<PointerPosition> PointerAtClicks();
  std::vector<PointerPosition> PointerAtMenuShown();
  std::vector<double> MenuShownAt();
  // Returns once no popup menu runs on the client's thread and the client is idle, or after a
  // few seconds when a menu stays open. For after a pick, when the menu has shown.
  void WaitUntilMenuClosed();

 private:
  StandInClient& client_;
};

}  // namespace aolsim
