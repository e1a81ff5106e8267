// The program as a whole: its title, which captions its message boxes, and its end, which comes
// at once from any depth of nested handlers.
#pragma once

#include <string>

namespace forms {

void SetProgramTitle(std::string title);
const std::string& ProgramTitle();

// Unloads every form and ends the process now. Nothing returns from here: a handler that was
// waiting beneath the caller (a pause, a wait for another program's window) never resumes.
[[noreturn]] void EndProgram(int exit_code = 0);

}  // namespace forms
