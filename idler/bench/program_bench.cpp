// Measures the idle announcer end to end on the real clocks: how long after its process is created
// the stand-in client receives the two load lines, and (through scripts/bench-program, which reads
// /proc) what the program costs while idle runs. This program is the stand-in client, on its main
// thread, and a person at the panel, on a second thread: it starts larkidle.exe, opens the idle
// window, types a reason, presses "Start", lets two status blocks come, then "Stop" and "Exit".
//
// Usage: program_bench.exe [--sync] [--starts=N] PATH\TO\larkidle.exe   (N starts timed, default 5)
// Marks and results as pause_bench prints them; "chat: +SECONDS LINE" for each line received.
#include <windows.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "aolsim/client_core.h"
#include "testsupport/bench_marks.h"
#include "testsupport/owned_handle.h"

namespace {

using bench::Mark;
using bench::Now;
using bench::OwnedHandle;

// The chat lines as they arrive at the stand-in, stamped on the steady clock.
class Transcript {
 public:
  void Add(const std::string& line) {
    const double at = Now();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back({at, line});
    }
    arrived_.notify_all();
  }
  // False when fewer than count lines have come within seconds.
  bool WaitFor(size_t count, double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return lines_.size() >= count; });
  }
  double At(size_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.at(index).first;
  }
  std::string Line(size_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.at(index).second;
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::pair<double, std::string>> lines_;
};

struct WindowQuery {
  DWORD process_id;
  const char* button;  // a caption that only this top-level window's button has
  HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM lparam) {
  auto* q = reinterpret_cast<WindowQuery*>(lparam);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != q->process_id || !FindWindowExA(window, nullptr, nullptr, q->button)) return TRUE;
  q->found = window;
  return FALSE;
}

// The program's top-level window that holds a button captioned button; waits for it to appear.
HWND WaitForWindowWith(DWORD process_id, const char* button, double seconds) {
  const double end = Now() + seconds;
  do {
    WindowQuery q{process_id, button, nullptr};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&q));
    if (q.found) return q.found;
    Sleep(20);
  } while (Now() < end);
  return nullptr;
}

bool Fail(const char* what) {
  std::fprintf(stderr, "program_bench: %s\n", what);
  return false;
}

// Starts the program and waits for its two load lines; their delays after the process was created
// go to load_ms.
bool Launch(const char* exe, Transcript& transcript, PROCESS_INFORMATION& created, double load_ms[2]) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string command = std::string("\"") + exe + "\"";
  const size_t before = transcript.Count();
  const double launched = Now();
  if (!CreateProcessA(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &created))
    return Fail("cannot start the program");
  if (!transcript.WaitFor(before + 2, 30)) {
    TerminateProcess(created.hProcess, 1);
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
    return Fail("the two load lines did not come");
  }
  for (int i = 0; i < 2; ++i) load_ms[i] = (transcript.At(before + i) - launched) * 1000;
  return true;
}

// One start says little (the first one may load the program and Wine's DLLs from disk, and other
// work on the machine shows), so the load lines are timed over several; all but the last are ended
// at once.
bool TimeLoadLines(const char* exe, Transcript& transcript, int starts, PROCESS_INFORMATION& last) {
  for (int i = 0; i < starts; ++i) {
    PROCESS_INFORMATION created{};
    double load_ms[2];
    if (!Launch(exe, transcript, created, load_ms)) return false;
    std::printf("result start%d first_ms=%.1f second_ms=%.1f\n", i + 1, load_ms[0], load_ms[1]);
    std::fflush(stdout);
    if (i + 1 == starts) {
      last = created;
      return true;
    }
    TerminateProcess(created.hProcess, 0);
    WaitForSingleObject(created.hProcess, 10000);
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
  }
  return false;
}

