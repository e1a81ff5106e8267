// Measures, on the real clocks, the people lists and the online check against the stand-in client
// running as a process of its own (aolsim.exe), as the real client would:
// - FillListWithChatMembers into a real list box at 23 members (a full room) and at 1,000: the
//   time per member and its growth from the one to the other, which is 1 for a walk that is linear,
//   beside a walk that only asks the list for each item's data (the least any walk must send). The
//   list box's form is loaded and hidden: under Wine a shown list box that has a scroll bar repaints
//   it synchronously on every append (several ms each), which would bury the walk; one walk into
//   the shown list box at 1,000 members gives that figure too.
// - what IsScreenNameOnline costs while it waits for an answer box that the client never shows,
//   beside a wait that spins on the same lookups without sleeping, a wait that only yields for the
//   poll interval (the floor of every polling wait), and a sleep through which the program never
//   wakes (what wineserver spends meanwhile for the prefix's other processes).
//   scripts/bench-people-lists reads that CPU from /proc for this program and wineserver.
// The machine may be shared, so sizes and waits take turns over several rounds, and a walk's figure
// is its fastest: what the walk itself costs, with the least of the neighbours' noise.
//
// Usage: people_lists_bench.exe [--sync] [--rounds=N] [SECONDS] PATH\TO\aolsim.exe
//   (SECONDS per wait and round, default 5; N rounds, default 3)
// Marks and results as pause_bench prints them; a phase's marks come once per round.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolops/ims.h"
#include "aolops/people_lists.h"
#include "aolsim/chat_member_fixture.h"
#include "aolsim/running_stand_in.h"
#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/timer.h"
#include "testsupport/bench_marks.h"

namespace {

using bench::Mark;
using bench::Now;

std::unique_ptr<aolsim::RunningStandIn> StartStandIn(const std::string& exe, const std::string& arguments,
                                                     const std::string& input = "") {
  auto stand_in = std::make_unique<aolsim::RunningStandIn>(exe, "", arguments, input);
  if (!stand_in->started() || !stand_in->WaitUntilReady()) {
    std::fprintf(stderr, "people_lists_bench: aolsim.exe did not come up\n");
    return nullptr;
  }
  return stand_in;
}

// The least a walk of the list must send: each item's data, nothing read behind it.
void AskEveryItemData() {
  const HWND list = FindChildWindow(FindChatRoomWindow(), nullptr, "_AOL_Listbox");
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  volatile LRESULT sink = 0;
  for (LRESULT i = 0; i < count; ++i) sink = sink + SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0);
}

struct FillFigures {
  double fill_us = 1e30, item_data_us = 1e30;  // per member, fastest walk
  int walks = 0;
  bool complete = true;
};

bool FillRound(const std::string& exe, forms::ListBox& list, int members, int walks, FillFigures& figures) {
  std::vector<std::string> names;
  for (int i = 0; i < members; ++i) names.push_back("Member" + std::to_string(10000 + i));
  const auto stand_in =
      StartStandIn(exe, "--chat-members --signed-on=Me", aolsim::FormatFixture(aolsim::MembersNamed(names)));
  if (!stand_in) return false;
  for (int w = 0; w < walks; ++w) {
    list.Clear();
    const double t0 = Now();
    FillListWithChatMembers(list, 0);
    const double t1 = Now();
    AskEveryItemData();
    const double t2 = Now();
    figures.fill_us = std::min(figures.fill_us, (t1 - t0) * 1e6 / members);
    figures.item_data_us = std::min(figures.item_data_us, (t2 - t1) * 1e6 / members);
    figures.complete = figures.complete && list.ListCount() == members && list.List(members - 1) == names.back();
    ++figures.walks;
  }
  return true;
}

// One walk of 1,000 members into the list box while its form is shown.
bool ShownFill(const std::string& exe, forms::Form& form, forms::ListBox& list) {
  constexpr int kMembers = 1000;
  std::vector<std::string> names;
  for (int i = 0; i < kMembers; ++i) names.push_back("Member" + std::to_string(10000 + i));
  const auto stand_in =
      StartStandIn(exe, "--chat-members --signed-on=Me", aolsim::FormatFixture(aolsim::MembersNamed(names)));
  if (!stand_in) return false;
  list.Clear();
  form.Show();
  const double t0 = Now();
  FillListWithChatMembers(list, 0);
  std::printf("result shown-%d members=%d per_member_us=%.2f\n", kMembers, kMembers, (Now() - t0) * 1e6 / kMembers);
  std::fflush(stdout);
  form.Hide();
  list.Clear();
  return true;
}

