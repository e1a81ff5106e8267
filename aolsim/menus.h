// Menus described as data, as the client's menu bar and its toolbar icons' popup menus are: each
// item a command, a separator or a further submenu. A command may open something, named by a
// keyword that the client offers to its features as if it had been typed into the keyword box.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace aolsim {

struct MenuItemShape {
  std::string text;  // as the menu holds it, "&" marks included
  std::string keyword;  // what running the command opens; "" opens nothing
  std::vector<MenuItemShape> submenu;  // not empty: the item opens this submenu instead
  bool is_separator = false;
};
using MenuShape = std::vector<MenuItemShape>;

inline MenuItemShape MenuCommand(std::string text, std::string keyword = "") {
  return {std::move(text), std::move(keyword), {}, false};
}
inline MenuItemShape MenuPopup(std::string text, MenuShape items) {
  return {std::move(text), "", std::move(items), false};
}
inline MenuItemShape MenuSeparator() { return {"", "", {}, true}; }

// Builds real menus from shapes and remembers which command id stands for which item. Ids are
// given out from first_id up, so two registries with distant first ids never mix their commands.
class MenuCommands {
 public:
  explicit MenuCommands(UINT first_id) : next_id_(first_id) {}

  // A menu bar whose entries are the given submenus, each shape's submenu its items.
  HMENU BuildBar(const MenuShape& submenus);
  HMENU BuildPopup(const MenuShape& items);
  // The command item with this id; nullptr for any other id.
  const MenuItemShape* Find(UINT id) const;

 private:
  void Fill(HMENU menu, const MenuShape& items);

  UINT next_id_;
  std::map<UINT, MenuItemShape> commands_;
};

// The client's menu bar: several submenus with "&" marks, a nested popup, an item text longer than
// 99 characters.
MenuShape ClientMenuBar();
// The popup menus of the client's 3rd, 6th and 10th toolbar icons; empty for the others.
MenuShape ClientToolbarMenu(int icon);

}  // namespace aolsim
