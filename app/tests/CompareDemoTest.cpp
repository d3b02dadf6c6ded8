// The demo's comparison page (515) in the program's own main frame, started through the program's start-up and
// logged in over the simulated market: the K-line pane shows 2330.TW against the market's index as the
// two-symbol chart, and command 8641 sets another compare symbol picked in the symbol search; the performance
// pane draws the seven demo stocks as seven lines in their colours and follows the day's trades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/MarketMinutes.h"
#include "app/tests/SymbolEditBarDriving.h"
#include "config/ColorSet.h"
#include "controls/KVSymbolEditToolBar.h"
#include "data/SymbolUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/alerts/ZRSymbolAlertInsp.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/trade/StockMgr2.h"
#include "frame/MainFrame.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolYValueWnd.h"
#include "pages/dialogs/SyncDlg.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/DuelChartWnd.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/objects/InspBar.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr int kCompareWaitMs = 10000;
// The ex-rights items of a symbol come with its history: a page of the chart without a mark shows none this long
// after.
constexpr int kMarksWaitMs = 3000;
constexpr const char* kComparePage = "515";
constexpr const char* kPageStock = "2330.TW";
constexpr const char* kPageIndex = "TSE.TW";
constexpr const char* kPickedCompare = "2454.TW";
constexpr const char* kTypedStock = "2317.TW";
constexpr std::uint64_t kCompareMarketSeed = 515;
constexpr int kCompareMarketRate = 40;
constexpr int kSevenSymbols = 7;

class CompareDemoTest : public DemoPageFixture {
 protected:
  void SetUp() override {
    HQTestReset(kCompareMarketSeed);
    HQTestSetRate(kCompareMarketRate);
  }
  void TearDown() override {
    if (answering_) SetModalResponder(previous_);
    HQTestResetAsNew();
  }

  // Page 515 typed into the symbol box: its K-line pane once its two-symbol chart shows both series, and its
  // performance pane once every symbol's history is kept.
  bool OpenComparePage(CMainFrame* frame) {
    CPageViewWnd* page = OpenDemoPage(frame, kComparePage);
    if (page == nullptr) return false;
    page_ = page;
    return PumpMessagesUntil(
               [&] {
                 kpane_ = nullptr;
                 effect_ = nullptr;
                 for (int f = 0; f < page->GetPaneFrameCount(); ++f) {
                   CPaneWnd* pane = page->GetPaneFrame(f)->GetCurPane();
                   if (auto* k = dynamic_cast<CKChartPaneWnd*>(pane)) {
                     kpane_ = k;
                     kframe_ = page->GetPaneFrame(f);
                   }
                   if (auto* e = dynamic_cast<CEffectPaneWnd*>(pane)) {
                     effect_ = e;
                     eframe_ = page->GetPaneFrame(f);
                   }
                 }
                 duel_ = kpane_ != nullptr ? dynamic_cast<CDuelChartWnd*>(kpane_->GetChartWnd()) : nullptr;
                 return duel_ != nullptr && !duel_->GetTimeAxis().empty() && duel_->HasCompareSeries() &&
                        effect_ != nullptr && effect_->GetChart()->GetHistoryCount() == kSevenSymbols;
               },
               kCompareWaitMs) != FALSE;
  }

  // The program started and logged in, page 515 open and its K-line pane's frame the page's active one, as the
  // user's click on it makes it; null when any step fails.
  CMainFrame* OpenWithActiveChart() {
    CMainFrame* frame = Open();
    if (frame == nullptr || !WaitForDataService() || !OpenComparePage(frame)) return nullptr;
    page_->ActivateFrame(kframe_);
    return frame;
  }

  // The inspector turned on by a double click in a chart's plot, then a click at a point: what the user does to
  // read a bar. False when the inspector did not become the current tool.
  static bool InspectWithClick(CWnd* chart, CToolMgr* tools, CPoint toggleAt, CPoint at) {
    chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(toggleAt.x, toggleAt.y));
    if (tools->GetCurToolType() != kToolTypeInspector) return false;
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    return true;
  }

  ModalResponder previous_;
  bool answering_ = false;
  CPageViewWnd* page_ = nullptr;
  CPaneFrame* kframe_ = nullptr;
  CPaneFrame* eframe_ = nullptr;
  CKChartPaneWnd* kpane_ = nullptr;
  CDuelChartWnd* duel_ = nullptr;
  CEffectPaneWnd* effect_ = nullptr;
};

