#include "desktop/ini_values.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/tests/temp_folder.h"

namespace {

using desktop_testing::ReadBytes;
using desktop_testing::WriteBytes;

class IniValues : public testing::Test {
 protected:
  desktop_testing::TempFolder folder;
  // A full path: a bare file name would be a file in the Windows folder.
  const std::string ini = folder.Path("settings.ini");
};

TEST_F(IniValues, TheKeyIsWrittenUpperCaseAndReadLowerCase) {
  const std::string key = "Name";
  WriteIniValue("Options", key, "Lark", ini);
  EXPECT_EQ(key, "Name");  // the caller's key is not changed by a write
  EXPECT_NE(ReadBytes(ini).find("[Options]\r\nNAME=Lark\r\n"), std::string::npos) << ReadBytes(ini);

  std::string asked = "NAME";
  EXPECT_EQ(ReadIniValue("Options", asked, ini), "Lark");
  EXPECT_EQ(asked, "name");  // lower-cased in place
  std::string mixed = "nAmE";
  EXPECT_EQ(ReadIniValue("OPTIONS", mixed, ini), "Lark");

  // The letters of the ANSI code page, accented ones too. (Whether the profile functions then match
  // accented keys without regard to case is theirs to say: Wine 8 does not find CAF\xC9 as caf\xE9.)
  WriteIniValue("Options", "Caf\xE9", "noir", ini);
  EXPECT_NE(ReadBytes(ini).find("CAF\xC9=noir"), std::string::npos);
  std::string accented = "CAF\xC9";
  ReadIniValue("Options", accented, ini);
  EXPECT_EQ(accented, "caf\xE9");
}

TEST_F(IniValues, AnExistingValueIsReplaced) {
  WriteIniValue("Options", "count", "1", ini);
  WriteIniValue("Options", "Count", "2", ini);
  std::string key = "COUNT";
  EXPECT_EQ(ReadIniValue("Options", key, ini), "2");
  EXPECT_EQ(ReadBytes(ini).find("=1"), std::string::npos);
}

TEST_F(IniValues, LongValuesAreCutAndMissingOnesAreEmpty) {
  const std::string long_value(800, 'v');
  WriteIniValue("Options", "long", long_value, ini);
  std::string key = "long";
  EXPECT_EQ(ReadIniValue("Options", key, ini), std::string(749, 'v'));
  WriteBytes(folder.Path("exact.ini"), "[s]\r\nk=" + std::string(749, 'w') + "\r\n");
  EXPECT_EQ(ReadIniValue("s", key = "k", folder.Path("exact.ini")), std::string(749, 'w'));

  EXPECT_EQ(ReadIniValue("Options", key = "missing", ini), "");
  EXPECT_EQ(ReadIniValue("Other", key = "long", ini), "");
  EXPECT_EQ(ReadIniValue("Options", key = "long", folder.Path("missing.ini")), "");
  WriteIniValue("Options", "long", "x", folder.Path("missing\\settings.ini"));  // a folder that is not there
  EXPECT_EQ(ReadBytes(folder.Path("missing\\settings.ini")), "<missing>");
}

}  // namespace
