// The login identity manager: the account file it keeps per main id, its keyed digest that notices a file
// changed outside the program, the identities, default accounts and permission flags.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/ProtectedStore.h"
#include "platform/core/FileSystem.h"
#include "services/AccountMgr.h"
#include "services/TradeSvcAccount.h"
#include "testsupport/TempFolder.h"

namespace {

// Gives each test its own key folder and account folder, so digests and files of one test cannot
// reach another. The managers ask service_ for the main id, which decides the name of the account
// file.
class AccountMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CProtectedStore::SetKeyFolder(keys_.Path());
    service_.UpdateMainUID("A123456789");
  }
  // The key folder is a global setting and outlives the fixture, so it is reset here.
  void TearDown() override { CProtectedStore::SetKeyFolder(std::string()); }

  // The manager gets a function and not an id. A test can therefore change the main id in service_
  // and make a second manager that looks for another file.
  CAccountMgr MakeMgr() {
    return CAccountMgr([this]() { return &service_; });
  }
  std::string FilePath() const { return folder_ / ("A123456789" + std::string(CAccountMgr::kFileSuffix)); }
  std::string FileText() const {
    std::string text;
    ReadFileContent(FilePath(), &text);
    return text;
  }

  // Two identities with accounts, one with a certificate, and the default accounts.
  void Fill(CAccountMgr& mgr) {
    CUIDItem* main = mgr.AddUIDItem("A123456789", "main-secret");
    main->AddAccount("9A95-0012345", 1);
    main->AddAccount("9A95-0054321", 0);
    CUIDItem* other = mgr.AddUIDItem("B223456789", "other secret");
    other->GetCaItem().keyPath = "/certs/b.pfx";
    other->GetCaItem().password = "ca-pass";
    other->GetCaItem().method = 2;
    other->AddAccount("F001-7777777", 1);
    other->SetFlag(CAccountMgr::FlagKey("B223456789", "F001-7777777", 2, 1), 1);
    mgr.SetDefaultAccount("S", "9A95-0012345");
    mgr.SetDefaultAccount("F", "");
  }

  TempFolder keys_;
  TempFolder folder_;
  CTradeSvcAccount service_{"VESKA"};
};

TEST_F(AccountMgrTest, SavedFileReloadsWithCheckStateZeroAndTheSameIdentities) {
  CAccountMgr mgr = MakeMgr();
  // The load fails, but it gives the manager its folder: the SaveFile below gets an empty string,
  // and the file is then found at FilePath().
  EXPECT_FALSE(mgr.Reload(folder_.Path()));  // no file yet
  EXPECT_EQ(mgr.GetCheckState(), kAccountFileNoInfo);
  Fill(mgr);
  ASSERT_TRUE(mgr.SaveFile(std::string()));

  // Passwords are never in the file in the clear; an identity without a key path has no certificate attributes.
  std::string text = FileText();
  EXPECT_EQ(text.find("main-secret"), std::string::npos);
  EXPECT_EQ(text.find("ca-pass"), std::string::npos);
  // rfind with position 0 can match at the start alone, so this checks that the text begins with
  // the header.
  EXPECT_EQ(text.rfind("<?xml version='1.0' encoding='big5' ?>\n<Data>\n<UIDs>\n", 0), 0u);
  EXPECT_NE(text.find("KeyPath='/certs/b.pfx'"), std::string::npos);
  EXPECT_EQ(text.find("KeyPath", text.find("A123456789")), text.find("KeyPath"));
  EXPECT_NE(text.find("<Account Type='F' ID='' />"), std::string::npos);

  // A second manager does the reading, so what is checked below comes from the file and not from
  // memory.
  CAccountMgr again = MakeMgr();
  ASSERT_TRUE(again.Reload(folder_.Path()));
  // 0 means that the digest was found and matches the content.
  EXPECT_EQ(again.GetCheckState(), 0);
  ASSERT_EQ(again.GetUIDCount(), 2);
  ASSERT_EQ(again.GetFileUIDCount(), 2);
  const CUIDItem* main = again.GetUIDItem(0);
  EXPECT_EQ(main->GetUID(), "A123456789");
  EXPECT_EQ(main->GetPassword(), "main-secret");
  EXPECT_EQ(main->GetState(), 1);
  ASSERT_EQ(main->GetAccountCount(), 2);
  EXPECT_TRUE(main->IsAccountUsed("9A95-0012345"));
  // The account was added with 0 as its last argument, and that mark has to survive the file as
  // well.
  EXPECT_FALSE(main->IsAccountUsed("9A95-0054321"));
  EXPECT_TRUE(main->GetCaItem().keyPath.empty());
  const CUIDItem* other = again.GetUIDItem(1);
  EXPECT_EQ(other->GetPassword(), "other secret");
  EXPECT_EQ(other->GetCaItem().keyPath, "/certs/b.pfx");
  EXPECT_EQ(other->GetCaItem().password, "ca-pass");
  EXPECT_EQ(other->GetCaItem().method, 2);
  // The flag tables are not kept in the file.
  EXPECT_EQ(other->GetFlag(CAccountMgr::FlagKey("B223456789", "F001-7777777", 2, 1)), -1);
  EXPECT_EQ(again.GetDefaultAccount("S"), "9A95-0012345");
  EXPECT_EQ(again.GetDefaultAccount("F"), "");  // an empty default is written but not read back
  EXPECT_EQ(again.GetFileContent(), text);
}

