#include "aolops/mail_sending.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolops/mail_errors.h"
#include "forms/program.h"
#include "literal_mail.h"
#include "mail_fixture.h"

namespace {

using aolsim::MailFields;
using Mails = std::vector<MailFields>;

constexpr int kAllControls = aolsim::MailWindows::kComposeControls;

class MailSendingTest : public MailTest {
 protected:
  void SetUp() override {
    MailTest::SetUp();
    form_.Show();
  }
  HWND Mdi() { return client_.MdiClient(); }
  HWND WriteMail() { return FindWindowExA(Mdi(), nullptr, "AOL Child", "Write Mail"); }
  HWND ErrorWindow() { return FindWindowExA(Mdi(), nullptr, "AOL Child", "Error"); }
  // The texts set into one class of control, in order.
  std::vector<std::string> TextsSetInto(const std::string& window_class) {
    std::vector<std::string> texts;
    for (const auto& m : client_.Messages())
      if (m.message == WM_SETTEXT && m.window_class == window_class) texts.push_back(m.text);
    return texts;
  }

  forms::Form form_{"Mail Tools", {0, 0, 4000, 1500}, forms::BorderStyle::kFixedSingle};
  forms::CommandButton& button_ = form_.AddButton("Go", {100, 100, 1200, 400});
};

TEST_F(MailSendingTest, ComposeOpensANewMailFillsItAndClicksSend) {
  ComposeAndSendMail("pal, ann", "Lunch", "At noon?");
  EXPECT_EQ(mail_.Sent(), (Mails{{"pal, ann", "Lunch", "At noon?"}}));
  EXPECT_EQ(WriteMail(), nullptr);
  const ExpectedMessage toolbar_click[] = {{WM_LBUTTONDOWN, Delivery::kPosted}, {WM_LBUTTONUP, Delivery::kPosted}};
  HWND new_mail = FindNthChildWindow(client_.Toolbar(), "_AOL_Icon", 2);
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(new_mail), toolbar_click));
  EXPECT_EQ(TextsSetInto("_AOL_Edit"), (Items{"pal, ann", "Lunch"}));
  EXPECT_EQ(TextsSetInto("RICHCNTL"), Items{"At noon?"});
}

// The client builds a new compose window one control at a time; with 13 of its 14 icons it is not
// ready, and nothing is written into it yet.
TEST_F(MailSendingTest, ComposeWaitsForTheFourteenthIcon) {
  mail_.SetNewComposeControls(1);
  // One more control every tenth of a second, once the client has opened the window for the
  // posted toolbar click.
  int built = 1;
  size_t texts_before_last = 99;
  std::function<void()> build_one = [&] {
    if (HWND compose = WriteMail()) {
      if (built == kAllControls - 1) texts_before_last = aolsim::OnlyMessage(client_.Messages(), WM_SETTEXT).size();
      mail_.BuildComposeControls(compose, 1);
      ++built;
    }
    if (built < kAllControls) clock_.At(clock_.Now() + 0.1, build_one);
  };
  clock_.At(0.1, build_one);
  ComposeAndSendMail("pal", "Hi", "there");
  EXPECT_EQ(texts_before_last, 0u);
  EXPECT_GE(clock_.Now(), 0.1 * (kAllControls - 1));
  EXPECT_EQ(mail_.Sent(), (Mails{{"pal", "Hi", "there"}}));
}

// A draft of the user's is open and ready when the new window is still on its way: only the new
// window is filled and sent.
TEST_F(MailSendingTest, ComposeLeavesAnOlderDraftAlone) {
  const MailFields draft{"friend", "Not yet", "Half a thought"};
  HWND older = mail_.OpenCompose("Write Mail", draft);
  mail_.SetNewComposeControls(0);
  clock_.At(2.0, [&] { mail_.OpenCompose("Write Mail"); });
  ComposeAndSendMail("pal", "Hi", "there");
  EXPECT_GE(clock_.Now(), 2.0);
  EXPECT_EQ(mail_.Sent(), (Mails{{"pal", "Hi", "there"}}));
  EXPECT_EQ(mail_.ComposeFields(older), draft);
}

TEST_F(MailSendingTest, FillingTheFirstReadyWriteMailWindowSendsTheDraft) {
  HWND older = mail_.OpenCompose("Write Mail", {"friend", "Not yet", "Half a thought"});
  mail_.SetNewComposeControls(0);
  clock_.At(2.0, [&] { mail_.OpenCompose("Write Mail"); });
  literal::ComposeAndSendMail("pal", "Hi", "there");
  EXPECT_EQ(mail_.Sent(), (Mails{{"pal", "Hi", "there"}}));
  EXPECT_FALSE(IsWindow(older));  // the draft went to pal instead of its own recipient
}

