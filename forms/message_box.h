// The program's modal message box: one text, an OK button, the program's title as its caption.
// Its modal loop is the program's own event-loop yield, so it waits on the injected clock and the
// timers of the program keep their rules while it is open.
#pragma once

#include <string>

namespace forms {

// Returns when the user has closed the box (OK, Enter, Escape or its close box). The program's
// other forms take no input meanwhile.
void ShowMessageBox(const std::string& text);

}  // namespace forms
