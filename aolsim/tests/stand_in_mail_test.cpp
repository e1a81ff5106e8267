// The stand-in's mail windows must be shaped and answer as the client's do where the mail routines
// rely on it: the trees they look for, deletion inside the sent click, sending, refusing and the
// question before a mail is closed unsent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolsim/expect_sequence.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "aolsim/stand_in_mail.h"
#include "aolsim/tests/window_tree.h"

namespace aolsim {
namespace {

using aolsim::tests::ChildClasses;
using aolsim::tests::NthChild;

using Strings = std::vector<std::string>;

// Both halves are sent, so whatever the click sets off inside the client's handling is done when
// this returns and can be checked at once.
void Click(HWND window) {
  SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
  SendMessageA(window, WM_LBUTTONUP, 0, 0);
}

// Reads at most 511 characters and cuts off the rest. The zeroed buffer gives an empty string when
// nothing can be read.
std::string TextOfWindow(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

class StandInMailTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.ok());
    ASSERT_NE(client_.CreateMainFrame(), nullptr);
  }
  HWND Mdi() { return client_.MdiClient(); }

  PrivateDesktop desktop_;
  StandInClient client_;
  // Built from client_, so it has to be declared after it, and is destroyed before it.
  StandInMail mail_{client_};
};

TEST_F(StandInMailTest, MailBoxDeletesTheSelectedMailOfItsFirstPageInsideTheClick) {
  HWND box = mail_.OpenMailBox({{MailItem("a", "1"), MailItem("b", "2")}, {MailItem("c", "3")}});
  // The lists are not among these children: each sits in its own tab page, two levels further
  // down.
  Strings expected = {"_AOL_TabControl"};
  expected.insert(expected.end(), 10, "_AOL_Icon");
  EXPECT_EQ(ChildClasses(box), expected);
  HWND tabs = FindWindowExA(box, nullptr, "_AOL_TabControl", nullptr);
  EXPECT_EQ(ChildClasses(tabs), (Strings{"_AOL_TabPage", "_AOL_TabPage"}));
  HWND list = FindWindowExA(NthChild(tabs, "_AOL_TabPage", 1), nullptr, "_AOL_Tree", nullptr);
  ASSERT_EQ(list, mail_.List(box, 1));
  EXPECT_EQ(SendMessageA(mail_.List(box, 2), LB_GETCOUNT, 0, 0), 1);

  HWND remove = NthChild(box, "_AOL_Icon", 7);
  ASSERT_EQ(remove, mail_.DeleteIcon(box));
  // With no selection the click must leave both mails in place.
  Click(remove);  // nothing selected
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
  // List indexes start at 0, so 1 selects mail b. The deletion record below keeps that index along
  // with the list and the mail's text.
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  Click(remove);
  EXPECT_EQ(mail_.Items(list), Strings{MailItem("a", "1")});
  EXPECT_EQ(mail_.Deleted(), (std::vector<DeletedMail>{{list, 1, MailItem("b", "2")}}));

  // The count is how many deletes to refuse: the first click below leaves the mail, the second
  // removes it. The mail is selected again in between, so the second click does not depend on what
  // the refused one did to the selection.
  mail_.RefuseDeletes(list, 1);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  Click(remove);
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  Click(remove);
  EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(StandInMailTest, SavedMailDeletesWithItsFourthIconAndListsCanMisreport) {
  HWND saved = mail_.OpenSavedMail({MailItem("a", "1")});
  EXPECT_EQ(FindWindowExA(Mdi(), nullptr, "AOL Child", "Incoming/Saved Mail"), saved);
  HWND list = FindWindowExA(saved, nullptr, "_AOL_Tree", nullptr);
  mail_.MisreportItemLength(list, 5);
  EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 0, 0), static_cast<LRESULT>(MailItem("a", "1").size() + 5));
  // The false length applies only to items that exist. An index past the end must still give
  // LB_ERR, not LB_ERR plus 5.
  EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 1, 0), LB_ERR);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  // Saved mail deletes with icon 4, where the mail box uses icon 7.
  Click(NthChild(saved, "_AOL_Icon", 4));
  EXPECT_TRUE(mail_.Items(list).empty());
}

