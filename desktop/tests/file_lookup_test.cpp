#include "desktop/file_lookup.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "desktop/tests/temp_folder.h"

namespace {

using desktop_testing::TempFolder;
using desktop_testing::WriteBytes;

// Known platform difference: Wine keeps no archive bit of its own and reports one on every file,
// whatever was set. On Windows the bits read back exactly as set.
std::int16_t ArchiveBitOfPlatform() {
  static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
  return wine ? FILE_ATTRIBUTE_ARCHIVE : 0;
}

DWORD RawAttributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

class FileLookup : public testing::Test {
 protected:
  TempFolder folder;
  const std::string file = folder.Path("list.txt");
  void SetUp() override { WriteBytes(file, "a\r\n"); }
};

TEST_F(FileLookup, FindsListedFilesByNameOrPattern) {
  WriteBytes(folder.Path("secret.dat"), "x");
  SetFileAttributesA(folder.Path("secret.dat").c_str(), FILE_ATTRIBUTE_HIDDEN);
  WriteBytes(folder.Path("boot.sys"), "x");
  SetFileAttributesA(folder.Path("boot.sys").c_str(), FILE_ATTRIBUTE_SYSTEM);
  CreateDirectoryA(folder.Path("sub").c_str(), nullptr);
  const struct {
    std::string path;
    desktop::TruthValue exists;
  } cases[] = {
      {file, -1},
      {folder.Path("LIST.TXT"), -1},  // names compare without regard to case
      {folder.Path("*.txt"), -1},
      {folder.Path("l?st.*"), -1},
      {folder.Path("*"), -1},
      {"", 0},
      {folder.Path("missing.txt"), 0},
      {folder.Path("secret.dat"), 0},
      {folder.Path("*.dat"), 0},  // only a hidden file matches
      {folder.Path("boot.sys"), 0},
      {folder.Path("sub"), 0},
      {folder.Path("s*"), 0},  // a hidden file, a system file and a folder
      {folder.Path("missing\\list.txt"), 0},
      {"Q:\\no drive\\list.txt", 0},
      {folder.Path("bad|name"), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DoesFileExist(c.path), c.exists) << c.path;
}

TEST_F(FileLookup, AttributesAreReplacedWhole) {
  const std::int16_t archive = ArchiveBitOfPlatform();
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(ReadFileAttributes(file), FILE_ATTRIBUTE_ARCHIVE);

  MakeFileReadOnly(file);  // the archive bit goes
  EXPECT_EQ(ReadFileAttributes(file), FILE_ATTRIBUTE_READONLY | archive);
  MakeFileNormal(file);
  EXPECT_EQ(ReadFileAttributes(file), archive);
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
  MakeFileNormal(file);  // the read-only bit goes too
  EXPECT_EQ(ReadFileAttributes(file), archive);

  // Wildcards find the file, but the attributes of a pattern cannot be read or set.
  MakeFileReadOnly(folder.Path("*.txt"));
  EXPECT_EQ(RawAttributes(file) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(ReadFileAttributes(folder.Path("*.txt")), 0);
  EXPECT_EQ(ReadFileAttributes(folder.Path("missing.txt")), 0);
  MakeFileReadOnly(folder.Path("missing.txt"));
  EXPECT_EQ(RawAttributes(folder.Path("missing.txt")), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileLookup, AHiddenFileIsNoLongerFound) {
  MakeFileHidden(file);
  EXPECT_EQ(RawAttributes(file) & ~FILE_ATTRIBUTE_ARCHIVE, static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(DoesFileExist(file), 0);
  EXPECT_EQ(ReadFileAttributes(file), 0);
  MakeFileNormal(file);  // not found, so left hidden
  EXPECT_TRUE(RawAttributes(file) & FILE_ATTRIBUTE_HIDDEN);
  MakeFileReadOnly(file);
  EXPECT_FALSE(RawAttributes(file) & FILE_ATTRIBUTE_READONLY);
}

}  // namespace
