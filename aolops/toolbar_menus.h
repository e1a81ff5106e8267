// Picking an item of the popup menu a toolbar icon opens, with arrow keys: the one wait of the
// program that does not yield, since the menu's own loop in the client must see the keys before
// anything of ours runs again.
#pragma once

#include <windows.h>

#include <vector>

using KeySequence = std::vector<WPARAM>;

// Parks the pointer in the screen's bottom-right corner, posts a click to toolbar icon n (from 1),
// waits for a visible popup menu ("#32768") without running any of the program's events, posts
// each key's press to it, and puts the pointer back. With no icon n it does nothing; when no menu
// shows within forms::kPopupMenuWaitSeconds it posts no key and puts the pointer back.
void PickToolbarMenuItem(int icon_number, const KeySequence& keys);

void PickIcon3MenuDown4();    // Down x4, Enter
void PickIcon3MenuDown5();    // Down x5, Enter
void PickIcon3MenuUpRight();  // Up, Right, Enter
void PickIcon3MenuDown2();    // Down x2, Enter
