// The people in a chat room: the room's member list (its "_AOL_Listbox") and the records behind it
// in the client's memory. The list answers LB_GETCOUNT, LB_SETCURSEL and LB_GETITEMDATA as a list
// box does, each item's data the address of the member's record (member_records.h); a double click
// (WM_LBUTTONDOWN's partner WM_LBUTTONDBLCLK) opens the information window of the selected member
// (member_info.h), wherever the click lands. A member may leave while the product walks the list:
// once a set number of item-data reads have been answered, that member's records are freed, and
// its list item removed too when the fixture says so.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aolsim/chat_member_fixture.h"
#include "aolsim/client_feature.h"
#include "aolsim/member_info.h"
#include "aolsim/member_records.h"

namespace aolsim {

class ClientCore;

class ChatMembers : public ClientFeature {
 public:
  explicit ChatMembers(ClientCore& core) : core_(core) {}

  // Puts the members into the room's list, in order, in place of any it held.
  void Fill(HWND room, const ChatMemberFixture& fixture);
  // The room's member list, the first "_AOL_Listbox" child, whether or not it holds members.
  static HWND MemberList(HWND room);
  // The member of that name in the room's list (the first, if several share it), or nullptr.
  std::shared_ptr<const MemberState> Member(HWND room, const std::string& name) const;
  // Told each time a double click opens a member's information window.
  void OnInfoWindowOpened(std::function<void(const std::string& name)> told) { told_ = std::move(told); }
  // Run on the client's thread each time a list answers LB_GETITEMDATA, for a test to look around
  // while the product walks the list.
  void OnItemDataRead(std::function<void()> look) { on_item_data_ = std::move(look); }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override { lists_.erase(window); }

 private:
  struct List {
    std::vector<std::shared_ptr<MemberState>> members;  // in list order
    std::unique_ptr<MemberRecords> records;             // indexed as the fixture
    std::vector<size_t> record_of;                      // list position -> records index
    std::optional<MemberDeparture> departure;
    bool info_windows_open = true;
    int item_data_reads = 0;
  };

  void Depart(HWND list, List& state);

  ClientCore& core_;
  std::map<HWND, List> lists_;
  std::function<void(const std::string&)> told_;
  std::function<void()> on_item_data_;
};

}  // namespace aolsim
