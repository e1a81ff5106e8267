#include "aolops/links_and_menus.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "aolcore/client_input.h"
#include "aolcore/cp1252_case.h"
#include "aolcore/window_finders.h"

namespace {

// Each read gets a buffer of this many characters, all blanks; the menu writes at most one fewer
// and a NUL, and the search runs over the whole buffer, blanks after the NUL included.
constexpr int kMenuTextBuffer = 100;
// A flags value without MF_BYPOSITION: the item is looked up by its command id.
constexpr UINT kByCommandId = 1;

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), aolcore::LowerCase1252);
  return lower;
}

void SendMenuCommand(HWND frame, UINT id) {
  if (frame) SendMessageA(frame, WM_COMMAND, id, 0);
}

}  // namespace

void OpenLink2719Kind21(const std::string& text) { SubmitKeyword("aol://2719:21-2-" + text); }
void OpenLink2719Kind2(const std::string& text) { SubmitKeyword("aol://2719:2-2-" + text); }
void OpenLink2719Kind61(const std::string& text) { SubmitKeyword("aol://2719:61-2-" + text); }

void InvokeMainMenuByPosition(int32_t submenu, int32_t item) {
  const HWND frame = FindAolMainFrame();
  if (!frame) return;
  const HMENU sub = GetSubMenu(GetMenu(frame), submenu);
  SendMenuCommand(frame, GetMenuItemID(sub, item));
}

void InvokeMainMenuByCaption(const std::string& caption) {
  const HWND frame = FindAolMainFrame();
  if (!frame) return;
  const std::string wanted = LowerCase(caption);
  const HMENU bar = GetMenu(frame);
  const int submenus = GetMenuItemCount(bar);
  for (int p = 0; p < submenus; ++p) {
    const HMENU sub = GetSubMenu(bar, p);
    const int items = GetMenuItemCount(sub);
    for (int k = 0; k < items; ++k) {
      const UINT id = GetMenuItemID(sub, k);
      std::array<char, kMenuTextBuffer> buffer;
      buffer.fill(' ');
      GetMenuStringA(sub, id, buffer.data(), kMenuTextBuffer, kByCommandId);
      if (LowerCase(std::string_view(buffer.data(), buffer.size())).find(wanted) != std::string::npos) {
        SendMenuCommand(frame, id);
        return;
      }
    }
  }
}
