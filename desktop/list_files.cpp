/*
 * Joins the form toolkit's list controls to the list file formats by wrapping each control in a
 * ControlList view. A save builds the full text from the list before WriteWholeFile gets it; a
 * load has the file's bytes in hand before the first item is added. Events then run between items,
 * through forms::DoEvents, so a handler can see a list that is partly filled.
 */
#include "desktop/list_files.h"

#include "desktop/file_io.h"
#include "desktop/list_formats.h"
#include "desktop/list_views.h"
#include "forms/event_loop.h"

namespace {

template <class Control>
void SaveList(const std::string& path, const Control& control) {
  desktop::WriteWholeFile(path, desktop::ListFileText(desktop::ControlList<const Control>(control)));
}

template <class Control>
void LoadList(const std::string& path, Control& control) {
  desktop::ControlList<Control> list(control);
  // The file's bytes are a temporary that lives until this call has returned, so the reader's view
  // of them holds through the yields.
  desktop::AppendListFileFields(desktop::ReadWholeFile(path), list, forms::DoEvents);
}

}  // namespace

void SaveListBoxToFile(const std::string& path, const forms::ListBox& list) { SaveList(path, list); }
void SaveComboBoxToFile(const std::string& path, const forms::ComboBox& combo) { SaveList(path, combo); }
void LoadListBoxFromFile(const std::string& path, forms::ListBox& list) { LoadList(path, list); }
void LoadComboBoxFromFile(const std::string& path, forms::ComboBox& combo) { LoadList(path, combo); }

void SaveListPairsToFile(const std::string& path, const forms::ListBox& first, const forms::ListBox& second) {
  const desktop::ControlList<const forms::ListBox> a(first), b(second);
  desktop::WriteWholeFile(path, desktop::PairFileText(a, b));
}

void LoadListPairsFromFile(const std::string& path, forms::ListBox& first, forms::ListBox& second) {
  desktop::ControlList<forms::ListBox> a(first), b(second);
  desktop::AppendPairFileFields(desktop::ReadWholeFile(path), a, b, forms::DoEvents);
}

std::string JoinListItemsInParens(const forms::ListBox& list) {
  return desktop::JoinItemsInParens(desktop::ControlList<const forms::ListBox>(list));
}