TEST_F(CompareDemoTest, TheStockAgainstTheIndexAndSevenStocksPerformancesFollowTheSession) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  ASSERT_TRUE(OpenComparePage(frame)) << "the page's two panes show their charts";
  const CColorSet* colours = GetWndColorSet(duel_);
  ASSERT_NE(colours, nullptr);

  // The two-symbol chart: the page's stock against the index, both lines drawn.
  EXPECT_EQ(duel_->GetCompareSymbol(), kPageIndex);
  const auto paintDuel = [this](CDC* dc) { duel_->PaintChart(dc); };
  const CRect duelPlot = duel_->GetPlotRect();
  EXPECT_GT(CountPaintedColour(duel_, duelPlot, colours->GetColor(compare::kClrDuelMain), paintDuel), 100);
  EXPECT_GT(CountPaintedColour(duel_, duelPlot, colours->GetColor(compare::kClrDuelCompare), paintDuel), 100);

  // The performance chart: seven lines in the colours of the main symbol and of the six others' places, which
  // the scheme keeps apart.
  CEffectCompareWnd* chart = effect_->GetChart();
  std::set<COLORREF> lineColours;
  for (int i = 0; i < kSevenSymbols; ++i) lineColours.insert(colours->GetColor(compare::kClrEffectMain + i));
  ASSERT_EQ(lineColours.size(), static_cast<size_t>(kSevenSymbols));
  const auto paintEffect = [chart](CDC* dc) { chart->DrawTo(dc); };
  const int mainPixels =
      CountPaintedColour(chart, chart->GetPlotRect(), colours->GetColor(compare::kClrEffectMain), paintEffect);
  EXPECT_GT(mainPixels, 50);
  for (int i = 0; i < CEffectModeData::kOtherCount; ++i)
    EXPECT_GT(CountPaintedColour(chart, chart->GetPlotRect(), colours->GetColor(compare::kClrEffectOtherFirst + i),
                          paintEffect),
              20)
        << "other symbol " << i;
  EXPECT_EQ(chart->GetLegend().size(), static_cast<size_t>(kSevenSymbols));
  EXPECT_FALSE(chart->GetTimeLabels().empty());
  EXPECT_FALSE(chart->GetValueLabels().empty());

  // A session later the main symbol's newest bar is its last trade, and its line ends at the change to it.
  CStockKey* key = effect_->GetMainKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetSymbolID(), kPageStock);
  RunMarketMinutes(20);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const std::vector<KBar>* bars = chart->FindHistory(kPageStock);
        return bars != nullptr && !bars->empty() && bars->back().close == key->GetField(kFieldLast);
      },
      kCompareWaitMs))
      << key->GetField(kFieldLast);
  const std::vector<KBar>* bars = chart->FindHistory(kPageStock);
  // A paint makes the series again from the kept bars.
  const COLORREF mainColour = colours->GetColor(compare::kClrEffectMain);
  ASSERT_GT(CountPaintedColour(chart, chart->GetPlotRect(), mainColour, paintEffect), 0);
  ASSERT_FALSE(chart->GetMainSeries().empty());
  EXPECT_NEAR(chart->GetMainSeries().back(),
              (bars->back().close - bars->front().close) / static_cast<double>(bars->front().close) * 100, 1e-9);
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "performance-chart.png").string()));
  // The K-line pane's scroll bar pages the two-symbol chart back into history.
  const int latestFirst = duel_->GetFirstShownSlot();
  const int latestDate = duel_->GetTimeAxis().front().first;
  kpane_->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
  EXPECT_EQ(duel_->GetFirstShownSlot(), latestFirst - (duel_->GetVisibleSlots() - 1));
  EXPECT_LT(duel_->GetTimeAxis().front().first, latestDate);
  EXPECT_TRUE(duel_->HasCompareSeries());
  duel_->UpdateWindow();
  EXPECT_TRUE(RenderToPng(duel_, (PictureFolder() / "duel-against-index.png").string()));
}

