#include "idler/main_frame.h"

#include <windows.h>

#include "forms/message_box.h"

void EnableAolMainFrame() {
  // Window class names compare without regard to case.
  const HWND frame = FindWindowA("aol frame25", nullptr);
  if (frame) {
    EnableWindow(frame, TRUE);
  } else {
    forms::ShowMessageBox("Error: Cannot find window");
  }
}
