// The line-break chart on the demo's K-line page (504) in the program's own main frame, started through the
// program's start-up and logged in over the simulated market: the pane's menu switches its chart to the
// line-break chart and back; the boxes are those the test works out itself from the symbol's closes, the chart
// loads its history in steps of 200 bars, follows a simulated session on a daily and on a 5-minute chart,
// scrolls left into more history and zooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/KChartMenuDriving.h"
#include "app/tests/MarketMinutes.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvView.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "ta/objects/InspBar.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/TLBChartWnd.h"
#include "ta/objects/InspItem.h"
#include "ta/tools/InspTool.h"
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

// The held records with a date, oldest first: the bars the chart's boxes come from.
struct HeldBar {
  int date, time, close;
};
std::vector<HeldBar> HeldBars(const CTATLBObj& obj) {
  std::vector<HeldBar> out;
  for (const KBar& b : obj.GetPrices())
    if (b.date != 0) out.push_back({b.date, b.time, b.close});
  return out;
}

// Every close an intraday chart has taken since it loaded: the bars held at the load at their final closes (the
// newest of them traded on), then each newer bar held now.
std::vector<int> SeenCloses(const std::vector<HeldBar>& atLoad, const std::vector<HeldBar>& now) {
  const auto later = [](const HeldBar& a, const HeldBar& b) { return a.date != b.date ? a.date > b.date : a.time > b.time; };
  std::vector<int> closes;
  for (const HeldBar& b : atLoad) {
    const auto same = std::find_if(now.begin(), now.end(), [&](const HeldBar& n) { return n.date == b.date && n.time == b.time; });
    closes.push_back(same != now.end() ? same->close : b.close);
  }
  for (const HeldBar& b : now)
    if (atLoad.empty() || later(b, atLoad.back())) closes.push_back(b.close);
  return closes;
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

  // Page 504 with its K-line pane switched to the line-break chart from the pane's menu, once it shows boxes;
  // null when any step failed.
  CTLBChartWnd* OpenTLBChart(CKChartPaneWnd** pane) {
    *pane = OpenPage();
    if (*pane == nullptr || !WaitForDataService() ||
        !PickMainType(*pane, CKChartPaneWnd::CommandFromMainType(kpane::kMainTypeTLB)))
      return nullptr;
    return WaitForTLB(*pane);
  }

  // The page typed into the symbol box again, its K-line pane once it shows the line-break chart's boxes.
  CTLBChartWnd* ReopenPage(CKChartPaneWnd** pane) {
    CNUXSymbolComboBox* box = frame_->GetSymbolBox();
    box->SetEditText(kTLBPage);
    box->PressKey(VK_RETURN);
    CTLBChartWnd* chart = nullptr;
    PumpMessagesUntil(
        [&] {
          auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
          for (int f = 0; page != nullptr && f < page->GetPaneFrameCount(); ++f)
            if (auto* k = dynamic_cast<CKChartPaneWnd*>(page->GetPaneFrame(f)->GetCurPane())) {
              *pane = k;
              chart = dynamic_cast<CTLBChartWnd*>(k->GetChartWnd());
            }
          return chart != nullptr && chart->GetObj().GetBoxCount() > 0 && !chart->GetChartRectangle().IsRectEmpty();
        },
        kTLBWaitMs);
    return chart;
  }
  // The box a stored point is at, found as the tools find it: its pixel read back to a box; -1 when not shown.
  static int BoxOfPoint(CTLBChartWnd* chart, const ToolData& record, const ToolPoint& point) {
    CToolLogicPoint logical;
    BOOL visible = FALSE;
    CPoint pixel;
    if (!chart->StoredToLogical(0, record.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible) ||
        !visible || !chart->LogicalToPixelEx(0, &pixel, &logical, FALSE, &visible))
      return -1;
    return chart->SlotAtX(pixel.x, nullptr);
  }

  CMainFrame* frame_ = nullptr;
  CPaneFrame* paneFrame_ = nullptr;
};

