/*
 * Computes the expected results in the plainest way, rebuilding whole strings at each step, so
 * speed is given up for code that is easy to check by eye. The line functions share one scheme:
 * append CR LF to the text, count its lines, take them by 1-based number, add CR LF after each and
 * cut the surplus tail. Mirroring and flipping then run SwapTwoPatterns or ReplaceAllIgnoreCase
 * over the joined text. Functions taking a non-const text also leave their result in the caller's
 * variable.
 */
#include "textfx/tests/reference.h"

#include "aolcore/cp1252_case.h"
#include "aolcore/text_utils.h"

namespace reference {
namespace {

bool MatchesAt(const std::string& text, size_t pos, std::string_view find) {
  // Too little text left is a mismatch; this also keeps the index below inside the text.
  if (pos + find.size() > text.size()) return false;
  for (size_t i = 0; i < find.size(); ++i)
    if (aolcore::LowerCase1252(text[pos + i]) != aolcore::LowerCase1252(find[i])) return false;
  return true;
}

// Position of pattern at or after from, exact; npos for an empty pattern (it never occurs).
size_t FindExact(const std::string& text, const std::string& pattern, size_t from) {
  if (pattern.empty()) return std::string::npos;
  return text.find(pattern, from);
}

// VB's Left: the first n characters, all of them when there are fewer.
std::string Left(const std::string& text, size_t n) { return text.substr(0, n); }

void Yield(const std::function<void()>& yield) {
  // Calling an empty std::function throws, so an omitted yield has to be skipped here.
  if (yield) yield();
}

}  // namespace

std::string ReplaceAllIgnoreCase(std::string& text, std::string_view find, std::string_view replacement) {
  // An empty pattern would match at each position, and a non-empty replacement would then be
  // inserted without end.
  if (find.empty()) return text;
  std::string work = text;
  size_t pos = 0;
  while (pos < work.size()) {
    size_t p = pos;
    while (p < work.size() && !MatchesAt(work, p, find)) ++p;
    if (p >= work.size()) break;
    work = work.substr(0, p) + std::string(replacement) + work.substr(p + find.size());
    // Written only after a replacement, so a text without a match is left untouched.
    text = work;
    // The search resumes behind the inserted text. With ",," replaced by ",", the text ",,,"
    // becomes ",," and stays so, because the new comma is not paired with the one after it.
    pos = p + replacement.size();
  }
  return work;
}

std::string RunFilter(const textfx::FilterEntry& filter, std::string& text) {
  // Each pair works on the output of the pair before it, so the order in the table affects the
  // result.
  for (const textfx::FilterPair& pair : filter.pairs) {
    const std::string result = ReplaceAllIgnoreCase(text, pair.find, pair.replacement);
    text = result;
  }
  return text;
}

std::string SwapTwoPatterns(std::string& text, std::string& first, std::string& second) {
  if (first.size() < second.size()) {
    const std::string held = first;
    first = second;
    second = held;
  }
  const std::string a = first, b = second;
  std::string work = text;
  size_t pos = 0;
  for (;;) {
    const size_t at_a = FindExact(work, a, pos), at_b = FindExact(work, b, pos);
    if (at_a == std::string::npos && at_b == std::string::npos) break;
    // On a tie the longer pattern wins. Swapping "ab" and "a" in "aba" takes "ab" at 0, giving
    // "aa", then the "a" at 1, giving "aab".
    const bool take_a = at_a != std::string::npos && (at_b == std::string::npos || at_a <= at_b);
    const size_t p = take_a ? at_a : at_b;
    const std::string& replaced = take_a ? a : b;
    const std::string& inserted = take_a ? b : a;
    work = work.substr(0, p) + inserted + work.substr(p + replaced.size());
    text = work;
    pos = p + inserted.size();
  }
  return work;
}

std::string ReverseCharacters(const std::string& text) {
  std::string built;
  for (char c : text) built = std::string(1, c) + built;
  return built;
}

std::string ExtractCharacterAt(const std::string& text, std::int32_t n) {
  if (n < 1) return "";
  // Both sides are widened to 64 bits, so neither the position nor the length is cut before the
  // comparison.
  if (static_cast<std::int64_t>(n) > static_cast<std::int64_t>(text.size())) return "";
  // The wanted character is the last of the first n: for "abc" and 2 that is "ab", then "b".
  const std::string first_n = text.substr(0, static_cast<size_t>(n));
  return first_n.substr(first_n.size() - 1);
}

std::string DoubleEachCharacter(const std::string& text) {
  if (text.empty()) return "";
  std::string out;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(text.size()); ++n) {
    const std::string c = ExtractCharacterAt(text, n);
    out = out + c + c;
  }
  return out;
}

