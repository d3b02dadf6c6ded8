// The demo's tick page (502) over 2330.TW, from its installation through start-up: the page offers both integrated
// information windows among its tabs. The first shows the stock's five asks above and five bids below in its
// two-by-two grid, each price beside its volume and a volume bar, the stock's daily bars in its small K chart and
// the day's minutes as the line of its minute chart, and follows the simulated market's trades (integrated-info.png); the second sets the same levels between the information lists (integrated-info-two.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/tests/TickPageOpen.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "market/panes/PaneAskWnd.h"
#include "market/panes/PaneBidWnd.h"
#include "market/panes/PaneChartWnd.h"
#include "market/panes/PaneKWnd.h"
#include "ta/kchart/TAObj.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartMap.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickPaneWnd.h"
#include "tick/attr/IntegratedInfoTwoWnd.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/attr/LeftInfoWnd.h"
#include "tick/attr/RightInfoWnd.h"

namespace {

constexpr std::uint64_t kGridMarketSeed = 67;
constexpr int kGridMarketRate = 40;
// Minutes of the market the minute chart is given to draw, a step a minute.
constexpr int kGridMarketMinutes = 45, kMinuteMs = 60000;
constexpr int kKChild = 0, kAskChild = 1, kBidChild = 2, kMinuteChild = 3;

// The level texts a side drew, top row first, each as the key's own text of its field.
void ExpectLevelsDrawn(const CPaneBABaseWnd* side, const CStockKey* key, int firstPriceField, int step,
                       const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(side->GetHits().size(), 2u * CPaneBABaseWnd::kLevels) << "five rows of price and volume";
  EXPECT_TRUE(side->IsBarLayout()) << "the cell is wide enough for the volume bars";
  EXPECT_GT(side->GetMaxVolume(), 0);
  for (int row = 0; row < CPaneBABaseWnd::kLevels; ++row) {
    const int field = firstPriceField + step * row;
    bool drawn = false;
    for (const auto& hit : side->GetHits()) drawn = drawn || hit.field == field;
    EXPECT_TRUE(drawn) << "row " << row << " draws field " << field;
    std::string shown, own;
    const int value = const_cast<CPaneBABaseWnd*>(side)->GetCellValue(field, shown);
    key->GetFieldString(field, own, 0);
    EXPECT_EQ(shown, IsMissingOrZero(value) ? std::string("--") : own) << field;
    EXPECT_FALSE(IsMissingOrZero(value)) << "the simulated book has level " << row << " (field " << field << ")";
  }
}

TEST(IntegratedInfoLiveTest, TheTickPagesIntegratedWindowsShowTheStocksFiveLevelsAndFollowItsTrades) {
  DemoMarketClock market(kGridMarketSeed, kGridMarketRate);
  DemoProgram program{"integrated-info"};
  CTickPaneWnd* pane = StartOnTickPage(program);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  // Tall enough for the grid's cells to hold all five levels.
  program.MainFrame(0)->MoveWindow(20, 20, 1100, 1000);
  ASSERT_NE(pane->FindKindTab(CIntegratedInfoWnd::kKind), -1) << "the page offers the integrated window";
  ASSERT_NE(pane->FindKindTab(CIntegratedInfoTwoWnd::kKind), -1) << "and the second one";
  ASSERT_TRUE(pane->SelectKind(CIntegratedInfoWnd::kKind));
  auto* grid = dynamic_cast<CIntegratedInfoWnd*>(pane->GetChild(CIntegratedInfoWnd::kKind));
  ASSERT_NE(grid, nullptr) << "start-up registers the integrated window for its kind";
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->IsWindowVisible() && pane->GetStockKey() != nullptr; }, kDemoWaitMs));
  const CStockKey* key = pane->GetStockKey();
  EXPECT_EQ(key->GetSymbolID(), "2330.TW");
  auto* ask = dynamic_cast<CPaneAskWnd*>(grid->GetChildAt(kAskChild));
  auto* bid = dynamic_cast<CPaneBidWnd*>(grid->GetChildAt(kBidChild));
  ASSERT_NE(ask, nullptr) << "the grid makes the ask levels by name at the top right";
  ASSERT_NE(bid, nullptr) << "and the bid levels at the bottom left";
  const int ticks = key->GetTickCurrentIndex(1);
  market.Run(20, 2000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return key->GetTickCurrentIndex(1) > ticks; }, kDemoWaitMs))
      << "the stock takes the market's trades";
  ASSERT_TRUE(PumpMessagesUntil([&] { return ask->IsWindowVisible() && bid->IsWindowVisible(); }, kDemoWaitMs));
  grid->UpdateWindow();
  ask->UpdateWindow();
  bid->UpdateWindow();
  // The grid: the ask window above on the right, the bid below on the left, the dividers a price width apart.
  const CRect askCell = grid->GetCell(kAskChild), bidCell = grid->GetCell(kBidChild);
  EXPECT_LT(askCell.bottom, bidCell.bottom);
  EXPECT_GT(askCell.right, bidCell.right);
  EXPECT_GT(grid->GetPriceWidth(), 0) << "the best asks' texts are measured";
  EXPECT_EQ(grid->GetCell(2).right - grid->GetCell(0).right, grid->GetPriceWidth() / 2 * 2)
      << "the bottom divider stands a price width right of the top one";
  // The ask window lists the worst ask (field 31) down to the best (27); the bid the best bid (17) down to 21.
  ExpectLevelsDrawn(ask, key, 31, -1, "ask");
  ExpectLevelsDrawn(bid, key, 17, 1, "bid");
  // The minute chart at the bottom right: the day's minutes as one line from the reference price, the newest at
  // its time's column, with the price labels and the hours of the session.
  auto* minutes = dynamic_cast<CPaneChartWnd*>(grid->GetChildAt(kMinuteChild));
  ASSERT_NE(minutes, nullptr) << "the grid makes the minute chart by name at the bottom right";
  market.Run(kGridMarketMinutes, kMinuteMs);
  const int lastMinute = key->GetTickCurrentIndex(chartcalc::kFreqMinutes) - 1;
  ASSERT_GE(lastMinute, kGridMarketMinutes / 2) << "the simulated day has minutes";
  const CPaneChartWnd::Drawn& drawn = minutes->GetDrawn();
  ASSERT_TRUE(PumpMessagesUntil([&] { return drawn.line.size() > 2; }, kDemoWaitMs));
  {
    CTickChartMap map;
    map.SetSessions3(minutes->GetSessionStart(0), minutes->GetSessionStart(1), minutes->GetSessionStart(2),
                     minutes->GetSessionEnd(0), minutes->GetSessionEnd(1), minutes->GetSessionEnd(2));
    CRect plot = drawn.rects.price;
    plot.left += CPaneChartWnd::kStubWidth;
    const int newest = map.TimeToX(plot, key->GetTickField(chartcalc::kFreqMinutes, lastMinute, kTickFieldTime));
    ASSERT_TRUE(PumpMessagesUntil([&] { return drawn.line.back().to.x == newest; }, kDemoWaitMs))
        << "the newest minute is drawn at its column " << newest;
    for (const auto& segment : drawn.line) {
      EXPECT_TRUE(drawn.rects.price.PtInRect(segment.from)) << segment.from.x << "," << segment.from.y;
    }
    EXPECT_GE(drawn.referenceY, drawn.rects.price.top) << "the reference price's dashed line";
    EXPECT_FALSE(drawn.labels.empty()) << "price labels";
    EXPECT_FALSE(drawn.hours.empty()) << "hour labels";
  }
  // The K chart at the top left: the stock's newest daily bars that fit, drawn.
  auto* bars = dynamic_cast<CPaneKWnd*>(grid->GetChildAt(kKChild));
  ASSERT_NE(bars, nullptr) << "the grid makes the K chart by name at the top left";
  ASSERT_TRUE(PumpMessagesUntil([&] { return bars->DrewBars(); }, kDemoWaitMs)) << "the daily bars are drawn";
  EXPECT_GT(bars->GetTAObj()->GetBarCount(), 0);
  EXPECT_EQ(bars->GetRange().slots, CTickKLayout::CalcBarSlots(bars->GetRects().chart.Width()));
  EXPECT_EQ(grid->GetCell(kKChild).Width(), bars->GetRects().chart.Width() + bars->GetRects().priceAxis.Width() +
                                                 2 * tickk::kEdgeInset + tickk::kAxisGap)
      << "the chart fills its cell";
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "integrated-info.png").string()));

  ASSERT_TRUE(pane->SelectKind(CIntegratedInfoTwoWnd::kKind));
  auto* two = dynamic_cast<CIntegratedInfoTwoWnd*>(pane->GetChild(CIntegratedInfoTwoWnd::kKind));
  ASSERT_NE(two, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return two->IsWindowVisible(); }, kDemoWaitMs));
  auto* askTwo = dynamic_cast<CPaneAskWnd*>(two->GetChildAt(kAskChild));
  auto* bidTwo = dynamic_cast<CPaneBidWnd*>(two->GetChildAt(kBidChild));
  ASSERT_NE(askTwo, nullptr);
  ASSERT_NE(bidTwo, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return askTwo->IsWindowVisible() && bidTwo->IsWindowVisible(); }, kDemoWaitMs));
  two->UpdateWindow();
  askTwo->UpdateWindow();
  bidTwo->UpdateWindow();
  ExpectLevelsDrawn(askTwo, key, 31, -1, "ask of the second grid");
  ExpectLevelsDrawn(bidTwo, key, 17, 1, "bid of the second grid");
  // The lists around them: the price, change and volumes top left, the day's high, low and open bottom right.
  auto* left = dynamic_cast<CLeftInfoWnd*>(two->GetChildAt(0));
  auto* right = dynamic_cast<CRightInfoWnd*>(two->GetChildAt(3));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  left->UpdateWindow();
  right->UpdateWindow();
  const auto ExpectListed = [&](const CPaneInfoWnd* list, std::initializer_list<int> fields, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(list->GetHotAreas().size(), static_cast<size_t>(CPaneInfoWnd::kRows)) << "six rows drawn";
    size_t row = 0;
    for (int field : fields) {
      EXPECT_EQ(list->GetHotAreas()[row++].field, field);
      EXPECT_FALSE(list->GetLabel(field).empty()) << field;
      std::string shown, own;
      list->GetFieldValue(field, shown);
      key->GetFieldString(field, own, 0);
      if (field == 8 || field == 9 || field == 7 || field == 48) {
        EXPECT_EQ(shown, own) << field;
      }
      EXPECT_NE(shown, "--") << "the traded stock has field " << field;
    }
  };
  ExpectListed(left, {48, 78, 79, 51, 52, 47}, "left list");
  ExpectListed(right, {8, 9, 7}, "right list");
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "integrated-info-two.png").string()));

  // Too low a grid hides its windows (the band under it takes the 20 pixels); one pixel more shows them.
  two->MoveWindow(0, 0, 600, CIntegratedInfoWnd::kBottomBand);
  EXPECT_FALSE(askTwo->IsWindowVisible());
  EXPECT_FALSE(bidTwo->IsWindowVisible());
  two->MoveWindow(0, 0, 600, CIntegratedInfoWnd::kBottomBand + 1);
  EXPECT_TRUE(askTwo->IsWindowVisible());
  EXPECT_TRUE(bidTwo->IsWindowVisible());
  // A narrow grid leaves no room for the bars: the levels keep their prices and volumes in two columns.
  two->MoveWindow(0, 0, 200, 400);
  askTwo->Invalidate();
  askTwo->UpdateWindow();
  EXPECT_FALSE(askTwo->IsBarLayout());
  EXPECT_EQ(askTwo->GetHits().size(), 2u * CPaneBABaseWnd::kLevels);

  // An index has no levels to show: the windows draw their background alone.
  CNUXSymbolComboBox* box = program.MainFrame(0)->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("TSE.TW");
  box->PressKey(VK_RETURN);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == "TSE.TW"; }, kDemoWaitMs));
  askTwo->Invalidate();
  askTwo->UpdateWindow();
  EXPECT_TRUE(askTwo->GetHits().empty());
}

}  // namespace
