#include "aolops/mail_lists.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "aolcore/foreign_text_buffer.h"
#include "aolcore/window_finders.h"
#include "mail_fixture.h"

namespace {

using namespace std::string_literals;

// Supplies the form whose list box the fillers write into and whose button stands for a user's
// click during a fill.
class MailListsTest : public MailTest {
 protected:
  forms::Form form_{"Mail Tools", {0, 0, 4000, 3000}, forms::BorderStyle::kFixedSingle};
  // Members initialise in declaration order, so form_ must stay above the two controls, which are
  // references to what it hands back.
  forms::ListBox& subjects_ = form_.AddListBox({100, 100, 3000, 2000});
  forms::CommandButton& button_ = form_.AddButton("Go", {100, 2200, 1200, 400});
};

TEST_F(MailListsTest, WithoutMailWindowsOrClientNothingIsSentOrAdded) {
  // The pass with a client has to come first, because the other one closes the main frame for
  // good.
  for (bool with_client : {true, false}) {
    if (!with_client) client_.CloseWindow(client_.MainFrame());
    client_.ClearMessages();
    EXPECT_EQ(CountMailTab1Items() + CountMailTab2Items() + CountMailTab3Items() + CountSavedMailItems(), 0);
    OpenMailTab1Item(0);
    OpenMailTab2Item(0);
    OpenMailTab3Item(0);
    OpenSavedMailItem(0);
    ListMailTab1Subjects(subjects_);
    ListMailTab2Subjects(subjects_);
    ListMailTab3Subjects(subjects_);
    ListSavedMailSubjects(subjects_);
    EXPECT_EQ(subjects_.ListCount(), 0);
    // The joined string is empty only if all four reads are, so one comparison covers them.
    EXPECT_EQ(ReadMailTab1Sender(0) + ReadMailTab1Subject(0) + ReadSavedMailSender(0) + ReadSavedMailSubject(0), "");
    // A posted key could still be on its way here; without this wait the log might look empty too
    // early.
    client_.WaitUntilIdle();
    EXPECT_TRUE(client_.Messages().empty()) << "with client: " << with_client;
  }
}

TEST_F(MailListsTest, TabsAreTheTabControlsPagesInOrder) {
  // With a single page, tabs 2 and 3 do not exist: they count as 0, and opening or listing them
  // sends nothing.
  HWND one_page = mail_.OpenMailBox({{MailItem("a", "1"), MailItem("b", "2")}});
  EXPECT_EQ(CountMailTab1Items(), 2);
  EXPECT_EQ(CountMailTab2Items(), 0);
  EXPECT_EQ(CountMailTab3Items(), 0);
  client_.ClearMessages();
  OpenMailTab3Item(0);
  ListMailTab3Subjects(subjects_);
  EXPECT_EQ(subjects_.ListCount(), 0);
  client_.WaitUntilIdle();
  EXPECT_TRUE(client_.Messages().empty());

  client_.CloseWindow(one_page);
  // The middle page exists but is empty, so tab 3 gives 3 only if pages are taken by position and
  // the empty one is not skipped.
  mail_.OpenMailBox({{MailItem("a", "1")}, {}, {MailItem("c", "3"), MailItem("d", "4"), MailItem("e", "5")}});
  mail_.OpenSavedMail({MailItem("f", "6"), MailItem("g", "7"), MailItem("h", "8"), MailItem("i", "9")});
  EXPECT_EQ(CountMailTab1Items(), 1);
  EXPECT_EQ(CountMailTab2Items(), 0);
  EXPECT_EQ(CountMailTab3Items(), 3);
  EXPECT_EQ(CountSavedMailItems(), 4);
  ListMailTab3Subjects(subjects_);
  ListMailTab1Subjects(subjects_);
  EXPECT_EQ(subjects_.ListCount(), 4);
  // Tab 3 was listed before tab 1, so its subjects 3, 4 and 5 come first and 1 is appended after
  // them.
  EXPECT_EQ(subjects_.List(0) + subjects_.List(1) + subjects_.List(2) + subjects_.List(3), "3451");
}

TEST_F(MailListsTest, OpenSelectsAndPostsEnterOnlyForAnIndexInTheList) {
  HWND box = mail_.OpenMailBox({{MailItem("a", "1"), MailItem("b", "2"), MailItem("c", "3")}});
  HWND list = mail_.List(box);
  const ExpectedMessage count_only[] = {{LB_GETCOUNT, Delivery::kSent}};
  for (int outside : {3, -1}) {
    client_.ClearMessages();
    OpenMailTab1Item(outside);
    EXPECT_EQ(ReadMailTab1Sender(outside), "");
    client_.WaitUntilIdle();
    // One count comes from the open and one from the read; both stop there, with no selection, key
    // or text request.
    EXPECT_TRUE(SequenceMatches(client_.MessagesTo(list), {count_only[0], count_only[0]})) << outside;
  }
  client_.ClearMessages();
  OpenMailTab1Item(2);
  client_.WaitUntilIdle();
  // The selection is sent and so is done before the posted Enter is handled, which makes Enter act
  // on item 2.
  const ExpectedMessage open[] = {
      {LB_GETCOUNT, Delivery::kSent},
      {LB_SETCURSEL, Delivery::kSent, 2},
      {WM_KEYDOWN, Delivery::kPosted, VK_RETURN},
      {WM_KEYUP, Delivery::kPosted, VK_RETURN},
  };
  EXPECT_TRUE(SequenceMatches(client_.Messages(), open));

  HWND saved = mail_.List(mail_.OpenSavedMail({}));
  client_.ClearMessages();
  // In an empty list even index 0 is outside, since it equals the count.
  OpenSavedMailItem(0);
  EXPECT_EQ(ReadSavedMailSubject(0), "");
  client_.WaitUntilIdle();
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(saved), {count_only[0], count_only[0]}));
}