TEST_F(MailSendingTest, ForwardSendsFromTheForwardingWindowAndClosesTheReadMail) {
  const struct {
    int16_t drop_fwd;
    std::string subject, sent_subject;
  } cases[] = {
      {0, "Lunch", "Fwd: Lunch"},
      {1, "Lunch", "Fwd: Lunch"},
      {-1, "Lunch", "Lunch"},
      {-1, "", ""},  // "Fwd: " is exactly five characters
  };
  for (const auto& c : cases) {
    HWND read = mail_.OpenReadMail("Bob", c.subject, "At noon?");
    const size_t sent_before = mail_.Sent().size();
    client_.ClearMessages();
    ForwardOpenMail("pal", "see below", c.drop_fwd);
    client_.WaitUntilIdle();
    ASSERT_EQ(mail_.Sent().size(), sent_before + 1);
    EXPECT_EQ(mail_.Sent().back(), (MailFields{"pal", c.sent_subject, "see below"})) << c.drop_fwd;
    EXPECT_FALSE(IsWindow(read)) << c.drop_fwd;
    const Items edits = c.drop_fwd == -1 ? Items{c.sent_subject, "pal"} : Items{"pal"};
    EXPECT_EQ(TextsSetInto("_AOL_Edit"), edits) << c.drop_fwd;
    EXPECT_EQ(Only(read, WM_CLOSE).size(), 1u);
  }
}

// The client refuses a recipient: the loop ends on the error window (after the click of the pass
// that found it), and every window stays open for the user.
TEST_F(MailSendingTest, ForwardWithAnErrorLeavesEverythingOpen) {
  mail_.SetUnknownNames({"nobody"});
  HWND read = mail_.OpenReadMail("Bob", "Lunch", "At noon?");
  ForwardOpenMail("nobody", "see below", 0);
  client_.WaitUntilIdle();
  EXPECT_TRUE(mail_.Sent().empty());
  EXPECT_TRUE(IsWindow(read));
  HWND forward = FindComposeMailWindow();
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(Only(FindNthChildWindow(forward, "_AOL_Icon", 12), WM_LBUTTONUP).size(), 2u);
  EXPECT_NE(ErrorWindow(), nullptr);
}

// Once the forward has gone, the send loop goes on only while its own window exists: an older
// draft of the user's is neither filled nor clicked, and the read-mail window closes.
TEST_F(MailSendingTest, ForwardLeavesAnOlderDraftAlone) {
  const MailFields draft{"friend", "Not yet", "Half a thought"};
  HWND older = mail_.OpenCompose("Write Mail", draft);
  HWND read = mail_.OpenReadMail("Bob", "Lunch", "At noon?");
  ForwardOpenMail("pal", "see below", 0);
  client_.WaitUntilIdle();
  EXPECT_EQ(mail_.Sent(), (Mails{{"pal", "Fwd: Lunch", "see below"}}));
  EXPECT_EQ(mail_.ComposeFields(older), draft);
  EXPECT_FALSE(IsWindow(read));

  // The forwarding window comes up late, after the draft is ready: the draft still stays untouched.
  read = mail_.OpenReadMail("Bob", "Dinner", "At eight?");
  mail_.SetNewComposeControls(0);
  clock_.At(clock_.Now() + 2.0, [&] { mail_.OpenCompose("Fwd: Dinner", {"", "Fwd: Dinner", ""}); });
  ForwardOpenMail("ann", "and this", 0);
  EXPECT_EQ(mail_.Sent().back(), (MailFields{"ann", "Fwd: Dinner", "and this"}));
  EXPECT_EQ(mail_.ComposeFields(older), draft);
}

TEST_F(MailSendingTest, ClickingWhateverComposeWindowIsOnTopSendsTheDraft) {
  HWND older = mail_.OpenCompose("Write Mail", {"friend", "Not yet", "Half a thought"});
  mail_.OpenReadMail("Bob", "Lunch", "At noon?");
  literal::ForwardOpenMail("pal", "see below", 0);
  EXPECT_EQ(mail_.Sent(), (Mails{{"pal", "Fwd: Lunch", "see below"}, {"friend", "Not yet", "Half a thought"}}));
  EXPECT_FALSE(IsWindow(older));
}

