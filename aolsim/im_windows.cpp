// A click is a button press and release on the same icon, as the product sends it; a release alone
// does nothing.
#include "aolsim/im_windows.h"

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"
#include "aolsim/text_boxes.h"

namespace aolsim {
namespace {

constexpr int kSendIconNumber = 9;
constexpr int kOnlineCheckIconNumber = 10;
constexpr const char kImLinkPrefix[] = "aol://9293:";

}  // namespace

HWND ImWindows::Open(const std::string& name) {
  HWND window = core_.CreateAolChild("Send Instant Message", Place(60, 60, 420, 260), this);
  if (window == nullptr) return nullptr;
  ImWindow& im = windows_[window];
  im.name = name;
  // The recipient and the font picker come before the message, as in the client; the font picker
  // also keeps the window from passing for a read-mail window.
  core_.Create(window, "_AOL_Edit", name, WS_BORDER, Place(8, 8, 200, 22));
  core_.Create(window, "_AOL_FontCombo", "Arial", 0, Place(216, 8, 120, 22));
  im.message = core_.Create(window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL,
                            Place(8, 38, 390, 130));
  for (int i = 1; i <= icon_count_; ++i) AddIcon(window);
  return window;
}

HWND ImWindows::AddIcon(HWND im_window) {
  auto found = windows_.find(im_window);
  if (found == windows_.end()) return nullptr;
  const int i = ++found->second.icons;
  HWND icon = core_.Create(im_window, "_AOL_Icon", i == kSendIconNumber ? "Send" : std::to_string(i),
                           WS_BORDER, Place(8 + (i - 1) * 38, 176, 36, 30), this);
  if (icon != nullptr) icons_[icon] = Icon{im_window, i, false};
  return icon;
}

bool ImWindows::OnKeyword(const std::string& keyword) {
  const auto name = AfterLinkPrefix(keyword, kImLinkPrefix);
  if (!name) return false;
  if (behaviour_ != ImBehaviour::kNeverOpen) Open(*name);
  return true;
}

std::optional<LRESULT> ImWindows::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto found = icons_.find(window);
  if (found == icons_.end()) return std::nullopt;
  Icon& icon = found->second;
  const IconClick click = TakeIconClick(icon.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  // Sending closes the window and forgets this icon: touch nothing of it afterwards.
  if (click == IconClick::kClicked && icon.number == kSendIconNumber) {
    ClickSendIcon(icon.im_window);
  } else if (click == IconClick::kClicked && icon.number == kOnlineCheckIconNumber) {
    AskWhetherOnline(icon.im_window);
  }
  return 0;
}

void ImWindows::Forget(HWND window) {
  windows_.erase(window);
  icons_.erase(window);
}

void ImWindows::AskWhetherOnline(HWND im_window) {
  auto found = windows_.find(im_window);
  if (found != windows_.end()) core_.OnlineAnswers().Ask(found->second.name);
}

void ImWindows::ClickSendIcon(HWND im_window) {
  auto found = windows_.find(im_window);
  if (found == windows_.end()) return;
  const SentIm im{found->second.name, TextOf(found->second.message)};
  if (behaviour_ == ImBehaviour::kRefuse) {
    if (core_.Events().im_refused) core_.Events().im_refused(im);
    core_.Boxes().Show(im.name + " is not currently signed on.", {"OK"});
    return;
  }
  sent_.push_back(im);
  if (core_.Events().im_sent) core_.Events().im_sent(im);
  core_.CloseWindow(im_window);
}

}  // namespace aolsim
