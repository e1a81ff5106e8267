// The transcript holds the room's lines joined by CR LF, as a rich-text control gives them back,
// and scrolls to its end so the newest line is the one in view.
#include "aolsim/chat_rooms.h"

#include "aolsim/client_core.h"
#include "aolsim/text_boxes.h"

namespace aolsim {

// Builds chat room windows and keeps each room's lines. Open registers the room, its transcript
// and its input box, and input_rooms_ leads from an input box back to its room. When Handle gets a
// finished line from an input box, AppendLine stores it, rebuilds the transcript text and raises
// the chat_line event. Forget drops the entries as the core reports windows destroyed.
HWND ChatRooms::Open(const std::string& caption) {
  HWND room = core_.CreateAolChild(caption, Place(4, 4, 740, 440), this);
  if (room == nullptr) return nullptr;
  Room& state = rooms_[room];
  state.transcript = core_.Create(
      room, "RICHCNTL", "", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
      Place(8, 8, 520, 330));
  state.input = core_.Create(room, "RICHCNTL", "", WS_BORDER | ES_AUTOHSCROLL,
                             Place(8, 346, 520, 24), this);
  // Handle finds the room through this entry; until it exists, messages to the box are left to its
  // base procedure.
  input_rooms_[state.input] = room;
  // The member list is the chat members feature's (chat_members.h).
  core_.Create(room, "_AOL_Listbox", "", WS_BORDER | WS_VSCROLL, Place(536, 8, 180, 330),
               &core_.Members());
  core_.Create(room, "_AOL_Icon", "Send", WS_BORDER, Place(536, 346, 80, 24));
  core_.Create(room, "_AOL_Static", "People Here", 0, Place(620, 346, 100, 24));
  return room;
}

HWND ChatRooms::Transcript(HWND room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? nullptr : found->second.transcript;
}

HWND ChatRooms::InputBox(HWND room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? nullptr : found->second.input;
}

std::vector<std::string> ChatRooms::Lines(HWND room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? std::vector<std::string>{} : found->second.lines;
}

// The room window itself also routes here but is not a key of input_rooms_, so its messages get
// nullopt and go to the base procedure.
std::optional<LRESULT> ChatRooms::Handle(HWND window, UINT message, WPARAM wparam, LPARAM) {
  auto input = input_rooms_.find(window);
  if (input == input_rooms_.end()) return std::nullopt;
  const HWND room = input->second;
  if (auto typed = TakeEnteredLine(core_, window, message, wparam)) {
    AppendLine(room, *typed);
    return 0;
  }
  return std::nullopt;
}

// The window may be a room or an input box, as both name this feature; erasing a key that a map
// lacks does nothing.
void ChatRooms::Forget(HWND window) {
  rooms_.erase(window);
  input_rooms_.erase(window);
}

void ChatRooms::AppendLine(HWND room, const std::string& line) {
  auto found = rooms_.find(room);
  if (found == rooms_.end()) return;
  found->second.lines.push_back(line);
  std::string transcript;
  for (const std::string& l : found->second.lines) {
    if (!transcript.empty()) transcript += "\r\n";
    transcript += l;
  }
  const HWND shown = found->second.transcript;
  SetWindowTextA(shown, transcript.c_str());
  // Lines "a" and "b" give a length of 4, counting CR LF. Using it as both start and end leaves an
  // empty selection after the last character, which EM_SCROLLCARET then brings into view.
  const LRESULT length = SendMessageA(shown, WM_GETTEXTLENGTH, 0, 0);
  SendMessageA(shown, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageA(shown, EM_SCROLLCARET, 0, 0);
  if (core_.Events().chat_line) core_.Events().chat_line(line);
}

}  // namespace aolsim
