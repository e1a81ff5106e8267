#include "textfx/line_transforms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineVector {
  std::string text, result;
};

TEST(DoubleCharactersPerLine, Vectors) {
  const LineVector vectors[] = {
      {"ab\r\nc", "aabb\r\ncc"}, {"ab\r\n", "aabb\r\n"}, {"a\rb", "aa\r\nbb"}, {"a\nb", "aabb"},
      {"", ""}, {"\r\n", "\r\n"}, {"\r", "\r\n"}, {"\n", ""},
  };
  for (const auto& v : vectors) EXPECT_EQ(DoubleCharactersPerLine(v.text), v.result) << v.text;
}

TEST(IndentEachLine, VectorsAndWriteBack) {
  const LineVector vectors[] = {
      {"ab\r\nc", " ab\r\n c"},
      {"ab\r\n", " ab\r\n "},
      {"", " "},
      {"a\rb", " a\r\n "},        // a lone CR: one character short
      {"a\nb", " ab\r"},          // a surplus LF: one character of the tail too many
      {"a\n\nb", " ab\r\n"},
      {"a\n\n\n\n\nb", " ab\r\n \r\n"},  // five surplus LFs: the whole tail
      {"\n\n\n\n\n\n\n", " \r\n \r\n"},    // more than that: all that was built, nothing more
      {"\r\n\r\n", " \r\n \r\n "},
  };
  for (const auto& v : vectors) {
    std::string variable = v.text;
    EXPECT_EQ(IndentEachLine(variable), v.result) << v.text;
    EXPECT_EQ(variable, v.result) << v.text;
  }
}

TEST(UnindentEachLine, VectorsAndWriteBack) {
  const LineVector vectors[] = {
      {" ab\r\n\r\nxc", "ab\r\n\r\nc"}, {"a", ""}, {"", ""},
      {"\n a\rb", "a\r\n"},     // the LF is dropped first, then the first character goes
      {"\t\r\n\xAFz", "\r\nz"},  // whatever the first character is
  };
  for (const auto& v : vectors) {
    std::string variable = v.text;
    EXPECT_EQ(UnindentEachLine(variable), v.result) << v.text;
    EXPECT_EQ(variable, v.result) << v.text;
  }
}

TEST(MirrorTextLines, Vectors) {
  const LineVector vectors[] = {
      {"(a/b]\r\n<c\xAB", "[b\\a)\r\n\xBB" "c>"}, {"{x}", "{x}"}, {"ab\r\n", "ba\r\n"}, {"", ""},
      {"\x8Bq", "q\x9B"}, {"a\rb\nc", "a\r\ncb"},
  };
  for (const auto& v : vectors) EXPECT_EQ(MirrorTextLines(v.text), v.result) << v.text;
}

TEST(FlipTextUpsideDown, VectorsAndWriteBack) {
  const LineVector vectors[] = {
      {"one\r\ntwo\r\nthree", "three\r\ntwo\r\none"},
      {"ab\r\n", "\r\nab"},
      {"a\rb\nc", "bc\r\na"},
      {"a''b", "a,b"},       // apostrophes become commas, and a pair of them merges
      {"a'''b", "a,,b"},     // an odd one at the end of the run stays
      {"a,,b", "a''b"},      // commas of the text become apostrophes and are not merged
      {"a``b", "a,,b"},      // nor are the commas made from grave accents
      {"x_y\xAF", "x\xAFy_"},
      {"it\x92s \x91q\x92", "it,s .q,"},
      {"\x91.", ".\xB4"},    // the full stop made from a quote is not turned into an accent
      {"a/b\\", "a\\b/"},
      {"\x88\xB8\x84\"", "\xB8\x88\"\x84"},
      {"", ""},
  };
  for (const auto& v : vectors) {
    std::string variable = v.text;
    EXPECT_EQ(FlipTextUpsideDown(variable), v.result) << v.text;
    EXPECT_EQ(variable, v.result) << v.text;
  }
}

TEST(LineYield, OncePerLineBeforeTheLineIsTaken) {
  const struct { std::string text; int indent_yields, flip_yields; } cases[] = {
      {"a\r\nb\r\nc", 4, 4}, {"a", 2, 2}, {"", 2, 0}, {"a\nb", 2, 2}, {"\r\r", 4, 4},
  };
  for (const auto& c : cases) {
    for (bool flip : {false, true}) {
      std::string variable = c.text;
      int yields = 0;
      // Every yield comes before the result is written.
      const LineYield count = [&] {
        ++yields;
        EXPECT_EQ(variable, c.text);
      };
      flip ? FlipTextUpsideDown(variable, count) : IndentEachLine(variable, count);
      EXPECT_EQ(yields, flip ? c.flip_yields : c.indent_yields) << c.text << (flip ? " flip" : " indent");
    }
  }
}

TEST(LineYield, AHandlerThatChangesTheCallersTextDoesNotDisturbTheTransform) {
  for (bool flip : {false, true}) {
    std::string variable = "first line, long enough to live on the heap\r\nsecond\r\nthird";
    const LineYield meddle = [&] { variable.assign(5000, 'x'); };
    const std::string result = flip ? FlipTextUpsideDown(variable, meddle) : IndentEachLine(variable, meddle);
    EXPECT_EQ(result, flip ? "third\r\nsecond\r\nfirst line' long enough to live on the heap"
                           : " first line, long enough to live on the heap\r\n second\r\n third");
    EXPECT_EQ(variable, result);
  }
}

}  // namespace
