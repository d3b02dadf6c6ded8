// The trade helper inside the demo program after its trade login: an order made and sent through the
// application interface's trade helper, as the market-if-touched engine and the plug-ins send theirs (no
// confirmation, no owner window), reaches the broker the program runs inside itself and is booked; the
// helpers' searches, example and quick-trade symbols and symbol texts come from the market the program quotes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/ZRAppImp.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ProductSearchDlg.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/ZROrder.h"
#include "platform/ui/MessageBox.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "plugins/interface/ZRHelper.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "trade/reports/ReportConstants.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"

namespace {

// The simulated market's seed and a price above the symbol's price of the day, inside its limits.
constexpr int kMarketSeed = 7;
constexpr double kOrderPrice = 1050;
constexpr int kOrderShares = 1000;

TEST(ZRTradeHelperEndToEndTest, AnOrderSentThroughTheTradeHelperIsBookedWithoutAQuestion) {
  HQTestReset(kMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"zr-trade-helper"};
  int questions = 0;
  std::vector<std::string> boxes;
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      questions += (request.type & MB_YESNO) == MB_YESNO ? 1 : 0;
    }
    return AnswerDemoStart(request);
  }));
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
  ASSERT_TRUE(WaitForDataService());
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_NE(program.FrameMgr(), nullptr);
  IZRTradeHelper* trade = program.FrameMgr()->GetZRApp()->GetTradeHelper();
  ASSERT_NE(trade, nullptr);
  const int questionsBefore = questions;

  IZROrder* order = trade->NewOrder(0);
  ASSERT_NE(order, nullptr);
  COrder& record = static_cast<CZROrder*>(order)->GetDealOrder();
  record.account = kDemoStockAccount;
  record.symbolId = "2330.TW";
  record.dealType = kDealTypeStock;
  record.side = kOrderSideBuy;
  record.quantity = kOrderShares;
  record.price = kOrderPrice;
  record.tradeType = kOrderTradeRegular;
  EXPECT_EQ(trade->CheckOrderTDate(order), 1);
  EXPECT_GT(record.tdate, 0);
  ZRPtrArray orders{order};
  EXPECT_EQ(trade->SendOrders(&orders, kOrderActionNew, nullptr, 1, 0), 1);

  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].stock, "2330");
  EXPECT_EQ(book[0].account, kDemoStockAccount);
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].qty, kOrderShares / 1000);  // lots
  EXPECT_DOUBLE_EQ(book[0].price, kOrderPrice);
  EXPECT_EQ(record.orderNo, book[0].orderNo) << "the broker's answer is written into the caller's order";
  EXPECT_EQ(record.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  EXPECT_EQ(questions, questionsBefore) << "no confirmation is asked";
  order->Release();
}

// The demo program started and logged in to the trade service, with the product searches answered by `search`
// (a search with none set is cancelled).
class ZRHelperSymbolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(kMarketSeed);
    ASSERT_TRUE(program.Start([this](const ModalRequest& request) {
      auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CProductSearchDlg*>(request.dialog)
                                                              : nullptr;
      if (dlg != nullptr) return search ? search(*dlg) : IDCANCEL;
      return AnswerDemoStart(request);
    }));
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    ASSERT_TRUE(WaitForDataService());
    ASSERT_NE(program.FrameMgr(), nullptr);
    trade = program.FrameMgr()->GetZRApp()->GetTradeHelper();
    symbols = program.FrameMgr()->GetZRApp()->GetHelper()->GetSymbleHelper();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(symbols, nullptr);
  }
  void TearDown() override { HQTestResetAsNew(); }

  // Chooses, in each leg, the product of that code, and confirms.
  static int Choose(CProductSearchDlg& dlg, const std::vector<std::string>& codes) {
    for (int leg = 0; leg < dlg.GetLegCount(); ++leg) {
      const std::vector<SymbolRecord>& shown = dlg.GetShown(leg);
      for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].GetCode() == codes[leg]) dlg.GetList(leg).SelectAsUser(static_cast<int>(i));
    }
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  }

  DemoProgram program{"zr-helper-symbols"};
  std::function<int(CProductSearchDlg&)> search;
  IZRTradeHelper* trade = nullptr;
  IZRSymbleHelper* symbols = nullptr;
};

