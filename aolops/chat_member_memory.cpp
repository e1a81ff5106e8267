// Addresses are the client's, 32 bits wide, and their sums wrap at 32 bits as the client's own
// pointer arithmetic would. A read that fails leaves its buffer all zeros: a failed first read gives
// the address 0, a failed name read the empty name, and the walk goes on.
#include "aolops/chat_member_memory.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace aolops {
namespace {

// STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, exactly: the reads need no more.
constexpr DWORD kMemoryReadAccess = 0xF0010;
constexpr uint32_t kNameRecordAddressAt = 24;
constexpr uint32_t kNameAt = 6;
constexpr size_t kNameField = 16;

HANDLE OpenOwnerOf(HWND window) {
  DWORD process_id = 0;
  if (!window || !GetWindowThreadProcessId(window, &process_id)) return nullptr;
  return OpenProcess(kMemoryReadAccess, FALSE, process_id);
}

template <size_t N>
std::array<unsigned char, N> ReadBytes(HANDLE process, uint32_t address) {
  std::array<unsigned char, N> bytes{};
  SIZE_T got = 0;
  // A partial copy may have written part of the buffer before failing.
  if (!ReadProcessMemory(process, reinterpret_cast<LPCVOID>(static_cast<uintptr_t>(address)), bytes.data(),
                         bytes.size(), &got))
    bytes.fill(0);
  return bytes;
}

}  // namespace

ChatMemberMemory::ChatMemberMemory(HWND member_list) : list_(member_list), process_(OpenOwnerOf(member_list)) {}

std::string ChatMemberMemory::ReadName(int entry) const {
  const auto record = static_cast<uint32_t>(SendMessageA(list_, LB_GETITEMDATA, static_cast<WPARAM>(entry), 0));
  const auto address_bytes = ReadBytes<4>(process_.get(), record + kNameRecordAddressAt);
  const uint32_t name_record = static_cast<uint32_t>(address_bytes[0]) | static_cast<uint32_t>(address_bytes[1]) << 8 |
                               static_cast<uint32_t>(address_bytes[2]) << 16 |
                               static_cast<uint32_t>(address_bytes[3]) << 24;
  const auto name = ReadBytes<kNameField>(process_.get(), name_record + kNameAt);
  const void* end = std::memchr(name.data(), 0, name.size());
  const size_t length = end ? static_cast<size_t>(static_cast<const unsigned char*>(end) - name.data()) : name.size();
  return std::string(reinterpret_cast<const char*>(name.data()), length);
}

}  // namespace aolops
