// The client's windows for writing and reading mail:
// - compose windows: "AOL Child" ("Write Mail" from the toolbar's 2nd icon, "Fwd: SUBJECT" from a
//   read-mail window) holding, in this order, "_AOL_Edit" (to), "_AOL_Edit" (copies),
//   "_AOL_Edit" (subject), "_AOL_Combobox", "_AOL_FontCombo", "_AOL_Static" "Send Now", "RICHCNTL"
//   (the body) and 14 "_AOL_Icon"s, of which the 12th and the 14th send. A window may be built
//   only part of the way and finished later, one control at a time, as the client builds them.
// - sending: the recipients are the to-box's text split at commas, blanks around them dropped.
//   When every one is a member the mail goes and its window closes; otherwise the window stays and
//   an "Error" window lists the refused names. "*" is never a member.
// - the "Error" window: "AOL Child" holding "_AOL_View" (two header lines, then one
//   "NAME - REASON" line per refused name, CR LF between lines) and an "_AOL_Icon".
// - read-mail windows: "AOL Child" captioned with the subject, holding "_AOL_Static" (the sender),
//   "RICHCNTL" (the text) and 10 "_AOL_Icon"s; a click on the 7th opens a compose window that
//   forwards the mail, its subject "Fwd: " and the mail's subject.
// - closing a compose window that holds any text first asks, in the "America Online" box with
//   "&Yes" and "&No", whether to keep it as a draft; the window closes on either answer.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

struct MailFields {
  std::string to, subject, body;
  bool operator==(const MailFields&) const = default;
};

struct RefusedName {
  std::string name, reason;
};

class MailWindows : public ClientFeature {
 public:
  // Controls of a compose window, in the order the client builds them.
  static constexpr int kComposeControls = 7 + 14;
  static constexpr const char* kErrorHeader =
      "Your mail has not been sent.\r\nThe following screen names are not known:";

  explicit MailWindows(ClientCore& core) : core_(core) {}

  // A compose window on top of the others with the first `controls` of its controls; 0 without an
  // MDI client.
  HWND OpenCompose(const std::string& caption, const MailFields& fields = {},
                   int controls = kComposeControls);
  // Builds the next `count` controls of a compose window built part of the way.
  void BuildComposeControls(HWND compose, int count);
  MailFields ComposeFields(HWND compose) const;
  HWND OpenReadMail(const std::string& sender, const std::string& subject, const std::string& text);
  HWND OpenErrorWindow(const std::vector<RefusedName>& refused);

  // Screen names that are not members (compared without case and blanks).
  void SetUnknownNames(const std::vector<std::string>& names);
  // How many controls the compose windows the client opens build at first; the rest come with
  // BuildComposeControls. 0: clicks open no window at all, the test opens it itself.
  void SetNewComposeControls(int controls) { new_compose_controls_ = controls; }
  // While held, a refused mail's "Error" window waits, as when the answer takes its time to come
  // back; letting go shows the ones held back.
  void HoldErrorWindows(bool hold);
  size_t HeldErrorWindows() const { return held_errors_.size(); }

  const std::vector<MailFields>& Sent() const { return sent_; }
  const std::vector<MailFields>& SavedDrafts() const { return drafts_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;
  bool OnToolbarIcon(HWND icon, int number) override;
  bool Closing(HWND window) override;

 private:
  struct Compose {
    MailFields start;  // what the window shows once the controls are built
    int built = 0;
    HWND to = nullptr, subject = nullptr, body = nullptr;
    int icons = 0;
    HWND asking = nullptr;  // the save box while it is open
  };
  struct Icon {
    HWND window = nullptr;  // the compose or read-mail window it belongs to
    int number = 0;          // from 1
    bool button_down = false;
  };

  void BuildControl(HWND compose, Compose& state);
  void Send(HWND compose);
  void Forward(HWND read_mail);
  bool IsMember(const std::string& name) const;

  ClientCore& core_;
  std::map<HWND, Compose> composes_;
  std::map<HWND, std::string> read_mails_;  // window -> its subject
  std::map<HWND, Icon> icons_;
  std::set<std::string> unknown_;  // lower case, no blanks
  int new_compose_controls_ = kComposeControls;
  bool hold_errors_ = false;
  std::vector<std::vector<RefusedName>> held_errors_;
  std::vector<MailFields> sent_, drafts_;
};

}  // namespace aolsim
