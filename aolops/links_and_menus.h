// Making the chat client open a screen or run a command through two of its doors: the links of the
// "aol://2719:" family, typed into the keyword box, and the commands of its main frame's menu bar.
// None of them waits or learns what the client made of the request.
#pragma once

#include <cstdint>
#include <string>

// Each submits its link prefix followed directly by text.
void OpenLink2719Kind21(const std::string& text);  // "aol://2719:21-2-"
void OpenLink2719Kind2(const std::string& text);   // "aol://2719:2-2-"
void OpenLink2719Kind61(const std::string& text);  // "aol://2719:61-2-"

// Sends the main frame WM_COMMAND with the id of item k of submenu p (both from 0), whatever id
// the menu gives: -1 for an item that opens a further submenu or a position that does not exist.
void InvokeMainMenuByPosition(int32_t submenu, int32_t item);

// Runs the first command, submenus left to right and items top to bottom, whose item text (as the
// menu holds it, "&" marks included, in a 100-character buffer of blanks) holds the caption,
// compared without regard to case. Items inside a further submenu are never visited; an empty
// caption runs the first item.
void InvokeMainMenuByCaption(const std::string& caption);
