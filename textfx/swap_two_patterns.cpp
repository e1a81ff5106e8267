#include "textfx/swap_two_patterns.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Marks every position where pattern starts in text, overlapping starts included
// (Knuth-Morris-Pratt, so a pattern like "aaab" over "aaaa..." stays linear).
std::vector<char> MatchStarts(std::string_view text, std::string_view pattern) {
  std::vector<char> starts(text.size(), 0);
  if (pattern.empty() || pattern.size() > text.size()) return starts;
  std::vector<size_t> failure(pattern.size(), 0);
  for (size_t i = 1, k = 0; i < pattern.size(); ++i) {
    while (k > 0 && pattern[i] != pattern[k]) k = failure[k - 1];
    if (pattern[i] == pattern[k]) ++k;
    failure[i] = k;
  }
  for (size_t i = 0, k = 0; i < text.size(); ++i) {
    while (k > 0 && text[i] != pattern[k]) k = failure[k - 1];
    if (text[i] == pattern[k]) ++k;
    if (k == pattern.size()) {
      starts[i + 1 - k] = 1;
      k = failure[k - 1];
    }
  }
  return starts;
}

// Resuming right after the inserted pattern means the rest of the rebuilt text is the rest of the
// original one, so the whole pass is one walk over the original that copies or exchanges.
bool SwapInto(std::string_view text, std::string_view first, std::string_view second, std::string& out) {
  if (first.empty()) return false;  // then second is empty as well
  if (first.size() == 1 && second.size() == 1) {
    const char a = first[0], b = second[0];
    if (text.find_first_of(std::string{a, b}) == std::string_view::npos) return false;
    out.resize(text.size());
    std::transform(text.begin(), text.end(), out.begin(), [a, b](char c) { return c == a ? b : c == b ? a : c; });
    return true;
  }
  const std::vector<char> at_first = MatchStarts(text, first);
  const std::vector<char> at_second = MatchStarts(text, second);
  bool exchanged = false;
  out.clear();
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    if (at_first[pos]) {
      out.append(second);
      pos += first.size();
      exchanged = true;
    } else if (at_second[pos]) {
      out.append(first);
      pos += second.size();
      exchanged = true;
    } else {
      out.push_back(text[pos++]);
    }
  }
  return exchanged;
}

}  // namespace

std::string SwapTwoPatterns(std::string& text, std::string& first, std::string& second) {
  if (first.size() < second.size()) std::swap(first, second);
  // Copies, so that a caller passing one variable twice still gets a well-defined pass.
  const std::string a = first, b = second;
  std::string result;
  if (!SwapInto(text, a, b, result)) return text;
  text = result;
  return result;
}
