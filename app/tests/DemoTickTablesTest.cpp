// The tick table with column sets on the demo's tick page set (502), in the program's own main frame started
// through the program's start-up with kv.ini's EditSystemPage set and logged in over the simulated market: the
// futures page offers it among its tabs; its depth view shows the contract's levels, the market's order statistics
// reaching the key its statistics grid reads; its table view, chosen with its button, lists the contract's trades
// and follows a few minutes of simulated trading, the newest row the market's newest trade. Pictures:
// depth-view.png and tick-table.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/MarketMinutes.h"
#include "app/tests/TickPageOpen.h"
#include "ext/marketdata/HQBoardTicks.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "tick/HTSTableRows.h"
#include "tick/TickDepthStats.h"
#include "tick/TickHTCTableWnd.h"
#include "tick/TickHTSTableWnd.h"
#include "tick/TickModeData.h"
#include "ext/base/RcFile.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"
#include "tick/TSCellRules.h"

namespace demoticktables_test {

constexpr int kWaitMs = 10000;
// The tick page set's futures page over the near-month index future.
constexpr int kFuturesPage = 1;
constexpr const char* kFuturesSymbol = "TXF00.TF";
constexpr std::uint64_t kSeed = 1277;
constexpr int kRate = 40;

struct MarketGivenBack {
  ~MarketGivenBack() { HQTestResetAsNew(); }
};

// The time text of the newest trade-table entry the key holds.
std::string NewestTradeTime(const CStockKey* key) {
  std::string text;
  const int count = key->GetTickCurrentIndex(CHTSTableRows::kSeries);
  if (count > 0) CTSCellRules::TickFieldText(key, CHTSTableRows::kSeries, count - 1, kTickFieldTime, text, 0);
  return text;
}

TEST(DemoTickTablesTest, TheFuturesPagesTickTableShowsTheDepthAndFollowsTheTradesWithEditSystemPage) {
  HQTestReset(kSeed);
  MarketGivenBack givenBack;
  HQTestSetRate(kRate);
  DemoProgram program{"tick-tables"};
  ASSERT_TRUE(WritePrivateProfileStringA("App", "EditSystemPage", "1", (program.Install() / "kv.ini").string()));
  ASSERT_NE(StartOnTickPage(program), nullptr);
  RunMarketMinutes(2);
  CTickPaneWnd* pane = OpenTickSetPage(program.MainFrame(0), kFuturesPage, CTickHTSTableWnd::kKind);
  ASSERT_NE(pane, nullptr) << "the futures page offers the tick table";
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == kFuturesSymbol; }, kWaitMs));
  auto* table = ShowTickKind<CTickHTSTableWnd>(pane, CTickHTSTableWnd::kKind);
  ASSERT_NE(table, nullptr);
  const CStockKey* key = pane->GetStockKey();

  // The depth view: the header and as many of the five levels as the pane's place holds, the book's volumes
  // scaling their bars.
  ASSERT_TRUE(PumpMessagesUntil([&] { return table->GetDrawnDepthRows() >= 3; }, kWaitMs))
      << "type " << key->GetAttr().GetSymbolType() << ", caption " << table->WasCaptionDrawn();
  EXPECT_FALSE(table->WasCaptionDrawn());
  EXPECT_GT(CTickDepthStats::MaxDepthQuantity(key), 0) << "the contract's book has volumes";
  EXPECT_GT(key->GetField(CTickDepthStats::kBidPriceField), 0);
  EXPECT_LT(key->GetField(CTickDepthStats::kBidPriceField), key->GetField(CTickDepthStats::kAskPriceField));
  // The market's order statistics reach the key the statistics grid reads.
  ASSERT_GT(key->GetTickCurrentIndex(CTickDepthStats::kStatsSeries), 0);
  EXPECT_NE(CTickDepthStats::StatValue(key, CTickDepthStats::kStatBidCount).text, "--");
  EXPECT_TRUE(WriteWindowPicture(table, "depth-view.png"));

  // The table view, chosen with its button as a person clicks it.
  CKVTwoStateBtn* button = table->GetViewButton(CTickHTSTableWnd::kTableView);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsWindowVisible());
  button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  ASSERT_EQ(table->GetView(), CTickHTSTableWnd::kTableView);
  table->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const size_t rowsBefore = table->GetShownRows().size();
  ASSERT_GT(rowsBefore, 0u) << "the contract's trades of the day so far";
  ASSERT_FALSE(table->GetDrawnRows().empty());
  EXPECT_EQ(table->GetDrawnRows().back()[0].text, NewestTradeTime(key)) << "oldest first, the newest at the bottom";

  // A few minutes of trading: the rows follow, the newest row the market's newest trade.
  RunMarketMinutes(3);
  ASSERT_TRUE(PumpMessagesUntil([&] { return table->GetShownRows().size() > rowsBefore; }, kWaitMs));
  EXPECT_EQ(static_cast<int>(table->GetShownRows().size()), key->GetTickCurrentIndex(CHTSTableRows::kSeries));
  table->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_FALSE(table->GetDrawnRows().empty());
  EXPECT_EQ(table->GetDrawnRows().back()[0].text, NewestTradeTime(key));
  EXPECT_TRUE(WriteWindowPicture(table, "tick-table.png"));
}

