// Received-IM windows: "AOL Child" windows whose caption has "Instant Message" near its start and the
// partner after a colon (">Instant Message From: Bob"), holding "RICHCNTL" (the conversation),
// "RICHCNTL" (the reply box) and ten "_AOL_Icon"s. WM_LBUTTONDOWN then WM_LBUTTONUP on the 9th icon
// sends what stands in the reply box: the reply is kept, joins the conversation as a line of its
// own and the box empties. The client opens one when an IM arrives; here a test opens it.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

class ReceivedIms : public ClientFeature {
 public:
  explicit ReceivedIms(ClientCore& core) : core_(core) {}

  // On top of the client's other windows; 0 without an MDI client.
  HWND Open(const std::string& caption, const std::string& conversation);
  HWND Conversation(HWND window) const;
  HWND ReplyBox(HWND window) const;
  // Every reply sent, in order, as the reply box held it.
  const std::vector<std::string>& Replies() const { return replies_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;

 private:
  struct ImWindow {
    HWND conversation = nullptr;
    HWND reply = nullptr;
  };
  struct Icon {
    HWND im_window = nullptr;
    bool sends = false;
    bool button_down = false;
  };

  void SendReply(HWND im_window);

  ClientCore& core_;
  std::map<HWND, ImWindow> windows_;
  std::map<HWND, Icon> icons_;
  std::vector<std::string> replies_;
};

}  // namespace aolsim
