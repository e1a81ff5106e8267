#include "idler/control_panel.h"

#include <string>

#include "aolcore/client_input.h"
#include "aolcore/pause.h"
#include "aolcore/window_primitives.h"
#include "forms/program.h"
#include "idler/link_text.h"
#include "idler/main_frame.h"
#include "idler/resource_ids.h"

namespace {

void AnnounceLoad(Form2& p) {
  SetFormTopmost(p.form.Handle());
  SendChatLine("        -=LaRk Idle=-");
  SendChatLine("-=Get your copy " + p.Text1.Text() + "=-");
}

// The two lines go out only once the client has taken the IM, however long that takes.
void ToggleIms(const std::string& recipient, const std::string& line) {
  SendImTo(recipient, "=)");
  SendChatLine("      -=Lark Idle=-");
  PauseWholeSeconds(1);
  SendChatLine(line);
}

[[noreturn]] void SayGoodbyeAndEnd(Form2& p) {
  SendChatLine("      -=Lark Idle=-");
  PauseWholeSeconds(1);
  SendChatLine("-=Status: UnLoaded=-");
  PauseWholeSeconds(1);
  SendChatLine("      -=Get it " + p.Text1.Text() + "=-");
  p.form.Unload();
  // At once, from whatever depth this runs at: a status loop or an IM wait beneath us never resumes.
  forms::EndProgram();
}

}  // namespace

Form2::Form2(Form3& idle_window)
    : form("LarkIdle", {5805, 2160, 4020, 1365}, forms::BorderStyle::kNone),
      Command1(form.AddButton("Idler", {120, 120, 1215, 495})),
      Command2(form.AddButton("Ims On", {1440, 720, 1215, 495})),
      Command3(form.AddButton("Ims Off", {1440, 120, 1215, 495})),
      Command4(form.AddButton("Upchat", {120, 720, 1215, 495})),
      Command5(form.AddButton("Exit", {3000, 120, 735, 1095})),
      Text1(form.AddTextBox(LinkText(), {960, 1440, 1215, 495})) {
  Text1.SetVisible(false);
  form.SetIcon(IDI_PANEL);
  form.SetPicture(IDB_BACKGROUND);
  form.AddImage(IDB_BACKGROUND, -600, 0);

  form.OnLoad([this] { AnnounceLoad(*this); });
  // Only "Exit" ends the program; the panel has no close box, and a close from outside is ignored.
  form.OnClose([] {});
  Command1.OnClick([&idle_window] { idle_window.form.Show(); });
  Command2.OnClick([] { ToggleIms("$IM_ON", "-= My Ims are goin ON=-"); });
  Command3.OnClick([] { ToggleIms("$IM_OFF", "-= My Ims are goin OFF=-"); });
  Command4.OnClick([] { EnableAolMainFrame(); });
  Command5.OnClick([this] { SayGoodbyeAndEnd(*this); });
}