TEST_F(AccountMgrTest, ChangedFilesAreNoticed) {
  struct Case {
    const char* name;
    // The changes are lambdas without captures, so they convert to a plain function pointer.
    std::string (*change)(std::string text);
    int expected;
  };
  // The first two changes keep the length of the text: seven characters replace the seven of
  // USE='0', and offset 6 is the first digest character after "<Info>". The third removes the
  // element with the character behind it, as "</Info>" has 7 characters and 8 are counted.
  const Case cases[] = {
      {"an edited body", [](std::string t) { return t.replace(t.find("USE='0'"), 7, "USE='1'"); },
       kAccountFileHashError},
      {"an edited digest", [](std::string t) { return t.replace(t.find("<Info>") + 6, 1, "_"); },
       kAccountFileHashError},
      {"no <Info>", [](std::string t) { return t.erase(t.find("<Info>"), t.find("</Info>") + 8 - t.find("<Info>")); },
       kAccountFileNoInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAccountMgr mgr = MakeMgr();
    Fill(mgr);
    mgr.Reload(folder_.Path());  // names the file
    // Filled again after the load, so the saved identities do not depend on what a failed Reload
    // leaves in the manager.
    Fill(mgr);
    ASSERT_TRUE(mgr.SaveFile(std::string()));
    // Written past the manager, as another program would do it, so the digest inside is not
    // renewed.
    ASSERT_TRUE(WriteFileAtomic(FilePath(), c.change(FileText())));
    CAccountMgr again = MakeMgr();
    EXPECT_TRUE(again.Reload(folder_.Path()));  // still loaded: only the check state tells
    EXPECT_EQ(again.GetCheckState(), c.expected);
    EXPECT_EQ(again.GetUIDCount(), 2);
  }
}

TEST_F(AccountMgrTest, TheDigestCoversTheFileNameAndTheUsersKey) {
  CAccountMgr mgr = MakeMgr();
  mgr.Reload(folder_.Path());
  Fill(mgr);
  ASSERT_TRUE(mgr.SaveFile(std::string()));
  std::string text = FileText();

  // The same bytes under another main id's name fail the check.
  service_.UpdateMainUID("B223456789");
  // The content is unchanged and the key is the same; the file name alone differs, so the error
  // must come from the name.
  ASSERT_TRUE(WriteFileAtomic(folder_ / ("B223456789" + std::string(CAccountMgr::kFileSuffix)), text));
  CAccountMgr other = MakeMgr();
  EXPECT_TRUE(other.Reload(folder_.Path()));
  EXPECT_EQ(other.GetCheckState(), kAccountFileHashError);

  // Another user's key cannot make a digest this user accepts: the file is checked with a fresh key.
  service_.UpdateMainUID("A123456789");
  TempFolder otherKeys;
  CProtectedStore::SetKeyFolder(otherKeys.Path());
  CAccountMgr foreign = MakeMgr();
  EXPECT_TRUE(foreign.Reload(folder_.Path()));
  EXPECT_EQ(foreign.GetCheckState(), kAccountFileHashError);
}

TEST_F(AccountMgrTest, AMainIdThatIsNoPlainFileNameLoadsNothing) {
  for (const char* uid : {"../evil", "a/b", ""}) {
    SCOPED_TRACE(uid);
    CTradeSvcAccount service("VESKA");
    // For the empty case the service is left without a main id.
    if (*uid != '\0') service.UpdateMainUID(uid);
    CAccountMgr mgr([&]() { return &service; });
    EXPECT_FALSE(mgr.Reload(folder_.Path()));
    EXPECT_TRUE(mgr.GetFilePath().empty());
    // With an identity in place, the refused save below is not explained by an empty manager.
    mgr.AddUIDItem("X", "");
    EXPECT_FALSE(mgr.SaveFile(std::string()));
  }
  // A provider that returns null must also end in a plain FALSE.
  CAccountMgr none([]() -> CTradeSvcAccount* { return nullptr; });
  EXPECT_FALSE(none.Reload(folder_.Path()));
}

TEST_F(AccountMgrTest, IdentitiesAreFoundWithoutRegardToCase) {
  CAccountMgr mgr = MakeMgr();
  CUIDItem* stored = mgr.AddUIDItem("ABC", "kept");
  // An empty password leaves the stored one alone, while a new one replaces it. In both cases the
  // existing item is returned and no second one is added.
  EXPECT_EQ(mgr.AddUIDItem("abc", ""), stored);
  EXPECT_EQ(stored->GetPassword(), "kept");
  EXPECT_EQ(mgr.AddUIDItem("Abc", "new"), stored);
  EXPECT_EQ(stored->GetPassword(), "new");
  EXPECT_EQ(mgr.GetUIDCount(), 1);

  EXPECT_FALSE(mgr.DelUIDItem("absent"));
  EXPECT_EQ(mgr.GetUIDCount(), 1);
  mgr.AddUIDItem("DEF", "");
  // The old entry shows that GetUIDList replaces the content of the list and does not append to
  // it.
  std::vector<std::string> list{"stale"};
  mgr.GetUIDList(list);
  EXPECT_EQ(list, (std::vector<std::string>{"ABC", "DEF"}));
  EXPECT_TRUE(mgr.DelUIDItem("abc"));
  mgr.GetUIDList(list);
  EXPECT_EQ(list, (std::vector<std::string>{"DEF"}));
}

TEST_F(AccountMgrTest, AccountFlagsAreKeyedByAccountAndMarketOfAListedIdentity) {
  struct Row {
    int type;
    const char* key;
  };
  // The types 1 to 4 turn into the letters S, F, HK and E. Type 7 has none and is written as its
  // number, so "9A95-0012345" with type 7 and flag 2 ends in "00123457_2".
  for (const Row& row : {Row{1, "A123456789_9A95-0012345S_2"}, Row{2, "A123456789_9A95-0012345F_2"},
                         Row{3, "A123456789_9A95-0012345HK_2"}, Row{4, "A123456789_9A95-0012345E_2"},
                         Row{7, "A123456789_9A95-00123457_2"}})
    EXPECT_EQ(CAccountMgr::FlagKey("A123456789", "9A95-0012345", row.type, 2), row.key);

  CAccountMgr mgr = MakeMgr();
  CUIDItem* item = mgr.AddUIDItem("A123456789", "");
  // The value 0 is stored on purpose: it can be told from the -1 of a flag that is not there.
  item->SetFlag("A123456789_9A95-0012345HK_2", 0);
  // The first id finds the identity without regard to case; the second goes into the key and is
  // spelled as it was stored.
  EXPECT_EQ(mgr.GetAccountFlag("a123456789", "A123456789", "9A95-0012345", 3, 2), 0);
  EXPECT_EQ(mgr.GetAccountFlag("A123456789", "A123456789", "9A95-0012345", 3, 1), -1);
  item->SetState(2);  // not listed
  EXPECT_EQ(mgr.GetAccountFlag("A123456789", "A123456789", "9A95-0012345", 3, 2), -1);
}

TEST_F(AccountMgrTest, HasUIDLooksAtTheAccountTypesOfTheIdentity) {
  AccInfo record;
  // Zeroing the record gives the fields that are not set below a known value.
  std::memset(&record, 0, sizeof record);
  record.kind = 2;
  std::strcpy(record.tradeId, "F001-7777777");
  std::strcpy(record.uid, "A123456789");
  service_.AddAccInfo(record);
  CAccountMgr mgr = MakeMgr();
  mgr.AddUIDItem("A123456789", "");
  // Type 0 accepts an account of whatever type; 2 fits the kind of the one record, and 1 finds
  // none.
  EXPECT_TRUE(mgr.HasUID("A123456789", 0));
  EXPECT_TRUE(mgr.HasUID("A123456789", 2));
  EXPECT_FALSE(mgr.HasUID("A123456789", 1));
  // Unlike the search for identities in the manager, this one does distinguish upper and lower
  // case.
  EXPECT_FALSE(mgr.HasUID("a123456789", 0));  // exact id only
}

}  // namespace
