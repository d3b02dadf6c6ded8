// The installer's maintenance over real files and registry files in a temporary installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/InstallMoves.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "testsupport/ScopedRegistry.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppKey = "Software\\Maker\\Product\\APP";
constexpr const char* kRecordKey = "Software\\Maker\\Product\\AppList\\APP";
constexpr const char* kMachineKey = "Software\\Maker\\Product";
constexpr const char* kDeclaration = "<?xml version='1.0' encoding='big5' ?>";

class InstallMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(install_);
    InstallPlaces places;
    places.companyKey = "Maker";
    places.productKey = "Product";
    places.editionCode = "APP";
    places.machineKey = kMachineKey;
    places.programFolder = install_;
    places.dataFolder = install_;
    places.versionText = kDeclaration;
    places.executableName = "veskavelt";
    moves_.emplace(places);
  }
  void TearDown() override {
    kvRcSetSysFilePath(std::string());
    kvRcSetUserPath(std::string());
  }

  CRegistryStore& Machine() { return *GetRegistryStore(HKEY_LOCAL_MACHINE); }
  CRegistryStore& User() { return *GetRegistryStore(HKEY_CURRENT_USER); }
  std::string TextOf(CRegistryStore& store, const std::string& key, const std::string& name) {
    std::optional<RegValue> value = store.GetValue(key, name);
    return value ? value->data : std::string("<none>");
  }

  ScopedRegistry registry_{"vk-install-reg"};
  TempFolder temp_{"vk-install"};
  const std::string install_ = temp_ / "install";
  std::optional<CInstallMoves> moves_;
};

