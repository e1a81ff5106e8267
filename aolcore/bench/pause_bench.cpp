// Measures, on the real clocks, what the whole-second pause costs while it waits and how soon a
// click posted from another thread reaches its handler inside it, against a plain message loop
// that spins on PeekMessageA. scripts/bench-pause runs it under Wine and adds what wineserver
// spent meanwhile, since a spinning loop costs the server about as much as the program.
//
// Usage: pause_bench.exe [--sync] [SECONDS]
// Each phase prints "mark PHASE begin" and "mark PHASE end" around its measured interval and then a
// "result PHASE ..." line. With --sync the program waits for one line on stdin after each mark, so
// that the script can sample /proc at exactly the interval's edges.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "aolcore/pause.h"
#include "testsupport/bench_marks.h"
#include "testsupport/owned_handle.h"

namespace {

using bench::Mark;
using bench::Now;
using bench::OwnedHandle;
using bench::ProcessCpuSeconds;

// What the click handler saw; touched only on the pausing thread, apart from the atomics.
struct ClickLog {
  std::atomic<double> posted_at{0};
  OwnedHandle handled{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
  std::vector<double> delays_ms;
  std::atomic<int> lost{0};  // clicks whose handler did not run within five seconds
  bool waiting = false;  // true while the measured wait is on the stack
  int inside = 0;        // handlers that ran while it was
};
ClickLog* g_log = nullptr;

constexpr int kButtonId = 101;

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && LOWORD(wparam) == kButtonId && HIWORD(wparam) == BN_CLICKED && g_log) {
    g_log->delays_ms.push_back((Now() - g_log->posted_at.load()) * 1000.0);
    if (g_log->waiting) ++g_log->inside;
    SetEvent(g_log->handled);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// A small panel with one push button, like the program's own, on the pausing thread.
class Panel {
 public:
  Panel() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PanelProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PauseBenchPanel";
    RegisterClassA(&wc);
    frame_ = CreateWindowExA(0, "PauseBenchPanel", "pause bench", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                             nullptr, nullptr, wc.hInstance, nullptr);
    button_ = CreateWindowExA(0, "BUTTON", "Stop", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24,
                              frame_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                              wc.hInstance, nullptr);
    ShowWindow(frame_, SW_SHOWNOACTIVATE);
  }
  ~Panel() { if (frame_) DestroyWindow(frame_); }
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;
  HWND button() const { return button_; }

 private:
  HWND frame_ = nullptr, button_ = nullptr;
};

// Another thread that clicks the button at uneven gaps, so that the clicks land at different
// points of the wait, each after the previous one was handled. Stops when destroyed.
class Clicker {
 public:
  Clicker(HWND button, ClickLog& log, double stop_posting_at)
      : thread_([this, button, &log, stop_posting_at] { Run(button, log, stop_posting_at); }) {}
  ~Clicker() {
    SetEvent(stop_);
    thread_.join();
  }
  Clicker(const Clicker&) = delete;
  Clicker& operator=(const Clicker&) = delete;

 private:
  void Run(HWND button, ClickLog& log, double stop_posting_at) {
    static const DWORD kGapsMs[] = {430, 610, 370, 820, 550, 690, 480, 760, 390, 640, 710, 520};
    for (unsigned i = 0;; ++i) {
      if (WaitForSingleObject(stop_, kGapsMs[i % std::size(kGapsMs)]) == WAIT_OBJECT_0) return;
      if (Now() >= stop_posting_at) return;
      const LPARAM at = MAKELPARAM(20, 12);
      log.posted_at.store(Now());
      PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(button, WM_LBUTTONUP, 0, at);
      const HANDLE both[] = {stop_, log.handled};
      const DWORD woke = WaitForMultipleObjects(2, both, FALSE, 5000);
      if (woke == WAIT_TIMEOUT) ++log.lost;
      else if (woke != WAIT_OBJECT_0 + 1) return;
    }
  }

  OwnedHandle stop_{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  std::thread thread_;
};

void RunPending() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// The baseline: a loop that never waits, only looks for messages.
void SpinFor(int seconds) {
  const double end = Now() + seconds;
  MSG msg;
  while (Now() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

void RunPhase(const char* name, void (*wait)(int), int seconds, bool clicks, const Panel& panel) {
  ClickLog log;
  g_log = &log;
  RunPending();
  Mark(name, "begin");
  const double cpu0 = ProcessCpuSeconds(), t0 = Now();
  {
    // Clicks stop a little before the wait can end, so that each one lands inside it.
    std::unique_ptr<Clicker> clicker;
    if (clicks) clicker = std::make_unique<Clicker>(panel.button(), log, t0 + seconds - 1.0);
    log.waiting = true;
    wait(seconds);
    log.waiting = false;
    const double wall = Now() - t0, cpu = std::max(0.0, ProcessCpuSeconds() - cpu0);
    Mark(name, "end");
    clicker.reset();
    RunPending();
    std::printf("result %s wall=%.3f cpu=%.3f clicks=%zu inside=%d lost=%d", name, wall, cpu,
                log.delays_ms.size(), log.inside, log.lost.load());
    bench::PrintMedianAndMaxMs(log.delays_ms);
    std::fflush(stdout);
  }
  g_log = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0)
      bench::SyncMarksWithStdin();
    else
      seconds = std::max(1, std::atoi(argv[i]));
  }
  Panel panel;
  if (!panel.button()) {
    std::fputs("pause_bench: cannot create the panel window\n", stderr);
    return 1;
  }
  RunPhase("pause-idle", PauseWholeSeconds, seconds, false, panel);
  RunPhase("pause-clicks", PauseWholeSeconds, seconds, true, panel);
  RunPhase("spin-clicks", SpinFor, seconds, true, panel);
  return 0;
}
