#include "forms/program.h"

#include <windows.h>

#include <cstdio>

#include "forms/form.h"

namespace forms {
namespace {

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

void SetProgramTitle(std::string title) { Title() = std::move(title); }
const std::string& ProgramTitle() { return Title(); }

void EndProgram(int exit_code) {
  for (Form* form : Form::LoadedForms()) form->Unload();
  std::fflush(nullptr);
  // Not ExitProcess: that would run the runtime's exit-time destructors, which may wait on objects
  // that the unwound-never handlers beneath us still hold.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exit_code));
  ExitProcess(static_cast<UINT>(exit_code));
}

}  // namespace forms
