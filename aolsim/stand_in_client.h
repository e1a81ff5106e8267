// The stand-in chat client for tests: a real Win32 peer on a thread of its own, so every message
// the product sends it crosses a thread as it does with the real client. It builds the client's
// window tree on request, answers as the client does, and records what its windows receive.
//
//   aolsim::StandInClient client;             // thread running, classes registered
//   client.CreateMainFrame();                 // "AOL Frame25" > "MDIClient", "AOL Toolbar" > ...
//   HWND room = client.OpenChatRoom("Lobby");  // on top of any room opened before
//   ... the product sends WM_SETTEXT and WM_CHAR 13 to the room's second "RICHCNTL" ...
//   EXPECT_EQ(client.ChatLines(room), std::vector<std::string>{"hello"});
//
// Every builder and query runs on the client's thread and returns when done. What the client builds
// and how it answers is in one file per kind of window:
// - main_frame.h: "AOL Frame25" with "MDIClient" and "AOL Toolbar" > "_AOL_Toolbar" >
//   { "_AOL_Icon"s, "_AOL_Combobox" > "Edit" (the keyword box) }; MainFrameOptions leaves out levels
//   to make broken trees. Enter in the keyword box submits the keyword (blanks around it dropped) to Keywords().
//   Also the "Welcome, NAME!" window.
// - chat_rooms.h: rooms, their transcript and input box; Enter in the input box appends a line.
// - im_windows.h: send-IM windows, opened by "aol://9293:" + name; the 9th icon sends or refuses.
// - message_boxes.h: the "America Online" message box; a space press on a button closes it.
// - received_ims.h: received-IM windows; the 9th icon sends the reply. online_checks.h: what the
//   send-IM window's 10th icon answers. chat_members.h: a room's member list and the records behind
//   it in the client's memory; member_info.h: the information window a double click opens. Their
//   test-facing calls are in stand_in_ims.h and stand_in_chat_members.h.
// - menus.h, menu_bar.h, toolbar_menus.h: the frame's menu bar (MainFrameOptions::menu_bar) and the
//   toolbar icons' real popup menus; profile_windows.h, preferences_windows.h,
//   parental_controls.h: the screens their items open. Test-facing calls in stand_in_menus.h and
//   stand_in_screens.h.
// - mail_lists.h: the tabbed mail box and the saved mail window, their "_AOL_Tree" lists and
//   delete icons; mail_windows.h: compose, read-mail and "Error" windows, and the question whether
//   to keep a draft. Their test-facing calls are in stand_in_mail.h.
// - client_core.h: what every window does. MDI children are "AOL Child"; their child order is the Z
//   order, the most recently opened or activated first. WM_CLOSE closes any of the client's windows
//   (MDI children through the MDI client) unless its feature asks first. Text controls
//   ("RICHCNTL", "_AOL_Edit", "Edit") answer WM_GETTEXTLENGTH and WM_GETTEXT; "_AOL_Listbox" and
//   "_AOL_Tree" answer the LB_ messages. MisreportTextLength makes one report more than it
//   delivers: a text control's WM_GETTEXTLENGTH, a list's LB_GETTEXTLEN of every item it has. A
//   click on a toolbar icon is offered to every feature, as keywords are.
//
// Recording: Messages() holds, in arrival order, every message that came from outside the client:
// sent from another thread or process (Delivery::kSent) or posted to its queue (kPosted), with the
// WM_SETTEXT text copied. What the client sends itself, and what Windows generates (WM_PAINT,
// WM_TIMER, mouse moves), is left out. Builders and queries are not recorded.
//
// A new feature's test-facing calls belong in a small facade of its own beside it, built on
// OnClientThread, so this class need not grow with every feature:
//
//   class StandInMail {  // aolsim/stand_in_mail.h
//    public:
//     explicit StandInMail(StandInClient& client) : client_(client) {}
//     HWND OpenMailBox() {
//       return client_.OnClientThread([](ClientCore& core) { return core.Mail().OpenBox(); });
//     }
//    private:
//     StandInClient& client_;
//   };
//
// Parallel test processes share one Wine desktop, and FindWindowA sees every process's windows: the
// client's thread therefore joins the desktop of the thread that constructs it, so a test that
// moves its thread to a private desktop (PrivateDesktop) keeps its client to itself.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "aolsim/client_core.h"
#include "aolsim/message_log.h"
#include "aolsim/window_shape.h"

namespace aolsim {

class StandInClient {
 public:
  StandInClient();   // returns with the client's thread running and ready
  ~StandInClient();  // destroys every window and joins the thread
  StandInClient(const StandInClient&) = delete;
  StandInClient& operator=(const StandInClient&) = delete;

  HWND CreateMainFrame(const MainFrameOptions& options = {});
  HWND MainFrame();
  HWND MdiClient();
  HWND Toolbar();     // "_AOL_Toolbar"
  HWND KeywordBox();  // its "_AOL_Combobox" > "Edit"
  void EnableMainFrame(bool enabled);
  bool IsMainFrameEnabled();

  HWND OpenChatRoom(const std::string& caption = "Town Square - Lobby 1");
  HWND ChatTranscript(HWND room);
  HWND ChatInputBox(HWND room);
  std::vector<std::string> ChatLines(HWND room);

  HWND OpenWelcomeWindow(const std::string& name);  // "Welcome, NAME!"
  HWND OpenSendImWindow(const std::string& name);   // as "aol://9293:" + name would
  void SetImBehaviour(ImBehaviour behaviour);
  void SetSendImIconCount(int count);  // for windows opened later
  std::vector<std::string> Keywords();
  std::vector<SentIm> SentIms();

  HWND ShowMessageBox(const std::string& text, const std::vector<std::string>& buttons = {"OK"});
  // The message box that is open, if any.
  HWND FindMessageBox();

  // Trees from data: an "AOL Child" under the MDI client (the root's class is ignored), a top-level
  // window, or a window under any parent.
  HWND AddAolChild(const WindowShape& shape);
  HWND AddTopLevel(const WindowShape& shape);
  HWND AddUnder(HWND parent, const WindowShape& shape);

  void SetListItems(HWND list, const std::vector<std::string>& items);
  void SetText(HWND window, const std::string& text);  // not recorded
  std::string Text(HWND window);                        // not recorded, the true text
  void MisreportTextLength(HWND control, int extra);
  void ActivateAolChild(HWND child);  // brings it to the top of the MDI client's order
  void CloseWindow(HWND window);      // as WM_CLOSE, not recorded

  // Returns once the client has handled everything posted to it before the call.
  void WaitUntilIdle();

  std::vector<RecordedMessage> Messages();
  std::vector<RecordedMessage> MessagesTo(HWND window);
  void ClearMessages();

  DWORD ThreadId() const { return thread_id_; }

  // Runs work(ClientCore&) on the client's thread as the client's own doing, so nothing it sends
  // the client's windows is recorded, and hands back its answer; what it throws is thrown here.
  template <class Work>
  auto OnClientThread(Work work) {
    using Answer = std::remove_cvref_t<std::invoke_result_t<Work&, ClientCore&>>;
    if constexpr (std::is_void_v<Answer>) {
      Run([&] { work(*core_); });
    } else {
      std::optional<Answer> answer;
      Run([&] { answer.emplace(work(*core_)); });
      return std::move(*answer);
    }
  }

 private:
  void Run(const std::function<void()>& work);

  std::thread thread_;
  DWORD thread_id_ = 0;
  HWND control_ = nullptr;  // message-only window that runs work on the client's thread
  ClientCore* core_ = nullptr;
};

}  // namespace aolsim
