// One uniquely named desktop per object, so parallel test processes never see each other's windows.
#include "aolsim/private_desktop.h"

namespace aolsim {

PrivateDesktop::PrivateDesktop() {
  previous_ = GetThreadDesktop(GetCurrentThreadId());
  const std::string name = "aolsim-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(GetCurrentThreadId()) + "-" +
                           std::to_string(GetTickCount());
  desktop_ = CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  if (desktop_ != nullptr && !SetThreadDesktop(desktop_)) {
    CloseDesktop(desktop_);
    desktop_ = nullptr;
  }
  if (desktop_ != nullptr) startup_name_ = "WinSta0\\" + name;
}

PrivateDesktop::~PrivateDesktop() {
  if (desktop_ == nullptr) return;
  SetThreadDesktop(previous_);
  CloseDesktop(desktop_);
}

}  // namespace aolsim
