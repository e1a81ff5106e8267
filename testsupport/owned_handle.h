// A kernel handle that a benchmark opens (an event, a started process or its thread), closed when
// it goes out of scope.
#pragma once

#include <windows.h>

namespace bench {

class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE h = nullptr) : h_(h) {}
  ~OwnedHandle() { if (h_) CloseHandle(h_); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  operator HANDLE() const { return h_; }

 private:
  HANDLE h_;
};

}  // namespace bench
