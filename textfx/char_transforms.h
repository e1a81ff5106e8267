// Character transforms for chat text: reversed and doubled text, and one character by position.
// None of them changes its argument.
#pragma once

#include <cstdint>
#include <string>

// The characters in reverse order.
std::string ReverseCharacters(const std::string& text);

// Every character written twice: "abc" gives "aabbcc".
std::string DoubleEachCharacter(const std::string& text);

// Character n, counting from 1; the empty text for n below 1 or beyond the end.
std::string ExtractCharacterAt(const std::string& text, std::int32_t n);
