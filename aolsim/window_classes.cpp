// Registration is process-wide in Windows while each client lives on one thread, so the class table
// is shared under a lock and the client is found through a thread-local pointer.
#include "aolsim/window_classes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "aolsim/client_core.h"

namespace aolsim {
namespace {

// Each thread has its own copy, null until SetThreadClient runs on that thread, so reading it
// takes no lock. It does not own the client.
thread_local ClientCore* thread_client = nullptr;

std::mutex class_mutex;
// Maps the lower-cased class name to its base procedure. Hold class_mutex for as long as the
// returned reference is in use.
std::map<std::string, WNDPROC>& ClassTable() {
  static std::map<std::string, WNDPROC> table;
  return table;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The client's own controls draw their caption so the shown windows can be read on screen.
LRESULT CALLBACK PlainControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT area;
    GetClientRect(hwnd, &area);
    char caption[256] = {};
    GetWindowTextA(hwnd, caption, sizeof caption);
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, caption, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK FrameBaseProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Looked up at every message because the MDI client is a child and can exist only after its
  // frame; until then the handle is null and DefFrameProcA acts as DefWindowProcA.
  HWND mdi_client = FindWindowExA(hwnd, nullptr, "MDIClient", nullptr);
  return DefFrameProcA(hwnd, mdi_client, message, wparam, lparam);
}

// Runs under the lock EnsureClass holds. The class is registered with RecordingProc, while its own
// procedure is returned for the table: "_AOL_Edit" has the key "_aol_edit", so it copies EDIT's
// settings and returns EDIT's procedure.
WNDPROC RegisterClassFor(const std::string& window_class, const std::string& key) {
  static const std::map<std::string, const char*> superclasses = {
      {"richcntl", "EDIT"}, {"_aol_edit", "EDIT"}, {"_aol_listbox", "LISTBOX"},
      {"_aol_tree", "LISTBOX"}};
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  WNDPROC base = PlainControlProc;
  if (auto super = superclasses.find(key); super != superclasses.end()) {
    // Brings over the system class's style and extra window bytes too, which its procedure needs
    // to keep its state.
    GetClassInfoExA(nullptr, super->second, &wc);
    wc.cbSize = sizeof wc;
    base = wc.lpfnWndProc;
  } else {
    if (key == "aol child") base = DefMDIChildProcA;
    if (key == "aol frame25") base = FrameBaseProc;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.style = CS_HREDRAW | CS_VREDRAW;
  }
  wc.hInstance = instance;
  wc.lpszClassName = window_class.c_str();
  wc.lpfnWndProc = RecordingProc;
  // A class left registered by an earlier client of this process is as good as a new one.
  RegisterClassExA(&wc);
  return base;
}

}  // namespace

void SetThreadClient(ClientCore* core) { thread_client = core; }
ClientCore* ThreadClient() { return thread_client; }

bool IsSystemClass(const std::string& window_class) {
  static const char* const system[] = {"edit", "button", "static", "listbox", "combobox",
                                       "#32770", "mdiclient", "scrollbar"};
  const std::string key = Lower(window_class);
  return std::any_of(std::begin(system), std::end(system),
                     [&](const char* name) { return key == name; });
}

WNDPROC EnsureClass(const std::string& window_class) {
  if (IsSystemClass(window_class)) return nullptr;
  const std::string key = Lower(window_class);
  // Held from the lookup to the insertion, so two threads asking for the same new name cannot both
  // register it.
  std::lock_guard lock(class_mutex);
  auto& table = ClassTable();
  if (auto found = table.find(key); found != table.end()) return found->second;
  WNDPROC base = RegisterClassFor(window_class, key);
  table[key] = base;
  return base;
}

// Only looks up, never registers: null means a name EnsureClass has not registered, or a system
// class, which never enters the table.
WNDPROC BaseProcOfClass(const std::string& window_class) {
  std::lock_guard lock(class_mutex);
  auto& table = ClassTable();
  auto found = table.find(Lower(window_class));
  return found == table.end() ? nullptr : found->second;
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Windows runs a window's procedure on the thread that created the window, so the thread's own
  // pointer is the one to ask. Messages that arrive while it is null get the default handling.
  ClientCore* core = thread_client;
  if (core == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  return core->HandleMessage(hwnd, message, wparam, lparam);
}

}  // namespace aolsim
