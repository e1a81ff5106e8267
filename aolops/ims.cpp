// The yields between steps sleep at most one poll interval, which gives the client time to act on
// what it was just sent, and let the program's own events run meanwhile.
#include "aolops/ims.h"

#include <windows.h>

#include "aolcore/client_input.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "forms/event_loop.h"

namespace {

constexpr char kImToggleMessage[] = "=)";
// The answer box's text is filled in after the box shows; shorter than this it is not yet there.
constexpr size_t kShortestAnswer = 16;

HWND FindConversationBox(HWND im_window) { return FindChildWindow(im_window, nullptr, "RICHCNTL"); }

}  // namespace

void TurnImsOn() { SendImTo("$IM_ON", kImToggleMessage); }
void TurnImsOff() { SendImTo("$IM_OFF", kImToggleMessage); }
void TurnImsOnFor(const std::string& screen_name) { SendImTo("$IM_ON, " + screen_name, kImToggleMessage); }
void TurnImsOffFor(const std::string& screen_name) { SendImTo("$IM_OFF, " + screen_name, kImToggleMessage); }

std::string ReadImConversation() { return ReadWindowText(FindConversationBox(FindReceivedImWindow())); }

std::string ReadImPartnerName() {
  const std::string caption = ReadWindowCaption(FindReceivedImWindow());
  const size_t colon = caption.find(':');
  // The client puts one blank between the colon and the name.
  if (colon == std::string::npos || colon + 2 >= caption.size()) return "";
  return caption.substr(colon + 2);
}

std::string ReadLastImMessage() {
  const std::string conversation = ReadImConversation();
  // The last message follows the last TAB and one blank; the text's last character is not part of
  // it. Without a TAB the text is taken from its second character.
  const size_t tab = conversation.rfind('\t');
  const size_t begin = tab == std::string::npos ? 1 : tab + 2;
  if (begin >= conversation.size()) return "";
  return conversation.substr(begin, conversation.size() - begin - 1);
}

void ReplyToIm(const std::string& text) {
  const HWND im_window = FindReceivedImWindow();
  if (!im_window) return;
  const HWND reply_box = FindNthChildWindow(im_window, "RICHCNTL", 2);
  const HWND send_icon = FindNthChildWindow(im_window, "_AOL_Icon", 9);
  SetWindowTextByMessage(reply_box, text);
  forms::YieldForPoll();
  SendClickToWindow(send_icon);
}

int16_t IsScreenNameOnline(const std::string& screen_name) {
  // Every look for the send-IM window goes under this one MDI client, as SendImTo's do.
  const HWND mdi = FindMdiClient();
  SubmitKeyword("aol://9293:" + screen_name);

  HWND im_window = nullptr, online_icon = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    im_window = FindChildWindow(mdi, nullptr, "AOL Child", "Send Instant Message");
    const HWND message_box = FindChildWindow(im_window, nullptr, "RICHCNTL");
    online_icon = FindNthChildWindow(im_window, "_AOL_Icon", 10);
    if (im_window && message_box && online_icon) break;
  }
  forms::YieldForPoll();
  SendClickToWindow(online_icon);

  HWND box = nullptr, ok = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    box = FindAolMessageBox();
    ok = FindChildWindow(box, nullptr, "Button", "OK");
    if (box && ok) break;
  }

  std::string answer;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    const HWND text = FindNthChildWindow(box, "Static", 2);
    answer = ReadWindowText(text);
    if (text && answer.size() >= kShortestAnswer) break;
  }
  const bool online = answer.find("is online and able to receive") != std::string::npos;
  SendSpacePressToWindow(ok);
  PostCloseToWindow(im_window);
  return online ? -1 : 0;
}
