// Reads list and pair files back field by field, the way a person who keeps comma-separated lists
// would expect them to read:
// - A comma or a line end (CR LF, a lone CR or a lone LF) ends a field; a comma before a line end
//   or at the end of the bytes is followed by one more, empty field. Every line, a blank one
//   included, holds at least one field, so an empty list item saved as an empty line comes back;
//   the line end after the last line opens no further field.
// - Blanks (spaces and tabs) before and after a field are dropped; "Tom, Dick" gives Tom and Dick.
// - A field whose first character after the blanks is a double quote is quoted: it runs to the
//   next lone double quote and keeps its commas and blanks, and a doubled quote inside stands for
//   one quote. Text after the closing quote, up to the comma or line end, is added to the field
//   as it stands (its trailing blanks dropped), so nothing written is lost.
// - A double quote inside an unquoted field is an ordinary character.
// - A line end ends a field also inside quotes: list items are one line each, and a stray opening
//   quote must not swallow the rest of the file. The field is then what followed the quote.
// - Every other byte (NUL, Ctrl-Z, bytes above 127) is an ordinary character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

class FieldReader {
 public:
  // bytes must outlive the reader.
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  // The next field into field; false, with field empty, when no field is left.
  bool Next(std::string& field);

 private:
  void ReadQuoted(std::string& field);

  std::string_view bytes_;
  size_t at_ = 0;
  bool field_follows_ = false;  // a comma was read last: one more field, even at the very end
};

}  // namespace desktop
