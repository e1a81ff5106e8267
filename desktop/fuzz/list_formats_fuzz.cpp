// Arbitrary bytes as list and pair files under the sanitizers: the field reader is held to a
// line-by-line restatement of its rules, saved lists of items it can carry come back exactly, and
// slides from arbitrary coordinates end.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/field_reader.h"
#include "desktop/list_formats.h"
#include "desktop/slide_steps.h"

namespace {

using Fields = std::vector<std::string>;

// Ends the process through abort so that the fuzzer sees a crash and keeps the input that caused
// it; an ordinary return would count as a pass.
void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The rules stated once more, a line at a time: split the bytes into lines first, then each line
// into fields with a small state machine.
Fields ReferenceFields(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t begin = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(begin, i - begin));
    // Steps onto the LF of a CR LF pair so that begin lands behind both: "a\r\nb" gives "a" and
    // "b", where two separate ends would put an empty line between them.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  // A line end at the very end opens no further line: "a\r\n" is one line, and no bytes at all
  // give none.
  if (begin < bytes.size()) lines.push_back(bytes.substr(begin));

  Fields fields;
  for (std::string_view line : lines) {
    enum { kStart, kQuoted, kRest } state = kStart;
    std::string field;
    // The length of the quoted part, which emit must not trim: for "a " in quotes followed by two
    // blanks, kept is 2, so just the blanks after the closing quote go.
    size_t kept = 0;
    const auto emit = [&] {
      while (field.size() > kept && IsBlank(field.back())) field.pop_back();
      fields.push_back(field);
      field.clear();
      kept = 0;
      state = kStart;
    };
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (state == kStart) {
        if (IsBlank(c)) continue;
        if (c == '"') {
          state = kQuoted;
          continue;
        }
        // No continue here: the character is still handled below, so a comma met at the start of a
        // field emits an empty one.
        state = kRest;
      }
      if (state == kQuoted) {
        if (c != '"') {
          field += c;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          kept = field.size();
          state = kRest;
        }
        continue;
      }
      if (c == ',') {
        emit();
      } else {
        field += c;
      }
    }
    if (state == kQuoted) kept = field.size();
    // Runs for a blank line too, and after a final comma, so "a," gives "a" and "".
    emit();
  }
  return fields;
}

Fields ReadFields(std::string_view bytes) {
  desktop::FieldReader reader(bytes);
  Fields fields;
  std::string field;
  while (reader.Next(field)) fields.push_back(field);
  return fields;
}

// An item the list file carries unchanged: no comma or line end, no blank at either end, no
// opening quote.
std::string Carried(std::string item) {
  // Commas and line ends go first because removing them can bring a blank to the end: "a ,"
  // becomes "a " and then "a".
  std::string out;
  for (char c : item)
    if (c != ',' && c != '\r' && c != '\n') out += c;
  while (!out.empty() && IsBlank(out.back())) out.pop_back();
  size_t lead = 0;
  while (lead < out.size() && (IsBlank(out[lead]) || out[lead] == '"')) ++lead;
  return out.substr(lead);
}

