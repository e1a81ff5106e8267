// The client's mail lists: the tabbed mail box, an "AOL Child" holding "_AOL_TabControl" > one
// "_AOL_TabPage" per tab > "_AOL_Tree", then 10 "_AOL_Icon"s of its own, and the saved mail window,
// "AOL Child" captioned "Incoming/Saved Mail" holding "_AOL_Tree" and 6 "_AOL_Icon"s. Each
// "_AOL_Tree" is a list box that never sorts. A click (button down, then up) on the mail box's 7th
// icon deletes the selected mail of its first page, the tab on show; on the saved mail window's 4th
// icon, the selected saved mail. The deletion is done when the click's button-up returns.
//
// Faults on request, as the product must survive them: a list that reports longer item texts than
// it delivers, deletions the client refuses, and another window coming to the top as a mail is
// deleted.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

struct DeletedMail {
  HWND list = nullptr;
  int index = 0;
  std::string item;
  bool operator==(const DeletedMail&) const = default;
};

class MailListWindows : public ClientFeature {
 public:
  explicit MailListWindows(ClientCore& core) : core_(core) {}

  // One page per entry of pages, each listing its items; 0 without an MDI client.
  HWND OpenMailBox(const std::vector<std::vector<std::string>>& pages,
                   const std::string& caption = "Online Mailbox");
  HWND OpenSavedMail(const std::vector<std::string>& items);
  // The list of page (from 1) of a mail box, or of the saved mail window (page 1); 0 when none.
  HWND List(HWND window, int page) const;
  HWND DeleteIcon(HWND window) const;
  std::vector<std::string> Items(HWND list) const;

  // LB_GETTEXTLEN answers extra more than each item holds (clamped to the largest LRESULT).
  void MisreportItemLength(HWND list, int extra);
  // The next times delete clicks on this list's window select nothing away: the mail stays.
  void RefuseDeletes(HWND list, int times) { lists_[list].refusals = times; }
  // After the next mail deleted anywhere, window comes to the top of the MDI client's order.
  void RaiseOnNextDelete(HWND window) { raise_on_delete_ = window; }
  // Every mail deleted, in order.
  const std::vector<DeletedMail>& Deleted() const { return deleted_; }

  std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Forget(HWND window) override;

 private:
  struct ListState {
    int refusals = 0;
  };
  struct Icon {
    HWND list = nullptr;  // the list a click deletes from; 0 for the icons that do nothing
    bool button_down = false;
  };

  std::string TrueItem(HWND list, int index) const;
  HWND CreateList(HWND parent, const std::vector<std::string>& items, RECT place);
  void CreateIcons(HWND window, int count, int delete_number, HWND list);
  void DeleteSelected(HWND list);

  ClientCore& core_;
  std::map<HWND, std::vector<HWND>> pages_;  // window -> its lists, by page
  std::map<HWND, HWND> delete_icons_;        // window -> its delete icon
  std::map<HWND, ListState> lists_;
  std::map<HWND, Icon> icons_;
  HWND raise_on_delete_ = nullptr;
  std::vector<DeletedMail> deleted_;
};

}  // namespace aolsim
