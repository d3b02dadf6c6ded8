// The DDE, real-time-data and alert managers over their real libraries: what each library is asked at the
// start, with every data notification and at the stop.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/StockMgr.h"
#include "ext/alerts/KvAlertMgr.h"
#include "ext/base/RcFile.h"
#include "ext/excel/DDEServer.h"
#include "ext/excel/ZRRTD.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/ui/WinApp.h"
#include "services/MgrAlert.h"
#include "services/MgrDde.h"
#include "services/MgrRTD.h"
#include "services/ServiceConstants.h"
#include "services/tests/TestServiceHost.h"
#include "testsupport/TempFolder.h"

namespace {

class SmallManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strings_.Write("res/strings/TW.txt", "47300\tVeskaDDE\n10021\tVeskaRTD\n10022\tVeskaVELT\n");
    ASSERT_TRUE(kvRCFileInitFromFolder(strings_.Path() + "/res", "TW"));
  }
  TempFolder strings_;
  TestServiceHost host_;
};

TEST_F(SmallManagersTest, TheDdeServerStartsUnderItsTopicAndCountsTheNotifications) {
  CMgrDde dde;
  dde.SetHost(&host_);
  ASSERT_TRUE(dde.InitPos(nullptr));
  DDEServerState state = DDEGetServerState();
  EXPECT_TRUE(state.started);
  EXPECT_EQ(state.edition, "VELT");
  EXPECT_EQ(state.topic, "VeskaDDE");
  EXPECT_EQ(state.flags, 9u);
  for (WPARAM type : {3, 3, 6}) EXPECT_EQ(dde.OnNotify(type, 0), 0);
  EXPECT_EQ(DDEGetServerState().notifies, (std::map<UINT, int>{{3, 2}, {6, 1}}));
  EXPECT_TRUE(dde.TermPre());
  EXPECT_FALSE(DDEGetServerState().started);
  dde.OnNotify(3, 0);
  EXPECT_EQ(DDEGetServerState().notifies.at(3), 2) << "a stopped server takes nothing";
}

TEST_F(SmallManagersTest, TheRealTimeDataServerRegistersUnlessTheRunOnlyRegisters) {
  CWinApp app;  // the application object the first phase asks for
  const struct {
    const char* commandLine;
    int keepRunning;
    bool registered;
  } cases[] = {{"veskavelt", 1, true}, {"veskavelt -RegServer", 0, false}};
  for (const auto& c : cases) {
    host_.commandLine = c.commandLine;
    CMgrRTD rtd;
    rtd.SetHost(&host_);
    int keepRunning = -1;
    ASSERT_TRUE(rtd.InitPre(&keepRunning)) << c.commandLine;
    EXPECT_EQ(keepRunning, c.keepRunning) << c.commandLine;
    EXPECT_EQ(ZRRTDGetState().registered, c.registered) << c.commandLine;
    EXPECT_EQ(ZRRTDGetState().edition, "VELT");
    rtd.OnNotify(3, 0);
    EXPECT_EQ(ZRRTDGetState().notifies.at(3), 1);
    EXPECT_TRUE(rtd.TermPos());
    EXPECT_FALSE(ZRRTDGetState().started);
    EXPECT_FALSE(rtd.IsTerminated()) << "its stop leaves the terminated flag alone";
  }
}

TEST_F(SmallManagersTest, TheRealTimeDataServerNeedsItsTexts) {
  CWinApp app;
  TempFolder other;
  other.Write("res/strings/TW.txt", "10021\tVeskaRTD\n");
  ASSERT_TRUE(kvRCFileInitFromFolder(other.Path() + "/res", "TW"));
  CMgrRTD rtd;
  rtd.SetHost(&host_);
  int keepRunning = -1;
  EXPECT_FALSE(rtd.InitPre(&keepRunning));
  EXPECT_FALSE(ZRRTDGetState().started);
}

TEST_F(SmallManagersTest, TheAlertLibraryHearsTheNotificationsAndBorrowsTheSymbolLists) {
  CKvAlertMgr::Reset();
  CKvAlertMgr::SetPriceAlert("2330.TW", "A1", "600", true);
  CMgrAlert alert;
  alert.SetHost(&host_);
  EXPECT_EQ(alert.GetSymbolListMgr(), nullptr) << "no stock manager yet";
  ASSERT_TRUE(alert.InitPos(nullptr));
  EXPECT_TRUE(alert.IsInitialised());
  EXPECT_EQ(alert.GetEdition(), "VELT");
  EXPECT_EQ(alert.GetSafeHwnd(), nullptr);
  char symbol[] = "2330.TW";
  EXPECT_EQ(alert.OnNotify(3, reinterpret_cast<LPARAM>(symbol)), 1);
  EXPECT_EQ(alert.TakeChangedSymbols(), std::vector<std::string>{"2330.TW"});
  EXPECT_FALSE(alert.FilterMessage(nullptr));
  // The library's interface is the manager's own.
  ASSERT_NE(alert.getAlertMgr(), nullptr);
  EXPECT_TRUE(alert.getAlertMgr()->SetZRAlertConditionInfo("2330.TW", "A1", "price>=600"));
  EXPECT_EQ(alert.GetZRAlertConditionInfo("2330.TW", "A1"), "price>=600");

  CreateStockMgr();
  ASSERT_TRUE(g_pStockMgr->Init());
  EXPECT_EQ(alert.GetSymbolListMgr(), g_pStockMgr->GetSymbolListMgr());
  DestroyStockMgr();

  EXPECT_TRUE(alert.TermPre());
  EXPECT_FALSE(alert.IsInitialised());
  CKvAlertMgr::Reset();
}

