// The installed applications of the update path: read from the user key's AppList, the versions a trade server
// or the login service offers for them, and the installers downloaded for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "platform/core/FileSystem.h"
#include "platform/core/RegistryStore.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kAppList = "Software\\Maker\\Product\\AppList";

AppUpdateEntry Installed(const std::string& key, const std::string& version) {
  AppUpdateEntry entry;
  entry.key = key;
  entry.version = version;
  entry.lang = "TW";
  return entry;
}

TEST(AppUpdatesTest, TheAppListGivesOneEntryPerApplicationThatNamesItsProgram) {
  TempFolder folder{"app-updates"};
  CRegistryStore store(folder / "user.reg");
  store.SetValue(std::string(kAppList) + "\\veska", "Executable", RegValue::Text("veskavelt"));
  store.SetValue(std::string(kAppList) + "\\veska", "Version", RegValue::Text("1.2.0.7"));
  store.SetValue(std::string(kAppList) + "\\veska", "Lang", RegValue::Text("TW"));
  store.SetValue(std::string(kAppList) + "\\veska", "Name", RegValue::Text("看盤"));
  store.SetValue(std::string(kAppList) + "\\veska", "CfgFile", RegValue::Text("kv.ini"));
  // No program named: not an installed application.
  store.SetValue(std::string(kAppList) + "\\Gone", "Version", RegValue::Text("3.0"));
  store.SetValue(std::string(kAppList) + "\\Tool", "Executable", RegValue::Text("tool"));
  CAppUpdates updates;
  ASSERT_EQ(updates.Load(store, kAppList), 2);
  const AppUpdateEntry* veska = updates.Find("VESKA");
  ASSERT_NE(veska, nullptr) << "the key is the subkey in upper case";
  EXPECT_EQ(veska->version, "1.2.0.7");
  EXPECT_EQ(veska->lang, "TW");
  EXPECT_EQ(veska->name, "看盤");
  EXPECT_EQ(veska->file, "kv.ini");
  EXPECT_EQ(veska->level, 0);
  EXPECT_NE(updates.Find("TOOL"), nullptr);
  EXPECT_EQ(updates.Find("GONE"), nullptr);
  EXPECT_EQ(updates.Load(store, "Software\\None"), 0);
}

