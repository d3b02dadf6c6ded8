#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/StrategyStoreConfig.h"
#include "config/SysParam.h"
#include "config/ZRTriggerAuth.h"
#include "config/ZRUtilImp.h"
#include "ext/base/RcFile.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "testsupport/ScopedGlobal.h"
#include "util/UtilConstants.h"

namespace {

const char* const kService = R"(<?xml version="1.0"?>
<KvsService>
  <Account Name="bob"><NEB Name="neb.example:7001" Type="3"/></Account>
  <Account Name="carol"><Info Item="0">1</Info></Account>
</KvsService>
)";

class ZRTriggerAuthTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kService);
    SetPassword("bob", "Bob-Pass-1");
    SetPassword("carol", "Carol-Pass-1");
    Start();
    ASSERT_TRUE(CConfig::SetBaseFolder(install.Path()));
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  }
  void TearDown() override {
    kvRCFileFini();
    KvsTest::TearDown();
  }
  void WriteStore(const char* store, const char* urls) {
    if (store == nullptr) {
      std::remove(CStrategyStoreConfig::GetFilePath().c_str());
      return;
    }
    std::ofstream(CStrategyStoreConfig::GetFilePath())
        << "<?xml version=\"1.0\"?><Result><StrategyStore val=\"" << store << "\"/><StrategyStoreURL val=\"" << urls
        << "\"/></Result>";
  }
  void LogInAs(const char* user, const char* password) {
    if (KVSIsLogin()) {
      ASSERT_TRUE(KVSLogout(nullptr));
    }
    if (user == nullptr) return;
    ASSERT_TRUE(KVSLogin(nullptr, user, password, "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
  }
  TempFolder install;
};

TEST_F(ZRTriggerAuthTest, StrategyTriggersNeedTheStoreAndNoOrderReturnService) {
  struct Row {
    const char* what;
    const char* user;  // null: not logged in
    const char* store;  // null: no settings file
    const char* urls;
    BOOL strategyAllowed;
  };
  const Row rows[] = {
      {"store set, no login", nullptr, "https://store.example", "Token:x;Home:y;My:z;strategy:w", TRUE},
      {"store set, a login without order returns", "carol", "https://store.example", "Token:x", TRUE},
      {"store set, a login with order returns", "bob", "https://store.example", "Token:x", FALSE},
      {"no settings file", "carol", nullptr, nullptr, FALSE},
      {"no store address", "carol", "", "Token:x", FALSE},
      {"templates of nothing but amp;", "carol", "https://store.example", "amp;amp;", FALSE},
      {"templates holding an escaped amp;", "carol", "https://store.example", "a&amp;amp;b", TRUE},
  };
  CZRTriggerAuth& auth = CZRTriggerAuth::GetInstance();
  EXPECT_EQ(&CZRTriggerAuth::GetInstance(), &auth);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LogInAs(row.user, row.user != nullptr && std::string(row.user) == "bob" ? "Bob-Pass-1" : "Carol-Pass-1");
    WriteStore(row.store, row.urls);
    EXPECT_EQ(auth.IsAllowed(0), row.strategyAllowed);
    EXPECT_TRUE(auth.IsAllowed(1));
    EXPECT_FALSE(auth.IsAllowed(2));
    EXPECT_FALSE(auth.IsAllowed(-1));
    std::vector<int> kinds = {9};
    EXPECT_FALSE(auth.GetAllowedKinds(kinds));  // kind 1 is always there
    const std::vector<int> expected = row.strategyAllowed ? std::vector<int>{0, 1} : std::vector<int>{1};
    EXPECT_EQ(kinds, expected);
  }
  WriteStore("s", "a&amp;amp;b&amp;amp;");
  EXPECT_EQ(CStrategyStoreConfig::GetInstance().GetTemplateText(), "a&b&");
  EXPECT_EQ(CStrategyStoreConfig::GetInstance().GetStoreAddress(), "s");
  EXPECT_EQ(CZRTriggerAuth::GetKindName(0), LoadString(IDS_TRIGGER_KIND_STRATEGY));
  EXPECT_EQ(CZRTriggerAuth::GetKindName(1), LoadString(IDS_TRIGGER_KIND_PRICE));
  EXPECT_FALSE(CZRTriggerAuth::GetKindName(0).empty());
  EXPECT_EQ(CZRTriggerAuth::GetKindName(2), "");
}

TEST(ZRUtilImpTest, TheAlertHistorySettingIsTheOnlyProperty) {
  ScopedSetting<BOOL> alertHistory(g_pSysParam, &CSysParam::GetAlertHistDlgShow, &CSysParam::SetAlertHistDlgShow);
  CZRUtilImp util;
  IZRUitl& utility = util;
  struct Row {
    const char* value;
    const char* read;
  };
  const Row rows[] = {{"TRUE", "TRUE"}, {"FALSE", "FALSE"}, {"1", "TRUE"}, {"0", "FALSE"}, {"true", "TRUE"}};
  for (const Row& row : rows) {
    EXPECT_TRUE(utility.SetProperty("m_bShowAlertHistDlg", row.value)) << row.value;
    EXPECT_EQ(utility.GetProperty("m_bShowAlertHistDlg"), row.read) << row.value;
    EXPECT_EQ(g_pSysParam->GetAlertHistDlgShow(), std::string(row.read) == "TRUE" ? TRUE : FALSE);
  }
  EXPECT_FALSE(utility.SetProperty("m_bshowalerthistdlg", "TRUE"));
  EXPECT_EQ(utility.GetProperty("m_bshowalerthistdlg"), "");
  EXPECT_EQ(utility.GetProperty("Other"), "");
}

}  // namespace
