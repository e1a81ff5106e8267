// Reading a built tree back the plain Win32 way, for tests of the stand-in's own windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace aolsim::tests {

// The classes of parent's children, in child order.
inline std::vector<std::string> ChildClasses(HWND parent) {
  std::vector<std::string> classes;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    classes.push_back(name);
  }
  return classes;
}

// The n-th child (from 1) of one class; 0 when there are fewer.
inline HWND NthChild(HWND parent, const char* window_class, int n) {
  HWND child = nullptr;
  for (int i = 0; i < n; ++i) {
    child = FindWindowExA(parent, child, window_class, nullptr);
    if (child == nullptr) return nullptr;
  }
  return child;
}

}  // namespace aolsim::tests
