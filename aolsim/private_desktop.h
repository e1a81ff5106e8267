// Puts the calling thread on a desktop of its own for the life of the object. Test processes run
// in parallel under one Wine server, and FindWindowA looks at the whole desktop: without this, one
// test's product would find another test's stand-in client.
#pragma once

#include <windows.h>

#include <string>

namespace aolsim {

class PrivateDesktop {
 public:
  // Must come before the thread creates any window or hook; ok() says whether it worked.
  PrivateDesktop();
  ~PrivateDesktop();
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

  bool ok() const { return desktop_ != nullptr; }
  // "WinSta0\<name>", for STARTUPINFO.lpDesktop of a program the test starts beside it.
  const std::string& StartupName() const { return startup_name_; }

 private:
  HDESK previous_ = nullptr;
  HDESK desktop_ = nullptr;
  std::string startup_name_;
};

}  // namespace aolsim
