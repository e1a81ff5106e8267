/*
 * Turns lists into file text and file bytes back into list items, reaching the lists through
 * ListControl alone. The writers add items unescaped; the loaders take one field at a time from a
 * FieldReader, yield, then append, so the newest item is not yet in the list while other events
 * run.
 */
#include "desktop/list_formats.h"

#include "desktop/field_reader.h"

namespace desktop {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void Yield(const FieldYield& yield) {
  if (yield) yield();
}

}  // namespace

std::string TextBoxFileText(std::string_view text) {
  std::string file(text);
  file += kLineEnd;
  return file;
}

std::string ListFileText(const ListControl& list) {
  std::string file;
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    file += list.Item(i);
    file += kLineEnd;
  }
  return file;
}

std::string PairFileText(const ListControl& first, const ListControl& second) {
  std::string file;
  const int count = first.Count();
  for (int i = 0; i < count; ++i) {
    file += first.Item(i);
    file += '*';
    file += second.Item(i);
    file += kLineEnd;
  }
  return file;
}

void AppendListFileFields(std::string_view bytes, ListControl& list, const FieldYield& yield) {
  FieldReader reader(bytes);
  std::string field;
  while (reader.Next(field)) {
    Yield(yield);
    list.Append(field);
  }
}

void AppendPairFileFields(std::string_view bytes, ListControl& first, ListControl& second,
                          const FieldYield& yield) {
  FieldReader reader(bytes);
  std::string field, left, right;
  while (reader.Next(field)) {
    const size_t star = field.find('*');
    if (star == std::string::npos) {
      right = field;  // left stays as the previous field left it
    } else {
      // "a*b*c" gives left "a" and right "b*c"; a field that ends in its first asterisk gives an
      // empty right.
      left.assign(field, 0, star);
      right.assign(field, star + 1);
    }
    Yield(yield);
    first.Append(left);
    second.Append(right);
  }
}

std::string JoinItemsInParens(const ListControl& list) {
  const int count = list.Count();
  if (count == 0 || list.Item(0).empty()) return "";
  std::string joined;
  for (int i = 0; i < count; ++i) {
    joined += '(';
    joined += list.Item(i);
    joined += "), ";
  }
  // Drops the ", " after the last item; the count is above zero here, so joined holds at least
  // four characters.
  joined.resize(joined.size() - 2);
  return joined;
}

}  // namespace desktop