// The compare button beside the compare title sends the pane command 8641: the symbol search the user picks
// another symbol in becomes the compare symbol of every frequency, the chart compares with it, and the stock
// manager's pool gives the index's key back.
TEST_F(CompareDemoTest, TheCompareButtonsCommand8641ComparesWithTheSymbolPickedInTheSearch) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  ASSERT_TRUE(OpenComparePage(frame));
  ASSERT_NE(StockMgr(), nullptr);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kPageIndex), 1);
  int searches = 0;
  answering_ = true;
  previous_ = SetModalResponder([&](const ModalRequest& request) {
    auto* search = dynamic_cast<CSymbolSearchDlg*>(request.dialog);
    if (search == nullptr) return previous_ ? previous_(request) : IDCANCEL;
    ++searches;
    search->SetDlgItemText(kIdSearchEdit, "2454");
    const auto& rows = search->GetRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].GetID() == kPickedCompare) search->GetList().DoubleClickAsUser(static_cast<int>(i));
    return IDCANCEL;
  });
  ASSERT_NE(duel_->GetCompareButton(), nullptr);
  EXPECT_TRUE(duel_->GetCompareButton()->ClickAsUser());
  EXPECT_EQ(searches, 1);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        duel_ = dynamic_cast<CDuelChartWnd*>(kpane_->GetChartWnd());
        return duel_ != nullptr && duel_->GetCompareSymbol() == kPickedCompare && duel_->HasCompareSeries() &&
               !duel_->GetTimeAxis().empty();
      },
      kCompareWaitMs))
      << (duel_ != nullptr ? duel_->GetCompareSymbol() : std::string());
  CStockKey* compare = duel_->GetCompareStock();
  ASSERT_NE(compare, nullptr);
  EXPECT_EQ(compare->GetSymbolID(), kPickedCompare);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kPickedCompare), 1);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kPageIndex), 0) << "the index's key went back to the pool";
  const CColorSet* colours = GetWndColorSet(duel_);
  EXPECT_GT(CountPaintedColour(duel_, duel_->GetPlotRect(), colours->GetColor(compare::kClrDuelCompare),
                        [this](CDC* dc) { duel_->PaintChart(dc); }),
            100)
      << "the new compare line";
}

// The mouse resting on the two-symbol chart's main title lays the frame's symbol edit bar over it, the title
// making room for it above the compare title; a stock typed there becomes the pane's symbol, so the chart draws
// that stock against the same index, and a click on the plot sends the bar home.
TEST_F(CompareDemoTest, AStockTypedOverTheMainTitleIsDrawnAgainstTheSameIndex) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  CKVSymbolEditToolBar* bar = frame->GetSymbolEditToolBar();
  ASSERT_NE(bar, nullptr);
  duel_->UpdateWindow();
  const int rowHeight = duel_->GetMainTitleRow().Height();
  const int plotHeight = duel_->GetPlotRect().Height();
  const std::pair<double, double> pageStockRange = duel_->GetRange(false);
  ASSERT_GT(rowHeight, 0);
  ASSERT_TRUE(LendSymbolEditBar(duel_, bar, kCompareWaitMs));
  EXPECT_EQ(bar->GetEditText(), kPageStock) << "the bar shows the pane's symbol";
  const CRect barRect = duel_->GetEditBarRect();
  EXPECT_GE(duel_->GetMainTitleRow().Height(), std::max(rowHeight, barRect.Height()));
  EXPECT_GE(duel_->GetCompareTitleRow().top, barRect.bottom) << "the compare title is not covered";
  EXPECT_EQ(duel_->GetPlotRect().Height(), plotHeight - (duel_->GetMainTitleRow().Height() - rowHeight));
  EXPECT_TRUE(duel_->GetTitleHotRect().PtInRect(barRect.CenterPoint())) << "the title stays hot under the bar";
  EXPECT_TRUE(duel_->GetCompareButton()->IsWindowVisible());

  ASSERT_TRUE(EnterInSymbolEditBar(bar, kTypedStock));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        duel_ = dynamic_cast<CDuelChartWnd*>(kpane_->GetChartWnd());
        return duel_ != nullptr && duel_->GetStockKey() != nullptr && duel_->GetStockKey()->GetSymbolID() == kTypedStock &&
               duel_->HasCompareSeries() && !duel_->GetTimeAxis().empty();
      },
      kCompareWaitMs))
      << (kpane_->GetStockKey() != nullptr ? kpane_->GetStockKey()->GetSymbolID() : std::string());
  EXPECT_EQ(duel_->GetCompareSymbol(), kPageIndex) << "the second series stays the index";
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kPageIndex), 1);
  // The main line is the typed stock's: its scale lies wholly below the dearer page stock's.
  EXPECT_LT(duel_->GetRange(false).first, pageStockRange.second);
  const CColorSet* colours = GetWndColorSet(duel_);
  const auto paint = [this](CDC* dc) { duel_->PaintChart(dc); };
  EXPECT_GT(CountPaintedColour(duel_, duel_->GetPlotRect(), colours->GetColor(compare::kClrDuelMain), paint), 100);
  EXPECT_GT(CountPaintedColour(duel_, duel_->GetPlotRect(), colours->GetColor(compare::kClrDuelCompare), paint), 100);

  // A click on the plot sends the bar home and gives the title its own height again.
  const CPoint inPlot = duel_->GetPlotRect().CenterPoint();
  duel_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inPlot.x, inPlot.y));
  duel_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inPlot.x, inPlot.y));
  EXPECT_FALSE(duel_->IsEditBarPlaced());
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(duel_->GetMainTitleRow().Height(), rowHeight);
  EXPECT_EQ(duel_->GetPlotRect().Height(), plotHeight);
}