TEST_F(TLBChartDemoTest, ATrendLineOnTheBoxesStaysAtThemThroughSavingAndReopeningThePage) {
  CKChartPaneWnd* pane = nullptr;
  CTLBChartWnd* chart = OpenTLBChart(&pane);
  ASSERT_NE(chart, nullptr);
  const CTATLBObj& obj = chart->GetObj();
  const CRect area = chart->GetChartRectangle();
  const CRect drawing = chart->DrawingRect();

  // The tools' coordinates: right of the drawing rectangle is the last visible box, beyond it; a pointer a pixel
  // off a box's top takes the top.
  bool beyond = false;
  const int lastVisible = std::min(chart->GetLastIndex(), obj.GetBoxCount() - 1);
  EXPECT_EQ(chart->SlotAtX(drawing.right + 1, &beyond), lastVisible);
  EXPECT_TRUE(beyond);
  const int middle = (chart->GetFirstIndex() + lastVisible) / 2;
  const TLBBox& box = obj.GetBoxes()[static_cast<size_t>(middle)];
  const int topY = CTATLBObj::PriceToY(box.Top(), drawing, obj.GetScaleMax(0), obj.GetScaleMin(0), obj.IsLogScale());
  const CPoint nearTop(chart->SlotX(middle), topY + 1);
  CToolLogicPoint under;
  ASSERT_TRUE(chart->PixelToLogical(0, &nearTop, &under));
  EXPECT_EQ(under.nDate, box.endDate) << "a point anchors on a box's end date";
  EXPECT_DOUBLE_EQ(under.dPrice, box.Top()) << "a pixel off the top snaps to it";
  // The status line and the inspector's lines of that box: its prices, its state under the line count.
  std::string status;
  chart->GetStatusText(0, &under, status);
  const int decimals = pane->GetStockKey()->GetAttr().GetDecimalPt();
  const std::string topText = StrFormat("%.*f", decimals, box.Top() / std::pow(10.0, decimals));
  EXPECT_NE(status.find(topText), std::string::npos) << status;
  ToolPoint point;
  point.nDate = under.nDate;
  point.nTimeKey = under.nTimeKey;
  std::vector<CInspectItem> lines;
  ASSERT_GT(chart->GetInspectLines(0, point, lines), 0);
  const std::string state = LoadString(obj.GetBoxStateId(middle));
  ASSERT_FALSE(state.empty());
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const CInspectItem& l) { return l.value == state; }))
      << "the box's state";
  // Marked by the inspector, the point's price and its box's date show on the axes at the point.
  point.dPrice = box.Top();
  EXPECT_TRUE(chart->MarkBar(point, obj.GetFrequency(pane->GetStockKey()), 0));
  ASSERT_TRUE(chart->GetValueLabel().IsWindowVisible());
  ASSERT_TRUE(chart->GetDateLabel().IsWindowVisible());
  ASSERT_GT(obj.GetDecimals(0), 0) << "the axis's decimals";
  EXPECT_EQ(chart->GetValueLabel().GetWindowText(),
            StrFormat("%.*f", obj.GetDecimals(0), box.Top() / std::pow(10.0, decimals)));
  EXPECT_EQ(chart->GetDateLabel().GetWindowText(),
            StrFormat("%d/%02d/%02d", box.endDate / 10000, box.endDate / 100 % 100, box.endDate % 100));
  CRect valueAt;
  chart->GetValueLabel().GetWindowRect(&valueAt);
  CPoint valueCentre = valueAt.CenterPoint();
  ::ScreenToClient(chart->GetSafeHwnd(), &valueCentre);
  EXPECT_NEAR(valueCentre.y, topY, 1) << "beside the price axis at the price";
  ToolPoint elsewhere;
  elsewhere.nDate = 19990101;
  EXPECT_FALSE(chart->MarkBar(elsewhere, obj.GetFrequency(pane->GetStockKey()), 0));
  EXPECT_FALSE(chart->GetValueLabel().IsWindowVisible()) << "a point on no box hides them";

  // A trend line from the drawing-tools menu, drawn over the boxes.
  ASSERT_TRUE(PickDrawingTool(frame_, "趨勢線", kToolTypeTrend, kTLBWaitMs));
  ASSERT_TRUE(chart->IsToolUsable(kToolTypeTrend));
  const int a = chart->GetFirstIndex() + (lastVisible - chart->GetFirstIndex()) / 4;
  const int b = chart->GetFirstIndex() + (lastVisible - chart->GetFirstIndex()) * 3 / 4;
  const CPoint from(chart->SlotX(a), area.top + area.Height() * 6 / 10);
  const CPoint to(chart->SlotX(b), area.top + area.Height() * 3 / 10);
  CPaneData* paneData = chart->GetPaneData();
  ASSERT_NE(paneData, nullptr);
  const int figuresBefore = paneData->GetToolDataCount();
  DragOnChart(chart, from, to);
  ASSERT_EQ(paneData->GetToolDataCount(), figuresBefore + 1);
  const ToolData trend = PaneFigures(paneData).back();
  EXPECT_EQ(trend.nType, kToolTypeTrend);
  EXPECT_EQ(trend.strAreaKey, "5");
  EXPECT_EQ(trend.points[0].nDate, obj.GetBoxes()[static_cast<size_t>(a)].endDate);
  EXPECT_EQ(trend.points[1].nDate, obj.GetBoxes()[static_cast<size_t>(b)].endDate);
  EXPECT_EQ(BoxOfPoint(chart, trend, trend.points[0]), a);
  EXPECT_EQ(BoxOfPoint(chart, trend, trend.points[1]), b);
  ASSERT_TRUE(PickDrawingTool(frame_, "選取與修改", kToolTypeModify, kTLBWaitMs));
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "tlb-daily-trend.png").string()));

  // Saved (6003), another page, then page 504 again: the page read back shows the line at the same boxes.
  frame_->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
  CNUXSymbolComboBox* symbolBox = frame_->GetSymbolBox();
  symbolBox->SetEditText("501");
  symbolBox->PressKey(VK_RETURN);
  chart = ReopenPage(&pane);
  ASSERT_NE(chart, nullptr) << "the page keeps its line-break chart";
  const std::vector<ToolData> reopened = PaneFigures(chart->GetPaneData());
  ASSERT_EQ(std::count(reopened.begin(), reopened.end(), trend), 1) << "the line, once";
  for (int end = 0; end < 2; ++end) {
    const int at = BoxOfPoint(chart, trend, trend.points[static_cast<size_t>(end)]);
    ASSERT_GE(at, 0) << end;
    EXPECT_EQ(chart->GetObj().GetBoxes()[static_cast<size_t>(at)].endDate, trend.points[static_cast<size_t>(end)].nDate)
        << "end " << end << " on its box";
  }
  // A stored line whose points carry no box index yet takes its boxes' indexes at the next load.
  CPaneData* reopenedData = chart->GetPaneData();
  const int position = static_cast<int>(std::find(reopened.begin(), reopened.end(), trend) - reopened.begin());
  ToolData unplaced = trend;
  for (ToolPoint& p : unplaced.points) p.nBarIndex = -1;
  reopenedData->SetToolRecord(position, unplaced);
  chart->OnReload();
  const ToolData placed = PaneFigures(reopenedData)[static_cast<size_t>(position)];
  const std::vector<TLBBox>& boxes = chart->GetObj().GetBoxes();
  for (int end = 0; end < 2; ++end) {
    const auto onDate = [&](const TLBBox& box) { return box.endDate == trend.points[static_cast<size_t>(end)].nDate; };
    const int expected = static_cast<int>(std::find_if(boxes.rbegin(), boxes.rend(), onDate).base() - boxes.begin()) - 1;
    ASSERT_GE(expected, chart->GetFirstIndex()) << "end " << end << " in view";
    EXPECT_EQ(placed.points[static_cast<size_t>(end)].nBarIndex, expected) << "end " << end;
    EXPECT_EQ(placed.points[static_cast<size_t>(end)].nDate, trend.points[static_cast<size_t>(end)].nDate);
  }
}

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
  // The pane's inspector shows the one area and the newest box's state.
  chart->UpdateWindow();
  CInspectWnd* inspector = pane->GetInspectWnd();
  ASSERT_NE(inspector, nullptr);
  EXPECT_EQ(inspector->GetItems(), std::vector<CRect>{chart->GetChartRectangle()}) << "no sub-chart areas";
  const std::string newestState = LoadString(obj.GetBoxStateId(obj.GetBoxCount() - 1));
  EXPECT_TRUE(std::any_of(inspector->GetValues().begin(), inspector->GetValues().end(),
                          [&](const CInspectItem& row) { return row.value == newestState; }));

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

  // A symbol change the data service announces: the pane binds the key again and the chart loads anew, from
  // the first step of history, with the newest boxes in view.
  pane->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_SYMBOL_CHANGE, 0);
  EXPECT_EQ(chart->GetRequestedBars(), requested) << "the history asked again as at the first load";
  EXPECT_EQ(chart->GetLastIndex(), chart->GetSlotCount() - 1);
  EXPECT_GT(chart->GetFirstIndex(), 18);
  EXPECT_EQ(ChartBoxes(obj), ReferenceBoxes(SourceCloses(pane->GetStockKey(), *chart)));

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
  const std::vector<HeldBar> atLoad = HeldBars(obj);
  ASSERT_FALSE(atLoad.empty());
  EXPECT_EQ(ChartBoxes(obj), ReferenceBoxes(SeenCloses(atLoad, atLoad)));
  RunMarketMinutes(30);
  ASSERT_TRUE(PumpMessagesUntil([&] { return obj.GetLiveBars().size() > live; }, kTLBWaitMs))
      << "the session's minutes become live bars";
  EXPECT_GT(obj.GetBoxCount(), 0);
  // The newest bar closes at the market's last trade, and the boxes extended by the session's bars are the line
  // break of every close the chart took.
  CStockKey* key = pane->GetStockKey();
  ASSERT_TRUE(PumpMessagesUntil([&] { return HeldBars(obj).back().close == key->GetField(kFieldLast); }, kTLBWaitMs))
      << HeldBars(obj).back().close << " against the last trade " << key->GetField(kFieldLast);
  const HeldBar newest = HeldBars(obj).back();
  EXPECT_TRUE(newest.date > atLoad.back().date || (newest.date == atLoad.back().date && newest.time > atLoad.back().time))
      << "newer bars held";
  EXPECT_EQ(ChartBoxes(obj), ReferenceBoxes(SeenCloses(atLoad, HeldBars(obj))));
  // The session goes on until a close passes the last boxes: a new box, and still the line break of every close.
  const int boxesAtLoad = static_cast<int>(ReferenceBoxes(SeenCloses(atLoad, atLoad)).size());
  for (int minutes = 0; minutes < 240 && obj.GetBoxCount() == boxesAtLoad; minutes += 15) RunMarketMinutes(15);
  ASSERT_GT(obj.GetBoxCount(), boxesAtLoad) << "a new box within four hours of the session";
  ASSERT_TRUE(PumpMessagesUntil([&] { return HeldBars(obj).back().close == key->GetField(kFieldLast); }, kTLBWaitMs));
  EXPECT_EQ(ChartBoxes(obj), ReferenceBoxes(SeenCloses(atLoad, HeldBars(obj))));
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "tlb-5min.png").string()));
}

