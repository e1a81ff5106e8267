// Whether the chat client's parental controls prompt to be set, probed through their screen.
#pragma once

#include <cstdint>

// Opens the parental controls through their link, presses their first icon until a prompt with
// text shows, and closes both. -1 when the prompt, without its line breaks, reads exactly
// "Set Parental Controls"; else 0. The prompt is the first top-level "_AOL_Modal", whatever it is.
int16_t ProbeParentalControls();
