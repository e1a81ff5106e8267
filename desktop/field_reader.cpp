/*
 * Cuts the bytes into fields with one cursor that only moves forward. Next skips leading blanks,
 * lets ReadQuoted take a quoted part, appends what follows it and then consumes the separator. The
 * cursor and the pending-field flag carry over from call to call.
 */
#include "desktop/field_reader.h"

namespace desktop {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool EndsField(char c) { return c == ',' || IsLineEnd(c); }

}  // namespace

void FieldReader::ReadQuoted(std::string& field) {
  const size_t size = bytes_.size();
  ++at_;  // the opening quote
  while (at_ < size) {
    size_t run = at_;
    while (run < size && bytes_[run] != '"' && !IsLineEnd(bytes_[run])) ++run;
    field.append(bytes_.substr(at_, run - at_));
    at_ = run;
    if (at_ >= size || IsLineEnd(bytes_[at_])) return;  // no closing quote on this line
    // A doubled quote: the bytes "a""b" give a"b, one quote kept and both passed over.
    if (at_ + 1 < size && bytes_[at_ + 1] == '"') {
      field.push_back('"');
      at_ += 2;
      continue;
    }
    ++at_;  // the closing quote
    return;
  }
}

bool FieldReader::Next(std::string& field) {
  field.clear();
  const size_t size = bytes_.size();
  // For the bytes a, the first call gives "a" and sets the flag, the second gives an empty field,
  // the third returns false.
  if (at_ >= size && !field_follows_) return false;
  field_follows_ = false;

  while (at_ < size && IsBlank(bytes_[at_])) ++at_;
  size_t quoted_length = 0;  // the quoted part keeps its blanks
  if (at_ < size && bytes_[at_] == '"') {
    ReadQuoted(field);
    quoted_length = field.size();
  }
  const size_t rest = at_;
  while (at_ < size && !EndsField(bytes_[at_])) ++at_;
  field.append(bytes_.substr(rest, at_ - rest));
  while (field.size() > quoted_length && IsBlank(field.back())) field.pop_back();

  if (at_ < size) {
    const char end = bytes_[at_++];
    if (end == ',') {
      field_follows_ = true;
    } else if (end == '\r' && at_ < size && bytes_[at_] == '\n') {
      // CR LF is one line end; left unread, the LF would give an extra empty field.
      ++at_;
    }
  }
  return true;
}

}  // namespace desktop
