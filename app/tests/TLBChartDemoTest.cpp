// The line-break chart on the demo's K-line page (504) in the program's own main frame, started through the
// program's start-up and logged in over the simulated market: the pane's menu switches its chart to the
// line-break chart and back; the boxes are those the test works out itself from the symbol's closes, the chart
// loads its history in steps of 200 bars, follows a simulated session on a daily and on a 5-minute chart,
// scrolls left into more history and zooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/KChartMenuDriving.h"
#include "app/tests/MarketMinutes.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/TLBChartWnd.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr int kTLBWaitMs = 10000;
constexpr const char* kTLBPage = "504";
constexpr std::uint64_t kTLBMarketSeed = 115;
constexpr int kTLBMarketRate = 40;

struct RefBox {
  double top, bottom;
  bool up;
  bool operator==(const RefBox&) const = default;
};

// A three-line break worked out here from closes: the first box once a close differs from the first, then a box
// on each close past the last box in its direction or past the extreme of the last three boxes against it.
std::vector<RefBox> ReferenceBoxes(const std::vector<int>& closes, int lines = 3) {
  std::vector<RefBox> boxes;
  size_t i = 1;
  while (i < closes.size() && closes[i] == closes[0]) ++i;
  if (i >= closes.size()) return boxes;
  boxes.push_back({static_cast<double>(std::max(closes[0], closes[i])), static_cast<double>(std::min(closes[0], closes[i])),
                   closes[i] > closes[0]});
  for (++i; i < closes.size(); ++i) {
    const double c = closes[i];
    const RefBox last = boxes.back();
    double low = 1e18, high = -1e18;
    for (size_t j = boxes.size() > static_cast<size_t>(lines) ? boxes.size() - lines : 0; j < boxes.size(); ++j) {
      low = std::min(low, boxes[j].bottom);
      high = std::max(high, boxes[j].top);
    }
    if (last.up ? c > last.top : c < last.bottom)
      boxes.push_back(last.up ? RefBox{c, last.top, true} : RefBox{last.bottom, c, false});
    else if (last.up ? c < low : c > high)
      boxes.push_back(last.up ? RefBox{last.bottom, c, false} : RefBox{c, last.top, true});
  }
  return boxes;
}

std::vector<RefBox> ChartBoxes(const CTATLBObj& obj) {
  std::vector<RefBox> out;
  for (const TLBBox& b : obj.GetBoxes()) out.push_back({b.Top(), b.Bottom(), b.Direction() == 1.0});
  return out;
}

// Today's close when the symbol traded today on a chart of day bars whose history ends before today; 0 else.
int TodaysClose(CStockKey* key, int freq, const KBar* newest) {
  const int today = key->GetEndDate() != kMissingInt ? key->GetEndDate() : key->GetTradingDate();
  const int last = key->GetField(kFieldLast);
  if (CFrequencyUtility::IsMin(freq) || newest == nullptr || newest->date >= today || last <= 0 ||
      key->GetField(kFieldTotalVolume) <= 0)
    return 0;
  return last;
}

// The closes the chart's boxes come from when it loads: the newest requested bars of the history, today's close
// in the newest slot on a daily chart whose history ends before today.
std::vector<int> SourceCloses(CStockKey* key, const CTLBChartWnd& chart) {
  const int freq = CTATLBObj::GetHistFreq(key, chart.GetObj().GetFrequency(key));
  CLibArray<KBar> all;
  const int n = key->GetNewHistData(freq, 0, key->GetHistDataCount(freq), all);
  const int held = std::min(n, chart.GetRequestedBars());
  std::vector<int> closes;
  for (int i = n - held; i < n; ++i) closes.push_back(all[static_cast<size_t>(i)].close);
  if (const int today = TodaysClose(key, freq, n > 0 ? &all[static_cast<size_t>(n - 1)] : nullptr)) {
    if (held == chart.GetRequestedBars()) closes.erase(closes.begin());
    closes.push_back(today);
  }
  return closes;
}

// The closes after a session: the loaded ones, today's close as the newest (boxes only grow from the bars they
// were built from, so a first trade of the day adds its close after them).
std::vector<int> SessionCloses(std::vector<int> loaded, bool todayLoaded, CStockKey* key, const CTLBChartWnd& chart) {
  const int freq = chart.GetObj().GetFrequency(key);
  CLibArray<KBar> newest;
  const int n = key->GetNewKData(freq, -1, 0, 0, 1, 1, 0, newest);
  const int today = TodaysClose(key, freq, n == 1 ? &newest[0] : nullptr);
  if (today == 0) return loaded;
  if (todayLoaded)
    loaded.back() = today;
  else
    loaded.push_back(today);
  return loaded;
}

class TLBChartDemoTest : public DemoPageFixture {
 protected:
  void SetUp() override {
    HQTestReset(kTLBMarketSeed);
    HQTestSetRate(kTLBMarketRate);
  }
  void TearDown() override { HQTestResetAsNew(); }

