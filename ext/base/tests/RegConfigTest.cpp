/*
 * These tests check a settings class that keeps numbers and strings by section and name under a
 * machine root and a user root, on top of a registry emulated in a folder. SetRegistryFolder
 * chooses the folder and SetProgramKey the key path; both must come before Open, and Open before
 * any read or write. Two free functions reach the user root without an object.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/RegConfig.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

class RegConfigTest : public ::testing::Test {
 protected:
  // Each test gets its own folder, so it starts without values from another test. The program key
  // is static state of the class, which is why TearDown blanks it.
  void SetUp() override {
    SetRegistryFolder(m_temp / "Config");
    CRegConfig::SetProgramKey("Veska", "Terminal", "VELT");
  }
  void TearDown() override { CRegConfig::SetProgramKey("", "", ""); }
  TempFolder m_temp;
};

TEST_F(RegConfigTest, OpensTheProgramKeysOfBothRoots) {
  struct Row {
    int root;
    bool opens;
    std::string path;
  };
  // The machine path uses the first two parts of the program key and the user path adds the third.
  // Zero and negative roots are refused and leave the object closed.
  const Row kRows[] = {
      {REGCONFIG_ROOT_MACHINE, true, "Software\\Veska\\Terminal"},
      {REGCONFIG_ROOT_USER, true, "Software\\Veska\\Terminal\\VELT"},
      {0, false, ""},
      {-3, false, ""},
  };
  for (const auto& row : kRows) {
    CRegConfig config;
    EXPECT_EQ(config.Open(row.root) != FALSE, row.opens) << row.root;
    EXPECT_EQ(config.IsOpen() != FALSE, row.opens);
    if (row.opens) {
      EXPECT_EQ(config.GetKeyPath(), row.path);
    }
  }
  CRegConfig::SetProgramKey("", "", "");
  CRegConfig config;
  EXPECT_FALSE(config.Open(REGCONFIG_ROOT_MACHINE)) << "no program key yet";
}

TEST_F(RegConfigTest, ValuesRoundTripThroughTheStoreFilesOfEachRoot) {
  CRegConfig machine;
  CRegConfig user;
  ASSERT_TRUE(machine.Open(REGCONFIG_ROOT_MACHINE));
  ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
  ASSERT_TRUE(user.SaveDword("Setting", "ProcessPriority", 0x80));
  ASSERT_TRUE(user.SaveString("Settings", "Name", "顧客 alpha"));
  // Same section and name as the user value above but another number, so a store that mixed the
  // two roots would show up as 0x20 or 0x80 in the wrong place.
  ASSERT_TRUE(machine.SaveDword("Setting", "ProcessPriority", 0x20));
  ASSERT_TRUE(user.SaveDword("Setting", "Max", 0xFFFFFFFFu));
  // An empty string is a stored value: reading it back must succeed with "", unlike a missing
  // name, where GetString fails.
  ASSERT_TRUE(user.SaveString("Settings", "Empty", ""));

  // A fresh load of the same folder (as a new run) sees everything, each under its own root.
  SetRegistryFolder(m_temp / "Elsewhere");
  SetRegistryFolder(m_temp / "Config");
  CRegConfig again;
  ASSERT_TRUE(again.Open(REGCONFIG_ROOT_USER));
  DWORD value = 0;
  ASSERT_TRUE(again.GetDword("Setting", "ProcessPriority", &value));
  EXPECT_EQ(value, 0x80u);
  ASSERT_TRUE(again.GetDword("Setting", "Max", &value));
  EXPECT_EQ(value, 0xFFFFFFFFu);
  std::string text;
  ASSERT_TRUE(again.GetString("Settings", "Name", text));
  EXPECT_EQ(text, "顧客 alpha");
  ASSERT_TRUE(again.GetString("Settings", "Empty", text));
  EXPECT_EQ(text, "");
  CRegConfig machineAgain;
  ASSERT_TRUE(machineAgain.Open(REGCONFIG_ROOT_MACHINE));
  ASSERT_TRUE(machineAgain.GetDword("Setting", "ProcessPriority", &value));
  EXPECT_EQ(value, 0x20u);

  // Where the values live, seen through the registry functions.
  HKEY key = nullptr;
  // A section is a subkey below the program key, so the plain registry call finds it under the
  // full path.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Veska\\Terminal\\VELT\\Setting", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(RegConfigTest, MissingOrMistypedValuesReadAsAbsent) {
  CRegConfig user;
  ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
  ASSERT_TRUE(user.SaveString("Settings", "Text", "12"));
  ASSERT_TRUE(user.SaveDword("Settings", "Number", 12));
  // 77 and "untouched" are marker values: a failed read must leave the caller's variable alone, so
  // callers can preset a default.
  DWORD value = 77;
  std::string text = "untouched";
  struct Row {
    const char* section;
    const char* name;
  };
  // The last row holds the string "12", which is not converted to a number; the type has to match.
  const Row kMissing[] = {{"Settings", "Nope"}, {"NoSection", "Number"}, {"Settings", "Text"}};
  for (const auto& row : kMissing) EXPECT_FALSE(user.GetDword(row.section, row.name, &value)) << row.name;
  EXPECT_EQ(value, 77u);
  EXPECT_FALSE(user.GetString("Settings", "Number", text));
  EXPECT_FALSE(user.GetString("Settings", "Nope", text));
  EXPECT_EQ(text, "untouched");
  // The value exists, so it is the null output pointer that makes this read fail.
  EXPECT_FALSE(user.GetDword("Settings", "Number", nullptr));
  CRegConfig closed;
  EXPECT_FALSE(closed.SaveDword("Settings", "Number", 1));
  EXPECT_FALSE(closed.GetDword("Settings", "Number", &value));
}

TEST_F(RegConfigTest, UserRegDwordReadsTheUserKeyOnly) {
  CRegConfig machine;
  ASSERT_TRUE(machine.Open(REGCONFIG_ROOT_MACHINE));
  ASSERT_TRUE(machine.SaveDword("Settings", "LastMonitorOpened", 5));
  DWORD value = 0;
  // Has to run before the user value is set: it shows that the 5 under the machine root is not
  // used as a fallback.
  EXPECT_FALSE(GetUserRegDword("Settings", "LastMonitorOpened", &value));
  ASSERT_TRUE(SetUserRegDword("Settings", "LastMonitorOpened", 2));
  ASSERT_TRUE(GetUserRegDword("Settings", "LastMonitorOpened", &value));
  EXPECT_EQ(value, 2u);
  CRegConfig user;
  ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
  // Reading through an opened object shows that the free function wrote to the same user key.
  ASSERT_TRUE(user.GetDword("Settings", "LastMonitorOpened", &value));
  EXPECT_EQ(value, 2u);
}

}  // namespace