// A trend line drawn with the mouse on the two-symbol chart is kept with the pane's figures at the main series'
// bars under its ends; scrolled back three bars, the chart draws it three slots further right, still at those
// bars, and the line is hit where it is drawn.
TEST_F(CompareDemoTest, ATrendLineOnTheTwoSymbolChartStaysAtItsBarsWhenTheChartScrolls) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  CToolMgr* tools = duel_->GetToolMgr();
  CPaneData* data = duel_->GetPaneData();
  ASSERT_NE(tools, nullptr);
  ASSERT_NE(data, nullptr);
  const int before = data->GetToolDataCount();
  ASSERT_TRUE(PickDrawingTool(frame, "趨勢線", kToolTypeTrend, kCompareWaitMs));
  ASSERT_TRUE(duel_->IsToolUsable(kToolTypeTrend));
  const CRect plot = duel_->GetPlotRect();
  const CPoint from(plot.left + plot.Width() * 3 / 10, plot.top + plot.Height() * 6 / 10);
  const CPoint to(plot.left + plot.Width() * 6 / 10, plot.top + plot.Height() * 3 / 10);
  CToolLogicPoint underFrom, underTo;
  ASSERT_TRUE(duel_->PixelToLogical(0, &from, &underFrom));
  ASSERT_TRUE(duel_->PixelToLogical(0, &to, &underTo));
  DragOnChart(duel_, from, to);
  EXPECT_FALSE(duel_->IsToolCapture()) << "placing ended with the release";
  const std::vector<ToolData> figures = PaneFigures(data);
  ASSERT_EQ(static_cast<int>(figures.size()), before + 1);
  const ToolData trend = figures.back();
  EXPECT_EQ(trend.nType, kToolTypeTrend);
  EXPECT_EQ(trend.nFreq, duel_->GetAreaFreq(0));
  EXPECT_EQ(trend.strAreaKey.substr(0, 1), compare::kDuelAreaKey);
  EXPECT_EQ(trend.points[0].nDate, underFrom.nDate) << "at the bar under the press";
  EXPECT_EQ(trend.points[1].nDate, underTo.nDate) << "at the bar under the release";
  // Put the tool down.
  kframe_->SendMessage(WM_COMMAND, ID_DRAW_TOOL_FIRST + kToolTypeTrend, 0);
  CTool* trendTool = tools->GetTool(kToolTypeTrend).get();
  ASSERT_NE(trendTool, nullptr);

  const CPoint a = StoredPointPixel(duel_, trend, trend.points[0]);
  const CPoint b = StoredPointPixel(duel_, trend, trend.points[1]);
  ASSERT_TRUE(plot.PtInRect(a));
  ASSERT_TRUE(plot.PtInRect(b));
  CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
  EXPECT_TRUE(trendTool->HitTest(duel_, &middle, &trend, FALSE, FALSE));
  const int firstBefore = duel_->GetFirstShownSlot();
  for (int i = 0; i < 3; ++i) kpane_->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
  ASSERT_EQ(duel_->GetFirstShownSlot(), firstBefore - 3);
  for (const ToolPoint& point : {trend.points[0], trend.points[1]}) {
    const CPoint moved = StoredPointPixel(duel_, trend, point);
    CToolLogicPoint under;
    ASSERT_TRUE(duel_->PixelToLogical(0, &moved, &under));
    EXPECT_EQ(under.nDate, point.nDate) << "the end is drawn at its bar";
    // And at its price on the scale of the span now shown, within a pixel's worth.
    const auto [top, bottom] = duel_->GetRange(false);
    EXPECT_NEAR(under.dPrice, point.dPrice, 2 * (top - bottom) / plot.Height());
  }
  const CPoint ma = StoredPointPixel(duel_, trend, trend.points[0]);
  const CPoint mb = StoredPointPixel(duel_, trend, trend.points[1]);
  EXPECT_GT(ma.x, a.x) << "three bars further right";
  EXPECT_NEAR(mb.x - ma.x, b.x - a.x, 1) << "the same bars apart";
  middle = CPoint((ma.x + mb.x) / 2, (ma.y + mb.y) / 2);
  EXPECT_TRUE(trendTool->HitTest(duel_, &middle, &trend, FALSE, FALSE));
  duel_->UpdateWindow();
  EXPECT_TRUE(RenderToPng(duel_, (PictureFolder() / "duel-trend-line.png").string()));
}

