// Member profiles. The keyword kProfileRequestKeyword (a toolbar menu item's) opens the profile
// request window: "AOL Child" captioned "Get a Member's Profile" holding "_AOL_Static",
// "_AOL_Edit" (the screen name) and the "_AOL_Icon"s "OK" (the request) and "Cancel". A click
// (button down, then up) on "OK" answers for the name in the edit: the profile window, "AOL Child"
// captioned "Member Profile" holding "_AOL_Static" and "_AOL_View" (the profile text), or the
// "America Online" message box, or both, as the answer is set.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

inline constexpr char kProfileRequestKeyword[] = "Get a Member's Profile";

enum class ProfileAnswer {
  kProfile,           // the profile window with the member's profile
  kNoProfile,         // the message box alone
  kProfileAndNotice,  // the profile window and the message box, both at once
  kProfileFilledLate, // the profile window with an empty view, filled about a second later
  kNoAnswer,          // nothing at all
};

class ProfileWindows : public ClientFeature {
 public:
  explicit ProfileWindows(ClientCore& core) : core_(core) {}

  void SetAnswer(ProfileAnswer answer) { answer_ = answer; }
  // The profile text the client holds for a screen name; others get a plain one of their own.
  void SetProfile(const std::string& name, const std::string& text) { profiles_[name] = text; }
  HWND OpenRequest();
  // The screen name of each request made, in order.
  const std::vector<std::string>& Requests() const { return requests_; }
  // The windows opened last, kept as handles once closed so that a test can name them in the log.
  HWND LastRequestWindow() const { return last_request_; }
  HWND LastProfileWindow() const { return last_profile_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;
  bool OnKeyword(const std::string& keyword) override;

 private:
  static void CALLBACK FillWhenDue(HWND view, UINT, UINT_PTR timer, DWORD);
  void Request(HWND request_window);
  std::string ProfileOf(const std::string& name) const;

  struct RequestIcon {
    HWND request_window = nullptr;
    bool button_down = false;
  };

  ClientCore& core_;
  ProfileAnswer answer_ = ProfileAnswer::kProfile;
  std::map<std::string, std::string> profiles_;
  std::map<HWND, RequestIcon> request_icons_;  // the "OK" icons
  std::map<HWND, HWND> name_edits_;            // request window -> its "_AOL_Edit"
  std::map<HWND, std::string> late_texts_;  // view -> the text it gets when its timer is due
  std::vector<std::string> requests_;
  HWND last_request_ = nullptr, last_profile_ = nullptr;
};

}  // namespace aolsim
