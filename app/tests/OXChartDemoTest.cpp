// The point-and-figure chart on the demo's K-line page (504) in the program's own main frame, started through the
// program's start-up and logged in over the simulated market: the pane's menu switches its chart to point and
// figure and back; the columns are those the test works out itself from the symbol's bars and today's quote, they
// follow a simulated session on a daily and on a 5-minute chart, the chart scrolls left into history that loads on
// demand, zooms through its cell sizes, and a trend line drawn on its columns moves whole with the modify tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/KChartMenuDriving.h"
#include "app/tests/MarketMinutes.h"
#include "app/tests/SymbolEditBarDriving.h"
#include "config/ColorSet.h"
#include "config/QuoteStatusCaption.h"
#include "controls/KVSymbolEditToolBar.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/multichart/OXChartWnd.h"
#include "ta/objects/InspItem.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr int kOXWaitMs = 10000;
constexpr const char* kOXPage = "504";
constexpr std::uint64_t kOXMarketSeed = 114;
constexpr int kOXMarketRate = 40;
// A fixed box of 0.05 with a three-box reversal, so a session's moves pass boxes.
constexpr int kOXBox = 500;
constexpr int kOXReversal = 3;

struct RefColumn {
  int direction, bottom, top;
  bool operator==(const RefColumn&) const = default;
};

// The columns of bars worked out here from the rules: prices in 0.0001 units, boxes aligned down for highs and up
// for lows, the high tested before the low, a first column once the range spans the reversal.
std::vector<RefColumn> ReferenceColumns(const std::vector<KBar>& bars, int decimals, int box, int reversal) {
  auto norm = [&](int p) {
    for (int d = decimals; d < 4; ++d) p *= 10;
    for (int d = decimals; d > 4; --d) p /= 10;
    return p;
  };
  std::vector<RefColumn> out;
  int hiFloor = 0, loCeil = 0;
  bool started = false;
  for (const KBar& b : bars) {
    if (b.high == 0 || b.low == 0) continue;
    const int fh = box * (norm(b.high) / box);
    const int cl = box * ((norm(b.low) + box - 1) / box);
    if (out.empty()) {
      hiFloor = started ? std::max(hiFloor, fh) : fh;
      loCeil = started ? std::min(loCeil, cl) : cl;
      started = true;
      if ((hiFloor - loCeil) / box >= reversal)
        out.push_back({norm(b.close) < (hiFloor + loCeil) / 2 ? 0 : 1, loCeil, hiFloor});
      continue;
    }
    RefColumn& c = out.back();
    if (c.direction == 1) {
      if (fh >= c.top)
        c.top = fh;
      else if ((c.top - cl) / box >= reversal)
        out.push_back({0, cl, c.top - box});
    } else {
      if (cl <= c.bottom)
        c.bottom = cl;
      else if ((fh - c.bottom) / box >= reversal)
        out.push_back({1, c.bottom + box, fh});
    }
  }
  return out;
}

std::vector<RefColumn> ChartColumns(const COXChartData& data) {
  std::vector<RefColumn> out;
  for (const COXColumn& c : data.GetColumns()) out.push_back({c.direction, c.bottom, c.top});
  return out;
}

// An off-screen picture of a window's client size to paint or print the chart into.
struct ChartCanvas {
  CBitmap bitmap;
  CDC dc;
  bool Make(CWnd* wnd) {
    CRect client;
    wnd->GetClientRect(&client);
    if (!bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()) || !dc.CreateCompatibleDC(nullptr))
      return false;
    dc.SelectObject(&bitmap);
    return true;
  }
};

class OXChartDemoTest : public DemoPageFixture {
 protected:
  void SetUp() override {
    HQTestReset(kOXMarketSeed);
    HQTestSetRate(kOXMarketRate);
  }
  void TearDown() override { HQTestResetAsNew(); }

