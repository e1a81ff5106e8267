// The buffer of one text read from another program's window, sized by the length that window
// reported. Foreign windows report lengths that do not match what they deliver, and a report near
// 2^31 cannot be allocated in a 32-bit process at all, so the buffer never trusts the report for
// its size: it holds at most kLongestForeignText characters, with slack beyond what the read may
// write.
//
//   ForeignTextBuffer buffer(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
//   SendMessageA(window, WM_GETTEXT, buffer.Room(), reinterpret_cast<LPARAM>(buffer.Data()));
//   return buffer.Text();
//
// A read whose message takes no buffer size (LB_GETTEXT) is only sent when HoldsReport().
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Far more than any of the client's controls holds (a Win32 edit control takes 32,767 characters
// unless told otherwise); a longer report is taken for a wrong one.
inline constexpr std::size_t kLongestForeignText = 8u << 20;

class ForeignTextBuffer {
 public:
  // reported: the window's length answer; a negative one counts as 0.
  explicit ForeignTextBuffer(long long reported);

  // Whether the buffer has room for the whole reported length.
  bool HoldsReport() const { return holds_report_; }
  char* Data() { return buffer_.data(); }
  // The buffer size to pass with the read: the characters it may write and the terminating NUL.
  std::size_t Room() const { return length_ + 1; }
  // Exactly the reported length, NUL-padded where the window delivered fewer characters; after a
  // report too long to hold, what the window delivered up to its first NUL.
  std::string Text() const;

 private:
  std::size_t length_;
  bool holds_report_;
  std::vector<char> buffer_;
};
