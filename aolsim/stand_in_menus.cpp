// Everything runs on the client's thread, which answers also while a popup menu's loop runs there.
#include "aolsim/stand_in_menus.h"

namespace aolsim {

void StandInMenus::SetToolbarMenu(int icon, const MenuShape& items, MenuShowing showing) {
  client_.OnClientThread([&](ClientCore& core) { core.ToolbarPopups().SetMenu(icon, items, showing); });
}

void StandInMenus::SetClientToolbarMenus(MenuShowing showing) {
  client_.OnClientThread([&](ClientCore& core) { core.ToolbarPopups().SetClientMenus(showing); });
}

HWND StandInMenus::CreateHiddenMenuWindow() {
  return client_.OnClientThread([](ClientCore& core) { return core.ToolbarPopups().CreateHiddenMenuWindow(); });
}

std::vector<std::string> StandInMenus::CommandsRun() {
  return client_.OnClientThread([](ClientCore& core) { return core.Menus().CommandsRun(); });
}

std::vector<ToolbarPick> StandInMenus::Picks() {
  return client_.OnClientThread([](ClientCore& core) { return core.ToolbarPopups().Picks(); });
}

std::vector<PointerPosition> StandInMenus::PointerAtClicks() {
  return client_.OnClientThread([](ClientCore& core) { return core.ToolbarPopups().PointerAtClicks(); });
}

std::vector<PointerPosition> StandInMenus::PointerAtMenuShown() {
  return client_.OnClientThread([](ClientCore& core) { return core.ToolbarPopups().PointerAtMenuShown(); });
}

std::vector<double> StandInMenus::MenuShownAt() {
  return client_.OnClientThread([](ClientCore& core) { return core.ToolbarPopups().ShownAt(); });
}

void StandInMenus::WaitUntilMenuClosed() {
  // The menu may hold its last key for a moment before it runs the item.
  for (int i = 0; i < 5000; ++i) {
    client_.WaitUntilIdle();
    if (!client_.OnClientThread([](ClientCore& core) { return core.ToolbarPopups().Tracking(); }))
      return;
    Sleep(1);
  }
}

}  // namespace aolsim
