/*
 * Looks a profile up by driving the client's own windows: a toolbar menu pick opens the request
 * window, the name is typed and an icon clicked, and a second wait ends on either the profile or a
 * message box, which decides the result.
 */
#include "aolops/profile.h"

#include <windows.h>

#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/toolbar_menus.h"
#include "forms/event_loop.h"

namespace {

constexpr char kNoProfile[] = "< No Profile >";
constexpr int kProfileMenuIcon = 10;

}  // namespace

std::string FetchMemberProfile(const std::string& screen_name) {
  // Every wait looks under this one MDI client, as the IM sender's do.
  const HWND mdi = FindMdiClient();
  PickToolbarMenuItem(kProfileMenuIcon, {VK_UP, VK_UP, VK_RETURN});

  HWND request = nullptr, name_box = nullptr, request_icon = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    request = FindChildWindow(mdi, nullptr, "AOL Child", "Get a Member's Profile");
    name_box = FindChildWindow(request, nullptr, "_AOL_Edit");
    request_icon = FindChildWindow(request, nullptr, "_AOL_Icon");
    // The window can be found before its controls exist, so the wait goes on until all three
    // handles come from the same pass.
    if (request && name_box && request_icon) break;
  }
  SetWindowTextByMessage(name_box, screen_name);
  SendClickToWindow(request_icon);
  forms::YieldForPoll();

  HWND profile = nullptr, notice = nullptr;
  std::string text;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    profile = FindChildWindow(mdi, nullptr, "AOL Child", "Member Profile");
    const HWND view = FindChildWindow(profile, nullptr, "_AOL_View");
    // Read in the same pass that ends the wait, so an empty view gives an empty string.
    text = ReadWindowText(view);
    notice = FindAolMessageBox();
    if ((profile && view) || notice) break;
  }
  forms::YieldForPoll();

  // The box is tested first, so it decides the result even when the profile window is also up.
  if (notice) {
    // The profile window, if it came up too, is left as it is.
    SendSpacePressToWindow(FindChildWindow(notice, nullptr, "Button", "OK"));
    PostCloseToWindow(request);
    return kNoProfile;
  }
  PostCloseToWindow(profile);
  PostCloseToWindow(request);
  return text;
}
