#include "forms/message_box.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/program.h"

namespace forms {
namespace {

SIZE MeasureText(const std::string& text) {
  SIZE size{0, 0};
  if (HDC dc = GetDC(nullptr)) {
    const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT box{0, 0, 400, 0};
    DrawTextA(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    size = {box.right - box.left, box.bottom - box.top};
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
  }
  return size;
}

// Keeps the program's other forms from taking input while the box is open, as a modal box does.
class DisabledForms {
 public:
  explicit DisabledForms(const Form& except) {
    for (Form* form : Form::LoadedForms())
      if (form != &except && IsWindowEnabled(form->Handle())) {
        EnableWindow(form->Handle(), FALSE);
        disabled_.push_back(form->Handle());
      }
  }
  ~DisabledForms() {
    for (HWND window : disabled_)
      if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  DisabledForms(const DisabledForms&) = delete;
  DisabledForms& operator=(const DisabledForms&) = delete;

 private:
  std::vector<HWND> disabled_;
};

}  // namespace

void ShowMessageBox(const std::string& text) {
  const SIZE text_size = MeasureText(text);
  const int margin = 12, button_w = 75, button_h = 23;
  const int client_w = std::max<int>(text_size.cx + 2 * margin, button_w + 2 * margin);
  const int client_h = margin + text_size.cy + margin + button_h + margin;
  RECT outer{0, 0, client_w, client_h};
  AdjustWindowRectEx(&outer, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_CONTROLPARENT);
  const int outer_w = outer.right - outer.left, outer_h = outer.bottom - outer.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - outer_w) / 2, top = (GetSystemMetrics(SM_CYSCREEN) - outer_h) / 2;

  Form box(ProgramTitle(), {PixelsToTwipsX(left), PixelsToTwipsY(top), PixelsToTwipsX(outer_w), PixelsToTwipsY(outer_h)},
           BorderStyle::kFixedSingle);
  box.AddStaticText(text, {PixelsToTwipsX(margin), PixelsToTwipsY(margin), PixelsToTwipsX(text_size.cx + 1),
                           PixelsToTwipsY(text_size.cy + 1)});
  CommandButton& ok = box.AddButton("OK", {PixelsToTwipsX((client_w - button_w) / 2),
                                           PixelsToTwipsY(margin + text_size.cy + margin), PixelsToTwipsX(button_w),
                                           PixelsToTwipsY(button_h)});
  // OK and the close box end the modal state at once, not when the loop below next looks: should a
  // timer event start a long handler inside the box's yield (a status loop), the other forms must
  // already be usable again, or nothing could ever stop that handler.
  bool closed = false;
  std::optional<DisabledForms> others;
  const auto close = [&] {
    closed = true;
    box.Hide();
    others.reset();
  };
  ok.OnClick(close);
  box.OnClose(close);
  box.SetDefaultButton(&ok);
  box.SetCancelButton(&ok);
  // Above the program's topmost forms.
  box.OnLoad([&] { SetWindowPos(box.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });

  others.emplace(box);
  box.Show();
  while (!closed && box.Loaded()) YieldUntil(std::numeric_limits<double>::infinity());
  others.reset();
  box.Unload();
}

}  // namespace forms
