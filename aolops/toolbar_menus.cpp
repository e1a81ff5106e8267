#include "aolops/toolbar_menus.h"

#include <algorithm>
#include <cmath>

#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "forms/clock.h"
#include "forms/timings.h"
#include "forms/twips.h"

namespace {

// The popup menu is topmost while it shows, so the first window of its class is the shown one; a
// hidden one that the system keeps comes after it.
HWND FindShownPopupMenu() {
  const HWND menu = FindWindowA("#32768", nullptr);
  return menu && IsWindowVisible(menu) ? menu : nullptr;
}

// Looks until the menu shows or the bound has passed, sleeping between looks without running any
// event: a click on one of our buttons waits in the queue until the pick is over.
HWND WaitForPopupMenu() {
  forms::Clock& clock = forms::CurrentClock();
  const double begin = clock.Steady();
  const double give_up = begin + forms::kPopupMenuWaitSeconds;
  for (;;) {
    if (const HWND menu = FindShownPopupMenu()) return menu;
    const double now = clock.Steady();
    if (now >= give_up) return nullptr;
    const double interval = now - begin < forms::kPopupMenuQuickSeconds ? forms::kPopupMenuPollSeconds
                                                                         : forms::kPopupMenuSlowPollSeconds;
    clock.SleepWithoutEvents(std::min(interval, give_up - now));
  }
}

// The screen's size in twips taken as pixels: far beyond the bottom-right corner, where Windows
// stops the pointer, off every menu.
POINT ParkingPoint() {
  return {static_cast<LONG>(std::lround(forms::ScreenWidthTwips())),
          static_cast<LONG>(std::lround(forms::ScreenHeightTwips()))};
}

}  // namespace

void PickToolbarMenuItem(int icon_number, const KeySequence& keys) {
  const HWND icon = FindNthChildWindow(FindAolToolbar(), "_AOL_Icon", icon_number);
  if (!icon) return;
  POINT saved{};
  GetCursorPos(&saved);
  const POINT parking = ParkingPoint();
  SetCursorPos(parking.x, parking.y);
  DeliverClick(icon, MessageForm::kPosted);
  if (const HWND menu = WaitForPopupMenu()) {
    for (const WPARAM key : keys) DeliverKeyPress(menu, key, MessageForm::kPosted);
  }
  SetCursorPos(saved.x, saved.y);
}

void PickIcon3MenuDown4() { PickToolbarMenuItem(3, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}); }
void PickIcon3MenuDown5() {
  PickToolbarMenuItem(3, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
}
void PickIcon3MenuUpRight() { PickToolbarMenuItem(3, {VK_UP, VK_RIGHT, VK_RETURN}); }
void PickIcon3MenuDown2() { PickToolbarMenuItem(3, {VK_DOWN, VK_DOWN, VK_RETURN}); }
