// A member's profile, asked of the chat client through its toolbar menu and read from the screen
// it opens.
#pragma once

#include <string>

// The profile text of the screen name as its view held it when the profile window came up, or
// "< No Profile >" when the client answers with its message box. Waits, yielding, for each screen,
// without a time-out; closes what it opened.
std::string FetchMemberProfile(const std::string& screen_name);
