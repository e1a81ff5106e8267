// The filter table: every filter's pairs, in the order they run. Read it against the glyph legend
// in glyphs.h; a backslash is written "\\" and a double quote "\"", nothing else is escaped.
#include "textfx/filters.h"

#include "aolcore/text_utils.h"
#include "textfx/glyphs.h"

namespace {

using textfx::FilterPair;

// Blanks
constexpr FilterPair kRemoveAllSpaces[] = {{" ", ""}};

// Underscore runs
constexpr FilterPair kUnderscoresToHook[] = {{"___", "_')\\."}};
// Three underscores become six bytes, so a long run doubles in length. One or two left over stay
// as they are: five underscores give one figure and two underscores.
constexpr FilterPair kUnderscoresToCedillaBangs[] = {
    {"___", GLYPH_CEDILLA GLYPH_INVERTED_EXCLAMATION GLYPH_CEDILLA GLYPH_INVERTED_EXCLAMATION
                GLYPH_CEDILLA GLYPH_INVERTED_EXCLAMATION}};
constexpr FilterPair kUnderscoresToCedillaCommas[] = {
    {"___", GLYPH_CEDILLA GLYPH_LOW_SINGLE_QUOTE GLYPH_CEDILLA GLYPH_LOW_SINGLE_QUOTE GLYPH_CEDILLA
                GLYPH_LOW_SINGLE_QUOTE}};
// Unlike its neighbours this figure does not repeat a two-byte unit, so it must be read as one
// six-byte whole.
constexpr FilterPair kUnderscoresToLowQuotes[] = {
    {"___", "-" GLYPH_LOW_SINGLE_QUOTE GLYPH_LOW_DOUBLE_QUOTE GLYPH_LOW_SINGLE_QUOTE GLYPH_CEDILLA
                GLYPH_LOW_SINGLE_QUOTE}};
constexpr FilterPair kUnderscoresToHatCommas[] = {
    {"___", GLYPH_I_CIRCUMFLEX "," GLYPH_I_CIRCUMFLEX "," GLYPH_I_CIRCUMFLEX ","}};

// Macron runs
#define MACRONS_3 GLYPH_MACRON GLYPH_MACRON GLYPH_MACRON
// Three macrons grow to five bytes, with a plain apostrophe closing the figure.
constexpr FilterPair kMacronsToDegreeRun[] = {
    {MACRONS_3, GLYPH_MASCULINE_ORDINAL GLYPH_DEGREE GLYPH_DEGREE GLYPH_DEGREE "'"}};
constexpr FilterPair kMacronsToStars[] = {{MACRONS_3, "`**" GLYPH_MACRON}};
// The macron put back stands between a quote and a backtick, so it cannot join others into a new
// run of three.
constexpr FilterPair kMacronsToQuoteWave[] = {
    {MACRONS_3, "`'" GLYPH_MACRON "`" GLYPH_LEFT_DOUBLE_QUOTE}};
// One degree sign and tick for each macron, three bytes to six. The next two tables keep this
// shape and change only the glyphs.
constexpr FilterPair kMacronsToDegreeTicks[] = {
    {MACRONS_3, GLYPH_DEGREE "'" GLYPH_DEGREE "'" GLYPH_DEGREE "'"}};
constexpr FilterPair kMacronsToOrdinalTicks[] = {
    {MACRONS_3, GLYPH_FEMININE_ORDINAL GLYPH_LEFT_SINGLE_QUOTE GLYPH_FEMININE_ORDINAL
                    GLYPH_LEFT_SINGLE_QUOTE GLYPH_FEMININE_ORDINAL GLYPH_LEFT_SINGLE_QUOTE}};
constexpr FilterPair kMacronsToQuoteTicks[] = {
    {MACRONS_3, GLYPH_RIGHT_DOUBLE_QUOTE GLYPH_LEFT_SINGLE_QUOTE GLYPH_RIGHT_DOUBLE_QUOTE
                    GLYPH_LEFT_SINGLE_QUOTE GLYPH_RIGHT_DOUBLE_QUOTE GLYPH_LEFT_SINGLE_QUOTE}};
// Needs four macrons in a row, so a run of three is left alone. Eight give the five-byte figure
// twice, and there the closing and opening macrons touch.
constexpr FilterPair kMacronsToVee[] = {
    {MACRONS_3 GLYPH_MACRON, GLYPH_MACRON "`v" GLYPH_ACUTE GLYPH_MACRON}};
// Five macrons become eight bytes; a run of four does not match.
constexpr FilterPair kMacronsToDipVee[] = {
    {MACRONS_3 GLYPH_MACRON GLYPH_MACRON, GLYPH_MACRON "\\,/" GLYPH_MACRON "'v'"}};
// Six macrons become eight bytes. The inner backslash and double quote are escaped only for C++,
// and each is a single byte in the text.
constexpr FilterPair kMacronsToArmsFigure[] = {
    {MACRONS_3 MACRONS_3, GLYPH_MACRON "\\(" GLYPH_MACRON ")/\"" GLYPH_MACRON}};
#undef MACRONS_3

// Bars
constexpr FilterPair kBarsToBrokenBars[] = {{"|", GLYPH_BROKEN_BAR}};
// One blank on each side of the bar is filled: "a | b" becomes "a;| b" and then "a;|;b". The bar
// is put back by the first pair, which is what lets the second pair find it.
constexpr FilterPair kPadBarsWithSemicolons[] = {{" |", ";|"}, {"| ", "|;"}};
// Three blanks turn into two characters, so each padded side gets one byte shorter: three blanks,
// a bar and three blanks go from seven bytes to five, "-=|=-".
constexpr FilterPair kPadBarsWithDashEquals[] = {{"   |", "-=|"}, {"|   ", "|=-"}};
// Needs six blanks on a side and writes five characters there. The two replacements mirror each
// other around the bar.
constexpr FilterPair kPadBarsWithZigzags[] = {{"      |", "--^v^|"}, {"|      ", "|^v^--"}};
// One pair for each kind of bar. The first leaves a plain bar behind, so the second, which looks
// for the broken one, cannot change its output.
constexpr FilterPair kCurlMacronsAfterBars[] = {
    {"|" GLYPH_MACRON GLYPH_MACRON, "|'" GLYPH_SMALL_TILDE GLYPH_MACRON},
    {GLYPH_BROKEN_BAR GLYPH_MACRON GLYPH_MACRON,
     GLYPH_BROKEN_BAR "'" GLYPH_SMALL_TILDE GLYPH_MACRON}};

// Slashes
constexpr FilterPair kSlashesToBrackets[] = {{"\\", "]"}, {"/", "["}};
// "/x\" becomes "(x)". The replacements hold no slash of either kind, so the two pairs do not
// disturb each other.
constexpr FilterPair kSlashesToParens[] = {{"\\", ")"}, {"/", "("}};
constexpr FilterPair kSlashesToBraces[] = {{"\\", "}"}, {"/", "{"}};
// Shared by the two tables below so that their slash pairs and order stay the same. Each pair
// swaps a slash and one blank for two bytes, keeping the length. The blank after a slash is tried
// before the blank in front: in "a / b" the first pair takes the right-hand blank, and the left
// one stays because no slash is left beside it.
#define SLASH_ACCENT_PAIRS \
  {"/ ", "," GLYPH_ACUTE}, {"\\ ", "`,"}, {" /", "," GLYPH_ACUTE}, {" \\", "`,"}
constexpr FilterPair kSlashesToAccents[] = {SLASH_ACCENT_PAIRS};
// The semicolon pair can run last because no earlier pair inserts a semicolon; it changes only
// those of the text itself.
constexpr FilterPair kBarsAndSlashesToAccents[] = {
    {"|", GLYPH_BROKEN_BAR}, SLASH_ACCENT_PAIRS, {";", ":"}};
#undef SLASH_ACCENT_PAIRS

// Line art to dots
constexpr FilterPair kLineArtToDots[] = {
    {GLYPH_MACRON, GLYPH_DIAERESIS GLYPH_DIAERESIS}, {"/", "." GLYPH_MIDDLE_DOT},
    {"\\", GLYPH_MIDDLE_DOT "."}, {"|", ":"}, {"_", ".."}, {GLYPH_BROKEN_BAR, ":"}};

// Blanks before marks: for each mark the longest run of blanks goes first.
constexpr FilterPair kFillBlanksBeforeMarks[] = {
    {"|", GLYPH_BROKEN_BAR},
    {"   " GLYPH_BROKEN_BAR, ".:;" GLYPH_BROKEN_BAR}, {"  " GLYPH_BROKEN_BAR, ":;" GLYPH_BROKEN_BAR},
    {" " GLYPH_BROKEN_BAR, ";" GLYPH_BROKEN_BAR},
    {"   /", ".:;/"}, {"  /", ":;/"}, {" /", ";/"},
    {"   \\", ".:;\\"}, {"  \\", ":;\\"}, {" \\", ";\\"},
    {"   '", ".:;'"}, {"  '", ":;'"}, {" '", ";'"}};

// Reverse filters
constexpr FilterPair kRevertBracketsToSlashes[] = {
    {"}", "\\"}, {"{", "/"}, {"]", "\\"}, {"[", "/"}, {")", "\\"}, {"(", "/"}};
// This does not restore the exact text. The accents do not record which side the blank was on: "a
// /b" turns into a comma and an acute between a and b, and comes back as "a/ b". Colons the text
// already had become semicolons too.
constexpr FilterPair kRevertAccentsToSlashes[] = {
    {GLYPH_BROKEN_BAR, "|"}, {"," GLYPH_ACUTE, "/ "}, {"`,", " \\"}, {":", ";"}};

// Each pair sees the text as the pairs before it left it; ReplaceAllIgnoreCase keeps the caller's
// variable equal to the text so far.
std::string RunPairs(std::span<const FilterPair> pairs, std::string& text) {
  // Table order decides the result. In kFillBlanksBeforeMarks two blanks and a bar first get a
  // broken bar, miss the three-blank pair, then match the two-blank pair and end as ":;" before
  // the broken bar. With the one-blank pair first, one blank would remain.
  for (const FilterPair& pair : pairs) ReplaceAllIgnoreCase(text, pair.find, pair.replacement);
  return text;
}

}  // namespace

