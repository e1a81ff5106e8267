// The member checkbox and the process handle's life, beside a stand-in on a thread of this process:
// the client's records are then in this process's memory, which the product reads through the same
// calls as another's. What the names read across processes give is in people_lists_exe_test.cpp.
#include "aolops/people_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolsim/stand_in_chat_members.h"
#include "ops_fixture.h"
#include "process_handles.h"

namespace {

using aolsim::ChatMember;
using aolsim::ChatMemberFixture;

// CountOwnHandlesWithAccess compares the granted access for equality, so a handle with one bit
// more or less than this mask is not counted.
constexpr ACCESS_MASK kReadAccess = 0xF0010;

class PeopleListsTest : public OpsTest {
 protected:
  // The signed-on name matters to these tests: the lists leave out the entry equal to it, and the
  // welcome window is where it is found. Signing on as "Me" keeps the members used below from
  // matching it.
  void SetUp() override {
    OpsTest::SetUp();
    client_.CreateMainFrame();
    client_.OpenWelcomeWindow("Me");
  }
  // Opens a room and fills it with the fixture's members. The room stays open until the test
  // closes it through the returned handle.
  HWND OpenRoom(const ChatMemberFixture& fixture) {
    const HWND room = client_.OpenChatRoom();
    people_.Fill(room, fixture);
    return room;
  }

  // Built from client_, a base class member, so the client exists before this object and outlives
  // it.
  aolsim::StandInChatMembers people_{client_};
};

ChatMemberFixture Members(std::vector<ChatMember> members) {
  ChatMemberFixture fixture;
  fixture.members = std::move(members);
  return fixture;
}

// Each pass reads the tick, then clicks whatever it read, and the loop ends after a click on a box
// read as ticked. Starting ticked, one pass reads 1 and its click clears the box. Starting clear,
// the first click ticks it and the second pass reads that and clears it. Both cases therefore end
// unticked, after one and two clicks.
TEST_F(PeopleListsTest, CheckboxIsClickedUntilAClickHasGoneToABoxReadAsTicked) {
  const struct {
    bool ticked;
    int clicks;
  } cases[] = {{true, 1}, {false, 2}};
  for (const auto& c : cases) {
    const HWND room = OpenRoom(Members({{"Alpha"}, {"Bravo", aolsim::MemberRecord::kReadable, c.ticked}, {"Charlie"}}));
    const HWND list = people_.MemberList(room);
    client_.ClearMessages();
    ClickChatMemberCheckbox(1);
    // The clicks and the close are posted, so they may still be queued when the routine returns;
    // the counts below hold only once the client has handled them.
    client_.WaitUntilIdle();
    EXPECT_EQ(people_.CheckboxClicks(room, "Bravo"), c.clicks) << c.ticked;
    EXPECT_FALSE(people_.Ticked(room, "Bravo"));
    EXPECT_EQ(people_.CheckboxClicks(room, "Alpha") + people_.CheckboxClicks(room, "Charlie"), 0);
    EXPECT_EQ(people_.InfoWindowsOpened().back(), "Bravo");
    EXPECT_EQ(FindMemberInfoWindow(), nullptr);  // closed again

    // The count is asked for before anything is selected, which is how a position past the end is
    // caught. Position 1 is the second entry, "Bravo".
    const ExpectedMessage to_list[] = {
        {LB_GETCOUNT, Delivery::kSent}, {LB_SETCURSEL, Delivery::kSent, 1}, {WM_LBUTTONDBLCLK, Delivery::kPosted}};
    EXPECT_TRUE(SequenceMatches(client_.MessagesTo(list), to_list));
    std::vector<ExpectedMessage> pass = {
        {BM_GETCHECK, Delivery::kSent}, {WM_LBUTTONDOWN, Delivery::kPosted}, {WM_LBUTTONUP, Delivery::kPosted}};
    // One read and one click for each pass, so two passes make six messages in strict order.
    std::vector<ExpectedMessage> to_checkbox;
    for (int i = 0; i < c.clicks; ++i) to_checkbox.insert(to_checkbox.end(), pass.begin(), pass.end());
    // Looked up by class, because the checkbox is gone with its info window by now.
    EXPECT_TRUE(SequenceMatches(MessagesToClass(client_.Messages(), "_AOL_Checkbox"), to_checkbox));
    const auto closes = aolsim::OnlyMessage(client_.Messages(), WM_CLOSE);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].delivery, Delivery::kPosted);
    EXPECT_EQ(closes[0].window_class, "AOL Child");
    // The next case opens a room of its own, which should be the only one there.
    client_.CloseWindow(room);
  }
}

