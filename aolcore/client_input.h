// Making the chat client act: its keyword box, the chat line and the IM sender.
#pragma once

#include <string>

// WM_SETTEXT, WM_CHAR 32, WM_CHAR 13 to the keyword box, all sent.
void SubmitKeyword(const std::string& text);
// Sets the top chat room's input box to text and sends it WM_CHAR 13.
void SendChatLine(const std::string& text);
// Opens a send-IM window through the keyword box, waits for it (yielding), sends, and answers a
// refusal. Waits without a time-out, as a person would.
void SendImTo(const std::string& screen_name, const std::string& message);
