#include "forms/message_box.h"

#include <windows.h>

#include <algorithm>
#include <limits>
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
  bool closed = false;
  ok.OnClick([&] { closed = true; });
  box.OnClose([&] { closed = true; });
  box.SetDefaultButton(&ok);
  box.SetCancelButton(&ok);
  // Above the program's topmost forms.
  box.OnLoad([&] { SetWindowPos(box.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });

  {
    DisabledForms others(box);
    box.Show();
    while (!closed && box.Loaded()) YieldUntil(std::numeric_limits<double>::infinity());
  }
  box.Unload();
}

}  // namespace forms