// The data service's announcement that the pane's symbol has new history of the chart's frequency, as the pane
// takes it: the symbol's id first, the history code at its place.
void AnnounceHistory(CKChartPaneWnd* pane) {
  CStockKey* key = pane->GetStockKey();
  char payload[HQ_NOTIFY_SIZE] = {};
  std::strncpy(payload, key->GetSymbolID().c_str(), HQ_OFS_HIST_FREQ - 1);
  const std::int32_t freq = CStockKey::beta_From(pane->GetDataFreq(key, pane->GetKModeData()));
  std::memcpy(payload + HQ_OFS_HIST_FREQ, &freq, sizeof freq);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_HIST_DATA, reinterpret_cast<LPARAM>(payload));
}

TEST_F(TLBChartDemoTest, NewHistoryHandsTheNewestBoxToTheInspectorAndARegressionChannelRepaintsThePlotWithTrades) {
  CKChartPaneWnd* pane = nullptr;
  CTLBChartWnd* chart = OpenTLBChart(&pane);
  ASSERT_NE(chart, nullptr);
  const CTATLBObj& obj = chart->GetObj();
  CToolMgr* tools = frame_->GetToolMgr();
  ASSERT_NE(tools, nullptr);

  // The inspector, turned on by a double click in the plot, inspects a box in the middle of the view: the view
  // is no longer at the newest box for the tools.
  const CRect plot = chart->GetChartRectangle();
  chart->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(plot.CenterPoint().x, plot.CenterPoint().y));
  ASSERT_TRUE(PumpMessagesUntil([&] { return tools->GetCurToolType() == kToolTypeInspector; }, kTLBWaitMs));
  const auto inspector = std::dynamic_pointer_cast<CInspectorTool>(tools->GetCurTool());
  ASSERT_NE(inspector, nullptr);
  const int lastBox = std::min(chart->GetLastIndex(), obj.GetBoxCount() - 1);
  const int middle = (chart->GetFirstIndex() + lastBox) / 2;
  const int middleDate = obj.GetBoxes()[static_cast<size_t>(middle)].endDate;
  const int newestDate = obj.GetBoxes().back().endDate;
  ASSERT_NE(middleDate, newestDate);
  const CPoint at(chart->SlotX(middle), plot.CenterPoint().y);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  ASSERT_EQ(inspector->GetInspected().points[0].nDate, middleDate);
  ASSERT_FALSE(chart->IsAtLatest());
  // The frame's inspector bar lists the inspected box: its end date, then the symbol, and last its top and bottom.
  ASSERT_NE(frame_->GetInspector(), nullptr);
  const std::vector<CInspectItem>& barLines = frame_->GetInspector()->GetItems();
  ASSERT_GE(barLines.size(), 4u);
  EXPECT_EQ(barLines[0].value, StrFormat("%04d/%02d/%02d", middleDate / 10000, middleDate / 100 % 100, middleDate % 100));
  EXPECT_EQ(barLines[1].name, LoadString(39016));
  const TLBBox& inspectedBox = obj.GetBoxes()[static_cast<size_t>(middle)];
  const CStockAttr& attr = pane->GetStockKey()->GetAttr();
  EXPECT_EQ(barLines[barLines.size() - 2].value, attr.GetPriceString(static_cast<int>(inspectedBox.Top())));
  EXPECT_EQ(barLines.back().value, attr.GetPriceString(static_cast<int>(inspectedBox.Bottom())));
  EXPECT_TRUE(RenderToPng(frame_->GetInspector(), (PictureFolder() / "tlb-inspector.png").string()));

  // New history leaves the inspected box while the tools were not at the newest box, and puts them there.
  AnnounceHistory(pane);
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, middleDate) << "not handed over";
  EXPECT_TRUE(chart->IsAtLatest());
  EXPECT_EQ(chart->GetLastIndex(), chart->GetSlotCount() - 1) << "the newest boxes in view";
  // The next history, with the tools at the newest box, hands the inspector the newest box.
  AnnounceHistory(pane);
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, newestDate) << "handed the newest box";
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector) << "the inspector stays on";
  // The zoom reset starts the tools over at the newest box as well.
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  ASSERT_EQ(inspector->GetInspected().points[0].nDate, middleDate);
  ASSERT_FALSE(chart->IsAtLatest());
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomReset, 0);
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, newestDate) << "the zoom reset hands over the newest box";
  EXPECT_TRUE(chart->IsAtLatest());
  // Without a button the inspector follows the mouse only while the page shows its cross line.
  CPageData* page = pane->GetPageView() != nullptr ? pane->GetPageView()->GetSitePageData() : nullptr;
  ASSERT_NE(page, nullptr);
  for (const bool crossLine : {false, true}) {
    SCOPED_TRACE(crossLine ? "the page's cross line shown" : "no cross line");
    page->SetShowCrossLine(crossLine ? TRUE : FALSE);
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(inspector->GetInspected().points[0].nDate, crossLine ? middleDate : newestDate);
  }
  page->SetShowCrossLine(FALSE);

  // Trades while no regression channel lies on the boxes repaint the plot only where they change it.
  ASSERT_TRUE(PickDrawingTool(frame_, "選取與修改", kToolTypeModify, kTLBWaitMs));
  std::vector<CRect> repainted;
  const HWND hwnd = chart->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) {
    if (target == hwnd) repainted.push_back(rect);
  });
  // Today's close as the chart holds it: the newest dated record of its prices.
  const auto newestClose = [&] {
    const std::vector<KBar>& prices = obj.GetPrices();
    const auto dated = std::find_if(prices.rbegin(), prices.rend(), [](const KBar& b) { return b.date != 0; });
    return dated != prices.rend() ? dated->close : 0;
  };
  const auto plotRepainted = [&] { return std::count(repainted.begin(), repainted.end(), chart->GetChartRectangle()) > 0; };
  const int closeBefore = newestClose();
  RunMarketMinutes(30);
  const bool traded = PumpMessagesUntil([&] { return newestClose() != closeBefore; }, kTLBWaitMs);
  EXPECT_TRUE(traded) << "today's close moved";
  EXPECT_FALSE(plotRepainted()) << "no figure asks for the plot";

  // A regression channel drawn on the boxes runs to the newest box: every trade repaints the plot under it.
  CWnd::SetInvalidateObserver(nullptr);
  ASSERT_TRUE(PickDrawingTool(frame_, "線性迴歸通道", kToolTypeRegression, kTLBWaitMs));
  const CRect area = chart->GetChartRectangle();
  CPaneData* paneData = chart->GetPaneData();
  ASSERT_NE(paneData, nullptr);
  const int figures = paneData->GetToolDataCount();
  DragOnChart(chart, CPoint(area.left + area.Width() * 6 / 10, area.CenterPoint().y),
              CPoint(area.left + area.Width() * 85 / 100, area.CenterPoint().y));
  ASSERT_EQ(paneData->GetToolDataCount(), figures + 1);
  const ToolData channel = PaneFigures(paneData).back();
  ASSERT_EQ(channel.nType, kToolTypeRegression);
  ASSERT_EQ(channel.strAreaKey, "5");
  ASSERT_TRUE(PickDrawingTool(frame_, "選取與修改", kToolTypeModify, kTLBWaitMs));
  repainted.clear();
  CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) {
    if (target == hwnd) repainted.push_back(rect);
  });
  RunMarketMinutes(30);
  EXPECT_TRUE(PumpMessagesUntil(plotRepainted, kTLBWaitMs)) << "the plot under the channel repainted";
  CWnd::SetInvalidateObserver(nullptr);
}

