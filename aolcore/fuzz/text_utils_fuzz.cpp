// Arbitrary bytes through the text rules, checking the invariants a caller relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "aolcore/cp1252_case.h"
#include "aolcore/text_utils.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (aolcore::LowerCase1252(a[i]) != aolcore::LowerCase1252(b[i])) return false;
  return true;
}

// The literal rule: search, rebuild, resume after the inserted replacement.
std::string ReferenceReplace(std::string text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return text;
  size_t pos = 0;
  while (pos + find.size() <= text.size()) {
    if (EqualIgnoringCase(std::string_view(text).substr(pos, find.size()), find)) {
      text = text.substr(0, pos) + std::string(replacement) + text.substr(pos + find.size());
      pos += replacement.size();
    } else {
      ++pos;
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // Layout: n, find length, replacement length, then the bytes of find, replacement and text.
  const int n = static_cast<int8_t>(data[0]);
  const size_t find_len = data[1] % 8, replacement_len = data[2] % 8;
  std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::string find = rest.substr(0, std::min(find_len, rest.size()));
  rest.erase(0, find.size());
  const std::string replacement = rest.substr(0, std::min(replacement_len, rest.size()));
  rest.erase(0, replacement.size());
  const std::string text = rest;

  const int lines = CountTextLines(text);
  Check(lines >= 0);
  const std::string line = ExtractTextLine(text, n);
  if (lines > 1) Check(line.find_first_of("\r\n") == std::string::npos);
  if (n < 1 || n > lines) Check(line.empty());
  if (lines == 1 && n == 1) Check(line == text);

  std::string variable = text;
  const std::string replaced = ReplaceAllIgnoreCase(variable, find, replacement);
  Check(replaced == ReferenceReplace(text, find, replacement));
  Check(variable == replaced);
  if (find.empty() || replaced == text) Check(variable == text);

  const std::string before = ExtractBeforeColon(text);
  Check(before.find(':') == std::string::npos && before.size() <= text.size());
  const std::string after = ExtractAfterFirstTab(text);
  Check(after.size() < text.size() || text.empty());
  return 0;
}