// A trade server's version text: each installed entry named by a section takes a version above its own, or one
// that cannot be compared, when Lang, Ver and Url are all given.
TEST(AppUpdatesTest, ATradeServersVersionTextOffersEachNamedApplicationItsVersion) {
  const struct {
    const char* name;
    const char* xml;
    int taken;
    const char* newVersion;  // of entry VK afterwards
    int level;
  } rows[] = {
      {"newer", R"(<Data><VK><Version Lang="TW" Ver="1.3" Url="http://u/1.3"/></VK></Data>)", 1, "1.3", 1},
      {"same", R"(<Data><VK><Version Lang="TW" Ver="1.2" Url="http://u/1.2"/></VK></Data>)", 0, "", 0},
      {"older", R"(<Data><VK><Version Lang="TW" Ver="1.1.9" Url="http://u"/></VK></Data>)", 0, "", 0},
      {"incomparable", R"(<Data><VK><Version Lang="TW" Ver="1.3-beta" Url="http://u"/></VK></Data>)", 1, "1.3-beta", 1},
      {"no address", R"(<Data><VK><Version Lang="TW" Ver="1.3" Url=""/></VK></Data>)", 0, "", 0},
      {"no language", R"(<Data><VK><Version Ver="1.3" Url="http://u"/></VK></Data>)", 0, "", 0},
      {"other application", R"(<Data><XY><Version Lang="TW" Ver="9" Url="http://u"/></XY></Data>)", 0, "", 0},
      {"another root", R"(<Result><VK><Version Lang="TW" Ver="1.3" Url="http://u"/></VK></Result>)", 0, "", 0},
      {"not XML", "<Data><VK>", 0, "", 0},
      {"not installed", "", 0, "", 0},
  };
  for (const auto& row : rows) {
    CAppUpdates updates;
    AppUpdateEntry vk = Installed("VK", "1.2");
    if (std::string(row.name) == "not installed") vk.installedCount = 0;
    updates.Add(vk);
    updates.Add(Installed("XY", "9"));
    const std::string xml = std::string(row.name) == "not installed"
                                ? R"(<Data><VK><Version Lang="TW" Ver="1.3" Url="http://u"/></VK></Data>)"
                                : row.xml;
    EXPECT_EQ(updates.CheckVersions(xml), row.taken) << row.name;
    const AppUpdateEntry* entry = updates.Find("VK");
    EXPECT_EQ(entry->newVersion, row.newVersion) << row.name;
    EXPECT_EQ(entry->level, row.level) << row.name;
    EXPECT_EQ(updates.HighestLevel(), row.level) << row.name;
  }
}

// Installers in the Download folder are named KEY_variant_version_rest: the newest above the installed version
// is the entry's installer (level 2), which an offer of that same version keeps and another version replaces.
TEST(AppUpdatesTest, ADownloadedInstallerRaisesItsApplicationToLevelTwo) {
  TempFolder folder{"app-downloads"};
  folder.Write("VK_TW_1.3_setup.sh", "#!/bin/sh\n");
  folder.Write("vk_TW_1.4_setup.sh", "#!/bin/sh\n");
  folder.Write("vk_TW_1.4_setup.sh.p7s", "signature");
  folder.Write("VK_TW_1.1_setup.sh", "#!/bin/sh\n");  // older than installed
  folder.Write("VK_TW_1.9_empty.sh", "");             // an empty file is no installer
  folder.Write("XY_TW_2.0_setup.sh", "#!/bin/sh\n");  // not installed
  folder.Write("VK_1.5.sh", "#!/bin/sh\n");           // too few fields
  CAppUpdates updates;
  updates.Add(Installed("VK", "1.2"));
  updates.Add(Installed("AB", "1.0"));
  EXPECT_EQ(updates.PendingInstaller(), nullptr);
  EXPECT_EQ(updates.ScanDownloads(folder.Path()), 1);
  AppUpdateEntry* pending = updates.PendingInstaller();
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->key, "VK");
  EXPECT_EQ(pending->installerPath, folder / "vk_TW_1.4_setup.sh");
  EXPECT_EQ(pending->newVersion, "1.4");
  EXPECT_EQ(updates.HighestLevel(), 2);

  // The login service offers the downloaded version: still level 2 with its installer, and its address kept.
  ASSERT_TRUE(pending->Offer("1.4", "TW", "http://u/1.4"));
  EXPECT_EQ(pending->level, 2);
  EXPECT_EQ(pending->installerPath, folder / "vk_TW_1.4_setup.sh");
  EXPECT_EQ(pending->url, "http://u/1.4");
  // A later version: that one is still to be fetched.
  ASSERT_TRUE(pending->Offer("1.5", "TW", "http://u/1.5"));
  EXPECT_EQ(pending->level, 1);
  EXPECT_TRUE(pending->installerPath.empty());
  EXPECT_EQ(updates.PendingInstaller(), nullptr);
  EXPECT_EQ(updates.ScanDownloads(folder / "missing"), 0);
}

TEST(AppUpdatesTest, BeforeADownloadTheOldInstallersAndTheirSignaturesGoButNoTemporaryFile) {
  TempFolder folder{"app-updates-delete"};
  struct Case {
    const char* name;
    bool deleted;
  };
  const Case cases[] = {
      {"VELT_TW_2.0_setup.sh", true},      {"VELT_TW_2.0_setup.sh.p7s", true}, {"APP_CN_1.1_KvSetup.exe", true},
      {"VELT_TW_3.0_setup.sh.wn!", false}, {"VELT_TW_setup.sh", false},        {"notes.txt", false},
      {"_TW_2.0_setup.sh", false},         {"VELT_TW_2.0_", false},
  };
  for (const Case& c : cases) WriteFileAtomic(folder / c.name, "bytes");
  std::filesystem::create_directories(folder / "VELT_TW_1.0_folder");
  int expected = 0;
  for (const Case& c : cases) expected += c.deleted ? 1 : 0;
  EXPECT_EQ(CAppUpdates::DeleteInstallers(folder.Path()), expected);
  for (const Case& c : cases) EXPECT_EQ(PathExists(folder / c.name), !c.deleted) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "VELT_TW_1.0_folder"));
  EXPECT_EQ(CAppUpdates::DeleteInstallers(folder / "missing"), 0);
}

}  // namespace
