// What the stand-in client does with one kind of window lives in one feature; the core only records
// and routes. Each window the core builds names at most one feature, which then sees that window's
// messages after the core's common handling, and hears of it when it is gone.
#pragma once

#include <windows.h>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace aolsim {

class ClientFeature {
 public:
  virtual ~ClientFeature() = default;

  // A message to one of the feature's windows; nullopt leaves it to the window's base procedure.
  // A handler that destroys the window must return at once, touching nothing of it afterwards.
  virtual std::optional<LRESULT> Handle(HWND /*window*/, UINT /*message*/, WPARAM, LPARAM) {
    return std::nullopt;
  }
  // One of the feature's windows is being destroyed: drop what the feature keeps of it.
  virtual void Forget(HWND /*window*/) {}
  // A keyword submitted in the keyword box. True when it is one of this feature's links (whether or
  // not a window could open for it); features after it are then not asked.
  virtual bool OnKeyword(const std::string& /*keyword*/) { return false; }
  // A click on toolbar icon number (from 1). True when it is this feature's icon; features after it
  // are then not asked.
  virtual bool OnToolbarIcon(HWND /*icon*/, int /*number*/) { return false; }
  // WM_CLOSE to one of the feature's windows. True when the feature answers it itself (a window
  // that asks first whether to save); otherwise the core closes the window.
  virtual bool Closing(HWND /*window*/) { return false; }
};

// What follows a link's prefix, when the keyword starts with it; the client ignores case there.
inline std::optional<std::string> AfterLinkPrefix(const std::string& keyword,
                                                  std::string_view prefix) {
  if (keyword.size() < prefix.size()) return std::nullopt;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(keyword[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return std::nullopt;
  }
  return keyword.substr(prefix.size());
}

}  // namespace aolsim
