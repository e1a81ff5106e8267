// Names travel escaped so that any byte, a blank at either end included, survives a line of text.
#include "aolsim/chat_member_fixture.h"

#include <cstdio>
#include <sstream>

namespace aolsim {
namespace {

const struct {
  MemberRecord record;
  const char* keyword;
} kRecordKeywords[] = {
    {MemberRecord::kReadable, "member"},
    {MemberRecord::kRecordUnreadable, "record-unreadable"},
    {MemberRecord::kRecordDangling, "record-dangling"},
    {MemberRecord::kNameRecordUnreadable, "name-record-unreadable"},
};

std::string Escaped(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
    const int high = HexDigit(text[i + 2]), low = HexDigit(text[i + 3]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 3;
  }
  return out;
}

}  // namespace

ChatMemberFixture MembersNamed(const std::vector<std::string>& names) {
  ChatMemberFixture fixture;
  for (const std::string& name : names) fixture.members.push_back({name});
  return fixture;
}

std::string FormatFixture(const ChatMemberFixture& fixture) {
  std::string text;
  for (const ChatMember& member : fixture.members) {
    for (const auto& k : kRecordKeywords)
      if (k.record == member.record) text += k.keyword;
    std::string flags = member.ticked ? "ticked" : "";
    if (member.checkbox_stuck) flags += flags.empty() ? "stuck" : ",stuck";
    text += " " + (flags.empty() ? "-" : flags) + " " + Escaped(member.name) + "\n";
  }
  if (fixture.departure) {
    text += "leaves " + std::to_string(fixture.departure->entry) + " " +
            std::to_string(fixture.departure->after_reads) +
            (fixture.departure->item_removed ? " removed" : "") + "\n";
  }
  if (!fixture.info_windows_open) text += "info-windows-never-open\n";
  text += "end\n";
  return text;
}

std::optional<ChatMemberFixture> ReadFixture(std::istream& in) {
  ChatMemberFixture fixture;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "end") return fixture;
    if (line == "info-windows-never-open") {
      fixture.info_windows_open = false;
      continue;
    }
    const size_t first = line.find(' ');
    const std::string keyword = line.substr(0, first);
    if (keyword == "leaves") {
      std::istringstream fields(line.substr(first + 1));
      MemberDeparture departure;
      std::string removed;
      if (!(fields >> departure.entry >> departure.after_reads)) return std::nullopt;
      fields >> removed;
      departure.item_removed = removed == "removed";
      fixture.departure = departure;
      continue;
    }
    const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) return std::nullopt;
    ChatMember member;
    bool known = false;
    for (const auto& k : kRecordKeywords) {
      if (keyword == k.keyword) {
        member.record = k.record;
        known = true;
      }
    }
    const std::string flags = line.substr(first + 1, second - first - 1);
    if (!known || (flags != "-" && flags != "ticked" && flags != "stuck" && flags != "ticked,stuck"))
      return std::nullopt;
    member.ticked = flags.rfind("ticked", 0) == 0;
    member.checkbox_stuck = flags.find("stuck") != std::string::npos;
    auto name = Unescaped(line.substr(second + 1));
    if (!name) return std::nullopt;
    member.name = *name;
    fixture.members.push_back(std::move(member));
  }
  return std::nullopt;
}

}  // namespace aolsim
