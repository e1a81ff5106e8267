// The stand-in's menus as the product finds them: no menu bar unless asked for, the client's bar
// with its marks, nested popup and long item, and a toolbar icon's real popup menu under the icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "aolsim/stand_in_menus.h"

namespace aolsim {
namespace {

HWND Icon(StandInClient& client, int n) {
  HWND icon = nullptr;
  for (int i = 0; i < n; ++i) icon = FindWindowExA(client.Toolbar(), icon, "_AOL_Icon", nullptr);
  return icon;
}

HWND WaitForShownMenu() {
  for (int i = 0; i < 2000; ++i) {
    HWND menu = FindWindowA("#32768", nullptr);
    if (menu != nullptr && IsWindowVisible(menu)) return menu;
    Sleep(1);
  }
  return nullptr;
}

class StandInMenusTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.ok()); }
  PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  StandInClient client_;
  StandInMenus menus_{client_};
};

TEST_F(StandInMenusTest, TheClientsMenuBarHoldsWhatTheCaptionSearchMeets) {
  client_.CreateMainFrame();
  EXPECT_EQ(GetMenu(client_.MainFrame()), nullptr);  // none unless asked for
  client_.CloseWindow(client_.MainFrame());
  MainFrameOptions options;
  options.menu_bar = ClientMenuBar();
  client_.CreateMainFrame(options);
  // Wine: menus of another process cannot be read; this test's client runs on a thread of its own.
  HMENU bar = GetMenu(client_.MainFrame());
  ASSERT_EQ(GetMenuItemCount(bar), 5);
  char text[256] = {};
  GetMenuStringA(bar, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&File");
  HMENU members = GetSubMenu(bar, 2);
  EXPECT_EQ(GetMenuItemID(members, 3), static_cast<UINT>(-1));  // "&More" opens a submenu
  EXPECT_NE(GetSubMenu(members, 3), nullptr);
  HMENU window = GetSubMenu(bar, 3);
  EXPECT_GT(GetMenuStringA(window, GetMenuItemID(window, 2), text, sizeof text, MF_BYCOMMAND), 99);
  SendMessageA(client_.MainFrame(), WM_COMMAND, GetMenuItemID(GetSubMenu(bar, 0), 5), 0);
  SendMessageA(client_.MainFrame(), WM_COMMAND, 0xFFFFFFFF, 0);
  EXPECT_EQ(menus_.CommandsRun(), (std::vector<std::string>{"E&xit", ""}));
}

TEST_F(StandInMenusTest, AToolbarMenuIsARealTopmostPopupUnderItsIcon) {
  client_.CreateMainFrame();
  menus_.SetClientToolbarMenus();
  HWND icon = Icon(client_, 3);
  PostMessageA(icon, WM_LBUTTONDOWN, 0, 0);
  PostMessageA(icon, WM_LBUTTONUP, 0, 0);
  HWND menu = WaitForShownMenu();
  ASSERT_NE(menu, nullptr);
  RECT icon_place{}, menu_place{};
  GetWindowRect(icon, &icon_place);
  GetWindowRect(menu, &menu_place);
  EXPECT_EQ(menu_place.left, icon_place.left);
  EXPECT_EQ(menu_place.top, icon_place.bottom);
  EXPECT_NE(GetWindowLongA(menu, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  PostMessageA(menu, WM_KEYUP, VK_ESCAPE, 0);
  menus_.WaitUntilMenuClosed();
  EXPECT_EQ(menus_.Picks(), (std::vector<ToolbarPick>{{3, ""}}));
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
  EXPECT_EQ(menus_.MenuShownAt().size(), 1u);
}

}  // namespace
}  // namespace aolsim
