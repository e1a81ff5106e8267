// The fast decorators against their literal references on many generated texts, and one digest
// of all their output, which must come out the same natively and under Wine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "textfx/char_transforms.h"
#include "textfx/filters.h"
#include "textfx/line_transforms.h"
#include "textfx/swap_two_patterns.h"
#include "textfx/tests/differential.h"

namespace {

// Our own generator: the standard distributions may differ between the two standard libraries.
class Lcg {
 public:
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  size_t Below(size_t n) { return Next() % n; }

 private:
  std::uint64_t state_ = 20261221;
};

// Mostly the characters the decorators look at, so that runs and neighbours occur often.
std::string RandomText(Lcg& random, size_t max_length) {
  static const std::string alphabet =
      "  _\xAF|\xA6/\\;:'`,.\"\xB4\x91\x92\x82\x84\x88\xB8()[]{}<>\xAB\xBB\x8B\x9B\r\n\taA";
  std::string text;
  const size_t length = random.Below(max_length + 1);
  for (size_t i = 0; i < length; ++i)
    text.push_back(random.Below(8) == 0 ? static_cast<char>(random.Below(256))
                                        : alphabet[random.Below(alphabet.size())]);
  return text;
}

TEST(Differential, FastFormsMatchTheLiteralRules) {
  Lcg random;
  for (int i = 0; i < 1500; ++i) {
    const std::string text = RandomText(random, 40);
    std::string first = RandomText(random, 3), second = RandomText(random, 3);
    // Patterns cut from the text occur in it, and one the prefix of the other starts where it does.
    if (text.size() >= 3 && random.Below(2) == 0) {
      first = text.substr(random.Below(text.size() - 2), 1 + random.Below(3));
      second = random.Below(2) == 0 ? first.substr(0, random.Below(first.size() + 1))
                                    : text.substr(random.Below(text.size() - 1), 1 + random.Below(2));
    }
    const std::string difference = reference::FirstDifference(text, first, second, static_cast<int>(random.Below(50)) - 5);
    ASSERT_EQ(difference, "") << "text [" << text << "] patterns [" << first << "] [" << second << "]";
  }
}

std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return (hash ^ 0xFF) * 1099511628211ull;  // a separator, so "ab","c" and "a","bc" differ
}

TEST(Differential, SameBytesOnEveryPlatform) {
  Lcg random;
  std::uint64_t hash = 14695981039346656037ull;
  for (int i = 0; i < 300; ++i) {
    const std::string text = RandomText(random, 60);
    for (const textfx::FilterEntry& filter : textfx::AllFilters()) {
      std::string variable = text;
      hash = Fnv1a(hash, filter.run(variable));
    }
    std::string variable = text, first = RandomText(random, 2), second = RandomText(random, 2);
    hash = Fnv1a(hash, SwapTwoPatterns(variable, first, second));
    hash = Fnv1a(hash, ReverseCharacters(text) + DoubleEachCharacter(text) + ExtractCharacterAt(text, 3));
    hash = Fnv1a(hash, DoubleCharactersPerLine(text) + MirrorTextLines(text));
    variable = text;
    hash = Fnv1a(hash, IndentEachLine(variable));
    variable = text;
    hash = Fnv1a(hash, UnindentEachLine(variable));
    variable = text;
    hash = Fnv1a(hash, FlipTextUpsideDown(variable));
  }
  EXPECT_EQ(hash, 13094948339030331093ull);
}

}  // namespace
