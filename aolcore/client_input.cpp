#include "aolcore/client_input.h"

#include <windows.h>

#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "forms/event_loop.h"

namespace {

void SendCharacter(HWND window, WPARAM code) {
  if (window) SendMessageA(window, WM_CHAR, code, 0);
}

HWND FindKeywordBox() {
  return FindChildWindow(FindChildWindow(FindAolToolbar(), nullptr, "_AOL_Combobox"), nullptr, "Edit");
}

HWND FindSendImWindow(HWND mdi) { return FindChildWindow(mdi, nullptr, "AOL Child", "Send Instant Message"); }

}  // namespace

void SubmitKeyword(const std::string& text) {
  const HWND box = FindKeywordBox();
  SetWindowTextByMessage(box, text);
  SendCharacter(box, ' ');
  SendCharacter(box, '\r');
}

void SendChatLine(const std::string& text) {
  const HWND input = FindNthChildWindow(FindChatRoomWindow(), "RICHCNTL", 2);
  SetWindowTextByMessage(input, text);
  SendCharacter(input, '\r');
}

void SendImTo(const std::string& screen_name, const std::string& message) {
  // Both waits look under this one MDI client; a client started later is not seen by this call.
  const HWND mdi = FindMdiClient();
  SubmitKeyword("aol://9293:" + screen_name);

  HWND message_box = nullptr, send_icon = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    const HWND window = FindSendImWindow(mdi);
    message_box = FindChildWindow(window, nullptr, "RICHCNTL");
    send_icon = FindNthChildWindow(window, "_AOL_Icon", 9);
    if (window && message_box && send_icon) break;
  }
  SetWindowTextByMessage(message_box, message);
  SendClickToWindow(send_icon);

  HWND refusal = nullptr, window = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    refusal = FindAolMessageBox();
    window = FindSendImWindow(mdi);
    if (refusal || !window) break;
  }
  if (!refusal) return;
  DeliverKeyPress(FindChildWindow(refusal, nullptr, "Button"), VK_SPACE, MessageForm::kPosted);
  PostCloseToWindow(window);
}
