/*
 * Runs a copy of an event handler and turns anything it throws into one stderr line.
 */
#include "forms/run_handler.h"

#include <cstdio>
#include <exception>

namespace forms {

void RunHandler(const std::function<void()>& handler, const char* what) {
  // Calling an empty function would throw bad_function_call and be reported as a failure.
  if (!handler) return;
  const auto copy = handler;  // the handler may replace itself
  try {
    copy();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s handler failed: %s\n", what, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s handler failed\n", what);
  }
}

}  // namespace forms
