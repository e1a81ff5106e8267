// larkidle.exe: shows the control panel and runs the program's events until "Exit" ends it.
#include <windows.h>
#include <commctrl.h>

#include "forms/event_loop.h"
#include "idler/announcer.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The manifest asks for the themed common controls; they must be loaded before the first button.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  static Announcer announcer;
  StartAnnouncer(announcer);
  forms::RunEventLoop();
  return 0;  // not reached: the program ends through "Exit"
}
