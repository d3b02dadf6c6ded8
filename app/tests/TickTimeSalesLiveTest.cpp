// The demo's tick page (502) in the program's own main frame, after the demo's start and logins, while the
// simulated market trades: the time-and-sales list in the tick pane grows with the trades the stock manager
// relays and holds every trade of the symbol the quote store holds; a best bid/ask board hosted in the pane shows
// the store's best five, and a double click on its ask price fills the frame's order form; on a quoted rate the
// list shows the dealers' quotes with their remarks; a hosted bid/ask table shows the stock's book as the store
// holds it; hosted match statistics show the index's markets as the store holds them; hosted tables show a Hong
// Kong stock's broker queue, an emerging stock's quoting brokers, a future's order statistics and a Hong Kong
// fund's best levels as the store holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/TradeForm.h"
#include "testsupport/StoredQuote.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickBestBuySellWnd.h"
#include "tick/TickMatchStatisticsWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTSWnd.h"
#include "app/tests/TickPageOpen.h"

namespace {

// The market trades faster than the demo's rate, so that every second brings the symbol new trades.
constexpr int kTickPageTradesPerSecond = 2000;

constexpr const char* kTickPageSymbol = "2330.TW";

int StoredTrades() {
  int count = 0;
  return CQuoteStore::GetTickCount(kTickPageSymbol, kTickFreqTrade, count) ? count : -1;
}

std::string StoredText(int field) { return StoredQuoteText(kTickPageSymbol, field); }

TEST(TickTimeSalesLiveTest, TheListFollowsTheTradesAndTheBoardHandsItsAskToTheOrderForm) {
  DemoProgram program{"tick-time-sales"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  auto* list = dynamic_cast<CTickTSWnd*>(pane->GetChild(kTickKindTimeSalesList));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->IsWindowVisible() && StoredTrades() > 0; }, kDemoWaitMs))
      << "the list shows in its place and the symbol's trades arrive";

  // A few seconds of trading: after each the list holds what the store holds.
  const DemoMarketPump fast(kTickPageTradesPerSecond);
  int first = -1;
  for (int second = 0; second < 4; ++second) {
    PumpMessagesUntil([] { return false; }, 1000);
    const int stored = StoredTrades();
    if (first < 0) first = stored;
    EXPECT_EQ(static_cast<int>(list->GetShownList().size()), stored) << "second " << second;
    EXPECT_EQ(list->GetShownList().empty() ? -1 : list->GetShownList().back(), stored - 1);
  }
  EXPECT_GT(StoredTrades(), first) << "the market traded";
  EXPECT_TRUE(RenderToPng(list, (program.Root() / "ts-live.png").string()));

  // A board in the pane, as the quick-trade ladders will host it.
  CTickBestBuySellWnd board;
  board.SetOwnerPane(pane);
  ASSERT_TRUE(board.CreateInPane(pane, kTickKindLast + 1));
  board.MoveWindow(0, 0, 600, 200);
  ASSERT_TRUE(PumpMessagesUntil([] { return !StoredText(kFieldAsk).empty(); }, kDemoWaitMs));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  board.PaintBoard(&dc);
  for (int k = 0; k < kBoardLevels; ++k) {
    EXPECT_EQ(board.GetFieldLook(kFieldBookAskPrice + k, 0).text, StoredText(kFieldBookAskPrice + k)) << k;
    EXPECT_EQ(board.GetFieldLook(kFieldBookBidPrice + k, 0).text, StoredText(kFieldBookBidPrice + k)) << k;
  }
  EXPECT_TRUE(RenderToPng(&board, (program.Root() / "best-bidask-live.png").string()));
  CPoint ask(-1, -1);
  for (const auto& [cell, field] : board.GetClickableCells())
    if (field == kFieldBookAskPrice) ask = cell.CenterPoint();
  ASSERT_NE(ask.x, -1) << "the board shows the best ask";
  // The store changes only while messages are handled: this is the price the board holds at the click.
  const std::string price = StoredText(kFieldBookAskPrice);
  board.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ask.x, ask.y));
  CTradePane* tradePane = CurrentTradePane(frame);
  ASSERT_NE(tradePane, nullptr);
  const COrder* form = CurrentTradeForm(frame);
  ASSERT_NE(form, nullptr) << "the current trade pane has an order-entry form";
  EXPECT_EQ(form->symbolId, kTickPageSymbol);
  EXPECT_DOUBLE_EQ(form->price, std::stod(price));
  EXPECT_TRUE(frame->GetTradePaneManager()->IsTradePaneShown(tradePane->GetID())) << "the order bar is shown";
  board.DestroyWindow();
}

