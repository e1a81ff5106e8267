// Speed of the list file writer and the field reader at 1,000 and 100,000 items, against a naive
// line splitter in the same run. Each is one pass over the bytes, so a hundred times the items
// should take about a hundred times as long; scripts/bench-desktop prints that growth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/field_reader.h"
#include "desktop/list_formats.h"

namespace {

// Screen names and short notes as users keep them: mostly plain, some with a blank, an asterisk, a
// comma or quotes.
std::vector<std::string> SampleItems(size_t count) {
  static const char* const kinds[] = {"lark%zu", "Night Owl %zu", "pair%zu*partner", "\"Smith, J %zu\"",
                                      "  padded %zu", "x%zu"};
  std::vector<std::string> items;
  items.reserve(count);
  char buffer[64];
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(buffer, sizeof buffer, kinds[i % std::size(kinds)], i);
    items.emplace_back(buffer);
  }
  return items;
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000); }

void WriteListFile(benchmark::State& state) {
  const desktop::VectorList list(SampleItems(static_cast<size_t>(state.range(0))));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string file = desktop::ListFileText(list);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WriteListFile)->Apply(Sizes);

void ReadListFile(benchmark::State& state) {
  const std::string file = desktop::ListFileText(desktop::VectorList(SampleItems(static_cast<size_t>(state.range(0)))));
  for (auto _ : state) {
    desktop::VectorList list;
    int yields = 0;
    desktop::AppendListFileFields(file, list, [&] { ++yields; });  // the loaders' yield, here empty
    benchmark::DoNotOptimize(yields);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadListFile)->Apply(Sizes);

void ReadPairFile(benchmark::State& state) {
  const size_t count = static_cast<size_t>(state.range(0));
  const std::string file =
      desktop::PairFileText(desktop::VectorList(SampleItems(count)), desktop::VectorList(SampleItems(count)));
  for (auto _ : state) {
    desktop::VectorList first, second;
    desktop::AppendPairFileFields(file, first, second, [] {});
    benchmark::DoNotOptimize(first.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadPairFile)->Apply(Sizes);

// The baseline: cut the bytes at each LF into strings, nothing more.
void SplitLinesBaseline(benchmark::State& state) {
  const std::string file = desktop::ListFileText(desktop::VectorList(SampleItems(static_cast<size_t>(state.range(0)))));
  for (auto _ : state) {
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t i = 0; i < file.size(); ++i) {
      if (file[i] != '\n') continue;
      lines.emplace_back(file, begin, i - begin);
      begin = i + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SplitLinesBaseline)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
