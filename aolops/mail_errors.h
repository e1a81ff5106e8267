// The client's mail error window ("Error"): the list of recipients a mail was not delivered to.
// Its view holds two header lines, then one line per name: the name, a blank, "-" and a reason.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The first "AOL Child" captioned "Error" under mdi, and every one of them, the one on top first.
HWND FindMailErrorWindow(HWND mdi);
std::vector<HWND> FindEveryMailErrorWindow(HWND mdi);
// The text of the window's first "_AOL_View"; "" without one.
std::string ReadMailErrorText(HWND error_window);

// The names an error text lists: of each line after the two header lines, the text before its
// first " -"; a line without one lists no name.
std::vector<std::string> ListedErrorNames(std::string_view text);

// The number of text lines less the two header lines: 0 without an error window, -2 for an empty
// view.
int CountMailErrorNames();
// Name n (from 1) as its line gives it, the text before the blank ahead of its first "-"; "" when
// there is no such line, or the line has no "-" or begins with it.
std::string ReadMailErrorName(int n);