TEST(TickTimeSalesLiveTest, ARatesListShowsItsDealersQuotesWithTheirRemarks) {
  constexpr const char* kRate = "USDTWD.TW";
  DemoProgram program{"tick-rate"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  auto* list = dynamic_cast<CTickTSWnd*>(pane->GetChild(kTickKindTimeSalesList));
  ASSERT_NE(list, nullptr);
  // The person types the rate into the frame's symbol box.
  frame->GetSymbolBox()->SetEditText(kRate);
  frame->GetSymbolBox()->PressKey(VK_RETURN);
  auto quotes = [kRate] {
    int count = 0;
    return CQuoteStore::GetTickCount(kRate, kTickFreqTrade, count) ? count : -1;
  };
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == kRate && quotes() > 0; },
      kDemoWaitMs))
      << "the pane shows the rate and its quotes arrive";
  const DemoMarketPump fast(kTickPageTradesPerSecond);
  PumpMessagesUntil([] { return false; }, 1500);
  const std::vector<int> codes(list->GetColumnCodes(), list->GetColumnCodes() + list->GetColumnCount());
  EXPECT_EQ(codes, (std::vector<int>{'/', '1', '2', 'c'}));
  ASSERT_EQ(static_cast<int>(list->GetShownList().size()), quotes());
  std::vector<QuoteFields> stored;
  ASSERT_TRUE(CQuoteStore::GetTicks(kRate, kTickFreqTrade, stored));
  for (int row = 0; row < static_cast<int>(stored.size()); ++row) {
    const QuoteValue& remark = stored[static_cast<size_t>(row)].at(kTSCodeText);
    ASSERT_TRUE(remark.hasText) << row;
    EXPECT_FALSE(remark.text.empty()) << row;
    EXPECT_EQ(list->GetCellText(nullptr, row, kTSCodeText), remark.text) << row;
  }
  EXPECT_TRUE(RenderToPng(list, (PictureFolder() / "ts-rate-live.png").string()));
}

TEST(TickTimeSalesLiveTest, AHostedBidAskTableShowsTheStocksBookAsTheStoreHoldsIt) {
  DemoProgram program{"tick-ba-table"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  // A table in the pane, as the page's tab shows it: the demo trade user's overseas account may see the book.
  CTickBATableWnd table;
  table.SetOwnerPane(pane);
  ASSERT_TRUE(table.CreateInPane(pane, kTickKindLast + 1));
  table.MoveWindow(0, 0, 560, 420);
  int levels = 0;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return CQuoteStore::GetTickCount(kTickPageSymbol, kBATableFreqBook, levels) && levels > 10; },
      kDemoWaitMs))
      << "the stock's book reaches the store";
  EXPECT_TRUE(table.IsAvailable());
  table.OnSymbolChanged();
  std::vector<QuoteFields> book;
  ASSERT_TRUE(CQuoteStore::GetTicks(kTickPageSymbol, kBATableFreqBook, book));
  int bids = 0, asks = 0;
  for (const QuoteFields& level : book) (level.at(kBATableFieldSide).number == kBATableSideBid ? bids : asks)++;
  EXPECT_EQ(table.GetBidBook().GetUsedCount(), bids);
  EXPECT_EQ(table.GetAskBook().GetUsedCount(), asks);
  ASSERT_GT(bids, 0);
  ASSERT_GT(asks, 0);
  // The highest bid and the lowest ask are the quote's best.
  const CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(table.GetBidBook()[static_cast<size_t>(bids - 1)].GetPrice(), key->GetField(kFieldBookBidPrice));
  EXPECT_EQ(table.GetAskBook()[0].GetPrice(), key->GetField(kFieldBookAskPrice));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  table.DrawBackground(&dc, 1);
  EXPECT_GT(table.GetBookRowsDrawn(), 0);
  EXPECT_TRUE(RenderToPng(&table, (PictureFolder() / "ba-table-stock.png").string()));
  table.DestroyWindow();
}

