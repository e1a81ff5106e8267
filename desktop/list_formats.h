// The text files that keep a text box, a list, or two lists side by side, and the joined list
// text. Files hold Windows-1252 bytes with CR LF line ends, without header, count, quoting or
// escaping; they are read back with the field reader (desktop/field_reader.h), so an item that
// holds a comma comes back as two items.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "desktop/list_control.h"

namespace desktop {

// Called once per field by the loaders, between reading a field and adding it, so that the
// program's other events run while a long list loads; under Windows, forms::DoEvents.
using FieldYield = std::function<void()>;

// The text followed by one CR LF.
std::string TextBoxFileText(std::string_view text);

// One line per item, item 0 first: the item and CR LF. An empty list gives no bytes.
std::string ListFileText(const ListControl& list);

// One line per item of the first list: its item, "*", the second list's item at the same index
// and CR LF. Items of the second list beyond the first list's count are not written; where the
// second list is the shorter one its missing items are written as empty texts (the line ends in
// the asterisk), so the first list always comes back whole.
std::string PairFileText(const ListControl& first, const ListControl& second);

// Appends each field of a list file to the list, after the items it already holds.
void AppendListFileFields(std::string_view bytes, ListControl& list, const FieldYield& yield = {});

// Appends each field of a pair file to the two lists: the text before the field's first "*" to
// the first list, the text after it to the second. A field without "*" goes whole to the second
// list and repeats the previous field's first part in the first list ("" before any).
void AppendPairFileFields(std::string_view bytes, ListControl& first, ListControl& second,
                          const FieldYield& yield = {});

// "(a), (b), (c)" for the items a, b and c; "" when the list is empty or its item 0 is "".
std::string JoinItemsInParens(const ListControl& list);

}  // namespace desktop