  // Page 504's K-line pane once its bar chart shows bars, or null.
  CKChartPaneWnd* OpenPage() {
    frame_ = Open();
    if (frame_ == nullptr) return nullptr;
    CKChartPaneWnd* pane = OpenKChartPage(frame_, kOXPage, kOXWaitMs, &paneFrame_);
    if (pane != nullptr) dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
    return pane;
  }
  static bool PickMainType(CKChartPaneWnd* pane, UINT command) { return PickKChartMainType(pane, command); }
  // The pane switched to point and figure from its menu, once the chart shows columns; null when it does not.
  static COXChartWnd* SwitchToOX(CKChartPaneWnd* pane) {
    return PickMainType(pane, CKChartPaneWnd::CommandFromMainType(kpane::kMainTypeOX)) ? WaitForOX(pane) : nullptr;
  }
  static COXChartWnd* WaitForOX(CKChartPaneWnd* pane) {
    COXChartWnd* chart = nullptr;
    PumpMessagesUntil(
        [&] {
          chart = dynamic_cast<COXChartWnd*>(pane->GetChartWnd());
          return chart != nullptr && chart->GetData().IsValid() && chart->GetData().GetVisibleCount() > 0;
        },
        kOXWaitMs);
    return chart;
  }
  // The bars the chart's columns come from: the held history's newest records, then today's quote as a bar
  // unless today is already the newest bar.
  static std::vector<KBar> SourceBars(CStockKey* key, const COXChartData& data) {
    CLibArray<KBar> all;
    const int n = key->GetNewHistData(data.GetFreq(), 0, key->GetHistDataCount(data.GetFreq()), all);
    const int held = std::min(n, data.GetHistoryCount());
    std::vector<KBar> bars(all.get() + (n - held), all.get() + n);
    const int today = key->GetEndDate() != kMissingInt ? key->GetEndDate() : key->GetTradingDate();
    const int high = key->GetField(kFieldHigh);
    const int low = key->GetField(kFieldLow);
    if (!bars.empty() && bars.back().date == today) {
      if (high > 0) bars.back().high = std::max(bars.back().high, high);
      if (low > 0) bars.back().low = std::min(bars.back().low, low);
      bars.back().close = key->GetField(kFieldLast);
    } else if (high > 0 && low > 0) {
      KBar live;
      live.date = today;
      live.high = high;
      live.low = low;
      live.close = key->GetField(kFieldLast);
      bars.push_back(live);
    }
    return bars;
  }
  static void Drag(CWnd* chart, CPoint from, CPoint to) { DragOnChart(chart, from, to); }
  bool PickTool(const std::string& text, int type) { return PickDrawingTool(frame_, text, type, kOXWaitMs); }
  static std::vector<ToolData> Figures(CPaneData* data) { return PaneFigures(data); }
  static CPoint PixelOf(COXChartWnd* chart, const ToolData& record, const ToolPoint& point) {
    CToolLogicPoint logical;
    BOOL visible = FALSE;
    CPoint pixel(-1, -1);
    if (chart->StoredToLogical(0, record.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible) &&
        visible)
      chart->LogicalToPixelEx(0, &pixel, &logical, FALSE, &visible);
    return pixel;
  }
  static void UseSmallBox(CKChartPaneWnd* pane) {
    CKChartModeData* data = pane->GetKModeData();
    data->SetOXParamAll(0, 0);
    data->SetOXParamAll(1, kOXBox);
    data->SetOXParamAll(2, kOXReversal);
  }

  CMainFrame* frame_ = nullptr;
  CPaneFrame* paneFrame_ = nullptr;
};

