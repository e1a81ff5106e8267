// A window tree described as data, so tests can build the exact shapes the product must accept or
// reject: missing children, extra children, children in another order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace aolsim {

struct WindowShape {
  WindowShape(std::string cls, std::string text = "", std::vector<WindowShape> kids = {})
      : window_class(std::move(cls)), caption(std::move(text)), children(std::move(kids)) {}
  WindowShape&& WithItems(std::vector<std::string> list_items) && {
    items = std::move(list_items);
    return std::move(*this);
  }
  WindowShape&& ReportingExtraLength(int extra) && {
    extra_reported_length = extra;
    return std::move(*this);
  }

  std::string window_class;  // any name; unknown names are registered on first use
  std::string caption;
  std::vector<WindowShape> children;  // created in this order, which is also their child order
  std::vector<std::string> items;    // list items, for list-box classes ("_AOL_Listbox", "ListBox")
  // Added to the length the control reports for WM_GETTEXTLENGTH while WM_GETTEXT still delivers
  // the real text, as the client's rich-text controls do.
  int extra_reported_length = 0;
};

}  // namespace aolsim
