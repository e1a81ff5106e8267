#include "aolops/mail_deletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "literal_mail.h"
#include "mail_fixture.h"

namespace {

using aolsim::DeletedMail;

// Every caption the form's window is given, in order: the progress of a pass as the user saw it.
class CaptionRecorder {
 public:
  explicit CaptionRecorder(HWND window) : window_(window) {
    SetPropA(window_, kProp, this);
    base_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~CaptionRecorder() {
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base_));
    RemovePropA(window_, kProp);
  }
  CaptionRecorder(const CaptionRecorder&) = delete;
  CaptionRecorder& operator=(const CaptionRecorder&) = delete;
  const std::vector<std::string>& Captions() const { return captions_; }

 private:
  static constexpr char kProp[] = "CaptionRecorder";
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = static_cast<CaptionRecorder*>(GetPropA(window, kProp));
    if (message == WM_SETTEXT && lparam != 0) self->captions_.push_back(reinterpret_cast<const char*>(lparam));
    return CallWindowProcA(self->base_, window, message, wparam, lparam);
  }
  HWND window_;
  WNDPROC base_ = nullptr;
  std::vector<std::string> captions_;
};

class MailDeletionTest : public MailTest {
 protected:
  void SetUp() override {
    MailTest::SetUp();
    form_.Show();
  }
  std::vector<int> DeletedIndexes() {
    std::vector<int> indexes;
    for (const DeletedMail& d : mail_.Deleted()) indexes.push_back(d.index);
    return indexes;
  }

  forms::Form form_{"Mail Tools", {0, 0, 4000, 1500}, forms::BorderStyle::kFixedSingle};
  forms::CommandButton& button_ = form_.AddButton("Go", {100, 100, 1200, 400});
};

Items Senders(const std::vector<std::string>& senders) {
  Items items;
  for (const std::string& s : senders) items.push_back(MailItem(s, "Hello"));
  return items;
}

TEST_F(MailDeletionTest, DeleteByIndexOnlyInsideTheList) {
  const Items three = Senders({"a", "b", "c"});
  HWND box = mail_.OpenMailBox({three});
  HWND saved = mail_.OpenSavedMail(three);
  const struct {
    void (*remove)(int);
    HWND window;
  } lists[] = {{DeleteMailTab1Item, box}, {DeleteSavedMailItem, saved}};
  for (const auto& l : lists) {
    HWND list = mail_.List(l.window);
    for (int outside : {-1, 3}) {
      client_.ClearMessages();
      l.remove(outside);
      EXPECT_TRUE(SequenceMatches(client_.Messages(), {ExpectedMessage(LB_GETCOUNT, Delivery::kSent)})) << outside;
    }
    client_.ClearMessages();
    l.remove(2);
    const ExpectedMessage last[] = {
        {LB_GETCOUNT, Delivery::kSent},
        {LB_SETCURSEL, Delivery::kSent, 2},
        {WM_LBUTTONDOWN, Delivery::kSent},
        {WM_LBUTTONUP, Delivery::kSent},
    };
    EXPECT_TRUE(SequenceMatches(client_.Messages(), last));
    EXPECT_EQ(client_.MessagesTo(mail_.DeleteIcon(l.window)).size(), 2u);
    EXPECT_EQ(mail_.Items(list), Senders({"a", "b"}));
  }

  client_.CloseWindow(box);
  client_.CloseWindow(saved);
  client_.ClearMessages();
  DeleteMailTab1Item(0);
  DeleteSavedMailItem(0);
  EXPECT_TRUE(client_.Messages().empty());
}

TEST_F(MailDeletionTest, BySenderIgnoresCaseButNotBlanks) {
  const struct {
    void (*remove)(const std::string&);
    Items mails;
    std::string name;
    std::vector<int> deleted;
    Items left;
  } cases[] = {
      {DeleteMailTab1FromSender, Senders({"Bob", "ann", "BOB", "bob "}), "bob", {0, 1}, Senders({"ann", "bob "})},
      {DeleteMailTab1NotFromSender, Senders({"Bob", "ann", "BOB", "bob "}), "bob", {1, 2}, Senders({"Bob", "BOB"})},
      {DeleteMailTab1FromSender, Senders({"pal", "pal", "ann"}), "PAL", {0, 0}, Senders({"ann"})},
      {DeleteMailTab1FromSender, Senders({"pal", "ann"}), "", {}, Senders({"pal", "ann"})},
      // An item without a sender ends the pass that keeps only one sender's mail.
      {DeleteMailTab1NotFromSender, {MailItem("a", "1"), MailItem("b", "2"), "Note", MailItem("c", "3")}, "",
       {0, 0}, {"Note", MailItem("c", "3")}},
  };
  for (const auto& c : cases) {
    HWND box = mail_.OpenMailBox({c.mails});
    const size_t before = mail_.Deleted().size();
    c.remove(c.name);
    std::vector<int> deleted;
    for (size_t k = before; k < mail_.Deleted().size(); ++k) deleted.push_back(mail_.Deleted()[k].index);
    EXPECT_EQ(deleted, c.deleted) << c.name;
    EXPECT_EQ(mail_.Items(mail_.List(box)), c.left) << c.name;
    client_.CloseWindow(box);
  }
}