// The baseline wait: the same lookups as the online check's wait for its box, without a sleep.
void SpinWaitingForTheBox(int seconds) {
  const double end = Now() + seconds;
  while (Now() < end) {
    forms::DoEvents();
    const HWND box = FindAolMessageBox();
    if (box && FindChildWindow(box, nullptr, "Button", "OK")) break;
  }
}

// What wineserver spends meanwhile for the prefix's other processes: this program does not wake.
void SleepThrough(int seconds) { Sleep(static_cast<DWORD>(seconds) * 1000); }

// The floor: a wait that looks for nothing and only yields, as every polling wait does per pass.
void OnlyYieldForPoll(int seconds) {
  const double end = Now() + seconds;
  while (Now() < end) forms::YieldForPoll();
}

// An answer box of our own, shown from inside the online check's wait once the measured interval
// is over, so that the check returns and the next round can start: the stand-in never answers.
class OwnAnswerBox {
 public:
  OwnAnswerBox() {
    box_ = CreateWindowExA(0, "#32770", "America Online", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    AddChild("Button", "OK");
    AddChild("Static", "");
    AddChild("Static", "Bob is not currently signed on.");
  }
  ~OwnAnswerBox() { DestroyWindow(box_); }
  // In the order made, as the client's box has them.
  void AddChild(const char* window_class, const char* text) {
    HWND child = CreateWindowExA(0, window_class, text, WS_CHILD, 0, 0, 190, 20, box_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  OwnAnswerBox(const OwnAnswerBox&) = delete;
  OwnAnswerBox& operator=(const OwnAnswerBox&) = delete;

 private:
  HWND box_ = nullptr;
};

void WaitForAnAnswerThatNeverComes(int seconds) {
  forms::Timer end_of_wait;
  std::unique_ptr<OwnAnswerBox> answer;
  end_of_wait.SetInterval(seconds * 1000);
  end_of_wait.OnTimer([&] {
    end_of_wait.SetEnabled(false);
    Mark("online-wait", "end");
    answer = std::make_unique<OwnAnswerBox>();
  });
  Mark("online-wait", "begin");
  end_of_wait.SetEnabled(true);
  IsScreenNameOnline("Bob");
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 5, rounds = 3;
  std::string exe;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0) {
      bench::SyncMarksWithStdin();
    } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
      rounds = std::max(1, std::atoi(argv[i] + 9));
    } else if (argv[i][0] >= '0' && argv[i][0] <= '9') {
      seconds = std::max(1, std::atoi(argv[i]));
    } else {
      exe = argv[i];
    }
  }
  if (exe.empty()) {
    std::fputs("usage: people_lists_bench.exe [--sync] [--rounds=N] [SECONDS] PATH\\TO\\aolsim.exe\n", stderr);
    return 2;
  }
  forms::Form form("people lists bench", {0, 0, 4000, 6000}, forms::BorderStyle::kNone);
  forms::ListBox& list = form.AddListBox({0, 0, 4000, 6000});
  form.Show();
  form.Hide();

  // About the same number of entries read at either size in each round.
  std::map<int, FillFigures> fills;
  for (int r = 0; r < rounds; ++r) {
    for (int members : {23, 1000})
      if (!FillRound(exe, list, members, std::max(2, 5000 / members), fills[members])) return 1;
  }
  for (const auto& [members, f] : fills) {
    std::printf("result fill-%d members=%d walks=%d per_member_us=%.2f walk_ms=%.3f item_data_us=%.2f ratio=%.2f complete=%d\n",
                members, members, f.walks, f.fill_us, f.fill_us * members / 1000.0, f.item_data_us,
                f.fill_us / f.item_data_us, f.complete ? 1 : 0);
  }
  std::fflush(stdout);
  if (!ShownFill(exe, form, list)) return 1;

  // The send-IM window opens, its 10th icon is clicked, and the stand-in never shows its answer.
  const auto stand_in = StartStandIn(exe, "--online-check=never");
  if (!stand_in) return 1;
  for (int r = 0; r < rounds; ++r) {
    Mark("spin-wait", "begin");
    SpinWaitingForTheBox(seconds);
    Mark("spin-wait", "end");
    Mark("asleep", "begin");
    SleepThrough(seconds);
    Mark("asleep", "end");
    Mark("poll-floor", "begin");
    OnlyYieldForPoll(seconds);
    Mark("poll-floor", "end");
    WaitForAnAnswerThatNeverComes(seconds);
  }
  return 0;
}
