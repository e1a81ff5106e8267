// The fields of one mail list item, the text a mail list shows for a mail: the text before the
// first TAB (not read), the sender between the first and the second TAB, and the subject after the
// second, later TABs included. Pure text, so the rule is the same wherever the item came from.
#pragma once

#include <string>
#include <string_view>

struct MailItemFields {
  // "" when the item holds fewer than two TABs, or two adjacent ones; never trimmed or re-cased.
  std::string sender;
  // Everything after the second TAB, or the whole item when it holds fewer than two; without NULs.
  std::string subject;
};

MailItemFields SplitMailItem(std::string_view item);
