#include "aolops/mail_errors.h"

#include "aolcore/text_utils.h"
#include "aolcore/window_finders.h"
#include "aolcore/window_primitives.h"

namespace {

constexpr int kHeaderLines = 2;

}  // namespace

HWND FindMailErrorWindow(HWND mdi) { return FindChildWindow(mdi, nullptr, "AOL Child", "Error"); }

std::vector<HWND> FindEveryMailErrorWindow(HWND mdi) {
  std::vector<HWND> windows;
  for (HWND window = FindMailErrorWindow(mdi); window; window = FindChildWindow(mdi, window, "AOL Child", "Error"))
    windows.push_back(window);
  return windows;
}

std::string ReadMailErrorText(HWND error_window) {
  return ReadWindowText(FindChildWindow(error_window, nullptr, "_AOL_View"));
}

std::vector<std::string> ListedErrorNames(std::string_view text) {
  std::vector<std::string> names;
  const int lines = CountTextLines(text);
  for (int k = kHeaderLines + 1; k <= lines; ++k) {
    const std::string line = ExtractTextLine(text, k);
    const size_t dash = line.find(" -");
    if (dash != std::string::npos) names.push_back(line.substr(0, dash));
  }
  return names;
}

int CountMailErrorNames() {
  const HWND window = FindMailErrorWindow(FindMdiClient());
  if (!window) return 0;
  return CountTextLines(ReadMailErrorText(window)) - kHeaderLines;
}

std::string ReadMailErrorName(int n) {
  const HWND window = FindMailErrorWindow(FindMdiClient());
  if (!window) return "";
  const std::string text = ReadMailErrorText(window);
  if (CountTextLines(text) - kHeaderLines < n) return "";
  // A number below 1 is not refused: n = 0 reads the second header line, as line n + 2.
  const std::string line = ExtractTextLine(text, n + kHeaderLines);
  const size_t dash = line.find('-');
  if (dash == std::string::npos || dash == 0) return "";
  return line.substr(0, dash - 1);
}
