// The records the client keeps in its own memory for the members of one chat member list, laid out
// as the product reads them: the list item's data is the address A of the member's record; at
// A + 24 lies the address B of the record holding the name; at B + 6 begins the 16-byte name field.
// Each member's two records share a page of their own, so that a member who leaves takes them away
// (the page is decommitted); the faults a test asks for point into pages reserved but never
// committed, or into the first 64 KiB, where Windows never maps anything.
//
// Under Wine 8 ReadProcessMemory of reserved or decommitted pages succeeds and gives zero bytes,
// where Windows fails: either way the reader is left with zeros, which is all a test relies on.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "aolsim/chat_member_fixture.h"

namespace aolsim {

class MemberRecords {
 public:
  explicit MemberRecords(const std::vector<ChatMember>& members);
  ~MemberRecords();  // releases every page
  MemberRecords(const MemberRecords&) = delete;
  MemberRecords& operator=(const MemberRecords&) = delete;

  // What the list item of the entry-th member holds.
  uint32_t ItemData(size_t entry) const { return entry < item_data_.size() ? item_data_[entry] : 0; }
  // The member has left: its records are gone.
  void Free(size_t entry);

 private:
  char* Page(size_t index) const;

  char* region_ = nullptr;  // one page per member, then one reserved page that is never committed
  size_t pages_ = 0;
  std::vector<uint32_t> item_data_;
  std::vector<bool> committed_;
};

}  // namespace aolsim
