// The screen names of chat members, read out of the chat client's own memory: its member list keeps
// no text in its items, only, as each item's data, the address A of the member's record. At A + 24
// lies the address B of the record holding the name, whose 16-byte Windows-1252 field begins at
// B + 6 and ends before its first NUL (16 bytes without one are a 16-character name). Nothing checks
// that A or B point at such records; whatever lies there is taken.
#pragma once

#include <windows.h>

#include <string>

namespace aolops {

// Owns a process handle from OpenProcess; closed when the owner goes.
class OwnedProcessHandle {
 public:
  explicit OwnedProcessHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~OwnedProcessHandle() {
    if (handle_) CloseHandle(handle_);
  }
  OwnedProcessHandle(const OwnedProcessHandle&) = delete;
  OwnedProcessHandle& operator=(const OwnedProcessHandle&) = delete;
  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HANDLE handle_;
};

// The client's memory as seen through one member list, open for reading for the life of the
// object. Entries are read when asked, one by one, since the client changes them at any time.
class ChatMemberMemory {
 public:
  // Opens the process that owns the list with only the rights the reads need.
  explicit ChatMemberMemory(HWND member_list);
  ChatMemberMemory(const ChatMemberMemory&) = delete;
  ChatMemberMemory& operator=(const ChatMemberMemory&) = delete;

  // False when the process could not be opened (no such window, no access rights).
  bool IsOpen() const { return static_cast<bool>(process_); }
  // The entry-th member's screen name (from 0): "" where a record cannot be read.
  std::string ReadName(int entry) const;

 private:
  HWND list_;
  OwnedProcessHandle process_;
};

}  // namespace aolops
