// Deleting mail from the client's mail lists by selecting it and clicking the window's delete
// icon: one mail by index, every mail of tab 1 from (or not from) a sender, and every mail whose
// sender and subject repeat an earlier mail's, with progress shown in a form's caption.
#pragma once

#include <cstdint>
#include <string>

#include "forms/form.h"

// An index outside the list deletes nothing.
void DeleteSavedMailItem(int index);
void DeleteMailTab1Item(int index);

// Senders compare with the name without case, blanks counting.
void DeleteMailTab1FromSender(const std::string& name);
void DeleteMailTab1NotFromSender(const std::string& name);

// The first mail of each group of equal ones stays. With show_progress -1 the form's caption names
// the pair being compared; the caption it had is written back at the end.
void DeleteSavedMailDuplicates(forms::Form& form, int16_t show_progress);
void DeleteMailTab1Duplicates(forms::Form& form, int16_t show_progress);
