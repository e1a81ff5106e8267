// The answer comes inside the click itself, as the client's windows do when the product's sent
// click returns: by then the profile window or the message box is there.
#include "aolsim/profile_windows.h"

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"
#include "aolsim/text_boxes.h"
#include "aolsim/window_classes.h"

namespace aolsim {
namespace {

constexpr UINT_PTR kFillTimer = 1;
// Long enough that the view is still empty when the click returns.
constexpr UINT kFillAfterMs = 1000;

}  // namespace

bool ProfileWindows::OnKeyword(const std::string& keyword) {
  if (keyword != kProfileRequestKeyword) return false;
  OpenRequest();
  return true;
}

HWND ProfileWindows::OpenRequest() {
  HWND window = core_.CreateAolChild("Get a Member's Profile", Place(80, 40, 360, 160), this);
  if (window == nullptr) return nullptr;
  core_.Create(window, "_AOL_Static", "Enter the screen name of the member:", 0,
               Place(10, 10, 330, 20));
  // Keyed by the request window, so that with several requests open each "OK" reads the edit of
  // its own window.
  name_edits_[window] = core_.Create(window, "_AOL_Edit", "", WS_BORDER, Place(10, 36, 330, 24));
  HWND ok = core_.Create(window, "_AOL_Icon", "OK", WS_BORDER, Place(10, 72, 80, 28), this);
  // "Cancel" gets no entry in request_icons_, so a click on it never leads to Request().
  core_.Create(window, "_AOL_Icon", "Cancel", WS_BORDER, Place(100, 72, 80, 28));
  if (ok != nullptr) request_icons_[ok] = {window};
  last_request_ = window;
  return window;
}

std::optional<LRESULT> ProfileWindows::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto icon = request_icons_.find(window);
  if (icon == request_icons_.end()) return std::nullopt;
  const IconClick click = TakeIconClick(icon->second.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  if (click == IconClick::kClicked) Request(icon->second.request_window);
  return 0;
}

// Answers one click on "OK". The name is recorded before answer_ is looked at, so Requests()
// counts clicks that get no answer too. kProfileAndNotice passes both conditions below and gives
// the window first, then the box; kNoProfile skips the window, and the two remaining answers skip
// the box.
void ProfileWindows::Request(HWND request_window) {
  auto edit = name_edits_.find(request_window);
  const std::string name = edit == name_edits_.end() ? "" : TextOf(edit->second);
  requests_.push_back(name);
  if (answer_ == ProfileAnswer::kNoAnswer) return;
  if (answer_ != ProfileAnswer::kNoProfile) {
    HWND profile = core_.CreateAolChild("Member Profile", Place(120, 60, 420, 300), this);
    if (profile != nullptr) {
      last_profile_ = profile;
      core_.Create(profile, "_AOL_Static", "Member Profile of " + name, 0, Place(10, 10, 390, 20));
      const bool late = answer_ == ProfileAnswer::kProfileFilledLate;
      HWND view = core_.Create(profile, "_AOL_View", late ? "" : ProfileOf(name), WS_BORDER,
                               Place(10, 36, 390, 220), this);
      if (late && view != nullptr) {
        // The text is fixed at the time of the click; a SetProfile() call before the timer is due
        // does not change it.
        late_texts_[view] = ProfileOf(name);
        SetTimer(view, kFillTimer, kFillAfterMs, FillWhenDue);
      }
    }
  }
  if (answer_ == ProfileAnswer::kNoProfile || answer_ == ProfileAnswer::kProfileAndNotice) {
    core_.Boxes().Show(name + " does not have a profile.", {"OK"});
  }
}

// Runs from the message loop of the thread that set the timer, after the click has been answered.
// A timer callback gets no object pointer, so the instance is reached through ThreadClient().
void CALLBACK ProfileWindows::FillWhenDue(HWND view, UINT, UINT_PTR timer, DWORD) {
  // A Windows timer repeats until it is killed, and the view is to be filled once.
  KillTimer(view, timer);
  ClientCore* core = ThreadClient();
  if (core == nullptr) return;
  auto& texts = core->Profiles().late_texts_;
  auto found = texts.find(view);
  // No entry is left if Forget() has dropped the view in the meantime.
  if (found == texts.end()) return;
  InternalWork internal(*core);
  SetWindowTextA(view, found->second.c_str());
  // Comes last because the string passed to SetWindowTextA lives in this entry.
  texts.erase(found);
}

// The lookup is exact, case included: with a profile set for "Bob", the name "bob" gets the plain
// text "Screen Name: bob" and the hobbies line.
std::string ProfileWindows::ProfileOf(const std::string& name) const {
  auto found = profiles_.find(name);
  if (found != profiles_.end()) return found->second;
  return "Screen Name: " + name + "\r\nHobbies: chatting";
}

// The handle may be an icon, a request window or a view. Dropping a view's late text makes a timer
// callback that still arrives do nothing.
void ProfileWindows::Forget(HWND window) {
  request_icons_.erase(window);
  name_edits_.erase(window);
  late_texts_.erase(window);
}

}  // namespace aolsim
