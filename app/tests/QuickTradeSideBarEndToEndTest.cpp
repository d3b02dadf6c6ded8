// The quick-trade side bars on the demo, against the broker the program runs inside itself: on TXF00.TF the
// futures bar starts with the near-month futures, its system list button loads the futures of the system list,
// and after two buys and a sell of which one buy fills its order table counts them, its open-position row shows
// the long contract, the average cost is the fill's price and the profit is the contract's points value times the
// move since; on 2330.TW the stock bar's holdings line shows what the holdings query read, a click on a holding
// puts its quantity into the order bar's box and hands it its trade kind, and the stock-information box shows the
// order a click would send. Pictures of the dialog with each side bar are written for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FrameMgr.h"
#include "controls/tests/WindowPicture.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/QuickBarBase4.h"
#include "ext/trade/QuickTradeInfoWnd.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimStockBook.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QTSideBar4.h"
#include "trade/quicktrade/QTSideBarFigures4.h"
#include "trade/quicktrade/QTSideBar4Stk.h"
#include "trade/quicktrade/QTSideBarIds4.h"
#include "trade/quicktrade/QTSideTable4.h"
#include "trade/quicktrade/QTStockInfo4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "testsupport/QuickTradeLadderDemo.h"


namespace quick_trade_side_bar_e2e {

constexpr const char* kFutures = "TXF00.TF";
constexpr const char* kStock = "2330.TW";
constexpr int kMarketSeed = 7;
constexpr int kMarketRate = 1;
constexpr int kMarketStepMs = 200;
// The Taiwan index futures' value of one point.
constexpr double kIndexFuturesPointValue = 200;
// The Taiwan stocks' board lot: a holding line counts lots.
constexpr int kStockLot = 1000;
constexpr int kHeldLots = 12;

int Number(const std::string& text) { return std::atoi(text.c_str()); }

void SavePicture(CFrameMgr* manager, const char* name) {
  WindowPicture picture(manager->GetQuickTradeWindow(0));
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / name).string()));
}

