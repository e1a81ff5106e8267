// The people in the chat room on top, as the client lists them: their screen names copied into a
// list box or combo box of the program, and the checkbox of a member's information window clicked,
// the member chosen by position or by name. Names come from the client's memory
// (chat_member_memory.h), never from the list's text.
#pragma once

#include <cstdint>
#include <string>

#include "forms/controls.h"

// Appends the members' names to the control, in the room's order, after what it already holds.
// The signed-on screen name is left out unless include_own_name is -1.
void FillListWithChatMembers(forms::ListBox& list, int16_t include_own_name);
// The same for a combo box, which then shows its first item.
void FillComboWithChatMembers(forms::ComboBox& combo, int16_t include_own_name);

// Opens the information window of the member at position (from 0) and clicks its checkbox until a
// click has gone to a box read as ticked, then closes the window. A position outside the list does
// nothing; otherwise it waits, yielding, for the window without a time-out.
void ClickChatMemberCheckbox(int32_t position);
// The same for the first member whose name matches screen_name without regard to case, never the
// signed-on screen name itself.
void ClickChatMemberCheckboxByName(const std::string& screen_name);
