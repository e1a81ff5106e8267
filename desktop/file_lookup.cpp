/*
 * Puts one lookup in front of every query and change of a file's attributes. FileLookupFinds walks
 * the matches of a path and stops at the first that is listed; the existence test, the three
 * setters and the attribute reader all ask it first. A file hidden through MakeFileHidden
 * therefore counts as missing in later calls.
 */
#include "desktop/file_lookup.h"

#include <windows.h>

namespace {

constexpr DWORD kNotListed = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;

// Closes the search on every way out of the lookup. FindFirstFileA reports failure as
// INVALID_HANDLE_VALUE, not null, so that is the only value tested.
class FindHandle {
 public:
  explicit FindHandle(HANDLE handle) : handle_(handle) {}
  ~FindHandle() {
    if (ok()) FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

void SetAttributesOfFound(const std::string& path, DWORD attributes) {
  if (!desktop::FileLookupFinds(path)) return;
  // 0 asks the file system to change nothing; "no attributes" is spelt FILE_ATTRIBUTE_NORMAL.
  SetFileAttributesA(path.c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
}

}  // namespace

namespace desktop {

bool FileLookupFinds(const std::string& path) {
  if (path.empty()) return false;
  WIN32_FIND_DATAA found;
  const FindHandle search(FindFirstFileA(path.c_str(), &found));
  if (!search.ok()) return false;
  do {
    // With "*.txt" matching a hidden a.txt and then a plain b.txt, the first is passed over and
    // the second gives true.
    if (!(found.dwFileAttributes & kNotListed)) return true;
  } while (FindNextFileA(search.get(), &found));
  return false;
}

}  // namespace desktop

desktop::TruthValue DoesFileExist(const std::string& path) {
  return desktop::FileLookupFinds(path) ? desktop::kYes : desktop::kNo;
}

void MakeFileReadOnly(const std::string& path) { SetAttributesOfFound(path, FILE_ATTRIBUTE_READONLY); }
void MakeFileNormal(const std::string& path) { SetAttributesOfFound(path, 0); }
void MakeFileHidden(const std::string& path) { SetAttributesOfFound(path, FILE_ATTRIBUTE_HIDDEN); }

std::int16_t ReadFileAttributes(const std::string& path) {
  if (!desktop::FileLookupFinds(path)) return 0;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // A wildcard path can pass the lookup and still fail here, since GetFileAttributesA takes no
  // wildcards.
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  // FILE_ATTRIBUTE_NORMAL only says that no other bit is set.
  return static_cast<std::int16_t>(attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL) & 0xFFFF);
}
