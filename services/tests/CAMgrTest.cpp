// The certificate settings manager: the enciphered settings file of the login ids, which loads only under the main
// id it was saved with, holds no password in the clear and survives a failed save. The manager is given the active
// service's record and the Data folder as the frame manager gives them; the pass phrase and the user's key folder
// are set here as start-up sets them (a unit test of the manager). Without a trade service every push to the
// certificate plug-in fails and is logged; the setting stays kept.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/ProtectedStore.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "platform/core/FileSystem.h"
#include "services/CAMgr.h"
#include "services/TradeSvcAccount.h"
#include "testsupport/TempFolder.h"
#include "trade/TradeFunctions.h"

namespace {

constexpr const char* kMainA = "A123456789";
constexpr const char* kMainB = "B223456789";

class CAMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CProtectedStore::SetKeyFolder(keys_.Path());
    ASSERT_TRUE(LoadTextPassPhrase(temp_.Write("kv.ini", "[TradeText]\nPassPhrase=5D0C1E2A-93B7-4f6e-A1C8-2B7E4D9F0A36\n")));
    ASSERT_TRUE(KVLogInit(temp_ / "Log", KVLOG_OPT_ALL, 0xFFFF, FALSE, TRUE, 0));
    ASSERT_TRUE(log_.storage(temp_ / "Log", KVLOG_MAIN, "Kv", TRUE, FALSE));
    log_(KVLOG_INFO).Write("certificate settings test");  // the file exists before the first count
    service_.UpdateMainUID(kMainA);
  }
  void TearDown() override {
    KVLogFini();
    LoadTextPassPhrase(temp_ / "none.ini");
    CProtectedStore::SetKeyFolder(std::string());
  }

  CCAMgr MakeMgr() {
    return CCAMgr([this]() { return &service_; }, [this]() { return data_.Path(); });
  }
  std::string FilePath() const { return data_ / CCAMgr::kFileName; }
  std::string FileBytes() const {
    std::string bytes;
    ReadFileContent(FilePath(), &bytes);
    return bytes;
  }
  // The lines of the main log that hold every one of the texts.
  int LogLines(const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(KVLogReadFile(log_.GetFilePath(), std::string(), lines, error)) << error;
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) { return line.find(t) != std::string::npos; });
    }));
  }
  // Writes a settings document enciphered as the manager writes it.
  void WriteDocument(const std::string& document) {
    std::string cipher;
    ASSERT_TRUE(EncryptText(document, cipher));
    ASSERT_TRUE(WriteFileAtomic(FilePath(), cipher + "\n"));
  }

  TempFolder temp_{"camgr"};
  TempFolder keys_{"camgr-keys"};
  TempFolder data_{"camgr-data"};
  CKVLog log_;
  CTradeSvcAccount service_{"VESKA"};
};