// With two members the valid positions are 0 and 1, so 2 is the first one past the end. Each of
// the four calls may ask for the count and must then stop, without a selection or a double click.
TEST_F(PeopleListsTest, PositionsOutsideTheListSelectNothing) {
  const HWND room = OpenRoom(aolsim::MembersNamed({"Alpha", "Bravo"}));
  client_.ClearMessages();
  for (int position : {2, 3, -1, -2}) ClickChatMemberCheckbox(position);
  client_.WaitUntilIdle();
  const std::vector<ExpectedMessage> counts(4, {LB_GETCOUNT, Delivery::kSent});
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(people_.MemberList(room)), counts));
  EXPECT_TRUE(people_.InfoWindowsOpened().empty());
  client_.CloseWindow(room);
  client_.ClearMessages();
  ClickChatMemberCheckbox(0);  // no room: the count is 0
  // Searching for the room may read window texts, so those reads are set aside; no other message
  // may have reached the client.
  EXPECT_TRUE(WithoutReads(client_.Messages()).empty());
}

TEST_F(PeopleListsTest, ProcessHandleReadsOnlyAndIsClosedBeforeTheCheckboxIsClicked) {
  const HWND room = OpenRoom(aolsim::MembersNamed({"Alpha", "Bravo", "Charlie"}));
  std::vector<int> during_walk, during_click;
  // Samples the handle count whenever the client's list is asked for an entry's item data, which
  // happens in the middle of the walk.
  people_.OnItemDataRead([&] { during_walk.push_back(CountOwnHandlesWithAccess(kReadAccess)); });
  // The waits belong to the clicking that follows the walk, so these samples show whether the
  // handle outlived it.
  clock_.BeforeEachWait([&] { during_click.push_back(CountOwnHandlesWithAccess(kReadAccess)); });
  // Also proves that the witness works, since it answers -1 when the handle list cannot be read.
  ASSERT_EQ(CountOwnHandlesWithAccess(kReadAccess), 0);

  ClickChatMemberCheckboxByName("CHARLIE");
  EXPECT_EQ(people_.InfoWindowsOpened(), Lines{"Charlie"});
  // "CHARLIE" is the last of three, so all three entries are read. A count of 1 each time means
  // one handle serves the whole walk; a handle opened per entry and kept would give 1, 2, 3.
  EXPECT_EQ(during_walk, (std::vector<int>{1, 1, 1}));
  // Without a sample the comparison below would hold for two empty vectors.
  ASSERT_FALSE(during_click.empty());
  EXPECT_EQ(during_click, std::vector<int>(during_click.size(), 0));

  forms::Form form("People", {0, 0, 3000, 3000}, forms::BorderStyle::kNone);
  forms::ListBox& list = form.AddListBox({0, 0, 2000, 2000});
  form.Show();
  during_walk.clear();
  FillListWithChatMembers(list, -1);
  EXPECT_EQ(during_walk, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(CountOwnHandlesWithAccess(kReadAccess), 0);
  ClickChatMemberCheckboxByName("nobody");  // the path on which no entry matches
  EXPECT_EQ(CountOwnHandlesWithAccess(kReadAccess), 0);
  client_.CloseWindow(room);
}

// The flag -1 asks for the user's own name as well, yet without a room nothing is added, and the
// combo keeps both its item and its typed text.
TEST_F(PeopleListsTest, WithoutARoomTheControlsAreLeftAlone) {
  forms::Form form("People", {0, 0, 3000, 3000}, forms::BorderStyle::kNone);
  forms::ListBox& list = form.AddListBox({0, 0, 2000, 1000});
  forms::ComboBox& combo = form.AddComboBox("typed", {0, 1200, 2000, 300});
  form.Show();
  combo.AddItem("kept");
  FillListWithChatMembers(list, -1);
  FillComboWithChatMembers(combo, -1);
  ClickChatMemberCheckboxByName("Alpha");
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(combo.ListCount(), 1);
  EXPECT_EQ(combo.Text(), "typed");
}

TEST_F(PeopleListsTest, EmptyNamesAreLeftOutOnlyWhenTheSignedOnNameIsEmptyToo) {
  forms::Form form("People", {0, 0, 3000, 3000}, forms::BorderStyle::kNone);
  forms::ListBox& list = form.AddListBox({0, 0, 2000, 2000});
  form.Show();
  // Two entries end up with an empty name: one is really empty, the other cannot be read.
  const HWND room = OpenRoom(Members({{"Alpha"}, {"", aolsim::MemberRecord::kReadable},
                                      {"Gone", aolsim::MemberRecord::kRecordDangling}}));
  FillListWithChatMembers(list, 0);
  EXPECT_EQ(list.ListCount(), 3);  // "Me" is signed on: the empty names are nobody's own
  // The old welcome window goes first, so that only the one with the empty name can be found.
  client_.CloseWindow(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Welcome, Me!"));
  client_.OpenWelcomeWindow("");
  list.Clear();
  FillListWithChatMembers(list, 0);
  // Now both empty names equal the signed-on name and are skipped, leaving one of three.
  ASSERT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.List(0), "Alpha");
  FillListWithChatMembers(list, -1);
  // The list was not cleared: the one item kept from before plus all three entries, since -1
  // leaves nobody out.
  EXPECT_EQ(list.ListCount(), 4);
  client_.CloseWindow(room);
}

}  // namespace
