#include "aolops/parental_controls.h"

#include <windows.h>

#include <string>

#include "aolcore/client_input.h"
#include "aolcore/pause.h"
#include "aolcore/text_utils.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "forms/event_loop.h"

namespace {

constexpr char kParentalControlsLink[] = "aol://4344:1580.prntcon.12263709.564517913";
constexpr char kSetPrompt[] = "Set Parental Controls";

}  // namespace

int16_t ProbeParentalControls() {
  const HWND mdi = FindMdiClient();
  SubmitKeyword(kParentalControlsLink);

  HWND controls = nullptr, first_icon = nullptr;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    controls = FindChildWindow(mdi, nullptr, "AOL Child", "Parental Controls");
    first_icon = FindChildWindow(controls, nullptr, "_AOL_Icon");
    if (controls && first_icon) break;
  }
  PauseWholeSeconds(RoundSecondsHalfEven(0.3));

  // The icon is pressed again about once a second until a prompt with text has come up.
  HWND prompt = nullptr;
  std::string text;
  for (forms::WindowWait wait;;) {
    wait.Poll();
    DeliverClick(first_icon, MessageForm::kPosted);
    PauseWholeSeconds(RoundSecondsHalfEven(0.8));
    prompt = FindWindowA("_AOL_Modal", nullptr);
    const HWND prompt_text = FindChildWindow(prompt, nullptr, "_AOL_Static");
    text = ReadWindowText(prompt_text);
    if (prompt && prompt_text && !text.empty()) break;
  }

  // A line break counts for nothing, not even a blank.
  ReplaceAllIgnoreCase(text, "\n", "");
  ReplaceAllIgnoreCase(text, "\r", "");
  const int16_t answer = text == kSetPrompt ? -1 : 0;

  PostCloseToWindow(prompt);
  forms::YieldForPoll();
  PostCloseToWindow(controls);
  return answer;
}