TEST_F(CAMgrTest, SavedSettingsLoadAgainAndTheFileHoldsNoSecretOrIdInTheClear) {
  CCAMgr mgr = MakeMgr();
  EXPECT_FALSE(mgr.LoadData());  // no file yet
  EXPECT_EQ(mgr.GetCount(), 0);
  EXPECT_EQ(LogLines({"CCAMgr::LoadXMLContent !FileEnc.Open"}), 1);
  // Two ids sharing one certificate file each keep their own row.
  ASSERT_TRUE(mgr.AddData(kMainA, "/certs/shared.pfx", "pfx-secret-1"));
  ASSERT_TRUE(mgr.AddData(kMainB, "/certs/shared.pfx", "pfx-secret-2"));
  EXPECT_EQ(LogLines({"CCASettingItem::Push2CAModule() spTSObj == NULL"}), 2);
  ASSERT_TRUE(mgr.SaveData());
  EXPECT_EQ(mgr.GetFilePath(), FilePath());

  const std::string bytes = FileBytes();
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find('\n'), bytes.size() - 1) << "one enciphered line and one line feed";
  for (const char* secret : {"pfx-secret-1", "pfx-secret-2", kMainA, "shared.pfx", "Result"})
    EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
  struct stat info {};
  ASSERT_EQ(::stat(FilePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Deciphered, the document has its form and still no password in the clear (both layers).
  std::string document;
  ASSERT_TRUE(DecryptText(bytes.substr(0, bytes.size() - 1), document));
  EXPECT_EQ(document.rfind("<?xml version='1.0' encoding='big5' ?>\n<Result><Data>\n<Row UID='A123456789' "
                           "Path='/certs/shared.pfx' CaPW='",
                           0),
            0u)
      << document;
  EXPECT_NE(document.find("<Info PrimaryUID='A123456789' Mac='"), std::string::npos);
  EXPECT_EQ(document.find("pfx-secret"), std::string::npos);
  EXPECT_EQ(document.substr(document.size() - 9), "</Result>");

  CCAMgr again = MakeMgr();
  ASSERT_TRUE(again.LoadData());
  EXPECT_EQ(LogLines({"CCAMgr::LoadData() OK"}), 1);
  ASSERT_EQ(again.GetCount(), 2);
  std::string path, password;
  int useType = 0;
  ASSERT_TRUE(again.GetData(kMainB, path, password, useType));
  EXPECT_EQ(path, "/certs/shared.pfx");
  EXPECT_EQ(password, "pfx-secret-2");
  EXPECT_EQ(useType, kCADefaultUseType);
  for (const char* secret : {"pfx-secret-1", "pfx-secret-2"}) EXPECT_EQ(LogLines({secret}), 0) << secret;

  // An id without a setting leaves the outputs alone.
  path = "kept";
  EXPECT_FALSE(again.GetData("C323456789", path, password, useType));
  EXPECT_EQ(path, "kept");
}

TEST_F(CAMgrTest, AFileLoadsOnlyUnderTheMainIdItWasSavedWithLetterCaseAside) {
  {
    CCAMgr mgr = MakeMgr();
    mgr.AddData(kMainA, "/certs/a.pfx", "a-secret");
    ASSERT_TRUE(mgr.SaveData());
  }
  struct Row {
    const char* mainUid;
    bool loads;
  } rows[] = {{"a123456789", true}, {kMainA, true}, {kMainB, false}};
  for (const Row& row : rows) {
    service_.UpdateMainUID(row.mainUid);
    CCAMgr mgr = MakeMgr();
    EXPECT_EQ(mgr.LoadData(), row.loads) << row.mainUid;
    EXPECT_EQ(mgr.GetCount(), row.loads ? 1 : 0) << row.mainUid;
  }
  // The refusal names the login's main id and the file's.
  EXPECT_EQ(LogLines({"LoginPrimaryUID:" + HideLoginNameTail(kMainB), "XmlPrimaryUID:" + HideLoginNameTail(kMainA)}),
            1);
  // The file of the other main id is kept until the next save overwrites it.
  EXPECT_FALSE(FileBytes().empty());
}

TEST_F(CAMgrTest, AddDataForAStoredIdReplacesItsSettingAndSetsTheUsageTypeBackToOne) {
  WriteDocument(
      "<?xml version='1.0' encoding='big5' ?>\n<Result><Data>\n<Row UID='A123456789' Path='/certs/old.pfx' "
      "CaPW='' UseType='3' />\n</Data>\n<Info PrimaryUID='A123456789' Mac='' />\n</Result>");
  CCAMgr mgr = MakeMgr();
  ASSERT_TRUE(mgr.LoadData());
  std::string path, password;
  int useType = 0;
  ASSERT_TRUE(mgr.GetData(kMainA, path, password, useType));
  EXPECT_EQ(useType, 3);
  EXPECT_EQ(path, "/certs/old.pfx");
  EXPECT_TRUE(password.empty());
  ASSERT_TRUE(mgr.AddData(kMainA, "/certs/new.pfx", "new-secret"));
  ASSERT_TRUE(mgr.GetData(kMainA, path, password, useType));
  EXPECT_EQ(useType, 1);
  EXPECT_EQ(path, "/certs/new.pfx");
  EXPECT_EQ(password, "new-secret");
  EXPECT_EQ(mgr.GetCount(), 1);
}

TEST_F(CAMgrTest, AFileThatDoesNotDecipherOrParseLoadsNothingAndIsKept) {
  struct Row {
    const char* what;
    std::string document;  // enciphered as the manager writes; empty: the bytes below stand as the file
    std::string bytes;
    const char* logged;
  } rows[] = {
      {"not enciphered", "", "<Result><Data/></Result>\n", "the file does not decipher"},
      {"damaged", "", "E1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n", "the file does not decipher"},
      {"not XML", "certificate settings", "", "!CXMLHelper::ParseXML"},
      {"no Info", "<?xml version='1.0' encoding='big5' ?>\n<Result><Data>\n</Data>\n</Result>", "",
       "pElemNode2 == NULL [/Result/Info]"},
      {"no Data", "<?xml version='1.0' encoding='big5' ?>\n<Result><Info PrimaryUID='A123456789' Mac='' />\n</Result>",
       "", "[/Result/Data]"},
  };
  for (const Row& row : rows) {
    if (row.document.empty()) {
      ASSERT_TRUE(WriteFileAtomic(FilePath(), row.bytes));
    } else {
      WriteDocument(row.document);
    }
    const std::string before = FileBytes();
    const int logged = LogLines({row.logged});
    CCAMgr mgr = MakeMgr();
    EXPECT_FALSE(mgr.LoadData()) << row.what;
    EXPECT_EQ(mgr.GetCount(), 0) << row.what;
    EXPECT_EQ(LogLines({row.logged}), logged + 1) << row.what;
    EXPECT_EQ(FileBytes(), before) << row.what;
  }
}

TEST_F(CAMgrTest, ASaveThatCannotEncipherKeepsTheOldFile) {
  CCAMgr mgr = MakeMgr();
  mgr.AddData(kMainA, "/certs/a.pfx", "a-secret");
  ASSERT_TRUE(mgr.SaveData());
  const std::string before = FileBytes();
  mgr.AddData(kMainB, "/certs/b.pfx", "b-secret");
  // Without the installation's pass phrase nothing can be enciphered: the save fails and the file stays.
  LoadTextPassPhrase(temp_ / "none.ini");
  EXPECT_FALSE(mgr.SaveData());
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(LogLines({"CCAMgr::SaveData() !CTradeEncryptUtil::EncryptMessage"}), 1);
}

TEST_F(CAMgrTest, GetCAInfoWithoutAFileOrPasswordAsksNothing) {
  CCAMgr mgr = MakeMgr();
  struct Row {
    const char* path;
    const char* password;
  } rows[] = {{"/certs/a.pfx", ""}, {"", "secret"}};
  for (const Row& row : rows) {
    std::string status = "before", range = "before", cert = "before";
    EXPECT_FALSE(mgr.GetCAInfo(kMainA, row.path, row.password, status, range, cert));
    EXPECT_EQ(status + range + cert, "beforebeforebefore");
  }
  EXPECT_EQ(LogLines({"CCAMgr::GetCAInfo strPath.IsEmpty() || strPW.IsEmpty()"}), 2);
  // The trade service was never asked.
  EXPECT_EQ(LogLines({"CCAMgr::GetCAInfo spTSObj == NULL"}), 0);
  // Without a service the manager loads and saves nothing.
  CCAMgr orphan([]() -> CTradeSvcAccount* { return nullptr; }, [this]() { return data_.Path(); });
  EXPECT_FALSE(orphan.LoadData());
  EXPECT_FALSE(orphan.SaveData());
  EXPECT_FALSE(orphan.CleanModule());
}

}  // namespace
