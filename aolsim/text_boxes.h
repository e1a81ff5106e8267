// What the client's text boxes share: reading their true text, and the one-line boxes (the keyword
// box, a chat room's input box) that hand over what was typed when Enter comes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace aolsim {

class ClientCore;

// The window's text as WM_GETTEXT delivers it, whatever length it reports.
std::string TextOf(HWND window);

// For a message to a one-line box: on WM_CHAR Enter, empties the box and returns what it held;
// otherwise nullopt, and a typed character joins the end of the text, wherever WM_SETTEXT left the
// caret.
std::optional<std::string> TakeEnteredLine(ClientCore& core, HWND box, UINT message,
                                           WPARAM wparam);

}  // namespace aolsim
