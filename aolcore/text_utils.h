// Text line, field and replace rules shared by the whole system. Text is Windows-1252 bytes in a
// std::string; embedded NULs are ordinary characters. Lines are separated by CR (LF is dropped
// from extracted lines), and positions count from 1 in the descriptions below.
#pragma once

#include <string>
#include <string_view>

// Number of lines: 0 for the empty text, else 1 plus the number of CR characters.
int CountTextLines(std::string_view text);

// Line n (from 1) without its CR and LF; "" when there is no line n. A text without CR is its own
// line 1 and comes back whole, LF included.
std::string ExtractTextLine(std::string_view text, int n);

// Replaces every match of find (Windows-1252 case-insensitive, left to right, never overlapping,
// never searching inside an inserted replacement). When at least one replacement was made the
// caller's text also holds the result; otherwise it is left untouched.
std::string ReplaceAllIgnoreCase(std::string& text, std::string_view find, std::string_view replacement);

// The characters before the first ":"; "" when there is none.
std::string ExtractBeforeColon(std::string_view text);

// The characters after the first TAB, later TABs included; "" when there is none.
std::string ExtractAfterFirstTab(std::string_view text);
