// A click is a button press and release on the same icon, as the product sends it. A send that
// goes destroys the compose window, icons included, inside the release: the handler returns at
// once after it.
#include "aolsim/mail_windows.h"

#include <cctype>

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"
#include "aolsim/text_boxes.h"

namespace aolsim {
namespace {

// Runs the compose, read-mail and error windows, with the state of each kept in maps keyed by
// handle. Handle turns a full click into Send or Forward, chosen by the kind of window that owns
// the icon and the icon's number. Send reads the text from the live controls and checks every
// recipient; then it either records the mail and closes the window, or opens or holds back an
// error window. Closing puts a question in the way of a compose window with text in it, and the
// answer's callback then closes the window.
constexpr int kNewMailToolbarIcon = 2;
constexpr int kReadMailIcons = 10;
constexpr int kForwardIcon = 7;
constexpr char kAskToSave[] = "This mail has not been sent. Do you want to keep it as a draft?";

// Also decides the caption in BuildControl, so the icons labelled "Send" are the ones that send.
bool SendsMail(int icon_number) { return icon_number == 12 || icon_number == 14; }

// Drops spaces only, not tabs: " Ann B " has its first other character at 1 and its last at 5,
// which gives the 5 characters "Ann B". Text of nothing but spaces returns early, as substr would
// throw on npos.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// How the client compares screen names: without case, blanks left out.
std::string Normalized(const std::string& name) {
  std::string out;
  // The unsigned char matters: tolower is undefined for negative values, which a plain char may
  // hold. "Ann B" becomes "annb".
  for (unsigned char c : name)
    if (c != ' ') out += static_cast<char>(std::tolower(c));
  return out;
}

// Empty pieces are dropped and duplicates kept, in order: "Ann, , Bob," gives Ann and Bob.
std::vector<std::string> Recipients(const std::string& to) {
  std::vector<std::string> names;
  size_t from = 0;
  for (;;) {
    const size_t comma = to.find(',', from);
    const std::string name = Trimmed(to.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (!name.empty()) names.push_back(name);
    if (comma == std::string::npos) return names;
    // After a trailing comma this equals the length of the text, which substr accepts, giving an
    // empty last piece.
    from = comma + 1;
  }
}

}  // namespace

HWND MailWindows::OpenCompose(const std::string& caption, const MailFields& fields, int controls) {
  InternalWork internal(core_);
  HWND compose = core_.CreateAolChild(caption, Place(30, 30, 600, 420), this);
  if (compose == nullptr) return nullptr;
  // The entry must exist before the controls are built: BuildComposeControls looks it up and keeps
  // its progress there. The fields are stored because some controls may be built much later.
  composes_[compose].start = fields;
  BuildComposeControls(compose, controls);
  return compose;
}

void MailWindows::BuildComposeControls(HWND compose, int count) {
  auto found = composes_.find(compose);
  if (found == composes_.end()) return;
  InternalWork internal(core_);
  // Stops at the last control whatever the count: with 19 of 21 built, a count of 5 builds 2.
  for (int i = 0; i < count && found->second.built < kComposeControls; ++i) BuildControl(compose, found->second);
}

void MailWindows::BuildControl(HWND compose, Compose& state) {
  // Counts the step before creating anything, so a control that fails is passed over and not tried
  // again.
  const int step = state.built++;
  switch (step) {
    case 0:
      state.to = core_.Create(compose, "_AOL_Edit", state.start.to, WS_BORDER | ES_AUTOHSCROLL,
                              Place(60, 8, 300, 22));
      return;
    case 1:
      core_.Create(compose, "_AOL_Edit", "", WS_BORDER | ES_AUTOHSCROLL, Place(60, 36, 300, 22));
      return;
    case 2:
      state.subject = core_.Create(compose, "_AOL_Edit", state.start.subject,
                                   WS_BORDER | ES_AUTOHSCROLL, Place(60, 64, 300, 22));
      return;
    case 3:
      core_.Create(compose, "_AOL_Combobox", "", 0, Place(8, 92, 120, 22));
      return;
    case 4:
      core_.Create(compose, "_AOL_FontCombo", "Arial", 0, Place(136, 92, 120, 22));
      return;
    case 5:
      core_.Create(compose, "_AOL_Static", "Send Now", 0, Place(500, 8, 80, 22));
      return;
    case 6:
      state.body = core_.Create(compose, "RICHCNTL", state.start.body,
                                WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, Place(8, 120, 570, 200));
      return;
    default: {
      // Steps 7 to 20 make icons 1 to 14.
      const int number = ++state.icons;
      HWND icon = core_.Create(compose, "_AOL_Icon", SendsMail(number) ? "Send" : std::to_string(number),
                               WS_BORDER, Place(8 + (number - 1) * 40, 330, 36, 30), this);
      if (icon != nullptr) icons_[icon] = Icon{compose, number, false};
      return;
    }
  }
}

// Reads what the controls hold now, edits included. A field whose control is not built yet comes
// back empty, even if the starting text has something for it.
MailFields MailWindows::ComposeFields(HWND compose) const {
  auto found = composes_.find(compose);
  if (found == composes_.end()) return {};
  const Compose& state = found->second;
  return {state.to ? TextOf(state.to) : "", state.subject ? TextOf(state.subject) : "",
          state.body ? TextOf(state.body) : ""};
}

HWND MailWindows::OpenReadMail(const std::string& sender, const std::string& subject,
                               const std::string& text) {
  InternalWork internal(core_);
  HWND window = core_.CreateAolChild(subject, Place(50, 50, 560, 400), this);
  if (window == nullptr) return nullptr;
  // Forward takes the subject from here, not from the window's caption.
  read_mails_[window] = subject;
  core_.Create(window, "_AOL_Static", "From: " + sender, 0, Place(8, 8, 300, 22));
  core_.Create(window, "RICHCNTL", text, WS_BORDER | ES_MULTILINE | ES_READONLY, Place(8, 36, 530, 280));
  for (int i = 1; i <= kReadMailIcons; ++i) {
    HWND icon = core_.Create(window, "_AOL_Icon", i == kForwardIcon ? "Forward" : std::to_string(i),
                             WS_BORDER, Place(8 + (i - 1) * 52, 324, 48, 30), this);
    if (icon != nullptr) icons_[icon] = Icon{window, i, false};
  }
  return window;
}

HWND MailWindows::OpenErrorWindow(const std::vector<RefusedName>& refused) {
  InternalWork internal(core_);
  HWND window = core_.CreateAolChild("Error", Place(120, 90, 420, 240), this);
  if (window == nullptr) return nullptr;
  std::string text = kErrorHeader;
  for (const RefusedName& r : refused) text += "\r\n" + r.name + " - " + r.reason;
  core_.Create(window, "_AOL_View", text, WS_BORDER, Place(8, 8, 396, 150));
  // Not entered in icons_, so Handle leaves its clicks alone.
  core_.Create(window, "_AOL_Icon", "OK", WS_BORDER, Place(170, 166, 60, 30));
  return window;
}

void MailWindows::HoldErrorWindows(bool hold) {
  hold_errors_ = hold;
  if (hold) return;
  std::vector<std::vector<RefusedName>> held;
  // Emptied before the windows open, so the loop runs over its own copy and a refusal arriving
  // meanwhile cannot disturb it.
  held.swap(held_errors_);
  for (const auto& refused : held) OpenErrorWindow(refused);
}

void MailWindows::SetUnknownNames(const std::vector<std::string>& names) {
  unknown_.clear();
  // Stored in the form IsMember looks up, so "Ann B" here also matches "annb".
  for (const std::string& name : names) unknown_.insert(Normalized(name));
}

// Every name counts as a member unless it was listed as unknown or is "*".
bool MailWindows::IsMember(const std::string& name) const {
  const std::string key = Normalized(name);
  return key != "*" && unknown_.count(key) == 0;
}

bool MailWindows::OnToolbarIcon(HWND, int number) {
  if (number != kNewMailToolbarIcon) return false;
  if (new_compose_controls_ > 0) OpenCompose("Write Mail", {}, new_compose_controls_);
  // The click counts as handled even when the setting keeps a window from opening.
  return true;
}

std::optional<LRESULT> MailWindows::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto found = icons_.find(window);
  if (found == icons_.end()) return std::nullopt;
  Icon& icon = found->second;
  const IconClick click = TakeIconClick(icon.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  if (click != IconClick::kClicked) return 0;
  // The number alone is not enough: icon 7 forwards in a read-mail window but does nothing in a
  // compose window.
  if (composes_.count(icon.window) != 0 && SendsMail(icon.number)) {
    Send(icon.window);
  } else if (read_mails_.count(icon.window) != 0 && icon.number == kForwardIcon) {
    Forward(icon.window);
  }
  return 0;
}

// One refused name holds back the whole mail. A to-box without names refuses nothing, so that mail
// goes.
void MailWindows::Send(HWND compose) {
  const MailFields mail = ComposeFields(compose);
  std::vector<RefusedName> refused;
  for (const std::string& name : Recipients(mail.to)) {
    if (!IsMember(name))
      refused.push_back({name, name == "*" ? "Not a valid screen name" : "Not a known member"});
  }
  if (!refused.empty()) {
    if (hold_errors_) {
      held_errors_.push_back(refused);
    } else {
      OpenErrorWindow(refused);
    }
    return;
  }
  // The fields were copied at the start, as the controls they came from go with the window.
  sent_.push_back(mail);
  core_.CloseWindow(compose);
}

void MailWindows::Forward(HWND read_mail) {
  if (new_compose_controls_ <= 0) return;
  // Serves as both caption and subject: "Hi" becomes "Fwd: Hi". The body starts empty; the mail's
  // text is not carried over.
  const std::string subject = "Fwd: " + read_mails_[read_mail];
  OpenCompose(subject, {"", subject, ""}, new_compose_controls_);
}

bool MailWindows::Closing(HWND window) {
  auto found = composes_.find(window);
  if (found == composes_.end()) return false;
  if (found->second.asking != nullptr) return true;  // the question is open already
  const MailFields fields = ComposeFields(window);
  if (fields.to.empty() && fields.subject.empty() && fields.body.empty()) return false;
  // The callback keeps the handle, not the iterator, and looks the window up again, because it may
  // have been forgotten while the question was open.
  found->second.asking = core_.Boxes().Show(kAskToSave, {"&Yes", "&No"}, {}, [this, window](const std::string& button) {
    auto compose = composes_.find(window);
    if (compose == composes_.end()) return;
    compose->second.asking = nullptr;
    // Read when the answer comes, so changes made while the box was open are kept, and before the
    // close, which takes the controls away.
    if (button == "&Yes") drafts_.push_back(ComposeFields(window));
    core_.CloseWindow(window);
  });
  return true;
}

// Any kind of window or icon may come here; erasing a handle that a map does not hold does
// nothing.
void MailWindows::Forget(HWND window) {
  composes_.erase(window);
  read_mails_.erase(window);
  icons_.erase(window);
}

}  // namespace aolsim
