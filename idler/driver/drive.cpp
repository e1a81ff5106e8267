// larkidle_drive.exe: works the program's windows from outside as a person would, one action per
// run, for the run command when nobody is at the screen. Windows are found by class and caption,
// buttons by caption, and presses are posted BM_CLICKs (a sent one would wait on handlers that
// pause).
//
//   larkidle_drive wait FORM            waits until the form is visible
//   larkidle_drive gone FORM            waits until no such form exists
//   larkidle_drive press FORM BUTTON    presses the button
//   larkidle_drive type FORM TEXT       sets the text of the form's first text box
//   larkidle_drive rect FORM            prints the form's outer rectangle as WxH+X+Y
//
// Each waits up to 30 seconds and exits with 1 when the window does not come (or go).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kFormClass[] = "LarkIdleForm";

template <typename Condition>
bool WaitFor(Condition condition) {
  for (int i = 0; i < 3000; ++i) {
    if (condition()) return true;
    Sleep(10);
  }
  return false;
}

HWND VisibleForm(const char* caption) {
  const HWND form = FindWindowA(kFormClass, caption);
  return form && IsWindowVisible(form) ? form : nullptr;
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "larkidle_drive: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: larkidle_drive wait|gone|press|type|rect FORM [BUTTON|TEXT]");
  const std::string action = argv[1];
  const char* caption = argv[2];
  if (action == "gone") return WaitFor([&] { return !FindWindowA(kFormClass, caption); }) ? 0 : Fail("still there");

  HWND form = nullptr;
  if (!WaitFor([&] { return (form = VisibleForm(caption)) != nullptr; })) return Fail(std::string("no form ") + caption);
  if (action == "wait") return 0;
  if (action == "rect") {
    RECT r{};
    GetWindowRect(form, &r);
    std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
  }
  if (argc < 4) return Fail("missing argument");
  if (action == "press") {
    HWND button = nullptr;
    if (!WaitFor([&] { return (button = FindWindowExA(form, nullptr, "Button", argv[3])) != nullptr; }))
      return Fail(std::string("no button ") + argv[3]);
    PostMessageA(button, BM_CLICK, 0, 0);
    return 0;
  }
  if (action == "type") {
    const HWND box = FindWindowExA(form, nullptr, "Edit", nullptr);
    if (!box) return Fail("no text box");
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
    return 0;
  }
  return Fail("unknown action " + action);
}
