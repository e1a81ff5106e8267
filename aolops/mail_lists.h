// The client's four mail lists (the first three tabs of the tabbed mail box, and the
// "Incoming/Saved Mail" window): their counts, opening a mail, listing the subjects into one of the
// program's list boxes, and reading a mail's sender and subject. Every call looks its list up anew.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "aolops/mail_item.h"
#include "forms/controls.h"

enum class MailList { kTab1, kTab2, kTab3, kSavedMail };

// The list's "_AOL_Tree", or 0 when any window on the way is missing.
HWND FindMailList(MailList which);
// The parts of that lookup, for callers that keep one window for a whole pass.
HWND FindSavedMailWindow();
HWND FindMailTabList(HWND mail_box, int tab);  // tab from 1; the tab control's pages in order

// An item's text as the list delivers it into a buffer of its reported length L plus one, all NUL
// beforehand: L + 1 characters, NUL-padded where the list delivered fewer. "" when the list has no
// such item (L negative) or reports more than kLongestForeignText, which LB_GETTEXT, taking no
// buffer size, cannot be trusted with.
std::string ReadMailItem(HWND list, int index);

// One implementation per family; the names below are its entry points, one per list.
int CountMailItems(MailList which);
void OpenMailItem(MailList which, int index);
void ListMailSubjects(MailList which, forms::ListBox& list_box);
MailItemFields ReadMailFields(MailList which, int index);

int CountMailTab1Items();
int CountMailTab2Items();
int CountMailTab3Items();
int CountSavedMailItems();

// Selects the mail and posts Enter to the list, as a person picking it would; an index outside the
// list does nothing.
void OpenMailTab1Item(int index);
void OpenMailTab2Item(int index);
void OpenMailTab3Item(int index);
void OpenSavedMailItem(int index);

// Adds every mail's subject at the end of the list box, yielding to the event loop before each.
void ListMailTab1Subjects(forms::ListBox& list_box);
void ListMailTab2Subjects(forms::ListBox& list_box);
void ListMailTab3Subjects(forms::ListBox& list_box);
void ListSavedMailSubjects(forms::ListBox& list_box);

// "" for a missing list or an index outside it.
std::string ReadMailTab1Sender(int index);
std::string ReadMailTab1Subject(int index);
std::string ReadSavedMailSender(int index);
std::string ReadSavedMailSubject(int index);
