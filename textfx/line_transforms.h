// Line transforms for chat text. Each works line by line on the text with one CR LF appended:
// lines are split at CR, every LF is dropped, and the lines written are joined by CR LF, so a lone
// CR becomes CR LF and a lone LF joins the two lines it separated.
#pragma once

#include <functional>
#include <string>

// Called once per line by the transforms that give the program's other events a turn between
// lines; under Windows pass forms::DoEvents. An empty one does nothing.
using LineYield = std::function<void()>;

// Each line with each of its characters doubled; the empty text stays empty.
std::string DoubleCharactersPerLine(const std::string& text);

// Each line with one leading blank; the empty text gives one blank. The result keeps as many
// characters as the text had plus one per line, which is exact when every line break is CR LF (a
// lone CR makes it one character short, each surplus LF one character long). Yields before each
// line and writes the result into the caller's variable.
std::string IndentEachLine(std::string& text, const LineYield& yield = {});

// Each line without its first character, whatever it is; empty lines stay empty. Writes the
// result into the caller's variable.
std::string UnindentEachLine(std::string& text);

// Each line reversed, with slash and backslash, the brackets, braces, parentheses and the angle
// marks exchanged for their partners; the empty text stays empty.
std::string MirrorTextLines(const std::string& text);

// The lines in reverse order with marks turned upside down (slashes, macron and underscore, comma
// and apostrophe, quotes and accents). Yields before each line and writes the result into the
// caller's variable; the empty text stays empty without a yield.
std::string FlipTextUpsideDown(std::string& text, const LineYield& yield = {});
