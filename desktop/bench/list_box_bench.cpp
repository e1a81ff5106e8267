// Saving and loading list files through real list boxes on the real event loop, under Wine: items
// per second for a save and for a load (which yields to the event loop once per field), against
// filling the same list box item by item without a file, in the same run. The growth from 1,000
// to 100,000 items shows whether the cost per item stays the same. The same number of bare yields
// is measured too: a load costs about what filling the list and yielding that often cost together.
//
// The list boxes are real windows on a form that is loaded and then hidden: under Wine's null
// graphics driver a visible list box with a vertical scroll bar redraws the bar at every added
// item, about 10 ms each, which would measure nothing but that (--visible shows it).
//
// Usage: list_box_bench.exe [--visible] [ITEMS...]   (default 1000 100000)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/list_files.h"
#include "forms/event_loop.h"
#include "forms/form.h"
#include "testsupport/bench_marks.h"

namespace {

using bench::Now;

std::vector<std::string> SampleItems(size_t count) {
  static const char* const kinds[] = {"lark%zu", "Night Owl %zu", "pair%zu*partner", "x%zu"};
  std::vector<std::string> items;
  char buffer[64];
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(buffer, sizeof buffer, kinds[i % 4], i);
    items.emplace_back(buffer);
  }
  return items;
}

struct Figures {
  double fill_s, yields_s, save_s, load_s;
};

Figures Measure(size_t count, const std::string& path, bool visible) {
  const std::vector<std::string> items = SampleItems(count);
  forms::Form form("list bench", {600, 600, 6000, 6000}, forms::BorderStyle::kFixedSingle);
  forms::ListBox& filled = form.AddListBox({120, 120, 2700, 5400});
  forms::ListBox& loaded = form.AddListBox({3000, 120, 2700, 5400});
  form.Show();
  if (!visible) form.Hide();
  forms::DoEvents();

  Figures f{};
  double t = Now();
  for (const std::string& item : items) filled.AddItem(item);
  f.fill_s = Now() - t;

  // The loader's yields alone: as many passes of the event loop as it makes, with nothing pending.
  t = Now();
  for (size_t i = 0; i < count; ++i) forms::DoEvents();
  f.yields_s = Now() - t;

  t = Now();
  SaveListBoxToFile(path, filled);
  f.save_s = Now() - t;

  t = Now();
  LoadListBoxFromFile(path, loaded);
  f.load_s = Now() - t;

  if (loaded.ListCount() != static_cast<int>(count)) {
    std::fprintf(stderr, "loaded %d items of %zu\n", loaded.ListCount(), count);
    std::exit(1);
  }
  form.Unload();
  forms::DoEvents();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<size_t> counts;
  bool visible = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--visible") {
      visible = true;
    } else {
      counts.push_back(static_cast<size_t>(std::strtoul(argv[i], nullptr, 10)));
    }
  }
  if (counts.empty()) counts = {1000, 100000};

  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string path = std::string(temp) + "larkidle-list-bench-" + std::to_string(GetCurrentProcessId()) + ".txt";

  std::printf("list boxes %s\n", visible ? "shown" : "on a hidden form");
  std::printf("%9s %14s %14s %14s %14s %18s\n", "items", "fill items/s", "yields/s", "save items/s",
              "load items/s", "load/(fill+yields)");
  std::vector<Figures> all;
  for (size_t count : counts) {
    const Figures f = Measure(count, path, visible);
    all.push_back(f);
    const double n = static_cast<double>(count);
    std::printf("%9zu %14.0f %14.0f %14.0f %14.0f %17.2fx\n", count, n / f.fill_s, n / f.yields_s, n / f.save_s,
                n / f.load_s, f.load_s / (f.fill_s + f.yields_s));
  }
  DeleteFileA(path.c_str());
  if (all.size() >= 2) {
    const double items = static_cast<double>(counts.back()) / static_cast<double>(counts.front());
    std::printf("\ngrowth in time from %zu to %zu items (%.0fx the items; linear stays near that):\n",
                counts.front(), counts.back(), items);
    std::printf("  fill %.1fx, yields %.1fx, save %.1fx, load %.1fx\n", all.back().fill_s / all.front().fill_s,
                all.back().yields_s / all.front().yields_s, all.back().save_s / all.front().save_s,
                all.back().load_s / all.front().load_s);
  }
  return 0;
}
