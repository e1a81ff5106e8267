// How the stand-in answers: Enter in a chat input box appends the line to that room's transcript,
// Enter in the keyword box opens what the keyword names, a click on a send-IM window's 9th icon
// sends or refuses the IM, a space press on a message box button closes the box, WM_CLOSE closes.
// Only messages from outside the client are recorded: those sent from another thread or process
// (InSendMessageEx) reaching the outermost of the client's procedures, and posted ones as the loop
// takes them from the queue. What the client's own code and Windows on its behalf send while a
// message is being handled is nested deeper and left out.
#include "aolsim/client_core.h"

#include <algorithm>
#include <cctype>

#include "aolsim/window_classes.h"

namespace aolsim {
namespace {

constexpr int kSendIconNumber = 9;
constexpr const char kImLinkPrefix[] = "aol://9293:";
constexpr UINT kFirstMdiChildId = 50000;

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool StartsWithIgnoringCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
  const int got = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return text;
}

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

constexpr RECT Place(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace

ClientCore::ClientCore(ClientOptions options, ClientEvents events)
    : options_(options), events_(std::move(events)) {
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
      CloseWindow(hwnd);
      return 0;
    case WM_GETTEXTLENGTH: {
      const int extra = record.extra_length;
      return CallBase(hwnd, message, wparam, lparam) + extra;
    }
    case LB_GETTEXTLEN: {
      const int extra = record.extra_length;
      const LRESULT length = CallBase(hwnd, message, wparam, lparam);
      return length < 0 ? length : length + extra;  // a missing item stays LB_ERR
    }
    case WM_NCDESTROY: {
      const LRESULT result = CallBase(hwnd, message, wparam, lparam);
      Forget(hwnd);
      return result;
    }
    default:
      break;
  }
  switch (record.role) {
    case Role::kMainFrame:
      if (message == WM_SIZE) {
        LayOutMainFrame();
        return 0;
      }
      break;
    case Role::kKeywordBox:
    case Role::kChatInput:
      if (message == WM_CHAR && wparam == VK_RETURN) {
        const std::string typed = TextOf(hwnd);
        const Role role = record.role;
        const HWND room = record.owner;
        SetWindowTextA(hwnd, "");
        if (role == Role::kKeywordBox) {
          SubmitKeyword(typed);
        } else {
          AppendChatLine(room, typed);
        }
        return 0;
      }
      if (message == WM_CHAR) {
        // Typed characters join the end of the text, wherever WM_SETTEXT left the caret.
        const LRESULT end = CallBase(hwnd, WM_GETTEXTLENGTH, 0, 0);
        CallBase(hwnd, EM_SETSEL, static_cast<WPARAM>(end), end);
      }
      break;
    case Role::kImIcon:
      if (message == WM_LBUTTONDOWN) {
        record.button_down = true;
        return 0;
      }
      if (message == WM_LBUTTONUP) {
        const bool clicked = record.button_down;
        record.button_down = false;
        if (clicked && record.icon_number == kSendIconNumber) ClickSendIcon(record.owner);
        return 0;
      }
      break;
    case Role::kMessageBoxButton:
      if (message == WM_KEYDOWN && wparam == VK_SPACE) {
        record.space_down = true;
        return 0;
      }
      if (message == WM_KEYUP && wparam == VK_SPACE) {
        if (record.space_down) {
          DestroyWindow(record.owner);
          return 0;
        }
        return 0;
      }
      break;
    case Role::kMessageBox:
      // A person clicking a button of the shown box.
      if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
        DestroyWindow(hwnd);
        return 0;
      }
      break;
    case Role::kPlain:
      break;
  }
  return CallBase(hwnd, message, wparam, lparam);
}

void ClientCore::Forget(HWND hwnd) {
  windows_.erase(hwnd);
  rooms_.erase(hwnd);
  im_windows_.erase(hwnd);
  if (hwnd == mdi_client_) mdi_client_ = nullptr;
  if (hwnd == outer_toolbar_) outer_toolbar_ = nullptr;
  if (hwnd == toolbar_) toolbar_ = nullptr;
  if (hwnd == keyword_box_) keyword_box_ = nullptr;
  if (hwnd == main_frame_) {
    main_frame_ = nullptr;
    if (events_.main_frame_closed) events_.main_frame_closed();
  }
}

HWND ClientCore::Create(HWND parent, const std::string& window_class, const std::string& caption,
                        DWORD style, RECT place) {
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
      WindowRecord& record = windows_[hwnd];
      record.window_class = window_class;
      record.base = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
    } else {
      RecordFor(hwnd).window_class = window_class;
    }
    // Children keep the order they were made in: each goes below its elder siblings.
    if (child) SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  --depth_;
  return hwnd;
}

