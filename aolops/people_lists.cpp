// The own-name test reads the signed-on screen name afresh for every entry: nothing the client shows
// is kept, not even for the length of one walk. The process handle is closed before any click: the
// reads are over by then, and the wait for the information window may last for ever.
#include "aolops/people_lists.h"

#include <windows.h>

#include <optional>

#include "aolcore/cp1252_case.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/chat_member_memory.h"
#include "aolops/chat_room.h"
#include "forms/event_loop.h"

namespace {

constexpr int16_t kYes = -1;

HWND MemberListOf(HWND room) { return FindChildWindow(room, nullptr, "_AOL_Listbox"); }

int32_t CountEntries(HWND list) { return list ? static_cast<int32_t>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : 0; }

// Hands each member's name to add; none when the client's memory cannot be opened.
template <class Add>
void ForEachMemberName(HWND list, int16_t include_own_name, Add add) {
  const aolops::ChatMemberMemory memory(list);
  if (!memory.IsOpen()) return;
  const int32_t count = CountEntries(list);
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = memory.ReadName(i);
    if (name != ReadSignedOnScreenName() || include_own_name == kYes) add(name);
  }
}

std::string Lower(std::string text) {
  for (char& c : text) c = aolcore::LowerCase1252(c);
  return text;
}

// The position of the first member called screen_name (case aside) who is not the user; the client's
// memory is closed again when this returns.
std::optional<int32_t> FindMemberByName(HWND list, const std::string& screen_name) {
  const aolops::ChatMemberMemory memory(list);
  if (!memory.IsOpen()) return std::nullopt;
  const std::string wanted = Lower(screen_name);
  const int32_t count = CountEntries(list);
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = memory.ReadName(i);
    if (name != ReadSignedOnScreenName() && Lower(name) == wanted) return i;
  }
  return std::nullopt;
}

void Post(HWND window, UINT message) {
  if (window) PostMessageA(window, message, 0, 0);
}

}  // namespace

void FillListWithChatMembers(forms::ListBox& list, int16_t include_own_name) {
  const HWND room = FindChatRoomWindow();
  if (!room) return;
  ForEachMemberName(MemberListOf(room), include_own_name, [&](const std::string& name) { list.AddItem(name); });
}

void FillComboWithChatMembers(forms::ComboBox& combo, int16_t include_own_name) {
  const HWND room = FindChatRoomWindow();
  if (!room) return;
  ForEachMemberName(MemberListOf(room), include_own_name, [&](const std::string& name) { combo.AddItem(name); });
  if (combo.ListCount() > 0) combo.SetText(combo.List(0));
}

void ClickChatMemberCheckbox(int32_t position) {
  // A position below 0 would select nothing, and the information window it waits for would never
  // come; it is refused as a position past the end is.
  const int64_t last = static_cast<int64_t>(CountChatMembers()) - 1;
  if (position > last || position < 0) return;
  const HWND list = MemberListOf(FindChatRoomWindow());
  if (list) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
  Post(list, WM_LBUTTONDBLCLK);

  HWND info = nullptr;
  for (forms::WindowWait wait; !info;) {
    wait.Poll();
    info = FindMemberInfoWindow();
  }
  forms::YieldForPoll();
  const HWND checkbox = FindChildWindow(info, nullptr, "_AOL_Checkbox");
  forms::YieldForPoll();

  // Each pass reads the box before it clicks, and the pass that read it ticked still clicks, so the
  // box is never left ticked by a reading taken before the last click.
  LRESULT state = 0;
  forms::WindowWait clicking;
  do {
    clicking.Poll();
    state = checkbox ? SendMessageA(checkbox, BM_GETCHECK, 0, 0) : 0;
    Post(checkbox, WM_LBUTTONDOWN);
    clicking.Poll();
    Post(checkbox, WM_LBUTTONUP);
    clicking.Poll();
  } while (state == 0);
  forms::YieldForPoll();
  PostCloseToWindow(info);
}

void ClickChatMemberCheckboxByName(const std::string& screen_name) {
  const HWND room = FindChatRoomWindow();
  if (!room) return;
  const std::optional<int32_t> position = FindMemberByName(MemberListOf(room), screen_name);
  if (!position) return;
  ClickChatMemberCheckbox(*position);
  forms::YieldForPoll();
}
