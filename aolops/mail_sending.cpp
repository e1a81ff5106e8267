// A compose window is taken only once it has built every control the routines touch; a window
// still building its icons is not ready. Each routine keeps the compose window it filled and works
// on that one alone: the client's top window may be another draft of the user's, which must be
// neither overwritten, nor sent, nor closed unsaved.
#include "aolops/mail_sending.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "aolcore/cp1252_case.h"
#include "aolcore/pause.h"
#include "aolcore/text_utils.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/mail_errors.h"
#include "forms/event_loop.h"

namespace {

constexpr int kNewMailToolbarIcon = 2;
constexpr int kSendIcon = 14;
constexpr int kForwardSendIcon = 12;
constexpr int kForwardIcon = 7;  // of the read-mail window
constexpr size_t kForwardPrefixLength = 5;  // "Fwd: "

struct ComposeWindow {
  HWND window = nullptr;
  HWND to = nullptr, copies = nullptr, subject = nullptr, body = nullptr;
  HWND combo = nullptr, font_combo = nullptr, send_icon = nullptr;

  bool Ready() const { return window && to && copies && subject && body && combo && font_combo && send_icon; }
};

ComposeWindow ControlsOf(HWND window) {
  return {window,
          FindNthChildWindow(window, "_AOL_Edit", 1),
          FindNthChildWindow(window, "_AOL_Edit", 2),
          FindNthChildWindow(window, "_AOL_Edit", 3),
          FindChildWindow(window, nullptr, "RICHCNTL"),
          FindChildWindow(window, nullptr, "_AOL_Combobox"),
          FindChildWindow(window, nullptr, "_AOL_Fontcombo"),
          FindNthChildWindow(window, "_AOL_Icon", kSendIcon)};
}

bool Holds(const std::vector<HWND>& windows, HWND window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// The first of the windows open now that was not open before and has all its controls.
ComposeWindow FirstNewReady(const std::vector<HWND>& now, const std::vector<HWND>& before) {
  for (HWND window : now) {
    if (Holds(before, window)) continue;
    const ComposeWindow compose = ControlsOf(window);
    if (compose.Ready()) return compose;
  }
  return {};
}

std::vector<HWND> WriteMailWindows(HWND mdi) {
  std::vector<HWND> windows;
  for (HWND w = FindChildWindow(mdi, nullptr, "AOL Child", "Write Mail"); w;
       w = FindChildWindow(mdi, w, "AOL Child", "Write Mail"))
    windows.push_back(w);
  return windows;
}

// Asked of the window itself: a walk through the client's windows ends early when the one it stands
// on closes meanwhile (the error window just sent a close, say).
bool IsOpenAolChild(HWND mdi, HWND window) {
  return mdi && window && IsWindow(window) && GetParent(window) == mdi;
}

HWND FirstNotIn(const std::vector<HWND>& now, const std::vector<HWND>& before) {
  for (HWND window : now)
    if (!Holds(before, window)) return window;
  return nullptr;
}

std::string LowerCaseWithoutBlanks(std::string text) {
  ReplaceAllIgnoreCase(text, " ", "");
  for (char& c : text) c = aolcore::LowerCase1252(c);
  return text;
}

struct SentMail {
  HWND mdi = nullptr;
  HWND compose = nullptr;
  std::vector<HWND> errors_before_send;  // error windows already open when send was clicked
};

SentMail WriteAndSend(const std::string& to, const std::string& subject, const std::string& body) {
  // Looked up once: a client started after the call is not seen by it.
  const HWND mdi = FindMdiClient();
  const HWND new_mail = FindNthChildWindow(FindAolToolbar(), "_AOL_Icon", kNewMailToolbarIcon);
  const std::vector<HWND> drafts = WriteMailWindows(mdi);
  DeliverClick(new_mail, MessageForm::kPosted);
  forms::DoEvents();

  ComposeWindow mail;
  for (forms::WindowWait wait; !mail.window;) {
    wait.Poll();
    mail = FirstNewReady(WriteMailWindows(mdi), drafts);
  }
  SetWindowTextByMessage(mail.to, to);
  forms::DoEvents();
  SetWindowTextByMessage(mail.subject, subject);
  forms::DoEvents();
  SetWindowTextByMessage(mail.body, body);
  forms::DoEvents();
  PauseWholeSeconds(RoundSecondsHalfEven(0.2));
  SentMail sent{mdi, mail.window, FindEveryMailErrorWindow(mdi)};
  SendClickToWindow(mail.send_icon);
  return sent;
}

}  // namespace

void ComposeAndSendMail(const std::string& to, const std::string& subject, const std::string& body) {
  WriteAndSend(to, subject, body);
}

void ForwardOpenMail(const std::string& to, const std::string& body, int16_t drop_fwd) {
  const HWND read_mail = FindReadMailWindow();
  if (!read_mail) return;
  const std::vector<HWND> drafts = FindEveryComposeMailWindow();
  SendClickToWindow(FindNthChildWindow(read_mail, "_AOL_Icon", kForwardIcon));

  ComposeWindow forward;
  for (forms::WindowWait wait; !forward.window;) {
    wait.Poll();
    forward = FirstNewReady(FindEveryComposeMailWindow(), drafts);
  }
  if (drop_fwd == -1) {
    const std::string subject = ReadWindowText(forward.subject);
    SetWindowTextByMessage(forward.subject, subject.size() > kForwardPrefixLength ? subject.substr(kForwardPrefixLength) : "");
    forms::DoEvents();
  }
  SetWindowTextByMessage(forward.to, to);
  forms::DoEvents();
  SetWindowTextByMessage(forward.body, body);
  forms::DoEvents();

  // Until the forward has gone (its window closed) or the client reports an error; the send icon
  // is clicked again each second, since the client may not take the first click.
  HWND error = nullptr;
  bool open = true;
  while (open && !error) {
    forms::YieldForPoll();
    const HWND mdi = FindMdiClient();
    error = FindMailErrorWindow(mdi);
    open = IsOpenAolChild(mdi, forward.window);
    if (open) SendClickToWindow(FindNthChildWindow(forward.window, "_AOL_Icon", kForwardSendIcon));
    PauseWholeSeconds(1);
  }
  // After an error everything stays open for the user.
  if (!open) PostCloseToWindow(read_mail);
}

int16_t DoesScreenNameExist(std::string& name) {
  const SentMail sent = WriteAndSend("*, " + name, "You alive?", "=)");
  const HWND mdi = FindMdiClient();

  // Only the error window this mail brought up answers; one left open from an earlier mail does not.
  HWND error = nullptr;
  std::string text;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    error = FirstNotIn(FindEveryMailErrorWindow(mdi), sent.errors_before_send);
    text = ReadMailErrorText(error);
    if (!text.empty()) break;
  }