TEST_F(StandInMailTest, ToolbarsSecondIconOpensAWriteMailWindowThatSendsOrRefuses) {
  HWND new_mail = NthChild(client_.Toolbar(), "_AOL_Icon", 2);
  PostMessageA(new_mail, WM_LBUTTONDOWN, 0, 0);
  PostMessageA(new_mail, WM_LBUTTONUP, 0, 0);
  // The click was posted, as opposed to the sent ones of Click, so the new window is there only
  // after this wait.
  client_.WaitUntilIdle();
  HWND compose = FindWindowExA(Mdi(), nullptr, "AOL Child", "Write Mail");
  ASSERT_NE(compose, nullptr);
  Strings expected = {"_AOL_Edit", "_AOL_Edit", "_AOL_Edit", "_AOL_Combobox", "_AOL_FontCombo", "_AOL_Static", "RICHCNTL"};
  expected.insert(expected.end(), 14, "_AOL_Icon");
  EXPECT_EQ(ChildClasses(compose), expected);
  EXPECT_NE(FindWindowExA(compose, nullptr, "_AOL_Static", "Send Now"), nullptr);

  // The name is set as "No Body" but typed as "nobody", so names have to match whatever their case
  // and blanks.
  mail_.SetUnknownNames({"No Body"});
  // Three names: pal passes, nobody is unknown, and * is no valid screen name. The error lists the
  // last two without the blanks around them, and nothing is sent, not even to pal.
  SendMessageA(NthChild(compose, "_AOL_Edit", 1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("pal, nobody , *"));
  SendMessageA(NthChild(compose, "_AOL_Edit", 3), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Hi"));
  Click(NthChild(compose, "_AOL_Icon", 14));
  HWND error = FindWindowExA(Mdi(), nullptr, "AOL Child", "Error");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(TextOfWindow(FindWindowExA(error, nullptr, "_AOL_View", nullptr)),
            std::string(MailWindows::kErrorHeader) + "\r\nnobody - Not a known member\r\n* - Not a valid screen name");
  EXPECT_TRUE(IsWindow(compose));
  EXPECT_TRUE(mail_.Sent().empty());

  // Only the names are typed again. The subject must have survived the refusal, as the sent mail
  // still shows Hi.
  SendMessageA(NthChild(compose, "_AOL_Edit", 1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("pal"));
  Click(NthChild(compose, "_AOL_Icon", 12));
  EXPECT_FALSE(IsWindow(compose));
  EXPECT_EQ(mail_.Sent(), (std::vector<MailFields>{{"pal", "Hi", ""}}));
}

TEST_F(StandInMailTest, ClosingAMailUnsentAsksWhetherToKeepIt) {
  HWND empty = mail_.OpenCompose();
  PostMessageA(empty, WM_CLOSE, 0, 0);
  client_.WaitUntilIdle();
  EXPECT_FALSE(IsWindow(empty));
  EXPECT_EQ(client_.FindMessageBox(), nullptr);

  // Either answer closes both the question and the mail. Only Yes keeps a draft, so two rounds
  // leave exactly one in SavedDrafts.
  for (const char* answer : {"&No", "&Yes"}) {
    HWND compose = mail_.OpenCompose("Write Mail", {"pal", "Hi", "there"});
    PostMessageA(compose, WM_CLOSE, 0, 0);
    PostMessageA(compose, WM_CLOSE, 0, 0);  // asked once only
    client_.WaitUntilIdle();
    EXPECT_TRUE(IsWindow(compose));
    HWND box = client_.FindMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ChildClasses(box), (Strings{"Button", "Button", "Static"}));
    // The caption is matched as stored, with the ampersand that marks its access key.
    HWND button = FindWindowExA(box, nullptr, "Button", answer);
    ASSERT_NE(button, nullptr);
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_FALSE(IsWindow(compose));
    // Had the second WM_CLOSE asked again, another box would be found here.
    EXPECT_EQ(client_.FindMessageBox(), nullptr);
  }
  EXPECT_EQ(mail_.SavedDrafts(), (std::vector<MailFields>{{"pal", "Hi", "there"}}));
}

TEST_F(StandInMailTest, ReadMailsSeventhIconOpensAForward) {
  HWND read = mail_.OpenReadMail("Bob", "Lunch", "At noon?");
  EXPECT_EQ(ChildClasses(read).size(), 12u);
  Click(NthChild(read, "_AOL_Icon", 7));
  HWND forward = FindWindowExA(Mdi(), nullptr, "AOL Child", "Fwd: Lunch");
  ASSERT_NE(forward, nullptr);
  // The forward takes over only the subject, with Fwd: in front. Recipient and text start empty.
  EXPECT_EQ(mail_.ComposeFields(forward), (MailFields{"", "Fwd: Lunch", ""}));

  // Built part of the way, it finishes one control at a time.
  HWND partial = mail_.OpenCompose("Write Mail", {}, 20);
  // A complete window has 7 controls and then 14 icons, 21 in all. Stopping at 20 leaves out just
  // the last icon, which the single step below adds.
  EXPECT_EQ(NthChild(partial, "_AOL_Icon", 14), nullptr);
  EXPECT_NE(NthChild(partial, "_AOL_Icon", 13), nullptr);
  mail_.BuildComposeControls(partial, 1);
  EXPECT_NE(NthChild(partial, "_AOL_Icon", 14), nullptr);
}

}  // namespace
}  // namespace aolsim
