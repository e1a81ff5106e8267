// Only messages from outside the client are recorded: those sent from another thread or process
// (InSendMessageEx) reaching the outermost of the client's procedures, and posted ones as the loop
// takes them from the queue. What the client's own code and Windows on its behalf send while a
// message is being handled is nested deeper and left out. Every window answers WM_CLOSE by closing
// and may misreport its text length; the rest of its behaviour is its feature's.
#include "aolsim/client_core.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "aolsim/window_classes.h"

namespace aolsim {
namespace {

// Messages Windows generates in the queue by itself; nobody outside posted them.
bool IsGeneratedQueueMessage(UINT message) {
  switch (message) {
    case WM_PAINT: case WM_TIMER: case 0x0118 /* WM_SYSTIMER */: case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: case WM_MOUSELEAVE: case WM_NCMOUSELEAVE: case WM_MOUSEHOVER:
    case 0x003F:  // the MDI client posts itself a scroll-range update after child changes
      return true;
    default:
      return false;
  }
}

}  // namespace

ClientCore::ClientCore(ClientOptions options, ClientEvents events)
    : options_(options),
      events_(std::move(events)),
      frame_(*this),
      rooms_(*this),
      ims_(*this),
      boxes_(*this),
      received_ims_(*this),
      online_checks_(*this),
      members_(*this),
      member_infos_(*this),
      toolbar_menus_(*this),
      mail_lists_(*this),
      mail_(*this),
      menu_bar_(*this),
      profiles_(*this),
      preferences_(*this),
      parental_(*this),
      features_{&frame_,         &rooms_,       &ims_,     &boxes_,        &received_ims_,
                &online_checks_, &members_,     &member_infos_, &toolbar_menus_, &mail_lists_,
                &mail_,          &profiles_,    &preferences_,  &parental_} {
  SetThreadClient(this);
}

ClientCore::~ClientCore() {
  DestroyAll();
  SetThreadClient(nullptr);
}

void ClientCore::DestroyAll() {
  ++depth_;
  while (!windows_.empty()) {
    // Destroying a top-level window takes its children with it; a child whose parent is not ours
    // goes on its own.
    HWND window = windows_.begin()->first;
    HWND root = GetAncestor(window, GA_ROOT);
    if (root != nullptr && windows_.count(root) != 0) window = root;
    if (!DestroyWindow(window)) windows_.erase(window);
  }
  --depth_;
}

void ClientCore::RunMessageLoop() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
}

bool ClientCore::Dispatch(MSG& msg) {
  if (msg.message == WM_QUIT) return false;
  if (msg.hwnd != nullptr && windows_.count(msg.hwnd) != 0 &&
      !IsGeneratedQueueMessage(msg.message)) {
    log_.Add({msg.hwnd, windows_[msg.hwnd].window_class, msg.message, msg.wParam, msg.lParam, "",
              Delivery::kPosted});
  }
  if (mdi_client_ != nullptr && TranslateMDISysAccel(mdi_client_, &msg)) return true;
  if (options_.translate_keys) TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

ClientCore::WindowRecord& ClientCore::RecordFor(HWND hwnd) {
  auto found = windows_.find(hwnd);
  if (found != windows_.end()) return found->second;
  // First message of a window of one of the client's registered classes, still being created.
  char name[256] = {};
  GetClassNameA(hwnd, name, sizeof name);
  WindowRecord& record = windows_[hwnd];
  record.window_class = name;
  record.base = BaseProcOfClass(name);
  if (record.base == nullptr) record.base = DefWindowProcA;
  return record;
}

LRESULT ClientCore::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowRecord& record = RecordFor(hwnd);
  if (depth_ == 0 &&
      (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK)) != 0) {
    RecordedMessage recorded{hwnd, record.window_class, message, wparam, lparam, "",
                             Delivery::kSent};
    if (message == WM_SETTEXT && lparam != 0) recorded.text = reinterpret_cast<const char*>(lparam);
    log_.Add(std::move(recorded));
  }
  ++depth_;
  const LRESULT result = Behave(hwnd, message, wparam, lparam);
  --depth_;
  return result;
}

LRESULT ClientCore::CallBase(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto found = windows_.find(hwnd);
  WNDPROC base = found == windows_.end() ? DefWindowProcA : found->second.base;
  return CallWindowProcA(base, hwnd, message, wparam, lparam);
}

// Handlers that may destroy the window return at once, touching nothing of it afterwards.
LRESULT ClientCore::Behave(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowRecord& record = windows_[hwnd];
  switch (message) {
    case WM_CLOSE:
      if (record.feature == nullptr || !record.feature->Closing(hwnd)) CloseWindow(hwnd);
      return 0;
    case WM_GETTEXTLENGTH:
    case LB_GETTEXTLEN: {
      const int extra = record.extra_length;
      const LRESULT length = CallBase(hwnd, message, wparam, lparam);
      if (length < 0 || extra == 0) return length;  // a missing item stays LB_ERR
      // A report near 2^31 stays the largest one a 32-bit answer can give.
      const int64_t reported = static_cast<int64_t>(length) + extra;
      return static_cast<LRESULT>(std::min<int64_t>(reported, std::numeric_limits<LRESULT>::max()));
    }
    case WM_NCDESTROY: {
      const LRESULT result = CallBase(hwnd, message, wparam, lparam);
      Forget(hwnd);
      return result;
    }
    default:
      break;
  }
  if (record.feature != nullptr) {
    if (auto handled = record.feature->Handle(hwnd, message, wparam, lparam)) return *handled;
  }
  return CallBase(hwnd, message, wparam, lparam);
}

void ClientCore::Forget(HWND hwnd) {
  auto found = windows_.find(hwnd);
  ClientFeature* feature = found == windows_.end() ? nullptr : found->second.feature;
  windows_.erase(hwnd);
  if (hwnd == mdi_client_) mdi_client_ = nullptr;
  if (feature != nullptr) feature->Forget(hwnd);
}

void ClientCore::OfferKeyword(const std::string& keyword) {
  for (ClientFeature* feature : features_) {
    if (feature->OnKeyword(keyword)) return;
  }
}

void ClientCore::OfferToolbarIcon(HWND icon, int number) {
  for (ClientFeature* feature : features_) {
    if (feature->OnToolbarIcon(icon, number)) return;
  }
}

void ClientCore::MisreportTextLength(HWND control, int extra) {
  auto found = windows_.find(control);
  if (found != windows_.end()) found->second.extra_length = extra;
}

void ClientCore::CloseWindow(HWND window) {
  ++depth_;
  HWND parent = GetParent(window);
  if (parent != nullptr && parent == mdi_client_) {
    SendMessageA(mdi_client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
  } else if (windows_.count(window) != 0) {
    DestroyWindow(window);
  }
  --depth_;
}

}  // namespace aolsim