TEST(QuickTradeSideBarEndToEndTest, TheFuturesBarCountsTheOrdersAndShowsThePositionItsCostAndItsProfit) {
  DemoMarketClock clock(kMarketSeed, kMarketRate);
  DemoProgram program{"quick-trade-side-bar"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  CFrameMgr* manager = program.FrameMgr();
  CQuickTradeWnd4* window = quick_trade_demo::OpenLadderOn(frame, manager, 1, kFutures);
  ASSERT_NE(window, nullptr);
  auto* bar = dynamic_cast<CQTSideBar4*>(window->GetActiveBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  CRect ladder;
  CRect side;
  window->GetLadder()->GetWindowRect(&ladder);
  bar->GetWindowRect(&side);
  EXPECT_EQ(side.left, ladder.right) << "the bar stands right of the ladder";

  // The near-month futures are the bar's own products; the system list button loads the list's futures.
  ASSERT_FALSE(bar->GetProdList().empty());
  CStockKey* near = StockMgr()->GetPoolStockKey("FITXN*1.TF");
  ASSERT_NE(near, nullptr) << "the bar holds the near-month alias";
  EXPECT_EQ(bar->GetProdList().front(), near->GetAttr().GetReadID());
  // The bar's own list: the four near-month futures as their read ids, then the call at the money of the index
  // options' near month, which the market's groups list.
  const std::vector<std::string>& products = bar->GetProdList();
  ASSERT_EQ(products.size(), 5u);
  CStockKey* mini = StockMgr()->GetPoolStockKey("FIMTXN*1.TF");
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(products[1], "EXF00.TF") << "the electronics near month";
  EXPECT_EQ(products[2], "FXF00.TF") << "the finance near month";
  EXPECT_EQ(products[3], mini->GetAttr().GetReadID());
  StockMgr()->AddPoolStockKey("TXO00.TF", 0);
  const std::string strike = CQTSideBarFigures4::StrikeText(StockMgr()->GetPriceNow("TXO00.TF"));
  StockMgr()->DelPoolStockKey("TXO00.TF");
  EXPECT_EQ(products[4], "TXO" + strike + "C.TF") << "the option target's price rounded down to the strike";
  PumpMessagesUntil([] { return false; }, 200);
  SavePicture(manager, "quick-trade-side-bar-defaults.png");
  bar->SendMessage(WM_COMMAND, IDC_QTBAR_SYSTEM_LIST, 0);
  bool listed = false;
  for (const CSymbolType4& entry : bar->GetRecentList().Entries()) {
    EXPECT_NE(entry.symbol.find(".TF"), std::string::npos) << entry.symbol << ": only futures and options";
    if (entry.symbol == kFutures) listed = true;
  }
  EXPECT_TRUE(listed) << "the system list holds " << kFutures;
  EXPECT_GE(bar->GetRecentList().Size(), 4u);
  EXPECT_FALSE(bar->GetGridText(0).empty()) << "the products are buttons";

  // The day's counts before the test's orders.
  int before[4][2];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) before[r][c] = Number(bar->GetOrderText(r, CQTSideBar4::kColBuy + c));
  const int longBefore = Number(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColBuy));

  // A buy and a sell away from the market rest; a buy above it fills.
  CQTPriceWnd4* ladderWnd = window->GetLadder();
  const CQTLadderRows& rows = ladderWnd->GetRows();
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, ladderWnd->RowPrice(rows.GetLastRow() + 10)), 0);
  ASSERT_NE(window->PlaceOrder(kOrderSideSell, kOrderPriceLimit, ladderWnd->RowPrice(rows.GetLastRow() - 10)), 0);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, ladderWnd->RowPrice(rows.GetLastRow() - 5)), 0);
  const bool counted = PumpMessagesUntil(
      [&] {
        if (broker->FutureOrders().back().matched == 0) HQTestAdvance(kMarketStepMs);
        return Number(bar->GetOrderText(0, CQTSideBar4::kColBuy)) == before[0][0] + 2 &&
               Number(bar->GetOrderText(0, CQTSideBar4::kColSell)) == before[0][1] + 1 &&
               Number(bar->GetOrderText(3, CQTSideBar4::kColBuy)) == before[3][0] + 1 &&
               Number(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColBuy)) == longBefore + 1;
      },
      kDemoWaitMs);
  ASSERT_TRUE(counted) << "ordered " << bar->GetOrderText(0, 1) << "/" << bar->GetOrderText(0, 2) << ", filled "
                       << bar->GetOrderText(3, 1) << ", long " << bar->GetOrderText(5, 1);
  EXPECT_EQ(Number(bar->GetOrderText(1, CQTSideBar4::kColBuy)), before[1][0]) << "nothing cancelled";
  EXPECT_EQ(Number(bar->GetOrderText(2, CQTSideBar4::kColBuy)), before[2][0] + 1) << "one buy works";
  EXPECT_EQ(Number(bar->GetOrderText(2, CQTSideBar4::kColSell)), before[2][1] + 1) << "the sell works";
  EXPECT_EQ(Number(bar->GetOrderText(3, CQTSideBar4::kColSell)), before[3][1]);

  // The position: one long contract at the fill's price; the profit is the move since times the points value.
  ASSERT_FALSE(window->GetPositions().empty());
  const COrder& position = *window->GetPositions().front();
  if (window->GetPositions().size() == 1 && position.quantity == 1) {
    EXPECT_EQ(bar->GetAverageText(), StrFormat("%.2f", position.price));
  }
  PumpMessagesUntil([] { return false; }, 300);
  const std::string held = position.symbolId;
  bar->UpdateProfit(held);
  double expected = 0;
  for (const auto& record : window->GetPositions()) {
    if (record->symbolId != held || (record->flag & 0x10) == 0) continue;
    const double now = StockMgr()->GetPriceNow(held);
    const double move = record->side == 'B' ? now - record->price : record->price - now;
    expected += move * kIndexFuturesPointValue * record->quantity;
  }
  EXPECT_EQ(bar->GetProfitText(), StrFormat("%.2f", expected)) << held;
  SavePicture(manager, "quick-trade-side-bar-futures.png");
}