TEST_F(TLBChartDemoTest, NewHistoryThatMovesTheViewEndsTheFigureBeingPlacedAndOtherwiseLeavesIt) {
  CKChartPaneWnd* pane = nullptr;
  CTLBChartWnd* chart = OpenTLBChart(&pane);
  ASSERT_NE(chart, nullptr);
  CPaneData* paneData = chart->GetPaneData();
  ASSERT_NE(paneData, nullptr);
  ASSERT_TRUE(PickDrawingTool(frame_, "趨勢線", kToolTypeTrend, kTLBWaitMs));
  for (const bool scrolledBack : {false, true}) {
    SCOPED_TRACE(scrolledBack ? "scrolled back" : "at the newest boxes");
    if (scrolledBack) pane->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
    ASSERT_EQ(chart->GetLastIndex() < chart->GetSlotCount() - 1, scrolledBack);
    chart->SetAtLatest(TRUE);
    // A trend line begun on a box: the tool holds the mouse for its second point.
    const CRect area = chart->GetChartRectangle();
    const int box = (chart->GetFirstIndex() + std::min(chart->GetLastIndex(), chart->GetObj().GetBoxCount() - 1)) / 2;
    const CPoint from(chart->SlotX(box), area.CenterPoint().y);
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    ASSERT_TRUE(chart->IsToolCapture());
    const int figures = paneData->GetToolDataCount();
    // The history notification as the pane relays it once the key has taken it.
    char payload[HQ_NOTIFY_SIZE] = {};
    std::strncpy(payload, pane->GetStockKey()->GetSymbolID().c_str(), HQ_OFS_HIST_FREQ - 1);
    chart->OnDataNotify(HQ_NOTIFY_HIST_DATA, payload, TRUE);
    EXPECT_EQ(chart->GetLastIndex(), chart->GetSlotCount() - 1) << "the newest boxes in view";
    EXPECT_EQ(chart->IsToolCapture() != FALSE, !scrolledBack) << "a figure begun in a view that moved is ended";
    const CPoint to(chart->SlotX(std::min(chart->GetLastIndex(), chart->GetObj().GetBoxCount() - 1)), area.top + 5);
    chart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    EXPECT_EQ(paneData->GetToolDataCount(), figures + (scrolledBack ? 0 : 1)) << "only the kept figure is stored";
    EXPECT_EQ(frame_->GetToolMgr()->GetCurToolType(), kToolTypeTrend);
  }
}

}  // namespace
