// The people lists' tests prove something only if the stand-in keeps its records where the client
// keeps them, and if what a test describes reaches aolsim.exe unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "aolsim/chat_member_fixture.h"
#include "aolsim/member_records.h"

namespace aolsim {
namespace {

TEST(ChatMemberFixture, EveryNameFlagAndFaultSurvivesTheTextForm) {
  ChatMemberFixture fixture;
  fixture.members = {
      {"Alpha"},
      {" two  blanks ", MemberRecord::kReadable, true},
      {"back\\slash\t\xE9\xFF", MemberRecord::kRecordUnreadable, false, true},
      {"", MemberRecord::kRecordDangling, true, true},
      {"ticked", MemberRecord::kNameRecordUnreadable},
  };
  fixture.departure = MemberDeparture{3, 7, true};
  fixture.info_windows_open = false;
  std::istringstream text(FormatFixture(fixture) + "after the end\n");
  const auto read = ReadFixture(text);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->members.size(), fixture.members.size());
  for (size_t i = 0; i < fixture.members.size(); ++i) {
    EXPECT_EQ(read->members[i].name, fixture.members[i].name) << i;
    EXPECT_EQ(read->members[i].record, fixture.members[i].record) << i;
    EXPECT_EQ(read->members[i].ticked, fixture.members[i].ticked) << i;
    EXPECT_EQ(read->members[i].checkbox_stuck, fixture.members[i].checkbox_stuck) << i;
  }
  ASSERT_TRUE(read->departure);
  EXPECT_EQ(read->departure->entry, 3);
  EXPECT_EQ(read->departure->after_reads, 7);
  EXPECT_TRUE(read->departure->item_removed);
  EXPECT_FALSE(read->info_windows_open);

  for (const char* broken : {"member - no end\n", "member x\nend\n", "visitor - Bob\nend\n", "member - bad\\x4\nend\n"}) {
    std::istringstream in(broken);
    EXPECT_FALSE(ReadFixture(in)) << broken;
  }
}

// Follows the records in this process's memory as the product does in the client's.
std::string NameAt(uint32_t item_data) {
  uint32_t b = 0;
  std::memcpy(&b, reinterpret_cast<const void*>(static_cast<uintptr_t>(item_data + 24)), sizeof b);
  char field[16];
  std::memcpy(field, reinterpret_cast<const void*>(static_cast<uintptr_t>(b + 6)), sizeof field);
  return std::string(field, strnlen(field, sizeof field));
}

TEST(MemberRecords, ItemDataLeadsToTheNameTwentyFourAndSixBytesOn) {
  const MemberRecords records({{"Alpha"}, {"0123456789abcdefXYZ"}, {"Lost", MemberRecord::kRecordDangling}});
  EXPECT_EQ(NameAt(records.ItemData(0)), "Alpha");
  EXPECT_EQ(NameAt(records.ItemData(1)), "0123456789abcdef");
  EXPECT_LT(records.ItemData(2), 0x10000u);  // where nothing is ever mapped
  // Bytes around the fields are neither a NUL nor a readable address.
  const auto* record = reinterpret_cast<const unsigned char*>(static_cast<uintptr_t>(records.ItemData(0)));
  for (int i = 0; i < 24; ++i) EXPECT_EQ(record[i], 0xA5) << i;
}

}  // namespace
}  // namespace aolsim
