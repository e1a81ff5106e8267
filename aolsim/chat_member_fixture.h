// The people of a chat room as a test describes them: each member's name as the client keeps it in
// its memory, the faults of its records, the state of its information window's checkbox, and a
// member who leaves while the product walks the list. The same description reaches a client on a
// thread of the test (ChatMembers::Fill) and aolsim.exe, which reads it on its standard input in the
// text form below, one line each:
//
//   member FLAGS NAME                a member. FLAGS is "-", "ticked", "stuck" or "ticked,stuck"
//                                    (the checkbox); NAME runs to the line's end, bytes outside
//                                    printable ASCII (and "\") written as \xHH
//   record-unreadable FLAGS NAME     the same, with a fault of its records (see MemberRecord);
//                                    also record-dangling, name-record-unreadable
//   leaves ENTRY AFTER [removed]     entry ENTRY (from 0) leaves once AFTER item-data reads have
//                                    been answered; "removed": its list item goes too
//   info-windows-never-open          a double click opens nothing
//   end
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace aolsim {

// Where a member's records point. The client's list item holds the address of the member's
// record; 24 bytes into that lies the address of the record holding the 16-byte name field.
enum class MemberRecord {
  kReadable,
  kRecordUnreadable,      // the item's address lies in pages reserved but never committed
  kRecordDangling,        // the item's address lies in the first 64 KiB, where nothing is mapped
  kNameRecordUnreadable,  // the record is there; the address it holds lies in reserved pages
};

struct ChatMember {
  // The name field's bytes. Up to 15 are followed by a NUL; 16 or more fill the field without
  // one, and what does not fit runs on into the bytes after it.
  std::string name;
  MemberRecord record = MemberRecord::kReadable;
  bool ticked = false;          // the information window's checkbox
  bool checkbox_stuck = false;  // the checkbox ignores clicks
};

struct MemberDeparture {
  int entry = 0;
  int after_reads = 0;
  bool item_removed = false;  // the list item goes as well as the records
};

struct ChatMemberFixture {
  std::vector<ChatMember> members;
  std::optional<MemberDeparture> departure;
  bool info_windows_open = true;  // a double click on the list opens the selected member's window
};

// Just the names, readable, in this order.
ChatMemberFixture MembersNamed(const std::vector<std::string>& names);

std::string FormatFixture(const ChatMemberFixture& fixture);
// Reads up to and including the "end" line; nullopt on a line it does not understand or a stream
// that ends first.
std::optional<ChatMemberFixture> ReadFixture(std::istream& in);

}  // namespace aolsim
