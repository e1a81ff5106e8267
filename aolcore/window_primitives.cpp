#include "aolcore/window_primitives.h"

#include <vector>

namespace {

// Foreign windows report lengths that do not match what they deliver, so a read's buffer is never
// sized by the report alone: the result keeps exactly the reported length, the buffer has slack.
constexpr size_t kReadSlack = 1024;

size_t ReportedLength(LRESULT length) { return length > 0 ? static_cast<size_t>(length) : 0; }

}  // namespace

void HideWindowByHandle(HWND window) {
  if (window) ShowWindow(window, SW_HIDE);
}

void ShowWindowByHandle(HWND window) {
  if (window) ShowWindow(window, SW_SHOW);
}

void PostCloseToWindow(HWND window) {
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
}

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
  const size_t n = ReportedLength(GetWindowTextLengthA(window));
  std::vector<char> buffer(n + 1 + kReadSlack, '\0');
  GetWindowTextA(window, buffer.data(), static_cast<int>(n + 1));
  return std::string(buffer.data(), n);
}

std::string ReadWindowText(HWND window) {
  if (!window) return "";
  const size_t n = ReportedLength(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
  std::vector<char> buffer(n + 1 + kReadSlack, '\0');
  SendMessageA(window, WM_GETTEXT, n + 1, reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data(), n);
}

std::string ReadFirstListItemText(HWND list) {
  if (!list) return "";
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, 0, 0);
  if (length < 0) return "";
  const size_t n = static_cast<size_t>(length);
  // LB_GETTEXT takes no buffer size, so the slack is all that stands between a list whose item
  // grew since the length answer and our heap.
  std::vector<char> buffer(n + 1 + kReadSlack, '\0');
  SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data(), n);
}

void SetFormTopmost(HWND form) {
  if (form) SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void ClearFormTopmost(HWND form) {
  if (form) SetWindowPos(form, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}
