// Each call hands its work to the client's thread and returns when it is done there.
#include "aolsim/stand_in_mail.h"

namespace aolsim {

// Forwards a test's mail calls to the two features that hold the state on the client's thread:
// MailLists() for the mail box, saved mail and their lists, Mail() for compose, read and error
// windows. The facade keeps only a reference to the client, so two facades over one client share
// settings and records. Arguments are captured by reference, which holds because OnClientThread
// returns only after the work has run. Answers come back by value, and an exception in the work
// reaches the calling test.
HWND StandInMail::OpenMailBox(const std::vector<std::vector<std::string>>& pages, const std::string& caption) {
  return client_.OnClientThread([&](ClientCore& core) { return core.MailLists().OpenMailBox(pages, caption); });
}

HWND StandInMail::OpenSavedMail(const std::vector<std::string>& items) {
  return client_.OnClientThread([&](ClientCore& core) { return core.MailLists().OpenSavedMail(items); });
}

HWND StandInMail::List(HWND window, int page) {
  return client_.OnClientThread([&](ClientCore& core) { return core.MailLists().List(window, page); });
}

HWND StandInMail::DeleteIcon(HWND window) {
  return client_.OnClientThread([&](ClientCore& core) { return core.MailLists().DeleteIcon(window); });
}

// Takes the list's handle, so a test gets it from List first. Items count from 0 but pages from 1:
// with Bob's and ann's mail on page 1, deleting item 1 leaves Bob's.
std::vector<std::string> StandInMail::Items(HWND list) {
  return client_.OnClientThread([&](ClientCore& core) { return core.MailLists().Items(list); });
}

void StandInMail::MisreportItemLength(HWND list, int extra) {
  client_.OnClientThread([&](ClientCore& core) { core.MailLists().MisreportItemLength(list, extra); });
}

void StandInMail::RefuseDeletes(HWND list, int times) {
  client_.OnClientThread([&](ClientCore& core) { core.MailLists().RefuseDeletes(list, times); });
}

void StandInMail::RaiseOnNextDelete(HWND window) {
  client_.OnClientThread([&](ClientCore& core) { core.MailLists().RaiseOnNextDelete(window); });
}

// A copy of the record at this moment; later deletes do not show in it, so ask again after each
// step.
std::vector<DeletedMail> StandInMail::Deleted() {
  return client_.OnClientThread([](ClientCore& core) { return core.MailLists().Deleted(); });
}

HWND StandInMail::OpenCompose(const std::string& caption, const MailFields& fields, int controls) {
  return client_.OnClientThread([&](ClientCore& core) { return core.Mail().OpenCompose(caption, fields, controls); });
}

void StandInMail::BuildComposeControls(HWND compose, int count) {
  client_.OnClientThread([&](ClientCore& core) { core.Mail().BuildComposeControls(compose, count); });
}

MailFields StandInMail::ComposeFields(HWND compose) {
  return client_.OnClientThread([&](ClientCore& core) { return core.Mail().ComposeFields(compose); });
}

HWND StandInMail::OpenReadMail(const std::string& sender, const std::string& subject, const std::string& text) {
  return client_.OnClientThread([&](ClientCore& core) { return core.Mail().OpenReadMail(sender, subject, text); });
}

HWND StandInMail::OpenErrorWindow(const std::vector<RefusedName>& refused) {
  return client_.OnClientThread([&](ClientCore& core) { return core.Mail().OpenErrorWindow(refused); });
}

void StandInMail::SetUnknownNames(const std::vector<std::string>& names) {
  client_.OnClientThread([&](ClientCore& core) { core.Mail().SetUnknownNames(names); });
}

// Takes no window, unlike BuildComposeControls, which works on one compose window that already
// exists.
void StandInMail::SetNewComposeControls(int controls) {
  client_.OnClientThread([&](ClientCore& core) { core.Mail().SetNewComposeControls(controls); });
}

void StandInMail::HoldErrorWindows(bool hold) {
  client_.OnClientThread([&](ClientCore& core) { core.Mail().HoldErrorWindows(hold); });
}

size_t StandInMail::HeldErrorWindows() {
  return client_.OnClientThread([](ClientCore& core) { return core.Mail().HeldErrorWindows(); });
}

// A click the product posted may still be queued when this runs; StandInClient::WaitUntilIdle
// beforehand makes sure it has been handled.
std::vector<MailFields> StandInMail::Sent() {
  return client_.OnClientThread([](ClientCore& core) { return core.Mail().Sent(); });
}

std::vector<MailFields> StandInMail::SavedDrafts() {
  return client_.OnClientThread([](ClientCore& core) { return core.Mail().SavedDrafts(); });
}

}  // namespace aolsim
