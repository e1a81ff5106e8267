// Send-IM windows: "AOL Child" captioned "Send Instant Message" holding "_AOL_Edit" (the name),
// "_AOL_FontCombo", "RICHCNTL" (the message) and the "_AOL_Icon"s (10 unless set). WM_LBUTTONDOWN
// then WM_LBUTTONUP on the 9th icon sends or refuses the IM, as the behaviour says; on the 10th it
// asks whether the member can receive IMs (online_checks.h). The keyword "aol://9293:" + name opens
// one. Icons can also come one by one after the window (AddIcon), as a slow client builds them.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

// What a click on the send icon of a send-IM window does.
enum class ImBehaviour {
  kSend,       // records the IM and closes the window
  kRefuse,     // shows the "America Online" message box and leaves the window open
  kNeverOpen,  // "aol://9293:" opens no window at all, as when not signed on
};

struct SentIm {
  std::string name;
  std::string message;
  bool operator==(const SentIm&) const = default;
};

class ImWindows : public ClientFeature {
 public:
  explicit ImWindows(ClientCore& core) : core_(core) {}

  // As "aol://9293:" + name does when IMs open at all; 0 without an MDI client.
  HWND Open(const std::string& name);
  void SetBehaviour(ImBehaviour behaviour) { behaviour_ = behaviour; }
  void SetIconCount(int count) { icon_count_ = count; }  // for windows opened later
  // The window's next icon, after those it has; 0 for a window that is not a send-IM window.
  HWND AddIcon(HWND im_window);
  const std::vector<SentIm>& Sent() const { return sent_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;
  bool OnKeyword(const std::string& keyword) override;

 private:
  struct ImWindow {
    std::string name;
    HWND message = nullptr;
    int icons = 0;
  };
  struct Icon {
    HWND im_window = nullptr;
    int number = 0;  // 1-based among the window's icons
    bool button_down = false;
  };

  void ClickSendIcon(HWND im_window);
  void AskWhetherOnline(HWND im_window);

  ClientCore& core_;
  ImBehaviour behaviour_ = ImBehaviour::kSend;
  int icon_count_ = 10;
  std::map<HWND, ImWindow> windows_;
  std::map<HWND, Icon> icons_;
  std::vector<SentIm> sent_;
};

}  // namespace aolsim
