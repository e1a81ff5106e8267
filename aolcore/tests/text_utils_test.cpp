#include "aolcore/text_utils.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(CountTextLines, CountsCrOnly) {
  const struct { std::string text; int lines; } cases[] = {
      {"", 0}, {"abc", 1}, {"a\r\nb", 2}, {"a\r\n", 2}, {"a\nb\nc", 1}, {"\r", 2}, {"a\rb\rc", 3},
      {"\0\r\0"s, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CountTextLines(c.text), c.lines) << c.text;
}

TEST(ExtractTextLine, LinesByNumber) {
  const struct { std::string text; int n; std::string line; } cases[] = {
      {"a\r\nb\r\nc", 1, "a"}, {"a\r\nb\r\nc", 2, "b"}, {"a\r\nb\r\nc", 3, "c"},
      {"a\r\nb\r\nc", 4, ""}, {"a\r\nb\r\nc", 0, ""}, {"a\r\nb\r\nc", -1, ""},
      {"a\nb\nc", 1, "a\nb\nc"},          // no CR: the whole text, LFs kept
      {"a\r\n", 2, ""}, {"a\r\n", 1, "a"}, // a line break at the end leaves an empty last line
      {"a\rb", 2, "b"},                    // CR alone
      {"x\n\ry\nz\r", 2, "yz"},            // LF dropped inside an extracted line
      {"", 1, ""}, {"abc", 2, ""},
      {"a\r\nb", 2147483647, ""}, {"a\r\nb", -2147483647 - 1, ""},
      {"\0a\r\0b"s, 2, "\0b"s},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractTextLine(c.text, c.n), c.line) << c.text << " n=" << c.n;
}

TEST(ReplaceAllIgnoreCase, ResultAndWriteBack) {
  const struct { std::string text, find, replacement, result; bool changed; } cases[] = {
      {"ABCabc", "b", "x", "AxCaxc", true},
      {"aaa", "aa", "b", "ba", true},                  // matches never overlap
      {"abc", "b", "bb", "abbc", true},                // an inserted replacement is not searched again
      {"abc", "", "x", "abc", false},                  // empty find
      {"abc", "z", "x", "abc", false},                 // no match
      {"abcdef", "def", "", "abc", true},              // match at the very end, empty replacement
      {"ab", "abc", "x", "ab", false},                 // find longer than the text
      {"\xC0" "b\xE0", "\xE0", "-", "-b-", true},      // À and à match (Windows-1252 case)
      {"\x8A\x9F", "\x9A\xFF", "#", "#", true},        // Š Ÿ against š ÿ
      {"\x8A\x9A\x9F", "\x9A\xFF", "#", "\x8A#", true},  // Šš Ÿ: the match starts at š
      {"\xD7\xF7", "\xF7", "x", "\xD7x", true},        // × and ÷ are no case pair
      {"aAaA", "a", "A", "AAAA", true},                // the replacement keeps its own case
      {"a\0b\0c"s, "\0"s, "-", "a-b-c", true},         // NUL is an ordinary character
      {"aaaab", "aab", "X", "aaX", true},              // a partial match restarts correctly
  };
  for (const auto& c : cases) {
    std::string variable = c.text;
    EXPECT_EQ(ReplaceAllIgnoreCase(variable, c.find, c.replacement), c.result) << c.text;
    EXPECT_EQ(variable, c.changed ? c.result : c.text) << c.text;
  }
}

TEST(ReplaceAllIgnoreCase, LeavesCallerUntouchedWithoutMatch) {
  // The variable must not even be reassigned: its buffer stays the same one.
  std::string variable = "no match here, long enough to live on the heap";
  const char* buffer = variable.data();
  ReplaceAllIgnoreCase(variable, "zz", "y");
  EXPECT_EQ(variable.data(), buffer);
}

TEST(ReplaceAllIgnoreCase, ManyMatchesInALargeText) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "aB" + std::string(8, '.');
  std::string variable = text;
  const std::string result = ReplaceAllIgnoreCase(variable, "Ab", "xyz");
  EXPECT_EQ(result.size(), text.size() + 100000);
  EXPECT_EQ(result.substr(0, 11), "xyz........");
  EXPECT_EQ(variable, result);
}

TEST(ExtractFields, BeforeColonAndAfterTab) {
  EXPECT_EQ(ExtractBeforeColon("name:value:x"), "name");
  EXPECT_EQ(ExtractBeforeColon(":value"), "");
  EXPECT_EQ(ExtractBeforeColon("no colon"), "");
  EXPECT_EQ(ExtractBeforeColon(""), "");
  EXPECT_EQ(ExtractAfterFirstTab("a\tb\tc"), "b\tc");
  EXPECT_EQ(ExtractAfterFirstTab("a\t"), "");
  EXPECT_EQ(ExtractAfterFirstTab("no tab"), "");
  EXPECT_EQ(ExtractAfterFirstTab("\tb"), "b");
}
