// The chat text filters: each turns runs of plain characters (underscores, macrons, bars, slashes,
// blanks beside marks) into Windows-1252 glyph patterns, or turns a decorated text back. A filter is
// an ordered list of (find, replacement) pairs run one after the other through ReplaceAllIgnoreCase,
// so later pairs also see what earlier pairs inserted. Every filter writes its result back into the
// caller's variable and returns it; no filter can fail, and the empty text stays empty.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Blanks
std::string RemoveAllSpaces(std::string& text);

// Underscore runs ("___")
std::string ConvertUnderscoresToHook(std::string& text);
std::string ConvertUnderscoresToCedillaBangs(std::string& text);
std::string ConvertUnderscoresToCedillaCommas(std::string& text);
std::string ConvertUnderscoresToLowQuotes(std::string& text);
std::string ConvertUnderscoresToHatCommas(std::string& text);

// Macron runs (three, four, five or six macrons)
std::string ConvertMacronsToDegreeRun(std::string& text);
std::string ConvertMacronsToStars(std::string& text);
std::string ConvertMacronsToQuoteWave(std::string& text);
std::string ConvertMacronsToDegreeTicks(std::string& text);
std::string ConvertMacronsToOrdinalTicks(std::string& text);
std::string ConvertMacronsToQuoteTicks(std::string& text);
std::string ConvertMacronsToVee(std::string& text);
std::string ConvertMacronsToDipVee(std::string& text);
std::string ConvertMacronsToArmsFigure(std::string& text);

// Bars
std::string ConvertBarsToBrokenBars(std::string& text);
std::string PadBarsWithSemicolons(std::string& text);
std::string PadBarsWithDashEquals(std::string& text);
std::string PadBarsWithZigzags(std::string& text);
std::string CurlMacronsAfterBars(std::string& text);

// Slashes
std::string ConvertSlashesToBrackets(std::string& text);
std::string ConvertSlashesToParens(std::string& text);
std::string ConvertSlashesToBraces(std::string& text);
std::string ConvertSlashesToAccents(std::string& text);
std::string ConvertBarsAndSlashesToAccents(std::string& text);

// Line art to dots
std::string ConvertLineArtToDots(std::string& text);

// Blanks before marks
std::string FillBlanksBeforeMarks(std::string& text);

// Reverse filters
std::string RevertBracketsToSlashes(std::string& text);
std::string RevertAccentsToSlashes(std::string& text);

namespace textfx {

struct FilterPair {
  std::string_view find;
  std::string_view replacement;
};

// One filter as data, for code that walks all of them (tests, fuzzing, benchmarks).
struct FilterEntry {
  std::string_view name;
  std::string_view group;
  std::span<const FilterPair> pairs;
  std::string (*run)(std::string& text);
};

// All 29 filters, group by group, in the order of the declarations above.
std::span<const FilterEntry> AllFilters();

}  // namespace textfx
