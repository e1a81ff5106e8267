// The stand-in chat client itself: its window classes, the trees it builds and how it answers the
// messages it is sent, all on the one thread that owns its windows. StandInClient runs one on a
// thread of its own; the aolsim exe runs one on its main thread.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "aolsim/message_log.h"
#include "aolsim/window_shape.h"

namespace aolsim {

// What a click on the send icon of a send-IM window does.
enum class ImBehaviour {
  kSend,       // records the IM and closes the window
  kRefuse,     // shows the "America Online" message box and leaves the window open
  kNeverOpen,  // "aol://9293:" opens no window at all, as when not signed on
};

// Which levels of the main frame's tree exist; a missing level leaves out everything below it.
struct MainFrameOptions {
  bool mdi_client = true;     // "MDIClient"
  bool toolbar = true;        // "AOL Toolbar"
  bool inner_toolbar = true;  // "_AOL_Toolbar" inside it
  bool combobox = true;       // "_AOL_Combobox" inside that
  bool keyword_box = true;    // its "Edit"
  int toolbar_icons = 12;     // "_AOL_Icon" children of "_AOL_Toolbar"
  bool enabled = true;
};

struct SentIm {
  std::string name;
  std::string message;
  bool operator==(const SentIm&) const = default;
};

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

class ClientCore {
 public:
  explicit ClientCore(ClientOptions options = {}, ClientEvents events = {});
  ~ClientCore();  // destroys every window the client still has
  ClientCore(const ClientCore&) = delete;
  ClientCore& operator=(const ClientCore&) = delete;

  // Pumps the thread's queue, recording posted messages, until WM_QUIT.
  void RunMessageLoop();
  // Runs one retrieved message as the loop would; false for WM_QUIT.
  bool Dispatch(MSG& msg);

  HWND CreateMainFrame(const MainFrameOptions& options);
  HWND MainFrame() const { return main_frame_; }
  HWND MdiClient() const { return mdi_client_; }
  HWND Toolbar() const { return toolbar_; }  // the "_AOL_Toolbar"
  HWND KeywordBox() const { return keyword_box_; }

  HWND OpenChatRoom(const std::string& caption);
  HWND ChatTranscript(HWND room) const;
  HWND ChatInputBox(HWND room) const;
  std::vector<std::string> ChatLines(HWND room) const;

  HWND OpenWelcomeWindow(const std::string& name);
  // As "aol://9293:" + name does when IMs open at all; 0 without an MDI client.
  HWND OpenSendImWindow(const std::string& name);
  void SetImBehaviour(ImBehaviour behaviour) { im_behaviour_ = behaviour; }
  void SetSendImIconCount(int count) { send_im_icons_ = count; }
  const std::vector<std::string>& Keywords() const { return keywords_; }
  const std::vector<SentIm>& SentIms() const { return sent_ims_; }

  // The client's own message box: "#32770" captioned "America Online", one "Button" per caption
  // (in order) and a "Static" with the text. A space press on any button closes it.
  HWND ShowMessageBox(const std::string& text, const std::vector<std::string>& buttons);

  // A tree built from data. Under the MDI client the root becomes an MDI child (give it class
  // "AOL Child"); with parent 0 it is top-level.
  HWND Build(HWND parent, const WindowShape& shape);
  HWND AddAolChild(const WindowShape& shape);

  void SetListItems(HWND list, const std::vector<std::string>& items);
  void MisreportTextLength(HWND control, int extra);
  void ActivateAolChild(HWND child);
  void CloseWindow(HWND window);  // as WM_CLOSE would, without recording
  void DestroyAll();

  MessageLog& Log() { return log_; }

  // Brackets work the client does on its own behalf outside any of its window procedures (a
  // builder run for a test), so what that work sends its windows is not recorded.
  void BeginInternal() { ++depth_; }
  void EndInternal() { --depth_; }

  // Every window procedure of the client goes through here.
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  enum class Role {
    kPlain, kMainFrame, kKeywordBox, kChatInput, kImIcon, kMessageBox, kMessageBoxButton
  };
  struct WindowRecord {
    std::string window_class;
    WNDPROC base = nullptr;
    Role role = Role::kPlain;
    HWND owner = nullptr;  // the room, IM window or message box a control belongs to
    int icon_number = 0;   // 1-based among the send-IM window's icons
    int extra_length = 0;
    bool button_down = false;
    bool space_down = false;
  };
  struct ChatRoom {
    HWND transcript = nullptr;
    HWND input = nullptr;
    std::vector<std::string> lines;
  };
  struct ImWindow {
    std::string name;
    HWND message = nullptr;
  };

  WindowRecord& RecordFor(HWND hwnd);
  HWND Create(HWND parent, const std::string& window_class, const std::string& caption, DWORD style,
              RECT place);
  HWND CreateAolChild(const std::string& caption, RECT place);
  LRESULT Behave(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT CallBase(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Forget(HWND hwnd);
  void LayOutMainFrame();
  void SubmitKeyword(const std::string& typed);
  void AppendChatLine(HWND room, const std::string& line);
  void ClickSendIcon(HWND im_window);
  void ShowTopLevel(HWND window);

  ClientOptions options_;
  ClientEvents events_;
  MessageLog log_;
  int depth_ = 0;  // nesting of the client's own window procedures on this thread
  std::map<HWND, WindowRecord> windows_;
  std::map<HWND, ChatRoom> rooms_;
  std::map<HWND, ImWindow> im_windows_;
  HWND main_frame_ = nullptr;
  HWND mdi_client_ = nullptr;
  HWND outer_toolbar_ = nullptr;
  HWND toolbar_ = nullptr;
  HWND keyword_box_ = nullptr;
  ImBehaviour im_behaviour_ = ImBehaviour::kSend;
  int send_im_icons_ = 10;
  std::vector<std::string> keywords_;
  std::vector<SentIm> sent_ims_;
  int next_place_ = 0;
};

}  // namespace aolsim
