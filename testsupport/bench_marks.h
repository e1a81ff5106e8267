// What every benchmark on the real clocks shares: the marks that scripts/bench-marks reads to
// sample /proc at a measured interval's edges, the clocks it measures with, and the way it prints
// a spread of delays. Benchmarks only; never linked into the program.
#pragma once

#include <vector>

namespace bench {

// From now on each mark waits for one line on stdin, so that the script can sample /proc at exactly
// the interval's edges (the benchmark's --sync).
void SyncMarksWithStdin();

// Prints "mark PHASE EDGE" (edge "begin" or "end"), and with the sync on, waits for the script.
void Mark(const char* phase, const char* edge);

// The steady clock of forms, in seconds.
double Now();

// User plus kernel time of this process, in seconds. Wine reports it right only for the calling
// process, which is all that is asked here; wineserver's share is read by the script.
double ProcessCpuSeconds();

// Prints " median_ms=M max_ms=X" and the line's end, or "-" for both when there were no delays.
void PrintMedianAndMaxMs(std::vector<double> delays_ms);

}  // namespace bench
