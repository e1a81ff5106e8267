#include "aolcore/text_utils.h"

#include <algorithm>
#include <vector>

#include "aolcore/cp1252_case.h"

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Knuth-Morris-Pratt over lower-cased bytes: matching stays linear in the text's length whatever
// the find looks like ("aaaa...b" against "aaaa..." would be quadratic with a naive scan).
class CaseInsensitiveFinder {
 public:
  explicit CaseInsensitiveFinder(std::string_view find) : find_(find.size(), '\0'), failure_(find.size(), 0) {
    std::transform(find.begin(), find.end(), find_.begin(), aolcore::LowerCase1252);
    for (size_t i = 1, k = 0; i < find_.size(); ++i) {
      while (k > 0 && find_[i] != find_[k]) k = failure_[k - 1];
      if (find_[i] == find_[k]) ++k;
      failure_[i] = k;
    }
  }

  // Position of the leftmost match at or after from, or npos.
  size_t FindFrom(std::string_view text, size_t from) const {
    size_t k = 0;
    for (size_t i = from; i < text.size(); ++i) {
      const char c = aolcore::LowerCase1252(text[i]);
      while (k > 0 && c != find_[k]) k = failure_[k - 1];
      if (c == find_[k]) ++k;
      if (k == find_.size()) return i + 1 - k;
    }
    return std::string_view::npos;
  }

 private:
  std::string find_;
  std::vector<size_t> failure_;
};

std::string WithoutCrAndLf(std::string_view piece) {
  std::string out;
  out.reserve(piece.size());
  for (char c : piece)
    if (c != kCr && c != kLf) out.push_back(c);
  return out;
}

}  // namespace

int CountTextLines(std::string_view text) {
  if (text.empty()) return 0;
  // A text can hold more CRs than an int counts only past 2 GiB, which a 32-bit program cannot hold.
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), kCr));
}

std::string ExtractTextLine(std::string_view text, int n) {
  const int count = CountTextLines(text);
  if (n < 1 || n > count) return "";
  if (count == 1) return std::string(text);
  size_t begin = 0;
  if (n >= 2) {
    // Step from one CR to the next up to the (n - 1)-th; the piece starts at that CR.
    size_t cr = std::string_view::npos;
    for (int i = 1; i < n; ++i) cr = text.find(kCr, cr == std::string_view::npos ? 0 : cr + 1);
    begin = cr;
  }
  const size_t end = text.find(kCr, n >= 2 ? begin + 1 : 0);
  return WithoutCrAndLf(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

std::string ReplaceAllIgnoreCase(std::string& text, std::string_view find, std::string_view replacement) {
  if (find.empty() || find.size() > text.size()) return text;
  const CaseInsensitiveFinder finder(find);
  size_t match = finder.FindFrom(text, 0);
  if (match == std::string_view::npos) return text;
  // Searching the rebuilt text from just after an inserted replacement is searching the original
  // from just after the match, so one left-to-right pass over the original builds the same result.
  std::string result;
  result.reserve(text.size());
  size_t copied = 0;
  while (match != std::string_view::npos) {
    result.append(text, copied, match - copied);
    result.append(replacement);
    copied = match + find.size();
    match = finder.FindFrom(text, copied);
  }
  result.append(text, copied, std::string::npos);
  text = result;
  return result;
}

std::string ExtractBeforeColon(std::string_view text) {
  const size_t colon = text.find(':');
  return colon == std::string_view::npos ? "" : std::string(text.substr(0, colon));
}

std::string ExtractAfterFirstTab(std::string_view text) {
  const size_t tab = text.find('\t');
  return tab == std::string_view::npos ? "" : std::string(text.substr(tab + 1));
}
