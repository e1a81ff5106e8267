// The list keeps its items as a Windows list box does; what is the client's own is the meaning of
// their data, the double click and the member who leaves. The client drops a leaving member's item
// itself, so nothing it sends its own list is recorded as coming from outside.
#include "aolsim/chat_members.h"

#include "aolsim/client_core.h"

namespace aolsim {

HWND ChatMembers::MemberList(HWND room) { return FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr); }

void ChatMembers::Fill(HWND room, const ChatMemberFixture& fixture) {
  const HWND list = MemberList(room);
  if (list == nullptr) return;
  InternalWork internal(core_);
  List& state = lists_[list];
  state = List{};
  state.records = std::make_unique<MemberRecords>(fixture.members);
  state.departure = fixture.departure;
  state.info_windows_open = fixture.info_windows_open;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < fixture.members.size(); ++i) {
    const ChatMember& member = fixture.members[i];
    state.members.push_back(std::make_shared<MemberState>(
        MemberState{member.name, member.ticked, member.checkbox_stuck, 0}));
    state.record_of.push_back(i);
    const LRESULT item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(member.name.c_str()));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(item), state.records->ItemData(i));
  }
}

std::shared_ptr<const MemberState> ChatMembers::Member(HWND room, const std::string& name) const {
  auto found = lists_.find(MemberList(room));
  if (found == lists_.end()) return nullptr;
  for (const auto& member : found->second.members)
    if (member->name == name) return member;
  return nullptr;
}

std::optional<LRESULT> ChatMembers::Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto found = lists_.find(window);
  if (found == lists_.end()) return std::nullopt;
  List& state = found->second;
  if (message == LB_GETITEMDATA) {
    const LRESULT answer = core_.CallBase(window, message, wparam, lparam);
    ++state.item_data_reads;
    if (on_item_data_) on_item_data_();
    if (state.departure && state.item_data_reads == state.departure->after_reads) Depart(window, state);
    return answer;
  }
  if (message == WM_LBUTTONDBLCLK) {
    // The product selects first and then double-clicks the list as a whole, so the click opens
    // the selection, not the item under the pointer.
    const LRESULT selected = core_.CallBase(window, LB_GETCURSEL, 0, 0);
    if (!state.info_windows_open || selected < 0 || static_cast<size_t>(selected) >= state.members.size())
      return 0;
    const std::shared_ptr<MemberState> member = state.members[static_cast<size_t>(selected)];
    if (core_.MemberInfos().Open(member) != nullptr && told_) told_(member->name);
    return 0;
  }
  return std::nullopt;
}

void ChatMembers::Depart(HWND list, List& state) {
  const MemberDeparture departure = *state.departure;
  state.departure.reset();
  if (departure.entry < 0 || static_cast<size_t>(departure.entry) >= state.members.size()) return;
  const size_t at = static_cast<size_t>(departure.entry);
  state.records->Free(state.record_of[at]);
  if (!departure.item_removed) return;
  state.members.erase(state.members.begin() + static_cast<std::ptrdiff_t>(at));
  state.record_of.erase(state.record_of.begin() + static_cast<std::ptrdiff_t>(at));
  core_.CallBase(list, LB_DELETESTRING, at, 0);
}

}  // namespace aolsim