void ClientCore::ShowTopLevel(HWND window) {
  ++depth_;
  ShowWindow(window, options_.activate_windows ? SW_SHOW : SW_SHOWNOACTIVATE);
  --depth_;
}

HWND ClientCore::CreateMainFrame(const MainFrameOptions& options) {
  if (main_frame_ != nullptr) return main_frame_;
  ++depth_;
  main_frame_ = Create(nullptr, "AOL Frame25", "America Online", WS_CLIPCHILDREN,
                       Place(40, 40, 800, 600));
  if (main_frame_ != nullptr) {
    if (options.toolbar) {
      outer_toolbar_ = Create(main_frame_, "AOL Toolbar", "", 0, Place(0, 0, 780, 40));
      if (options.inner_toolbar && outer_toolbar_ != nullptr) {
        toolbar_ = Create(outer_toolbar_, "_AOL_Toolbar", "", 0, Place(0, 0, 780, 40));
        for (int i = 1; toolbar_ != nullptr && i <= options.toolbar_icons; ++i) {
          Create(toolbar_, "_AOL_Icon", std::to_string(i), WS_BORDER, Place(4 + (i - 1) * 34, 6, 30, 28));
        }
        if (options.combobox && toolbar_ != nullptr) {
          HWND combo = Create(toolbar_, "_AOL_Combobox", "", 0,
                              Place(8 + options.toolbar_icons * 34, 8, 300, 24));
          if (options.keyword_box && combo != nullptr) {
            keyword_box_ = Create(combo, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, Place(0, 0, 300, 24));
            windows_[keyword_box_].role = Role::kKeywordBox;
          }
        }
      }
    }
    if (options.mdi_client) {
      CLIENTCREATESTRUCT mdi{};
      mdi.idFirstChild = kFirstMdiChildId;
      ++depth_;
      mdi_client_ = CreateWindowExA(0, "MDICLIENT", nullptr,
                                    WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                                    0, 40, 780, 500, main_frame_, nullptr,
                                    GetModuleHandleA(nullptr), &mdi);
      --depth_;
      if (mdi_client_ != nullptr) {
        WindowRecord& record = windows_[mdi_client_];
        record.window_class = "MDIClient";
        record.base = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
            mdi_client_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
      }
    }
    windows_[main_frame_].role = Role::kMainFrame;
    LayOutMainFrame();
    if (!options.enabled) EnableWindow(main_frame_, FALSE);
    ShowTopLevel(main_frame_);
  }
  --depth_;
  return main_frame_;
}

void ClientCore::LayOutMainFrame() {
  if (main_frame_ == nullptr) return;
  RECT area;
  GetClientRect(main_frame_, &area);
  constexpr int kToolbarHeight = 40;
  if (outer_toolbar_ != nullptr) MoveWindow(outer_toolbar_, 0, 0, area.right, kToolbarHeight, TRUE);
  if (toolbar_ != nullptr) MoveWindow(toolbar_, 0, 0, area.right, kToolbarHeight, TRUE);
  if (mdi_client_ != nullptr) {
    MoveWindow(mdi_client_, 0, kToolbarHeight, area.right,
               std::max(0, static_cast<int>(area.bottom) - kToolbarHeight), TRUE);
  }
}

