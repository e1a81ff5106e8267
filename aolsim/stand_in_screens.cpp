// Everything runs on the client's thread; an observer given here runs there too.
#include "aolsim/stand_in_screens.h"

namespace aolsim {

// Passes a test's calls on to three features living on the client's thread: Profiles(),
// Preferences() and Parental(). A test sets how a screen should behave, lets the product act on
// the client, then reads back requests, click counts, saved values or window handles. All of that
// state belongs to the client, so it outlasts this facade and is shared by others built on the
// same client. Reading it through OnClientThread keeps it on one thread, so no lock is needed
// here.
void StandInScreens::SetProfileAnswer(ProfileAnswer answer) {
  client_.OnClientThread([&](ClientCore& core) { core.Profiles().SetAnswer(answer); });
}

void StandInScreens::SetProfile(const std::string& name, const std::string& text) {
  client_.OnClientThread([&](ClientCore& core) { core.Profiles().SetProfile(name, text); });
}

std::vector<std::string> StandInScreens::ProfileRequests() {
  return client_.OnClientThread([](ClientCore& core) { return core.Profiles().Requests(); });
}

HWND StandInScreens::OpenPreferences() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().Open(); });
}

void StandInScreens::SetMailPreferencesOpenOnClick(int n) {
  client_.OnClientThread([&](ClientCore& core) { core.Preferences().SetMailOpensOnClick(n); });
}

void StandInScreens::SetMailCheckboxCount(int count) {
  client_.OnClientThread([&](ClientCore& core) { core.Preferences().SetMailCheckboxCount(count); });
}

// The capture by reference is what lets the move work: a copy captured in this non-mutable lambda
// would be const, and std::move would quietly copy it again. The observer is kept past this call's
// return, so whatever it refers to must live as long as the client may still call it.
void StandInScreens::OnMailIconClick(std::function<void()> observer) {
  client_.OnClientThread([&](ClientCore& core) { core.Preferences().OnMailIconClick(std::move(observer)); });
}

int StandInScreens::MailIconClicks() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().MailIconClicks(); });
}

std::vector<WPARAM> StandInScreens::SavedMailPreferences() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().SavedMailPreferences(); });
}

HWND StandInScreens::MailPreferencesWindow() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().MailPreferencesWindow(); });
}

HWND StandInScreens::OpenParentalControls() {
  return client_.OnClientThread([](ClientCore& core) { return core.Parental().Open(); });
}

// Text and click number go over in one piece of work, so the client cannot handle a click between
// the two changes.
void StandInScreens::SetParentalPrompt(const std::string& text, int opens_on_click) {
  client_.OnClientThread([&](ClientCore& core) { core.Parental().SetPrompt(text, opens_on_click); });
}

void StandInScreens::SetParentalControlsOpenOnLink(bool opens) {
  client_.OnClientThread([&](ClientCore& core) { core.Parental().SetOpensOnLink(opens); });
}

int StandInScreens::ParentalIconClicks() {
  return client_.OnClientThread([](ClientCore& core) { return core.Parental().IconClicks(); });
}

HWND StandInScreens::ParentalPrompt() {
  return client_.OnClientThread([](ClientCore& core) { return core.Parental().Prompt(); });
}

// A handle does not keep its window alive; check it with IsWindow before relying on it, as the
// window may have been destroyed meanwhile.
HWND StandInScreens::LastProfileRequestWindow() {
  return client_.OnClientThread([](ClientCore& core) { return core.Profiles().LastRequestWindow(); });
}

HWND StandInScreens::LastProfileWindow() {
  return client_.OnClientThread([](ClientCore& core) { return core.Profiles().LastProfileWindow(); });
}

HWND StandInScreens::LastPreferencesWindow() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().LastPreferencesWindow(); });
}

// The number of handles can vary, as SetMailCheckboxCount shows, so check the size before
// indexing.
std::vector<HWND> StandInScreens::LastMailCheckboxes() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().LastMailCheckboxes(); });
}

HWND StandInScreens::LastMailOkIcon() {
  return client_.OnClientThread([](ClientCore& core) { return core.Preferences().LastMailOkIcon(); });
}

HWND StandInScreens::LastParentalControlsWindow() {
  return client_.OnClientThread([](ClientCore& core) { return core.Parental().LastControlsWindow(); });
}

HWND StandInScreens::LastParentalIcon() {
  return client_.OnClientThread([](ClientCore& core) { return core.Parental().LastFirstIcon(); });
}

HWND StandInScreens::LastParentalPrompt() {
  return client_.OnClientThread([](ClientCore& core) { return core.Parental().LastPrompt(); });
}

}  // namespace aolsim
