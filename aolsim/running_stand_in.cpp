// Under Wine the exe's end does not end the pipe, so reads poll the pipe with a deadline instead of
// blocking on it.
#include "aolsim/running_stand_in.h"

#include <chrono>
#include <thread>

namespace aolsim {
namespace {

// Turns "/build/a.exe" into "Z:\build\a.exe", while "C:/build/a.exe" only gets its slashes
// changed. The rfind from position 0 tests nothing but the first character.
std::string WindowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path.rfind('\\', 0) == 0 ? "Z:" + path : path;
}

}  // namespace

RunningStandIn::RunningStandIn(const std::string& exe_path, const std::string& desktop,
                               const std::string& arguments, const std::string& input) {
  // TRUE makes both ends of each pipe inheritable; the ends kept here are taken out again one by
  // one below.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE output_write = nullptr, input_read = nullptr, input_write = nullptr;
  if (!CreatePipe(&output_, &output_write, &inherit, 0)) return;
  SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
  // The whole input fits the pipe's buffer, so it is written before the exe starts reading.
  if (!CreatePipe(&input_read, &input_write, &inherit, static_cast<DWORD>(input.size() + 4096))) {
    // output_ stays open for the destructor to close, and started_ stays false.
    CloseHandle(output_write);
    return;
  }
  // If the exe inherited this end too, it would hold its own input open and never see the end of
  // it.
  SetHandleInformation(input_write, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // lpDesktop is a pointer to non-const characters, so it needs a writable copy that lives until
  // CreateProcessA returns.
  std::string desktop_name = desktop;
  startup.lpDesktop = desktop_name.empty() ? nullptr : desktop_name.data();
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output_write;
  startup.hStdError = output_write;
  startup.hStdInput = input_read;
  // With no application name passed, the program is taken from the command line, and the quotes
  // keep a path with spaces in one piece.
  std::string command = "\"" + WindowsPath(exe_path) + "\" " + arguments;
  started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                            &process_) != 0;
  // A started exe has its own inherited copies by now, so these are closed whether it started or
  // not.
  CloseHandle(output_write);
  CloseHandle(input_read);
  DWORD written = 0;
  if (started_ && !input.empty()) WriteFile(input_write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
  // Closing the last write end is what tells the exe that its input is complete.
  CloseHandle(input_write);
}

RunningStandIn::~RunningStandIn() {
  if (started_) {
    TerminateProcess(process_.hProcess, 0);
    // TerminateProcess returns before the process is gone, so its end is awaited, for five seconds
    // at most.
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
  if (output_) CloseHandle(output_);
}

bool RunningStandIn::HasOutput() {
  DWORD available = 0;
  // One read can bring in several lines, so the next one may be here already with nothing left in
  // the pipe.
  if (pending_.find('\n') != std::string::npos) return true;
  return output_ && PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr) && available > 0;
}

std::optional<std::string> RunningStandIn::ReadLine(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Whole lines already read are served first: a chunk "a\r\nb\r\n" gives "a" now and leaves
    // "b\r\n" for the next call.
    const size_t newline = pending_.find('\n');
    if (newline != std::string::npos) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    DWORD available = 0;
    if (output_ && PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      // Asking for no more than the peek reported keeps ReadFile from blocking.
      std::string chunk(available, '\0');
      DWORD got = 0;
      if (ReadFile(output_, chunk.data(), available, &got, nullptr)) pending_.append(chunk, 0, got);
      continue;
    }
    // Reached only when no whole line is held and the pipe is empty, so a waiting line is returned
    // even with a time of 0. A part of a line stays in pending_ for the next call.
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Lines that come before the ready line are read and dropped; later ReadLine() calls do not see
// them.
bool RunningStandIn::WaitUntilReady(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const auto line = ReadLine(seconds);
    if (!line) return false;
    if (*line == "aolsim: ready") return true;
  }
  return false;
}

}  // namespace aolsim
