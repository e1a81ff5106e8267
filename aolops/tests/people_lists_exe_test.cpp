// The people lists read the client's memory in another process: here the stand-in is aolsim.exe,
// its member records in its own address space, so a reader that took an address as its own pointer
// would read this process's memory instead and fail. The test's thread and the exe share a desktop
// of the test's own.
#include "aolops/people_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolsim/chat_member_fixture.h"
#include "aolsim/private_desktop.h"
#include "aolsim/running_stand_in.h"
#include "forms/clock.h"
#include "forms/form.h"

namespace {

using aolsim::ChatMember;
using aolsim::ChatMemberFixture;
using aolsim::MemberRecord;
using Lines = std::vector<std::string>;

// Every fault the client's records can have, the signed-on name "Me" and its case variants.
ChatMemberFixture EveryKindOfEntry() {
  ChatMemberFixture fixture;
  fixture.members = {
      {"Alpha"},
      {"Me"},
      {"me"},
      {"ME"},
      {"Lost1", MemberRecord::kRecordUnreadable},
      {"Lost2", MemberRecord::kRecordDangling},
      {"Lost3", MemberRecord::kNameRecordUnreadable},
      {"ABCDEFGHIJKLMNOPQRS"},  // no NUL within the 16-byte field
      {"0123456789abcdef"},     // exactly 16, no NUL
      {"Zo\xEB \xC7" "a"},
      {"alpha"},
  };
  return fixture;
}
const Lines kEveryNameButMine = {"Alpha", "me", "ME", "", "", "", "ABCDEFGHIJKLMNOP", "0123456789abcdef",
                                 "Zo\xEB \xC7" "a", "alpha"};

class PeopleListsAcrossProcesses : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.ok()); }

  // Starts aolsim.exe signed on as "Me" with one chat room holding these people.
  aolsim::RunningStandIn& StartStandIn(const ChatMemberFixture& fixture) {
    exe_ = std::make_unique<aolsim::RunningStandIn>(AOLSIM_EXE, desktop_.StartupName(),
                                                    "--chat-members --signed-on=Me",
                                                    aolsim::FormatFixture(fixture));
    EXPECT_TRUE(exe_->started());
    EXPECT_TRUE(exe_->WaitUntilReady());
    return *exe_;
  }
  static void WaitUntilNoMemberInfoWindow() {
    for (int i = 0; i < 500 && FindMemberInfoWindow() != nullptr; ++i) Sleep(10);
  }
  static Lines Items(const forms::ListBox& list) {
    Lines items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
  }
  static Lines Items(const forms::ComboBox& combo) {
    Lines items;
    for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
  }

  aolsim::PrivateDesktop desktop_;
  forms::VirtualClock clock_{36000.2};
  forms::ScopedClock use_clock_{clock_};
  std::unique_ptr<aolsim::RunningStandIn> exe_;
  forms::Form form_{"People", {0, 0, 4000, 4000}, forms::BorderStyle::kNone};
};

Lines With(Lines lines, size_t at, const std::string& item) {
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), item);
  return lines;
}
Lines After(const std::string& first, const Lines& rest) { return With(rest, 0, first); }

TEST_F(PeopleListsAcrossProcesses, NamesComeFromTheClientsMemoryWithEveryFaultAndTheOwnNameFlag) {
  forms::ListBox& list = form_.AddListBox({0, 0, 2000, 3000});
  forms::ComboBox& combo = form_.AddComboBox("typed", {2000, 0, 2000, 300});
  forms::ComboBox& empty_combo = form_.AddComboBox("", {2000, 600, 2000, 300});
  form_.Show();
  StartStandIn(EveryKindOfEntry());

  const struct {
    int16_t flag;
    Lines names;
  } cases[] = {
      {0, kEveryNameButMine},
      {-1, With(kEveryNameButMine, 1, "Me")},
      {1, kEveryNameButMine},  // only -1 counts as yes
  };
  for (const auto& c : cases) {
    list.Clear();
    list.AddItem("before");
    FillListWithChatMembers(list, c.flag);
    EXPECT_EQ(Items(list), After("before", c.names)) << c.flag;
  }

  combo.AddItem("old");
  FillComboWithChatMembers(combo, 0);
  EXPECT_EQ(Items(combo), After("old", kEveryNameButMine));
  EXPECT_EQ(combo.Text(), "old");
  FillComboWithChatMembers(empty_combo, -1);
  EXPECT_EQ(Items(empty_combo), With(kEveryNameButMine, 1, "Me"));
  EXPECT_EQ(empty_combo.Text(), "Alpha");
}

TEST_F(PeopleListsAcrossProcesses, CheckboxByNameTakesTheFirstEntryOfThatNameThatIsNotTheUser) {
  aolsim::RunningStandIn& exe = StartStandIn(EveryKindOfEntry());
  const struct {
    std::string asked;
    std::string opened;  // "" when nothing may be clicked
  } cases[] = {
      {"ALPHA", "Alpha"},  // not "alpha", further down
      {"Al pha", ""},      // blanks count
      {"Me", "me"},        // the user's own entry is passed over, not its case variants
      {"zo\xCB \xE7" "A", "Zo\xEB \xC7" "a"},
      {"abcdefghijklmnopqrs", ""},  // the name read is its first 16 characters
      {"abcdefghijklmnop", "ABCDEFGHIJKLMNOPQRS"},
      {"", "Lost1"},  // an entry that cannot be read has the empty name
  };
  for (const auto& c : cases) {
    ClickChatMemberCheckboxByName(c.asked);
    if (c.opened.empty()) {
      EXPECT_FALSE(exe.HasOutput()) << c.asked;
    } else {
      EXPECT_EQ(exe.ReadLine(), "member info: " + c.opened) << c.asked;
    }
    // The info window's close is posted; until the client has handled it, a walk through the
    // client's windows that reaches it as it goes ends there and misses the welcome window, and
    // with it the user's name.
    WaitUntilNoMemberInfoWindow();
  }
}

TEST_F(PeopleListsAcrossProcesses, AMemberWhoLeavesDuringTheWalkGivesAnEmptyName) {
  forms::ListBox& list = form_.AddListBox({0, 0, 2000, 3000});
  form_.Show();
  const struct {
    bool item_removed;
    Lines names;
  } cases[] = {
      {false, {"A0", "A1", "A2", "", "A4", "A5"}},  // records gone, item still there
      {true, {"A0", "A1", "A2", "A4", "A5", ""}},   // item gone too: the last position is past the end
  };
  for (const auto& c : cases) {
    ChatMemberFixture fixture = aolsim::MembersNamed({"A0", "A1", "A2", "A3", "A4", "A5"});
    fixture.departure = aolsim::MemberDeparture{3, 2, c.item_removed};
    StartStandIn(fixture);
    list.Clear();
    FillListWithChatMembers(list, 0);
    EXPECT_EQ(Items(list), c.names) << c.item_removed;
  }
}

}  // namespace
