#include "desktop/file_io.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr DWORD kChunkBytes = 1 << 20;

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  std::string bytes;
  const OwnedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.get(), &size) && size.QuadPart > 0 && size.QuadPart < (1LL << 30))
    bytes.reserve(static_cast<size_t>(size.QuadPart));
  // Read to the end rather than to the size asked first: the size is only a hint for the buffer.
  for (;;) {
    const size_t had = bytes.size();
    bytes.resize(had + kChunkBytes);
    DWORD got = 0;
    const BOOL read = ReadFile(file.get(), bytes.data() + had, kChunkBytes, &got, nullptr);
    bytes.resize(had + got);
    if (!read || got == 0) break;
  }
  return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  // OPEN_ALWAYS and then cutting the file: CREATE_ALWAYS would refuse a hidden file, which the
  // user may well keep a list in.
  const OwnedFile file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return;
  if (!SetEndOfFile(file.get())) return;
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), kChunkBytes));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr) || written == 0) return;
    bytes.remove_prefix(written);
  }
}

}  // namespace desktop