  CKChartPaneWnd* OpenPage() {
    frame_ = Open();
    if (frame_ == nullptr) return nullptr;
    CKChartPaneWnd* pane = OpenKChartPage(frame_, kTLBPage, kTLBWaitMs, &paneFrame_);
    if (pane != nullptr) dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
    return pane;
  }
  static bool PickMainType(CKChartPaneWnd* pane, UINT command) { return PickKChartMainType(pane, command); }
  static CTLBChartWnd* WaitForTLB(CKChartPaneWnd* pane) {
    CTLBChartWnd* chart = nullptr;
    PumpMessagesUntil(
        [&] {
          chart = dynamic_cast<CTLBChartWnd*>(pane->GetChartWnd());
          return chart != nullptr && chart->GetObj().GetBoxCount() > 0;
        },
        kTLBWaitMs);
    return chart;
  }

  CMainFrame* frame_ = nullptr;
  CPaneFrame* paneFrame_ = nullptr;
};

TEST_F(TLBChartDemoTest, TheDailyChartLoadsInStepsFollowsTheSessionScrollsIntoHistoryAndZooms) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  EXPECT_EQ(CKChartPaneWnd::GetChartClass(kpane::kMainTypeTLB), RUNTIME_CLASS(CTLBChartWnd)) << "registered at start-up";
  ASSERT_TRUE(PickMainType(pane, CKChartPaneWnd::CommandFromMainType(kpane::kMainTypeTLB)))
      << "the line-break type (8610) is offered";
  CTLBChartWnd* chart = WaitForTLB(pane);
  ASSERT_NE(chart, nullptr);
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  const CTATLBObj& obj = chart->GetObj();
  EXPECT_EQ(chart->GetRequestedBars() % 200, 0) << "history comes in steps of 200 bars";
  EXPECT_TRUE(obj.GetBoxCount() >= 3 * chart->GetVisibleSlots() || chart->GetRequestedBars() >= obj.GetTotalBarCount())
      << "three screens of boxes, or the whole history";
  const std::vector<int> loaded = SourceCloses(key, *chart);
  EXPECT_EQ(ChartBoxes(obj), ReferenceBoxes(loaded));
  EXPECT_EQ(chart->GetLastIndex(), chart->GetSlotCount() - 1) << "the newest boxes show";
  CLibArray<KBar> newest;
  const bool todayLoaded =
      key->GetNewKData(obj.GetFrequency(key), -1, 0, 0, 1, 1, 0, newest) == 1 &&
      TodaysClose(key, obj.GetFrequency(key), &newest[0]) != 0;
  EXPECT_EQ(chart->GetSlotCount(), std::max(chart->GetVisibleSlots(), obj.GetBoxCount() + chart->GetRightSpace()));

  // A simulated session: today's close moves, and the boxes stay those of the closes with today's.
  RunMarketMinutes(30);
  const bool followed = PumpMessagesUntil(
      [&] { return ChartBoxes(obj) == ReferenceBoxes(SessionCloses(loaded, todayLoaded, key, *chart)); }, kTLBWaitMs);
  ASSERT_TRUE(followed) << "the boxes follow today's close";
  EXPECT_EQ(chart->GetLastIndex(), chart->GetSlotCount() - 1) << "the view follows the newest box";
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "tlb-daily.png").string()));

  // Scrolling left to the oldest boxes loads 200 bars more and the view starts at box 18.
  const int requested = chart->GetRequestedBars();
  ASSERT_GT(obj.GetTotalBarCount(), requested) << "the demo's history is longer than three screens of boxes";
  for (int i = 0; i < 400 && chart->GetRequestedBars() == requested; ++i) pane->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
  EXPECT_EQ(chart->GetRequestedBars(), requested + 200);
  EXPECT_EQ(chart->GetFirstIndex(), 18);
  EXPECT_EQ(ChartBoxes(obj), ReferenceBoxes(SourceCloses(key, *chart))) << "the longer history built whole";

  // Wider boxes show fewer slots; the reset brings the default width back.
  const int slots = chart->GetVisibleSlots();
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomIn, 0);
  EXPECT_LT(chart->GetVisibleSlots(), slots);
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomReset, 0);
  EXPECT_EQ(chart->GetVisibleSlots(), slots);
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "tlb-daily-reset.png").string()));

  // And back to the bar chart.
  ASSERT_TRUE(PickMainType(pane, kcmd::kCmdMainTypeDefault));
  EXPECT_TRUE(PumpMessagesUntil([&] { return dynamic_cast<CTAChartWnd*>(pane->GetChartWnd()) != nullptr; }, kTLBWaitMs));
}

TEST_F(TLBChartDemoTest, AFiveMinuteChartTakesTheSessionsMinutes) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  const int five = MinuteFrequencyOf(5);
  ASSERT_NE(five, 0);
  PickKChartFrequency(pane, five);
  ASSERT_EQ(pane->GetKModeData()->GetFreqType(), five);
  ASSERT_TRUE(PickMainType(pane, CKChartPaneWnd::CommandFromMainType(kpane::kMainTypeTLB)));
  CTLBChartWnd* chart = WaitForTLB(pane);
  ASSERT_NE(chart, nullptr);
  const CTATLBObj& obj = chart->GetObj();
  ASSERT_EQ(obj.GetFrequency(pane->GetStockKey()), five);
  const size_t live = obj.GetLiveBars().size();
  RunMarketMinutes(30);
  ASSERT_TRUE(PumpMessagesUntil([&] { return obj.GetLiveBars().size() > live; }, kTLBWaitMs))
      << "the session's minutes become live bars";
  EXPECT_GT(obj.GetBoxCount(), 0);
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "tlb-5min.png").string()));
}

}  // namespace