TEST_F(OXChartDemoTest, TheDailyChartFollowsTheSessionScrollsIntoHistoryAndCarriesATrendLine) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  UseSmallBox(pane);
  EXPECT_EQ(CKChartPaneWnd::GetChartClass(kpane::kMainTypeOX), RUNTIME_CLASS(COXChartWnd)) << "registered at start-up";
  ASSERT_TRUE(PickMainType(pane, CKChartPaneWnd::CommandFromMainType(kpane::kMainTypeOX)))
      << "the point-and-figure type is offered";
  COXChartWnd* chart = WaitForOX(pane);
  ASSERT_NE(chart, nullptr);
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  const COXChartData& data = chart->GetData();
  EXPECT_EQ(data.GetBoxSize(), kOXBox);
  EXPECT_EQ(chart->AxisDecimals(), 4) << "a box of 0.05";
  EXPECT_EQ(ChartColumns(data), ReferenceColumns(SourceBars(key, data), key->GetAttr().GetDecimalPt(), kOXBox,
                                                 kOXReversal));
  EXPECT_EQ(data.GetFirstVisible() + data.GetVisibleCount(), data.GetColumnCount()) << "the newest columns show";

  // A simulated session: the newest column extends or reverses as the day's prices pass the boxes.
  const std::vector<RefColumn> before = ChartColumns(data);
  RunMarketMinutes(30);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ChartColumns(data) != before; }, kOXWaitMs))
      << "the session moved the columns";
  EXPECT_EQ(ChartColumns(data), ReferenceColumns(SourceBars(key, data), key->GetAttr().GetDecimalPt(), kOXBox,
                                                 kOXReversal));
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "ox-daily.png").string()));

  // A trend line from the drawing-tools menu, drawn over the columns, then moved whole with the modify tool.
  const CRect grid = chart->GetGridRect();
  ASSERT_TRUE(PickTool("趨勢線", kToolTypeTrend));
  ASSERT_TRUE(chart->IsToolUsable(kToolTypeTrend));
  const int cell = chart->CellSize();
  const CPoint from(grid.left + cell * (data.GetVisibleCount() / 4) + cell / 2, grid.top + grid.Height() * 6 / 10);
  const CPoint to(grid.left + cell * (data.GetVisibleCount() / 2) + cell / 2, grid.top + grid.Height() * 3 / 10);
  CPaneData* paneData = chart->GetPaneData();
  ASSERT_NE(paneData, nullptr);
  const int figuresBefore = paneData->GetToolDataCount();
  Drag(chart, from, to);
  ASSERT_EQ(paneData->GetToolDataCount(), figuresBefore + 1);
  const ToolData trend = Figures(paneData).back();
  EXPECT_EQ(trend.nType, kToolTypeTrend);
  EXPECT_EQ(trend.strAreaKey, "3");
  ASSERT_TRUE(PickTool("選取與修改", kToolTypeModify));
  const CPoint a = PixelOf(chart, trend, trend.points[0]);
  const CPoint b = PixelOf(chart, trend, trend.points[1]);
  ASSERT_GE(a.x, 0);
  ASSERT_GE(b.x, 0);
  const CPoint onLine((a.x + b.x) / 2, (a.y + b.y) / 2);
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onLine.x, onLine.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onLine.x, onLine.y));
  Drag(chart, onLine, CPoint(onLine.x + 2 * cell, onLine.y - 3 * cell));
  const ToolData moved = Figures(paneData).back();
  ASSERT_EQ(moved.nType, kToolTypeTrend);
  const CPoint ma = PixelOf(chart, moved, moved.points[0]);
  const CPoint mb = PixelOf(chart, moved, moved.points[1]);
  EXPECT_EQ(ma.x - a.x, 2 * cell) << "two columns to the right";
  EXPECT_EQ(mb.x - b.x, 2 * cell);
  EXPECT_NEAR(moved.points[0].dPrice - trend.points[0].dPrice, moved.points[1].dPrice - trend.points[1].dPrice, 1e-9)
      << "both ends up alike";
  EXPECT_GT(moved.points[0].dPrice, trend.points[0].dPrice);
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "ox-daily-trend.png").string()));

  // Scrolling left by pages loads older history on demand; the line stays at its columns.
  const int held = data.GetHistoryCount();
  const int firstDate = data.GetVisibleColumn(0).startDate;
  for (int i = 0; i < 200 && data.GetHistoryCount() == held && !data.IsOldestReached(); ++i)
    pane->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
  EXPECT_TRUE(data.GetHistoryCount() > held || data.IsOldestReached()) << "older records came";
  EXPECT_LT(data.GetVisibleColumn(0).startDate, firstDate);
  for (int i = 0; i < 200; ++i) {
    int after = -1;
    if (data.GetNewerCount(after) && after == 0) break;
    pane->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
  }
  const CPoint back0 = PixelOf(chart, moved, moved.points[0]);
  CToolLogicPoint under;
  ASSERT_TRUE(chart->PixelToLogical(0, &back0, &under));
  EXPECT_EQ(under.nDate, moved.points[0].nDate) << "the line's end is on its column again";
  EXPECT_EQ(under.nTimeKey, moved.points[0].nTimeKey);

  // And back to the bar chart.
  ASSERT_TRUE(PickMainType(pane, kcmd::kCmdMainTypeDefault));
  EXPECT_TRUE(PumpMessagesUntil([&] { return dynamic_cast<CTAChartWnd*>(pane->GetChartWnd()) != nullptr; }, kOXWaitMs));
}

