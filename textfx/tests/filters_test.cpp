// Vectors for the chat text filters, group by group. Glyph bytes are spelled out here on their own
// (not taken from the library's glyph names), so a wrong byte in the table shows.
#include "textfx/filters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Filter = std::string (*)(std::string&);

const std::string M = "\xAF";  // macron

std::string Times(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

struct Vector {
  Filter filter;
  const char* name;
  std::string text;
  std::string result;
};
#define V(filter, text, result) Vector{filter, #filter, text, result}

void ExpectVectors(std::initializer_list<Vector> vectors) {
  for (const Vector& v : vectors) {
    std::string variable = v.text;
    EXPECT_EQ(v.filter(variable), v.result) << v.name << " on [" << v.text << "]";
    EXPECT_EQ(variable, v.result) << v.name << " did not write back";
  }
}

TEST(Filters, Blanks) {
  ExpectVectors({
      V(RemoveAllSpaces, "a  b c ", "abc"),
      V(RemoveAllSpaces, "\t a\r\n  b", "\ta\r\nb"),  // tabs and line breaks stay
      V(RemoveAllSpaces, "   ", ""),
  });
}

TEST(Filters, UnderscoreRuns) {
  const std::string hook = "_')\\.";
  ExpectVectors({
      V(ConvertUnderscoresToHook, "___", hook),
      // Runs are taken from the left; the hook's own underscore is never joined with the rest.
      V(ConvertUnderscoresToHook, "_______", hook + hook + "_"),
      V(ConvertUnderscoresToHook, "_____", hook + "__"),
      V(ConvertUnderscoresToHook, "a__b", "a__b"),
      V(ConvertUnderscoresToCedillaBangs, "x___", "x\xB8\xA1\xB8\xA1\xB8\xA1"),
      V(ConvertUnderscoresToCedillaCommas, "___y", "\xB8\x82\xB8\x82\xB8\x82y"),
      V(ConvertUnderscoresToLowQuotes, "______", "-\x82\x84\x82\xB8\x82-\x82\x84\x82\xB8\x82"),
      V(ConvertUnderscoresToHatCommas, "___", "\xEE,\xEE,\xEE,"),
      // Macrons sit high and are no underscores.
      V(ConvertUnderscoresToHook, M + M + M, M + M + M),
  });
}

TEST(Filters, MacronRunsOfThree) {
  const std::string degree_run = "\xBA\xB0\xB0\xB0'", stars = "`**" + M;
  ExpectVectors({
      V(ConvertMacronsToDegreeRun, Times(M, 7), degree_run + degree_run + M),
      V(ConvertMacronsToStars, Times(M, 6), stars + stars),
      // Ends in the replacement's macron and the one left over: two, not joined.
      V(ConvertMacronsToStars, Times(M, 7), stars + stars + M),
      V(ConvertMacronsToQuoteWave, Times(M, 3), "`'" + M + "`\x93"),
      V(ConvertMacronsToDegreeTicks, Times(M, 3), "\xB0'\xB0'\xB0'"),
      V(ConvertMacronsToOrdinalTicks, Times(M, 3), "\xAA\x91\xAA\x91\xAA\x91"),
      V(ConvertMacronsToQuoteTicks, Times(M, 3), "\x94\x91\x94\x91\x94\x91"),
      V(ConvertMacronsToDegreeTicks, M + M, M + M),
      V(ConvertMacronsToDegreeRun, "___", "___"),
  });
}

TEST(Filters, LongerMacronRuns) {
  const std::string vee = M + "`v\xB4" + M, dip = M + "\\,/" + M + "'v'",
                    arms = M + "\\(" + M + ")/\"" + M;
  ExpectVectors({
      V(ConvertMacronsToVee, Times(M, 7), vee + M + M + M),
      V(ConvertMacronsToVee, Times(M, 8), vee + vee),
      V(ConvertMacronsToDipVee, Times(M, 9), dip + Times(M, 4)),
      V(ConvertMacronsToDipVee, Times(M, 10), dip + dip),
      V(ConvertMacronsToArmsFigure, Times(M, 12), arms + arms),
      V(ConvertMacronsToArmsFigure, Times(M, 13), arms + arms + M),
  });
  // Seven macrons leave a run of four at the end, so a second call changes the text again.
  std::string text = Times(M, 7);
  ConvertMacronsToVee(text);
  EXPECT_EQ(ConvertMacronsToVee(text), vee + "`v\xB4" + M);
}

TEST(Filters, Bars) {
  ExpectVectors({
      V(ConvertBarsToBrokenBars, "a|b||", "a\xA6" "b\xA6\xA6"),
      V(PadBarsWithSemicolons, "a | b", "a;|;b"),
      V(PadBarsWithSemicolons, "| |", "|;|"),
      V(PadBarsWithDashEquals, "  |", "  |"),
      V(PadBarsWithDashEquals, "    |", " -=|"),
      V(PadBarsWithDashEquals, "|   |", "|-=|"),       // blanks in front of a bar go first
      V(PadBarsWithDashEquals, "|      |", "|=--=|"),
      V(PadBarsWithDashEquals, "|    x", "|=- x"),
      V(PadBarsWithZigzags, "       |", " --^v^|"),
      V(PadBarsWithZigzags, "|      |", "|--^v^|"),
      V(PadBarsWithZigzags, "|      ", "|^v^--"),
      V(CurlMacronsAfterBars, "|" + M, "|" + M),
      V(CurlMacronsAfterBars, "|" + Times(M, 4), "|'\x98" + M + M + M),
      V(CurlMacronsAfterBars, "\xA6" + M + M, "\xA6'\x98" + M),
  });
}

TEST(Filters, Slashes) {
  ExpectVectors({
      V(ConvertSlashesToBrackets, "a\\b/c", "a]b[c"),
      V(ConvertSlashesToParens, "a\\b/c", "a)b(c"),
      V(ConvertSlashesToBraces, "a\\b/c", "a}b{c"),
      // A blank after the mark is taken before a blank in front of it.
      V(ConvertSlashesToAccents, "a / b", "a ,\xB4" "b"),
      V(ConvertSlashesToAccents, "a \\ b", "a `,b"),
      V(ConvertSlashesToAccents, "/ /", ",\xB4/"),
      V(ConvertSlashesToAccents, "x /y \\z", "x,\xB4y`,z"),
      V(ConvertBarsAndSlashesToAccents, "a|b; c /d", "a\xA6" "b: c,\xB4" "d"),
  });
}

TEST(Filters, LineArtToDots) {
  ExpectVectors({
      V(ConvertLineArtToDots, M, "\xA8\xA8"),
      V(ConvertLineArtToDots, M + "/\\|_\xA6", "\xA8\xA8.\xB7\xB7.:..:"),
      V(ConvertLineArtToDots, ",\x82'", ",\x82'"),  // comma and low quote are no line art
  });
}

TEST(Filters, BlanksBeforeMarks) {
  ExpectVectors({
      V(FillBlanksBeforeMarks, " \xA6", ";\xA6"),
      V(FillBlanksBeforeMarks, "  \xA6", ":;\xA6"),
      V(FillBlanksBeforeMarks, "   \xA6", ".:;\xA6"),
      V(FillBlanksBeforeMarks, "    \xA6", " .:;\xA6"),
      V(FillBlanksBeforeMarks, "  |", ":;\xA6"),  // a bar is a broken bar first
      V(FillBlanksBeforeMarks, "a  /b \\ '", "a:;/b;\\;'"),
      V(FillBlanksBeforeMarks, "     '", "  .:;'"),
      // Only the apostrophe counts, not the accents that look like it.
      V(FillBlanksBeforeMarks, " \xB4 \x91 `", " \xB4 \x91 `"),
  });
  std::string text = "  a   |  / x    \\   ' \xA6";
  const size_t length = text.size();
  EXPECT_EQ(FillBlanksBeforeMarks(text).size(), length);
}

TEST(Filters, Reverse) {
  ExpectVectors({
      V(RevertBracketsToSlashes, "}{][)(", "\\/\\/\\/"),
      // ",´" goes first, so the comma between the accents goes with the acute accent.
      V(RevertAccentsToSlashes, "`,\xB4", "`/ "),
      V(RevertAccentsToSlashes, "\xA6,\xB4x`,:", "|/ x \\;"),
      V(RevertAccentsToSlashes, ",'", ",'"),  // an apostrophe is no acute accent
  });
}

TEST(Filters, ReversersUndoTheirForwardFilters) {
  for (Filter forward : {ConvertSlashesToBrackets, ConvertSlashesToParens, ConvertSlashesToBraces}) {
    std::string text = "a/b\\c //x\\\\";
    forward(text);
    EXPECT_EQ(RevertBracketsToSlashes(text), "a/b\\c //x\\\\");
  }
  std::string text = "x/ y \\z; w";
  ConvertBarsAndSlashesToAccents(text);
  EXPECT_EQ(text, "x,\xB4y`,z: w");
  EXPECT_EQ(RevertAccentsToSlashes(text), "x/ y \\z; w");
  std::string colon = "a:b";
  ConvertBarsAndSlashesToAccents(colon);
  EXPECT_EQ(RevertAccentsToSlashes(colon), "a;b");  // a colon of its own comes back as a semicolon
}

TEST(Filters, EveryFilterKeepsPlainTextAndTheEmptyText) {
  ASSERT_EQ(textfx::AllFilters().size(), 29u);
  std::set<std::string_view> names;
  for (const textfx::FilterEntry& filter : textfx::AllFilters()) {
    names.insert(filter.name);
    std::string empty;
    EXPECT_EQ(filter.run(empty), "") << filter.name;
    // No match leaves the caller's variable alone: not even reassigned.
    std::string plain = "Letters KEEP their Case 0123456789\t\r\nand\rbreaks\n";
    if (filter.name == "RemoveAllSpaces") plain = "NoBlanks\t\r\n";
    const std::string before = plain;
    const char* buffer = plain.data();
    EXPECT_EQ(filter.run(plain), before) << filter.name;
    EXPECT_EQ(plain.data(), buffer) << filter.name;
  }
  EXPECT_EQ(names.size(), 29u);
}

}  // namespace
