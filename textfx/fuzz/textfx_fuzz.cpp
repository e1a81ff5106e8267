// Arbitrary bytes through every decorator under the sanitizers, each held to its literal
// step-by-step reference: results, the caller's variables afterwards and the number of yields.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "textfx/char_transforms.h"
#include "textfx/filters.h"
#include "textfx/line_transforms.h"
#include "textfx/swap_two_patterns.h"
#include "textfx/tests/differential.h"

namespace {

// The references rebuild the text on every match, so they get a prefix short enough to stay quick.
constexpr size_t kReferenceLength = 256;

// The fast forms alone on the whole input, for the sanitizers' sake.
void RunFastForms(const std::string& text, const std::string& first, const std::string& second, int n) {
  for (const textfx::FilterEntry& filter : textfx::AllFilters()) {
    std::string variable = text;
    filter.run(variable);
  }
  std::string variable = text, a = first, b = second;
  SwapTwoPatterns(variable, a, b);
  ReverseCharacters(text);
  DoubleEachCharacter(text);
  ExtractCharacterAt(text, n);
  DoubleCharactersPerLine(text);
  MirrorTextLines(text);
  variable = text;
  IndentEachLine(variable, [] {});
  variable = text;
  UnindentEachLine(variable);
  variable = text;
  FlipTextUpsideDown(variable, [] {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // Layout: n, the two pattern lengths (0 to 4), then the bytes of both patterns and the text.
  const int n = static_cast<int8_t>(data[0]);
  const size_t first_len = data[1] % 5, second_len = data[2] % 5;
  std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::string first = rest.substr(0, first_len);
  rest.erase(0, first.size());
  std::string second = rest.substr(0, second_len);
  rest.erase(0, second.size());
  // A set high bit makes the second pattern a prefix of the first: both then start together.
  if (data[1] & 0x80) second = first.substr(0, second_len % (first.size() + 1));

  RunFastForms(rest, first, second, n);
  const std::string difference =
      reference::FirstDifference(rest.substr(0, kReferenceLength), first, second, n);
  if (!difference.empty()) {
    std::fprintf(stderr, "%s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
