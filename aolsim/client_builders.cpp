// How the core makes windows for the features and for trees from data, and orders the MDI children.
// Each window gets a record; system-class windows are subclassed so they run the recording
// procedure too; a child goes below its elder siblings, so the child order is the order of making.
// All of it is the client's own doing: nothing it sends is recorded.
#include "aolsim/client_core.h"

#include "aolsim/window_classes.h"

namespace aolsim {
namespace {

constexpr UINT kFirstMdiChildId = 50000;

}  // namespace

// A system-class window runs the recording procedure in place of its own, which becomes its base.
HWND ClientCore::Subclass(HWND hwnd, const std::string& window_class) {
  WindowRecord& record = windows_[hwnd];
  record.window_class = window_class;
  record.base = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
  return hwnd;
}

HWND ClientCore::Create(HWND parent, const std::string& window_class, const std::string& caption,
                        DWORD style, RECT place, ClientFeature* feature) {
  ++depth_;
  EnsureClass(window_class);
  const bool child = parent != nullptr;
  DWORD full_style = style;
  if (child) {
    full_style |= WS_CHILD | WS_VISIBLE;
  } else if ((style & WS_POPUP) == 0) {
    full_style |= WS_OVERLAPPEDWINDOW;
  }
  HWND hwnd = CreateWindowExA(0, window_class.c_str(), caption.c_str(), full_style, place.left,
                              place.top, place.right - place.left, place.bottom - place.top,
                              parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (hwnd != nullptr) {
    if (IsSystemClass(window_class)) {
      Subclass(hwnd, window_class);
    } else {
      RecordFor(hwnd).window_class = window_class;
    }
    windows_[hwnd].feature = feature;
    // Children keep the order they were made in: each goes below its elder siblings.
    if (child) SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  --depth_;
  return hwnd;
}

HWND ClientCore::CreateMdiClient(HWND frame, RECT place) {
  CLIENTCREATESTRUCT mdi{};
  mdi.idFirstChild = kFirstMdiChildId;
  ++depth_;
  HWND created = CreateWindowExA(0, "MDICLIENT", nullptr,
                                 WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                                 place.left, place.top, place.right - place.left,
                                 place.bottom - place.top, frame, nullptr,
                                 GetModuleHandleA(nullptr), &mdi);
  --depth_;
  if (created != nullptr) mdi_client_ = Subclass(created, "MDIClient");
  return created;
}

HWND ClientCore::CreateAolChild(const std::string& caption, RECT place, ClientFeature* feature) {
  if (mdi_client_ == nullptr) return nullptr;
  EnsureClass("AOL Child");
  MDICREATESTRUCTA create{};
  create.szClass = "AOL Child";
  create.szTitle = caption.c_str();
  create.hOwner = GetModuleHandleA(nullptr);
  const int offset = (next_place_++ % 8) * 16;
  create.x = place.left + offset;
  create.y = place.top + offset;
  create.cx = place.right - place.left;
  create.cy = place.bottom - place.top;
  create.style = WS_CLIPCHILDREN | WS_VISIBLE;
  ++depth_;
  HWND child = reinterpret_cast<HWND>(
      SendMessageA(mdi_client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  if (child != nullptr) {
    WindowRecord& record = RecordFor(child);
    record.window_class = "AOL Child";
    record.feature = feature;
    // The newest window is the client's top one, first in its MDI client's child order.
    SendMessageA(mdi_client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  --depth_;
  return child;
}

void ClientCore::ShowTopLevel(HWND window) {
  ++depth_;
  ShowWindow(window, options_.activate_windows ? SW_SHOW : SW_SHOWNOACTIVATE);
  --depth_;
}

void ClientCore::ActivateAolChild(HWND child) {
  if (mdi_client_ == nullptr) return;
  ++depth_;
  SendMessageA(mdi_client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
  SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  --depth_;
}

HWND ClientCore::Build(HWND parent, const WindowShape& shape) {
  HWND window = nullptr;
  ++depth_;
  if (parent != nullptr && parent == mdi_client_) {
    window = CreateAolChild(shape.caption, Place(30, 30, 360, 240));
  } else {
    DWORD style = 0;
    if (IsSystemClass(shape.window_class) || shape.window_class == "RICHCNTL") style |= WS_BORDER;
    window = Create(parent, shape.window_class, shape.caption, style,
                    parent == nullptr ? Place(100, 100, 360, 240) : Place(4, 4, 120, 24));
    if (window != nullptr && parent == nullptr) ShowTopLevel(window);
  }
  if (window != nullptr) {
    windows_[window].extra_length = shape.extra_reported_length;
    if (!shape.items.empty()) SetListItems(window, shape.items);
    for (const WindowShape& child : shape.children) Build(window, child);
  }
  --depth_;
  return window;
}

HWND ClientCore::AddAolChild(const WindowShape& shape) { return Build(mdi_client_, shape); }

void ClientCore::SetListItems(HWND list, const std::vector<std::string>& items) {
  ++depth_;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  --depth_;
}

}  // namespace aolsim
