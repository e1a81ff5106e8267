// The mark protocol is a line out and, with the sync on, a line back; a script that went away ends
// the sync, and the benchmark carries on alone.
#include "testsupport/bench_marks.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "forms/clock.h"

namespace bench {
namespace {

bool g_sync = false;

}  // namespace

void SyncMarksWithStdin() { g_sync = true; }

void Mark(const char* phase, const char* edge) {
  std::printf("mark %s %s\n", phase, edge);
  std::fflush(stdout);
  if (!g_sync) return;
  char line[64];
  if (!std::fgets(line, sizeof line, stdin)) g_sync = false;
}

double Now() { return forms::CurrentClock().Steady(); }

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  const auto seconds = [](const FILETIME& f) {
    return static_cast<double>(static_cast<ULONGLONG>(f.dwHighDateTime) << 32 | f.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

void PrintMedianAndMaxMs(std::vector<double> delays_ms) {
  if (delays_ms.empty()) {
    std::printf(" median_ms=- max_ms=-\n");
    return;
  }
  std::sort(delays_ms.begin(), delays_ms.end());
  const size_t n = delays_ms.size();
  const double median = n % 2 ? delays_ms[n / 2] : (delays_ms[n / 2 - 1] + delays_ms[n / 2]) / 2;
  std::printf(" median_ms=%.2f max_ms=%.2f\n", median, delays_ms.back());
}

}  // namespace bench
