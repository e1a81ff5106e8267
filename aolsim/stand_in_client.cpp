// Work for the client's thread is handed over by SendMessageA to a message-only window of that
// thread: the caller waits, and still answers messages the client's thread sends it meanwhile, so
// the handover cannot deadlock with Windows' own cross-thread traffic.
#include "aolsim/stand_in_client.h"

#include <exception>
#include <future>

#include "aolsim/text_boxes.h"

namespace aolsim {
namespace {

constexpr UINT kRunWork = WM_APP + 1;        // lParam: const std::function<void()>*
constexpr UINT kSignalWhenIdle = WM_APP + 2; // lParam: event handle
constexpr char kControlClass[] = "AolSimControl";

// What the lParam of kRunWork points to. It lives on the stack of Run(), whose SendMessageA does
// not return before ControlProc is done with it, so nothing here needs to be copied or freed.
struct Work {
  const std::function<void()>* work;
  ClientCore* core;
  std::exception_ptr failure;
};

// Windows calls this on the thread that created the control window, which is how work sent from a
// test ends up on the client's thread.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunWork) {
    Work& job = *reinterpret_cast<Work*>(lparam);
    job.core->BeginInternal();
    try {
      (*job.work)();
    } catch (...) {
      // An exception must not travel through Windows' message dispatch, so it is carried back in
      // the job and thrown again by Run(). Catching it here also makes sure that EndInternal()
      // follows BeginInternal().
      job.failure = std::current_exception();
    }
    job.core->EndInternal();
    return 0;
  }
  if (message == kSignalWhenIdle) {
    SetEvent(reinterpret_cast<HANDLE>(lparam));
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace

// Starts the client's thread and returns once it can take work. The new thread fills in control_,
// core_ and thread_id_ before it fulfils the promise, so the other methods can use them without a
// lock.
StandInClient::StandInClient() {
  // Must be asked for here, on the caller's thread: inside the lambda it would give the new
  // thread's own desktop.
  HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
  std::promise<void> ready;
  std::future<void> started = ready.get_future();
  thread_ = std::thread([this, desktop, &ready] {
    // The client's windows must be on the same desktop as the product's, or FindWindowA would
    // not see them.
    SetThreadDesktop(desktop);
    // Lives on this thread's stack, so core_ is valid only until the thread function ends, after
    // the message loop.
    ClientCore core;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kControlClass;
    // The result is not checked: for a second client in the same process the class exists already,
    // with the same procedure, and the window below can use it.
    RegisterClassExA(&wc);
    control_ = CreateWindowExA(0, kControlClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    core_ = &core;
    thread_id_ = GetCurrentThreadId();
    ready.set_value();
    core.RunMessageLoop();
    // A window can be destroyed only by the thread that created it, so this cannot move to the
    // destructor.
    DestroyWindow(control_);
  });
  started.wait();
}

// The order matters: the windows are destroyed while the loop still runs and can take the work,
// then WM_QUIT ends the loop, and the join waits for the thread, which still uses this object's
// control_.
StandInClient::~StandInClient() {
  OnClientThread([](ClientCore& core) { core.DestroyAll(); });
  PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
  thread_.join();
}

void StandInClient::Run(const std::function<void()>& work) {
  // Work asked for on the client's thread itself, as from an observer that runs there, is called
  // directly. It gets no BeginInternal() of its own, and its exceptions go straight to the caller.
  if (GetCurrentThreadId() == thread_id_) {
    work();
    return;
  }
  Work job{&work, core_, nullptr};
  SendMessageA(control_, kRunWork, 0, reinterpret_cast<LPARAM>(&job));
  if (job.failure) std::rethrow_exception(job.failure);
}

// Returns after the client's thread has handled what was posted to it before this call. The signal
// is posted rather than sent, because a sent message would overtake those in the queue. Timers are
// not waited for: a profile view that fills late may still be empty afterwards.
void StandInClient::WaitUntilIdle() {
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  PostMessageA(control_, kSignalWhenIdle, 0, reinterpret_cast<LPARAM>(done));
  // Messages the client's thread sends to this thread's windows meanwhile are answered here.
  while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
    MSG msg;
    // Looking is enough: PeekMessageA delivers pending sent messages before it returns.
    // PM_NOREMOVE together with the send-message filter leaves this thread's posted messages in
    // its queue.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  CloseHandle(done);
}

// Like most methods below, hands the call to the client's thread, where the windows and the state
// of ClientCore belong. The lambdas can capture arguments by reference because the caller waits
// for them to finish.
HWND StandInClient::CreateMainFrame(const MainFrameOptions& options) {
  return OnClientThread([&](ClientCore& core) { return core.Frame().Create(options); });
}

HWND StandInClient::MainFrame() {
  return OnClientThread([](ClientCore& core) { return core.Frame().Window(); });
}

HWND StandInClient::MdiClient() {
  return OnClientThread([](ClientCore& core) { return core.MdiClient(); });
}

HWND StandInClient::Toolbar() {
  return OnClientThread([](ClientCore& core) { return core.Frame().Toolbar(); });
}

HWND StandInClient::KeywordBox() {
  return OnClientThread([](ClientCore& core) { return core.Frame().KeywordBox(); });
}

// Does nothing while there is no main frame.
void StandInClient::EnableMainFrame(bool enabled) {
  OnClientThread([&](ClientCore& core) {
    HWND frame = core.Frame().Window();
    if (frame != nullptr) EnableWindow(frame, enabled ? TRUE : FALSE);
  });
}

// Also false when there is no main frame, so false alone does not mean that a frame is disabled.
bool StandInClient::IsMainFrameEnabled() {
  return OnClientThread([](ClientCore& core) {
    return core.Frame().Window() != nullptr && IsWindowEnabled(core.Frame().Window());
  });
}

std::vector<std::string> StandInClient::Keywords() {
  return OnClientThread([](ClientCore& core) { return core.Frame().Keywords(); });
}

HWND StandInClient::OpenWelcomeWindow(const std::string& name) {
  return OnClientThread([&](ClientCore& core) { return core.Frame().OpenWelcomeWindow(name); });
}

HWND StandInClient::OpenChatRoom(const std::string& caption) {
  return OnClientThread([&](ClientCore& core) { return core.Rooms().Open(caption); });
}

HWND StandInClient::ChatTranscript(HWND room) {
  return OnClientThread([&](ClientCore& core) { return core.Rooms().Transcript(room); });
}

HWND StandInClient::ChatInputBox(HWND room) {
  return OnClientThread([&](ClientCore& core) { return core.Rooms().InputBox(room); });
}

std::vector<std::string> StandInClient::ChatLines(HWND room) {
  return OnClientThread([&](ClientCore& core) { return core.Rooms().Lines(room); });
}

HWND StandInClient::OpenSendImWindow(const std::string& name) {
  return OnClientThread([&](ClientCore& core) { return core.Ims().Open(name); });
}

void StandInClient::SetImBehaviour(ImBehaviour behaviour) {
  OnClientThread([&](ClientCore& core) { core.Ims().SetBehaviour(behaviour); });
}

void StandInClient::SetSendImIconCount(int count) {
  OnClientThread([&](ClientCore& core) { core.Ims().SetIconCount(count); });
}

std::vector<SentIm> StandInClient::SentIms() {
  return OnClientThread([](ClientCore& core) { return core.Ims().Sent(); });
}

HWND StandInClient::ShowMessageBox(const std::string& text, const std::vector<std::string>& buttons) {
  return OnClientThread([&](ClientCore& core) { return core.Boxes().Show(text, buttons); });
}

// Searches by class and caption instead of asking core.Boxes(), so it gives nullptr when no such
// top-level window is on the desktop, and just one of them when there are several.
HWND StandInClient::FindMessageBox() {
  return OnClientThread([](ClientCore&) { return FindWindowA("#32770", "America Online"); });
}

HWND StandInClient::AddAolChild(const WindowShape& shape) {
  return OnClientThread([&](ClientCore& core) { return core.AddAolChild(shape); });
}

// The null parent is the only difference from AddUnder().
HWND StandInClient::AddTopLevel(const WindowShape& shape) {
  return OnClientThread([&](ClientCore& core) { return core.Build(nullptr, shape); });
}

HWND StandInClient::AddUnder(HWND parent, const WindowShape& shape) {
  return OnClientThread([&](ClientCore& core) { return core.Build(parent, shape); });
}

void StandInClient::SetListItems(HWND list, const std::vector<std::string>& items) {
  OnClientThread([&](ClientCore& core) { core.SetListItems(list, items); });
}

void StandInClient::SetText(HWND window, const std::string& text) {
  OnClientThread([&](ClientCore&) { SetWindowTextA(window, text.c_str()); });
}

std::string StandInClient::Text(HWND window) {
  return OnClientThread([&](ClientCore&) { return TextOf(window); });
}

void StandInClient::MisreportTextLength(HWND control, int extra) {
  OnClientThread([&](ClientCore& core) { core.MisreportTextLength(control, extra); });
}

void StandInClient::ActivateAolChild(HWND child) {
  OnClientThread([&](ClientCore& core) { core.ActivateAolChild(child); });
}

void StandInClient::CloseWindow(HWND window) {
  OnClientThread([&](ClientCore& core) { core.CloseWindow(window); });
}

// These three reach the log from the calling thread, without going through the client's. Call
// WaitUntilIdle() first when the effects of posted messages matter. The lists are returned by
// value, so a later ClearMessages() does not change one already taken.
std::vector<RecordedMessage> StandInClient::Messages() { return core_->Log().All(); }
std::vector<RecordedMessage> StandInClient::MessagesTo(HWND window) { return core_->Log().To(window); }
void StandInClient::ClearMessages() { core_->Log().Clear(); }

}  // namespace aolsim
