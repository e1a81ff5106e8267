// The decorators written out step by step exactly as their rules read: search, rebuild the whole
// text, resume; lines taken one by one with ExtractTextLine; characters one by one. Slow on
// purpose (quadratic), and kept apart from the library so that the fast forms can be held to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "textfx/filters.h"

namespace reference {

std::string ReplaceAllIgnoreCase(std::string& text, std::string_view find, std::string_view replacement);
std::string RunFilter(const textfx::FilterEntry& filter, std::string& text);

std::string SwapTwoPatterns(std::string& text, std::string& first, std::string& second);
std::string ReverseCharacters(const std::string& text);
std::string ExtractCharacterAt(const std::string& text, std::int32_t n);
std::string DoubleEachCharacter(const std::string& text);

std::string DoubleCharactersPerLine(const std::string& text);
std::string IndentEachLine(std::string& text, const std::function<void()>& yield);
std::string UnindentEachLine(std::string& text);
std::string MirrorTextLines(const std::string& text);
std::string FlipTextUpsideDown(std::string& text, const std::function<void()>& yield);

}  // namespace reference
