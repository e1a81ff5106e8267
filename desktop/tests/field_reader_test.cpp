/*
 * Holds desktop::FieldReader to its rules with tables of bytes and the fields they must give. Each
 * test sends its rows through the Fields helper, which reads to the end and then checks the end
 * state too, so a row can fail on either.
 */
#include "desktop/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::string> Fields(const std::string& bytes) {
  desktop::FieldReader reader(bytes);
  std::vector<std::string> fields;
  // Starts non-empty so that the check after the loop shows that Next clears the string at the
  // end; with no bytes the loop body does not run, and nothing else would remove this text.
  std::string field = "stale";
  while (reader.Next(field)) fields.push_back(field);
  EXPECT_EQ(field, "");
  EXPECT_FALSE(reader.Next(field));  // and it stays at the end
  return fields;
}

struct FieldCase {
  const char* what;
  // A std::string, not a char pointer, because one row holds a zero byte that would cut a C string
  // short; its literal carries the s suffix for the same reason.
  std::string bytes;
  std::vector<std::string> fields;
};

TEST(FieldReader, CommasAndLineEndsEndFields) {
  const FieldCase cases[] = {
      {"nothing", "", {}},
      {"lines", "a\r\nb\r\n", {"a", "b"}},
      {"no line end at the end", "a\r\nb", {"a", "b"}},
      {"commas", "a,b\r\nc", {"a", "b", "c"}},
      {"comma before a line end", "a,\r\nb", {"a", "", "b"}},
      {"comma at the very end", "a,", {"a", ""}},
      {"a lone comma", ",", {"", ""}},
      {"one empty line", "\r\n", {""}},
      {"empty lines are empty items", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
      {"lone CR and lone LF", "a\nb\rc\r\r\nd", {"a", "b", "c", "", "d"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"other bytes are characters", "a\0b\x1A\xFF\r\n"s, {"a\0b\x1A\xFF"s}},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(Fields(c.bytes), c.fields) << c.what;
}

TEST(FieldReader, BlanksAroundAFieldAreDropped) {
  const FieldCase cases[] = {
      {"spaces and tabs", "  Tom ,\tDick\t, Harry  \r\n", {"Tom", "Dick", "Harry"}},
      {"inner blanks stay", " a b \r\n", {"a b"}},
      {"a blank line", "   \r\nx", {"", "x"}},
      {"other white space is kept", "\va\f\r\n", {"\va\f"}},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(Fields(c.bytes), c.fields) << c.what;
}

// A quote is special when it opens a field: ab"c,d"e still splits at its comma. Text after the
// closing quote joins the same field, so "ab"cd gives abcd.
TEST(FieldReader, QuotedFieldsKeepCommasAndBlanks) {
  const FieldCase cases[] = {
      {"commas", "\"a,b\",c\r\n", {"a,b", "c"}},
      {"blanks inside", "  \" a, b \"  ,c", {" a, b ", "c"}},
      {"doubled quotes", "\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
      {"empty", "\"\",\"\"\"\"", {"", "\""}},
      {"text after the closing quote", "\"ab\"cd ,e", {"abcd", "e"}},
      {"blanks after the closing quote", "\"ab\" cd \r\n", {"ab cd"}},
      {"a quote inside an unquoted field", "ab\"c,d\"e\r\n", {"ab\"c", "d\"e"}},
      {"a line end ends an open quote", "\"open, still\r\nnext", {"open, still", "next"}},
      {"an open quote at the very end", "\"", {""}},
      {"a doubled quote before the end", "\"a\"\"", {"a\""}},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(Fields(c.bytes), c.fields) << c.what;
}

}  // namespace
