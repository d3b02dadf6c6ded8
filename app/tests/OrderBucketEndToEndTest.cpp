// The order buckets through the program's own start-up: the demo's trade login reads the user's bucket file
// (none yet), a bucket with an order of the demo's securities account is kept at the exit, and the next start's
// trade login reads it back with the order's account taken from the logged-in service.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "config/Config.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/core/FileSystem.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"

namespace {

// The demo's first securities account; empty without one.
std::string DemoStockAccount() {
  const TradeServiceData* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
  if (service == nullptr) return {};
  for (const AccInfo& account : service->accounts)
    if (account.kind == 1) return std::string(account.tradeId, strnlen(account.tradeId, sizeof account.tradeId));
  return {};
}

TEST(OrderBucketEndToEndTest, ABucketKeptAtTheExitIsReadAtTheNextTradeLogin) {
  DemoProgram program{"order-bucket"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CBucketOrderMgr* store = program.FrameMgr()->GetBucketOrderMgr();
  ASSERT_NE(store, nullptr);
  const std::string file = CConfig::GetUserDataPath() + "/" + kOrderBucketFile;
  EXPECT_EQ(store->GetFilePath(), file);
  EXPECT_TRUE(store->GetTabs().empty());

  const std::string account = DemoStockAccount();
  ASSERT_FALSE(account.empty());
  CBucketTabItem* tab = store->AddTab(program.FrameMgr()->GetSafeHwnd(), kOrderFolderInst, kBucketTypeStock, 0,
                                      "週一 & 'open'");
  ASSERT_NE(tab, nullptr);
  const std::string key = tab->Key;
  COrder order;
  order.dealType = kDealTypeStock;
  order.account = account;
  order.symbolId = "2330.TW";
  order.quantity = 2000;
  order.price = 580;
  std::string orderKey;
  ASSERT_TRUE(store->AddOrder(program.FrameMgr()->GetSafeHwnd(), key, &order, &orderKey));
  program.Stop();
  EXPECT_TRUE(PathExists(file));

  ASSERT_NE(StartTradeDemo(program), nullptr);
  store = program.FrameMgr()->GetBucketOrderMgr();
  ASSERT_NE(store, nullptr);
  CBucketTabItem* read = store->FindTab(key);
  ASSERT_NE(read, nullptr) << "the file holds: " << [&] { std::string t; ReadFileContent(file, &t); return t; }();
  EXPECT_EQ(read->Name, "週一 & 'open'");
  std::vector<COrder*> orders;
  read->GetOrders(&orders);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]->orderKey, orderKey);
  EXPECT_EQ(orders[0]->quantity, 2000);
  EXPECT_EQ(orders[0]->tsid, DealMgr()->GetActServiceTSID());
}

}  // namespace