TEST_F(OXChartDemoTest, NewSettingsRebuildTheColumnsOnlyWhenTheBoxOrFrequencyChanges) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  UseSmallBox(pane);
  COXChartWnd* chart = SwitchToOX(pane);
  ASSERT_NE(chart, nullptr);
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  const COXChartData& data = chart->GetData();
  // The user has scrolled back into history.
  pane->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
  int newer = 0;
  ASSERT_TRUE(data.GetNewerCount(newer));
  ASSERT_GT(newer, 0) << "newer columns follow the window";
  const int firstDate = data.GetVisibleColumn(0).startDate;

  // A setting that does not shape the columns keeps the user's place.
  CKChartModeData wider(*pane->GetKModeData());
  wider.SetLineWidth(2);
  pane->ApplyModeData(pane->GetKModeData(), &wider);
  EXPECT_EQ(pane->GetKModeData()->GetLineWidth(), 2);
  EXPECT_EQ(chart, dynamic_cast<COXChartWnd*>(pane->GetChartWnd())) << "the same window";
  EXPECT_EQ(data.GetVisibleColumn(0).startDate, firstDate) << "still at the same place in history";
  int after = -1;
  EXPECT_TRUE(data.GetNewerCount(after));
  EXPECT_EQ(after, newer);

  // A new box size builds the columns again from the newest.
  CKChartModeData bigger(*pane->GetKModeData());
  bigger.SetOXParamAll(1, kOXBox * 2);
  pane->ApplyModeData(pane->GetKModeData(), &bigger);
  ASSERT_TRUE(PumpMessagesUntil([&] { return data.IsValid() && data.GetVisibleCount() > 0; }, kOXWaitMs));
  EXPECT_EQ(data.GetBoxSize(), kOXBox * 2);
  EXPECT_EQ(data.GetFirstVisible() + data.GetVisibleCount(), data.GetColumnCount()) << "the newest columns show";
  EXPECT_EQ(ChartColumns(data), ReferenceColumns(SourceBars(key, data), key->GetAttr().GetDecimalPt(), kOXBox * 2,
                                                 kOXReversal));
}

