// The client's window classes. Every class the client registers, and every system-class window it
// creates, runs through one recording window procedure that hands the message to the ClientCore of
// the thread that owns the window; the class's own behaviour is its "base" procedure.
#pragma once

#include <windows.h>

#include <string>

namespace aolsim {

class ClientCore;

// The ClientCore whose windows live on the calling thread (one per thread at most).
void SetThreadClient(ClientCore* core);
ClientCore* ThreadClient();

// System classes ("Edit", "Button", "Static", "ListBox", "#32770", "MDIClient") are created as
// they are and subclassed afterwards; true for those.
bool IsSystemClass(const std::string& window_class);

// Registers the class on first use (any name; a few are superclasses of system controls so they
// answer text and list messages as the client's do) and returns its base procedure. For system
// classes it returns 0: their base is the procedure replaced by subclassing.
WNDPROC EnsureClass(const std::string& window_class);
WNDPROC BaseProcOfClass(const std::string& window_class);

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace aolsim
