#include "aolops/mail_lists.h"

#include <vector>

#include "aolcore/foreign_text_buffer.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"
#include "forms/event_loop.h"

namespace {

int TabNumber(MailList which) {
  switch (which) {
    case MailList::kTab1: return 1;
    case MailList::kTab2: return 2;
    case MailList::kTab3: return 3;
    case MailList::kSavedMail: break;
  }
  return 0;
}

int CountOf(HWND list) {
  return list ? static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)) : 0;
}

}  // namespace

HWND FindSavedMailWindow() {
  return FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Incoming/Saved Mail");
}

HWND FindMailTabList(HWND mail_box, int tab) {
  const HWND tabs = FindChildWindow(mail_box, nullptr, "_AOL_TabControl");
  return FindChildWindow(FindNthChildWindow(tabs, "_AOL_TabPage", tab), nullptr, "_AOL_Tree");
}

HWND FindMailList(MailList which) {
  if (which == MailList::kSavedMail) return FindChildWindow(FindSavedMailWindow(), nullptr, "_AOL_Tree");
  return FindMailTabList(FindMailBoxWindow(), TabNumber(which));
}

std::string ReadMailItem(HWND list, int index) {
  if (!list) return "";
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  ForeignTextBuffer buffer(length);
  if (length < 0 || !buffer.HoldsReport()) return "";
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.Data()));
  return std::string(buffer.Data(), buffer.Room());
}

int CountMailItems(MailList which) { return CountOf(FindMailList(which)); }

void OpenMailItem(MailList which, int index) {
  const HWND list = FindMailList(which);
  const int count = CountOf(list);
  if (index < 0 || index > count - 1) return;
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  DeliverKeyPress(list, VK_RETURN, MessageForm::kPosted);
}

void ListMailSubjects(MailList which, forms::ListBox& list_box) {
  // The handle and the count are taken once: a handler run in a yield may change the list, and an
  // item gone meanwhile reads as empty text.
  const HWND list = FindMailList(which);
  const int count = CountOf(list);
  for (int i = 0; i < count; ++i) {
    forms::DoEvents();
    list_box.AddItem(SplitMailItem(ReadMailItem(list, i)).subject);
  }
}

MailItemFields ReadMailFields(MailList which, int index) {
  const HWND list = FindMailList(which);
  const int count = CountOf(list);
  if (count == 0 || index < 0 || index > count - 1) return {};
  return SplitMailItem(ReadMailItem(list, index));
}

int CountMailTab1Items() { return CountMailItems(MailList::kTab1); }
int CountMailTab2Items() { return CountMailItems(MailList::kTab2); }
int CountMailTab3Items() { return CountMailItems(MailList::kTab3); }
int CountSavedMailItems() { return CountMailItems(MailList::kSavedMail); }

void OpenMailTab1Item(int index) { OpenMailItem(MailList::kTab1, index); }
void OpenMailTab2Item(int index) { OpenMailItem(MailList::kTab2, index); }
void OpenMailTab3Item(int index) { OpenMailItem(MailList::kTab3, index); }
void OpenSavedMailItem(int index) { OpenMailItem(MailList::kSavedMail, index); }

void ListMailTab1Subjects(forms::ListBox& list_box) { ListMailSubjects(MailList::kTab1, list_box); }
void ListMailTab2Subjects(forms::ListBox& list_box) { ListMailSubjects(MailList::kTab2, list_box); }
void ListMailTab3Subjects(forms::ListBox& list_box) { ListMailSubjects(MailList::kTab3, list_box); }
void ListSavedMailSubjects(forms::ListBox& list_box) { ListMailSubjects(MailList::kSavedMail, list_box); }

std::string ReadMailTab1Sender(int index) { return ReadMailFields(MailList::kTab1, index).sender; }
std::string ReadMailTab1Subject(int index) { return ReadMailFields(MailList::kTab1, index).subject; }
std::string ReadSavedMailSender(int index) { return ReadMailFields(MailList::kSavedMail, index).sender; }
std::string ReadSavedMailSubject(int index) { return ReadMailFields(MailList::kSavedMail, index).subject; }