TEST_F(MailSendingTest, ScreenNameExistsUnlessTheErrorWindowListsIt) {
  mail_.SetUnknownNames({"Joe Smith", "Nobody Here"});
  const struct {
    std::string name, name_after;
    int16_t exists;
  } cases[] = {
      {"Joe Smith", "JoeSmith", 0},
      {"joe", "joe", -1},
      {"Screen Names", "ScreenNames", -1},  // the header lines name nobody
      {"Valid", "Valid", -1},               // nor do the reasons
      {"Pal", "Pal", -1},
      {"nobody here", "nobodyhere", 0},
      {"", "", 0},
      {"   ", "", 0},
  };
  for (const auto& c : cases) {
    std::string name = c.name;
    client_.ClearMessages();
    EXPECT_EQ(DoesScreenNameExist(name), c.exists) << c.name;
    EXPECT_EQ(name, c.name_after);
    client_.WaitUntilIdle();
    EXPECT_EQ(TextsSetInto("_AOL_Edit"), (Items{"*, " + c.name, "You alive?"}));
    EXPECT_EQ(TextsSetInto("RICHCNTL"), Items{"=)"});
    // The error window and the mail are closed, the mail not kept as a draft.
    EXPECT_EQ(ErrorWindow(), nullptr);
    EXPECT_EQ(WriteMail(), nullptr);
    EXPECT_EQ(client_.FindMessageBox(), nullptr);
  }
  EXPECT_TRUE(mail_.Sent().empty());
  EXPECT_TRUE(mail_.SavedDrafts().empty());
}

TEST_F(MailSendingTest, SearchingTheWholeErrorTextFindsNamesNobodyRefused) {
  mail_.SetUnknownNames({"Joe Smith"});
  for (std::string name : {"Screen Names", "Valid"}) {
    EXPECT_EQ(literal::DoesScreenNameExist(name), 0) << name;
  }
}

// An error window of an earlier mail is still open, and the answer to this one takes a second: only
// the window this mail brings up answers, and the user's earlier one stays.
TEST_F(MailSendingTest, ExistenceCheckReadsOnlyItsOwnErrorWindow) {
  HWND stale = mail_.OpenErrorWindow({{"joe", "Not a known member"}});
  mail_.HoldErrorWindows(true);
  ShowErrorWindowsFrom(1.0);
  std::string name = "joe";
  EXPECT_EQ(DoesScreenNameExist(name), -1);
  EXPECT_GE(clock_.Now(), 1.0);
  client_.WaitUntilIdle();
  EXPECT_TRUE(IsWindow(stale));
  EXPECT_EQ(ErrorWindow(), stale);
}

TEST_F(MailSendingTest, ExistenceCheckTakingAStaleErrorWindowAnswersWrong) {
  mail_.OpenErrorWindow({{"joe", "Not a known member"}});
  mail_.HoldErrorWindows(true);  // this mail's own answer never comes: the old way does not wait for it
  std::string name = "joe";
  EXPECT_EQ(literal::DoesScreenNameExist(name), 0);
}

// The user brings an older draft to the top while the check waits for its answer: the check
// closes the mail it wrote, never the draft, which the client would then ask about and drop.
TEST_F(MailSendingTest, ExistenceCheckClosesOnlyTheMailItWrote) {
  const MailFields draft{"friend", "Not yet", "Half a thought"};
  HWND older = mail_.OpenCompose("Write Mail", draft);
  mail_.HoldErrorWindows(true);
  ShowErrorWindowsFrom(1.0, [&] { client_.ActivateAolChild(older); });
  std::string name = "pal";
  EXPECT_EQ(DoesScreenNameExist(name), -1);
  client_.WaitUntilIdle();
  EXPECT_EQ(mail_.ComposeFields(older), draft);
  EXPECT_EQ(WriteMail(), older);
}

TEST_F(MailSendingTest, CloseAllMailWindowsClosesComposeAndReadMailOnly) {
  client_.ClearMessages();
  CloseAllMailWindows();
  client_.WaitUntilIdle();
  EXPECT_TRUE(client_.Messages().empty());

  HWND box = mail_.OpenMailBox({{}});
  HWND room = client_.OpenChatRoom();
  const std::vector<HWND> mail_windows = {mail_.OpenCompose(), mail_.OpenReadMail("a", "1", "x"),
                                          mail_.OpenCompose("Fwd: 1"), mail_.OpenReadMail("b", "2", "y"),
                                          mail_.OpenReadMail("c", "3", "z")};
  CloseAllMailWindows();
  client_.WaitUntilIdle();
  for (HWND window : mail_windows) EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(IsWindow(box));
  EXPECT_TRUE(IsWindow(room));
}