TEST(QuickTradeSideBarEndToEndTest, TheStockBarShowsTheHoldingsAndTheBoxTheOrdersAmount) {
  DemoMarketClock clock(kMarketSeed, kMarketRate);
  DemoProgram program{"quick-trade-side-bar-stock"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  CFrameMgr* manager = program.FrameMgr();
  CQuickTradeWnd4* window = quick_trade_demo::OpenLadderOn(frame, manager, 0, kStock);
  ASSERT_NE(window, nullptr);
  auto* bar = dynamic_cast<CQTSideBar4Stk*>(window->GetActiveBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(bar->GetOrderTable()->GetRowCount(), 4) << "a stock shows four order rows";
  CTradeDlg* form = window->GetToolBar()->GetActiveBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(form, nullptr);
  // Twelve lots, of which the market fills what it trades: the holding is a number of lots, no preset's digit.
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kHeldLots * kStockLot)));

  // The box under the order bar shows the order a click would send: the stock, a buy, its price and amount.
  CQTStockInfo4* box = window->GetStockInfo();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !box->GetStrip().GetInfoText().empty(); }, kDemoWaitMs));
  CRect boxPlace;
  box->GetClientRect(&boxPlace);
  EXPECT_EQ(boxPlace.Height(), CQTStockInfo4::kHeight);
  EXPECT_EQ(box->GetSymbol(), kStock);
  const std::string info = box->GetStrip().GetInfoText();
  EXPECT_EQ(info.rfind(kStock, 0), 0u) << info;
  EXPECT_GT(box->GetStrip().GetAmount(), 0) << info;

  // A buy above the market fills; the holdings query that follows fills the holdings line with the window's
  // three holding kinds in trading units.
  const CQTLadderRows& rows = window->GetLadder()->GetRows();
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, window->GetLadder()->RowPrice(rows.GetLastRow() - 5)), 0);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        if (broker->StockOrders().back().matched == 0) HQTestAdvance(kMarketStepMs);
        return broker->StockOrders().back().matched > 0;
      },
      kDemoWaitMs));
  // The broker's own book: the account's cash holding of the stock is its day's filled buys less its filled sells,
  // in lots (the demo account holds nothing of it at the start); it trades no margin or short orders here.
  const auto brokerHeldLots = [&] {
    int lots = 0;
    for (const CSimStockBook::Order& order : broker->StockOrders())
      if (order.stock == std::string(kStock).substr(0, 4) && CSimStockBook::Unit(order.kind) == kStockLot &&
          order.kind != CSimStockBook::kHoldingOwnType)
        lots += (order.side == "B" ? 1 : -1) * order.matched;
    return lots;
  };
  // A stock fill does not read the holdings again; the bar's reload button does, as a person presses it. The
  // market may fill more of the order after an answer: the person presses it again until the bar and the book agree.
  int heldLots = 0;
  bar->GetReloadButton()->Click();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        if (window->IsQueryPending(1)) return false;
        heldLots = brokerHeldLots();
        if (heldLots > 0 && bar->GetHoldingText(1) == std::to_string(heldLots)) return true;
        bar->GetReloadButton()->Click();
        return false;
      },
      kDemoWaitMs))
      << "the day's buy is held: " << bar->GetHoldingText(1) << " shown, " << heldLots << " at the broker";
  ASSERT_GT(heldLots, 0);
  const int expected[CQTSideBar4Stk::kHoldingPairs] = {heldLots, 0, 0};
  for (int p = 0; p < CQTSideBar4Stk::kHoldingPairs; ++p)
    EXPECT_EQ(bar->GetHoldingText(2 * p + 1), std::to_string(expected[p])) << p;
  EXPECT_GE(Number(bar->GetOrderText(0, CQTSideBar4::kColBuy)), 1) << "the order counts in lots";

  // A click on the third holding hands its trade kind to the order bar; it holds nothing, so the quantity the
  // user typed stays.
  CEdit* quantityBox = form->GetDlgItemAs<CEdit>(kTradeBarQuantityId);
  ASSERT_TRUE(quantityBox->TypeText("7"));
  ASSERT_TRUE(bar->GetHoldingsTable()->ClickRowAsUser(0, bar->GetHoldingsTable()->GetColumn(5)));
  EXPECT_EQ(form->GetDealHelper()->EditOrder().tradeType, CQTSideBar4Stk::kHoldingKinds[2]);
  EXPECT_EQ(quantityBox->GetWindowText(), "7");
  // A click on the held quantity puts that quantity (in the box's shares) into the order bar's box, whatever
  // the presets hold, and the next order from the ladder is for all of it.
  ASSERT_TRUE(bar->GetHoldingsTable()->ClickRowAsUser(0, bar->GetHoldingsTable()->GetColumn(1)));
  EXPECT_EQ(form->GetDealHelper()->EditOrder().tradeType, CQTSideBar4Stk::kHoldingKinds[0]);
  EXPECT_EQ(quantityBox->GetWindowText(), std::to_string(heldLots * kStockLot));
  const size_t booked = broker->StockOrders().size();
  ASSERT_NE(window->PlaceOrder(kOrderSideSell, kOrderPriceLimit, window->GetLadder()->RowPrice(rows.GetLastRow() - 10)), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->StockOrders().size() > booked; }, kDemoWaitMs));
  EXPECT_EQ(broker->StockOrders().back().side, "S");
  EXPECT_EQ(broker->StockOrders().back().qty, heldLots) << "the whole holding, in lots";
  SavePicture(manager, "quick-trade-side-bar-stock.png");
}

}  // namespace quick_trade_side_bar_e2e
