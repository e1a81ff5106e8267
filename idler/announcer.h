// The program: the two windows, and its start, which shows the control panel (running its load
// handler). The exe and the in-process tests start it the same way.
#pragma once

#include "idler/control_panel.h"
#include "idler/idle_window.h"

struct Announcer {
  Form3 idle_window;
  Form2 control_panel{idle_window};
};

inline constexpr char kProgramTitle[] = "LARKID~1";

void StartAnnouncer(Announcer& announcer);
