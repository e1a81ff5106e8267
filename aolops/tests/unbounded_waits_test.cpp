// Every wait of these operations that has no time-out, each held open by a client that never brings
// what it waits for: another form's button still runs inside the wait, and that form's "Exit" ends
// the program from there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aolops/chat_room.h"
#include "aolops/ims.h"
#include "aolops/people_lists.h"
#include "aolsim/stand_in_chat_members.h"
#include "aolsim/stand_in_ims.h"
#include "ops_fixture.h"

namespace {

class UnboundedWaits : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    client_.CreateMainFrame();
    client_.OpenWelcomeWindow("Me");
  }
  void OpenRoomWith(const aolsim::ChatMemberFixture& fixture) {
    aolsim::StandInChatMembers(client_).Fill(client_.OpenChatRoom("Lobby 23"), fixture);
  }

  aolsim::StandInIms ims_{client_};
};

TEST_F(UnboundedWaits, LetAnotherFormsButtonRunAndItsExitEndTheProgram) {
  const struct {
    const char* wait;
    std::function<void()> hold_open;  // makes the client never bring what the wait needs
    std::function<void()> operation;
  } cases[] = {
      {"IM toggle, for the send-IM window", [&] { client_.SetImBehaviour(aolsim::ImBehaviour::kNeverOpen); },
       [] { TurnImsOffFor("Bob"); }},
      {"online check, for the send-IM window", [&] { client_.SetImBehaviour(aolsim::ImBehaviour::kNeverOpen); },
       [] { IsScreenNameOnline("Bob"); }},
      {"online check, for the answer box", [&] { ims_.SetOnlineCheckNeverAnswers(true); },
       [] { IsScreenNameOnline("Bob"); }},
      {"online check, for 16 characters of answer", [&] { ims_.SetOnlineAnswerText("Bob is online"); },
       [] { IsScreenNameOnline("Bob"); }},
      {"member checkbox, for the information window",
       [&] {
         aolsim::ChatMemberFixture fixture = aolsim::MembersNamed({"Alpha"});
         fixture.info_windows_open = false;
         OpenRoomWith(fixture);
       },
       [] { ClickChatMemberCheckbox(0); }},
      {"member checkbox, for a tick",
       [&] {
         aolsim::ChatMemberFixture fixture;
         fixture.members = {{"Alpha", aolsim::MemberRecord::kReadable, false, true}};
         OpenRoomWith(fixture);
       },
       [] { ClickChatMemberCheckbox(0); }},
      {"chat room, for the room", [] {},
       [] {
         std::string room = "Lobby 23";
         WaitForChatRoom(room);
       }},
      {"chat room, for a box without OK to go",
       [&] {
         client_.OpenChatRoom("Lobby 23");
         client_.ShowMessageBox("Please wait.", {"Cancel"});
       },
       [] {
         std::string room = "Lobby 23";
         WaitForChatRoom(room);
       }},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          c.hold_open();
          RunBesideAnotherForm(c.operation);
        },
        testing::ExitedWithCode(0), "Other ran at 5.0 s")
        << c.wait;
  }
}

}  // namespace