TEST_F(InstallMovesTest, MovesAMachineTreeToTheUserOnlyWhenTheUserHasNone) {
  struct Case {
    const char* name;
    void (CInstallMoves::*move)();
    std::string key;
    bool userHasOne;
  };
  const Case cases[] = {
      {"settings to an empty user", &CInstallMoves::CopyReg, std::string(kAppKey) + "\\Settings", false},
      {"settings to a user with a value", &CInstallMoves::CopyReg, std::string(kAppKey) + "\\Settings", true},
      {"history to an empty user", &CInstallMoves::CopyVerHist, std::string(kRecordKey) + "\\History", false},
      {"history to a user with a value", &CInstallMoves::CopyVerHist, std::string(kRecordKey) + "\\History", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine().DeleteTree(c.key);
    User().DeleteTree(c.key);
    Machine().SetValue(c.key, "Colour", RegValue::Text("red"));
    Machine().SetValue(c.key, "Count", RegValue::Dword(7));
    if (c.userHasOne) User().SetValue(c.key, "Own", RegValue::Text("mine"));
    Machine().Save();
    User().Save();

    ((*moves_).*c.move)();

    if (c.userHasOne) {
      EXPECT_EQ(TextOf(Machine(), c.key, "Colour"), "red") << "the machine keeps its tree";
      EXPECT_EQ(TextOf(User(), c.key, "Colour"), "<none>");
      EXPECT_EQ(TextOf(User(), c.key, "Own"), "mine");
    } else {
      EXPECT_FALSE(Machine().KeyExists(c.key)) << "the machine tree is gone";
      EXPECT_EQ(TextOf(User(), c.key, "Colour"), "red");
      EXPECT_EQ(User().GetValue(c.key, "Count"), RegValue::Dword(7));
    }
  }
}

TEST_F(InstallMovesTest, AddsTheInstalledVersionAsTheNextHistoryEntry) {
  const std::string history = std::string(kRecordKey) + "\\History";
  struct Case {
    const char* name;
    bool withLang;
    bool userRecord;
    const char* hist2;  // what Hist2 holds afterwards
  };
  const Case cases[] = {
      {"after two entries", true, false, "20260101,1.2.3,TW"},
      {"without a language", false, false, "<none>"},
      {"with the user's own record", true, true, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine().DeleteTree(kRecordKey);
    User().DeleteTree(kRecordKey);
    Machine().SetValue(kRecordKey, "InstallDate", RegValue::Text("20260101"));
    Machine().SetValue(kRecordKey, "Version", RegValue::Text("1.2.3"));
    if (c.withLang) Machine().SetValue(kRecordKey, "Lang", RegValue::Text("TW"));
    Machine().SetValue(history, "Hist0", RegValue::Text("20200101,1.0.0,TW"));
    Machine().SetValue(history, "Hist1", RegValue::Text("20210101,1.1.0,TW"));
    if (c.userRecord) User().SetValue(kRecordKey, "Version", RegValue::Text("1.2.3"));
    Machine().Save();
    User().Save();

    moves_->AddPrevVerToHist();

    EXPECT_EQ(TextOf(Machine(), history, "Hist2"), c.hist2);
    EXPECT_EQ(TextOf(Machine(), history, "Hist1"), "20210101,1.1.0,TW") << "earlier entries stay";
  }
}

TEST_F(InstallMovesTest, BacksUpTheLoginServersWithAttributeTextsMadeSafe) {
  const std::string kvs = std::string(kMachineKey) + "\\Kvs";
  const std::string login = install_ + "/Login.xml";
  moves_->BackUpLogin();
  EXPECT_FALSE(fs::exists(login)) << "no Kvs section: nothing written";

  Machine().SetValue(kvs, "Primary", RegValue::Text("host?a=1&b=2"));
  Machine().SetValue(kvs, "Blob", RegValue::Binary(std::string("\x01\x02", 2)));
  Machine().SetValue(kvs, "Attribute1", RegValue::Text("host?a=1&b=2"));
  Machine().SetValue(kvs, "EnableSelectHost", RegValue::Dword(3));
  Machine().Save();
  moves_->BackUpLogin();
  EXPECT_EQ(ReadWholeFile(login), std::string(kDeclaration) +
                                      "<KvsInfo Primary='host?a=1&b=2' Attribute1='host?a:1_b:2' EnableSelectHost='3' />");
}

TEST_F(InstallMovesTest, CopiesTheResourceFilesOnceAndOnlyWithinTheInstallation) {
  temp_.Write("install/kvRW.dll", "files v1");
  temp_.Write("install/kvRWT.dll", "titles v1");
  moves_->MoveRWDLLs();
  temp_.Write("install/kvRW.dll", "files v2");
  fs::remove(install_ + "/kvRWT.dll");
  moves_->MoveRWDLLs();
  EXPECT_EQ(ReadWholeFile(install_ + "/User/kvSysFile.dll"), "files v1") << "an existing copy is never replaced";
  EXPECT_EQ(ReadWholeFile(install_ + "/User/kvSysTitle.dll"), "titles v1");

  // A user folder that is a link out of the installation gets nothing.
  fs::remove_all(install_ + "/User");
  fs::create_directories(temp_ / "elsewhere");
  fs::create_directory_symlink(temp_ / "elsewhere", install_ + "/User");
  moves_->MoveRWDLLs();
  EXPECT_TRUE(fs::is_empty(temp_ / "elsewhere"));
}

TEST_F(InstallMovesTest, ResetsUserCopiesOfSystemPagesThatAreNotNewer) {
  kvRcSetSysFilePath(temp_ / "System");
  kvRcSetUserPath(temp_ / "User/Data");
  const auto page = [](const char* date) { return std::string("<Page FileDate=\"") + date + "\" Name=\"x\"/>"; };
  struct Case {
    const char* name;
    std::string system;
    std::string copy;
    bool reset;
  };
  const Case cases[] = {
      {"Equal.kvp", page("20260101"), page("20260101"), true},
      {"Older.kvp", page("20260102"), page("20260101"), true},
      {"Newer.kvp", page("20260101"), page("20260102"), false},
      {"NoDate.kvp", "<Page Name=\"x\"/>", page("1"), false},
      {"CopyNoDate.kvp", page("20260101"), "<Page Name=\"mine\"/>", false},
      {"Broken.kvp", page("20260101"), "<Page", false},
  };
  for (const Case& c : cases) {
    temp_.Write(std::string("System/") + c.name, c.system);
    temp_.Write(std::string("User/Data/") + c.name, c.copy);
  }
  moves_->UpdateSysPage();
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(temp_ / (std::string("User/Data/") + c.name)), !c.reset) << c.name;
}

std::string ListRecord(const std::string& id) {
  std::string record(kOldListRecordSize, 'z');  // what follows the id is not looked at
  std::fill(record.begin(), record.begin() + kOldListIdSize, ' ');
  record.replace(0, id.size(), id);
  if (id.size() < kOldListIdSize) record[id.size()] = '\0';
  return record;
}

TEST_F(InstallMovesTest, ExportsTheOlderProductsListsOnce) {
  const std::string oldFolder = temp_ / "old";
  Machine().SetValue(kOldProductUninstallKey, "UninstallString", RegValue::Text(oldFolder + "\\UNWISE.EXE  "));
  Machine().Save();
  temp_.Write("old/config/elf/Selfboard0.cfg", ListRecord("2330") + ListRecord("ABC") + ListRecord("1101   ") + "part");
  temp_.Write("old/config/elf/Selfboard2.cfg", ListRecord("X1") + ListRecord(""));
  const std::string out = install_ + "/User/Data/OldZEPList.xml";

  temp_.Write("install/User/Data/Added_OldZEPList.xml", "");
  moves_->TransUserList();
  EXPECT_FALSE(fs::exists(out)) << "imported before: nothing written";

  fs::remove(install_ + "/User/Data/Added_OldZEPList.xml");
  moves_->TransUserList();
  EXPECT_EQ(ReadWholeFile(out), std::string(kDeclaration) +
                                    "<HolmarUserList>\n\t<List Index = '0' IDs = '2330.TW,1101.TW'>\n\t</List>\n"
                                    "</HolmarUserList>");
}

TEST_F(InstallMovesTest, SetsUpTheUsersFolderOnlyForAUserIdThatIsOneFolderName) {
  temp_.Write("install/User/Page/Mine.kvp", "page");
  temp_.Write("install/User/Data/SymbolList.xml", "list");
  const std::string settings = std::string(kAppKey) + "\\Settings";
  struct Case {
    const char* name;
    std::string stored;  // UserIDFull
    const char* folder;  // where the files land, relative to the user folder; empty: nowhere
  };
  const Case cases[] = {
      {"no id", "", ""},
      {"not Base64", "bob", ""},
      {"an id with a separator", CKvcUtil::Base64Enc("../out"), ""},
      {"an id of dots", CKvcUtil::Base64Enc(".."), ""},
      {"a plain id", CKvcUtil::Base64Enc("bob"), "bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().SetValue(settings, "UserIDFull", RegValue::Text(c.stored));
    User().Save();
    moves_->SetupUserFolder();
    EXPECT_FALSE(fs::exists(temp_ / "out"));
    if (*c.folder != '\0') {
      EXPECT_EQ(ReadWholeFile(install_ + "/User/" + c.folder + "/Page/Mine.kvp"), "page");
      EXPECT_EQ(ReadWholeFile(install_ + "/User/" + c.folder + "/Data/SymbolList.xml"), "list");
    } else {
      EXPECT_EQ(std::distance(fs::directory_iterator(install_ + "/User"), fs::directory_iterator()), 2);
    }
  }
  // The default user's own settings present: the folder is set up already.
  fs::remove_all(install_ + "/User/bob");
  temp_.Write("install/User/Data/SysParam.xml", "<SysParam/>");
  moves_->SetupUserFolder();
  EXPECT_FALSE(fs::exists(install_ + "/User/bob"));
}

TEST_F(InstallMovesTest, MovesTheOldLoginKeysBelowTheMachineKeyAndSetsTheProgramPath) {
  Machine().SetValue("Software\\Maker\\Product\\KVC\\Kvs", "Primary", RegValue::Text("10.0.0.1"));
  Machine().SetValue("Software\\Maker\\Product\\KVC\\Kvs", "EnableSelectHost", RegValue::Dword(1));
  Machine().SetValue("Software\\Maker\\Product\\KVC", "Top", RegValue::Text("not moved"));
  Machine().Save();
  moves_->MoveKvcRegistry();
  EXPECT_EQ(TextOf(Machine(), std::string(kMachineKey) + "\\Kvs", "Primary"), "10.0.0.1");
  EXPECT_EQ(Machine().GetValue(std::string(kMachineKey) + "\\Kvs", "EnableSelectHost"), RegValue::Dword(1));
  EXPECT_EQ(TextOf(Machine(), kMachineKey, "Top"), "<none>");
  EXPECT_FALSE(Machine().KeyExists("Software\\Maker\\Product\\KVC"));

  moves_->SetApPath();
  EXPECT_EQ(TextOf(User(), std::string(kAppKey) + "\\Setting", "ApPath"), install_ + "/veskavelt");
}

}  // namespace
