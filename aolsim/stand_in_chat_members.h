// Test-facing calls for the people in a chat room beyond StandInClient's: filling a room's member
// list (records in the client's memory included) and reading back what its members' information
// windows were asked to do.
//
//   aolsim::StandInChatMembers people(client);
//   HWND room = client.OpenChatRoom();
//   people.Fill(room, aolsim::MembersNamed({"Alpha", "Bravo"}));
//   ... the product double-clicks Bravo and clicks the checkbox ...
//   EXPECT_EQ(people.CheckboxClicks(room, "Bravo"), 2);
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "aolsim/chat_member_fixture.h"
#include "aolsim/stand_in_client.h"

namespace aolsim {

class StandInChatMembers {
 public:
  explicit StandInChatMembers(StandInClient& client) : client_(client) {}

  void Fill(HWND room, const ChatMemberFixture& fixture) {
    client_.OnClientThread([&](ClientCore& core) { core.Members().Fill(room, fixture); });
  }
  HWND MemberList(HWND room) { return ChatMembers::MemberList(room); }
  // The member's checkbox, as the last click left it; false for a name not in the room.
  bool Ticked(HWND room, const std::string& name) {
    return client_.OnClientThread([&](ClientCore& core) {
      const auto member = core.Members().Member(room, name);
      return member != nullptr && member->ticked;
    });
  }
  int CheckboxClicks(HWND room, const std::string& name) {
    return client_.OnClientThread([&](ClientCore& core) {
      const auto member = core.Members().Member(room, name);
      return member == nullptr ? 0 : member->clicks;
    });
  }
  // look runs on the client's thread whenever a member list answers LB_GETITEMDATA.
  void OnItemDataRead(std::function<void()> look) {
    client_.OnClientThread([&](ClientCore& core) { core.Members().OnItemDataRead(std::move(look)); });
  }
  // The names whose information windows were opened, in order.
  std::vector<std::string> InfoWindowsOpened() {
    return client_.OnClientThread([](ClientCore& core) { return core.MemberInfos().Opened(); });
  }

 private:
  StandInClient& client_;
};

}  // namespace aolsim
