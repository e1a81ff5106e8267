/*
 * Moves a text box's text to and from disk in one piece; TextBoxFileText supplies the closing line
 * end.
 */
#include "desktop/text_box_files.h"

#include "desktop/file_io.h"
#include "desktop/list_formats.h"

void SaveTextBoxToFile(const forms::TextBox& box, const std::string& path) {
  desktop::WriteWholeFile(path, desktop::TextBoxFileText(box.Text()));
}

void LoadTextBoxFromFile(forms::TextBox& box, const std::string& path) {
  box.SetText(desktop::ReadWholeFile(path));
}
