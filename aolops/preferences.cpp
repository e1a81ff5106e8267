#include "aolops/preferences.h"

#include <windows.h>

#include <array>

#include "aolcore/pause.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/toolbar_menus.h"
#include "forms/event_loop.h"

namespace {

constexpr int kPreferencesMenuIcon = 6;
// Set is all 32 bits of wParam, as the client's checkboxes were always told.
constexpr WPARAM kChecked = static_cast<WPARAM>(-1);
constexpr WPARAM kCleared = 0;

void SetCheck(HWND checkbox, WPARAM state) {
  if (checkbox) SendMessageA(checkbox, BM_SETCHECK, state, 0);
}

bool HasAllCategories(HWND preferences) {
  for (const char* category : {"General", "Mail", "Font", "Marketing"})
    if (!FindChildWindow(preferences, nullptr, "_AOL_Static", category)) return false;
  return true;
}

}  // namespace

void ApplyPresetMailPreferences() {
  const HWND mdi = FindMdiClient();
  PickToolbarMenuItem(kPreferencesMenuIcon, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});

  HWND preferences = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    preferences = FindChildWindow(mdi, nullptr, "AOL Child", "Preferences");
    if (preferences && HasAllCategories(preferences)) break;
  }
  const HWND mail_icon = FindNthChildWindow(preferences, "_AOL_Icon", 3);

  // The client may take a while to answer the icon: it is clicked again about once a second.
  HWND mail = nullptr;
  do {
    forms::YieldForPoll();
    SendClickToWindow(mail_icon);
    mail = FindWindowA("_AOL_Modal", "Mail Preferences");
    PauseWholeSeconds(RoundSecondsHalfEven(0.6));
  } while (!mail);

  // Checkboxes 3 to 5 are only stepped over; with fewer than six, the missing ones stay 0.
  std::array<HWND, 6> checkboxes{};
  HWND previous = nullptr;
  for (HWND& checkbox : checkboxes) {
    checkbox = FindChildWindow(mail, previous, "_AOL_Checkbox");
    if (!checkbox) break;
    previous = checkbox;
  }
  const HWND confirm = FindChildWindow(mail, nullptr, "_AOL_icon");
  SetCheck(checkboxes[0], kCleared);
  SetCheck(checkboxes[1], kChecked);
  SetCheck(checkboxes[5], kCleared);
  SendClickToWindow(confirm);
  forms::YieldForPoll();
  PostCloseToWindow(preferences);
}
