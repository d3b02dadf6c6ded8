// The record of this installation under the user key's AppList, with the history of earlier versions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/kvApp.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/Time.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class AppListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(folder_.string());
    ASSERT_TRUE(theApp.ReadVersionInfo(std::string(VK_BINARY_DIR) + "/dist/libkvVersion.so"));
    key_ = "Software\\" + theApp.GetCompanyKey() + "\\" + theApp.GetProductKey() + "\\AppList\\" + GetEditionCode();
  }
  void TearDown() override {
    theApp.ForgetRun();  // the version record and the program key it named
    SetRegistryFolder(std::string());
  }

  std::string Text(const std::string& key, const std::string& name) {
    CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
    store->Refresh();
    std::optional<RegValue> v = store->GetValue(key, name);
    return v ? v->data : std::string("<absent>");
  }
  void Set(const std::string& name, const std::string& value) {
    GetRegistryStore(HKEY_CURRENT_USER)->SetValue(key_, name, RegValue::Text(value));
    GetRegistryStore(HKEY_CURRENT_USER)->Save();
  }

  TempFolder temp_{"applist"};  // removed with what the test left in it
  const fs::path folder_ = temp_.Path();
  std::string key_;
};

TEST_F(AppListTest, FirstRunWritesTheRecordAndANewVersionKeepsTheOldOneInHistory) {
  const std::string today = CTime::GetCurrentTime().Format("%Y%m%d");
  theApp.RecordAppList();
  EXPECT_EQ(Text(key_, "Version"), theApp.GetVersionLong());
  EXPECT_EQ(Text(key_, "InstallDate"), today);
  EXPECT_EQ(Text(key_, "Name"), theApp.GetVersion().displayName);
  EXPECT_EQ(Text(key_, "Executable"), "veskavelt");
  EXPECT_EQ(Text(key_, "CfgFile"), "kv.ini");
  EXPECT_EQ(Text(key_ + "\\History", "Hist0"), "<absent>");

  // The same version again: the install date stays as it was.
  Set("InstallDate", "20000101");
  theApp.RecordAppList();
  EXPECT_EQ(Text(key_, "InstallDate"), "20000101");
  EXPECT_EQ(Text(key_ + "\\History", "Hist0"), "<absent>");

  // A new version: the old one goes into the history and the date is today's.
  Set("Version", "0.9.0.1");
  Set("Lang", "CHS");
  theApp.RecordAppList();
  EXPECT_EQ(Text(key_ + "\\History", "Hist0"), "20000101,0.9.0.1,CHS");
  EXPECT_EQ(Text(key_, "Version"), theApp.GetVersionLong());
  EXPECT_EQ(Text(key_, "InstallDate"), today);

  Set("Version", "0.9.5.1");
  theApp.RecordAppList();
  EXPECT_EQ(Text(key_ + "\\History", "Hist1"), today + ",0.9.5.1," + theApp.GetLangText());
}

}  // namespace
