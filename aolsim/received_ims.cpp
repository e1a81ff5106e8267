// A click is a button press and release on the same icon, as for the send-IM window; a release
// alone does nothing.
#include "aolsim/received_ims.h"

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"
#include "aolsim/text_boxes.h"

namespace aolsim {
namespace {

constexpr int kIconCount = 10;
// Counted from 1, like i in Open(), so the send icon is the ninth and stands at x = 8 + 8 * 38 =
// 312.
constexpr int kSendIconNumber = 9;

}  // namespace

HWND ReceivedIms::Open(const std::string& caption, const std::string& conversation) {
  HWND window = core_.CreateAolChild(caption, Place(80, 50, 420, 300), this);
  if (window == nullptr) return nullptr;
  // The reference stays good while the controls are created, since a std::map does not move its
  // entries when others are added.
  ImWindow& im = windows_[window];
  im.conversation = core_.Create(window, "RICHCNTL", conversation,
                                 WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                 Place(8, 8, 390, 150));
  im.reply = core_.Create(window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL,
                          Place(8, 166, 390, 50));
  for (int i = 1; i <= kIconCount; ++i) {
    HWND icon = core_.Create(window, "_AOL_Icon", i == kSendIconNumber ? "Send" : std::to_string(i),
                             WS_BORDER, Place(8 + (i - 1) * 38, 224, 36, 30), this);
    // All ten icons are entered, not only the sending one, so that Handle() answers button
    // messages on each of them with 0. The sends flag decides which click has an effect.
    if (icon != nullptr) icons_[icon] = Icon{window, i == kSendIconNumber, false};
  }
  return window;
}

// Gives nullptr for a window that Open() did not create or that Forget() has dropped, as
// ReplyBox() does.
HWND ReceivedIms::Conversation(HWND window) const {
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.conversation;
}

HWND ReceivedIms::ReplyBox(HWND window) const {
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.reply;
}

std::optional<LRESULT> ReceivedIms::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto found = icons_.find(window);
  if (found == icons_.end()) return std::nullopt;
  Icon& icon = found->second;
  const IconClick click = TakeIconClick(icon.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  if (click == IconClick::kClicked && icon.sends) SendReply(icon.im_window);
  return 0;
}

void ReceivedIms::Forget(HWND window) {
  windows_.erase(window);
  icons_.erase(window);
}

// Reads the reply before emptying the box, and keeps it even when it is empty. The conversation is
// rewritten as a whole: "Bob:\thi" with the reply "hello" becomes "Bob:\thi\r\nYou:\thello".
void ReceivedIms::SendReply(HWND im_window) {
  auto found = windows_.find(im_window);
  if (found == windows_.end()) return;
  const ImWindow& im = found->second;
  const std::string reply = TextOf(im.reply);
  replies_.push_back(reply);
  const std::string conversation = TextOf(im.conversation) + "\r\nYou:\t" + reply;
  // WM_SETTEXT replaces the old text, which is why the string built above starts with what the
  // control already held.
  SetWindowTextA(im.conversation, conversation.c_str());
  SetWindowTextA(im.reply, "");
}

}  // namespace aolsim
