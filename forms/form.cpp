#include "forms/form.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "forms/event_loop.h"

namespace forms {
namespace {

constexpr char kFormClass[] = "LarkIdleForm";
// Child-control ids start above the dialog-manager ids (IDOK, IDCANCEL) that Enter and Escape send.
constexpr int kFirstControlId = 100;

std::vector<Form*>& Registry() {
  static std::vector<Form*> forms;
  return forms;
}

Form* FormOfWindow(HWND window) {
  for (Form* form : Registry())
    if (form->Handle() && form->Handle() == window) return form;
  return nullptr;
}

// Tab, the arrow keys, Enter and Escape move between and press a form's controls as in a dialog.
bool DialogKeys(MSG& msg) {
  if (!msg.hwnd) return false;
  const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (!root || !FormOfWindow(root)) return false;
  return IsDialogMessageA(root, &msg) != FALSE;
}

void RegisterFormClass() {
  static const bool registered = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFormClass;
    return RegisterClassExA(&wc) != 0;
  }();
  (void)registered;
  AddMessageFilter(&DialogKeys);
}

OwnedBitmap LoadBitmapResource(int id) {
  return OwnedBitmap(static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id),
                                                     IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
  if (!bitmap) return;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  MemoryDcWith source(dc, bitmap);
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
}

}  // namespace

Form::Form(std::string caption, TwipsRect place, BorderStyle border)
    : caption_(std::move(caption)), place_(place), border_(border) {
  Registry().push_back(this);
}

Form::~Form() {
  Unload();
  auto& forms = Registry();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

template <class Control, class... Args>
Control& Form::Add(Args&&... args) {
  auto control = std::make_unique<Control>(std::forward<Args>(args)...);
  Control& added = *control;
  controls_.push_back(std::move(control));
  return added;
}

CommandButton& Form::AddButton(std::string caption, TwipsRect place) {
  return Add<CommandButton>(std::move(caption), place);
}

TextBox& Form::AddTextBox(std::string text, TwipsRect place) { return Add<TextBox>(std::move(text), place); }

StaticText& Form::AddStaticText(std::string text, TwipsRect place) {
  return Add<StaticText>(std::move(text), place);
}

ListBox& Form::AddListBox(TwipsRect place) { return Add<ListBox>(place); }

ComboBox& Form::AddComboBox(std::string text, TwipsRect place) { return Add<ComboBox>(std::move(text), place); }

void Form::AddLabel(std::string caption, TwipsRect place, COLORREF color) {
  labels_.push_back({std::move(caption), place, color});
}

void Form::AddImage(int bitmap_resource, float left, float top) { images_.push_back({bitmap_resource, left, top}); }

std::vector<Form*> Form::LoadedForms() {
  std::vector<Form*> loaded;
  for (Form* form : Registry())
    if (form->Loaded()) loaded.push_back(form);
  return loaded;
}

void Form::Load() {
  RegisterFormClass();
  DWORD style = WS_CLIPCHILDREN, ex_style = WS_EX_CONTROLPARENT;
  if (border_ == BorderStyle::kNone) {
    style |= WS_POPUP;
    ex_style |= WS_EX_TOOLWINDOW;  // keeps it off the taskbar
  } else {
    style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
  }
  window_ = CreateWindowExA(ex_style, kFormClass, caption_.c_str(), style, TwipsToPixelsX(place_.left),
                            TwipsToPixelsY(place_.top), TwipsToPixelsX(place_.width),
                            TwipsToPixelsY(place_.height), nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window_) return;
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::WindowProc));

  if (icon_resource_) {
    icon_ = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon_resource_), IMAGE_ICON,
                                          0, 0, LR_DEFAULTSIZE | LR_SHARED));
    SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  }
  if (picture_resource_) picture_ = LoadBitmapResource(picture_resource_);
  image_bitmaps_.clear();
  for (const Image& image : images_) image_bitmaps_.push_back(LoadBitmapResource(image.bitmap_resource));

  const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  int id = kFirstControlId;
  for (auto& control : controls_) control->Create(window_, id++, font);

  if (on_load_) RunHandler(on_load_, "load");
}