TEST_F(MailDeletionTest, AnEmptyNameDeletesNothingFromThatSenderAndSendsNothing) {
  mail_.OpenMailBox({Senders({"", "pal"})});
  client_.ClearMessages();
  DeleteMailTab1FromSender("");
  EXPECT_TRUE(client_.Messages().empty());
}

// A refused deletion is tried again at the same index, yielding each time: a click on the
// program's own button runs meanwhile, here the one that makes the client give way.
TEST_F(MailDeletionTest, AMailTheClientRefusesToDeleteIsTriedAgainWhileYielding) {
  HWND box = mail_.OpenMailBox({Senders({"bob", "ann"})});
  HWND list = mail_.List(box);
  mail_.RefuseDeletes(list, 1000000);
  bool gave_way = false;
  button_.OnClick([&] {
    mail_.RefuseDeletes(list, 0);
    gave_way = true;
  });
  clock_.At(2.0, [&] { Click(button_); });
  DeleteMailTab1FromSender("Bob");
  EXPECT_TRUE(gave_way);
  EXPECT_GE(clock_.Now(), 2.0);
  EXPECT_EQ(mail_.Items(list), Senders({"ann"}));
  EXPECT_GT(Only(mail_.DeleteIcon(box), WM_LBUTTONUP).size(), 2u);
}

// Four saved mails A, B, A, A: the captions name every pair compared, (0, 2) three times, and the
// caption the form had comes back at the end.
TEST_F(MailDeletionTest, DuplicatesGoWithTheProgressCaptionsInOrder) {
  const std::string a = MailItem("Ann", "Lunch"), b = MailItem("Ann", "Dinner");
  HWND list = mail_.List(mail_.OpenSavedMail({a, b, a, a}));
  CaptionRecorder captions(form_.Handle());
  DeleteSavedMailDuplicates(form_, -1);
  const std::vector<std::string> expected = {
      "Checking #0 with #1", "Checking #0 with #2", "Checking #0 with #2", "Checking #0 with #2",
      "Checking #0 with #3", "Checking #1 with #2", "Checking #1 with #3", "Mail Tools"};
  EXPECT_EQ(captions.Captions(), expected);
  EXPECT_EQ(mail_.Items(list), (Items{a, b}));
  EXPECT_EQ(DeletedIndexes(), (std::vector<int>{2, 2}));
}

TEST_F(MailDeletionTest, MailTab1DuplicatesCompareSenderAndSubjectExactly) {
  const Items mails = {MailItem("Ann", "Hi"), MailItem("Ann", "hi"), MailItem("ann", "Hi"), MailItem("Ann", "Hi"),
                       MailItem("Bob", "Hi"), MailItem("Bob", "Hi")};
  HWND list = mail_.List(mail_.OpenMailBox({mails}));
  CaptionRecorder captions(form_.Handle());
  DeleteMailTab1Duplicates(form_, -1);
  EXPECT_EQ(mail_.Items(list), (Items{mails[0], mails[1], mails[2], mails[4]}));
  ASSERT_FALSE(captions.Captions().empty());
  EXPECT_EQ(captions.Captions().front(), "Now checking #0 for match with #1");
  EXPECT_EQ(captions.Captions().back(), "Mail Tools");
}

// Each comparison is one item read through the list being deleted from, sender and subject
// together; nothing else reaches the list.
TEST_F(MailDeletionTest, EachComparisonIsOneItemRead) {
  HWND list = mail_.List(mail_.OpenSavedMail({MailItem("a", "1"), MailItem("b", "2"), MailItem("c", "3")}));
  client_.ClearMessages();
  DeleteSavedMailDuplicates(form_, 0);
  std::vector<ExpectedMessage> expected = {{LB_GETCOUNT, Delivery::kSent}};
  for (int item : {0, 1, 2, 1, 2}) {  // item 0, then 1 and 2 against it; item 1, then 2 against it
    expected.push_back({LB_GETTEXTLEN, Delivery::kSent, static_cast<WPARAM>(item)});
    expected.push_back(ExpectedMessage::AnyParams(LB_GETTEXT, Delivery::kSent));
  }
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(list), expected));
}

