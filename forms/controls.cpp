/*
 * Keeps each control's text, enabled and visible state in members, so that they hold with or
 * without a window. The setters store the value first and then pass it on to the window if there
 * is one. Create builds the window from those members, and Forget takes the text back before the
 * form's window goes, ready for the next Create.
 */
#include "forms/controls.h"

#include <vector>

namespace forms {

WindowedControl::WindowedControl(const char* window_class, DWORD style, DWORD ex_style, std::string text,
                                 TwipsRect place, bool tab_stop)
    : window_class_(window_class), style_(style), ex_style_(ex_style), tab_stop_(tab_stop), text_(std::move(text)),
      place_(place) {}

std::string WindowedControl::Text() const {
  if (!window_) return text_;
  const int length = GetWindowTextLengthA(window_);
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(window_, buffer.data(), length + 1);
  // Cut to the count really copied: "Stop" needs a buffer of 5 for the terminator but returns 4
  // characters, and a failed read returns "".
  return std::string(buffer.data(), static_cast<size_t>(got > 0 ? got : 0));
}

void WindowedControl::SetText(const std::string& text) {
  text_ = text;
  if (window_) SetWindowTextA(window_, text_.c_str());
}

void WindowedControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!window_) return;
  // A disabled control that kept the focus would leave the keyboard dead: pass it on in tab order.
  if (!enabled && GetFocus() == window_)
    if (HWND next = GetNextDlgTabItem(GetParent(window_), window_, FALSE); next && next != window_) ::SetFocus(next);
  EnableWindow(window_, enabled ? TRUE : FALSE);
}

void WindowedControl::SetVisible(bool visible) {
  visible_ = visible;
  // SW_SHOWNA shows the control without activating it.
  if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

void WindowedControl::SetFocus() {
  if (window_) ::SetFocus(window_);
}

bool WindowedControl::TakesFocus() const { return window_ && tab_stop_ && enabled_ && visible_; }

void WindowedControl::Create(HWND parent, int id, HFONT font) {
  DWORD style = style_ | WS_CHILD | (tab_stop_ ? WS_TABSTOP : 0);
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  // For a child window the menu argument carries the control id, which the form turns back into an
  // index: 102 is controls_[2].
  window_ = CreateWindowExA(ex_style_, window_class_, text_.c_str(), style, TwipsToPixelsX(place_.left),
                            TwipsToPixelsY(place_.top), TwipsToPixelsX(place_.width), CreationHeight(), parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (!window_) return;
  SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // A combo box takes no text from its creation.
  if (!text_.empty() && GetWindowTextLengthA(window_) == 0) SetWindowTextA(window_, text_.c_str());
  Created();
}

int WindowedControl::CreationHeight() const { return TwipsToPixelsY(place_.height); }

void WindowedControl::Forget() {
  if (window_) {
    // Must run while window_ is still set, since Text would otherwise return the old text_ and
    // lose what the user typed. A second Forget finds no window and leaves the kept text alone.
    text_ = Text();
    Forgetting();
  }
  window_ = nullptr;
}

CommandButton::CommandButton(std::string caption, TwipsRect place)
    : WindowedControl("Button", BS_PUSHBUTTON, 0, std::move(caption), place) {}

void CommandButton::Click() { RunHandler(on_click_, "click"); }

TextBox::TextBox(std::string text, TwipsRect place)
    : WindowedControl("Edit", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, std::move(text), place) {}

}  // namespace forms

namespace forms {

// SS_NOPREFIX shows "&" as it is; the final false keeps the text out of the tab order and makes
// TakesFocus refuse it.
StaticText::StaticText(std::string text, TwipsRect place)
    : WindowedControl("Static", SS_LEFT | SS_NOPREFIX, 0, std::move(text), place, false) {}

}  // namespace forms