// A person at the panel. Clicks are posted: a handler may run for a long time (or end the
// program), and the person does not wait for it.
bool Drive(const char* exe, Transcript& transcript, int starts) {
  PROCESS_INFORMATION created{};
  if (!TimeLoadLines(exe, transcript, starts, created)) return false;
  OwnedHandle process(created.hProcess), thread(created.hThread);
  struct Killer {  // a run that goes wrong must not leave the program behind
    HANDLE process;
    bool armed = true;
    ~Killer() { if (armed) TerminateProcess(process, 1); }
  } killer{process};

  const HWND panel = WaitForWindowWith(created.dwProcessId, "Idler", 10);
  if (!panel) return Fail("no control panel");
  SendMessageA(FindWindowExA(panel, nullptr, nullptr, "Idler"), BM_CLICK, 0, 0);
  const HWND idle = WaitForWindowWith(created.dwProcessId, "Start", 10);
  if (!idle) return Fail("no idle window");
  // The reason box is the window's first text box.
  SendMessageA(FindWindowExA(idle, nullptr, "Edit", nullptr), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>("benchmark"));
  const size_t before_start = transcript.Count();
  PostMessageA(FindWindowExA(idle, nullptr, nullptr, "Start"), BM_CLICK, 0, 0);
  if (!transcript.WaitFor(before_start + 3, 10)) return Fail("the start lines did not come");

  // The first interval holds the first timer event and the whole first pass; the second one pass
  // from block to block.
  const struct { const char* phase; size_t lines; } passes[] = {
      {"idle-first-pass", before_start + 6}, {"idle-next-pass", before_start + 9}};
  for (const auto& pass : passes) {
    Mark(pass.phase, "begin");
    const double t0 = Now();
    if (!transcript.WaitFor(pass.lines, 90)) return Fail("a status block did not come");
    const double wall = Now() - t0;
    Mark(pass.phase, "end");
    std::printf("result %s wall=%.3f\n", pass.phase, wall);
    std::fflush(stdout);
  }

  const size_t before_stop = transcript.Count();
  PostMessageA(FindWindowExA(idle, nullptr, nullptr, "Stop"), BM_CLICK, 0, 0);
  if (!transcript.WaitFor(before_stop + 2, 10)) return Fail("the stop lines did not come");
  PostMessageA(FindWindowExA(panel, nullptr, nullptr, "Exit"), BM_CLICK, 0, 0);
  if (WaitForSingleObject(process, 15000) != WAIT_OBJECT_0) return Fail("the program did not end on Exit");
  killer.armed = false;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  // Let lines still on their way arrive before counting.
  Sleep(200);
  std::printf("result end lines=%zu exit=%lu\n", transcript.Count(), code);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* exe = nullptr;
  int starts = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0)
      bench::SyncMarksWithStdin();
    else if (std::strncmp(argv[i], "--starts=", 9) == 0)
      starts = std::max(1, std::atoi(argv[i] + 9));
    else
      exe = argv[i];
  }
  if (!exe) {
    std::fprintf(stderr, "usage: program_bench [--sync] [--starts=N] PATH\\TO\\larkidle.exe\n");
    return 2;
  }

  Transcript transcript;
  const double started = Now();
  aolsim::ClientEvents events;
  events.chat_line = [&](const std::string& line) {
    transcript.Add(line);
    std::printf("chat: +%.3f %s\n", Now() - started, line.c_str());
    std::fflush(stdout);
  };
  aolsim::ClientCore client({}, events);
  if (!client.Frame().Create({})) return Fail("cannot create the stand-in's main frame"), 1;
  client.Frame().OpenWelcomeWindow("Guest");
  client.Rooms().Open("Town Square - Lobby 1");

  bool ok = false;
  const DWORD client_thread = GetCurrentThreadId();
  std::thread person([&] {
    ok = Drive(exe, transcript, starts);
    PostThreadMessageA(client_thread, WM_QUIT, 0, 0);
  });
  client.RunMessageLoop();
  person.join();
  return ok ? 0 : 1;
}