TEST(TickTimeSalesLiveTest, HostedMatchStatisticsShowTheIndexsMarketsAsTheStoreHoldsThem) {
  constexpr const char* kIndex = "TSE.TW";
  DemoProgram program{"tick-match-statistics"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SetSymbol(kIndex, TRUE, FALSE));
  CTickMatchStatisticsWnd stats;
  stats.SetOwnerPane(pane);
  ASSERT_TRUE(stats.CreateInPane(pane, kTickKindLast + 1));
  stats.MoveWindow(0, 0, 560, 240);
  // Every market's series reaches the store with the index's trades.
  const int series[] = {kBATableFreqMarket1, kBATableFreqMarket2, kBATableFreqMarket3, kBATableFreqMarket4Part2,
                        kBATableFreqMarket4Part3};
  auto newest = [&](int frequency, std::vector<QuoteFields>& records) {
    return CQuoteStore::GetTicks(kIndex, frequency, records) && !records.empty();
  };
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        std::vector<QuoteFields> records;
        for (int f : series)
          if (!newest(f, records)) return false;
        return true;
      },
      kDemoWaitMs))
      << "the index's market statistics reach the store";
  stats.OnSymbolChanged();
  const CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  // The traded volume of rows 1 to 3 and of the fourth market's two parts is the newest record's of its series,
  // row 4 their sum; what the window shows is what the key took from the store in the same moment.
  std::vector<QuoteFields> records;
  const struct {
    int row;
    int frequency;
  } rows[] = {{1, kBATableFreqMarket1}, {2, kBATableFreqMarket2}, {3, kBATableFreqMarket3},
              {5, kBATableFreqMarket4Part2}, {6, kBATableFreqMarket4Part3}};
  int parts = 0;
  for (const auto& row : rows) {
    const int held = key->GetTickCurrentIndex(row.frequency);
    ASSERT_TRUE(CQuoteStore::GetTicks(kIndex, row.frequency, records));
    ASSERT_GE(static_cast<int>(records.size()), held);
    ASSERT_GT(held, 0) << row.row;
    const int traded = records[static_cast<size_t>(held - 1)].at(kBATableCodeTradeVolume).number;
    if (row.row > 4) parts += traded;
    EXPECT_EQ(stats.GetStatisticText(2, row.row), CTickBATableWnd::FormatScaledCount(traded)) << row.row;
    EXPECT_NE(stats.GetStatisticText(3, row.row), "--") << row.row;
  }
  EXPECT_EQ(stats.GetStatisticText(2, 4), CTickBATableWnd::FormatScaledCount(parts));
  // The traded volume and the trade count of a market tell different things: the index trades many units at a
  // time.
  for (int row = 1; row <= 3; ++row)
    EXPECT_NE(stats.GetStatisticText(2, row), stats.GetStatisticText(3, row)) << "成交量 and 成交筆數, row " << row;
  // The quoted volumes of the parts add up to the market's.
  QuoteValue whole;
  ASSERT_TRUE(CQuoteStore::GetQuoteField(kIndex, kMatchFieldMarket1, whole));
  int quoted = 0;
  for (int field : {kMatchFieldMarket2, kMatchFieldMarket3, kMatchFieldPart2, kMatchFieldPart3}) {
    QuoteValue part;
    ASSERT_TRUE(CQuoteStore::GetQuoteField(kIndex, field, part)) << field;
    quoted += part.number;
  }
  EXPECT_EQ(quoted, whole.number);
  EXPECT_NE(stats.GetStatisticText(1, 1), "--");
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  stats.DrawBackground(&dc, 1);
  EXPECT_EQ(stats.GetRowsDrawn(), kMatchRows);
  EXPECT_TRUE(RenderToPng(&stats, (PictureFolder() / "match-statistics.png").string()));
  stats.DestroyWindow();
}

TEST(TickTimeSalesLiveTest, AnIndexShownAgainHasItsMarketStatisticsAtOnceNotWithItsNextTrade) {
  // OTC.TW: no other window of the demo's tick page holds it (the chart's benchmark is TSE.TW).
  constexpr const char* kIndex = "OTC.TW";
  DemoProgram program{"tick-ba-index-again"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  int count = 0;
  ASSERT_TRUE(pane->SetSymbol(kIndex, TRUE, FALSE));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return CQuoteStore::GetTickCount(kIndex, kBATableFreqMarket1, count) && count > 0; }, kDemoWaitMs))
      << "the market's statistics reach the store";
  // Away: the index's last key goes, and the store lets go of its series with it.
  ASSERT_TRUE(pane->SetSymbol("2330.TW", TRUE, FALSE));
  ASSERT_TRUE(CQuoteStore::GetTickCount(kIndex, kBATableFreqMarket1, count));
  ASSERT_EQ(count, 0) << "nothing else holds the index";
  // Back: the table has the statistics before any notice of the market is handled (the index's statistics come
  // by the minute, so waiting for the next one showed "--" in every cell until then).
  ASSERT_TRUE(pane->SetSymbol(kIndex, TRUE, FALSE));
  CTickBATableWnd table;
  table.SetOwnerPane(pane);
  ASSERT_TRUE(table.CreateInPane(pane, kTickKindLast + 1));
  table.OnSymbolChanged();
  const CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_GT(key->GetTickCurrentIndex(kBATableFreqMarket1), 0);
  table.DestroyWindow();
}