// The table name converts to a span that carries the array's own length, so a pair can be added to
// a table without changing a count. These definitions stand outside the unnamed namespace because
// filters.h declares them for other sources.
#define TEXTFX_FILTER(name, pairs) \
  std::string name(std::string& text) { return RunPairs(pairs, text); }

// A new filter needs its table, a line here, a declaration in filters.h and a row in AllFilters;
// without the row, the benchmark and the fuzzer pass it by.
TEXTFX_FILTER(RemoveAllSpaces, kRemoveAllSpaces)
TEXTFX_FILTER(ConvertUnderscoresToHook, kUnderscoresToHook)
TEXTFX_FILTER(ConvertUnderscoresToCedillaBangs, kUnderscoresToCedillaBangs)
TEXTFX_FILTER(ConvertUnderscoresToCedillaCommas, kUnderscoresToCedillaCommas)
TEXTFX_FILTER(ConvertUnderscoresToLowQuotes, kUnderscoresToLowQuotes)
TEXTFX_FILTER(ConvertUnderscoresToHatCommas, kUnderscoresToHatCommas)
TEXTFX_FILTER(ConvertMacronsToDegreeRun, kMacronsToDegreeRun)
TEXTFX_FILTER(ConvertMacronsToStars, kMacronsToStars)
TEXTFX_FILTER(ConvertMacronsToQuoteWave, kMacronsToQuoteWave)
TEXTFX_FILTER(ConvertMacronsToDegreeTicks, kMacronsToDegreeTicks)
TEXTFX_FILTER(ConvertMacronsToOrdinalTicks, kMacronsToOrdinalTicks)
TEXTFX_FILTER(ConvertMacronsToQuoteTicks, kMacronsToQuoteTicks)
TEXTFX_FILTER(ConvertMacronsToVee, kMacronsToVee)
TEXTFX_FILTER(ConvertMacronsToDipVee, kMacronsToDipVee)
TEXTFX_FILTER(ConvertMacronsToArmsFigure, kMacronsToArmsFigure)
TEXTFX_FILTER(ConvertBarsToBrokenBars, kBarsToBrokenBars)
TEXTFX_FILTER(PadBarsWithSemicolons, kPadBarsWithSemicolons)
TEXTFX_FILTER(PadBarsWithDashEquals, kPadBarsWithDashEquals)
TEXTFX_FILTER(PadBarsWithZigzags, kPadBarsWithZigzags)
TEXTFX_FILTER(CurlMacronsAfterBars, kCurlMacronsAfterBars)
TEXTFX_FILTER(ConvertSlashesToBrackets, kSlashesToBrackets)
TEXTFX_FILTER(ConvertSlashesToParens, kSlashesToParens)
TEXTFX_FILTER(ConvertSlashesToBraces, kSlashesToBraces)
TEXTFX_FILTER(ConvertSlashesToAccents, kSlashesToAccents)
TEXTFX_FILTER(ConvertBarsAndSlashesToAccents, kBarsAndSlashesToAccents)
TEXTFX_FILTER(ConvertLineArtToDots, kLineArtToDots)
TEXTFX_FILTER(FillBlanksBeforeMarks, kFillBlanksBeforeMarks)
TEXTFX_FILTER(RevertBracketsToSlashes, kRevertBracketsToSlashes)
TEXTFX_FILTER(RevertAccentsToSlashes, kRevertAccentsToSlashes)

