// How the chat client's window tree is addressed, and the finders for the screens several
// operations drive. Every handle is looked up afresh; nothing is kept.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// FindWindowExA, except that a parent of 0 gives 0 instead of searching the top-level windows.
// caption nullptr: any caption.
HWND FindChildWindow(HWND parent, HWND after, const char* window_class, const char* caption = nullptr);
// The n-th child (from 1) of one class: n steps through the siblings, never restarting.
HWND FindNthChildWindow(HWND parent, const char* window_class, int n);

HWND FindAolMainFrame();
HWND FindMdiClient();
HWND FindAolToolbar();        // "_AOL_Toolbar" in "AOL Toolbar" in the main frame
HWND FindAolMessageBox();     // top-level "#32770" captioned "America Online"

HWND FindChatRoomWindow();
HWND FindReceivedImWindow();
HWND FindComposeMailWindow();
// Every compose-mail window, the one on top first: telling a new one from the drafts already open.
std::vector<HWND> FindEveryComposeMailWindow();
HWND FindReadMailWindow();
HWND FindMailBoxWindow();
HWND FindMemberInfoWindow();

std::string ReadSignedOnScreenName();