// A dealers' rate entered on the futures page: its tick table lists the rate's quotes with the remark column, each
// row naming the dealer who posted the quote as the market's feed gives it.
TEST(DemoTickTablesTest, AQuotedRatesTickTableNamesEachQuotesDealer) {
  HQTestReset(kSeed);
  MarketGivenBack givenBack;
  HQTestSetRate(kRate);
  DemoProgram program{"tick-table-rate"};
  ASSERT_TRUE(WritePrivateProfileStringA("App", "EditSystemPage", "1", (program.Install() / "kv.ini").string()));
  ASSERT_NE(StartOnTickPage(program), nullptr);
  RunMarketMinutes(3);
  CTickPaneWnd* pane = OpenTickSetPage(program.MainFrame(0), kFuturesPage, CTickHTSTableWnd::kKind);
  ASSERT_NE(pane, nullptr);
  constexpr const char* kDealerRate = "USDTWD.TW";
  ASSERT_TRUE(pane->SetSymbol(kDealerRate, TRUE, FALSE));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == kDealerRate; }, kWaitMs));
  auto* table = ShowTickKind<CTickHTSTableWnd>(pane, CTickHTSTableWnd::kKind);
  ASSERT_NE(table, nullptr);
  if (table->GetView() != CTickHTSTableWnd::kTableView) {
    CKVTwoStateBtn* button = table->GetViewButton(CTickHTSTableWnd::kTableView);
    ASSERT_NE(button, nullptr);
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }
  ASSERT_EQ(table->GetView(), CTickHTSTableWnd::kTableView);
  // The service's quotes of the rate, each with its dealer's name.
  std::vector<HQTickEntry> quotes;
  ASSERT_TRUE(HQGetBoardTicks(kDealerRate, 1, 0, &quotes));
  ASSERT_FALSE(quotes.empty()) << "the dealers posted quotes";
  std::vector<std::string> dealers;
  for (const HQTickEntry& quote : quotes)
    for (const HQTickValue& v : quote)
      if (v.field == 99) dealers.push_back(v.text);
  ASSERT_EQ(dealers.size(), quotes.size());
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        table->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const int held = pane->GetStockKey()->GetTickCurrentIndex(CHTSTableRows::kSeries);
        return !table->GetDrawnRows().empty() && static_cast<int>(table->GetShownRows().size()) == held;
      },
      kWaitMs));
  const auto& rows = table->GetDrawnRows();
  ASSERT_EQ(rows.back().size(), 4u) << "time, bid, ask and the remark";
  // Oldest first: the last drawn row is the newest quote, the rows above it the ones before.
  const size_t shown = table->GetShownRows().size();
  ASSERT_LE(shown, dealers.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string& dealer = dealers[shown - rows.size() + r];
    EXPECT_FALSE(dealer.empty());
    EXPECT_EQ(rows[r][3].text, dealer) << r;
  }
  EXPECT_TRUE(WriteWindowPicture(table, "tick-table-rate.png"));
}

