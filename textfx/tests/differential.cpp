/*
 * Feeds the same input to each fast function and to its slow counterpart and stops at the first
 * disagreement, which it returns as a short message. Functions that only return a value go through
 * Compare; those that also rewrite their argument go through CompareWriting, which hands each side
 * its own copy and its own yield counter. Inside namespace reference an unqualified name finds the
 * slow version, so the leading :: is what selects the fast one.
 */
#include "textfx/tests/differential.h"

#include <cstdint>

#include "textfx/char_transforms.h"
#include "textfx/filters.h"
#include "textfx/line_transforms.h"
#include "textfx/swap_two_patterns.h"
#include "textfx/tests/reference.h"

namespace reference {
namespace {

std::string Compare(const std::string& what, const std::string& fast, const std::string& slow) {
  return fast == slow ? "" : what + " differs";
}

// A transform that writes back: compares the results, the variables after it and the yields.
template <class Fast, class Slow>
std::string CompareWriting(const std::string& what, const std::string& text, Fast fast, Slow slow) {
  // Each side rewrites a variable of its own; with a shared one the second run would start from
  // the first run's output.
  std::string fast_variable = text, slow_variable = text;
  int fast_yields = 0, slow_yields = 0;
  const std::string fast_result = fast(fast_variable, [&] { ++fast_yields; });
  const std::string slow_result = slow(slow_variable, [&] { ++slow_yields; });
  if (fast_result != slow_result) return what + " result differs";
  if (fast_variable != slow_variable) return what + " write-back differs";
  if (fast_yields != slow_yields) return what + " yield count differs";
  return "";
}

}  // namespace

std::string FirstDifference(const std::string& text, const std::string& first, const std::string& second,
                            int n) {
  std::string d;
  for (const textfx::FilterEntry& filter : textfx::AllFilters()) {
    // Filters take no yield, so the unnamed auto parameter drops the counter and both counts stay
    // 0.
    d = CompareWriting(std::string(filter.name), text,
                       [&](std::string& v, auto) { return filter.run(v); },
                       [&](std::string& v, auto) { return RunFilter(filter, v); });
    if (!d.empty()) return d;
  }

  // The patterns are copied per side too, because a swap with a shorter first pattern exchanges
  // the caller's two variables, and that effect is compared below.
  std::string fast_text = text, fast_first = first, fast_second = second;
  std::string slow_text = text, slow_first = first, slow_second = second;
  const std::string fast_swap = ::SwapTwoPatterns(fast_text, fast_first, fast_second);
  const std::string slow_swap = reference::SwapTwoPatterns(slow_text, slow_first, slow_second);
  if (fast_swap != slow_swap) return "SwapTwoPatterns result differs";
  if (fast_text != slow_text) return "SwapTwoPatterns text write-back differs";
  if (fast_first != slow_first || fast_second != slow_second) return "SwapTwoPatterns pattern write-back differs";
  // Unwritten means untouched, not merely equal: the variable must still hold what it held.
  if (fast_swap == text && fast_text != text) return "SwapTwoPatterns wrote without an exchange";

  // Dropping the :: here would compare the slow version with itself and could no longer show a
  // difference.
  if (!(d = Compare("ReverseCharacters", ::ReverseCharacters(text), ReverseCharacters(text))).empty()) return d;
  if (!(d = Compare("DoubleEachCharacter", ::DoubleEachCharacter(text), DoubleEachCharacter(text))).empty())
    return d;
  // Besides n, the positions on both sides of each limit: for "abc" 0 and 4 give the empty string,
  // 1 gives "a" and 3 gives "c".
  const std::int32_t positions[] = {n, 0, 1, static_cast<std::int32_t>(text.size()),
                                    static_cast<std::int32_t>(text.size()) + 1};
  for (std::int32_t p : positions)
    if (!(d = Compare("ExtractCharacterAt", ::ExtractCharacterAt(text, p), ExtractCharacterAt(text, p))).empty())
      return d;
  if (!(d = Compare("DoubleCharactersPerLine", ::DoubleCharactersPerLine(text), DoubleCharactersPerLine(text)))
           .empty())
    return d;
  if (!(d = Compare("MirrorTextLines", ::MirrorTextLines(text), MirrorTextLines(text))).empty()) return d;

  d = CompareWriting("IndentEachLine", text, [](std::string& v, auto y) { return ::IndentEachLine(v, y); },
                     [](std::string& v, auto y) { return IndentEachLine(v, y); });
  if (!d.empty()) return d;
  d = CompareWriting("UnindentEachLine", text, [](std::string& v, auto) { return ::UnindentEachLine(v); },
                     [](std::string& v, auto) { return UnindentEachLine(v); });
  if (!d.empty()) return d;
  return CompareWriting("FlipTextUpsideDown", text,
                        [](std::string& v, auto y) { return ::FlipTextUpsideDown(v, y); },
                        [](std::string& v, auto y) { return FlipTextUpsideDown(v, y); });
}

}  // namespace reference
