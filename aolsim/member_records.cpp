// Bytes around the fields are filled with a pattern that is neither zero nor a readable address,
// so a reader that takes the wrong offset gets neither a name nor an end of one.
#include "aolsim/member_records.h"

#include <algorithm>
#include <cstring>

namespace aolsim {
namespace {

constexpr size_t kPage = 4096;
constexpr size_t kRecordOffset = 0x10;      // A within the member's page
constexpr size_t kNameRecordOffset = 0x80;  // B within the member's page
constexpr size_t kNextAddressAt = 24;       // A + 24 holds B
constexpr size_t kNameAt = 6;               // B + 6 begins the name field
constexpr size_t kNameField = 16;
constexpr unsigned char kFiller = 0xA5;
// Nothing is ever mapped below 64 KiB, so no process can read here.
constexpr uint32_t kDanglingAddress = 0x00001000;

uint32_t AddressOf(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

MemberRecords::MemberRecords(const std::vector<ChatMember>& members)
    : pages_(members.size() + 1), committed_(members.size(), false) {
  region_ = static_cast<char*>(VirtualAlloc(nullptr, pages_ * kPage, MEM_RESERVE, PAGE_NOACCESS));
  if (region_ == nullptr) return;
  // A different place in the never-committed page for each fault, as stray pointers would be.
  char* const unreadable = Page(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    const ChatMember& member = members[i];
    char* const page = Page(i);
    if (member.record == MemberRecord::kRecordDangling) {
      item_data_.push_back(kDanglingAddress + static_cast<uint32_t>(i % 64) * 16);
      continue;
    }
    if (member.record == MemberRecord::kRecordUnreadable) {
      item_data_.push_back(AddressOf(unreadable + (i * 40) % (kPage - 64)));
      continue;
    }
    if (VirtualAlloc(page, kPage, MEM_COMMIT, PAGE_READWRITE) == nullptr) {
      item_data_.push_back(0);
      continue;
    }
    committed_[i] = true;
    std::memset(page, kFiller, kPage);
    char* const record = page + kRecordOffset;
    char* const name_record = page + kNameRecordOffset;
    const uint32_t b = member.record == MemberRecord::kNameRecordUnreadable
                           ? AddressOf(unreadable + 8 + (i * 40) % (kPage - 64))
                           : AddressOf(name_record);
    std::memcpy(record + kNextAddressAt, &b, sizeof b);
    const size_t room = kPage - kNameRecordOffset - kNameAt - 1;
    const size_t length = std::min(member.name.size(), room);
    std::memcpy(name_record + kNameAt, member.name.data(), length);
    // A name shorter than the field ends in a NUL; a longer one runs on without any.
    if (length < kNameField) name_record[kNameAt + length] = '\0';
    item_data_.push_back(AddressOf(record));
  }
}

MemberRecords::~MemberRecords() {
  if (region_ != nullptr) VirtualFree(region_, 0, MEM_RELEASE);
}

char* MemberRecords::Page(size_t index) const { return region_ + index * kPage; }

void MemberRecords::Free(size_t entry) {
  if (region_ == nullptr || entry >= committed_.size() || !committed_[entry]) return;
  VirtualFree(Page(entry), kPage, MEM_DECOMMIT);
  committed_[entry] = false;
}

}  // namespace aolsim