// With the ex-rights marks turned on, a stock typed over the main title that had an ex-rights day (2317.TW; the
// page's 2330.TW had none) shows its mark on that day's bar once the chart is paged back to it, and the pointer
// on the mark opens the balloon listing the day's dividends; the pointer moved off closes it.
TEST_F(CompareDemoTest, AStocksExRightsDayShowsItsMarkAndTheBalloonOnHover) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  // The settings' ex-rights marks turned on, as the K-chart settings apply them.
  CKChartModeData marked(*kpane_->GetKModeData());
  marked.SetShowDR(1);
  duel_->OnModeDataApplied(*kpane_->GetKModeData(), marked, FALSE);
  ASSERT_TRUE(kpane_->GetKModeData()->GetShowDRForFreq());
  CKVSymbolEditToolBar* bar = frame->GetSymbolEditToolBar();
  ASSERT_NE(bar, nullptr);
  duel_->UpdateWindow();
  ASSERT_TRUE(LendSymbolEditBar(duel_, bar, kCompareWaitMs));
  ASSERT_TRUE(EnterInSymbolEditBar(bar, kTypedStock));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        duel_ = dynamic_cast<CDuelChartWnd*>(kpane_->GetChartWnd());
        return duel_ != nullptr && duel_->GetStockKey() != nullptr &&
               duel_->GetStockKey()->GetSymbolID() == kTypedStock && !duel_->GetTimeAxis().empty();
      },
      kCompareWaitMs));
  // Paged back until the ex-rights day's bar is shown and marked.
  bool shown = false;
  for (int page = 0; page < 6 && !shown; ++page) {
    shown = PumpMessagesUntil(
                [&] {
                  // The marks are laid out as the chart paints.
                  duel_->Invalidate(FALSE);
                  duel_->UpdateWindow();
                  return !duel_->GetMarks(false).GetMarks().empty();
                },
                kMarksWaitMs) != FALSE;
    if (!shown) kpane_->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
  }
  ASSERT_TRUE(shown) << "the ex-rights day's mark";
  const CDRInfo mark = duel_->GetMarks(false).GetMarks().front();
  EXPECT_TRUE(duel_->GetPlotRect().PtInRect(mark.rect.CenterPoint())) << "inside the plot";
  ASSERT_FALSE(mark.items.empty());
  EXPECT_TRUE(duel_->GetMarks(true).GetMarks().empty()) << "the index has no ex-rights days";
  // The mark stands on its day's slot.
  const int markDate = std::atoi(mark.items.front().date.c_str());
  bool onAxis = false;
  for (const auto& [date, time] : duel_->GetTimeAxis()) onAxis = onAxis || date == markDate;
  EXPECT_TRUE(onAxis) << markDate;

  const CPoint onMark = mark.rect.CenterPoint();
  duel_->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onMark.x, onMark.y));
  CBalloonHelp* balloon = duel_->GetMarks(false).GetBalloon();
  ASSERT_NE(balloon, nullptr) << "the balloon opens on the mark";
  EXPECT_NE(balloon->GetContent().find(mark.items.back().text), std::string::npos) << balloon->GetContent();
  EXPECT_EQ(mark.items.back().kind, "2") << "the cash dividend";
  EXPECT_TRUE(RenderToPng(duel_, (PictureFolder() / "duel-ex-rights-mark.png").string()));
  const CPoint away(duel_->GetPlotRect().left + 3, duel_->GetPlotRect().top + 3);
  duel_->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(away.x, away.y));
  EXPECT_EQ(duel_->GetMarks(false).GetBalloon(), nullptr) << "closed off the mark";
}

