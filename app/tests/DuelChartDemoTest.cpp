// The two-symbol chart on the demo's K-line page (504) in the program's own main frame, started through the
// program's start-up and logged in over the simulated market: the pane's menu offers main chart type 4, the chart
// compares the page's stock with its benchmark, whose key the program's stock manager holds in its pool, draws
// both lines in their colours, and both lines follow the simulated session to the keys' last prices.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/MarketMinutes.h"
#include "config/ColorSet.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/DuelChartWnd.h"
#include "ta/kchart/TAObj.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr int kDuelWaitMs = 10000;
constexpr const char* kDuelPage = "504";
constexpr std::uint64_t kDuelMarketSeed = 116;
constexpr int kDuelMarketRate = 40;

// The newest bar's close of a series.
int LastClose(const CTAObj* obj) {
  const std::shared_ptr<CHistData> set = obj != nullptr ? obj->GetMainDataSet() : nullptr;
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  const int end = set ? std::min(set->GetEnd(), set->GetFilledCount()) : 0;
  return bars != nullptr && end > 0 ? bars[end - 1].close : 0;
}

int CountColour(CWnd* wnd, const CRect& rect, COLORREF colour) {
  return CountPaintedColour(wnd, rect, colour, [wnd](CDC* dc) { static_cast<CDuelChartWnd*>(wnd)->PaintChart(dc); });
}

class DuelChartDemoTest : public DemoPageFixture {
 protected:
  void SetUp() override {
    HQTestReset(kDuelMarketSeed);
    HQTestSetRate(kDuelMarketRate);
  }
  void TearDown() override { HQTestResetAsNew(); }

  static bool PickMainType(CKChartPaneWnd* pane, UINT command) { return PickKChartMainType(pane, command); }
};

TEST_F(DuelChartDemoTest, TheStockAgainstItsBenchmarkDrawsTwoLinesThatFollowTheSession) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CPaneFrame* paneFrame = nullptr;
  CKChartPaneWnd* pane = OpenKChartPage(frame, kDuelPage, kDuelWaitMs, &paneFrame);
  ASSERT_NE(pane, nullptr);
  dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame);
  ASSERT_TRUE(WaitForDataService());
  EXPECT_EQ(CKChartPaneWnd::GetChartClass(kpane::kMainTypeDuel), RUNTIME_CLASS(CDuelChartWnd)) << "registered at start-up";
  ASSERT_TRUE(PickMainType(pane, CKChartPaneWnd::CommandFromMainType(kpane::kMainTypeDuel)))
      << "the two-symbol type (8609) is offered";
  CDuelChartWnd* chart = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        chart = dynamic_cast<CDuelChartWnd*>(pane->GetChartWnd());
        return chart != nullptr && !chart->GetTimeAxis().empty();
      },
      kDuelWaitMs));
  ASSERT_TRUE(chart->HasCompareSeries()) << "the benchmark is the compare symbol";
  CStockKey* compare = chart->GetCompareStock();
  ASSERT_NE(compare, nullptr);
  ASSERT_NE(StockMgr(), nullptr);
  EXPECT_EQ(StockMgr()->GetPoolStockKey(chart->GetCompareSymbol()), compare);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(chart->GetCompareSymbol()), 1);

  const CColorSet* colours = GetWndColorSet(chart);
  ASSERT_NE(colours, nullptr);
  EXPECT_GT(CountColour(chart, chart->GetPlotRect(), colours->GetColor(compare::kClrDuelMain)), 100);
  EXPECT_GT(CountColour(chart, chart->GetPlotRect(), colours->GetColor(compare::kClrDuelCompare)), 100);

  // A session later both lines end at their symbols' last prices.
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  RunMarketMinutes(20);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        compare->UpdateQuote();
        return LastClose(chart->GetMainObj()) == key->GetField(kFieldLast) &&
               LastClose(chart->GetCompareObj()) == compare->GetField(kFieldLast);
      },
      kDuelWaitMs))
      << LastClose(chart->GetMainObj()) << " / " << key->GetField(kFieldLast) << ", "
      << LastClose(chart->GetCompareObj()) << " / " << compare->GetField(kFieldLast);
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "duel-daily.png").string()));
}

}  // namespace
