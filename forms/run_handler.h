// The one boundary every event handler of the program runs behind: handlers run inside window
// procedures and timer dispatch, so an exception stops here and is reported on stderr rather than
// crossing into Windows or into the handler beneath a nested yield.
#pragma once

#include <functional>

namespace forms {

void RunHandler(const std::function<void()>& handler, const char* what);

}  // namespace forms