TEST(AlertOrderTest, TheSymbolTypeChoosesTheDealKindAndTheMarketPriceItsFlagAndCondition) {
  constexpr double kAtMarket = kAlertOrderAtMarket;
  struct Row {
    int symbolType;
    int subType;
    int priceKind;
    double price;
    int side;
    BOOL tradeSim;
    int handedKind;
    int dealType;
    char side_;
    char condition;
    int priceFlag;
    double orderPrice;
  };
  const Row rows[] = {
      {1, 0, kAlertOrderPriceGiven, 600.0, 0, FALSE, kHandedDealStock, kDealTypeStock, 'B', 'R', 0, 600.0},
      {1, 0, 49, 600.0, kAlertOrderSideSell, FALSE, kHandedDealStock, kDealTypeStock, 'S', 'R', 0, 0.0},
      {1, 0, kAlertOrderPriceGiven, kAtMarket, 0, FALSE, kHandedDealStock, kDealTypeStock, 'B', 'R', 4, 0.0},
      {1, 0, kAlertOrderPriceGiven, kAtMarket, 0, TRUE, kHandedDealStock, kDealTypeStock, 'B', 'R', 0, 0.0},
      {6, 0, kAlertOrderPriceGiven, kAtMarket, 0, FALSE, kHandedDealFutures, kDealTypeFutures, 'B', 'I', 4, 0.0},
      {6, 0, kAlertOrderPriceGiven, 17000.0, 2, FALSE, kHandedDealFutures, kDealTypeFutures, 'B', 'R', 0, 17000.0},
      {6, 1, kAlertOrderPriceGiven, 35.0, 1, FALSE, kHandedDealFuturesCombo, kDealTypeFuturesCombo, 'S', 'R', 0, 35.0},
      {9, 0, 50, kAtMarket, 0, TRUE, kHandedDealOption, kDealTypeOption, 'B', 'I', 4, 0.0},
      {12, 0, kAlertOrderPriceGiven, kAtMarket, 0, FALSE, kHandedDealEmerging, kDealTypeEmerging, 'B', 'R', 0, 0.0},
      {16, 0, kAlertOrderPriceGiven, 350.2, 0, FALSE, kHandedDealHongKong, kDealTypeHongKong, 'B', 'R', 0, 350.2},
      {3, 0, kAlertOrderPriceGiven, 18000.0, 0, FALSE, kHandedDealStock, kDealTypeStock, 'B', 'R', 0, 18000.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "type " << row.symbolType << "/" << row.subType << " price " << row.price);
    EXPECT_EQ(CMgrAlert::AlertDealKind(row.symbolType, row.subType), row.handedKind);
    const AlertOrderSymbol symbol{"X.TW", "", "Name", row.symbolType, row.subType};
    std::unique_ptr<COrder> order = CMgrAlert::MakeAlertOrder(symbol, row.priceKind, row.price, row.side, row.tradeSim);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->dealType, row.dealType);
    EXPECT_EQ(order->side, row.side_);
    EXPECT_EQ(order->condition, row.condition);
    EXPECT_EQ(order->priceKind, row.priceFlag);
    EXPECT_DOUBLE_EQ(order->price, row.orderPrice);
    EXPECT_EQ(order->symbolName, "Name");
  }
}

TEST(AlertOrderTest, TheOrderNamesTheTablesIdOfTheSymbolAndAHongKongOrderItsMarket) {
  const struct {
    AlertOrderSymbol symbol;
    const char* symbolId;
    const char* marketCode;
  } cases[] = {
      {{"2330", "2330.TW", "", 1, 0}, "2330.TW", ""},
      {{"2330.TW", "", "", 1, 0}, "2330.TW", ""},
      {{"0700", "0700.HK", "", 16, 0}, "0700.HK", "HK"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<COrder> order = CMgrAlert::MakeAlertOrder(c.symbol, kAlertOrderPriceGiven, 1.0, 0, FALSE);
    EXPECT_EQ(order->symbolId, c.symbolId);
    EXPECT_EQ(order->marketInfo, c.marketCode);
  }
}

}  // namespace
