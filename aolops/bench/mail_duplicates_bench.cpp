// Measures duplicate removal over mail box tab 1 on the real clock, in the worst case: m mails
// without a duplicate, so every one of the m x (m - 1) / 2 pairs is compared and nothing deleted.
// For each comparison it counts the messages that reached the stand-in client and the microseconds
// spent, for the library's DeleteMailTab1Duplicates and, as the baseline in the same run, the
// literal remover that reads sender and subject through the readers (each one a fresh lookup of
// the mail box, a count and an item read).
//
// Under Wine an LB_GETTEXT sent to another process's list comes back as UTF-16 and overruns the
// item read's buffer, so the stand-in client runs on a thread of this process, as in the tests.
//
// Usage: mail_duplicates_bench.exe [REPEATS]   (default 3 runs of 50 mails, the median shown; 200
// mails run once)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "aolops/mail_deletion.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "aolsim/stand_in_mail.h"
#include "forms/form.h"
#include "aolops/tests/literal_mail.h"
#include "testsupport/bench_marks.h"

namespace {

struct Run {
  double seconds = 0;
  size_t messages = 0, list_messages = 0;
};

using bench::Now;

std::vector<std::string> DistinctMails(int m) {
  // A few senders, so that most comparisons find the senders equal and go on to the subjects.
  std::vector<std::string> items;
  for (int k = 0; k < m; ++k)
    items.push_back(aolsim::MailItem("member" + std::to_string(k % 4), "Subject number " + std::to_string(k)));
  return items;
}

// The floor: the same item reads in a plain loop, no parsing, no comparison, no caption.
void ReadEveryPair(HWND list, int m) {
  char item[256];
  for (int i = 0; i < m - 1; ++i) {
    for (int j = i + 1; j < m; ++j) {
      SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(j), 0);
      SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(j), reinterpret_cast<LPARAM>(item));
    }
  }
}

enum class Remover { kFloor, kLibrary, kLiteral };
const char* NameOf(Remover r) { return r == Remover::kFloor ? "floor" : r == Remover::kLibrary ? "library" : "literal"; }

Run Measure(aolsim::StandInClient& client, aolsim::StandInMail& mail, forms::Form& form, int m, Remover remover,
            int16_t show_progress) {
  const HWND box = mail.OpenMailBox({DistinctMails(m)});
  const HWND list = mail.List(box);
  client.ClearMessages();
  const double start = Now();
  switch (remover) {
    case Remover::kFloor: ReadEveryPair(list, m); break;
    case Remover::kLibrary: DeleteMailTab1Duplicates(form, show_progress); break;
    case Remover::kLiteral: literal::DeleteMailTab1Duplicates(form, show_progress); break;
  }
  Run run;
  run.seconds = Now() - start;
  const auto messages = client.Messages();
  run.messages = messages.size();
  run.list_messages = static_cast<size_t>(std::count_if(messages.begin(), messages.end(),
                                                        [&](const auto& msg) { return msg.window == list; }));
  if (mail.Items(list).size() != static_cast<size_t>(m)) std::printf("error: mail was deleted\n");
  client.CloseWindow(box);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  aolsim::PrivateDesktop desktop;
  aolsim::StandInClient client;
  aolsim::StandInMail mail(client);
  client.CreateMainFrame();
  forms::Form form("Mail Tools", {0, 0, 4000, 1500}, forms::BorderStyle::kFixedSingle);
  form.Show();

  std::printf("%-5s %-8s %-8s %11s %9s %10s %9s %8s\n", "mails", "caption", "remover", "comparisons",
              "msgs/cmp", "msgs/read", "us/cmp", "ratio");
  std::fflush(stdout);
  for (int m : {50, 200}) {
    const double comparisons = m * (m - 1) / 2.0;
    // Every item read, of the m - 1 items i as of the items j compared with them.
    const double reads = comparisons + m - 1;
    // The 200-mail runs are long enough to stand alone.
    const int runs_of_m = m > 50 ? 1 : repeats;
    for (int16_t progress : {int16_t{0}, int16_t{-1}}) {
      double library_us = 0;
      for (Remover remover : {Remover::kLibrary, Remover::kLiteral, Remover::kFloor}) {
        if (remover == Remover::kFloor && progress == -1) continue;
        std::vector<Run> runs;
        for (int r = 0; r < runs_of_m; ++r) runs.push_back(Measure(client, mail, form, m, remover, progress));
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
        const Run& median = runs[runs.size() / 2];
        const double us = median.seconds * 1e6 / comparisons;
        if (remover == Remover::kLibrary) library_us = us;
        const double per_read = remover == Remover::kFloor ? median.messages / comparisons : (median.messages - 1) / reads;
        std::printf("%-5d %-8s %-8s %11.0f %9.2f %10.2f %9.1f %7.2fx\n", m, progress == -1 ? "progress" : "held",
                    NameOf(remover), comparisons, median.messages / comparisons, per_read, us, us / library_us);
        std::fflush(stdout);
      }
    }
  }
  std::printf("\nmsgs/cmp: messages the stand-in received over the comparisons made; msgs/read: per item read\n"
              "(the first LB_GETCOUNT left out), the reads of each item i included; ratio: microseconds per\n"
              "comparison over the library's in the same case. floor: the same LB_GETTEXTLEN and LB_GETTEXT\n"
              "pairs in a bare loop.\n");
  return 0;
}
