// Work for the client's thread is handed over by SendMessageA to a message-only window of that
// thread: the caller waits, and still answers messages the client's thread sends it meanwhile, so
// the handover cannot deadlock with Windows' own cross-thread traffic.
#include "aolsim/stand_in_client.h"

#include <exception>
#include <future>

namespace aolsim {
namespace {

constexpr UINT kRunWork = WM_APP + 1;        // lParam: const std::function<void()>*
constexpr UINT kSignalWhenIdle = WM_APP + 2; // lParam: event handle
constexpr char kControlClass[] = "AolSimControl";

struct Work {
  const std::function<void()>* work;
  ClientCore* core;
  std::exception_ptr failure;
};

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kRunWork) {
    Work& job = *reinterpret_cast<Work*>(lparam);
    job.core->BeginInternal();
    try {
      (*job.work)();
    } catch (...) {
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

StandInClient::StandInClient() {
  HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
  std::promise<void> ready;
  std::future<void> started = ready.get_future();
  thread_ = std::thread([this, desktop, &ready] {
    // The client's windows must be on the same desktop as the product's, or FindWindowA would
    // not see them.
    SetThreadDesktop(desktop);
    ClientCore core;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kControlClass;
    RegisterClassExA(&wc);
    control_ = CreateWindowExA(0, kControlClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    core_ = &core;
    thread_id_ = GetCurrentThreadId();
    ready.set_value();
    core.RunMessageLoop();
    DestroyWindow(control_);
  });
  started.wait();
}

StandInClient::~StandInClient() {
  Run([this] { core_->DestroyAll(); });
  PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
  thread_.join();
}

void StandInClient::Run(const std::function<void()>& work) {
  if (GetCurrentThreadId() == thread_id_) {
    work();
    return;
  }
  Work job{&work, core_, nullptr};
  SendMessageA(control_, kRunWork, 0, reinterpret_cast<LPARAM>(&job));
  if (job.failure) std::rethrow_exception(job.failure);
}

void StandInClient::WaitUntilIdle() {
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  PostMessageA(control_, kSignalWhenIdle, 0, reinterpret_cast<LPARAM>(done));
  // Messages the client's thread sends to this thread's windows meanwhile are answered here.
  while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  CloseHandle(done);
}

HWND StandInClient::CreateMainFrame(const MainFrameOptions& options) {
  return Ask([&] { return core_->CreateMainFrame(options); });
}

HWND StandInClient::MainFrame() {
  return Ask([&] { return core_->MainFrame(); });
}

HWND StandInClient::MdiClient() {
  return Ask([&] { return core_->MdiClient(); });
}

HWND StandInClient::Toolbar() {
  return Ask([&] { return core_->Toolbar(); });
}

HWND StandInClient::KeywordBox() {
  return Ask([&] { return core_->KeywordBox(); });
}

void StandInClient::EnableMainFrame(bool enabled) {
  Run([&] {
    if (core_->MainFrame() != nullptr) EnableWindow(core_->MainFrame(), enabled ? TRUE : FALSE);
  });
}

bool StandInClient::IsMainFrameEnabled() {
  return Ask([&] { return core_->MainFrame() != nullptr && IsWindowEnabled(core_->MainFrame()); });
}

HWND StandInClient::OpenChatRoom(const std::string& caption) {
  return Ask([&] { return core_->OpenChatRoom(caption); });
}

HWND StandInClient::ChatTranscript(HWND room) {
  return Ask([&] { return core_->ChatTranscript(room); });
}

HWND StandInClient::ChatInputBox(HWND room) {
  return Ask([&] { return core_->ChatInputBox(room); });
}

std::vector<std::string> StandInClient::ChatLines(HWND room) {
  return Ask([&] { return core_->ChatLines(room); });
}

HWND StandInClient::OpenWelcomeWindow(const std::string& name) {
  return Ask([&] { return core_->OpenWelcomeWindow(name); });
}

HWND StandInClient::OpenSendImWindow(const std::string& name) {
  return Ask([&] { return core_->OpenSendImWindow(name); });
}

void StandInClient::SetImBehaviour(ImBehaviour behaviour) {
  Run([&] { core_->SetImBehaviour(behaviour); });
}

void StandInClient::SetSendImIconCount(int count) {
  Run([&] { core_->SetSendImIconCount(count); });
}

std::vector<std::string> StandInClient::Keywords() {
  return Ask([&] { return core_->Keywords(); });
}

std::vector<SentIm> StandInClient::SentIms() {
  return Ask([&] { return core_->SentIms(); });
}

HWND StandInClient::ShowMessageBox(const std::string& text, const std::vector<std::string>& buttons) {
  return Ask([&] { return core_->ShowMessageBox(text, buttons); });
}

HWND StandInClient::FindMessageBox() {
  return Ask([&] { return FindWindowA("#32770", "America Online"); });
}

HWND StandInClient::AddAolChild(const WindowShape& shape) {
  return Ask([&] { return core_->AddAolChild(shape); });
}

HWND StandInClient::AddTopLevel(const WindowShape& shape) {
  return Ask([&] { return core_->Build(nullptr, shape); });
}

HWND StandInClient::AddUnder(HWND parent, const WindowShape& shape) {
  return Ask([&] { return core_->Build(parent, shape); });
}

void StandInClient::SetListItems(HWND list, const std::vector<std::string>& items) {
  Run([&] { core_->SetListItems(list, items); });
}

void StandInClient::SetText(HWND window, const std::string& text) {
  Run([&] { SetWindowTextA(window, text.c_str()); });
}

std::string StandInClient::Text(HWND window) {
  std::string result;
  Run([&] {
    // A misreported length is only ever longer than the text, so the buffer holds it all.
    const int length = GetWindowTextLengthA(window);
    result.assign(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    result.resize(static_cast<size_t>(GetWindowTextA(window, result.data(), length + 1)));
  });
  return result;
}

void StandInClient::MisreportTextLength(HWND control, int extra) {
  Run([&] { core_->MisreportTextLength(control, extra); });
}

void StandInClient::ActivateAolChild(HWND child) {
  Run([&] { core_->ActivateAolChild(child); });
}

void StandInClient::CloseWindow(HWND window) {
  Run([&] { core_->CloseWindow(window); });
}

std::vector<RecordedMessage> StandInClient::Messages() { return core_->Log().All(); }
std::vector<RecordedMessage> StandInClient::MessagesTo(HWND window) { return core_->Log().To(window); }
void StandInClient::ClearMessages() { core_->Log().Clear(); }

}  // namespace aolsim
