#include "aolcore/foreign_text_buffer.h"

#include <cstring>

namespace {

// A window whose text grew between its length answer and the read may write past the room it was
// given when the read takes no size (LB_GETTEXT); the slack keeps such a write off the heap.
constexpr std::size_t kSlack = 1024;

}  // namespace

ForeignTextBuffer::ForeignTextBuffer(long long reported)
    : length_(reported <= 0 ? 0
              : static_cast<unsigned long long>(reported) > kLongestForeignText
                  ? kLongestForeignText
                  : static_cast<std::size_t>(reported)),
      holds_report_(reported <= 0 || static_cast<unsigned long long>(reported) <= kLongestForeignText),
      buffer_(length_ + 1 + kSlack, '\0') {}

std::string ForeignTextBuffer::Text() const {
  if (holds_report_) return std::string(buffer_.data(), length_);
  return std::string(buffer_.data(), strnlen(buffer_.data(), length_));
}
