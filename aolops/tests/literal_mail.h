// Mail routines written step by step as they were first described, before their faults were
// mended: the tests run them beside the library's routines to show each fault happening, and the
// duplicate benchmark takes the literal remover as its baseline. Nothing else may call them.
#pragma once

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace literal {

// Read every item through ReadMailTab1Sender and ReadMailTab1Subject, which look the top mail box
// up again on each call, while deleting through the list and icon found at the start.
void DeleteMailTab1FromSender(const std::string& name);
void DeleteMailTab1Duplicates(forms::Form& form, int16_t show_progress);

// Fills the first ready "Write Mail" window, whichever it is.
void ComposeAndSendMail(const std::string& to, const std::string& subject, const std::string& body);

// Clicks the 12th icon of whatever compose window is on top, each second.
void ForwardOpenMail(const std::string& to, const std::string& body, int16_t drop_fwd);

// Reads any error window, and looks for the name anywhere in its text.
int16_t DoesScreenNameExist(std::string& name);

}  // namespace literal