// A double click on the performance chart's plot turns the inspector on; a click on a day then fills the
// frame's inspector bar with that day's date and every symbol's close and changes, and the cross-hair's labels
// show the day and the value beside the axes; the right arrow steps to the next day. A second double click puts the
// inspector down.
TEST_F(CompareDemoTest, TheInspectorOverThePerformanceChartReadsEverySymbolAtTheDay) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  ASSERT_TRUE(OpenComparePage(frame));
  page_->ActivateFrame(eframe_);
  CEffectCompareWnd* chart = effect_->GetChart();
  chart->UpdateWindow();
  CToolMgr* tools = frame->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  const CRect plot = chart->GetPlotRect();
  const CPoint inPlot = plot.CenterPoint();
  // A click there: the inspector takes the day under the mouse.
  const CPoint at(plot.left + plot.Width() * 2 / 3, plot.top + plot.Height() / 2);
  ASSERT_TRUE(InspectWithClick(chart, tools, inPlot, at));
  CToolLogicPoint under;
  ASSERT_TRUE(chart->PixelToLogical(1, &at, &under));
  CInspector* bar = frame->GetInspector();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return bar->IsWindowVisible() && !bar->GetItems().empty(); }, kCompareWaitMs));
  EXPECT_EQ(bar->GetOwnerWnd(), chart);
  // The date of the day under the mouse, then four rows of each of the seven symbols.
  ASSERT_EQ(bar->GetItems().size(), static_cast<size_t>(1 + 4 * kSevenSymbols));
  const int day = under.nDate;
  EXPECT_EQ(bar->GetItems()[0].value, StrFormat("%4d/%02d/%02d", day / 10000, day / 100 % 100, day % 100));
  EXPECT_EQ(bar->GetItems()[1].value, GetSymbolDisplayName(kPageStock, std::string(), FALSE, FALSE));
  const std::vector<KBar>* bars = chart->FindHistory(kPageStock);
  ASSERT_NE(bars, nullptr);
  for (const KBar& b : *bars) {
    if (b.date == day) {
      EXPECT_NEAR(std::stod(bar->GetItems()[2].value) * 100, b.close, 0.5) << "the day's close";
    }
  }
  // The frame's idle update marks the day: the cross-hair's labels show it.
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetDateLabel().IsWindowVisible() != FALSE; }, kCompareWaitMs));
  EXPECT_EQ(chart->GetDateLabel().GetWindowText(), bar->GetItems()[0].value);
  EXPECT_TRUE(chart->GetValueLabel().IsWindowVisible());
  // The right arrow steps the inspector to the next day of the calendar.
  const std::vector<int>& calendar = chart->GetCalendar();
  const auto it = std::find(calendar.begin(), calendar.end(), day);
  ASSERT_NE(it, calendar.end());
  ASSERT_NE(it + 1, calendar.end());
  const int next = *(it + 1);
  chart->SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        return !bar->GetItems().empty() &&
               bar->GetItems()[0].value == StrFormat("%4d/%02d/%02d", next / 10000, next / 100 % 100, next % 100);
      },
      kCompareWaitMs))
      << bar->GetItems()[0].value;
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "performance-inspector.png").string()));
  chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(inPlot.x, inPlot.y));
  EXPECT_NE(tools->GetCurToolType(), kToolTypeInspector);
}

// A double click on the two-symbol chart's plot turns the inspector on; a click on a bar fills the frame's
// inspector bar with the stock's and then the index's rows of that day, and the idle update shows the clicked value
// beside both axes: the stock's price on the right, the index's level at the same height on the left.
TEST_F(CompareDemoTest, TheInspectorOnTheTwoSymbolChartReadsBothSeriesAndLabelsBothAxes) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  CToolMgr* tools = frame->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  duel_->UpdateWindow();
  const CRect plot = duel_->GetPlotRect();
  const CPoint inPlot = plot.CenterPoint();
  const CPoint at(plot.left + plot.Width() / 2, plot.top + plot.Height() / 3);
  ASSERT_TRUE(InspectWithClick(duel_, tools, inPlot, at));
  CToolLogicPoint under;
  ASSERT_TRUE(duel_->PixelToLogical(0, &at, &under));
  CInspector* bar = frame->GetInspector();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !bar->GetItems().empty(); }, kCompareWaitMs));
  // Both symbols among the rows, the stock's first, each with its own close of the day.
  const std::string stock = kPageStock;
  const std::string index = kPageIndex;
  size_t stockRow = bar->GetItems().size(), indexRow = bar->GetItems().size();
  for (size_t i = 0; i < bar->GetItems().size(); ++i) {
    if (bar->GetItems()[i].value.find(stock) != std::string::npos && stockRow == bar->GetItems().size()) stockRow = i;
    if (bar->GetItems()[i].value.find(index) != std::string::npos && indexRow == bar->GetItems().size()) indexRow = i;
  }
  std::string dump;
  for (const CInspectItem& item : bar->GetItems()) dump += item.name + "=" + item.value + "; ";
  EXPECT_LT(stockRow, indexRow) << "the stock's rows, then the index's: " << dump;
  EXPECT_LT(indexRow, bar->GetItems().size());
  // The idle update marks the bar: the clicked value beside both axes.
  const CToolYValueWnd& right = duel_->GetValueLabel(false);
  const CToolYValueWnd& left = duel_->GetValueLabel(true);
  ASSERT_TRUE(PumpMessagesUntil([&] { return right.IsWindowVisible() && left.IsWindowVisible(); }, kCompareWaitMs));
  std::string price;
  ASSERT_TRUE(duel_->FormatAreaValue(0, under.dPrice, price));
  EXPECT_EQ(right.GetWindowText(), price);
  const double level = std::stod(left.GetWindowText());
  const auto [indexTop, indexBottom] = duel_->GetRange(true);
  const double unit = std::pow(10.0, duel_->GetCompareStock()->GetAttr().GetDecimalPt());
  EXPECT_GT(level * unit, indexBottom) << "a level of the index's scale";
  EXPECT_LT(level * unit, indexTop);
  // The index's rows end with the clicked height read on its own scale too.
  const double indexCursor = std::stod(bar->GetItems().back().value) * unit;
  EXPECT_GT(indexCursor, indexBottom) << dump;
  EXPECT_LT(indexCursor, indexTop) << dump;
  duel_->UpdateWindow();
  EXPECT_TRUE(RenderToPng(duel_, (PictureFolder() / "duel-inspector.png").string()));
  duel_->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(inPlot.x, inPlot.y));
  EXPECT_NE(tools->GetCurToolType(), kToolTypeInspector);
}

}  // namespace