TEST_F(MailListsTest, SenderAndSubjectFields) {
  // The sender lies between the first and second tab, and the subject is everything after the
  // second, further tabs included. With fewer than two tabs there is no sender and the whole item
  // is the subject. Blanks and case are kept as they are.
  const struct {
    std::string item, sender, subject;
  } cases[] = {
      {"f1\tMember1\tHello", "Member1", "Hello"},
      {"f1\tMember1\tRe\tHello", "Member1", "Re\tHello"},
      {"f1\t\tHello", "", "Hello"},
      {"f1\tMember1", "", "f1\tMember1"},
      {"Note", "", "Note"},
      {"f1\t Member1 \tHi", " Member1 ", "Hi"},
      {"f1\tMEMBER1\tHi", "MEMBER1", "Hi"},
      {"\tMember1\t", "Member1", ""},
      {"", "", ""},
  };
  Items items;
  for (const auto& c : cases) items.push_back(c.item);
  HWND tab1 = mail_.List(mail_.OpenMailBox({items}));
  HWND saved = mail_.List(mail_.OpenSavedMail(items));
  // Over-reported lengths leave more NULs after the text; none reaches a subject.
  for (int extra : {0, 3}) {
    mail_.MisreportItemLength(tab1, extra);
    mail_.MisreportItemLength(saved, extra);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      const auto& c = cases[i];
      EXPECT_EQ(ReadMailTab1Sender(i), c.sender) << c.item << " extra " << extra;
      EXPECT_EQ(ReadMailTab1Subject(i), c.subject) << c.item << " extra " << extra;
      EXPECT_EQ(ReadSavedMailSender(i), c.sender) << c.item << " extra " << extra;
      EXPECT_EQ(ReadSavedMailSubject(i), c.subject) << c.item << " extra " << extra;
    }
  }
  // The last loop pass left the report 3 too long: 16 characters are reported as 19, room is made
  // for 20 bytes, and 4 NULs follow the text. The s suffix keeps those NULs in the expected
  // string.
  EXPECT_EQ(ReadMailItem(saved, 0), "f1\tMember1\tHello\0\0\0\0"s);
  client_.ClearMessages();
  EXPECT_EQ(ReadSavedMailSender(4), "");
  const ExpectedMessage read[] = {
      {LB_GETCOUNT, Delivery::kSent},
      {LB_GETTEXTLEN, Delivery::kSent, 4},
      ExpectedMessage::AnyParams(LB_GETTEXT, Delivery::kSent),
  };
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(saved), read));
}

// The item read makes room for L + 1 bytes as the list reports them, up to a bound: a report near
// 2^31 cannot be allocated in a 32-bit process, and LB_GETTEXT takes no size to be trusted with less.
TEST_F(MailListsTest, AHugeLengthReportReadsAsEmpty) {
  const std::string item = MailItem("Bob", "Hi");
  HWND list = mail_.List(mail_.OpenSavedMail({item}));
  // Added to the item's real length, this brings the report exactly to the bound, the longest that
  // is still read. One more, as in the loop below, is refused.
  const int at_bound = static_cast<int>(kLongestForeignText - item.size());
  mail_.MisreportItemLength(list, at_bound);
  EXPECT_EQ(ReadMailItem(list, 0), item + std::string(static_cast<size_t>(at_bound) + 1, '\0'));
  for (int extra : {at_bound + 1, std::numeric_limits<int>::max()}) {
    mail_.MisreportItemLength(list, extra);
    client_.ClearMessages();
    EXPECT_EQ(ReadMailItem(list, 0), "");
    EXPECT_EQ(ReadSavedMailSubject(0), "");
    // The refusal comes before the text is requested, so nothing is written into a buffer that is
    // too small.
    EXPECT_TRUE(Only(list, LB_GETTEXT).empty());
  }
}