void CheckLists(std::string_view bytes) {
  const Fields fields = ReadFields(bytes);
  if (fields != ReferenceFields(bytes)) Fail("fields differ from the reference");

  desktop::VectorList loaded({"held"});
  size_t yields = 0;
  desktop::AppendListFileFields(bytes, loaded, [&] { ++yields; });
  if (yields != fields.size() || loaded.Count() != static_cast<int>(fields.size() + 1)) Fail("list load count");
  for (size_t i = 0; i < fields.size(); ++i)
    if (loaded.Items()[i + 1] != fields[i]) Fail("list load item");

  Fields carried;
  for (const std::string& field : fields) carried.push_back(Carried(field));
  desktop::VectorList again;
  desktop::AppendListFileFields(desktop::ListFileText(desktop::VectorList(carried)), again);
  if (again.Items() != carried) Fail("list round trip");

  desktop::VectorList first, second;
  desktop::AppendPairFileFields(bytes, first, second);
  if (first.Count() != static_cast<int>(fields.size()) || second.Count() != first.Count()) Fail("pair count");
  // Lives outside the loop because a field without an asterisk reuses the last first part: "a*1,2"
  // must give a with 1 and a with 2.
  std::string left;
  for (size_t i = 0; i < fields.size(); ++i) {
    const size_t star = fields[i].find('*');
    if (star != std::string::npos) left = fields[i].substr(0, star);
    const std::string right = star == std::string::npos ? fields[i] : fields[i].substr(star + 1);
    if (first.Items()[i] != left || second.Items()[i] != right) Fail("pair split");
  }

  // Pairs whose first items hold no asterisk come back whole.
  Fields lefts, rights;
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string item = fields[i];
    // Erased before Carried runs, since taking out an asterisk can expose a blank or a quote at
    // the front. Second items may keep theirs, because a pair is split at its first asterisk.
    if (i % 2 == 0) std::erase(item, '*');
    (i % 2 ? rights : lefts).push_back(Carried(item));
  }
  desktop::VectorList pair_first, pair_second;
  desktop::AppendPairFileFields(desktop::PairFileText(desktop::VectorList(lefts), desktop::VectorList(rights)),
                                pair_first, pair_second);
  if (pair_first.Items() != lefts) Fail("pair round trip, first list");
  // The even fields went to lefts, so with an odd count it is one longer than rights, and its last
  // item comes back paired with "".
  for (size_t i = 0; i < lefts.size(); ++i)
    if (pair_second.Items()[i] != (i < rights.size() ? rights[i] : "")) Fail("pair round trip, second list");

  const std::string joined = desktop::JoinItemsInParens(desktop::VectorList(fields));
  // Each item adds "(" and "), ", four characters, and the last ", " is cut: items of 1 and 2
  // characters give 5 + 6 - 2 = 9.
  size_t expected = 0;
  if (!fields.empty() && !fields[0].empty()) {
    for (const std::string& field : fields) expected += field.size() + 4;
    expected -= 2;
  }
  if (joined.size() != expected) Fail("join length");
}

class NumbersForm final : public desktop::SlidingForm {
 public:
  NumbersForm(float coordinate, float extent) : coordinate(coordinate), extent(extent) {}
  bool HasWindow() const override { return has_window; }
  float Coordinate() const override { return coordinate; }
  void SetCoordinate(float twips) override { coordinate = twips; }
  float EndExtent() const override { return extent; }
  float coordinate, extent;
  bool has_window = true;
};

void CheckSlide(const uint8_t* data, size_t size) {
  // Four bytes make the start, four the extent and one the direction.
  if (size < 9) return;
  float start, extent;
  // Copied because data need not be aligned for a float; the bit patterns can give NaN and
  // infinity too.
  std::memcpy(&start, data, sizeof start);
  std::memcpy(&extent, data + 4, sizeof extent);
  const auto direction = static_cast<desktop::SlideDirection>(data[8] % 4);
  NumbersForm form(start, extent);
  // Long slides are cut short by taking the window away; those that end alone must meet their end
  // test or have stopped moving.
  constexpr int kMostSteps = 200;
  int yields = 0;
  // Yield 201 takes the window away, and RunSlide looks for it directly after the yield, so a
  // slide cut short has made 200 steps.
  const int steps = desktop::RunSlide(form, direction, [&] {
    if (++yields > kMostSteps) form.has_window = false;
  });
  if (steps < 1) Fail("a slide that did not move");
  if (!form.has_window) return;
  const bool ended = desktop::SlideHasEnded(direction, form.coordinate, extent);
  // At 1e12 neighbouring floats lie 65536 apart, so adding 300 gives the same value back; NaN
  // meets no end test and counts as stuck.
  const bool stuck = !std::isfinite(form.coordinate) ||
                     desktop::NextSlideCoordinate(form.coordinate, direction) == form.coordinate;
  if (!ended && !stuck) Fail("a slide that ended early");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLists(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckSlide(data, size);
  return 0;
}
