#include "idler/idle_window.h"

#include <charconv>
#include <string>

#include "aolcore/client_input.h"
#include "aolcore/pause.h"
#include "aolcore/window_primitives.h"
#include "idler/resource_ids.h"

namespace {

// The pressed button hands the focus to the other one before it is disabled, so that the next
// Space or Enter works the other button; a disabled button passes the focus on in tab order, which
// would land it on "Exit".
void SwapButtons(forms::CommandButton& pressed, forms::CommandButton& other) {
  other.SetEnabled(true);
  if (GetFocus() == pressed.Handle()) other.SetFocus();
  pressed.SetEnabled(false);
}

void StartIdle(Form3& w) {
  // The timer first: should posting be slow, the loop may begin inside one of the pauses below.
  w.Timer1.SetEnabled(true);
  SwapButtons(w.Command1, w.Command2);
  SendChatLine("-=LaRk Idle=-");
  PauseWholeSeconds(0);
  SendChatLine("-=Going Idle=-");
  PauseWholeSeconds(0);
  SendChatLine("-=Reason: " + w.Text1.Text() + "=-");
  w.Text2.SetText("0");
}

void StopIdle(Form3& w) {
  w.Timer1.SetEnabled(false);
  SwapButtons(w.Command2, w.Command1);
  SendChatLine("-=LaRk Idle=-");
  SendChatLine("-=Was idle for " + w.Text2.Text() + " minutes=-");
  w.Text2.SetText("0");
}

// Every later event of either window runs inside this loop's pauses. The timer delivers nothing
// while this runs, so a "Start" pressed while a stopped loop finishes its pass finds this loop
// still going rather than starting a second one.
void RunStatusLoop(Form3& w) {
  do {
    PauseWholeSeconds(63);
    w.Text2.SetText(AddOneToCount(w.Text2.Text()));
    SendChatLine("-=LaRk Idle=-");
    PauseWholeSeconds(0);
    SendChatLine("-=Idle Because: " + w.Text1.Text() + "=-");
    PauseWholeSeconds(0);
    SendChatLine("-= Been idle for: " + w.Text2.Text() + " minutes=-");
  } while (w.Timer1.Enabled());
}

}  // namespace

std::string AddOneToCount(const std::string& count) {
  long long value = 0;
  const char* begin = count.data();
  while (begin != count.data() + count.size() && *begin == ' ') ++begin;
  std::from_chars(begin, count.data() + count.size(), value);
  return std::to_string(value + 1);
}

Form3::Form3()
    : form("Lark Idle", {1875, 1470, 5325, 1275}, forms::BorderStyle::kFixedSingle),
      Text1(form.AddTextBox("", {840, 120, 3975, 375})),
      Command1(form.AddButton("Start", {840, 600, 1215, 375})),
      Command2(form.AddButton("Stop", {3960, 600, 1215, 375})),
      Text2(form.AddTextBox("0", {2280, 840, 735, 285})),
      Command3(form.AddButton("Exit", {2400, 600, 1215, 375})) {
  form.AddLabel("Reason:", {120, 240, 1215, 495}, RGB(255, 255, 255));
  form.AddImage(IDB_BACKGROUND, -120, -120);
  Command2.SetEnabled(false);
  Text2.SetVisible(false);
  Text2.SetEnabled(false);
  Timer1.SetInterval(1000);

  form.OnLoad([this] { SetFormTopmost(form.Handle()); });
  Command1.OnClick([this] { StartIdle(*this); });
  Command2.OnClick([this] { StopIdle(*this); });
  Command3.OnClick([this] { form.Hide(); });
  // The close box hides the window as "Exit" does: the window and its controls live on, so a
  // running status loop always has them, and "Idler" shows the same working window again.
  form.OnClose([this] { form.Hide(); });
  Timer1.OnTimer([this] { RunStatusLoop(*this); });
}
