// Keeping list boxes and combo boxes in files: one item per line, or two lists side by side as
// "first*second" lines, read back field by field (desktop/field_reader.h). The loaders give the
// program's other events a turn once per field; they hold no file open meanwhile, so a handler
// that runs then may save or load files of its own.
#pragma once

#include <string>

#include "forms/controls.h"

// Create or empty the file and write one line per item.
void SaveListBoxToFile(const std::string& path, const forms::ListBox& list);
void SaveComboBoxToFile(const std::string& path, const forms::ComboBox& combo);

// Append the file's fields as items after those the list holds; a file that cannot be opened adds
// nothing. The combo box's own text is not changed.
void LoadListBoxFromFile(const std::string& path, forms::ListBox& list);
void LoadComboBoxFromFile(const std::string& path, forms::ComboBox& combo);

// One line per item of the first list: its item, "*", the second list's item at that index.
void SaveListPairsToFile(const std::string& path, const forms::ListBox& first, const forms::ListBox& second);
// Each field split at its first "*": the part before it to the first list, the rest to the second.
void LoadListPairsFromFile(const std::string& path, forms::ListBox& first, forms::ListBox& second);

// "(a), (b), (c)"; "" when the list is empty or its first item is "".
std::string JoinListItemsInParens(const forms::ListBox& list);