TEST_F(OXChartDemoTest, ASymbolInASpecialStateShowsItsStatusIconWithATipBeforeTheTitle) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  COXChartWnd* chart = SwitchToOX(pane);
  ASSERT_NE(chart, nullptr);
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  const CColorSet* colours = GetWndColorSet(chart);
  ASSERT_NE(colours, nullptr);
  ASSERT_NE(chart->GetStatusTip(), nullptr);
  ChartCanvas canvas;
  ASSERT_TRUE(canvas.Make(chart));
  CDC& dc = canvas.dc;
  struct Case {
    const char* status;
    const char* phase;
    bool icon;
  };
  for (const Case& c : {Case{"2", "0", true}, Case{"0", "1", true}, Case{"0", "0", false}}) {
    SCOPED_TRACE(std::string("status ") + c.status + " phase " + c.phase);
    // The state as a quote of the feed leaves it on the chart's symbol.
    key->SetField(kFieldStatus, c.status[0], c.status);
    key->SetField(kFieldPhase, c.phase[0], c.phase);
    chart->PaintChart(&dc);
    const CRect icon = chart->GetStatusIconRect();
    ASSERT_EQ(!icon.IsRectEmpty(), c.icon);
    if (!c.icon) {
      EXPECT_EQ(chart->GetStatusTip()->GetTipTextAt(CPoint(chart->GetTitleRowRect().left + 6, chart->GetTitleRowRect().CenterPoint().y)),
                std::string());
      continue;
    }
    std::string caption, tip;
    COLORREF text = 0, fill = 0;
    ASSERT_TRUE(GetQuoteStatusCaptionColors(c.status[0], c.phase[0], caption, text, fill, colours));
    ASSERT_TRUE(GetQuoteStatusCaption(c.status[0], c.phase[0], tip));
    EXPECT_TRUE(chart->GetTitleRowRect().PtInRect(icon.TopLeft())) << "inside the title row";
    EXPECT_EQ(icon.left, chart->GetTitleRowRect().left + 4);
    EXPECT_EQ(dc.GetPixel(icon.left, icon.top), fill) << "the icon in the state's colour";
    EXPECT_EQ(chart->GetStatusTip()->GetTipTextAt(icon.CenterPoint()), tip) << "the tip spells the state out";
    EXPECT_EQ(chart->GetStatusTip()->GetTipTextAt(CPoint(icon.right + 20, icon.CenterPoint().y)), std::string())
        << "no tip past the icon";
  }
}

TEST_F(OXChartDemoTest, TheTitlesSymbolLendsTheFramesEditBarAndASymbolTypedThereMovesThePane) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  CKVSymbolEditToolBar* bar = frame_->GetSymbolEditToolBar();
  ASSERT_NE(bar, nullptr);
  // The mouse rests on the title's symbol: the title turns hot and, after the bar's delay, the bar lies over the
  // chart's top-left corner; a click on the chart sends it home.
  const auto lendTheBar = [&](CTABaseWnd* chart) { return LendSymbolEditBar(chart, bar, kOXWaitMs); };

  // The K-line chart first.
  CTABaseWnd* bars = pane->GetChartWnd();
  ASSERT_NE(dynamic_cast<CTAChartWnd*>(bars), nullptr);
  bars->UpdateWindow();
  EXPECT_TRUE(lendTheBar(bars));
  bars->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, bars->GetEditBarRect().bottom + 40));
  EXPECT_FALSE(bars->IsEditBarPlaced());

  COXChartWnd* chart = SwitchToOX(pane);
  ASSERT_NE(chart, nullptr);
  chart->UpdateWindow();
  const CRect row = chart->GetTitleRowRect();
  EXPECT_LT(chart->GetTitleHotRect().Width(), row.Width() / 2)
      << "hot over the symbol's text, not over the prices after it";
  const int rowHeight = row.Height();
  ASSERT_TRUE(lendTheBar(chart));
  EXPECT_GE(chart->GetTitleRowRect().Height(), std::max(rowHeight, chart->GetEditBarRect().Height()))
      << "the title row makes room for the bar";
  EXPECT_TRUE(chart->GetTitleHotRect().PtInRect(chart->GetEditBarRect().CenterPoint()));

  // Printed, the bar's image stands in its place over the title, where the chart itself draws nothing; the bar
  // itself goes out of the way.
  {
    ChartCanvas canvas;
    ASSERT_TRUE(canvas.Make(chart));
    CDC& dc = canvas.dc;
    const CRect place = chart->GetEditBarRect();
    auto inkInBar = [&] {
      const COLORREF back = GetWndColorSet(chart)->GetColor(20);
      int ink = 0;
      for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x) ink += dc.GetPixel(x, y) != back ? 1 : 0;
      return ink;
    };
    chart->PaintChart(&dc);
    EXPECT_EQ(inkInBar(), 0) << "the chart leaves the bar's place empty";
    chart->PrintTo(&dc, 1);
    EXPECT_GT(inkInBar(), place.Width()) << "the bar's image";
    EXPECT_FALSE(bar->IsWindowVisible());
    chart->Invalidate(FALSE);
    chart->UpdateWindow();
    EXPECT_TRUE(bar->IsWindowVisible()) << "back over the title once the chart paints";
  }

  // A symbol typed into the bar goes to the pane; the chart shows its columns.
  const std::string before = pane->GetStockKey()->GetSymbolID();
  const std::string typed = before == "2317.TW" ? "2330.TW" : "2317.TW";
  ASSERT_TRUE(EnterInSymbolEditBar(bar, typed));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == typed; }, kOXWaitMs));
  chart = WaitForOX(pane);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetStockKey()->GetSymbolID(), typed);

  // A click on the grid sends the bar home and gives the title its own height again.
  const CPoint inGrid = chart->GetGridRect().CenterPoint();
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inGrid.x, inGrid.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inGrid.x, inGrid.y));
  EXPECT_FALSE(chart->IsEditBarPlaced());
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(chart->GetTitleRowRect().Height(), rowHeight);
}