TEST_F(MailDeletionTest, OneMailIsNeitherReadNorDeletedAndTheCaptionRulesDiffer) {
  HWND saved = mail_.List(mail_.OpenSavedMail({MailItem("a", "1")}));
  HWND tab1 = mail_.List(mail_.OpenMailBox({{MailItem("a", "1")}}));
  CaptionRecorder captions(form_.Handle());
  client_.ClearMessages();
  DeleteSavedMailDuplicates(form_, -1);
  EXPECT_TRUE(captions.Captions().empty());  // the saved mail window's count comes first
  DeleteMailTab1Duplicates(form_, -1);
  EXPECT_EQ(captions.Captions(), std::vector<std::string>{"Mail Tools"});
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(saved), {ExpectedMessage(LB_GETCOUNT, Delivery::kSent)}));
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(tab1), {ExpectedMessage(LB_GETCOUNT, Delivery::kSent)}));
}

TEST_F(MailDeletionTest, WithoutTheFlagTheCaptionStaysDuringThePass) {
  const std::string a = MailItem("Ann", "Lunch");
  for (int16_t flag : {int16_t{0}, int16_t{1}}) {
    HWND box = mail_.OpenMailBox({{a, MailItem("Bob", "x"), a}});
    CaptionRecorder captions(form_.Handle());
    DeleteMailTab1Duplicates(form_, flag);
    EXPECT_EQ(captions.Captions(), std::vector<std::string>{"Mail Tools"}) << flag;
    EXPECT_EQ(mail_.Items(mail_.List(box)).size(), 2u);
    client_.CloseWindow(box);
  }
}

// Another mail box comes to the top as the first duplicate goes. Reading through a fresh lookup of
// the top mail box compares that box's mail and deletes from the first: mail without any duplicate
// goes. Reading through the list being deleted from leaves both boxes right.
class AnotherMailBoxOnTop : public MailDeletionTest {
 protected:
  void SetUp() override {
    MailDeletionTest::SetUp();
    other_box_ = mail_.OpenMailBox({other_}, "Other Mailbox");
    box_ = mail_.OpenMailBox({first_});
    mail_.RaiseOnNextDelete(other_box_);
  }
  const Items first_ = {MailItem("a", "A"), MailItem("a", "A"), MailItem("b", "B"), MailItem("c", "C")};
  const Items other_ = {MailItem("d", "D"), MailItem("e", "E"), MailItem("e", "E"), MailItem("f", "F")};
  HWND other_box_ = nullptr, box_ = nullptr;
};

TEST_F(AnotherMailBoxOnTop, DuplicatesAreReadFromTheListTheyAreDeletedFrom) {
  DeleteMailTab1Duplicates(form_, 0);
  EXPECT_EQ(mail_.Items(mail_.List(box_)), (Items{first_[0], first_[2], first_[3]}));
  EXPECT_EQ(mail_.Items(mail_.List(other_box_)), other_);
}

TEST_F(AnotherMailBoxOnTop, ReadingThroughTheTopMailBoxDeletesMailWithoutDuplicates) {
  // That pass does not even end on its own: it retries a deletion at an index the shortened list
  // no longer has. Closing the other box lets its reads find the first box again.
  clock_.At(5.0, [&] { client_.CloseWindow(other_box_); });
  literal::DeleteMailTab1Duplicates(form_, 0);
  EXPECT_EQ(mail_.Items(mail_.List(box_)), (Items{first_[0], first_[2]}));
}

TEST_F(MailDeletionTest, BySenderAlsoReadsTheListItDeletesFrom) {
  const Items first = {MailItem("bob", "1"), MailItem("ann", "2"), MailItem("carl", "3")};
  const Items other = {MailItem("x", "4"), MailItem("bob", "5"), MailItem("bob", "6")};
  HWND other_box = mail_.OpenMailBox({other}, "Other Mailbox");
  HWND box = mail_.OpenMailBox({first});
  mail_.RaiseOnNextDelete(other_box);
  DeleteMailTab1FromSender("bob");
  EXPECT_EQ(mail_.Items(mail_.List(box)), (Items{first[1], first[2]}));
  EXPECT_EQ(mail_.Items(mail_.List(other_box)), other);
}

}  // namespace
