/*
 * Sets the program title before the panel's load handler runs.
 */
#include "idler/announcer.h"

#include "forms/program.h"

void StartAnnouncer(Announcer& announcer) {
  forms::SetProgramTitle(kProgramTitle);
  announcer.control_panel.form.Show();
}