TEST(TickTimeSalesLiveTest, AHostedIndexTableShowsItsMarketsNewestStatisticsAsTheStoreHoldsThem) {
  constexpr const char* kIndex = "TSE.TW";
  DemoProgram program{"tick-ba-index"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SetSymbol(kIndex, TRUE, FALSE));
  CTickBATableWnd table;
  table.SetOwnerPane(pane);
  ASSERT_TRUE(table.CreateInPane(pane, kTickKindLast + 1));
  table.MoveWindow(0, 0, 560, 420);
  std::vector<QuoteFields> records;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return CQuoteStore::GetTicks(kIndex, kBATableFreqMarket1, records) && !records.empty(); }, kDemoWaitMs))
      << "the whole market's statistics reach the store";
  EXPECT_TRUE(table.IsAvailable());
  table.OnMarketButton(1);
  table.OnSymbolChanged();
  const CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  const int held = key->GetTickCurrentIndex(kBATableFreqMarket1);
  ASSERT_GT(held, 0);
  ASSERT_TRUE(CQuoteStore::GetTicks(kIndex, kBATableFreqMarket1, records));
  ASSERT_GE(static_cast<int>(records.size()), held);
  // The newest record the key took and the day's first, field by field, and the difference of the sides.
  const QuoteFields& newest = records[static_cast<size_t>(held - 1)];
  std::string text;
  for (int code : {40, 41, 42, 43, 97, 98})
    EXPECT_EQ(table.GetStatValue(code, text, FALSE), newest.at(code).number) << code;
  EXPECT_EQ(table.GetStatValue(115, text, FALSE), newest.at(40).number - newest.at(42).number);
  EXPECT_EQ(table.GetStatValue(40, text, TRUE), records[0].at(40).number);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  table.DrawBackground(&dc, 1);
  EXPECT_EQ(table.GetStatRowsDrawn(), 10);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_TRUE(RenderToPng(&table, (PictureFolder() / "ba-table-index.png").string()));
  table.DestroyWindow();
}

// A bid/ask table hosted in the tick pane on a symbol, once the series the table reads reached the store.
bool HostTable(CTickPaneWnd* pane, CTickBATableWnd& table, const char* symbol, int series) {
  if (!pane->SetSymbol(symbol, TRUE, FALSE)) return false;
  table.SetOwnerPane(pane);
  if (!table.CreateInPane(pane, kTickKindLast + 1)) return false;
  table.MoveWindow(0, 0, 560, 420);
  int count = 0;
  return PumpMessagesUntil([&] { return CQuoteStore::GetTickCount(symbol, series, count) && count > 0; },
                           kDemoWaitMs);
}

