// The popup menus of the toolbar icons: a click (button down, then up) on an icon that has one
// shows a real popup menu ("#32768") under the icon, at once, late or never, as set. The menu runs
// its own modal loop on the client's thread and takes the keys posted to it from there; choosing an
// item records the pick and opens what the item opens. The core's loop does not run meanwhile, so
// a message hook records the keys the menu receives (key down and key up; the characters the
// menu's loop makes of them are its own), and when the menu came up.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"
#include "aolsim/menus.h"

namespace aolsim {

class ClientCore;

// When a toolbar icon's menu comes up after the click.
struct MenuShowing {
  enum class When { kAtOnce, kLate, kNever };
  When when = When::kAtOnce;
  int late_ms = 0;

  static MenuShowing AtOnce() { return {}; }
  static MenuShowing After(int ms) { return {When::kLate, ms}; }
  static MenuShowing Never() { return {When::kNever, 0}; }
};

struct ToolbarPick {
  int icon = 0;
  std::string item;  // the chosen item's text; "" when the menu closed without a choice
  bool operator==(const ToolbarPick&) const = default;
};

struct PointerPosition {
  LONG x = 0, y = 0;
  bool operator==(const PointerPosition&) const = default;
};

class ToolbarMenus : public ClientFeature {
 public:
  explicit ToolbarMenus(ClientCore& core) : core_(core) {}
  ~ToolbarMenus() override;

  // Toolbar icon n (from 1) shows these items; no items: no menu.
  void SetMenu(int icon, MenuShape items, MenuShowing showing);
  // The 3rd, 6th and 10th icons' menus as the client has them.
  void SetClientMenus(MenuShowing showing);
  // A hidden "#32768" window that shows no menu, as some systems keep one.
  HWND CreateHiddenMenuWindow();

  const std::vector<ToolbarPick>& Picks() const { return picks_; }
  // Where the pointer was at each click on a toolbar icon, and as each menu was about to show.
  const std::vector<PointerPosition>& PointerAtClicks() const { return pointer_at_clicks_; }
  const std::vector<PointerPosition>& PointerAtMenuShown() const { return pointer_at_shown_; }
  // When each menu was about to become visible, in seconds of the performance counter.
  const std::vector<double>& ShownAt() const { return shown_at_; }
  bool Tracking() const { return tracking_; }

  bool OnToolbarIcon(HWND icon, int number) override;
  // A toolbar icon is going: a menu it shows closes with it.
  void IconGone(HWND icon);

 private:
  struct Setup {
    MenuShape items;
    MenuShowing showing;
  };

  static void CALLBACK ShowWhenDue(HWND icon, UINT, UINT_PTR timer, DWORD);
  static void CALLBACK ReleaseHeldEnter(HWND, UINT, UINT_PTR timer, DWORD);
  static LRESULT CALLBACK MenuInput(int code, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK MenuWindowCalls(int code, WPARAM wparam, LPARAM lparam);
  void Track(HWND icon);
  // True to keep the menu's loop from seeing the message.
  bool MenuMessage(const MSG& msg);
  void ReleaseEnter();

  ClientCore& core_;
  std::map<int, Setup> menus_;
  bool tracking_ = false;
  bool enter_down_ = false;    // the menu has had Enter's key down, not yet its key up
  HWND held_enter_ = nullptr;  // the menu whose Enter character waits for that key up
  UINT_PTR release_timer_ = 0;
  std::vector<HWND> hidden_menu_windows_;
  std::vector<ToolbarPick> picks_;
  std::vector<PointerPosition> pointer_at_clicks_, pointer_at_shown_;
  std::vector<double> shown_at_;
};

}  // namespace aolsim