#undef TEXTFX_FILTER

namespace textfx {

// The group names are also keys: the benchmark picks filters by comparing them with its own list,
// so a group renamed only here would be measured with no filter run.
std::span<const FilterEntry> AllFilters() {
  // Static because the returned span points into this array and must outlive the call. In each row
  // the table and the function must belong together: run uses the pairs fixed by TEXTFX_FILTER,
  // not the row's pairs.
  static constexpr FilterEntry kFilters[] = {
      {"RemoveAllSpaces", "Blanks", kRemoveAllSpaces, RemoveAllSpaces},
      {"ConvertUnderscoresToHook", "Underscore runs", kUnderscoresToHook, ConvertUnderscoresToHook},
      {"ConvertUnderscoresToCedillaBangs", "Underscore runs", kUnderscoresToCedillaBangs,
       ConvertUnderscoresToCedillaBangs},
      {"ConvertUnderscoresToCedillaCommas", "Underscore runs", kUnderscoresToCedillaCommas,
       ConvertUnderscoresToCedillaCommas},
      {"ConvertUnderscoresToLowQuotes", "Underscore runs", kUnderscoresToLowQuotes,
       ConvertUnderscoresToLowQuotes},
      {"ConvertUnderscoresToHatCommas", "Underscore runs", kUnderscoresToHatCommas,
       ConvertUnderscoresToHatCommas},
      {"ConvertMacronsToDegreeRun", "Macron runs", kMacronsToDegreeRun, ConvertMacronsToDegreeRun},
      {"ConvertMacronsToStars", "Macron runs", kMacronsToStars, ConvertMacronsToStars},
      {"ConvertMacronsToQuoteWave", "Macron runs", kMacronsToQuoteWave, ConvertMacronsToQuoteWave},
      {"ConvertMacronsToDegreeTicks", "Macron runs", kMacronsToDegreeTicks,
       ConvertMacronsToDegreeTicks},
      {"ConvertMacronsToOrdinalTicks", "Macron runs", kMacronsToOrdinalTicks,
       ConvertMacronsToOrdinalTicks},
      {"ConvertMacronsToQuoteTicks", "Macron runs", kMacronsToQuoteTicks,
       ConvertMacronsToQuoteTicks},
      {"ConvertMacronsToVee", "Macron runs", kMacronsToVee, ConvertMacronsToVee},
      {"ConvertMacronsToDipVee", "Macron runs", kMacronsToDipVee, ConvertMacronsToDipVee},
      {"ConvertMacronsToArmsFigure", "Macron runs", kMacronsToArmsFigure,
       ConvertMacronsToArmsFigure},
      {"ConvertBarsToBrokenBars", "Bars", kBarsToBrokenBars, ConvertBarsToBrokenBars},
      {"PadBarsWithSemicolons", "Bars", kPadBarsWithSemicolons, PadBarsWithSemicolons},
      {"PadBarsWithDashEquals", "Bars", kPadBarsWithDashEquals, PadBarsWithDashEquals},
      {"PadBarsWithZigzags", "Bars", kPadBarsWithZigzags, PadBarsWithZigzags},
      {"CurlMacronsAfterBars", "Bars", kCurlMacronsAfterBars, CurlMacronsAfterBars},
      {"ConvertSlashesToBrackets", "Slashes", kSlashesToBrackets, ConvertSlashesToBrackets},
      {"ConvertSlashesToParens", "Slashes", kSlashesToParens, ConvertSlashesToParens},
      {"ConvertSlashesToBraces", "Slashes", kSlashesToBraces, ConvertSlashesToBraces},
      {"ConvertSlashesToAccents", "Slashes", kSlashesToAccents, ConvertSlashesToAccents},
      {"ConvertBarsAndSlashesToAccents", "Slashes", kBarsAndSlashesToAccents,
       ConvertBarsAndSlashesToAccents},
      {"ConvertLineArtToDots", "Line art to dots", kLineArtToDots, ConvertLineArtToDots},
      {"FillBlanksBeforeMarks", "Blanks before marks", kFillBlanksBeforeMarks,
       FillBlanksBeforeMarks},
      {"RevertBracketsToSlashes", "Reverse filters", kRevertBracketsToSlashes,
       RevertBracketsToSlashes},
      {"RevertAccentsToSlashes", "Reverse filters", kRevertAccentsToSlashes,
       RevertAccentsToSlashes},
  };
  return kFilters;
}

}  // namespace textfx
