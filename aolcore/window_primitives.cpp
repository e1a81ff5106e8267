/*
 * Turns each operation into Win32 calls, skipped for a null handle. Sent messages return after the
 * window has handled them, while posted ones are merely queued, so their effect comes later. The
 * reads share one pattern: ask for the length, size a ForeignTextBuffer from it, let the window
 * fill it and return its Text().
 */
#include "aolcore/window_primitives.h"

#include "aolcore/foreign_text_buffer.h"

void HideWindowByHandle(HWND window) {
  if (window) ShowWindow(window, SW_HIDE);
}

void ShowWindowByHandle(HWND window) {
  if (window) ShowWindow(window, SW_SHOW);
}

// Posted so that the caller is not held up: a sent WM_CLOSE would not return while the window
// showed a modal box in answer.
void PostCloseToWindow(HWND window) {
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
}

// The pointer must stay valid until the control has copied the text, which sending guarantees. The
// text ends at its first NUL.
void SetWindowTextByMessage(HWND window, const std::string& text) {
  if (window) SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void DeliverClick(HWND window, MessageForm how) {
  if (!window) return;
  if (how == MessageForm::kSent) {
    SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
    SendMessageA(window, WM_LBUTTONUP, 0, 0);
  } else {
    PostMessageA(window, WM_LBUTTONDOWN, 0, 0);
    PostMessageA(window, WM_LBUTTONUP, 0, 0);
  }
}

void DeliverKeyPress(HWND window, WPARAM virtual_key, MessageForm how) {
  if (!window) return;
  if (how == MessageForm::kSent) {
    SendMessageA(window, WM_KEYDOWN, virtual_key, 0);
    SendMessageA(window, WM_KEYUP, virtual_key, 0);
  } else {
    PostMessageA(window, WM_KEYDOWN, virtual_key, 0);
    PostMessageA(window, WM_KEYUP, virtual_key, 0);
  }
}

void SendClickToWindow(HWND window) { DeliverClick(window, MessageForm::kSent); }

void SendSpacePressToWindow(HWND window) { DeliverKeyPress(window, VK_SPACE, MessageForm::kSent); }

std::string ReadWindowCaption(HWND window) {
  if (!window) return "";
  ForeignTextBuffer buffer(GetWindowTextLengthA(window));
  GetWindowTextA(window, buffer.Data(), static_cast<int>(buffer.Room()));
  return buffer.Text();
}

// GetWindowTextA cannot fetch a control's text from another process, so this read sends WM_GETTEXT
// itself.
std::string ReadWindowText(HWND window) {
  if (!window) return "";
  ForeignTextBuffer buffer(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
  SendMessageA(window, WM_GETTEXT, buffer.Room(), reinterpret_cast<LPARAM>(buffer.Data()));
  return buffer.Text();
}

std::string ReadFirstListItemText(HWND list) {
  if (!list) return "";
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, 0, 0);
  // An empty list answers LB_ERR, which is -1, and must not become a buffer size.
  if (length < 0) return "";
  ForeignTextBuffer buffer(length);
  // LB_GETTEXT takes no buffer size: the list writes the whole item, so an item longer than any
  // buffer we would make is not read at all.
  if (!buffer.HoldsReport()) return "";
  SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer.Data()));
  return buffer.Text();
}

void SetFormTopmost(HWND form) {
  // The four zeros are ignored because of the two flags, so the form keeps its place and size.
  if (form) SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void ClearFormTopmost(HWND form) {
  if (form) SetWindowPos(form, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}
