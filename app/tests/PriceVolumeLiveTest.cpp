// The demo's tick page set (502), its page 分價 over 2330.TW, from its installation through start-up: the page
// opens on the day's volume at each price as a table by price and offers one by volume among its tabs; each shows
// one row per traded price with the day's volume there, reckoned from the trades the simulated market made, and
// takes the trades that follow; the histogram draws a bar a traded price; the price analysis lists the traded and
// quoted prices with the volume traded at each and its sides, and a double-clicked price of it opens an order at
// that price in the order bar (pvh-table.png, pvh-chart.png, pvh-analysis.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "app/tests/TickPageOpen.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "frame/TradePaneManager.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/TradeForm.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/pvh/PVHAnalysisWnd.h"
#include "tick/pvh/TickPVHChartWnd.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/pvh/TickPVHTableWnd.h"

namespace {

constexpr std::uint64_t kPriceVolumeSeed = 73;
constexpr int kPriceVolumeRate = 60;
// The page of the tick page set that offers the price-volume windows.
constexpr int kPriceVolumePage = 5;

// The day's volume at each price as the key's trades give it.
std::map<int, double> VolumeByPrice(const CStockKey& key) {
  std::map<int, double> out;
  for (int i = 0; i < key.GetTickCurrentIndex(CTickPVHSessions::kTickFrequency); ++i) {
    const int price = key.GetTickField(CTickPVHSessions::kTickFrequency, i, kFieldLast);
    const int volume = key.GetTickField(CTickPVHSessions::kTickFrequency, i, kTickFieldVolume);
    if (price > 0 && price != kMissingInt && volume > 0 && volume != kMissingInt) out[price] += volume;
  }
  return out;
}

std::map<int, double> Shown(const CTickPVHWnd& table) {
  std::map<int, double> out;
  for (int i = 0; i < table.GetSessions().GetShowCount(); ++i) {
    const CSession& bin = table.GetSessions().GetShowSession(i);
    out[bin.nPrice] += bin.dVolume;
  }
  return out;
}

TEST(PriceVolumeLiveTest, TheTickPageShowsTheDaysVolumeAtEachTradedPriceAndFollowsTheTrades) {
  DemoMarketClock market(kPriceVolumeSeed, kPriceVolumeRate);
  DemoProgram program{"price-volume"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CTickPaneWnd* pane = OpenTickSetPage(frame, kPriceVolumePage, tickpvh::kKindTable);
  ASSERT_NE(pane, nullptr) << "the page set's price-volume page opens a tick pane that offers the table by price";
  EXPECT_EQ(pane->GetTickModeData()->GetSubchart(), tickpvh::kKindTable) << "it opens on the table by price";
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetStockKey() != nullptr; }, kDemoWaitMs));
  ASSERT_EQ(pane->GetStockKey()->GetSymbolID(), "2330.TW");
  market.Run(60, 5000);
  CTickPVHTableWnd* table = ShowTickKind<CTickPVHTableWnd>(pane, tickpvh::kKindTable);
  ASSERT_NE(table, nullptr) << "the page offers the table by price, which start-up registers for kind 4";
  const CStockKey& key = *pane->GetStockKey();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !VolumeByPrice(key).empty(); }, kDemoWaitMs)) << "the stock traded";
  ASSERT_TRUE(PumpMessagesUntil([&] { return Shown(*table) == VolumeByPrice(key); }, kDemoWaitMs))
      << "one row per traded price with the day's volume there";
  const std::map<int, double> before = VolumeByPrice(key);
  EXPECT_EQ(table->GetSessions().GetShowSession(table->RowBin(0)).nPrice, before.rbegin()->first)
      << "the highest price first";

  // The market trades on: the table takes the new trades from the pane's notifications.
  double total = 0;
  for (const auto& [price, volume] : before) total += volume;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market.Run(1, 3000);
        double now = 0;
        for (const auto& [price, volume] : Shown(*table)) now += volume;
        return now > total && Shown(*table) == VolumeByPrice(key);
      },
      kDemoWaitMs))
      << "later trades reach the table";
  table->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "pvh-table.png").string()));
  ASSERT_FALSE(table->GetDrawnRows().empty()) << "rows drawn";
  EXPECT_EQ(table->GetDrawnRows().front().row, table->GetScrollBar()->GetScrollPos());

  // The table by volume: the same bins, the largest volume first.
  auto* byVolume = ShowTickKind<CTickPVHTableWnd>(pane, tickpvh::kKindTableByVolume);
  ASSERT_NE(byVolume, nullptr) << "the page offers the table by volume (kind 21)";
  ASSERT_TRUE(PumpMessagesUntil([&] { return Shown(*byVolume) == VolumeByPrice(key); }, kDemoWaitMs));
  const std::map<int, double> bins = VolumeByPrice(key);
  double largest = 0;
  for (const auto& [price, volume] : bins) largest = std::max(largest, volume);
  EXPECT_EQ(byVolume->GetSessions().GetShowSession(byVolume->RowBin(0)).dVolume, largest);
  byVolume->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "pvh-table-by-volume.png").string()));
  EXPECT_FALSE(byVolume->GetDrawnRows().empty());

  // The histogram: a bar at each traded price, the last price's drawn again on top in its own colour.
  auto* chart = ShowTickKind<CTickPVHChartWnd>(pane, tickpvh::kKindChart);
  ASSERT_NE(chart, nullptr) << "the page offers the histogram (kind 5)";
  ASSERT_TRUE(PumpMessagesUntil([&] { return Shown(*chart) == VolumeByPrice(key); }, kDemoWaitMs));
  chart->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "pvh-chart.png").string()));
  const std::map<int, double> drawn = VolumeByPrice(key);
  std::map<int, int> bars;
  for (const CTickPVHChartWnd::DrawnBar& bar : chart->GetDrawnBars()) ++bars[bar.price];
  ASSERT_EQ(bars.size(), drawn.size());
  for (const auto& [price, volume] : drawn) EXPECT_GE(bars[price], 1) << price;
  ASSERT_FALSE(chart->GetDrawnBars().empty());
  EXPECT_EQ(chart->GetDrawnBars().back().price, key.GetField(kFieldLast));
  EXPECT_EQ(chart->GetDrawnBars().back().color, tickpvh::kColorLastBar);
  // The price axis spans the traded prices (the day's trades alone: not past the limits).
  ASSERT_GT(drawn.size(), 1u) << "the stock traded at more than one price";
  EXPECT_EQ(chart->GetTop(), std::min(drawn.rbegin()->first, key.GetField(kFieldLimitUp)));
  EXPECT_EQ(chart->GetBottom(), std::max(drawn.begin()->first, key.GetField(kFieldLimitDown)));

  // The price analysis: every traded price with the volume traded there, split by the side each trade hit, and
  // the quote's best prices among them.
  auto* analysis = ShowTickKind<CPVHAnalysisWnd>(pane, CPVHAnalysisWnd::kKind);
  ASSERT_NE(analysis, nullptr) << "the page offers the price analysis (kind 37)";
  const auto analysed = [&] {
    std::map<int, double> out;
    const CPVHAnalysisRows& rows = analysis->GetRows();
    for (int i = 0; i < rows.GetCount(); ++i)
      if (rows.GetRow(i).nCount > 0) out[rows.GetRow(i).nPrice] = rows.GetRow(i).nVolume;
    return out;
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return analysed() == VolumeByPrice(key); }, kDemoWaitMs));
  const CPVHAnalysisRows& rows = analysis->GetRows();
  for (int i = 0; i < rows.GetCount(); ++i) {
    const tagPVHData& row = rows.GetRow(i);
    EXPECT_EQ(row.nSide0 + row.nSide1 + row.nSide2, row.nVolume) << "every trade has its side, price " << row.nPrice;
  }
  EXPECT_NE(rows.FindRow(key.GetField(17)), -1) << "the best bid is a row";
  EXPECT_NE(rows.FindRow(key.GetField(27)), -1) << "the best ask is a row";
  analysis->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "pvh-analysis.png").string()));
  ASSERT_FALSE(analysis->GetPriceCells().empty()) << "price cells drawn";

  // A double click on the best ask's price opens a sell at that price in the order bar's form.
  const int ask = key.GetField(27);
  const auto cell = std::find_if(analysis->GetPriceCells().begin(), analysis->GetPriceCells().end(),
                                 [&](const CPVHAnalysisWnd::PriceCell& c) { return c.price == ask; });
  ASSERT_NE(cell, analysis->GetPriceCells().end()) << "the best ask's price drawn";
  EXPECT_EQ(cell->side, kCmdTradeSell);
  const CPoint at = cell->rect.CenterPoint();
  analysis->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  const COrder* form = CurrentTradeForm(frame);
  ASSERT_NE(form, nullptr) << "the current trade pane has an order-entry form";
  EXPECT_EQ(form->symbolId, "2330.TW");
  EXPECT_EQ(form->side, kOrderSideSell);
  EXPECT_DOUBLE_EQ(form->price, ask / 100.0);

  // Back on the table, its days button adds the five days before today that the data service keeps: the table
  // asks for them, and once they arrive it shows their volume beside the day's trades.
  table = ShowTickKind<CTickPVHTableWnd>(pane, tickpvh::kKindTable);
  ASSERT_NE(table, nullptr);
  table->SendMessage(WM_COMMAND, tickpvh::kCmdDays, 0);
  EXPECT_EQ(pane->GetTickModeData()->GetPVHFreq(), CTickPVHSessions::kFreqDaily) << "the pane keeps the source";
  const auto totalOf = [](const std::map<int, double>& bins) {
    double sum = 0;
    for (const auto& [price, volume] : bins) sum += volume;
    return sum;
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return totalOf(Shown(*table)) > totalOf(VolumeByPrice(key)); }, kDemoWaitMs))
      << "the days before today reach the table";
  EXPECT_GT(table->GetSessions().GetShowCount(), static_cast<int>(VolumeByPrice(key).size()));
  table->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "pvh-table-days.png").string()));
}

}  // namespace
