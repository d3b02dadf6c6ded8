// The symbol-alert data across logins: made over the alert manager, given the user's record and switched on at a
// login, emptied and off at a logout (the same object, which the plug-ins may hold), gone at the program's end;
// and the symbol-alert manager's binding to it, whose end drops the alerts it showed.
#include <gtest/gtest.h>

#include <string>

#include "ext/alerts/KvAlertMgr.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"

namespace {

// A manager that offers the library's interface, as the program's does.
class AlertLibraryMgr : public CKvAlertMgr, public IAlertMgr {
 public:
  BOOL SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                               const std::string& condition) override {
    return CKvAlertMgr::SetZRAlertConditionInfo(symbol, alertId, condition);
  }
};

ZRSymbolAlertInitRecord UserRecord(const std::string& user) {
  ZRSymbolAlertInitRecord record;
  record[static_cast<size_t>(ZRAlertInitField::Edition)] = "VELT";
  record[static_cast<size_t>(ZRAlertInitField::UserID)] = user;
  record[static_cast<size_t>(ZRAlertInitField::PullServer)] = "127.0.0.1:7100";
  return record;
}

class ZRSymbolAlertDataTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FiniZRSymbolAlertMgr();
    FinitZRSymbolAlertData();
  }
};

TEST_F(ZRSymbolAlertDataTest, ALoginStartsTheDataALogoutEmptiesItAndTheEndTakesItDown) {
  AlertLibraryMgr first;
  AlertLibraryMgr second;
  EXPECT_FALSE(InitZRSymbolAlertData(nullptr));
  EXPECT_EQ(GetIZRSymbolAlertData(), nullptr) << "nothing is made without the alert manager";
  LogoutZRSymbolAlertData();  // a logout before any login is harmless

  ASSERT_TRUE(InitZRSymbolAlertData(&first));
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetAlertMgr(), &first);
  EXPECT_FALSE(data->IsEnabled()) << "off until the login switches it on";
  data->SetInitData(UserRecord("A123"), "1,2,7");
  data->Enable(1);
  EXPECT_TRUE(data->IsEnabled());
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "A123");
  EXPECT_EQ(data->GetField(ZRAlertInitField::PullServer), "127.0.0.1:7100");
  EXPECT_EQ(data->GetExchAuth(), "1,2,7");

  LogoutZRSymbolAlertData();
  EXPECT_EQ(GetIZRSymbolAlertData(), data) << "the logout keeps the object";
  EXPECT_FALSE(data->IsEnabled());
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "");
  EXPECT_EQ(data->GetExchAuth(), "");

  // The next login takes the same object over the manager of now, with nothing of the last user.
  data->SetInitData(UserRecord("B456"), "1");
  ASSERT_TRUE(InitZRSymbolAlertData(&second));
  EXPECT_EQ(GetIZRSymbolAlertData(), data);
  EXPECT_EQ(data->GetAlertMgr(), &second);
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "");

  FinitZRSymbolAlertData();
  EXPECT_EQ(GetIZRSymbolAlertData(), nullptr);
}

TEST_F(ZRSymbolAlertDataTest, TheManagersEndForgetsItsDataAndDropsTheAlertsItShowed) {
  AlertLibraryMgr alerts;
  ASSERT_TRUE(InitZRSymbolAlertData(&alerts));
  IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr();
  ASSERT_NE(mgr, nullptr);
  InitZRSymbolAlertMgr(GetIZRSymbolAlertData(), nullptr);
  EXPECT_EQ(GetZRSymbolAlertMgrData(), GetIZRSymbolAlertData());
  mgr->AddSymbolAlert("2330.TW", ZRSymbolAlert{"A1", "above 600", 1});
  ASSERT_TRUE(mgr->HasAlerts("2330.TW"));

  // The data going first leaves the manager no pointer to it.
  FinitZRSymbolAlertData();
  EXPECT_EQ(GetZRSymbolAlertMgrData(), nullptr);
  FiniZRSymbolAlertMgr();
  EXPECT_FALSE(mgr->HasAlerts("2330.TW"));
}

}  // namespace
