// The form toolkit's list boxes and combo boxes seen as list controls, so the list file formats
// can read and fill them.
#pragma once

#include <string>
#include <type_traits>

#include "desktop/list_control.h"
#include "forms/controls.h"

namespace desktop {

// Control is forms::ListBox or forms::ComboBox, const for a list that is only read (a save).
template <class Control>
class ControlList final : public ListControl {
 public:
  explicit ControlList(Control& control) : control_(control) {}
  int Count() const override { return control_.ListCount(); }
  std::string Item(int index) const override { return control_.List(index); }
  void Append(const std::string& item) override {
    if constexpr (!std::is_const_v<Control>) control_.AddItem(item);
  }

 private:
  Control& control_;
};

}  // namespace desktop