namespace {

// Alerts of the page's stock, of the index and of a performance symbol put their marks after the two-symbol
// chart's titles and after the legend's names (the demo's main frame has its alert inspector); a click on a mark
// opens the frame's alert inspector on that symbol, as the multi-chart's captions do.
TEST_F(CompareDemoTest, AlertMarksBesideBothTitlesAndTheLegendOpenTheAlertInspector) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->GetAlertInspector(), nullptr);
  CEffectCompareWnd* chart = effect_->GetChart();
  ASSERT_GE(chart->GetLegend().size(), 2u);
  const std::string legendSymbol = chart->GetLegend()[1].symbol;
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  ASSERT_NE(alerts, nullptr);
  for (const std::string& symbol : {std::string(kPageStock), std::string(kPageIndex), legendSymbol})
    alerts->AddSymbolAlert(symbol, ZRSymbolAlert{"a-" + symbol, "price above", 20270104093005, "1"});
  for (CWnd* wnd : {static_cast<CWnd*>(duel_), static_cast<CWnd*>(chart)}) {
    wnd->Invalidate(FALSE);
    wnd->UpdateWindow();
  }
  EXPECT_EQ(alerts->GetSquareCount(duel_->GetSafeHwnd()), 2);
  EXPECT_EQ(alerts->GetSquareCount(chart->GetSafeHwnd()), kSevenSymbols);
  EXPECT_TRUE(RenderToPng(duel_, (PictureFolder() / "duel-alert-marks.png").string()));
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "performance-alert-marks.png").string()));
  const CRect otherMark = chart->GetAlertMarks().front().square;
  EXPECT_EQ(chart->GetAlertMarks().front().symbol, legendSymbol);
  struct Click {
    CWnd* wnd;
    CRect mark;
    std::string symbol;
  };
  const Click clicks[] = {{duel_, duel_->GetAlertMarkRect(false), kPageStock},
                          {duel_, duel_->GetAlertMarkRect(true), kPageIndex},
                          {chart, otherMark, legendSymbol}};
  IZRSymbolAlertInspector* inspector = frame->GetSymbolAlertInspector();
  ASSERT_NE(inspector, nullptr);
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.symbol);
    ASSERT_FALSE(click.mark.IsRectEmpty());
    const CPoint at = click.mark.CenterPoint();
    click.wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    click.wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(inspector->IsShown());
    EXPECT_TRUE(EqualsNoCase(inspector->GetSymbol(), click.symbol)) << inspector->GetSymbol();
  }
  alerts->ClearAllAlerts();
}

}  // namespace

namespace {

// A double click on the compare title's symbol opens that symbol's linked view: the page the frame opens for
// the index shows the index.
TEST_F(CompareDemoTest, ADoubleClickOnTheCompareTitleOpensTheIndexsLinkedView) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  const CPoint at = duel_->GetCompareCaption().CenterPoint();
  ASSERT_FALSE(duel_->GetCompareCaption().IsRectEmpty());
  duel_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  duel_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  duel_->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  duel_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  // The page in front, once it is another than the comparison page, has a pane of the index.
  const auto showsIndex = [&] {
    auto* page = frame->GetActiveView() != nullptr
                     ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())
                     : nullptr;
    if (page == nullptr || page == page_) return false;
    for (int f = 0; f < page->GetPaneFrameCount(); ++f) {
      CPaneWnd* pane = page->GetPaneFrame(f)->GetCurPane();
      std::string symbol;
      if (pane != nullptr && pane->GetCurModeData() != nullptr && pane->GetCurModeData()->GetSymbolID(symbol) &&
          EqualsNoCase(symbol, kPageIndex))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(PumpMessagesUntil(showsIndex, kCompareWaitMs)) << "the index's linked view";
}

}  // namespace

