// Chat rooms: "AOL Child" windows holding, in this child order, "RICHCNTL" (transcript), "RICHCNTL"
// (input box), "_AOL_Listbox", "_AOL_Icon", "_AOL_Static". WM_CHAR 13 to the input box appends its
// text to that room's transcript as one line and empties the box. The room's people and its member
// list are chat_members.h's.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

class ChatRooms : public ClientFeature {
 public:
  explicit ChatRooms(ClientCore& core) : core_(core) {}

  // On top of any room opened before; 0 without an MDI client.
  HWND Open(const std::string& caption);
  HWND Transcript(HWND room) const;
  HWND InputBox(HWND room) const;
  std::vector<std::string> Lines(HWND room) const;

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;

 private:
  struct Room {
    HWND transcript = nullptr;
    HWND input = nullptr;
    std::vector<std::string> lines;
  };

  void AppendLine(HWND room, const std::string& line);

  ClientCore& core_;
  std::map<HWND, Room> rooms_;
  std::map<HWND, HWND> input_rooms_;  // input box -> its room
};

}  // namespace aolsim
