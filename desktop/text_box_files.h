// Keeping a text box's text in a file: the text and one CR LF, loaded back whole, line breaks and
// all. So every save and load adds one more CR LF at the end.
#pragma once

#include <string>

#include "forms/controls.h"

// Creates or empties the file and writes the box's text followed by CR LF.
void SaveTextBoxToFile(const forms::TextBox& box, const std::string& path);

// The box's text becomes the whole file; a file that cannot be read empties the box.
void LoadTextBoxFromFile(forms::TextBox& box, const std::string& path);
