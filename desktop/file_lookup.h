// Whether a file is there and what its attribute bits are, by the rule of a directory listing:
// a path counts as present when a lookup by it (wildcards "*" and "?" allowed) finds at least one
// file that is neither hidden, nor a system file, nor a directory. The sounds use the same rule.
#pragma once

#include <cstdint>
#include <string>

namespace desktop {

// Yes and no as the library's callers take them.
using TruthValue = std::int16_t;
inline constexpr TruthValue kYes = -1;
inline constexpr TruthValue kNo = 0;

// The lookup itself; the empty path and a path that cannot be searched count as missing.
bool FileLookupFinds(const std::string& path);

}  // namespace desktop

// -1 when the lookup finds the path, else 0.
desktop::TruthValue DoesFileExist(const std::string& path);

// When the lookup finds the path, its attributes become exactly read-only (1), none (0) or hidden
// (2): the whole set is replaced, archive bit included. Otherwise, or when the path holds
// wildcards or access is refused, nothing changes.
void MakeFileReadOnly(const std::string& path);
void MakeFileNormal(const std::string& path);
void MakeFileHidden(const std::string& path);

// The attribute bits (read-only 1, hidden 2, system 4, directory 16, archive 32, ...) when the
// lookup finds the path and they can be read, else 0. Never has 2, 4 or 16, since such files are
// not found.
std::int16_t ReadFileAttributes(const std::string& path);
