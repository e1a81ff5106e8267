// Whole-file reads and writes in binary (no CR doubling, no stop at Ctrl-Z), each through a handle
// of the call's own that is closed before it returns. No file stays open between two calls, so an
// event handler that saves a file while a loader yields cannot close the loader's file.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace desktop {

// Owns a file handle; INVALID_HANDLE_VALUE and 0 are both "none".
class OwnedFile {
 public:
  explicit OwnedFile(HANDLE handle) : handle_(handle) {}
  ~OwnedFile() {
    if (ok()) CloseHandle(handle_);
  }
  OwnedFile(const OwnedFile&) = delete;
  OwnedFile& operator=(const OwnedFile&) = delete;
  bool ok() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The whole file; "" when it cannot be opened, and what came before a read that failed.
std::string ReadWholeFile(const std::string& path);

// Creates the file or empties it, then writes bytes. A file that cannot be opened for writing (a
// read-only file, a missing folder) is left as it was.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace desktop