TEST(DemoTickTablesTest, TheFuturesPagesMultiSymbolTableListsTheRelatedContractsTradesInGroups) {
  HQTestReset(kSeed);
  MarketGivenBack givenBack;
  HQTestSetRate(kRate);
  DemoProgram program{"multi-symbol-table"};
  ASSERT_TRUE(WritePrivateProfileStringA("App", "EditSystemPage", "1", (program.Install() / "kv.ini").string()));
  ASSERT_NE(StartOnTickPage(program), nullptr);
  RunMarketMinutes(2);
  CTickPaneWnd* pane = OpenTickSetPage(program.MainFrame(0), kFuturesPage, CTickHTCTableWnd::kKind);
  ASSERT_NE(pane, nullptr) << "the futures page offers the multi-symbol table";
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == kFuturesSymbol; }, kWaitMs));
  auto* table = ShowTickKind<CTickHTCTableWnd>(pane, CTickHTCTableWnd::kKind);
  ASSERT_NE(table, nullptr);
  // The page's layout: the related contracts' trades in groups, newest first or last by the order button.
  ASSERT_NE(table->GetLayout(), nullptr);
  EXPECT_EQ(table->GetLayout()->type, 4);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !table->GetDrawnRows().empty(); }, kWaitMs))
      << "rows " << table->GetRows().size() << ", entries "
      << pane->GetStockKey()->GetTickCurrentIndex(table->GetLayout()->series) << ", caption " << table->WasCaptionDrawn()
      << ", visible rows " << table->GetVisibleRowCount();
  const size_t rowsBefore = table->GetRows().size();
  EXPECT_EQ(static_cast<int>(rowsBefore), pane->GetStockKey()->GetTickCurrentIndex(table->GetLayout()->series));
  // Layout 4: time, symbol, price, volume; every row names another contract the program knows, with its price.
  const std::string missing = LoadString(kTSStrMissing);
  for (const auto& row : table->GetDrawnRows()) {
    ASSERT_EQ(row.size(), 4u);
    EXPECT_FALSE(row[1].text.empty());
    EXPECT_NE(row[1].text, kFuturesSymbol);
    EXPECT_NE(row[2].text, missing) << row[1].text;
  }
  EXPECT_FALSE(table->GetDrawnBoxes().empty());
  // A related contract's price is at its own scale: near its reference price, whatever the pane's decimals.
  const CStockKey* key = pane->GetStockKey();
  const int newest = table->GetRows().back().index;
  std::string related;
  key->GetTickFieldString(table->GetLayout()->series, newest, kFieldSymbolID, related);
  QuoteValue reference;
  ASSERT_TRUE(CQuoteStore::GetQuoteField(related, kFieldReference, reference)) << related;
  const double price = key->GetTickField(table->GetLayout()->series, newest, kFieldLast);
  EXPECT_GT(price, reference.number * 0.8) << related;
  EXPECT_LT(price, reference.number * 1.2) << related;
  RunMarketMinutes(2);
  ASSERT_TRUE(PumpMessagesUntil([&] { return table->GetRows().size() > rowsBefore; }, kWaitMs));
  EXPECT_TRUE(WriteWindowPicture(table, "multi-symbol-table.png"));
  // Every 13th trade met a market maker's quote (the feed gives its marker as "M"): a painted row carrying its
  // marker makes every price keep room for it. The table is made tall enough to paint thirteen rows.
  std::string marker;
  key->GetTickFieldString(table->GetLayout()->series, 6, kTickFieldMark, marker);
  EXPECT_EQ(marker, "M");
  table->MoveWindow(CRect(0, 0, 520, 640));
  ASSERT_GE(table->GetVisibleRowCount(), 13);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        table->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return table->HasMarker();
      },
      kWaitMs));

  // Layout 2: the contract's own trades, oldest first, each row naming the contract and showing its prices.
  pane->GetTickModeData()->SetHTType(2);
  table->OnSettingsChanged();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        table->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return table->GetLayout() != nullptr && table->GetLayout()->type == 2 && !table->GetDrawnRows().empty();
      },
      kWaitMs));
  const int series = table->GetLayout()->series;
  EXPECT_EQ(static_cast<int>(table->GetRows().size()), key->GetTickCurrentIndex(series));
  std::string named;
  key->GetTickFieldString(series, table->GetRows().back().index, kFieldSymbolID, named);
  EXPECT_EQ(named, kFuturesSymbol);
  for (const auto& row : table->GetDrawnRows()) {
    ASSERT_EQ(row.size(), 6u);
    EXPECT_FALSE(row[1].text.empty());
    for (size_t price : {2u, 3u, 4u}) EXPECT_NE(row[price].text, missing) << row[0].text << " column " << price;
  }
}

}  // namespace demoticktables_test
