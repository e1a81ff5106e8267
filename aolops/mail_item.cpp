#include "aolops/mail_item.h"

#include "aolcore/text_utils.h"

MailItemFields SplitMailItem(std::string_view item) {
  MailItemFields fields;
  const size_t first_tab = item.find('\t');
  const size_t second_tab = first_tab == std::string_view::npos ? first_tab : item.find('\t', first_tab + 1);
  if (second_tab == std::string_view::npos) {
    fields.subject = std::string(item);
  } else {
    fields.sender = std::string(item.substr(first_tab + 1, second_tab - first_tab - 1));
    fields.subject = std::string(item.substr(second_tab + 1));
  }
  // The item read leaves NULs after the text (one always, more when the list over-reports).
  ReplaceAllIgnoreCase(fields.subject, std::string_view("\0", 1), "");
  return fields;
}