HWND ClientCore::CreateAolChild(const std::string& caption, RECT place) {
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
    RecordFor(child).window_class = "AOL Child";
    // The newest window is the client's top one, first in its MDI client's child order.
    SendMessageA(mdi_client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  --depth_;
  return child;
}

void ClientCore::ActivateAolChild(HWND child) {
  if (mdi_client_ == nullptr) return;
  ++depth_;
  SendMessageA(mdi_client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
  SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  --depth_;
}

HWND ClientCore::OpenChatRoom(const std::string& caption) {
  HWND room = CreateAolChild(caption, Place(4, 4, 740, 440));
  if (room == nullptr) return nullptr;
  ChatRoom& state = rooms_[room];
  state.transcript = Create(room, "RICHCNTL", "",
                            WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                            Place(8, 8, 520, 330));
  state.input = Create(room, "RICHCNTL", "", WS_BORDER | ES_AUTOHSCROLL, Place(8, 346, 520, 24));
  windows_[state.input].role = Role::kChatInput;
  windows_[state.input].owner = room;
  Create(room, "_AOL_Listbox", "", WS_BORDER | WS_VSCROLL, Place(536, 8, 180, 330));
  Create(room, "_AOL_Icon", "Send", WS_BORDER, Place(536, 346, 80, 24));
  Create(room, "_AOL_Static", "People Here", 0, Place(620, 346, 100, 24));
  return room;
}

HWND ClientCore::ChatTranscript(HWND room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? nullptr : found->second.transcript;
}

HWND ClientCore::ChatInputBox(HWND room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? nullptr : found->second.input;
}

std::vector<std::string> ClientCore::ChatLines(HWND room) const {
  auto found = rooms_.find(room);
  return found == rooms_.end() ? std::vector<std::string>{} : found->second.lines;
}

void ClientCore::AppendChatLine(HWND room, const std::string& line) {
  auto found = rooms_.find(room);
  if (found == rooms_.end()) return;
  found->second.lines.push_back(line);
  std::string transcript;
  for (const std::string& l : found->second.lines) {
    if (!transcript.empty()) transcript += "\r\n";
    transcript += l;
  }
  SetWindowTextA(found->second.transcript, transcript.c_str());
  const LRESULT length = SendMessageA(found->second.transcript, WM_GETTEXTLENGTH, 0, 0);
  SendMessageA(found->second.transcript, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageA(found->second.transcript, EM_SCROLLCARET, 0, 0);
  if (events_.chat_line) events_.chat_line(line);
}

void ClientCore::SubmitKeyword(const std::string& typed) {
  // The blank the product types before Enter is not part of the keyword.
  const std::string keyword = Trimmed(typed);
  keywords_.push_back(keyword);
  if (events_.keyword) events_.keyword(keyword);
  const std::string prefix = kImLinkPrefix;
  if (StartsWithIgnoringCase(keyword, prefix) && im_behaviour_ != ImBehaviour::kNeverOpen) {
    OpenSendImWindow(keyword.substr(prefix.size()));
  }
}

HWND ClientCore::OpenWelcomeWindow(const std::string& name) {
  HWND window = CreateAolChild("Welcome, " + name + "!", Place(20, 20, 400, 260));
  if (window == nullptr) return nullptr;
  for (int i = 1; i <= 4; ++i) {
    Create(window, "_AOL_Icon", std::to_string(i), WS_BORDER, Place(10 + (i - 1) * 90, 180, 80, 30));
  }
  Create(window, "_AOL_Static", "Welcome, " + name + "!", 0, Place(10, 10, 370, 40));
  return window;
}

HWND ClientCore::OpenSendImWindow(const std::string& name) {
  HWND window = CreateAolChild("Send Instant Message", Place(60, 60, 420, 260));
  if (window == nullptr) return nullptr;
  ImWindow& im = im_windows_[window];
  im.name = name;
  // The recipient and the font picker come before the message, as in the client; the font picker
  // also keeps the window from passing for a read-mail window.
  Create(window, "_AOL_Edit", name, WS_BORDER, Place(8, 8, 200, 22));
  Create(window, "_AOL_FontCombo", "Arial", 0, Place(216, 8, 120, 22));
  im.message = Create(window, "RICHCNTL", "", WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL,
                      Place(8, 38, 390, 130));
  for (int i = 1; i <= send_im_icons_; ++i) {
    HWND icon = Create(window, "_AOL_Icon", i == kSendIconNumber ? "Send" : std::to_string(i),
                       WS_BORDER, Place(8 + (i - 1) * 38, 176, 36, 30));
    if (icon == nullptr) continue;
    WindowRecord& record = windows_[icon];
    record.role = Role::kImIcon;
    record.owner = window;
    record.icon_number = i;
  }
  return window;
}

void ClientCore::ClickSendIcon(HWND im_window) {
  auto found = im_windows_.find(im_window);
  if (found == im_windows_.end()) return;
  const SentIm im{found->second.name, TextOf(found->second.message)};
  if (im_behaviour_ == ImBehaviour::kRefuse) {
    if (events_.im_refused) events_.im_refused(im);
    ShowMessageBox(im.name + " is not currently signed on.", {"OK"});
    return;
  }
  sent_ims_.push_back(im);
  if (events_.im_sent) events_.im_sent(im);
  CloseWindow(im_window);
}

HWND ClientCore::ShowMessageBox(const std::string& text, const std::vector<std::string>& buttons) {
  ++depth_;
  HWND box = Create(nullptr, "#32770", "America Online", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                    Place(300, 250, 320, 150));
  if (box != nullptr) {
    windows_[box].role = Role::kMessageBox;
    int x = 10;
    int id = IDOK;
    for (const std::string& caption : buttons) {
      HWND button = Create(box, "Button", caption, WS_TABSTOP | BS_PUSHBUTTON, Place(x, 80, 80, 26));
      SetWindowLongPtrA(button, GWLP_ID, id++);
      windows_[button].role = Role::kMessageBoxButton;
      windows_[button].owner = box;
      x += 90;
    }
    Create(box, "Static", text, SS_LEFT, Place(10, 10, 290, 60));
    ShowTopLevel(box);
  }
  --depth_;
  return box;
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