  ReplaceAllIgnoreCase(name, " ", "");
  const std::string wanted = LowerCaseWithoutBlanks(name);
  // Compared with each refused name, not searched for in the text: "joe" is not "joesmith", and the
  // header lines name nobody.
  bool listed = wanted.empty();
  for (const std::string& refused : ListedErrorNames(text))
    if (LowerCaseWithoutBlanks(refused) == wanted) listed = true;

  PostCloseToWindow(error);
  forms::DoEvents();
  // The window this mail was written in; the client then asks whether to keep it.
  if (IsOpenAolChild(mdi, sent.compose)) PostCloseToWindow(sent.compose);
  forms::DoEvents();

  HWND no = nullptr;
  for (forms::WindowWait wait; !no;) {
    wait.Poll();
    no = FindChildWindow(FindAolMessageBox(), nullptr, "Button", "&No");
  }
  SendSpacePressToWindow(no);
  return listed ? 0 : -1;
}

void CloseAllMailWindows() {
  // A close is posted, so a window may still be there on the next pass and gets another.
  HWND compose = nullptr, read_mail = nullptr;
  forms::WindowWait wait;
  do {
    wait.Poll();
    compose = FindComposeMailWindow();
    read_mail = FindReadMailWindow();
    PostCloseToWindow(compose);
    forms::DoEvents();
    PostCloseToWindow(read_mail);
    forms::DoEvents();
  } while (compose || read_mail);
}
