// A witness for the process handle of the people lists: the handles this process holds whose
// granted access is exactly the given one, read from the system's handle list (Wine's
// GetProcessHandleCount answers 0, and the handle list is what it keeps right).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

inline int CountOwnHandlesWithAccess(ACCESS_MASK access) {
  constexpr ULONG kSystemHandleInformation = 16;
  struct Entry {
    USHORT process_id;
    USHORT creator_back_trace_index;
    UCHAR object_type;
    UCHAR attributes;
    USHORT handle;
    PVOID object;
    ACCESS_MASK granted_access;
  };
  struct Table {
    ULONG count;
    Entry entries[1];
  };
  using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (!query) return -1;
  std::vector<char> buffer(1 << 20);
  for (;;) {
    ULONG needed = 0;
    const LONG status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
    if (status == 0) break;
    if (buffer.size() >= (1u << 26)) return -1;
    buffer.resize(buffer.size() * 4);
  }
  const auto* table = reinterpret_cast<const Table*>(buffer.data());
  const auto self = static_cast<USHORT>(GetCurrentProcessId());
  int count = 0;
  for (ULONG i = 0; i < table->count; ++i)
    if (table->entries[i].process_id == self && table->entries[i].granted_access == access) ++count;
  return count;
}