// A compose window that holds a mail asks whether to keep it, and stays until the user answers:
// the loop goes on closing, and a click on the program's own button runs inside it.
TEST_F(MailSendingTest, CloseAllMailWindowsWaitsForTheUsersAnswer) {
  mail_.OpenCompose("Write Mail", {"friend", "Not yet", "Half a thought"});
  button_.OnClick([&] {
    HWND box = client_.FindMessageBox();
    if (!box) {  // the client has not taken the posted close yet
      clock_.At(clock_.Now() + 1.0, [&] { Click(button_); });
      return;
    }
    HWND yes = FindWindowExA(box, nullptr, "Button", "&Yes");
    SendMessageA(yes, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(yes, WM_KEYUP, VK_SPACE, 0);
  });
  clock_.At(3.0, [&] { Click(button_); });
  CloseAllMailWindows();
  EXPECT_GE(clock_.Now(), 3.0);
  EXPECT_EQ(mail_.SavedDrafts(), (Mails{{"friend", "Not yet", "Half a thought"}}));
  EXPECT_EQ(FindComposeMailWindow(), nullptr);
}

// Each wait without a time-out lets the program's own buttons run; here the button's handler
// brings about what the wait is waiting for.
TEST_F(MailSendingTest, AButtonClickedDuringEachWaitRunsInsideIt) {
  const auto always = [] { return true; };
  const struct {
    const char* wait;
    std::function<void()> set_up;
    std::function<bool()> waiting;  // the call is in this wait
    std::function<void()> on_click, call;
  } waits[] = {
      {"compose window", [&] { mail_.SetNewComposeControls(0); }, always, [&] { mail_.OpenCompose(); },
       [] { ComposeAndSendMail("pal", "Hi", "there"); }},
      {"forwarding window",
       [&] {
         mail_.SetNewComposeControls(0);
         mail_.OpenReadMail("Bob", "Lunch", "At noon?");
       },
       always, [&] { mail_.OpenCompose("Fwd: Lunch", {"", "Fwd: Lunch", ""}); },
       [] { ForwardOpenMail("pal", "see below", 0); }},
      {"error window", [&] { mail_.HoldErrorWindows(true); }, [&] { return mail_.HeldErrorWindows() > 0; },
       [&] { mail_.HoldErrorWindows(false); },
       [] {
         std::string name = "pal";
         DoesScreenNameExist(name);
       }},
  };
  for (const auto& w : waits) {
    w.set_up();
    bool clicked = false;
    button_.OnClick([&] {
      clicked = true;
      w.on_click();
    });
    const double start = clock_.Now();
    AtOnceReady(start + 2.0, w.waiting, [&] { Click(button_); });
    w.call();
    EXPECT_TRUE(clicked) << w.wait;
    EXPECT_GE(clock_.Now(), start + 2.0) << w.wait;
    mail_.SetNewComposeControls(kAllControls);
    mail_.HoldErrorWindows(false);
    client_.WaitUntilIdle();
  }
}

TEST_F(MailSendingTest, TheProgramEndsFromInsideAWaitForAClientThatNeverAnswers) {
  EXPECT_EXIT(
      {
        client_.CloseWindow(client_.MainFrame());
        button_.OnClick([] { forms::EndProgram(3); });
        clock_.At(5.0, [&] { Click(button_); });
        ComposeAndSendMail("pal", "Hi", "there");
      },
      testing::ExitedWithCode(3), "");
}

TEST_F(MailSendingTest, ErrorListCountsAndNames) {
  const std::string header = aolsim::MailWindows::kErrorHeader;
  const struct {
    std::vector<aolsim::WindowShape> children;
    int count;
    int n;
    std::string name;
  } cases[] = {
      {{aolsim::WindowShape("_AOL_View", header + "\r\njoe - Not a known member")}, 1, 1, "joe"},
      {{aolsim::WindowShape("_AOL_View", header + "\r\n-joe - x")}, 1, 1, ""},
      {{aolsim::WindowShape("_AOL_View", header + "\r\nj- x")}, 1, 1, ""},
      {{aolsim::WindowShape("_AOL_View", header + "\r\njoe")}, 1, 1, ""},
      {{aolsim::WindowShape("_AOL_View", header + "\r\nann - x\r\nbob smith - y")}, 2, 2, "bob smith"},
      {{aolsim::WindowShape("_AOL_View", header + "\r\nann - x")}, 1, 2, ""},
      {{aolsim::WindowShape("_AOL_View", "a - b\r\nc - d\r\nann - x")}, 1, 0, "c"},  // n = 0 reads line 2
      {{aolsim::WindowShape("_AOL_View", "one line")}, -1, 1, ""},
      {{aolsim::WindowShape("_AOL_View", "")}, -2, 1, ""},
      {{}, -2, 1, ""},  // no view
  };
  EXPECT_EQ(CountMailErrorNames(), 0);
  EXPECT_EQ(ReadMailErrorName(1), "");
  for (const auto& c : cases) {
    HWND error = client_.AddAolChild(aolsim::WindowShape("AOL Child", "Error", c.children));
    EXPECT_EQ(CountMailErrorNames(), c.count) << c.name;
    EXPECT_EQ(ReadMailErrorName(c.n), c.name) << c.n;
    client_.CloseWindow(error);
  }
}

}  // namespace
