// The test-facing calls of the stand-in client's mail windows (mail_lists.h, mail_windows.h), run
// on the client's thread like the rest of StandInClient:
//
//   aolsim::StandInMail mail(client);
//   HWND box = mail.OpenMailBox({{aolsim::MailItem("Bob", "Hi"), aolsim::MailItem("ann", "Re: Hi")}});
//   ... the product selects item 1 and clicks the box's 7th icon ...
//   EXPECT_EQ(mail.Items(mail.List(box, 1)), std::vector<std::string>{aolsim::MailItem("Bob", "Hi")});
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "aolsim/mail_lists.h"
#include "aolsim/mail_windows.h"
#include "aolsim/stand_in_client.h"

namespace aolsim {

// A mail list item as the client shows it: a date, TAB, the sender, TAB, the subject.
inline std::string MailItem(const std::string& sender, const std::string& subject) {
  return "05/14/99\t" + sender + "\t" + subject;
}

class StandInMail {
 public:
  explicit StandInMail(StandInClient& client) : client_(client) {}

  HWND OpenMailBox(const std::vector<std::vector<std::string>>& pages,
                   const std::string& caption = "Online Mailbox");
  HWND OpenSavedMail(const std::vector<std::string>& items);
  HWND List(HWND window, int page = 1);
  HWND DeleteIcon(HWND window);
  std::vector<std::string> Items(HWND list);
  void MisreportItemLength(HWND list, int extra);
  void RefuseDeletes(HWND list, int times);
  void RaiseOnNextDelete(HWND window);
  std::vector<DeletedMail> Deleted();

  HWND OpenCompose(const std::string& caption = "Write Mail", const MailFields& fields = {},
                   int controls = MailWindows::kComposeControls);
  void BuildComposeControls(HWND compose, int count);
  MailFields ComposeFields(HWND compose);
  HWND OpenReadMail(const std::string& sender, const std::string& subject, const std::string& text);
  HWND OpenErrorWindow(const std::vector<RefusedName>& refused);
  void SetUnknownNames(const std::vector<std::string>& names);
  void SetNewComposeControls(int controls);
  void HoldErrorWindows(bool hold);
  size_t HeldErrorWindows();
  std::vector<MailFields> Sent();
  std::vector<MailFields> SavedDrafts();

 private:
  StandInClient& client_;
};

}  // namespace aolsim
