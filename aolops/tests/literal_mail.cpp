/*
 * Works the client's mail windows by finding controls through their class and position, setting
 * texts by message and clicking icons. The two removers walk the list of mail tab 1 and share
 * DeleteAt. The two senders poll ControlsOf until a compose window is Ready and then fill it.
 * DoesScreenNameExist sends a mail through ComposeAndSendMail and reads the error window that
 * follows. Loops that wait for a window yield on each pass, so that the program's own events keep
 * running.
 */
#include "literal_mail.h"

#include <windows.h>

#include "aolcore/cp1252_case.h"
#include "aolcore/pause.h"
#include "aolcore/text_utils.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/mail_lists.h"
#include "forms/event_loop.h"

namespace literal {
namespace {

// Lowers a copy by Windows-1252 rules, so accented capitals match their small letters too.
std::string Lower(std::string text) {
  for (char& c : text) c = aolcore::LowerCase1252(c);
  return text;
}

// The row is selected before the click, because the icon gets no index of its own and works on the
// selection.
void DeleteAt(HWND list, HWND icon, int index) {
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  forms::DoEvents();
  SendClickToWindow(icon);
  forms::YieldForPoll();
}

// The combo boxes, the copies box and icon 14 are tested even where a routine does not use them,
// as a sign that the window has been fully built.
struct Compose {
  HWND window, to, copies, subject, body, combo, font, icon14;
  bool Ready() const { return window && to && copies && subject && body && combo && font && icon14; }
};

Compose ControlsOf(HWND w) {
  return {w, FindNthChildWindow(w, "_AOL_Edit", 1), FindNthChildWindow(w, "_AOL_Edit", 2),
          FindNthChildWindow(w, "_AOL_Edit", 3), FindChildWindow(w, nullptr, "RICHCNTL"),
          FindChildWindow(w, nullptr, "_AOL_Combobox"), FindChildWindow(w, nullptr, "_AOL_Fontcombo"),
          FindNthChildWindow(w, "_AOL_Icon", 14)};
}

}  // namespace

void DeleteMailTab1FromSender(const std::string& name) {
  const HWND box = FindMailBoxWindow();
  if (!box) return;
  const HWND list = FindMailTabList(box, 1);
  const HWND icon = FindNthChildWindow(box, "_AOL_Icon", 7);
  if (name.empty()) return;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  // The index moves on only past a row that is kept. When row 2 is deleted, the old row 3 moves up
  // to 2 and is looked at next.
  for (int i = 0; i < count;) {
    if (Lower(ReadMailTab1Sender(i)) == Lower(name)) {
      DeleteAt(list, icon, i);
    } else {
      ++i;
    }
  }
}

void DeleteMailTab1Duplicates(forms::Form& form, int16_t show_progress) {
  // Kept so that the progress texts can be replaced by the form's own caption at the end.
  const std::string held = form.Caption();
  const HWND box = FindMailBoxWindow();
  if (!box) return;
  const HWND list = FindMailTabList(box, 1);
  const HWND icon = FindNthChildWindow(box, "_AOL_Icon", 7);
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  if (count == 0) return;
  // Stops at the last row but one, since the last has no later row to be compared with.
  for (int i = 0; i <= count - 2; ++i) {
    forms::DoEvents();
    const std::string sender = ReadMailTab1Sender(i), subject = ReadMailTab1Subject(i);
    // An empty sender ends the whole run, not just this row.
    if (sender.empty()) {
      form.SetCaption(held);
      return;
    }
    for (int j = i + 1; j <= count - 1;) {
      if (show_progress == -1)
        form.SetCaption("Now checking #" + std::to_string(i) + " for match with #" + std::to_string(j));
      const std::string other_sender = ReadMailTab1Sender(j), other_subject = ReadMailTab1Subject(j);
      // Both texts must be equal to the letter, case included; the earlier row of a pair is the
      // one kept.
      if (other_sender == sender && other_subject == subject) {
        DeleteAt(list, icon, j);
      } else {
        ++j;
      }
    }
  }
  form.SetCaption(held);
}

void ComposeAndSendMail(const std::string& to, const std::string& subject, const std::string& body) {
  const HWND mdi = FindMdiClient();
  DeliverClick(FindNthChildWindow(FindAolToolbar(), "_AOL_Icon", 2), MessageForm::kPosted);
  forms::DoEvents();
  // Zeroed handles make Ready false, so the loop looks for the window at least once.
  Compose mail{};
  while (!mail.Ready()) {
    forms::YieldForPoll();
    mail = ControlsOf(FindChildWindow(mdi, nullptr, "AOL Child", "Write Mail"));
  }
  SetWindowTextByMessage(mail.to, to);
  forms::DoEvents();
  SetWindowTextByMessage(mail.subject, subject);
  forms::DoEvents();
  SetWindowTextByMessage(mail.body, body);
  forms::DoEvents();
  PauseWholeSeconds(0);
  SendClickToWindow(mail.icon14);
}

void ForwardOpenMail(const std::string& to, const std::string& body, int16_t drop_fwd) {
  const HWND read = FindReadMailWindow();
  if (!read) return;
  SendClickToWindow(FindNthChildWindow(read, "_AOL_Icon", 7));
  Compose mail{};
  while (!mail.Ready()) {
    forms::YieldForPoll();
    mail = ControlsOf(FindComposeMailWindow());
  }
  if (drop_fwd == -1) {
    const std::string subject = ReadWindowText(mail.subject);
    // Cuts five characters, so "Fwd: Lunch" becomes "Lunch". The length test matters because
    // substr(5) throws on a text shorter than five characters.
    SetWindowTextByMessage(mail.subject, subject.size() > 5 ? subject.substr(5) : "");
    forms::DoEvents();
  }
  SetWindowTextByMessage(mail.to, to);
  forms::DoEvents();
  SetWindowTextByMessage(mail.body, body);
  forms::DoEvents();
  HWND error = nullptr, compose = mail.window;
  while (compose && !error) {
    forms::YieldForPoll();
    error = FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Error");
    compose = FindComposeMailWindow();
    SendClickToWindow(FindNthChildWindow(compose, "_AOL_Icon", 12));
    PauseWholeSeconds(1);
  }
  // The mail being read is closed only once the compose window has gone; if that is still open
  // beside an error, both stay.
  if (!compose) PostCloseToWindow(read);
}

int16_t DoesScreenNameExist(std::string& name) {
  ComposeAndSendMail("*, " + name, "You alive?", "=)");
  const HWND mdi = FindMdiClient();
  HWND error = nullptr;
  std::string text;
  for (;;) {
    forms::YieldForPoll();
    error = FindChildWindow(mdi, nullptr, "AOL Child", "Error");
    const HWND view = FindChildWindow(error, nullptr, "_AOL_View");
    text = ReadWindowText(view);
    // The view can exist before its text arrives, so the wait also asks for some text.
    if (error && view && !text.empty()) break;
  }
  // Blanks are taken out of both texts, so "Bob 12" matches "Bob12". The name is the caller's own
  // string and stays without blanks afterwards.
  ReplaceAllIgnoreCase(text, " ", "");
  ReplaceAllIgnoreCase(name, " ", "");
  const bool listed = Lower(text).find(Lower(name)) != std::string::npos;
  const HWND compose = FindChildWindow(mdi, nullptr, "AOL Child", "Write Mail");
  PostCloseToWindow(error);
  forms::DoEvents();
  PostCloseToWindow(compose);
  forms::DoEvents();
  HWND no = nullptr;
  // Closing the compose window brings up a question, which is answered with "&No".
  while (!no) {
    forms::YieldForPoll();
    no = FindChildWindow(FindAolMessageBox(), nullptr, "Button", "&No");
  }
  SendSpacePressToWindow(no);
  // A name listed in the error text gives 0, for no such member; one not listed gives -1.
  return listed ? 0 : -1;
}

}  // namespace literal
