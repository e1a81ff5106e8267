// The stand-in chat client itself, on the one thread that owns its windows: the records of its
// windows, the recording of what reaches them from outside, the builders every feature uses, and
// the routing of each window's messages to the feature that gives it its behaviour. What the client
// does with each kind of window lives in that feature's own file. StandInClient runs a core on a
// thread of its own; the aolsim exe runs one on its main thread.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "aolsim/chat_members.h"
#include "aolsim/chat_rooms.h"
#include "aolsim/client_feature.h"
#include "aolsim/im_windows.h"
#include "aolsim/mail_lists.h"
#include "aolsim/mail_windows.h"
#include "aolsim/main_frame.h"
#include "aolsim/member_info.h"
#include "aolsim/menu_bar.h"
#include "aolsim/message_boxes.h"
#include "aolsim/message_log.h"
#include "aolsim/online_checks.h"
#include "aolsim/parental_controls.h"
#include "aolsim/preferences_windows.h"
#include "aolsim/profile_windows.h"
#include "aolsim/received_ims.h"
#include "aolsim/toolbar_menus.h"
#include "aolsim/window_shape.h"

namespace aolsim {

// Called on the client's thread as the client acts; the exe prints them.
struct ClientEvents {
  std::function<void(const std::string& line)> chat_line;
  std::function<void(const std::string& keyword)> keyword;
  std::function<void(const SentIm& im)> im_sent;
  std::function<void(const SentIm& im)> im_refused;
  std::function<void()> main_frame_closed;
};

struct ClientOptions {
  // Keyboard messages go through TranslateMessage. Only for a person typing into the shown
  // windows: the characters it generates would be recorded as if posted from outside.
  bool translate_keys = false;
  // Top-level windows are shown and activated, not just shown.
  bool activate_windows = false;
};

constexpr RECT Place(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

class ClientCore {
 public:
  explicit ClientCore(ClientOptions options = {}, ClientEvents events = {});
  ~ClientCore();  // destroys every window the client still has
  ClientCore(const ClientCore&) = delete;
  ClientCore& operator=(const ClientCore&) = delete;

  // The features, one each. A new feature lives in files of its own and touches only these shared
  // lines: its header below, an accessor here, a member and its place in features_ (in the
  // constructor), and its file in CMakeLists.txt. An accessor's name differs from its class's,
  // which it would hide here.
  MainFrame& Frame() { return frame_; }
  ChatRooms& Rooms() { return rooms_; }
  ImWindows& Ims() { return ims_; }
  MessageBoxes& Boxes() { return boxes_; }
  MenuBar& Menus() { return menu_bar_; }
  ToolbarMenus& ToolbarPopups() { return toolbar_menus_; }
  MailListWindows& MailLists() { return mail_lists_; }
  MailWindows& Mail() { return mail_; }
  ProfileWindows& Profiles() { return profiles_; }
  PreferencesWindows& Preferences() { return preferences_; }
  ParentalControls& Parental() { return parental_; }
  ReceivedIms& ReceivedImWindows() { return received_ims_; }
  OnlineChecks& OnlineAnswers() { return online_checks_; }
  ChatMembers& Members() { return members_; }
  MemberInfoWindows& MemberInfos() { return member_infos_; }

  // Pumps the thread's queue, recording posted messages, until WM_QUIT.
  void RunMessageLoop();
  // Runs one retrieved message as the loop would; false for WM_QUIT.
  bool Dispatch(MSG& msg);

  // Builders. The feature given is the one the new window's messages go to; none leaves the window
  // to its base procedure. Parent 0 makes a top-level window (shown with ShowTopLevel).
  HWND Create(HWND parent, const std::string& window_class, const std::string& caption, DWORD style,
              RECT place, ClientFeature* feature = nullptr);
  // The main frame's "MDIClient", which every "AOL Child" goes under.
  HWND CreateMdiClient(HWND frame, RECT place);
  // An "AOL Child" on top of the MDI client's others; 0 without an MDI client.
  HWND CreateAolChild(const std::string& caption, RECT place, ClientFeature* feature = nullptr);
  void ShowTopLevel(HWND window);
  // A tree built from data. Under the MDI client the root becomes an MDI child (give it class
  // "AOL Child"); with parent 0 it is top-level.
  HWND Build(HWND parent, const WindowShape& shape);
  HWND AddAolChild(const WindowShape& shape);

  HWND MdiClient() const { return mdi_client_; }
  void SetListItems(HWND list, const std::vector<std::string>& items);
  void MisreportTextLength(HWND control, int extra);
  void ActivateAolChild(HWND child);
  void CloseWindow(HWND window);  // as WM_CLOSE would, without recording
  void DestroyAll();

  // A keyword submitted in the keyword box, offered to each feature in turn until one claims it.
  void OfferKeyword(const std::string& keyword);
  // A click on toolbar icon number (from 1), offered the same way.
  void OfferToolbarIcon(HWND icon, int number);

  const ClientEvents& Events() const { return events_; }
  MessageLog& Log() { return log_; }

  // Brackets work the client does on its own behalf outside any of its window procedures (a
  // builder run for a test), so what that work sends its windows is not recorded.
  void BeginInternal() { ++depth_; }
  void EndInternal() { --depth_; }

  // Every window procedure of the client goes through here.
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  // The window's own class behaviour, for a feature that adds to it.
  LRESULT CallBase(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  struct WindowRecord {
    std::string window_class;
    WNDPROC base = nullptr;
    ClientFeature* feature = nullptr;
    int extra_length = 0;
  };

  WindowRecord& RecordFor(HWND hwnd);
  HWND Subclass(HWND hwnd, const std::string& window_class);
  LRESULT Behave(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Forget(HWND hwnd);

  ClientOptions options_;
  ClientEvents events_;
  MessageLog log_;
  int depth_ = 0;  // nesting of the client's own window procedures on this thread
  std::map<HWND, WindowRecord> windows_;
  HWND mdi_client_ = nullptr;
  int next_place_ = 0;

  MainFrame frame_;
  ChatRooms rooms_;
  ImWindows ims_;
  MessageBoxes boxes_;
  ReceivedIms received_ims_;
  OnlineChecks online_checks_;
  ChatMembers members_;
  MemberInfoWindows member_infos_;
  ToolbarMenus toolbar_menus_;
  MailListWindows mail_lists_;
  MailWindows mail_;
  MenuBar menu_bar_;
  ProfileWindows profiles_;
  PreferencesWindows preferences_;
  ParentalControls parental_;
  // Asked in this order for submitted keywords and toolbar clicks.
  std::vector<ClientFeature*> features_;
};

// Work of the client's own, for as long as the object lives; see BeginInternal.
class InternalWork {
 public:
  explicit InternalWork(ClientCore& core) : core_(core) { core_.BeginInternal(); }
  ~InternalWork() { core_.EndInternal(); }
  InternalWork(const InternalWork&) = delete;
  InternalWork& operator=(const InternalWork&) = delete;

 private:
  ClientCore& core_;
};

}  // namespace aolsim
