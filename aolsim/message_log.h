// Everything the stand-in client's windows receive from outside the client, in arrival order, so
// tests can assert whole message sequences the way the real client would have seen them.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

namespace aolsim {

// Sent: delivered by SendMessage (or its notify and callback forms) from another thread or
// process. Posted: taken from the client's own queue before dispatch.
enum class Delivery { kSent, kPosted };

struct RecordedMessage {
  HWND window = nullptr;
  std::string window_class;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  std::string text;  // the Windows-1252 bytes carried by WM_SETTEXT, empty otherwise
  Delivery delivery = Delivery::kSent;
};

// Written by the client's thread, read by any thread.
class MessageLog {
 public:
  void Add(RecordedMessage message);
  std::vector<RecordedMessage> All() const;
  std::vector<RecordedMessage> To(HWND window) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<RecordedMessage> messages_;
};

}  // namespace aolsim
