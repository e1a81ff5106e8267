/*
 * Checks the file formats alone, on lists in memory with no windows or files. Text built by
 * ListFileText or PairFileText is compared byte for byte, and the Append functions turn such bytes
 * back into items. Neither format escapes anything, so several cases pin how an item changes on
 * its way through a file.
 */
#include "desktop/list_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using desktop::VectorList;
using Items = std::vector<std::string>;

// Loads the bytes into a list that starts with the given items and returns all it then holds, with
// no yield passed.
Items LoadedList(const std::string& bytes, Items already = {}) {
  VectorList list(std::move(already));
  desktop::AppendListFileFields(bytes, list);
  return list.Items();
}

TEST(TextBoxFile, TheTextAndOneLineEnd) {
  EXPECT_EQ(desktop::TextBoxFileText(""), "\r\n");
  EXPECT_EQ(desktop::TextBoxFileText("one\r\ntwo"), "one\r\ntwo\r\n");
}

TEST(ListFile, OneLinePerItemWithoutQuoting) {
  EXPECT_EQ(desktop::ListFileText(VectorList()), "");
  EXPECT_EQ(desktop::ListFileText(VectorList({"a", "b, c", "", "\"q\"", "x*y"})),
            "a\r\nb, c\r\n\r\n\"q\"\r\nx*y\r\n");
}

TEST(ListFile, RoundTrips) {
  // What is saved and what is loaded are kept apart because commas, quotes and blanks at the ends
  // do not survive the trip.
  struct RoundTrip {
    const char* what;
    Items saved, loaded;
  };
  const RoundTrip cases[] = {
      {"plain items", {"alpha", "beta"}, {"alpha", "beta"}},
      {"empty list", {}, {}},
      {"empty items", {"", "a", ""}, {"", "a", ""}},
      {"a comma splits an item", {"Smith, John"}, {"Smith", "John"}},
      {"quotes keep the commas", {"\"Smith, John\""}, {"Smith, John"}},
      {"asterisks are ordinary", {"a*b", "*"}, {"a*b", "*"}},
      {"blanks at the ends go", {"  padded  "}, {"padded"}},
  };
  for (const RoundTrip& c : cases) {
    EXPECT_EQ(LoadedList(desktop::ListFileText(VectorList(c.saved))), c.loaded) << c.what;
  }
}

TEST(ListFile, LoadingAppendsAfterTheItemsTheListHolds) {
  EXPECT_EQ(LoadedList("c\r\nd\r\n", {"a", "b"}), (Items{"a", "b", "c", "d"}));
  EXPECT_EQ(LoadedList("", {"a"}), Items{"a"});
}

// The list starts with one item, so the counts 1, 2 and 3 show that each yield comes before its
// field is added. The yields follow fields, not lines: a,b gives two. An empty file has no field
// and no yield.
TEST(ListFile, YieldsOnceForEachFieldBeforeAddingIt) {
  VectorList list({"kept"});
  std::vector<int> counts_at_yield;
  desktop::AppendListFileFields("a,b\r\nc\r\n", list, [&] { counts_at_yield.push_back(list.Count()); });
  EXPECT_EQ(counts_at_yield, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.Count(), 4);
  int yields = 0;
  desktop::AppendListFileFields("", list, [&] { ++yields; });
  EXPECT_EQ(yields, 0);
}

// The first list alone decides the number of lines, so the 3 without a partner is not written.
TEST(PairFile, OneLinePerItemOfTheFirstList) {
  EXPECT_EQ(desktop::PairFileText(VectorList({"a", "b"}), VectorList({"1", "2", "3"})), "a*1\r\nb*2\r\n");
  // A second list that is shorter: the lines end in the asterisk and the first list comes back whole.
  EXPECT_EQ(desktop::PairFileText(VectorList({"a", "b"}), VectorList({"1"})), "a*1\r\nb*\r\n");
  EXPECT_EQ(desktop::PairFileText(VectorList(), VectorList({"1"})), "");
}

// Each field adds one item to both lists, which keeps them equally long. In a*1,2 the comma makes
// the fields a*1 and 2; the second has no asterisk, so it takes the a before it and gives the pair
// a and 2.
TEST(PairFile, FieldsSplitAtTheirFirstAsterisk) {
  struct PairCase {
    const char* what;
    std::string bytes;
    Items first, second;
  };
  const PairCase cases[] = {
      {"pairs", "a*1\r\nb*2\r\n", {"a", "b"}, {"1", "2"}},
      {"empty parts", "*\r\na*\r\n*2\r\n", {"", "a", ""}, {"", "", "2"}},
      {"no asterisk repeats the previous first part", "a*1\r\nplain\r\n", {"a", "a"}, {"1", "plain"}},
      {"no asterisk in the first field", "plain\r\nb*2", {"", "b"}, {"plain", "2"}},
      {"later asterisks go to the second part", "x*y*z\r\n", {"x"}, {"y*z"}},
      {"a comma makes two fields", "a*1,2\r\n", {"a", "a"}, {"1", "2"}},
      {"nothing", "", {}, {}},
  };
  for (const PairCase& c : cases) {
    VectorList first, second;
    desktop::AppendPairFileFields(c.bytes, first, second);
    EXPECT_EQ(first.Items(), c.first) << c.what;
    EXPECT_EQ(second.Items(), c.second) << c.what;
  }
}

// The item a*b with partner 1 is written as a*b*1 and splits at its first asterisk into a and b*1.
// There is one yield for each pair, not one for each list.
TEST(PairFile, RoundTripAppendsAndMovesAnAsteriskOfTheFirstList) {
  VectorList first({"held"}), second({"held too"});
  const std::string file = desktop::PairFileText(VectorList({"a*b", "c"}), VectorList({"1", "2"}));
  int yields = 0;
  desktop::AppendPairFileFields(file, first, second, [&] { ++yields; });
  EXPECT_EQ(first.Items(), (Items{"held", "a", "c"}));
  EXPECT_EQ(second.Items(), (Items{"held too", "b*1", "2"}));
  EXPECT_EQ(yields, 2);
}

// An empty item is written as () except in first place, where it makes the whole result empty.
TEST(JoinItemsInParens, Vectors) {
  struct JoinCase {
    Items items;
    std::string joined;
  };
  const JoinCase cases[] = {
      {{"a", "b", "c"}, "(a), (b), (c)"},
      {{"x"}, "(x)"},
      {{"a", "", "c"}, "(a), (), (c)"},
      {{"", "b"}, ""},
      {{}, ""},
  };
  for (const JoinCase& c : cases)
    EXPECT_EQ(desktop::JoinItemsInParens(VectorList(c.items)), c.joined) << testing::PrintToString(c.items);
}

}  // namespace
