// List boxes and combo boxes: one set of item rules over the two controls' message families, so
// the list routines can take either. Items added before the form has a window are kept in order and
// handed to the window when it is created; an unload takes them back.
#include <algorithm>

#include "forms/controls.h"

namespace forms {
namespace {

// The messages of one control's item list.
struct ItemMessages {
  UINT count, text_length, text, add, reset;
};
constexpr ItemMessages kListBoxItems{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING, LB_RESETCONTENT};
constexpr ItemMessages kComboItems{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ADDSTRING, CB_RESETCONTENT};

// A combo box's window includes its drop-down list, this many items high.
constexpr int kDropDownItems = 8;

int CountOf(HWND window, const ItemMessages& m, const std::vector<std::string>& kept) {
  if (!window) return static_cast<int>(kept.size());
  const LRESULT count = SendMessageA(window, m.count, 0, 0);
  return count > 0 ? static_cast<int>(count) : 0;
}

std::string ItemOf(HWND window, const ItemMessages& m, const std::vector<std::string>& kept, int index) {
  if (index < 0) return "";
  if (!window) return index < static_cast<int>(kept.size()) ? kept[static_cast<size_t>(index)] : "";
  const LRESULT length = SendMessageA(window, m.text_length, static_cast<WPARAM>(index), 0);
  if (length <= 0) return "";  // LB_ERR / CB_ERR for a position past the end
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT got = SendMessageA(window, m.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, length)));
  return text;
}

void AddTo(HWND window, const ItemMessages& m, std::vector<std::string>& kept, const std::string& item) {
  if (!window) {
    kept.push_back(item);
    return;
  }
  SendMessageA(window, m.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void ClearOf(HWND window, const ItemMessages& m, std::vector<std::string>& kept) {
  kept.clear();
  if (window) SendMessageA(window, m.reset, 0, 0);
}

void HandOver(HWND window, const ItemMessages& m, std::vector<std::string>& kept) {
  for (const std::string& item : kept) SendMessageA(window, m.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
  kept.clear();
}

void TakeBack(HWND window, const ItemMessages& m, std::vector<std::string>& kept) {
  std::vector<std::string> items;
  const int count = CountOf(window, m, kept);
  for (int i = 0; i < count; ++i) items.push_back(ItemOf(window, m, kept, i));
  kept = std::move(items);
}

}  // namespace

// LBS_NOTIFY so a double click reaches the form; no LBS_SORT: items stay in the order added.
ListBox::ListBox(TwipsRect place)
    : WindowedControl("ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE, "", place) {}

int ListBox::ListCount() const { return CountOf(Handle(), kListBoxItems, items_); }
std::string ListBox::List(int index) const { return ItemOf(Handle(), kListBoxItems, items_, index); }
void ListBox::AddItem(const std::string& item) { AddTo(Handle(), kListBoxItems, items_, item); }
void ListBox::Clear() { ClearOf(Handle(), kListBoxItems, items_); }
void ListBox::Created() { HandOver(Handle(), kListBoxItems, items_); }
void ListBox::Forgetting() { TakeBack(Handle(), kListBoxItems, items_); }

// CBS_DROPDOWN: the text is editable and need not be one of the items; no CBS_SORT.
ComboBox::ComboBox(std::string text, TwipsRect place)
    : WindowedControl("ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0, std::move(text), place) {}

int ComboBox::ListCount() const { return CountOf(Handle(), kComboItems, items_); }
std::string ComboBox::List(int index) const { return ItemOf(Handle(), kComboItems, items_, index); }
void ComboBox::AddItem(const std::string& item) { AddTo(Handle(), kComboItems, items_, item); }
void ComboBox::Clear() {
  ClearOf(Handle(), kComboItems, items_);
  if (!Handle()) SetText("");  // CB_RESETCONTENT empties a shown box's text too
}

int ComboBox::CreationHeight() const {
  return WindowedControl::CreationHeight() * (1 + kDropDownItems);
}

void ComboBox::Created() {
  // Items go in after the text was given at creation; adding them does not change the text.
  HandOver(Handle(), kComboItems, items_);
}

void ComboBox::Forgetting() { TakeBack(Handle(), kComboItems, items_); }

}  // namespace forms