TEST_F(ZRHelperSymbolsTest, TheProductSearchesHandBackWhatTheUserChoseAndACancelChangesNothing) {
  const std::vector<SymbolRecord> futures = CProductSearchDlg::LoadProducts(kDealTypeFutures);
  ASSERT_GE(futures.size(), 2u);
  // Not the first product, so that the choice and not the list's start is what comes back.
  const SymbolRecord& wanted = futures[1];
  search = [&](CProductSearchDlg& dlg) { return Choose(dlg, {wanted.GetCode()}); };
  std::string id;
  std::string name;
  EXPECT_EQ(trade->SymbolDlgSearchFuture(nullptr, nullptr, id, name), 1);
  EXPECT_EQ(id, wanted.GetID());
  EXPECT_EQ(name, wanted.GetName());

  search = nullptr;
  std::string kept = id;
  EXPECT_EQ(trade->SymbolDlgSearchFuture(nullptr, nullptr, kept, name), 0);
  EXPECT_EQ(kept, id) << "a cancelled search leaves the caller's product";

  search = [&](CProductSearchDlg& dlg) { return Choose(dlg, {futures[0].GetCode(), wanted.GetCode()}); };
  void* first = nullptr;
  void* second = nullptr;
  int firstCount = 0;
  int secondCount = 0;
  EXPECT_EQ(trade->SymbolDlgSearchFutureM(nullptr, first, firstCount, second, secondCount), 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(firstCount, 1);
  EXPECT_EQ(secondCount, 1);
  EXPECT_EQ(static_cast<const ProductPick*>(first)->symbolId, futures[0].GetID());
  EXPECT_EQ(static_cast<const ProductPick*>(second)->symbolId, wanted.GetID());

  // A code the symbol table knows once is taken without a dialog, with its name.
  std::string stock = "2330";
  std::string stockName;
  EXPECT_EQ(trade->SymbolDlgSearchStock(nullptr, nullptr, stock, stockName), 1);
  EXPECT_EQ(stock, "2330.TW");
  EXPECT_FALSE(stockName.empty());
  EXPECT_NE(stockName, stock);
}

TEST_F(ZRHelperSymbolsTest, ExampleAndQuickTradeSymbolsAreTheMarketsOwn) {
  std::string sample;
  EXPECT_TRUE(trade->GetSampleSymbol(0, sample));
  EXPECT_EQ(sample, "2330.TW");
  ASSERT_TRUE(trade->GetSampleSymbol(1, sample));
  EXPECT_NE(CStockMgr2::arrFutures.GetFutOptSymbolInfo(sample), nullptr) << sample;
  ASSERT_TRUE(trade->GetSampleSymbol(2, sample));
  const CSymbolInfoFutOpt* option = CStockMgr2::arrOption.GetFutOptSymbolInfo(sample);
  ASSERT_NE(option, nullptr) << sample;
  EXPECT_NE(option->m_nCall, 0) << "the example option is a call";
  EXPECT_FALSE(trade->GetSampleSymbol(3, sample));

  std::vector<std::string> quick{"left over"};
  trade->GetQuickSymbols(&quick);
  ASSERT_EQ(quick.size(), 5u);
  // Each near-month alias is read as the contract it stands for.
  EXPECT_EQ(quick[0], "FITXN01.TF");
  EXPECT_EQ(quick[1], "EXF00.TF");
  EXPECT_EQ(quick[2], "FXF00.TF");
  EXPECT_EQ(quick[3], "FIMTXN01.TF");
  CStockKey* index = StockMgr()->AddPoolStockKey("TXO00.TF", 0);
  ASSERT_NE(index, nullptr);
  const long long hundreds = static_cast<long long>(CStockMgr2::StkFieldDouble(index, kFieldLast)) / 100 * 100;
  StockMgr()->DelPoolStockKey("TXO00.TF");
  EXPECT_NE(quick[4].find(std::to_string(hundreds), 1), std::string::npos) << quick[4] << " at " << hundreds;
}

TEST_F(ZRHelperSymbolsTest, SymbolTextsComeFromTheSymbolTable) {
  EXPECT_EQ(symbols->GetSymbolFullID("2330", "TW", 0), "2330.TW");
  EXPECT_EQ(symbols->GetSymbolFullID("2330.TW", "", 0), "2330.TW");
  EXPECT_EQ(symbols->GetSymbolFullID("0000", "TW", 0), "") << "a code the market does not list";
  EXPECT_FALSE(symbols->GetTradeSymbolName("2330.TW", 0).empty());
  EXPECT_EQ(symbols->GetTradeSymbolName("0000.TW", 0), "");
  EXPECT_EQ(symbols->GetVolUnitTypeString(kDealTypeStock, kOrderTradeRegular, "2330.TW", 0),
            LoadString(kReportStrUnitWord));
  EXPECT_EQ(symbols->GetVolUnitTypeString(kDealTypeFutures, 0, "TXF00.TF", 0), "");
}

}  // namespace
