// The menu is shown from a timer callback, outside every window procedure of the client, so that
// what the product sends the client while the menu's loop runs is recorded as at the top of the
// core's own loop. The menu's loop hands each message it takes to the thread's message-filter hook
// first: that is where the keys posted to the menu window are recorded.
//
// The menu runs its item on the character its loop makes of Enter's key down, which can come
// before the key up has been posted; the key up would then find the menu gone and go unrecorded.
// So the hook holds that character back until the key up has come (at most kEnterHoldMs), and
// every key press posted to the menu is recorded whole.
//
// The menu's showing is taken as it is asked for (WM_WINDOWPOSCHANGING with SWP_SHOWWINDOW), just
// before it is visible: whoever waits for it to be visible is still waiting then.
#include "aolsim/toolbar_menus.h"

#include <algorithm>

#include "aolsim/client_core.h"
#include "aolsim/window_classes.h"

namespace aolsim {
namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT kEnterHoldMs = 200;
constexpr char kMenuClass[] = "#32768";

thread_local ToolbarMenus* tracking_menus = nullptr;

// A hook of the calling thread for the life of the object.
class ThreadHook {
 public:
  ThreadHook(int type, HOOKPROC proc)
      : hook_(SetWindowsHookExA(type, proc, nullptr, GetCurrentThreadId())) {}
  ~ThreadHook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  }
  ThreadHook(const ThreadHook&) = delete;
  ThreadHook& operator=(const ThreadHook&) = delete;

 private:
  HHOOK hook_;
};

bool IsMenuWindow(HWND window) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, kMenuClass) == 0;
}

PointerPosition Pointer() {
  POINT at{};
  GetCursorPos(&at);
  return {at.x, at.y};
}

double PerformanceSeconds() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Which of its toolbar's icons this is, from 1.
int IconNumber(HWND icon) {
  const HWND toolbar = GetParent(icon);
  int number = 0;
  for (HWND child = FindWindowExA(toolbar, nullptr, "_AOL_Icon", nullptr); child != nullptr;
       child = FindWindowExA(toolbar, child, "_AOL_Icon", nullptr)) {
    ++number;
    if (child == icon) return number;
  }
  return 0;
}

}  // namespace

ToolbarMenus::~ToolbarMenus() {
  for (HWND window : hidden_menu_windows_) DestroyWindow(window);
}

void ToolbarMenus::SetMenu(int icon, MenuShape items, MenuShowing showing) {
  if (items.empty()) {
    menus_.erase(icon);
  } else {
    menus_[icon] = Setup{std::move(items), showing};
  }
}

void ToolbarMenus::SetClientMenus(MenuShowing showing) {
  for (int icon : {3, 6, 10}) SetMenu(icon, ClientToolbarMenu(icon), showing);
}

HWND ToolbarMenus::CreateHiddenMenuWindow() {
  // Made directly, not through the core: registering a class of this name would hide the system's.
  HWND window = CreateWindowExA(0, kMenuClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr) hidden_menu_windows_.push_back(window);
  return window;
}

bool ToolbarMenus::OnToolbarIcon(HWND icon, int number) {
  pointer_at_clicks_.push_back(Pointer());
  auto found = menus_.find(number);
  if (found == menus_.end()) return false;
  const MenuShowing& showing = found->second.showing;
  if (showing.when == MenuShowing::When::kNever) return true;
  const UINT delay = showing.when == MenuShowing::When::kLate
                         ? static_cast<UINT>(std::max(showing.late_ms, 0))
                         : 0;
  SetTimer(icon, kShowTimer, std::max<UINT>(delay, USER_TIMER_MINIMUM), ShowWhenDue);
  return true;
}

void ToolbarMenus::IconGone(HWND) {
  if (tracking_) EndMenu();
}

void CALLBACK ToolbarMenus::ShowWhenDue(HWND icon, UINT, UINT_PTR timer, DWORD) {
  KillTimer(icon, timer);
  if (ClientCore* core = ThreadClient()) core->ToolbarPopups().Track(icon);
}

void ToolbarMenus::Track(HWND icon) {
  if (tracking_) return;
  const int number = IconNumber(icon);
  auto found = menus_.find(number);
  if (found == menus_.end()) return;
  MenuCommands commands(2000);
  HMENU popup = commands.BuildPopup(found->second.items);
  if (popup == nullptr) return;
  RECT below{};
  GetWindowRect(icon, &below);
  UINT chosen = 0;
  {
    ThreadHook input(WH_MSGFILTER, MenuInput);
    ThreadHook calls(WH_CALLWNDPROC, MenuWindowCalls);
    tracking_menus = this;
    tracking_ = true;
    chosen = static_cast<UINT>(TrackPopupMenuEx(
        popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, below.left,
        below.bottom, core_.Frame().Window(), nullptr));
    tracking_ = false;
    tracking_menus = nullptr;
  }
  if (release_timer_ != 0) KillTimer(nullptr, release_timer_);
  release_timer_ = 0;
  enter_down_ = false;
  held_enter_ = nullptr;
  const MenuItemShape* item = commands.Find(chosen);
  const std::string keyword = item == nullptr ? "" : item->keyword;
  picks_.push_back({number, item == nullptr ? "" : item->text});
  DestroyMenu(popup);
  if (!keyword.empty()) core_.OfferKeyword(keyword);
}

LRESULT CALLBACK ToolbarMenus::MenuInput(int code, WPARAM wparam, LPARAM lparam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lparam);
  if (code == MSGF_MENU && tracking_menus != nullptr && msg != nullptr &&
      tracking_menus->MenuMessage(*msg)) {
    return TRUE;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

bool ToolbarMenus::MenuMessage(const MSG& msg) {
  const bool key = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP ||
                   msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP;
  if (key && IsMenuWindow(msg.hwnd)) {
    core_.Log().Add({msg.hwnd, kMenuClass, msg.message, msg.wParam, msg.lParam, "", Delivery::kPosted});
    if (msg.wParam == VK_RETURN && msg.message == WM_KEYDOWN) enter_down_ = true;
    if (msg.wParam == VK_RETURN && msg.message == WM_KEYUP) {
      enter_down_ = false;
      ReleaseEnter();
    }
    return false;
  }
  if (msg.message == WM_CHAR && msg.wParam == VK_RETURN && enter_down_ && held_enter_ == nullptr &&
      IsMenuWindow(msg.hwnd)) {
    held_enter_ = msg.hwnd;
    release_timer_ = SetTimer(nullptr, 0, kEnterHoldMs, ReleaseHeldEnter);
    return true;
  }
  return false;
}

void ToolbarMenus::ReleaseEnter() {
  if (release_timer_ != 0) KillTimer(nullptr, release_timer_);
  release_timer_ = 0;
  if (held_enter_ == nullptr) return;
  PostMessageA(held_enter_, WM_CHAR, VK_RETURN, 0);
  held_enter_ = nullptr;
}

void CALLBACK ToolbarMenus::ReleaseHeldEnter(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (tracking_menus == nullptr) return;
  tracking_menus->release_timer_ = 0;
  tracking_menus->enter_down_ = false;
  tracking_menus->ReleaseEnter();
}

LRESULT CALLBACK ToolbarMenus::MenuWindowCalls(int code, WPARAM wparam, LPARAM lparam) {
  const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && tracking_menus != nullptr && call != nullptr &&
      call->message == WM_WINDOWPOSCHANGING &&
      (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW) != 0 &&
      IsMenuWindow(call->hwnd)) {
    tracking_menus->shown_at_.push_back(PerformanceSeconds());
    tracking_menus->pointer_at_shown_.push_back(Pointer());
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace aolsim
