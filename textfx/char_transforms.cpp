/*
 * Builds each result as a new string from the argument, treating one byte as one character.
 */
#include "textfx/char_transforms.h"

std::string ReverseCharacters(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

std::string DoubleEachCharacter(const std::string& text) {
  std::string out;
  out.reserve(2 * text.size());
  for (char c : text) out.append(2, c);
  return out;
}

std::string ExtractCharacterAt(const std::string& text, std::int32_t n) {
  // Zero must stop here, or the index n - 1 would wrap around.
  if (n < 1 || static_cast<std::uint64_t>(n) > text.size()) return "";
  return std::string(1, text[static_cast<size_t>(n) - 1]);
}
