// Windows-1252 lower-case mapping, the one Windows applies to ANSI text. Kept as our own table so
// case-insensitive matching never depends on the process locale.
#pragma once

#include <array>
#include <cstdint>

namespace aolcore {

constexpr std::array<unsigned char, 256> MakeLowerCase1252Table() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 0x20);
  // Latin-1 capitals À..Þ map 0x20 up, except the multiplication sign at 0xD7.
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 0x20);
  table[0x8A] = 0x9A;  // Š -> š
  table[0x8C] = 0x9C;  // Œ -> œ
  table[0x8E] = 0x9E;  // Ž -> ž
  table[0x9F] = 0xFF;  // Ÿ -> ÿ
  return table;
}

inline constexpr std::array<unsigned char, 256> kLowerCase1252 = MakeLowerCase1252Table();

constexpr char LowerCase1252(char c) {
  return static_cast<char>(kLowerCase1252[static_cast<unsigned char>(c)]);
}

}  // namespace aolcore
