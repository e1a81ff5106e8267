// Writing mail through the client's windows: a new mail from the toolbar, forwarding the mail on
// show, asking whether a screen name exists by mailing it, and closing every mail window. The
// waits have no time-out and yield on every pass, so the program's own windows keep working.
#pragma once

#include <cstdint>
#include <string>

// Opens a new "Write Mail" window from the toolbar, fills it and clicks its send icon. Only a window
// that opened after the toolbar click is filled: a draft the user has open is never touched.
void ComposeAndSendMail(const std::string& to, const std::string& subject, const std::string& body);

// Forwards the mail in the read-mail window and clicks send about once a second while that
// forwarding window is open and no error window has come up; once it has gone, closes the read-mail
// window. drop_fwd -1 drops the first five characters of the subject the client filled in.
void ForwardOpenMail(const std::string& to, const std::string& body, int16_t drop_fwd);

// Mails the name and "*" (which the client always refuses) and reads the error window that mail
// brings up: -1 when the name is not among the refused ones. The blanks are removed from name.
int16_t DoesScreenNameExist(std::string& name);

// Posts a close to every compose-mail and read-mail window, pass after pass, until none is left.
void CloseAllMailWindows();
