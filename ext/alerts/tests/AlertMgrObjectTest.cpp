// The alert library's manager object: its start with the user's folders, the data notifications it marks for
// the alert check, the folders after a change of user and the conditions handed over through its interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/alerts/KvAlertMgr.h"
#include "testsupport/AlertLibraryMgr.h"

namespace {

class AlertMgrObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CKvAlertMgr::Reset();
    CKvAlertMgr::SetPriceAlert("2330.TW", "A1", "600", true);
  }
  void TearDown() override { CKvAlertMgr::Reset(); }
};

TEST_F(AlertMgrObjectTest, StartNeedsTheUserDataFolderAndTheEdition) {
  CKvAlertMgr mgr;
  EXPECT_FALSE(mgr.Init("", "VELT", nullptr, "/sounds"));
  EXPECT_FALSE(mgr.Init("/data", "", nullptr, "/sounds"));
  EXPECT_FALSE(mgr.IsInitialised());
  ASSERT_TRUE(mgr.Init("/data", "VELT", nullptr, "/sounds"));
  EXPECT_EQ(mgr.GetSoundFolder(), "/sounds");
  EXPECT_EQ(mgr.GetEdition(), "VELT");
}

TEST_F(AlertMgrObjectTest, QuotesOfSymbolsWithAlertsAreMarkedForTheCheck) {
  CKvAlertMgr mgr;
  char alerted[] = "2330.TW";
  char lower[] = "2330.tw";
  char other[] = "2317.TW";
  // Before the start nothing is marked.
  EXPECT_EQ(mgr.OnHQSDataNotify(3, reinterpret_cast<LPARAM>(alerted)), 0);
  ASSERT_TRUE(mgr.Init("/data", "VELT", nullptr, "/sounds"));
  const struct {
    UINT type;
    char* symbol;
    LRESULT result;
  } cases[] = {
      {3, alerted, 1}, {6, lower, 1}, {5, alerted, 1}, {3, other, 0}, {2, alerted, 0}, {7, alerted, 0},
      {3, nullptr, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mgr.OnHQSDataNotify(c.type, reinterpret_cast<LPARAM>(c.symbol)), c.result)
        << c.type << " " << (c.symbol ? c.symbol : "null");
  // One mark per symbol, taken once.
  EXPECT_EQ(mgr.TakeChangedSymbols(), std::vector<std::string>{"2330.TW"});
  EXPECT_TRUE(mgr.TakeChangedSymbols().empty());
  mgr.Fini();
  EXPECT_EQ(mgr.OnHQSDataNotify(3, reinterpret_cast<LPARAM>(alerted)), 0);
}

TEST_F(AlertMgrObjectTest, ChangeOfUserMovesTheFolders) {
  CKvAlertMgr mgr;
  ASSERT_TRUE(mgr.Init("/data", "VELT", nullptr, "/sounds"));
  mgr.ResetFolder("/user/bob/Data", "/user/bob/Sound/");
  EXPECT_EQ(mgr.GetUserDataFolder(), "/user/bob/Data");
  EXPECT_EQ(mgr.GetSoundFolder(), "/user/bob/Sound/");
  // No sound folder: back to the default one.
  mgr.ResetFolder("/data", "");
  EXPECT_EQ(mgr.GetSoundFolder(), "/sounds");
}

TEST_F(AlertMgrObjectTest, ConditionsComeThroughTheLibrarysInterface) {
  AlertLibraryMgr mgr(true);
  CKvAlertMgr plain;
  EXPECT_EQ(plain.getAlertMgr(), nullptr);
  IAlertMgr* alerts = mgr.getAlertMgr();
  ASSERT_NE(alerts, nullptr);
  EXPECT_TRUE(alerts->SetZRAlertConditionInfo("2330.tw", "A1", "price>=600"));
  EXPECT_FALSE(alerts->SetZRAlertConditionInfo("", "A1", "x"));
  EXPECT_FALSE(alerts->SetZRAlertConditionInfo("2330.TW", "", "x"));
  EXPECT_EQ(mgr.GetZRAlertConditionInfo("2330.TW", "A1"), "price>=600");
  EXPECT_EQ(mgr.GetZRAlertConditionInfo("2330.TW", "A2"), "");
}

}  // namespace
