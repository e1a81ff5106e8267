// Measures, on the real clocks, the wait of the toolbar menu pick: what it costs while no menu
// comes (the whole bounded wait), and how soon after a late menu has come up its last key is
// posted, each against a poll that spins through the same looks without sleeping. The stand-in
// client runs on a thread of this program, its menus 200 ms late (or up to one poll interval more)
// or never. scripts/bench-toolbar-menu
// runs it under Wine and adds what wineserver spent meanwhile, read from /proc.
//
// Usage: toolbar_menu_bench.exe [--sync] [WAITS] [ROUNDS]
// Each CPU phase prints "mark PHASE begin" and "mark PHASE end" around its measured interval and
// then a "result PHASE ..." line; the latency phases print only their result. With --sync the
// program waits for one line on stdin after each mark, so that the script can sample /proc at
// exactly the interval's edges.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "aolops/toolbar_menus.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "aolsim/stand_in_menus.h"
#include "forms/timings.h"
#include "testsupport/bench_marks.h"

namespace {

using bench::Mark;
using bench::Now;
using bench::ProcessCpuSeconds;

constexpr int kIcon = 3;
constexpr int kLateMs = 200;
const KeySequence kKeys = {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN};

// The performance counter in seconds, the clock the stand-in stamps its menus with.
double CounterSeconds() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The baseline: the same pick with a wait that looks again at once, for as long as the real one.
void SpinningPick(int icon_number, const KeySequence& keys) {
  const HWND icon = FindNthChildWindow(FindAolToolbar(), "_AOL_Icon", icon_number);
  if (!icon) return;
  POINT saved{};
  GetCursorPos(&saved);
  SetCursorPos(1 << 20, 1 << 20);
  DeliverClick(icon, MessageForm::kPosted);
  const double give_up = Now() + forms::kPopupMenuWaitSeconds;
  HWND menu = nullptr;
  for (;;) {
    menu = FindWindowA("#32768", nullptr);
    if (menu && IsWindowVisible(menu)) break;
    menu = nullptr;
    if (Now() >= give_up) break;
  }
  if (menu) {
    for (WPARAM key : keys) DeliverKeyPress(menu, key, MessageForm::kPosted);
  }
  SetCursorPos(saved.x, saved.y);
}

void RunWaitPhase(const char* name, void (*pick)(int, const KeySequence&), int waits,
                  aolsim::StandInMenus& menus) {
  menus.SetToolbarMenu(kIcon, aolsim::ClientToolbarMenu(kIcon), aolsim::MenuShowing::Never());
  Mark(name, "begin");
  const double cpu0 = ProcessCpuSeconds(), t0 = Now();
  for (int i = 0; i < waits; ++i) pick(kIcon, kKeys);
  const double wall = Now() - t0, cpu = std::max(0.0, ProcessCpuSeconds() - cpu0);
  Mark(name, "end");
  std::printf("result %s wall=%.3f cpu=%.3f waits=%d\n", name, wall, cpu, waits);
  std::fflush(stdout);
}

// spread_ms > 0: round i's menu comes (i mod spread_ms) ms later still, so that the menus come at
// every point of the wait's sleep between two looks, not at one point locked to the click.
void RunLatencyPhase(const char* name, void (*pick)(int, const KeySequence&), int rounds,
                     int spread_ms, aolsim::StandInMenus& menus) {
  std::vector<double> delays_ms;
  int missed = 0;
  for (int i = 0; i < rounds; ++i) {
    const int late_ms = kLateMs + (spread_ms > 0 ? i % spread_ms : 0);
    menus.SetToolbarMenu(kIcon, aolsim::ClientToolbarMenu(kIcon), aolsim::MenuShowing::After(late_ms));
    const size_t shown_before = menus.MenuShownAt().size();
    pick(kIcon, kKeys);
    const double returned = CounterSeconds();
    menus.WaitUntilMenuClosed();
    const std::vector<double> shown = menus.MenuShownAt();
    if (shown.size() != shown_before + 1) {
      ++missed;
      continue;
    }
    delays_ms.push_back((returned - shown.back()) * 1000.0);
  }
  std::printf("result %s rounds=%d missed=%d", name, rounds, missed);
  bench::PrintMedianAndMaxMs(delays_ms);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int waits = 3, rounds = 20;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0) {
      bench::SyncMarksWithStdin();
    } else if (positional++ == 0) {
      waits = std::max(1, std::atoi(argv[i]));
    } else {
      rounds = std::max(1, std::atoi(argv[i]));
    }
  }
  // A desktop of its own, so that no other program's menu or window is found; its pointer moves
  // once the stand-in's frame is on it.
  aolsim::PrivateDesktop desktop;
  aolsim::StandInClient client;
  if (!desktop.ok() || client.CreateMainFrame() == nullptr) {
    std::fputs("toolbar_menu_bench: cannot set up the stand-in client\n", stderr);
    return 1;
  }
  aolsim::StandInMenus menus(client);
  RunWaitPhase("wait-no-menu", PickToolbarMenuItem, waits, menus);
  RunWaitPhase("spin-no-menu", SpinningPick, waits, menus);
  const int spread_ms = static_cast<int>(forms::kPopupMenuPollSeconds * 1000.0 + 0.5) + 1;
  RunLatencyPhase("late-menu", PickToolbarMenuItem, rounds, 0, menus);
  RunLatencyPhase("late-spread", PickToolbarMenuItem, rounds, spread_ms, menus);
  RunLatencyPhase("late-menu-spin", SpinningPick, rounds, 0, menus);
  return 0;
}
