#include "textfx/swap_two_patterns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SwapVector {
  std::string text, first, second, result;
  bool written;
  std::string first_after, second_after;
};

TEST(SwapTwoPatterns, Vectors) {
  const SwapVector vectors[] = {
      {"a/b\\c", "/", "\\", "a\\b/c", true, "/", "\\"},
      {"Ab", "a", "b", "Aa", true, "a", "b"},      // exact: the capital is no match
      {"xyz", "a", "b", "xyz", false, "a", "b"},   // neither occurs
      {"", "a", "b", "", false, "a", "b"},
      {"abab", "a", "a", "abab", true, "a", "a"},  // equal patterns
      {"abba", "a", "b", "baab", true, "a", "b"},  // a written character is not looked at again
      // Longer patterns: the longer one goes first (and the caller's variables are exchanged); at
      // a common start it wins; the pass resumes right after what it inserted.
      {"x.y..z", ".", "..", "x..y.z", true, "..", "."},
      {"...", "..", ".", "...", true, "..", "."},
      {"abcab", "abc", "ab", "ababc", true, "abc", "ab"},
      {"aaaa", "aa", "a", "aa", true, "aa", "a"},
      {"<b></b>", "<b>", "</b>", "</b><b>", true, "</b>", "<b>"},
      // An empty pattern never occurs: the other one is removed; two empty ones change nothing.
      {"a-b-", "", "-", "ab", true, "-", ""},
      {"ab", "", "", "ab", false, "", ""},
  };
  for (const SwapVector& v : vectors) {
    std::string text = v.text, first = v.first, second = v.second;
    EXPECT_EQ(SwapTwoPatterns(text, first, second), v.result) << v.text << " " << v.first << " " << v.second;
    EXPECT_EQ(text, v.written ? v.result : v.text) << v.text;
    EXPECT_EQ(first, v.first_after) << v.text;
    EXPECT_EQ(second, v.second_after) << v.text;
  }
}

TEST(SwapTwoPatterns, LeavesTheCallerAloneWithoutAnOccurrence) {
  std::string text = "nothing to exchange in a text long enough for the heap";
  const char* buffer = text.data();
  std::string first = "<", second = ">";
  SwapTwoPatterns(text, first, second);
  EXPECT_EQ(text.data(), buffer);
}

TEST(SwapTwoPatterns, OneVariableAsTextAndPattern) {
  std::string both = "ab", other = "b";
  EXPECT_EQ(SwapTwoPatterns(both, both, other), "b");  // "ab" is replaced by "b" in "ab"
}

}  // namespace
