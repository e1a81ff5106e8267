// The program's modal message box: one text, an OK button, the program's title as its caption. It
// is a Windows dialog box ("#32770") as every program's message box is, so assistive software and
// automation find it, but its modal loop is the program's own event-loop yield: it waits on the
// injected clock and the timers of the program keep their rules while it is open.
#pragma once

#include <string>

namespace forms {

// Returns when the user has closed the box (OK, Enter, Escape, Space on OK or its close box). The
// program's other forms take no input meanwhile, and have it back the moment the box closes.
void ShowMessageBox(const std::string& text);

}  // namespace forms