namespace {

// While the page's link dialog picks panes the pointer belongs to the page: over the two-symbol chart the compare
// caption does not light up and over the performance chart the page's cursor shows; once the dialog ends the
// caption follows the pointer again.
TEST_F(CompareDemoTest, WhileThePagePicksPanesTheChartsLeaveThePointerToThePage) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  const CPoint caption = duel_->GetCompareCaption().CenterPoint();
  CEffectCompareWnd* performance = effect_->GetChart();
  bool ran = false;
  BOOL hotWhilePicking = TRUE;
  HCURSOR pageCursor = nullptr;
  HCURSOR shownOverPerformance = nullptr;
  answering_ = true;
  previous_ = SetModalResponder([&](const ModalRequest& request) {
    if (dynamic_cast<CSyncDlg*>(request.dialog) == nullptr) return previous_ ? previous_(request) : IDCANCEL;
    ran = true;
    duel_->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(caption.x, caption.y));
    hotWhilePicking = duel_->IsCompareCaptionHot();
    page_->GetLinkCursor(&pageCursor);
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    performance->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(performance->GetSafeHwnd()),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    shownOverPerformance = ::GetCursor();
    return IDCANCEL;
  });
  page_->SendMessage(WM_COMMAND, kCmdPageLink, 0);
  ASSERT_TRUE(ran) << "the link dialog ran";
  EXPECT_FALSE(hotWhilePicking);
  ASSERT_NE(pageCursor, nullptr) << "the page shows its link cursor";
  EXPECT_EQ(shownOverPerformance, pageCursor);
  duel_->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(caption.x, caption.y));
  EXPECT_TRUE(duel_->IsCompareCaptionHot()) << "the pointer is the chart's again";
}

}  // namespace

namespace {

// A trend line begun on the two-symbol chart (its first point pressed, the mouse held) is ended when the zoom
// reset loads the chart anew over other bars: the chart lets the mouse go, nothing half-drawn is stored, and the
// trend tool is ready to begin again on the new bars.
TEST_F(CompareDemoTest, AFigureBegunOnTheTwoSymbolChartEndsWhenTheZoomResetOrAnotherFrequencyLoadsItAnew) {
  CMainFrame* frame = OpenWithActiveChart();
  ASSERT_NE(frame, nullptr);
  CPaneData* data = duel_->GetPaneData();
  ASSERT_NE(data, nullptr);
  const struct {
    const char* reload;
    std::function<void()> run;
  } cases[] = {
      {"the zoom reset", [&] { kpane_->SendMessage(WM_COMMAND, kcmd::kCmdZoomReset, 0); }},
      {"weekly bars applied from the settings",
       [&] {
         CKChartModeData weekly(*duel_->GetKModeData());
         weekly.SetFreq(CFrequencyUtility::kDaily + 1);  // the week follows the day
         duel_->OnModeDataApplied(*duel_->GetKModeData(), weekly, FALSE);
       }},
  };
  // Picked once: the tool stays current through each reload.
  ASSERT_TRUE(PickDrawingTool(frame, "趨勢線", kToolTypeTrend, kCompareWaitMs));
  for (const auto& c : cases) {
    const int before = data->GetToolDataCount();
    const CRect plot = duel_->GetPlotRect();
    const CPoint from(plot.left + plot.Width() / 3, plot.top + plot.Height() / 2);
    duel_->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
    duel_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    ASSERT_TRUE(duel_->IsToolCapture()) << "the line is being placed before " << c.reload;
    c.run();
    EXPECT_FALSE(duel_->IsToolCapture()) << c.reload;
    EXPECT_NE(CWnd::GetCapture(), duel_) << "the mouse is let go after " << c.reload;
    EXPECT_EQ(data->GetToolDataCount(), before) << "nothing half-drawn stored after " << c.reload;
    CToolMgr* tools = duel_->GetToolMgr();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetCurToolType(), kToolTypeTrend) << "the tool stays current after " << c.reload;
    // A new line placed on the new bars is stored.
    const CRect shown = duel_->GetPlotRect();
    DragOnChart(duel_, CPoint(shown.left + shown.Width() / 3, shown.top + shown.Height() / 2),
                CPoint(shown.left + shown.Width() * 2 / 3, shown.top + shown.Height() / 3));
    EXPECT_EQ(data->GetToolDataCount(), before + 1) << c.reload;
  }
}

}  // namespace

