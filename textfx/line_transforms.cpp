#include "textfx/line_transforms.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "aolcore/text_utils.h"
#include "textfx/glyphs.h"
#include "textfx/swap_two_patterns.h"

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The lines of text + CR LF as pieces between CRs, LFs still in them; the last piece is the empty
// line that the appended CR LF opens. The pieces point into text, so text must outlive them and
// must not change meanwhile.
std::vector<std::string_view> ExtendedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t begin = 0;;) {
    const size_t cr = text.find('\r', begin);
    if (cr == std::string_view::npos) {
      lines.push_back(text.substr(begin));
      break;
    }
    lines.push_back(text.substr(begin, cr - begin));
    begin = cr + 1;
  }
  lines.emplace_back();
  return lines;
}

void AppendWithoutLf(std::string& out, std::string_view piece) {
  for (char c : piece)
    if (c != '\n') out.push_back(c);
}

// Drops the CR LF after the text's own last line and the one after the extra empty line.
void CutLastFour(std::string& accumulator) { accumulator.resize(accumulator.size() - 4); }

void Yield(const LineYield& yield) {
  if (yield) yield();
}

// The mirror swaps share no character, so together they map each character to its partner.
constexpr std::array<unsigned char, 256> MakeMirrorMap() {
  std::array<unsigned char, 256> map{};
  for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(c);
  constexpr std::string_view pairs[] = {"/\\", "[]", "{}", "()",
                                        GLYPH_LEFT_DOUBLE_ANGLE GLYPH_RIGHT_DOUBLE_ANGLE,
                                        GLYPH_LEFT_SINGLE_ANGLE GLYPH_RIGHT_SINGLE_ANGLE, "<>"};
  for (std::string_view pair : pairs) {
    const auto a = static_cast<unsigned char>(pair[0]), b = static_cast<unsigned char>(pair[1]);
    map[a] = b;
    map[b] = a;
  }
  return map;
}
constexpr std::array<unsigned char, 256> kMirrorMap = MakeMirrorMap();

void Swap(std::string& text, std::string first, std::string second) { SwapTwoPatterns(text, first, second); }

}  // namespace

std::string DoubleCharactersPerLine(const std::string& text) {
  if (text.empty()) return "";
  std::string out;
  out.reserve(2 * text.size() + 8);
  for (std::string_view line : ExtendedLines(text)) {
    for (char c : line)
      if (c != '\n') out.append(2, c);
    out.append(kCrLf);
  }
  CutLastFour(out);
  return out;
}

std::string IndentEachLine(std::string& text, const LineYield& yield) {
  // Our own copy: a handler running inside a yield may change the caller's variable.
  const std::string source = text;
  const std::vector<std::string_view> lines = ExtendedLines(source);
  std::string out;
  out.reserve(source.size() + 3 * lines.size());
  for (std::string_view line : lines) {
    Yield(yield);
    out.push_back(' ');
    AppendWithoutLf(out, line);
    out.append(kCrLf);
  }
  // One character more per line of the text than it had; with many surplus LFs that is more than
  // was built, and then all of it is kept.
  const size_t keep = source.size() + (lines.size() - 1);
  out.resize(std::min(keep, out.size()));
  text = out;
  return out;
}

std::string UnindentEachLine(std::string& text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (std::string_view line : ExtendedLines(text)) {
    bool first = true;
    for (char c : line) {
      if (c == '\n') continue;
      if (!first) out.push_back(c);
      first = false;
    }
    out.append(kCrLf);
  }
  CutLastFour(out);
  text = out;
  return out;
}

std::string MirrorTextLines(const std::string& text) {
  if (text.empty()) return "";
  std::string out;
  out.reserve(text.size() + 4);
  for (std::string_view line : ExtendedLines(text)) {
    for (auto c = line.rbegin(); c != line.rend(); ++c)
      if (*c != '\n') out.push_back(static_cast<char>(kMirrorMap[static_cast<unsigned char>(*c)]));
    out.append(kCrLf);
  }
  CutLastFour(out);
  return out;
}

std::string FlipTextUpsideDown(std::string& text, const LineYield& yield) {
  if (text.empty()) return "";
  const std::string source = text;  // see IndentEachLine
  const std::vector<std::string_view> lines = ExtendedLines(source);
  std::string out;
  out.reserve(source.size() + 2 * lines.size());
  // The text's own lines from the last to the first, then the empty line the CR LF opened.
  for (size_t i = lines.size() - 1; i-- > 0;) {
    Yield(yield);
    AppendWithoutLf(out, lines[i]);
    out.append(kCrLf);
  }
  Yield(yield);
  out.append(kCrLf);
  CutLastFour(out);
  text = out;

  // The order counts: the commas merged in the fourth step are only those that were apostrophes,
  // and the full stops made by the seventh are not turned back by the sixth.
  Swap(text, "/", "\\");
  Swap(text, GLYPH_MACRON, "_");
  Swap(text, ",", "'");
  ReplaceAllIgnoreCase(text, ",,", ",");
  ReplaceAllIgnoreCase(text, "`", ",");
  Swap(text, GLYPH_ACUTE, ".");
  ReplaceAllIgnoreCase(text, GLYPH_LEFT_SINGLE_QUOTE, ".");
  ReplaceAllIgnoreCase(text, GLYPH_RIGHT_SINGLE_QUOTE, ",");
  Swap(text, GLYPH_CIRCUMFLEX_ACCENT, GLYPH_CEDILLA);
  Swap(text, GLYPH_LOW_DOUBLE_QUOTE, "\"");
  return text;
}