std::string DoubleCharactersPerLine(const std::string& text) {
  if (text.empty()) return "";
  const std::string extended = text + "\r\n";
  const int count = CountTextLines(extended);
  std::string acc;
  for (int i = 1; i <= count; ++i) acc = acc + DoubleEachCharacter(ExtractTextLine(extended, i)) + "\r\n";
  // The four characters are the CR LF of the text's last line and that of the empty line behind
  // it: "ab" builds "aabb", CR LF, CR LF and returns "aabb".
  return Left(acc, acc.size() - 4);
}

std::string IndentEachLine(std::string& text, const std::function<void()>& yield) {
  // The copy and the length to keep are both fixed before the first yield, so a handler that
  // changes text cannot affect the result.
  const std::string extended = text + "\r\n";
  size_t keep = text.size() + 1;  // one more character per line of the text
  for (char c : text)
    if (c == '\r') ++keep;
  const int count = CountTextLines(extended);
  std::string acc;
  for (int i = 1; i <= count; ++i) {
    Yield(yield);
    acc = acc + " " + ExtractTextLine(extended, i) + "\r\n";
  }
  // For "ab", CR LF, "c" the length kept is 5 + 1 + 1 = 7, exactly both indented lines with the
  // break between them.
  text = Left(acc, keep);
  return text;
}

std::string UnindentEachLine(std::string& text) {
  const std::string extended = text + "\r\n";
  const int count = CountTextLines(extended);
  std::string acc;
  for (int i = 1; i <= count; ++i) {
    const std::string line = ExtractTextLine(extended, i);
    // substr(1) throws on an empty string, so empty lines are passed through as they are.
    acc = acc + (line.empty() ? line : line.substr(1)) + "\r\n";
  }
  text = Left(acc, acc.size() - 4);
  return text;
}

std::string MirrorTextLines(const std::string& text) {
  if (text.empty()) return "";
  const std::string extended = text + "\r\n";
  const int count = CountTextLines(extended);
  std::string acc;
  for (int i = 1; i <= count; ++i) acc = acc + ReverseCharacters(ExtractTextLine(extended, i)) + "\r\n";
  const char* const pairs[][2] = {{"/", "\\"}, {"[", "]"}, {"{", "}"}, {"(", ")"},
                                  {"\xAB", "\xBB"}, {"\x8B", "\x9B"}, {"<", ">"}};
  // The swaps run over all lines at once, which is possible because no pair contains CR or LF.
  // Each exchanges single characters, so the length and the four-character tail stay as built.
  for (const auto& pair : pairs) {
    std::string first = pair[0], second = pair[1];
    SwapTwoPatterns(acc, first, second);
  }
  return Left(acc, acc.size() - 4);
}

std::string FlipTextUpsideDown(std::string& text, const std::function<void()>& yield) {
  if (text.empty()) return "";
  const std::string extended = text + "\r\n";
  const int count = CountTextLines(extended);
  std::string acc;
  // Starts one below the count because the last line is the empty one opened by the added CR LF;
  // it follows after the loop with a yield of its own.
  for (int i = count - 1; i >= 1; --i) {
    Yield(yield);
    acc = acc + ExtractTextLine(extended, i) + "\r\n";
  }
  Yield(yield);
  acc = acc + "" + "\r\n";
  text = Left(acc, acc.size() - 4);

  struct Step {
    bool swap;
    const char* a;
    const char* b;
  };
  // Two apostrophes become ",," in the third step and "," in the fourth; two grave accents turn
  // into commas only in the fifth, so they stay a pair.
  const Step steps[] = {
      {true, "/", "\\"},  {true, "\xAF", "_"},  {true, ",", "'"},     {false, ",,", ","},
      {false, "`", ","},  {true, "\xB4", "."},  {false, "\x91", "."}, {false, "\x92", ","},
      {true, "\x88", "\xB8"}, {true, "\x84", "\""},
  };
  for (const Step& step : steps) {
    if (step.swap) {
      std::string first = step.a, second = step.b;
      SwapTwoPatterns(text, first, second);
    } else {
      ReplaceAllIgnoreCase(text, step.a, step.b);
    }
  }
  return text;
}

}  // namespace reference
