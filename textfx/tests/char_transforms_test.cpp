/*
 * Checks reversing, doubling and picking one character by its 1-based position against fixed
 * results, with empty texts and out-of-range positions included.
 */
#include "textfx/char_transforms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

TEST(ReverseCharacters, Vectors) {
  EXPECT_EQ(ReverseCharacters("abc"), "cba");
  EXPECT_EQ(ReverseCharacters(""), "");
  // The s suffix keeps the NUL inside the string, where a plain literal would end. CR LF is
  // reversed like the rest and comes out as LF CR.
  EXPECT_EQ(ReverseCharacters("a\r\nb\0\xAF"s), "\xAF\0b\n\ra"s);
}

TEST(DoubleEachCharacter, Vectors) {
  EXPECT_EQ(DoubleEachCharacter("abc"), "aabbcc");
  EXPECT_EQ(DoubleEachCharacter(""), "");
  EXPECT_EQ(DoubleEachCharacter("\r\n\xFF\0"s), "\r\r\n\n\xFF\xFF\0\0"s);
}

TEST(ExtractCharacterAt, Vectors) {
  const struct { std::int32_t n; std::string character; } cases[] = {
      {1, "a"}, {2, "b"}, {3, "c"}, {4, ""}, {0, ""}, {-1, ""},
      {std::numeric_limits<std::int32_t>::max(), ""}, {std::numeric_limits<std::int32_t>::min(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractCharacterAt("abc", c.n), c.character) << c.n;
  EXPECT_EQ(ExtractCharacterAt("", 1), "");
}

}  // namespace