void Form::Show() {
  if (!window_) {
    Load();
    if (!window_) return;  // the load handler may have unloaded the form again
  }
  const bool first_show = !IsWindowVisible(window_);
  if (first_show) {
    ShowWindow(window_, SW_SHOW);
  } else {
    // Showing a form that is already shown brings it to the front and activates it: another window
    // of the program may lie over it by now (both forms of the program are topmost).
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  if (first_show && !last_focus_)
    if (WindowedControl* control = FirstFocusable()) control->SetFocus();
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (window_) SetWindowTextA(window_, caption_.c_str());
}

void Form::SetLeft(float left) {
  place_.left = left;
  MoveToPlace();
}

void Form::SetTop(float top) {
  place_.top = top;
  MoveToPlace();
}

void Form::MoveToPlace() {
  if (!window_) return;
  moving_ = true;
  SetWindowPos(window_, nullptr, TwipsToPixelsX(place_.left), TwipsToPixelsY(place_.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  moving_ = false;
}

void Form::TakePlaceFromWindow() {
  RECT r{};
  if (moving_ || !window_ || !GetWindowRect(window_, &r)) return;
  // Only a position that is not already the rounding of our twips is news: reading it back would
  // otherwise lose the fractions of a pixel a caller set.
  if (r.left != TwipsToPixelsX(place_.left)) place_.left = PixelsToTwipsX(r.left);
  if (r.top != TwipsToPixelsY(place_.top)) place_.top = PixelsToTwipsY(r.top);
  if (r.right - r.left != TwipsToPixelsX(place_.width)) place_.width = PixelsToTwipsX(r.right - r.left);
  if (r.bottom - r.top != TwipsToPixelsY(place_.height)) place_.height = PixelsToTwipsY(r.bottom - r.top);
}

void Form::Hide() {
  if (window_) ShowWindow(window_, SW_HIDE);
}

void Form::Unload() {
  if (!window_) return;
  const HWND window = window_;
  for (auto& control : controls_) control->Forget();
  window_ = nullptr;
  last_focus_ = nullptr;
  DestroyWindow(window);
  picture_.Reset();
  image_bitmaps_.clear();
}

CommandButton* Form::FocusedButton() const {
  const HWND focus = GetFocus();
  if (!focus) return nullptr;
  for (const auto& control : controls_)
    if (control->Handle() == focus) return dynamic_cast<CommandButton*>(control.get());
  return nullptr;
}

WindowedControl* Form::FirstFocusable() const {
  for (const auto& control : controls_)
    if (control->TakesFocus()) return control.get();
  return nullptr;
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!form || form->window_ != window) return DefWindowProcA(window, message, wparam, lparam);
  return form->OnMessage(message, wparam, lparam);
}

void Form::PressButtonOfCommand(WPARAM wparam, LPARAM lparam) {
  const int id = LOWORD(wparam);
  CommandButton* button = nullptr;
  if (id == IDOK && lparam == 0) {
    // Enter presses the button that has the focus, as in any dialog; elsewhere the default one.
    button = FocusedButton();
    if (!button) button = default_button_;
  } else if (id == IDCANCEL && lparam == 0) {
    button = cancel_button_;
  } else if (HIWORD(wparam) == BN_CLICKED && id >= kFirstControlId &&
             id - kFirstControlId < static_cast<int>(controls_.size())) {
    button = dynamic_cast<CommandButton*>(controls_[static_cast<size_t>(id - kFirstControlId)].get());
  }
  if (!button || !button->Handle()) return;
  // A press that reaches a disabled button (a BM_CLICK from another program, a key press queued
  // before the button was disabled) is not a click.
  if (!button->Enabled() || !IsWindowEnabled(window_)) return;
  // The button still holds the mouse capture while it notifies us; a handler that waits must not
  // keep every other click of the program away from the other windows.
  if (GetCapture() == button->Handle()) ReleaseCapture();
  button->Click();
}

LRESULT Form::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = window_;
  switch (message) {
    case WM_COMMAND:
      PressButtonOfCommand(wparam, lparam);
      return 0;
    case WM_NEXTDLGCTL:
      // The dialog keys (Tab, Shift+Tab) ask the form itself to move the focus, as a dialog's
      // window procedure would.
      if (LOWORD(lparam)) {
        ::SetFocus(reinterpret_cast<HWND>(wparam));
      } else if (HWND next = GetNextDlgTabItem(window, GetFocus(), wparam != 0 ? TRUE : FALSE)) {
        ::SetFocus(next);
      }
      return 0;
    case WM_CLOSE:
      if (on_close_) {
        RunHandler(on_close_, "close");
      } else {
        Unload();
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) last_focus_ = focus;
      } else if (last_focus_ && IsWindow(last_focus_)) {
        ::SetFocus(last_focus_);
        return 0;
      }
      break;
    case WM_DESTROY:
      // Destroyed from outside Unload (the system ending the session): the controls keep their
      // texts all the same.
      for (auto& control : controls_) control->Forget();
      window_ = nullptr;
      last_focus_ = nullptr;
      break;
    case WM_WINDOWPOSCHANGED:
      TakePlaceFromWindow();
      break;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT draws the whole client area
    case WM_PAINT:
      Paint();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

void Form::Paint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window_, &ps);
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  DrawBitmap(dc, picture_.Get(), 0, 0);
  for (size_t i = 0; i < images_.size() && i < image_bitmaps_.size(); ++i)
    DrawBitmap(dc, image_bitmaps_[i].Get(), TwipsToPixelsX(images_[i].left), TwipsToPixelsY(images_[i].top));
  const HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  for (const Label& label : labels_) {
    RECT box{TwipsToPixelsX(label.place.left), TwipsToPixelsY(label.place.top),
             TwipsToPixelsX(label.place.left + label.place.width), TwipsToPixelsY(label.place.top + label.place.height)};
    SetTextColor(dc, label.color);
    DrawTextA(dc, label.caption.c_str(), -1, &box, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  }
  SelectObject(dc, old_font);
  EndPaint(window_, &ps);
}

}  // namespace forms
