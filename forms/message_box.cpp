#include "forms/message_box.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/program.h"

namespace forms {
namespace {

// The id Windows gives a message box's text.
constexpr WORD kTextId = 0xFFFF;

// A box that is open: its text, and the forms it took the input from.
struct OpenBox {
  explicit OpenBox(std::string shown) : text(std::move(shown)) {}

  std::string text;
  HWND window = nullptr;
  bool closed = false;
  std::vector<HWND> disabled_forms;

  void Close();
};

std::vector<HWND>& OpenBoxes() {
  static std::vector<HWND> boxes;
  return boxes;
}

// OK, Escape and the close box end the modal state at once, not when the box's loop next looks:
// should a timer event start a long handler inside the box's yield (a status loop), the other
// forms must already be usable again, or nothing could ever stop that handler.
void OpenBox::Close() {
  if (closed) return;
  closed = true;
  // The forms first, so that Windows gives the activation back to one of them as the box goes.
  for (HWND form : disabled_forms)
    if (IsWindow(form)) EnableWindow(form, TRUE);
  disabled_forms.clear();
  auto& boxes = OpenBoxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), window), boxes.end());
  if (IsWindow(window)) DestroyWindow(window);
}

// Enter, Escape, Space and Tab work the box as the dialog manager works any dialog's keys; the box
// is modeless, so its keys come through the program's own yield.
bool BoxKeys(MSG& msg) {
  if (!msg.hwnd) return false;
  const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  const auto& boxes = OpenBoxes();
  if (std::find(boxes.begin(), boxes.end(), root) == boxes.end()) return false;
  return IsDialogMessageA(root, &msg) != FALSE;
}

// An in-memory dialog template: the box, its text and one default OK. Texts are set and the box
// laid out in pixels once it exists and knows its font (WM_INITDIALOG).
class BoxTemplate {
 public:
  BoxTemplate() {
    Dword(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Dword(WS_EX_TOPMOST);  // above the program's topmost forms
    Word(2);               // items
    Rect();
    Word(0);  // no menu
    Word(0);  // the dialog class, "#32770"
    Word(0);  // no caption yet
    Word(8);  // the font's point size, then its name
    Text(L"MS Shell Dlg");

    Item(WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX, kTextId, 0x0082 /* Static */, L"");
    Item(WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, 0x0080 /* Button */, L"OK");
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Rect() {  // in dialog units; the box sets the real places itself
    for (int value : {0, 0, 10, 10}) Word(static_cast<WORD>(value));
  }
  void Text(const wchar_t* text) {
    for (; *text; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }
  void Item(DWORD style, WORD id, WORD window_class, const wchar_t* text) {
    if (words_.size() % 2 != 0) Word(0);  // each item starts on a DWORD boundary
    Dword(style);
    Dword(0);
    Rect();
    Word(id);
    Word(0xFFFF);
    Word(window_class);
    Text(text);
    Word(0);  // no creation data
  }

  std::vector<WORD> words_;
};

SIZE MeasureText(HWND control, const std::string& text, int max_width) {
  SIZE size{0, 0};
  if (HDC dc = GetDC(control)) {
    const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT box{0, 0, max_width, 0};
    DrawTextA(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    size = {box.right - box.left, box.bottom - box.top};
    if (old) SelectObject(dc, old);
    ReleaseDC(control, dc);
  }
  return size;
}

// The text above a centred OK, the box in the middle of the screen, on top of the topmost windows.
// Spacing and the button's size are in dialog units, so they follow the box's font.
void LayOut(HWND box, const std::string& text) {
  const HWND shown = GetDlgItem(box, kTextId), ok = GetDlgItem(box, IDOK);
  RECT margin{0, 0, 7, 7}, button{0, 0, 50, 14};
  MapDialogRect(box, &margin);
  MapDialogRect(box, &button);
  const int mx = margin.right, my = margin.bottom, bw = button.right, bh = button.bottom;
  // A long text wraps rather than widening the box past the screen.
  const SIZE text_size = MeasureText(shown, text, GetSystemMetrics(SM_CXSCREEN) * 5 / 8);

  const int client_w = std::max<int>(text_size.cx, bw) + 2 * mx;
  const int client_h = my + text_size.cy + my + bh + my;
  RECT outer{0, 0, client_w, client_h};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(box, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(box, GWL_EXSTYLE)));
  const int outer_w = outer.right - outer.left, outer_h = outer.bottom - outer.top;
  SetWindowPos(box, HWND_TOPMOST, (GetSystemMetrics(SM_CXSCREEN) - outer_w) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - outer_h) / 2, outer_w, outer_h, SWP_NOACTIVATE);
  SetWindowPos(shown, nullptr, mx, my, text_size.cx, text_size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(ok, nullptr, (client_w - bw) / 2, my + text_size.cy + my, bw, bh, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(box, DWLP_USER, lparam);
    const auto* open = reinterpret_cast<const OpenBox*>(lparam);
    SetWindowTextA(box, ProgramTitle().c_str());
    SetDlgItemTextA(box, kTextId, open->text.c_str());
    LayOut(box, open->text);
    return TRUE;  // the dialog manager gives OK the focus
  }
  auto* open = reinterpret_cast<OpenBox*>(GetWindowLongPtrA(box, DWLP_USER));
  if (!open) return FALSE;
  // OK and Enter send IDOK; Escape sends IDCANCEL, which a box with only OK takes as OK.
  const bool answered = message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL);
  if (answered || message == WM_CLOSE) {
    open->Close();
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void ShowMessageBox(const std::string& text) {
  AddMessageFilter(&BoxKeys);
  OpenBox open(text);
  const BoxTemplate layout;
  open.window = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), layout.Get(), nullptr, &BoxProc,
                                           reinterpret_cast<LPARAM>(&open));
  if (!open.window) return;
  OpenBoxes().push_back(open.window);
  // The program's other forms take no input while the box is open, as under any modal box.
  for (Form* form : Form::LoadedForms())
    if (IsWindowEnabled(form->Handle())) {
      EnableWindow(form->Handle(), FALSE);
      open.disabled_forms.push_back(form->Handle());
    }
  ShowWindow(open.window, SW_SHOW);
  while (!open.closed && IsWindow(open.window)) YieldUntil(std::numeric_limits<double>::infinity());
  open.Close();  // a box that went another way than Close gives the forms back all the same
}

}  // namespace forms
