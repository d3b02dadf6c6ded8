// The symbol-alert data through the program's own start-up: the demo's login starts it over the alert manager
// with the user's record and switches it on, the plug-ins reach it as the application's interface 18, and the
// logout leaves it off with nothing of the user, the strategy store included.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ShellConstants.h"
#include "app/StrategyTriggers.h"
#include "app/ZRAppImp.h"
#include "config/IStrategyStoreURLMgr.h"
#include "config/StrategyStoreConfig.h"
#include "data/StockMgr.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "platform/ui/Wait.h"
#include "services/MgrAlert.h"
#include "services/MgrKvs.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr const char* kDemoPullServer = "127.0.0.1:8083";

TEST(LoginAlertDataEndToEndTest, TheLoginStartsTheUsersAlertDataAndTheLogoutEmptiesIt) {
  DemoProgram program{"login-alert-data"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = CFrameMgr::GetLive();
  ASSERT_NE(frameMgr, nullptr);
  CZRAppImp* app = frameMgr->GetZRApp();
  ASSERT_NE(app, nullptr);

  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  ASSERT_NE(data, nullptr) << "the login made the data";
  EXPECT_EQ(app->GetInterface(kZRInterfaceSymbolAlertData), static_cast<void*>(static_cast<IZRSymbolAlertData*>(data)));
  CMgrAlert* alerts = KvcMgr().GetMgrAlert();
  EXPECT_EQ(data->GetAlertMgr(), alerts->getAlertMgr()) << "started over the alert manager";
  EXPECT_EQ(alerts->GetAlertHistApp(), app) << "the history window opens over the application";
  EXPECT_EQ(GetZRSymbolAlertMgrData(), data);
  EXPECT_TRUE(data->IsEnabled());
  ASSERT_FALSE(g_pStockMgr->GetUserID().empty());
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), g_pStockMgr->GetUserID());
  EXPECT_FALSE(data->GetField(ZRAlertInitField::Edition).empty());
  EXPECT_FALSE(data->GetField(ZRAlertInitField::Language).empty());
  char block[KVS_HQSINFO_SIZE] = {};
  ASSERT_TRUE(KVSGetHQSInfo(block));
  EXPECT_EQ(data->GetField(ZRAlertInitField::PullServer), reinterpret_cast<const KVS_HQSINFO*>(block)->rtServerPull);
  // The pull server the demo's data servers name (System/KvsService.xml), through the frame manager's triggers.
  EXPECT_EQ(data->GetField(ZRAlertInitField::PullServer), kDemoPullServer);
  EXPECT_EQ(CStrategyTriggers::GetInstance().GetDataServerText(), kDemoPullServer);
  for (ZRAlertInitField empty : {ZRAlertInitField::Reserved0, ZRAlertInitField::Reserved3,
                                 ZRAlertInitField::Reserved6, ZRAlertInitField::Reserved7})
    EXPECT_EQ(data->GetField(empty), "");
  ASSERT_NE(data->GetStrategyStore(), nullptr) << "the login hands the data the user's strategy store";
  EXPECT_EQ(data->GetStrategyStore().get(), frameMgr->GetStrategyStore());
  // The data set the store up from the installation's StrategyStoreURL.xml and switched it on with itself.
  std::shared_ptr<IStrategyStoreURLMgr> store = data->GetStrategyStore();
  ASSERT_FALSE(CStrategyStoreConfig::GetInstance().GetStoreAddress().empty());
  EXPECT_EQ(store->GetStoreAddress(), CStrategyStoreConfig::GetInstance().GetStoreAddress());
  EXPECT_EQ(store->IsEnabled(), 1);
  EXPECT_TRUE(store->IsReady());
  EXPECT_FALSE(store->GetHomeURL().empty()) << "its page templates are split";

  // The logout, as the user's menu asks for it, without the question (mode 1).
  ASSERT_TRUE(KvcMgr().GetMgrKvs()->Connect(FALSE, 1));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !data->IsEnabled(); }, kDemoWaitMs)) << "the logout switched it off";
  EXPECT_EQ(GetIZRSymbolAlertData(), data) << "the plug-ins may hold the data: it stays";
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "");
  EXPECT_EQ(data->GetStrategyStore(), nullptr) << "nor the store after the logout";
  EXPECT_EQ(store->IsEnabled(), 0) << "a store still held is off with the user";
  EXPECT_FALSE(data->RenewStrategyStoreToken()) << "no store, no token";
}

}  // namespace
