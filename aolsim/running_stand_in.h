// aolsim.exe as a process of its own beside a test, on the test's desktop, for what must cross a
// process boundary for real (reading the client's memory). The test writes the exe's standard input
// once, at the start, and reads what it prints line by line.
//
//   aolsim::RunningStandIn exe(AOLSIM_EXE, desktop.StartupName(), "--chat-members",
//                              aolsim::FormatFixture(fixture));
//   ASSERT_TRUE(exe.WaitUntilReady());
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace aolsim {

class RunningStandIn {
 public:
  // exe_path as the build gives it (a Linux path under Wine is reached through drive Z:); desktop
  // "" is the caller's own.
  RunningStandIn(const std::string& exe_path, const std::string& desktop, const std::string& arguments,
                 const std::string& input = "");
  ~RunningStandIn();  // ends the exe if it still runs
  RunningStandIn(const RunningStandIn&) = delete;
  RunningStandIn& operator=(const RunningStandIn&) = delete;

  bool started() const { return started_; }
  DWORD ProcessId() const { return process_.dwProcessId; }
  // The next line printed, without its line end; nullopt when none comes within the time.
  std::optional<std::string> ReadLine(double seconds = 15.0);
  // True once the exe has printed "aolsim: ready".
  bool WaitUntilReady(double seconds = 30.0);
  // Whether a printed line is waiting to be read now.
  bool HasOutput();

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
  HANDLE output_ = nullptr;
  std::string pending_;
};

}  // namespace aolsim
