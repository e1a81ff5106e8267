// The recording is shared between the client's thread and the test's, hence the lock.
#include "aolsim/message_log.h"

namespace aolsim {

void MessageLog::Add(RecordedMessage message) {
  std::lock_guard lock(mutex_);
  messages_.push_back(std::move(message));
}

std::vector<RecordedMessage> MessageLog::All() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<RecordedMessage> MessageLog::To(HWND window) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedMessage> result;
  for (const RecordedMessage& m : messages_) {
    if (m.window == window) result.push_back(m);
  }
  return result;
}

void MessageLog::Clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace aolsim
