// The one-pass exchange of two patterns that mirroring and flipping rely on.
#pragma once

#include <string>

// Replaces every occurrence of each pattern by the other, left to right in one pass, comparing
// characters exactly (case counts). When first is shorter than second the two are exchanged first,
// the caller's two pattern variables included. At each step the occurrence that starts first is
// taken, the first pattern's when both start at the same place; the search goes on right after the
// inserted pattern, so text written by the pass is never looked at again and the pass always ends.
// An empty pattern never occurs: with one empty pattern the other's occurrences are removed, with
// two the text stays as it is. The caller's text variable holds the result when at least one
// exchange was made, and is left untouched otherwise.
std::string SwapTwoPatterns(std::string& text, std::string& first, std::string& second);
