// Settings in INI files through the Windows profile functions. Section and key names compare
// without regard to case; a file name without a folder names a file in the Windows folder.
#pragma once

#include <string>

// Writes the value under the key, upper-cased (the caller's key stays as it is), in the section of
// the file; the file, section and key are made when missing. A failed write changes nothing.
void WriteIniValue(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& ini_path);

// The value stored under the key, at most 749 characters (a longer one is cut); "" when the file,
// section or key is missing. The caller's key is lower-cased in place.
std::string ReadIniValue(const std::string& section, std::string& key, const std::string& ini_path);
