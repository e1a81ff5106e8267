// Speed of each filter group and each transform at 1 KiB, 64 KiB and 1 MiB. Every decorator is
// one or a few passes over the text, so 16 times the text should cost about 16 times as long;
// a per-match rebuild would show up here as a jump far beyond that.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string_view>
#include <vector>

#include "textfx/char_transforms.h"
#include "textfx/filters.h"
#include "textfx/line_transforms.h"
#include "textfx/swap_two_patterns.h"

namespace {

// Chat-like text dense with what the decorators look at: blanks, runs of underscores and
// macrons, bars, slashes, brackets, quotes and accents, with a CR LF about every 40 characters.
std::string SampleText(size_t size) {
  static const std::string pieces[] = {
      "hey ", "___", "\xAF\xAF\xAF\xAF\xAF\xAF", " | ", "/ ", " \\", "[x] ", "(y) ", "{z}",
      "it's ", "\x91q\x92 ", ",,", "``", "\xB4.", "\xA6   ", "      |", "<<\xAB\x8B>> ", "\"",
  };
  std::string text;
  text.reserve(size + 16);
  std::uint32_t state = 12345;
  size_t since_break = 0;
  while (text.size() < size) {
    state = state * 1103515245u + 12345u;
    const std::string& piece = pieces[(state >> 16) % std::size(pieces)];
    text += piece;
    since_break += piece.size();
    if (since_break >= 40) {
      text += "\r\n";
      since_break = 0;
    }
  }
  text.resize(size);
  return text;
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20); }

template <class Run>
void Measure(benchmark::State& state, Run run) {
  const std::string text = SampleText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    std::string variable = text;
    benchmark::DoNotOptimize(run(variable));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void FilterGroup(benchmark::State& state, std::string_view group) {
  Measure(state, [group](std::string& variable) {
    size_t total = 0;
    for (const textfx::FilterEntry& filter : textfx::AllFilters()) {
      if (filter.group != group) continue;
      std::string copy = variable;
      total += filter.run(copy).size();
    }
    return total;
  });
}

// "Blanks before marks" -> "BlanksBeforeMarks", so that every name is one word for the scripts.
std::string CamelCase(std::string_view name) {
  std::string out;
  bool upper = true;
  for (char c : name) {
    if (c == ' ') {
      upper = true;
      continue;
    }
    out.push_back(upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    upper = false;
  }
  return out;
}

void RegisterFilterGroups() {
  for (const char* group : {"Blanks", "Underscore runs", "Macron runs", "Bars", "Slashes",
                            "Line art to dots", "Blanks before marks", "Reverse filters"})
    benchmark::RegisterBenchmark(("Filters/" + CamelCase(group)).c_str(),
                                 [group](benchmark::State& s) { FilterGroup(s, group); })
        ->Apply(Sizes);
}

// Only the copy every other benchmark makes: the floor set by memory, and how that floor itself
// grows once 1 MiB strings no longer fit the inner caches.
void BM_CopyOnly(benchmark::State& s) { Measure(s, [](std::string& v) { return v.size(); }); }

void BM_SwapTwoPatterns(benchmark::State& state) {
  Measure(state, [](std::string& v) {
    std::string a = "/", b = "\\";
    return SwapTwoPatterns(v, a, b);
  });
}
// Longer patterns over a text made of their own characters: the worst case for the search.
void BM_SwapTwoPatternsLong(benchmark::State& state) {
  const std::string text(static_cast<size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    std::string v = text, a = "aaaab", b = "aaa";
    benchmark::DoNotOptimize(SwapTwoPatterns(v, a, b));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
void BM_ReverseCharacters(benchmark::State& s) { Measure(s, [](std::string& v) { return ReverseCharacters(v); }); }
void BM_DoubleEachCharacter(benchmark::State& s) { Measure(s, [](std::string& v) { return DoubleEachCharacter(v); }); }
// One position, no copy of the text: the cost must not depend on the length at all.
void BM_ExtractCharacterAt(benchmark::State& state) {
  const std::string text = SampleText(static_cast<size_t>(state.range(0)));
  const auto middle = static_cast<std::int32_t>(text.size() / 2);
  for (auto _ : state) benchmark::DoNotOptimize(ExtractCharacterAt(text, middle));
}
void BM_DoubleCharactersPerLine(benchmark::State& s) {
  Measure(s, [](std::string& v) { return DoubleCharactersPerLine(v); });
}
void BM_IndentEachLine(benchmark::State& s) { Measure(s, [](std::string& v) { return IndentEachLine(v); }); }
void BM_UnindentEachLine(benchmark::State& s) { Measure(s, [](std::string& v) { return UnindentEachLine(v); }); }
void BM_MirrorTextLines(benchmark::State& s) { Measure(s, [](std::string& v) { return MirrorTextLines(v); }); }
void BM_FlipTextUpsideDown(benchmark::State& s) { Measure(s, [](std::string& v) { return FlipTextUpsideDown(v); }); }

BENCHMARK(BM_CopyOnly)->Apply(Sizes);
BENCHMARK(BM_SwapTwoPatterns)->Apply(Sizes);
BENCHMARK(BM_SwapTwoPatternsLong)->Apply(Sizes);
BENCHMARK(BM_ReverseCharacters)->Apply(Sizes);
BENCHMARK(BM_DoubleEachCharacter)->Apply(Sizes);
BENCHMARK(BM_ExtractCharacterAt)->Apply(Sizes);
BENCHMARK(BM_DoubleCharactersPerLine)->Apply(Sizes);
BENCHMARK(BM_IndentEachLine)->Apply(Sizes);
BENCHMARK(BM_UnindentEachLine)->Apply(Sizes);
BENCHMARK(BM_MirrorTextLines)->Apply(Sizes);
BENCHMARK(BM_FlipTextUpsideDown)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // glibc hands blocks of 128 KiB and more to mmap and back on every free, so each 1 MiB string
  // would be fresh pages faulted in one by one while a 64 KiB one reuses warm heap: the figures
  // would compare two allocators instead of two text sizes. Keep every block on the heap.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
  RegisterFilterGroups();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
