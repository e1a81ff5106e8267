// Operations on the chat room that is open in the client (the one on top): posting a text of
// several lines at a person's pace, counting the people in it, and waiting for a named room.
#pragma once

#include <cstdint>
#include <string>

// Posts each line of more than 3 characters (cut to its first 92) with SendChatLine and pauses a
// second after it; every 4th line of the text is also followed by a zero-second pause. Without a
// chat room, or with an empty text, it posts nothing and does not pause.
void SendChatLinesPaced(const std::string& text);

// The number of entries in the chat room's member list; 0 without a chat room.
int32_t CountChatMembers();

// Waits, yielding, until the chat room on top is the named one or the client shows its message box
// with "OK"; then answers that box until it has gone. Names compare without blanks and case, and
// room is left holding that normal form.
void WaitForChatRoom(std::string& room);
