// A long text reaches the room at a person's pace rather than as a flood. The waits yield at most
// one poll interval per look, so the program's own events keep running while they last.
#include "aolops/chat_room.h"

#include <windows.h>

#include "aolcore/client_input.h"
#include "aolcore/cp1252_case.h"
#include "aolcore/pause.h"
#include "aolcore/text_utils.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "forms/event_loop.h"

namespace {

constexpr size_t kShortestPostedLine = 4;
constexpr size_t kLongestPostedLine = 92;
constexpr int kLinesPerBreath = 4;

// Room names are compared as a person reads them: blanks and case do not count.
std::string NormalRoomName(std::string name) {
  ReplaceAllIgnoreCase(name, " ", "");
  for (char& c : name) c = aolcore::LowerCase1252(c);
  return name;
}

HWND FindOkButton(HWND box) { return FindChildWindow(box, nullptr, "Button", "OK"); }

}  // namespace

void SendChatLinesPaced(const std::string& text) {
  if (!FindChatRoomWindow() || text.empty()) return;
  const int lines = CountTextLines(text);
  int breath = 1;
  for (int j = 1; j <= lines; ++j) {
    std::string line = ExtractTextLine(text, j);
    if (line.size() >= kShortestPostedLine) {
      if (line.size() > kLongestPostedLine) line.resize(kLongestPostedLine);
      SendChatLine(line);
      PauseWholeSeconds(RoundSecondsHalfEven(0.7));
    }
    if (++breath > kLinesPerBreath) {
      breath = 1;
      PauseWholeSeconds(RoundSecondsHalfEven(0.5));
    }
  }
}

int32_t CountChatMembers() {
  const HWND list = FindChildWindow(FindChatRoomWindow(), nullptr, "_AOL_Listbox");
  return list ? static_cast<int32_t>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : 0;
}

void WaitForChatRoom(std::string& room) {
  room = NormalRoomName(room);
  HWND box = nullptr, ok = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    const std::string caption = NormalRoomName(ReadWindowCaption(FindChatRoomWindow()));
    box = FindAolMessageBox();
    ok = FindOkButton(box);
    if ((box && ok) || caption == room) break;
  }
  forms::YieldForPoll();
  if (box) {
    forms::WindowWait wait;
    do {
      wait.Poll();
      SendSpacePressToWindow(ok);
      SendSpacePressToWindow(ok);
      box = FindAolMessageBox();
      ok = FindOkButton(box);
    } while (box || ok);
  }
  forms::YieldForPoll();
}