TEST_F(OXChartDemoTest, AFiveMinuteChartFollowsTheSessionsMinutes) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  UseSmallBox(pane);
  const int five = MinuteFrequencyOf(5);
  ASSERT_NE(five, 0);
  PickKChartFrequency(pane, five);
  ASSERT_EQ(pane->GetKModeData()->GetFreqType(), five);
  COXChartWnd* chart = SwitchToOX(pane);
  ASSERT_NE(chart, nullptr);
  const COXChartData& data = chart->GetData();
  ASSERT_EQ(data.GetFreq(), five);
  auto records = [&] {
    int n = 0;
    for (const COXColumn& c : data.GetColumns()) n += c.recordCount;
    return n;
  };
  const int before = records();
  const std::vector<RefColumn> columns = ChartColumns(data);
  RunMarketMinutes(30);
  ASSERT_TRUE(PumpMessagesUntil([&] { return records() > before; }, kOXWaitMs)) << "the session's minutes are fed";
  EXPECT_NE(ChartColumns(data), columns);
  EXPECT_GE(data.GetFirstLiveColumn(), 0) << "today's minutes are live columns";
  EXPECT_LE(records(), data.GetHistoryCount() + 30 / 5 + 1) << "no minute fed twice";
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "ox-5min.png").string()));
}

