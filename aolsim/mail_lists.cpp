// A misreported length only ever grows a real item's answer: LB_ERR for a missing item stays
// LB_ERR, as a list that has no such item cannot report one.
#include "aolsim/mail_lists.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"

namespace aolsim {
namespace {

// Builds list windows from real child windows and keeps maps keyed by window handle that tie each
// one to its lists, its delete icon and its pending refusals. A click comes in through Handle,
// which finds the icon's list and passes it to DeleteSelected, which logs the mail before removing
// it. The lists are read through CallBase, so a misreported length does not change what this code
// sees. Forget takes a handle out of the maps, while the log of deleted mails stays.
constexpr int kMailBoxIcons = 10;
constexpr int kMailBoxDeleteIcon = 7;
constexpr int kSavedMailIcons = 6;
constexpr int kSavedMailDeleteIcon = 4;

}  // namespace

// The list's own answers, past any misreport, so a huge one never sizes a buffer here.
std::string MailListWindows::TrueItem(HWND list, int index) const {
  // A missing item gives LB_ERR, which is negative, and so an empty string.
  const LRESULT length = core_.CallBase(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return "";
  // LB_GETTEXT also writes a terminating null that LB_GETTEXTLEN does not count: a text of 5
  // characters needs 6.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT got = core_.CallBase(list, LB_GETTEXT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(text.data()));
  // Cuts the terminator off again, and turns an LB_ERR from the second call into an empty text.
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, length)));
  return text;
}

HWND MailListWindows::CreateList(HWND parent, const std::vector<std::string>& items, RECT place) {
  HWND list = core_.Create(parent, "_AOL_Tree", "", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                           place, this);
  if (list == nullptr) return nullptr;
  // Items reads a list only when it has an entry here; a list that could not be created gets none.
  lists_[list] = ListState{};
  core_.SetListItems(list, items);
  return list;
}

// Only the icon numbered delete_number is given the list. The others hold null, so Handle answers
// their clicks without deleting. An icon that cannot be created is skipped and the numbering goes
// on.
void MailListWindows::CreateIcons(HWND window, int count, int delete_number, HWND list) {
  for (int i = 1; i <= count; ++i) {
    HWND icon = core_.Create(window, "_AOL_Icon", i == delete_number ? "Delete" : std::to_string(i),
                             WS_BORDER, Place(8 + (i - 1) * 52, 330, 48, 30), this);
    if (icon == nullptr) continue;
    icons_[icon] = Icon{i == delete_number ? list : nullptr, false};
    if (i == delete_number) delete_icons_[window] = icon;
  }
}

HWND MailListWindows::OpenMailBox(const std::vector<std::vector<std::string>>& pages,
                                  const std::string& caption) {
  InternalWork internal(core_);
  HWND box = core_.CreateAolChild(caption, Place(40, 20, 540, 400), this);
  if (box == nullptr) return nullptr;
  HWND tabs = core_.Create(box, "_AOL_TabControl", "", 0, Place(8, 8, 516, 314), this);
  std::vector<HWND>& lists = pages_[box];
  for (size_t p = 0; p < pages.size(); ++p) {
    // Only the first page is on show; the others lie beneath it, as tabs do.
    HWND page = core_.Create(tabs, "_AOL_TabPage", "Tab " + std::to_string(p + 1),
                             0, Place(4, 28, 506, 280), this);
    if (p != 0) ShowWindow(page, SW_HIDE);
    // A null list is stored too, so that page p + 1 stays at position p for List.
    lists.push_back(CreateList(page, pages[p], Place(4, 4, 496, 270)));
  }
  // With no pages the delete icon still exists, but has no list to delete from.
  CreateIcons(box, kMailBoxIcons, kMailBoxDeleteIcon, lists.empty() ? nullptr : lists.front());
  return box;
}

HWND MailListWindows::OpenSavedMail(const std::vector<std::string>& items) {
  InternalWork internal(core_);
  HWND window = core_.CreateAolChild("Incoming/Saved Mail", Place(60, 40, 540, 400), this);
  if (window == nullptr) return nullptr;
  HWND list = CreateList(window, items, Place(8, 8, 516, 314));
  // Stored as a single page, so List finds it as page 1.
  pages_[window] = {list};
  CreateIcons(window, kSavedMailIcons, kSavedMailDeleteIcon, list);
  return window;
}

HWND MailListWindows::List(HWND window, int page) const {
  auto found = pages_.find(window);
  if (found == pages_.end() || page < 1 || page > static_cast<int>(found->second.size())) return nullptr;
  return found->second[static_cast<size_t>(page - 1)];
}

HWND MailListWindows::DeleteIcon(HWND window) const {
  auto found = delete_icons_.find(window);
  return found == delete_icons_.end() ? nullptr : found->second;
}

std::vector<std::string> MailListWindows::Items(HWND list) const {
  std::vector<std::string> items;
  if (lists_.count(list) == 0) return items;
  const LRESULT count = core_.CallBase(list, LB_GETCOUNT, 0, 0);
  // An LB_ERR count is -1, so the loop does not run.
  for (int i = 0; i < count; ++i) items.push_back(TrueItem(list, i));
  return items;
}

void MailListWindows::MisreportItemLength(HWND list, int extra) { core_.MisreportTextLength(list, extra); }

std::optional<LRESULT> MailListWindows::Handle(HWND window, UINT message, WPARAM, LPARAM) {
  auto icon = icons_.find(window);
  if (icon == icons_.end()) return std::nullopt;
  const IconClick click = TakeIconClick(icon->second.button_down, message);
  if (click == IconClick::kNotButton) return std::nullopt;
  if (click == IconClick::kClicked && icon->second.list != nullptr) DeleteSelected(icon->second.list);
  return 0;
}

void MailListWindows::DeleteSelected(HWND list) {
  const LRESULT selected = core_.CallBase(list, LB_GETCURSEL, 0, 0);
  // Nothing is selected. Leaving here, before the refusals are looked at, means such a click does
  // not use one up.
  if (selected < 0) return;
  ListState& state = lists_[list];
  if (state.refusals > 0) {
    --state.refusals;
    return;
  }
  const int index = static_cast<int>(selected);
  // The text must be read before LB_DELETESTRING: with A, B, C and index 1, the same index names C
  // afterwards.
  deleted_.push_back({list, index, TrueItem(list, index)});
  core_.CallBase(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  if (raise_on_delete_ != nullptr) {
    const HWND raise = raise_on_delete_;
    // Cleared before the activation, so one request raises the window once, even if activating it
    // leads to another deletion.
    raise_on_delete_ = nullptr;
    core_.ActivateAolChild(raise);
  }
}

void MailListWindows::Forget(HWND window) {
  pages_.erase(window);
  delete_icons_.erase(window);
  lists_.erase(window);
  icons_.erase(window);
  // A forgotten window must not be raised by a later deletion.
  if (window == raise_on_delete_) raise_on_delete_ = nullptr;
}

}  // namespace aolsim
