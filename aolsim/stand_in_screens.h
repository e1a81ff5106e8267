// Test-facing calls for the client's profile, preferences and parental-controls screens.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "aolsim/stand_in_client.h"

namespace aolsim {

// Lets a test script the client's profile, preferences and parental-controls screens and read back
// what happened there. Setters belong before the product's action and queries after it. The object
// holds no screen state of its own, so it can be made wherever a test needs it.
class StandInScreens {
 public:
  explicit StandInScreens(StandInClient& client) : client_(client) {}

  void SetProfileAnswer(ProfileAnswer answer);
  void SetProfile(const std::string& name, const std::string& text);
  std::vector<std::string> ProfileRequests();
  HWND LastProfileRequestWindow();
  HWND LastProfileWindow();

  HWND OpenPreferences();
  void SetMailPreferencesOpenOnClick(int n);
  void SetMailCheckboxCount(int count);
  void OnMailIconClick(std::function<void()> observer);
  int MailIconClicks();
  std::vector<WPARAM> SavedMailPreferences();
  HWND MailPreferencesWindow();
  HWND LastPreferencesWindow();
  std::vector<HWND> LastMailCheckboxes();
  HWND LastMailOkIcon();

  HWND OpenParentalControls();
  void SetParentalPrompt(const std::string& text, int opens_on_click = 1);
  void SetParentalControlsOpenOnLink(bool opens);
  int ParentalIconClicks();
  HWND ParentalPrompt();
  HWND LastParentalControlsWindow();
  HWND LastParentalIcon();
  HWND LastParentalPrompt();

 private:
  // Not owned: the client must outlive this object.
  StandInClient& client_;
};

}  // namespace aolsim