TEST_F(OXChartDemoTest, CellsZoomThroughFiveSizesAndDrawXAndOBoxes) {
  CKChartPaneWnd* pane = OpenPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  // A box of one whole price unit: the axis labels go without decimals.
  CKChartModeData* settings = pane->GetKModeData();
  settings->SetOXParamAll(0, 0);
  settings->SetOXParamAll(1, 10000);
  settings->SetOXParamAll(2, kOXReversal);
  COXChartWnd* chart = SwitchToOX(pane);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetCellIndex(), 3);
  EXPECT_EQ(chart->AxisDecimals(), 0) << "a box of 1.00";
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "ox-daily-whole-box.png").string()));
  const CColorSet* colours = GetWndColorSet(chart);
  ASSERT_NE(colours, nullptr);
  const COLORREF xColour = colours->GetColor(28);
  const COLORREF oColour = colours->GetColor(29);
  // The box of each visible column's top row: diagonals for X, an ellipse's top for O, a line under 4 pixels.
  auto boxesDrawn = [&](int& xs, int& os) {
    ChartCanvas canvas;
    if (!canvas.Make(chart)) return false;
    CDC& dc = canvas.dc;
    chart->PaintChart(&dc);
    const COXChartData& data = chart->GetData();
    const int cell = chart->CellSize();
    xs = os = 0;
    for (int i = 0; i < data.GetVisibleCount() && i < chart->GetVisibleColumns(); ++i) {
      const COXColumn& c = data.GetVisibleColumn(i);
      for (int r = 0; r < chart->GetVisibleRows(); ++r) {
        const int price = chart->RowPrice(r);
        if (price < c.bottom || price > c.top) continue;
        const int x = chart->GetGridRect().left + i * cell;
        const int y = chart->GetGridRect().top + r * cell;
        if (cell < 4) {
          const COLORREF want = c.direction == 1 ? xColour : oColour;
          if (dc.GetPixel(x + 1, y + 1) == want) ++(c.direction == 1 ? xs : os);
        } else if (c.direction == 1) {
          xs += dc.GetPixel(x + cell / 2, y + cell / 2) == xColour ? 1 : 0;
        } else {
          os += dc.GetPixel(x + cell / 2, y + 1) == oColour && dc.GetPixel(x + cell / 2, y + cell / 2) != oColour ? 1 : 0;
        }
        break;
      }
    }
    return true;
  };
  int xs = 0, os = 0;
  ASSERT_TRUE(boxesDrawn(xs, os));
  EXPECT_GT(xs, 0);
  EXPECT_GT(os, 0);
  for (int i = 0; i < 5; ++i) chart->SendMessage(WM_COMMAND, kcmd::kCmdZoomOut, 0);
  EXPECT_EQ(chart->GetCellIndex(), 0) << "past the smallest nothing changes";
  EXPECT_EQ(chart->CellSize(), 1);
  ASSERT_TRUE(boxesDrawn(xs, os));
  EXPECT_GT(xs + os, 0) << "1-pixel cells draw lines";
  chart->SendMessage(WM_COMMAND, kcmd::kCmdZoomIn, 0);
  EXPECT_EQ(chart->CellSize(), 2);
  for (int i = 0; i < 5; ++i) chart->SendMessage(WM_COMMAND, kcmd::kCmdZoomIn, 0);
  EXPECT_EQ(chart->GetCellIndex(), 4);
  EXPECT_EQ(chart->CellSize(), 12);
  chart->SendMessage(WM_COMMAND, kcmd::kCmdZoomReset, 0);
  EXPECT_EQ(chart->GetCellIndex(), 3);

  // A tool collects one point per column between two keyed columns, in order; none backwards or for a key no
  // visible column has.
  {
    const COXChartData& data = chart->GetData();
    const int n = data.GetVisibleCount();
    ASSERT_GE(n, 4);
    const COXColumn& from = data.GetVisibleColumn(n - 4);
    const COXColumn& to = data.GetVisibleColumn(n - 1);
    std::vector<CToolLogicPoint> points;
    chart->CollectLogicalPoints(points, from.startDate, from.ordinal, to.startDate, to.ordinal);
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const COXColumn& c = data.GetVisibleColumn(n - 4 + i);
      const CToolLogicPoint& p = points[static_cast<size_t>(i)];
      EXPECT_EQ(p.nBarOffset, n - 4 + i);
      EXPECT_EQ(p.nDate, c.startDate);
      EXPECT_EQ(p.nTimeKey, c.ordinal);
      EXPECT_EQ(p.dPrice, c.lastPrice);
      EXPECT_EQ(std::vector<int>({p.nBarValue1, p.nBarValue2, p.nBarValue3, p.nBarValue4}),
                std::vector<int>({c.firstPrice, c.highest, c.lowest, c.lastPrice}));
    }
    chart->CollectLogicalPoints(points, to.startDate, to.ordinal, from.startDate, from.ordinal);
    EXPECT_TRUE(points.empty()) << "backwards";
    chart->CollectLogicalPoints(points, from.startDate, from.ordinal, 19000101, 0);
    EXPECT_TRUE(points.empty()) << "no such column";
  }

  // The status text of a column reads its name, date and four prices.
  const COXColumn& last = chart->GetData().GetVisibleColumn(chart->GetData().GetVisibleCount() - 1);
  CToolLogicPoint point;
  point.nDate = last.startDate;
  point.nTimeKey = last.ordinal;
  std::string status;
  chart->GetStatusText(0, &point, status);
  EXPECT_NE(status.find(StrFormat("%02d/%02d/%02d", last.startDate / 10000, last.startDate / 100 % 100,
                                  last.startDate % 100)),
            std::string::npos)
      << status;
  EXPECT_NE(status.find("高:"), std::string::npos) << status;

  // The inspector rows of the column: date, name, first, highest, lowest and last price, then the price.
  ToolPoint at;
  at.nDate = last.startDate;
  at.nTimeKey = last.ordinal;
  at.dPrice = last.top;
  std::vector<CInspectItem> rows;
  ASSERT_EQ(chart->GetInspectLines(0, at, rows), 7);
  EXPECT_EQ(rows[0].value, StrFormat("%02d/%02d/%02d", last.startDate / 10000, last.startDate / 100 % 100,
                                     last.startDate % 100));
  EXPECT_EQ(rows[3].value, StrFormat("%.2f", last.highest / 10000.0));
  EXPECT_EQ(rows[6].value, StrFormat("%.4f", last.top / 10000.0));
  // Stepping a point one column left lands on the column before, at its top or bottom; up a row, a box higher.
  CToolLogicPoint onLast;
  CToolLogicPoint stepped;
  const int lastIndex = chart->GetData().GetVisibleCount() - 1;
  onLast.nBarOffset = lastIndex;
  onLast.dPrice = last.top;
  ASSERT_TRUE(chart->NudgeLogical(0, &onLast, &stepped, -1, 0, nullptr, nullptr, nullptr));
  const COXColumn& before = chart->GetData().GetVisibleColumn(lastIndex - 1);
  EXPECT_EQ(stepped.nDate, before.startDate);
  EXPECT_EQ(stepped.dPrice, before.direction == 1 ? before.top : before.bottom);
  ASSERT_TRUE(chart->NudgeLogical(0, &onLast, &stepped, 0, -1, nullptr, nullptr, nullptr));
  EXPECT_EQ(stepped.dPrice, last.top + chart->GetData().GetBoxSize());

  // A point the inspector marks shows its price beside the axis, at its row.
  ToolPoint marked;
  marked.nBarIndex = lastIndex;
  marked.dPrice = chart->RowPrice(2);
  ASSERT_TRUE(chart->MarkBar(marked, chart->GetData().GetFreq(), 0));
  ASSERT_TRUE(chart->GetPriceLabel().IsWindowVisible());
  EXPECT_EQ(chart->GetPriceLabel().GetWindowText(), StrFormat("%.4f", chart->RowPrice(2) / 10000.0));
  CRect label;
  chart->GetPriceLabel().GetWindowRect(&label);
  CRect chartRect;
  chart->GetWindowRect(&chartRect);
  const int rowY = chartRect.top + chart->GetGridRect().top + 2 * chart->CellSize();
  EXPECT_LE(label.top, rowY);
  EXPECT_GE(label.bottom, rowY);
  EXPECT_EQ(label.left, chartRect.left + chart->GetAxisRect().left);
  marked.nBarIndex = -1;
  EXPECT_FALSE(chart->MarkBar(marked, chart->GetData().GetFreq(), 0));
  EXPECT_FALSE(chart->GetPriceLabel().IsWindowVisible());

  // A double click on the grid turns the inspector on, another turns it off.
  CToolMgr* tools = frame_->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  const CPoint inGrid = chart->GetGridRect().CenterPoint();
  chart->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(inGrid.x, inGrid.y));
  EXPECT_TRUE(PumpMessagesUntil([&] { return tools->GetCurToolType() == kToolTypeInspector; }, kOXWaitMs));
  chart->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(inGrid.x, inGrid.y));
  EXPECT_TRUE(PumpMessagesUntil([&] { return tools->GetCurToolType() != kToolTypeInspector; }, kOXWaitMs));

  // A window of two rows shows only its frame and takes no tool.
  CRect rect;
  chart->GetWindowRect(&rect);
  CPoint corner(rect.left, rect.top);
  ::ScreenToClient(chart->GetParent()->GetSafeHwnd(), &corner);
  chart->MoveWindow(
      CRect(corner.x, corner.y, corner.x + rect.Width(), corner.y + chart->GetTitleRect().bottom + 4 + 2 * 8 + 4 + 2));
  EXPECT_LT(chart->GetVisibleRows(), 3);
  EXPECT_TRUE(chart->IsTooSmall());
  CRect grid;
  EXPECT_FALSE(chart->GetChartRect(&grid, 0));
}

}  // namespace