TEST_F(MailListsTest, FillerAppendsEverySubjectInListOrder) {
  subjects_.AddItem("kept 1");
  subjects_.AddItem("kept 2");
  HWND list = mail_.List(mail_.OpenSavedMail({MailItem("a", "Zebra"), MailItem("b", ""), MailItem("c", "Apple")}));
  client_.ClearMessages();
  ListSavedMailSubjects(subjects_);
  std::vector<std::string> entries;
  for (int i = 0; i < subjects_.ListCount(); ++i) entries.push_back(subjects_.List(i));
  // Earlier entries stay, an empty subject still takes a row, and Zebra before Apple shows that
  // nothing is sorted.
  EXPECT_EQ(entries, (Items{"kept 1", "kept 2", "Zebra", "", "Apple"}));
  EXPECT_EQ(Only(list, LB_GETCOUNT).size(), 1u);
  EXPECT_EQ(Only(list, LB_GETTEXT).size(), 3u);
}

// The filler yields before each item: a click runs there, and the fill goes on with the count it
// took, an item gone meanwhile giving an empty entry.
TEST_F(MailListsTest, AClickDuringAFillRunsBeforeTheNextItemIsRead) {
  form_.Show();
  HWND box = mail_.OpenMailBox({{MailItem("a", "one"), MailItem("b", "two"), MailItem("c", "three")}});
  HWND list = mail_.List(box);
  std::vector<size_t> reads_seen;
  button_.OnClick([&] {
    reads_seen.push_back(Only(list, LB_GETTEXT).size());
    // The list is cut to one item on the first click only. Items 1 and 2 are then gone, but the
    // fill still runs to the 3 it counted.
    if (reads_seen.size() == 1) client_.SetListItems(list, {MailItem("a", "one")});
  });
  client_.ClearMessages();
  Click(button_);
  ListMailTab1Subjects(subjects_);
  // One element of value 0: the click ran once, before any item's text was read.
  EXPECT_EQ(reads_seen, std::vector<size_t>{0});
  ASSERT_EQ(subjects_.ListCount(), 3);
  EXPECT_EQ(subjects_.List(0), "one");
  EXPECT_EQ(subjects_.List(1) + subjects_.List(2), "");
}

// The stand-in's mail windows must pass for what they are and nothing else, at every stage of a
// compose window's building too, or the routines' tests would prove nothing.
TEST_F(MailListsTest, StandInMailWindowsPassTheirFindersOnly) {
  struct Seen {
    HWND mail_box, read_mail, compose, chat_room;
  };
  // Looks all four windows up afresh at each call, since the answers change as windows open and
  // controls are added.
  const auto seen = [] {
    return Seen{FindMailBoxWindow(), FindReadMailWindow(), FindComposeMailWindow(), FindChatRoomWindow()};
  };
  HWND box = mail_.OpenMailBox({{}});
  mail_.OpenSavedMail({});
  mail_.OpenErrorWindow({{"joe", "Not a known member"}});
  client_.OpenChatRoom();
  client_.OpenSendImWindow("pal");
  Seen now = seen();
  EXPECT_EQ(now.mail_box, box);
  EXPECT_EQ(now.read_mail, nullptr);
  EXPECT_EQ(now.compose, nullptr);
  EXPECT_NE(now.chat_room, nullptr);

  HWND read = mail_.OpenReadMail("Bob", "Lunch", "At noon?");
  EXPECT_EQ(seen().read_mail, read);
  HWND compose = mail_.OpenCompose("Write Mail", {}, 0);
  // The checks come before the next control is added, so the bare window at 0 and the complete one
  // are both covered.
  for (int built = 0; built <= aolsim::MailWindows::kComposeControls; ++built) {
    now = seen();
    EXPECT_EQ(now.read_mail, read) << built << " controls";
    // With 5 controls the finder must still return null; with 6 it must return this window.
    EXPECT_EQ(now.compose, built > 5 ? compose : nullptr) << built << " controls";  // "Send Now" is the 6th
    EXPECT_EQ(now.mail_box, box);
    mail_.BuildComposeControls(compose, 1);
  }
}

}  // namespace
