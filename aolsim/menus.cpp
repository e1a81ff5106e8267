// A separator gets id 0, as a menu's separators have; a submenu item no id of its own, so a lookup
// by command never reaches it.
#include "aolsim/menus.h"

#include "aolsim/parental_controls.h"
#include "aolsim/preferences_windows.h"
#include "aolsim/profile_windows.h"

namespace aolsim {

// Turns menu shapes into real menus by recursion and maps each command id back to its item.
// BuildBar and BuildPopup differ in the kind of menu they create and share Fill, which calls
// BuildPopup for a nested submenu. The id counter and the map belong to the registry, so later
// builds add to them and ids from earlier menus can still be looked up.
HMENU MenuCommands::BuildBar(const MenuShape& submenus) {
  HMENU bar = CreateMenu();
  if (bar != nullptr) Fill(bar, submenus);
  return bar;
}

HMENU MenuCommands::BuildPopup(const MenuShape& items) {
  HMENU popup = CreatePopupMenu();
  if (popup != nullptr) Fill(popup, items);
  return popup;
}

void MenuCommands::Fill(HMENU menu, const MenuShape& items) {
  for (const MenuItemShape& item : items) {
    // The order of the tests matters: an item with a submenu gets no id and its keyword is not
    // used, while a popup with no items ends up as an ordinary command.
    if (item.is_separator) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item.submenu.empty()) {
      // The menu that holds the submenu destroys it with itself.
      HMENU submenu = BuildPopup(item.submenu);
      AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), item.text.c_str());
    } else {
      // Ids follow depth-first order. Counting from 100, the five commands of ClientMenuBar's
      // first submenu take 100 to 104, its separator takes none, and the next submenu starts at
      // 105.
      const UINT id = next_id_++;
      // A copy is kept, so the shape passed in may be a temporary.
      commands_[id] = item;
      AppendMenuA(menu, MF_STRING, id, item.text.c_str());
    }
  }
}

// The pointer leads into the map and stays valid through later builds, since std::map does not
// move its elements on insertion.
const MenuItemShape* MenuCommands::Find(UINT id) const {
  auto found = commands_.find(id);
  return found == commands_.end() ? nullptr : &found->second;
}

MenuShape ClientMenuBar() {
  return {
      MenuPopup("&File", {MenuCommand("&New"), MenuCommand("&Open..."), MenuCommand("&Save"),
                          MenuSeparator(), MenuCommand("&Print..."), MenuCommand("E&xit")}),
      MenuPopup("&Edit", {MenuCommand("&Undo"), MenuCommand("Cu&t"), MenuCommand("&Copy"),
                          MenuCommand("&Paste"), MenuCommand("Select &All")}),
      MenuPopup("&Members",
                {MenuCommand("&Get a Member's Profile", kProfileRequestKeyword),
                 MenuCommand("&Preferences", kPreferencesKeyword),
                 MenuCommand("Parental &Controls", kParentalControlsLink),
                 MenuPopup("&More", {MenuCommand("Member &Directory"), MenuCommand("&Locate a Member")})}),
      MenuPopup("&Window",
                {MenuCommand("&Cascade"), MenuCommand("&Tile"),
                 MenuCommand("&Remember the size and the place of every window of this screen name "
                             "on this computer, for every screen name signed on here"),
                 MenuCommand("Close &All")}),
      MenuPopup("&Help", {MenuCommand("&Help Topics"), MenuCommand("&About...")}),
  };
}

MenuShape ClientToolbarMenu(int icon) {
  switch (icon) {
    // None of these items carries a keyword, so running one opens nothing; icons 6 and 10 have
    // items that do.
    case 3:
      return {MenuCommand("Screen &One"), MenuCommand("Screen &Two"), MenuCommand("Screen T&hree"),
              MenuCommand("Screen &Four"), MenuCommand("Screen Fi&ve"), MenuCommand("Screen &Six"),
              MenuPopup("&More Screens",
                        {MenuCommand("Inner Screen &One"), MenuCommand("Inner Screen &Two")})};
    case 6:
      return {MenuCommand("&Settings Overview"), MenuCommand("Screen &Names"),
              MenuCommand("&Preferences", kPreferencesKeyword),
              MenuCommand("Parental &Controls", kParentalControlsLink), MenuCommand("&Billing")};
    case 10:
      return {MenuCommand("Member &Directory"), MenuCommand("&Locate a Member"),
              MenuCommand("&Get a Member's Profile", kProfileRequestKeyword), MenuCommand("&Help")};
    default:
      return {};
  }
}

}  // namespace aolsim
