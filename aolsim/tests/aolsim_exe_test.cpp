// The exe is what end-to-end runs drive from another process: it must build the same tree, act on
// messages sent across processes, and report on stdout what it received.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "aolsim/private_desktop.h"

namespace {

// The build passes the exe's path as the Linux side sees it; Wine shows that tree as drive Z:.
std::string WindowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path.rfind('\\', 0) == 0 ? "Z:" + path : path;
}

class RunningExe {
 public:
  RunningExe(const std::string& desktop, const std::string& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE write_end = nullptr;
    CreatePipe(&read_end_, &write_end, &inherit, 0);
    SetHandleInformation(read_end_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = const_cast<char*>(desktop.c_str());
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write_end;
    startup.hStdError = write_end;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string command = "\"" + WindowsPath(AOLSIM_EXE) + "\" " + arguments;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                              &startup, &process_) != 0;
    CloseHandle(write_end);
  }
  ~RunningExe() {
    if (started_) {
      TerminateProcess(process_.hProcess, 0);
      WaitForSingleObject(process_.hProcess, 5000);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    CloseHandle(read_end_);
  }
  bool started() const { return started_; }
  bool Exited(DWORD milliseconds) {
    return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
  }
  // The next line the exe printed, without its line end. Under Wine the pipe does not report its
  // end when the exe exits, so the test waits for the process instead.
  std::string ReadLine() {
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(read_end_, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
      if (c != '\r') line += c;
    }
    return line;
  }

 private:
  HANDLE read_end_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(AolsimExe, PrintsWhatAnotherProcessTypesIntoIt) {
  aolsim::PrivateDesktop desktop;
  ASSERT_TRUE(desktop.ok());
  RunningExe exe(desktop.StartupName(), "");
  ASSERT_TRUE(exe.started());
  ASSERT_EQ(exe.ReadLine(), "aolsim: ready");

  HWND frame = FindWindowA("AOL Frame25", nullptr);
  HWND mdi = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  HWND room = FindWindowExA(mdi, nullptr, "AOL Child", nullptr);
  HWND input = FindWindowExA(room, FindWindowExA(room, nullptr, "RICHCNTL", nullptr), "RICHCNTL",
                             nullptr);
  ASSERT_NE(input, nullptr);
  SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("caf\xE9 au lait"));
  SendMessageA(input, WM_CHAR, 13, 0);
  EXPECT_EQ(exe.ReadLine(), "chat: caf\xE9 au lait");

  HWND box = FindWindowExA(FindWindowExA(FindWindowExA(FindWindowExA(frame, nullptr, "AOL Toolbar", nullptr),
                                                       nullptr, "_AOL_Toolbar", nullptr),
                                         nullptr, "_AOL_Combobox", nullptr),
                           nullptr, "Edit", nullptr);
  SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("aol://9293:$IM_ON"));
  SendMessageA(box, WM_CHAR, 32, 0);
  SendMessageA(box, WM_CHAR, 13, 0);
  EXPECT_EQ(exe.ReadLine(), "keyword: aol://9293:$IM_ON");
  HWND im = FindWindowExA(mdi, nullptr, "AOL Child", "Send Instant Message");
  ASSERT_NE(im, nullptr);
  SendMessageA(FindWindowExA(im, nullptr, "RICHCNTL", nullptr), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>("=)"));
  HWND send = nullptr;
  for (int i = 0; i < 9; ++i) send = FindWindowExA(im, send, "_AOL_Icon", nullptr);
  SendMessageA(send, WM_LBUTTONDOWN, 0, 0);
  SendMessageA(send, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(exe.ReadLine(), "im to $IM_ON: =)");

  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(exe.Exited(10000));
}

}  // namespace
