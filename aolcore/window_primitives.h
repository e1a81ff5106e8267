// One-window operations on handles the finders gave us. A handle of 0 sends and posts nothing and
// reads give "". Text crosses to Windows as Windows-1252 bytes through the A functions.
#pragma once

#include <windows.h>

#include <string>

void HideWindowByHandle(HWND window);
void ShowWindowByHandle(HWND window);
// WM_CLOSE, posted.
void PostCloseToWindow(HWND window);
// WM_SETTEXT, sent.
void SetWindowTextByMessage(HWND window, const std::string& text);
// WM_LBUTTONDOWN then WM_LBUTTONUP, sent.
void SendClickToWindow(HWND window);
// WM_KEYDOWN then WM_KEYUP of VK_SPACE, sent.
void SendSpacePressToWindow(HWND window);

// Exactly as many characters as the window reported: NUL-padded when it delivered fewer.
std::string ReadWindowCaption(HWND window);
std::string ReadWindowText(HWND window);
std::string ReadFirstListItemText(HWND list);

void SetFormTopmost(HWND form);
void ClearFormTopmost(HWND form);

// The message sequences other operations send or post inline.
enum class MessageForm { kSent, kPosted };
void DeliverClick(HWND window, MessageForm how);
void DeliverKeyPress(HWND window, WPARAM virtual_key, MessageForm how);
