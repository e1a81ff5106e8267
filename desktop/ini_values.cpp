#include "desktop/ini_values.h"

#include <windows.h>

#include <algorithm>

namespace {

// The read buffer, terminator included: values come back cut to one character less.
constexpr DWORD kReadBufferChars = 750;

}  // namespace

void WriteIniValue(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& ini_path) {
  std::string upper = key;
  // The letters of the ANSI code page, accented ones included.
  if (!upper.empty()) CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  WritePrivateProfileStringA(section.c_str(), upper.c_str(), value.c_str(), ini_path.c_str());
}

std::string ReadIniValue(const std::string& section, std::string& key, const std::string& ini_path) {
  if (!key.empty()) CharLowerBuffA(key.data(), static_cast<DWORD>(key.size()));
  char buffer[kReadBufferChars] = {};
  const DWORD copied =
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, kReadBufferChars, ini_path.c_str());
  return std::string(buffer, std::min<DWORD>(copied, kReadBufferChars - 1));
}