TEST(TickTimeSalesLiveTest, HostedBrokerAndContractTablesShowWhatTheStoreHolds) {
  DemoProgram program{"tick-ba-brokers"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  {
    // The Hong Kong queue: a level's lines are the broker count of its longer side.
    CTickBATableWnd table;
    ASSERT_TRUE(HostTable(pane, table, "0700.HK", kBrokerQueueExplicitSeries)) << "the queue reaches the store";
    EXPECT_TRUE(table.IsAvailable());
    table.OnSymbolChanged();
    const CTickHKBrokerData& queue = table.GetBrokerQueue();
    ASSERT_GT(queue.GetBidLevelCount() + queue.GetAskLevelCount(), 0);
    const int levels = std::max(queue.GetBidLevelCount(), queue.GetAskLevelCount());
    ASSERT_EQ(static_cast<int>(table.GetQueueLevelLines().size()), levels);
    for (int level = 0; level < levels; ++level)
      EXPECT_EQ(table.GetQueueLevelLines()[static_cast<size_t>(level)],
                std::max(queue.GetBrokerCount(level, 0), queue.GetBrokerCount(level, 1)))
          << level;
    // The brokers' names come with the queue.
    for (int level = 0; level < levels; ++level)
      for (int side = 0; side < 2; ++side)
        for (int b = 0; b < queue.GetBrokerCount(level, side); ++b)
          EXPECT_FALSE(table.GetQueueBrokerName(queue.GetBrokerNumber(level, side, b)).empty()) << level << side;
    table.DrawBackground(&dc, 1);
    EXPECT_GT(table.GetQueueLinesDrawn(), 0);
    EXPECT_TRUE(RenderToPng(&table, (PictureFolder() / "hk-broker-queue.png").string()));
    table.DestroyWindow();
  }
  {
    // The emerging stock: one row per information tick, by side, with the brokers' names.
    CTickBATableWnd table;
    ASSERT_TRUE(HostTable(pane, table, "6547.TW", kBATableFreqBrokerQuotes)) << "the brokers' quotes reach the store";
    EXPECT_TRUE(table.IsAvailable());
    table.OnSymbolChanged();
    std::vector<QuoteFields> quotes;
    ASSERT_TRUE(CQuoteStore::GetTicks("6547.TW", kBATableFreqBrokerQuotes, quotes));
    int bids = 0, asks = 0;
    for (const QuoteFields& q : quotes) (q.at(kBATableFieldSide).number == kBATableSideBid ? bids : asks)++;
    EXPECT_EQ(table.GetBrokerRowCount(0), bids);
    EXPECT_EQ(table.GetBrokerRowCount(1), asks);
    ASSERT_GT(bids, 0);
    EXPECT_FALSE(table.GetBrokerRow(0, 0)->GetName().empty());
    table.DrawBackground(&dc, 1);
    EXPECT_GT(table.GetBrokerRowsDrawn(), 0);
    EXPECT_TRUE(RenderToPng(&table, (PictureFolder() / "ba-table-emerging.png").string()));
    table.DestroyWindow();
  }
  {
    // The future: its order statistics are the quote's.
    CTickBATableWnd table;
    ASSERT_TRUE(HostTable(pane, table, "TXF00.TF", kBATableFreqMarket1Fallback)) << "the order totals reach the store";
    EXPECT_TRUE(table.IsAvailable());
    table.OnSymbolChanged();
    int colour = 0;
    QuoteValue bids;
    ASSERT_TRUE(CQuoteStore::GetQuoteField("TXF00.TF", 40, bids));
    EXPECT_EQ(table.GetContractCellText(40, FALSE, colour), std::to_string(bids.number));
    table.DrawBackground(&dc, 1);
    EXPECT_EQ(table.GetStatRowsDrawn(), 10);
    EXPECT_TRUE(RenderToPng(&table, (PictureFolder() / "ba-table-futures.png").string()));
    table.DestroyWindow();
  }
  {
    // A Hong Kong fund without a queue: the best N its extended attribute gives, as the quote holds them.
    constexpr const char* kFund = "2828.HK";
    CTickBATableWnd table;
    ASSERT_TRUE(pane->SetSymbol(kFund, TRUE, FALSE));
    table.SetOwnerPane(pane);
    ASSERT_TRUE(table.CreateInPane(pane, kTickKindLast + 1));
    table.MoveWindow(0, 0, 560, 420);
    QuoteValue bid;
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return CQuoteStore::GetQuoteField(kFund, kFieldBookBidPrice + 2, bid) && bid.number > 0; },
        kDemoWaitMs))
        << "the fund's best levels reach the store";
    EXPECT_TRUE(table.IsAvailable());
    table.OnSymbolChanged();
    EXPECT_EQ(table.GetQuoteLevels(), 3);
    const CStockKey* key = pane->GetStockKey();
    ASSERT_NE(key, nullptr);
    for (int k = 0; k < 3; ++k) {
      int colour = 0, back = 0;
      std::string text;
      key->GetFieldString(kFieldBookBidPrice + k, text, 0);
      EXPECT_EQ(table.GetValueText(kFieldBookBidPrice + k, FALSE, colour, back), text) << k;
      EXPECT_NE(table.GetValueText(kFieldBookAskVolume + k, FALSE, colour, back), "--") << k;
    }
    table.DrawBackground(&dc, 1);
    EXPECT_EQ(table.GetBookRowsDrawn(), 3);
    EXPECT_TRUE(table.WasWide());
    EXPECT_TRUE(RenderToPng(&table, (PictureFolder() / "ba-table-hk-fund.png").string()));
    table.DestroyWindow();
  }
  {
    // Back on the future after the pane left it: the store let go of its series with the last key, and the
    // market's order totals come again, so the table shows them as before.
    CTickBATableWnd table;
    ASSERT_TRUE(HostTable(pane, table, "TXF00.TF", kBATableFreqMarket1Fallback)) << "the order totals come again";
    table.OnSymbolChanged();
    int colour = 0;
    QuoteValue bids;
    ASSERT_TRUE(CQuoteStore::GetQuoteField("TXF00.TF", 40, bids));
    EXPECT_EQ(table.GetContractCellText(40, FALSE, colour), std::to_string(bids.number));
    EXPECT_GT(table.GetStockKey()->GetTickCurrentIndex(kBATableFreqMarket1Fallback), 0) << "the key holds them";
    table.DrawBackground(&dc, 1);
    EXPECT_EQ(table.GetStatRowsDrawn(), 10);
    table.DestroyWindow();
  }
}

}  // namespace
