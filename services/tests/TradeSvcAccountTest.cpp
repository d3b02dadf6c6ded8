// The program's record of a trade service: identities with their account and certificate records, the header
// block for the broker's web pages, and the identity file kept from one run to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "config/Config.h"
#include "platform/core/FileSystem.h"
#include "services/TradeSvcAccount.h"
#include "testsupport/TempFolder.h"

namespace {

std::string FileText(const std::string& path) {
  std::string text;
  ReadFileContent(path, &text);
  return text;
}

AccInfo Record(int kind, const char* tradeId, const char* uid, const char* dispUid = "") {
  AccInfo record;
  std::memset(&record, 0, sizeof record);
  record.kind = kind;
  std::strcpy(record.tradeId, tradeId);
  std::strcpy(record.uid, uid);
  std::strcpy(record.dispUid, dispUid);
  return record;
}

TEST(TradeSvcAccountTest, AnAccountOfTheSameKindAndIdInAnotherCaseReplacesTheEarlierOne) {
  CTradeSvcAccount service("VESKA");
  AccInfo first = Record(1, "abc01", "U1", "Disp1");
  first.credit = 1;
  service.AddAccInfo(first);
  AccInfo second = Record(1, "ABC01", "U1");
  second.credit = 2;
  service.AddAccInfo(second);
  service.AddAccInfo(Record(2, "ABC01", "U1"));  // another kind: a second record
  CUserAcc* user = service.FindUserAcc("U1");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetDispUID(), "Disp1");  // made from the first record
  ASSERT_EQ(user->GetAccountCount(), 2);
  EXPECT_EQ(user->GetAccount(0)->credit, 2);
  EXPECT_STREQ(user->GetAccount(0)->tradeId, "ABC01");
}

TEST(TradeSvcAccountTest, TheHeaderBlockLeavesOutLinesWithoutValue) {
  struct Case {
    const char* name;
    const char* current;
    const char* key;
    const char* accountId;
    const char* stockId;
    const char* expected;
  };
  const Case cases[] = {
      {"all", "U2", "K", "A1", "2330",
       "X-YV-UIDMAIN: U1\r\nX-YV-UID: U2\r\nX-YV-AID: A1\r\nX-YV-AUTHKEY: K\r\nX-YV-BID: TIRO\r\nX-YV-STKID: 2330\r\n"},
      {"no key, account or stock", "U2", "", "", "", "X-YV-UIDMAIN: U1\r\nX-YV-UID: U2\r\nX-YV-BID: TIRO\r\n"},
      {"a current UID without identity", "U9", "K", "A1", "2330", ""},
  };
  for (const Case& c : cases) {
    CTradeSvcAccount service("VESKA");
    service.UpdateMainUID("U1");
    service.AddUserAcc("U1", "U1");
    service.AddUserAcc("U2", "U2");
    service.SetAuthKey("U2", c.key);
    service.SetUID(c.current);
    EXPECT_EQ(service.GetHttpHeaders(c.accountId, c.stockId), c.expected) << c.name;
  }
}

class UidFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolder(dir_.Path());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
  }
  void TearDown() override { SetDataFolder(std::string()); }
  TempFolder dir_;
};

TEST_F(UidFileTest, TheSecondaryIdentitiesComeBackInTheNextRun) {
  CTradeSvcAccount service("VESKA");
  service.UpdateMainUID("U1");
  service.AddUserAcc("U1", "Main");
  service.AddUserAcc("U2", "張三");
  service.AddUserAcc("U3", "Third");
  ASSERT_TRUE(service.LoadUidFile(FALSE));
  std::string path = service.GetUidFilePath();
  ASSERT_TRUE(std::filesystem::exists(path));

  CTradeSvcAccount next("VESKA");
  next.UpdateMainUID("U1");
  next.AddUserAcc("U1", "Main");
  ASSERT_TRUE(next.LoadUidFile(TRUE));
  ASSERT_EQ(next.GetUserCount(), 3);
  EXPECT_EQ(next.GetUserAcc(1)->GetUID(), "U2");
  EXPECT_EQ(next.GetUserAcc(1)->GetDispUID(), "張三");
  EXPECT_EQ(next.GetUserAcc(2)->GetUID(), "U3");

  // With one identity nothing is written: the older file stays.
  std::string before = FileText(path);
  CTradeSvcAccount alone("VESKA");
  alone.UpdateMainUID("U1");
  alone.AddUserAcc("U1", "Main");
  EXPECT_TRUE(alone.LoadUidFile(FALSE));
  EXPECT_EQ(FileText(path), before);
}

TEST_F(UidFileTest, AnEntryWithoutDisplayIdIsSkippedAndAUidThatIsNoFileNameNamesNoFile) {
  CTradeSvcAccount service("VESKA");
  service.UpdateMainUID("U1");
  std::string folder = CConfig::GetUserPath(FALSE) + "/UID";
  ASSERT_TRUE(CreateFolderTree(folder));
  ASSERT_TRUE(WriteFileAtomic(folder + "/U1.uid",
                              "<?xml version='1.0' encoding='big5'?><TSUID UID='U1' DispUID='M'>"
                              "<Assoc UID='U2'/><Assoc UID='U3' DispUID='T'/></TSUID>"));
  ASSERT_TRUE(service.LoadUidFile(TRUE));
  ASSERT_EQ(service.GetUserCount(), 1);
  EXPECT_EQ(service.GetUserAcc(0)->GetUID(), "U3");

  const std::string unsafeUids[] = {"../U1", "a/b", "x\\y", std::string(200, 'U')};
  for (const std::string& uid : unsafeUids) {
    CTradeSvcAccount unsafe("VESKA");
    unsafe.UpdateMainUID(uid);
    unsafe.AddUserAcc(uid, "M");
    unsafe.AddUserAcc("U2", "S");
    EXPECT_EQ(unsafe.GetUidFilePath(), "") << uid;
    EXPECT_FALSE(unsafe.LoadUidFile(FALSE)) << uid;
    EXPECT_FALSE(unsafe.LoadUidFile(TRUE)) << uid;
  }
  EXPECT_FALSE(std::filesystem::exists(CConfig::GetUserPath(FALSE) + "/U1.uid"));
}

}  // namespace
