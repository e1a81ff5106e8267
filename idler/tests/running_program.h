// larkidle.exe started beside an in-process stand-in client on this test's own desktop, and driven
// from outside as a person would: windows and buttons found by caption, buttons pressed with a
// posted BM_CLICK (a sent one would wait on handlers that pause), the reason typed with WM_SETTEXT.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"

// The build passes the exe's path as the Linux side sees it; Wine shows that tree as drive Z:.
inline std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path.rfind('\\', 0) == 0 ? "Z:" + path : path;
}

class RunningProgram {
 public:
  explicit RunningProgram(const std::string& desktop) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = const_cast<char*>(desktop.c_str());
    std::string command = "\"" + WindowsPath(LARKIDLE_EXE) + "\"";
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_) != 0;
  }
  ~RunningProgram() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return started_; }
  // The exit code once the program has ended within the time, or -1.
  long WaitForEnd(DWORD milliseconds) {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

// Polls on real time until the condition holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& condition, double seconds = 15.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

inline HWND FindForm(const char* caption) { return FindWindowA("LarkIdleForm", caption); }
inline HWND FindButton(HWND form, const char* caption) { return FindWindowExA(form, nullptr, "Button", caption); }
inline void Press(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

inline std::string TextOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.ok()); }

  void OpenClient() {
    client_.CreateMainFrame();
    room_ = client_.OpenChatRoom();
  }
  // Starts the program and waits for its control panel.
  HWND StartProgram() {
    program_ = std::make_unique<RunningProgram>(desktop_.StartupName());
    EXPECT_TRUE(program_->started());
    HWND panel = nullptr;
    // Visible means loaded: a press that came before the window showed would be a press on nothing.
    EXPECT_TRUE(WaitUntil([&] { return (panel = FindForm("LarkIdle")) != nullptr && IsWindowVisible(panel); }));
    return panel;
  }
  std::vector<std::string> Lines() { return room_ ? client_.ChatLines(room_) : std::vector<std::string>{}; }
  bool WaitForLines(size_t count, double seconds = 15.0) {
    return WaitUntil([&] { return Lines().size() >= count; }, seconds);
  }
  // Opens the idle window with the panel's "Idler" and types the reason.
  HWND OpenIdleWindow(HWND panel, const std::string& reason) {
    Press(FindButton(panel, "Idler"));
    HWND idle = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (idle = FindForm("Lark Idle")) != nullptr && IsWindowVisible(idle); }));
    SendMessageA(FindWindowExA(idle, nullptr, "Edit", nullptr), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(reason.c_str()));
    return idle;
  }

  aolsim::PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  aolsim::StandInClient client_;
  HWND room_ = nullptr;
  std::unique_ptr<RunningProgram> program_;
};
