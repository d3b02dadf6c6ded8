// The two-symbol chart on a pane over the simulated market: the K-chart pane finds it for main chart type 4; a
// stock against the index shows two lines of their colours over the stock's days, each on its own scale, with
// the compare symbol's key held in the stock manager's pool and given back on every reload; the stock against
// itself shows one series, and no compare symbol shows none and resets the scroll bar; both lines take their
// symbols' newest quotes, and the high and low labels stand at the highest and lowest closes, a compare label
// giving way where it would meet a main one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/QuoteStatusCaption.h"
#include "controls/tests/WindowPicture.h"
#include "data/SymbolUtil.h"
#include "data/ToolData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/DuelChartWnd.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ta/kchart/KBarFields.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr const char* kIndex = "TSE.TW";
constexpr const char* kOtherStock = "2317.TW";
constexpr int kDuelType = 4;

class DuelChartWndTest : public TAObjFixture<> {
 protected:
  void SetUp() override {
    TAObjFixture<>::SetUp();
    ASSERT_NE(StartStockMgr2(), nullptr);
    ASSERT_TRUE(CDuelChartWnd::Register());
    // The pictures of the program's folder: the compare button's strip.
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  }
  void TearDown() override {
    if (chart != nullptr) chart->DestroyWindow();
    if (pane.bar != nullptr) pane.bar->DestroyWindow();
    if (pane.inspectorBar != nullptr) pane.inspectorBar->DestroyWindow();
    pane.DestroyWindow();
    StopStockMgr2();
    SetResBitmapFolder(std::string());
    TAObjFixture<>::TearDown();
  }
  // A daily duel chart of the fixture's stock against a compare symbol (none when empty).
  void Open(const std::string& compareSymbol) {
    modeData.SetSymbolID(kTAObjStock, TRUE, 0);
    modeData.SetFreq(kTAObjDaily);
    modeData.Validate();
    modeData.GetMainParam(kTAObjDaily)->SetChartType(kDuelType);
    modeData.SetCompareSymbol(compareSymbol);
    ASSERT_TRUE(key.Setup(kTAObjStock, 0, nullptr, "", 1, 0));
    mgr.SetMarketFeed(TRUE);
    Trade(kTAObjFirstTrading);
    key.UpdateQuote();
    pane.colors = &colors;
    pane.data = &modeData;
    pane.key = &key;
    ASSERT_TRUE(pane.Create(std::string(), "pane", WS_VISIBLE, CRect(0, 0, 920, 620), nullptr, 0));
    chart = new CDuelChartWnd;  // deletes itself with its window
    ASSERT_TRUE(chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600), &pane, 1));
    chart->SetNeedRecalc();
  }
  // Pixels of a colour inside the plot.
  int CountInPlot(const WindowPicture& picture, COLORREF colour) const {
    const CRect plot = chart->GetPlotRect();
    int count = 0;
    for (int y = plot.top; y < plot.bottom; ++y)
      for (int x = plot.left; x < plot.right; ++x) count += picture.At(x, y) == colour ? 1 : 0;
    return count;
  }

  ChartWndPane pane;
  CDuelChartWnd* chart = nullptr;
};

TEST_F(DuelChartWndTest, TheKChartPaneFindsItForMainChartTypeFour) {
  const CRuntimeClass* cls = CKChartPaneWnd::GetChartClass(kDuelType);
  ASSERT_NE(cls, nullptr);
  EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CTABaseWnd)));
  CObject* made = cls->CreateObject();
  EXPECT_NE(dynamic_cast<CDuelChartWnd*>(made), nullptr);
  delete made;
}

TEST_F(DuelChartWndTest, AStockAgainstTheIndexDrawsTwoLinesOnTheirOwnScales) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  EXPECT_EQ(chart->GetCompareSymbol(), kIndex);
  const std::vector<std::pair<int, int>>& axis = chart->GetTimeAxis();
  ASSERT_EQ(static_cast<int>(axis.size()), chart->GetVisibleSlots());
  ASSERT_GT(chart->GetVisibleSlots(), 50);
  // The axis follows the main series' bars, oldest first, then empty slots for the margin.
  const std::shared_ptr<CHistData> set = chart->GetMainObj()->GetMainDataSet();
  const KBar* bars = static_cast<const KBar*>(set->GetDataArray());
  EXPECT_EQ(axis.front().first, BarDisplayDate(bars[set->GetStart()]));
  for (size_t i = 1; i < axis.size() && axis[i].first != 0; ++i) EXPECT_GT(axis[i].first, axis[i - 1].first) << i;
  EXPECT_EQ(axis.back(), std::make_pair(0, 0));
  // Each scale holds its series; the index's range lies nowhere near the stock's.
  const auto mainRange = chart->GetRange(false);
  const auto compareRange = chart->GetRange(true);
  EXPECT_GT(mainRange.first, mainRange.second);
  EXPECT_GT(compareRange.first, compareRange.second);
  EXPECT_GT(compareRange.second, mainRange.first) << "the index stands far above the stock";
  // Ranges grown to the wider of the two ratios are about as wide in ratio.
  const double mainRatio = mainRange.first / mainRange.second;
  const double compareRatio = compareRange.first / compareRange.second;
  EXPECT_NEAR(mainRatio / compareRatio, 1.0, 0.15);
  // Two title lines, the compare one with its place for the compare caption.
  EXPECT_FALSE(chart->GetCompareTitleRow().IsRectEmpty());
  CRect compareTitle;
  chart->GetCompareTitleRect(&compareTitle);
  EXPECT_FALSE(compareTitle.IsRectEmpty());

  chart->Invalidate();
  WindowPicture picture(chart);
  ASSERT_TRUE(picture.ok);
  picture.bitmap.SaveToFile((PictureFolder() / "duel-chart-stock-against-index.png").string());
  EXPECT_GT(CountInPlot(picture, colors.GetColor(compare::kClrDuelMain)), 100);
  EXPECT_GT(CountInPlot(picture, colors.GetColor(compare::kClrDuelCompare)), 100);

  // The tools' area and the time-axis strip a vertical line writes its date in.
  std::string areaKey;
  EXPECT_EQ(chart->GetAreaKey(0, areaKey), 0);
  EXPECT_EQ(areaKey, "4");
  CRect strip;
  chart->GetTimeAxisStrip(&strip);
  EXPECT_FALSE(strip.IsRectEmpty());
  EXPECT_GE(strip.top, chart->GetPlotRect().bottom);
  // Home and End are taken.
  EXPECT_TRUE(chart->OnChartKey(VK_HOME, 1, 0));
  EXPECT_TRUE(chart->OnChartKey(VK_END, 1, 0));
}

TEST_F(DuelChartWndTest, HighAndLowLabelsOfTheCompareSeriesGiveWayToTheMainOnes) {
  Open(kIndex);
  modeData.SetShowHighLowPrice(TRUE);
  for (const char* compare : {kIndex, kOtherStock}) {
    SCOPED_TRACE(compare);
    modeData.SetCompareSymbol(compare);
    chart->OnSymbolChanged();
    chart->Invalidate();
    WindowPicture picture(chart);
    ASSERT_TRUE(picture.ok);
    const auto mainBars = chart->GetLabelBars(false);
    ASSERT_GE(mainBars.first, 0);
    ASSERT_GE(mainBars.second, 0);
    // The main series' labels stand at its highest and lowest close of the shown bars.
    const std::shared_ptr<CHistData> set = chart->GetMainObj()->GetMainDataSet();
    const KBar* bars = static_cast<const KBar*>(set->GetDataArray());
    for (int i = set->GetStart(); i < std::min(set->GetEnd(), set->GetFilledCount()); ++i) {
      if (!HasBarPrices(bars[i])) continue;
      EXPECT_LE(bars[i].close, bars[mainBars.first].close) << i;
      EXPECT_GE(bars[i].close, bars[mainBars.second].close) << i;
    }
    const auto mainRects = chart->GetLabelRects(false);
    ASSERT_FALSE(mainRects.first.IsRectEmpty());
    const auto compareBars = chart->GetLabelBars(true);
    const auto compareRects = chart->GetLabelRects(true);
    const std::pair<int, const CRect*> kept[] = {{compareBars.first, &compareRects.first},
                                                {compareBars.second, &compareRects.second}};
    for (const auto& [bar, rect] : kept) {
      CRect overlap;
      const bool meets =
          overlap.IntersectRect(*rect, mainRects.first) || overlap.IntersectRect(*rect, mainRects.second);
      // A compare label is drawn exactly when it meets neither main label.
      EXPECT_EQ(bar < 0, meets) << rect->left << "," << rect->top;
    }
  }
}

TEST_F(DuelChartWndTest, TheCompareKeyIsThePoolsAndGoesBackOnEveryReload) {
  Open(kIndex);
  CStockMgr2* stocks = StockMgr();
  ASSERT_NE(stocks, nullptr);
  EXPECT_EQ(stocks->GetPoolRefCount(kIndex), 1);
  EXPECT_EQ(chart->GetCompareStock(), stocks->GetPoolStockKey(kIndex));
  chart->OnSymbolChanged();
  EXPECT_EQ(stocks->GetPoolRefCount(kIndex), 1) << "reloading holds one reference, not two";
  modeData.SetCompareSymbol(kOtherStock);
  chart->OnSymbolChanged();
  EXPECT_EQ(stocks->GetPoolRefCount(kIndex), 0);
  EXPECT_EQ(stocks->GetPoolRefCount(kOtherStock), 1);
  EXPECT_TRUE(chart->HasCompareSeries());
  chart->DestroyWindow();
  chart = nullptr;
  EXPECT_EQ(stocks->GetPoolRefCount(kOtherStock), 0);
}

int LastClose(const CTAObj* obj) {
  const std::shared_ptr<CHistData> set = obj != nullptr ? obj->GetMainDataSet() : nullptr;
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  const int end = set ? std::min(set->GetEnd(), set->GetFilledCount()) : 0;
  return bars != nullptr && end > 0 ? bars[end - 1].close : 0;
}

TEST_F(DuelChartWndTest, BothLinesTakeTheirSymbolsNewestQuotes) {
  Open(kIndex);
  ASSERT_NE(StockMgr()->GetPoolStockKey(kIndex), nullptr);
  Trade(5 * 60000);
  // The index as the feed has it now, its quote brought into the store as the feed's notification brings it.
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kIndex));
  CStockKey index;
  ASSERT_TRUE(index.Setup(kIndex, 0, nullptr, "", 1, 0));
  index.UpdateQuote();
  const int indexLast = index.GetField(kFieldLast);
  ASSERT_NE(LastClose(chart->GetCompareObj()), indexLast) << "the index moved meanwhile";
  // The stock manager relays the index's quote: the compare series takes it, the main series is left as it was
  // (its bars did not move). The pane hands on its own symbol's.
  const std::shared_ptr<CHistData> mainBefore = chart->GetMainObj()->GetMainDataSet();
  const std::shared_ptr<CHistData> compareBefore = chart->GetCompareObj()->GetMainDataSet();
  ::SendMessage(chart->GetSafeHwnd(), WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE, reinterpret_cast<LPARAM>(kIndex));
  EXPECT_EQ(LastClose(chart->GetCompareObj()), indexLast);
  EXPECT_EQ(chart->GetMainObj()->GetMainDataSet(), mainBefore) << "the main series was not loaded again";
  EXPECT_NE(chart->GetCompareObj()->GetMainDataSet(), compareBefore);
  // The pane's key takes its trades before the pane hands the notification on.
  key.UpdateTick(1, 0, 0);
  chart->OnDataNotify(HQ_NOTIFY_QUOTE, kTAObjStock, TRUE);
  EXPECT_EQ(LastClose(chart->GetMainObj()), key.GetField(kFieldLast));
}

TEST_F(DuelChartWndTest, AgainstItselfOneSeriesAndWithoutACompareSymbolNone) {
  Open(kTAObjStock);
  EXPECT_FALSE(chart->HasCompareSeries());
  EXPECT_TRUE(chart->GetCompareTitleRow().IsRectEmpty());
  ASSERT_NE(chart->GetCompareButton(), nullptr);
  EXPECT_FALSE(chart->GetCompareButton()->IsWindowVisible()) << "no compare button with one series";
  EXPECT_FALSE(chart->GetTimeAxis().empty());
  chart->Invalidate();
  {
    WindowPicture one(chart);
    ASSERT_TRUE(one.ok);
    EXPECT_GT(CountInPlot(one, colors.GetColor(compare::kClrDuelMain)), 100);
    EXPECT_EQ(CountInPlot(one, colors.GetColor(compare::kClrDuelCompare)), 0);
  }
  modeData.SetCompareSymbol(std::string());
  chart->OnSymbolChanged();
  EXPECT_TRUE(chart->GetTimeAxis().empty());
  EXPECT_EQ(chart->GetCompareStock(), nullptr);
  EXPECT_TRUE(pane.hasScroll);
  EXPECT_EQ(pane.scroll.nMax, 0);
  EXPECT_EQ(pane.scroll.nPage, 0u);
  chart->Invalidate();
  WindowPicture none(chart);
  ASSERT_TRUE(none.ok);
  EXPECT_EQ(CountInPlot(none, colors.GetColor(compare::kClrDuelMain)), 0);
}

}  // namespace

namespace {

// The shown span moves through the main series' bars by lines, pages and the thumb, held inside the slots there
// are; the time axis, the compare series and the scroll bar follow; a scroll that changes nothing moves nothing.
TEST_F(DuelChartWndTest, ScrollsAreHeldInsideTheSlotsAndTheBarFollows) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  const int total = chart->GetTotalSlots(), visible = chart->GetVisibleSlots();
  ASSERT_GT(total, 3 * visible) << "history to scroll through";
  ASSERT_EQ(chart->GetLastShownSlot(), total - 1) << "the newest bars first";
  EXPECT_FALSE(chart->ScrollBy(1)) << "nothing past the newest slot";
  EXPECT_FALSE(chart->ScrollBy(0));
  const auto firstDate = [&] { return chart->GetTimeAxis().front().first; };
  struct Row {
    int step;
    int first;  // the first shown slot after it
  };
  const int latestFirst = total - visible;
  const Row rows[] = {{-1, latestFirst - 1},
                      {-(visible - 1), latestFirst - visible},
                      {-total, 0},
                      {5, 5},
                      {total, latestFirst}};
  int before = firstDate();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    EXPECT_TRUE(chart->ScrollBy(row.step));
    EXPECT_EQ(chart->GetFirstShownSlot(), row.first);
    EXPECT_EQ(chart->GetLastShownSlot(), row.first + visible - 1);
    EXPECT_EQ(pane.scroll.nPos, row.first) << "the scroll bar";
    EXPECT_EQ(row.step < 0, firstDate() < before) << "the time axis moved with it";
    before = firstDate();
    EXPECT_GT(chart->GetCompareObj()->GetBarCount(), 0);
  }
  // At the first slot a step back changes nothing; the keys step by a line and a page.
  ASSERT_TRUE(chart->ScrollBy(-total));
  EXPECT_FALSE(chart->ScrollBy(-1));
  EXPECT_TRUE(chart->OnChartKey(VK_NEXT, 1, 0));
  EXPECT_EQ(chart->GetFirstShownSlot(), visible - 1);
  EXPECT_TRUE(chart->OnChartKey(VK_LEFT, 1, 0));
  EXPECT_EQ(chart->GetFirstShownSlot(), visible - 2);
  EXPECT_TRUE(chart->OnChartKey(VK_HOME, 1, 0));
  EXPECT_EQ(chart->GetFirstShownSlot(), visible - 2) << "Home is taken and moves nothing";
  // The thumb dragged over several pages moves there.
  pane.scroll.nTrackPos = pane.scroll.nPos + 3 * visible + 2;
  chart->OnHScroll(SB_THUMBTRACK, 0, nullptr);
  EXPECT_EQ(chart->GetFirstShownSlot(), visible - 2 + 3 * visible + 2);
}

// An arrow key moving a tool's point past the shown bars scrolls the chart with it, the point becoming the bar
// now at its place; inside the shown bars the view stays; the chart is at its newest bar once the point stands
// on the series' last bar.
TEST_F(DuelChartWndTest, AToolPointMovedPastTheShownBarsScrollsTheChartWithIt) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  const int visible = chart->GetVisibleSlots();
  const int bars = chart->GetMainObj()->GetBarCount();
  const int latestFirst = chart->GetFirstShownSlot();
  ASSERT_GT(visible, 20);
  struct Row {
    int back;     // slots scrolled back first
    int offset;   // the point's bar from the first shown one
    int step;     // bars the key moves it
    int scrolled; // slots the view moved
    int at;       // the point's bar afterwards, from the first shown one
    BOOL latest;
  };
  const int lastBar = bars - 1 - latestFirst;
  const Row rows[] = {{10, visible - 1, 1, 1, visible - 1, FALSE},
                      {10, 0, -1, -1, 0, FALSE},
                      {10, 3, 1, 0, 4, FALSE},
                      {0, lastBar - 1, 1, 0, lastBar, TRUE}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.offset);
    chart->ScrollBy(chart->GetTotalSlots());
    if (row.back != 0) {
      ASSERT_TRUE(chart->ScrollBy(-row.back));
    }
    const int first = chart->GetFirstShownSlot();
    CToolLogicPoint in;
    in.nBarOffset = row.offset;
    in.nDate = chart->GetTimeAxis()[static_cast<size_t>(row.offset)].first;
    in.dPrice = chart->GetRange(false).second;
    CToolLogicPoint out;
    ASSERT_TRUE(chart->NudgeLogical(0, &in, &out, row.step, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(chart->GetFirstShownSlot(), first + row.scrolled);
    EXPECT_EQ(pane.scroll.nPos, first + row.scrolled) << "the scroll bar follows";
    EXPECT_EQ(out.nBarOffset, row.at);
    EXPECT_EQ(out.nDate, chart->GetTimeAxis()[static_cast<size_t>(row.at)].first) << "the bar at its place";
    EXPECT_EQ(chart->IsAtLatest(), row.latest);
    // The inspector's point on the view tells the same.
    chart->SetAtLatest(!row.latest);
    chart->UpdateAtLatest(0, out.nDate, out.nBarOffset);
    EXPECT_EQ(chart->IsAtLatest(), row.latest) << "the inspector's point";
  }
}

}  // namespace

namespace {

// The pane's zoom commands: narrower bars show more slots until every bar has one, wider ones fewer, and the
// reset brings the default width back; each step loads the chart again over its new slots.
TEST_F(DuelChartWndTest, ZoomCommandsChangeTheBarWidthAndStopWhenEveryBarHasItsSlot) {
  Open(kIndex);
  const int defaultWidth = modeData.GetBarWidth();
  const int defaultSlots = chart->GetVisibleSlots();
  chart->OnTimeRangeCommand(kcmd::kCmdZoomOut);
  EXPECT_LT(modeData.GetBarWidth(), defaultWidth);
  EXPECT_GT(chart->GetVisibleSlots(), defaultSlots);
  EXPECT_EQ(chart->GetLastShownSlot(), chart->GetTotalSlots() - 1) << "loaded again at the newest bars";
  chart->OnTimeRangeCommand(kcmd::kCmdZoomReset);
  EXPECT_EQ(modeData.GetBarWidth(), defaultWidth);
  EXPECT_EQ(chart->GetVisibleSlots(), defaultSlots);
  chart->OnTimeRangeCommand(kcmd::kCmdZoomIn);
  EXPECT_GT(modeData.GetBarWidth(), defaultWidth);
  EXPECT_LT(chart->GetVisibleSlots(), defaultSlots);
  // Narrowed step by step: the steps end at the narrowest width or once the bars all fit, never beyond.
  for (int i = 0; i < 20; ++i) chart->OnTimeRangeCommand(kcmd::kCmdZoomOut);
  const int narrowest = modeData.GetBarWidth();
  const bool allShown = chart->GetTotalSlots() <= chart->GetVisibleSlots();
  chart->OnTimeRangeCommand(kcmd::kCmdZoomOut);
  EXPECT_EQ(modeData.GetBarWidth(), narrowest);
  if (allShown) {
    EXPECT_EQ(chart->GetFirstShownSlot(), 0);
  }
}

}  // namespace

namespace {

// Beside the compare title's text stands the button that picks another compare symbol: a click asks the pane
// for it with command 8641; its tip is the menu item's text.
TEST_F(DuelChartWndTest, TheCompareButtonStandsAfterTheCompareTitleAndAsksThePaneForASymbol) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  CKVIconButton* button = chart->GetCompareButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsWindowVisible());
  CRect at;
  CRect chartAt;
  button->GetWindowRect(&at);
  chart->GetWindowRect(&chartAt);
  at.OffsetRect(-chartAt.left, -chartAt.top);
  const CRect row = chart->GetCompareTitleRow();
  EXPECT_EQ(at.Width(), compare::kDuelButtonSize);
  EXPECT_GT(at.left, row.left + compare::kDuelButtonSize) << "after the title's text";
  EXPECT_GE(at.top, row.top);
  EXPECT_LE(at.bottom, row.bottom);
  EXPECT_EQ(button->GetToolTipText(), LoadString(compare::kIdsDuelCompareItem));
  // The print takes the button's picture at its place, which the chart's own paint leaves to the button.
  const COLORREF buttonLine = colors.GetColor(compare::kClrDuelCompare);
  const auto inButton = [&](bool print) {
    return CountPaintedColour(chart, at, buttonLine, [&](CDC* dc) {
      if (print) chart->PrintTo(dc, 1);
      else chart->PaintChart(dc);
    });
  };
  EXPECT_EQ(inButton(false), 0);
  EXPECT_GT(inButton(true), 0);
  pane.commands.clear();
  EXPECT_TRUE(button->ClickAsUser());
  ASSERT_EQ(pane.commands.size(), 1u);
  EXPECT_EQ(pane.commands.front(), kcmd::kCmdCompareSymbol);
  // The picture follows the colour scheme: bright lines on the dark schemes, deep ones on the light.
  const COLORREF bright = RGB(255, 96, 255), deep = RGB(190, 0, 190);
  const auto shows = [&](COLORREF colour) {
    WindowPicture picture(button);
    CRect face;
    button->GetClientRect(&face);
    return picture.ok ? picture.Count(face, colour) : -1;
  };
  EXPECT_GT(shows(bright), 0);
  for (const int style : {1, 3}) {
    SCOPED_TRACE(style);
    colors.SetStyle(style);
    chart->OnColorsChanged();
    EXPECT_EQ(shows(bright) > 0, style == 3);
    EXPECT_EQ(shows(deep) > 0, style == 1);
  }
  colors.SetStyle(0);
}

}  // namespace

namespace {

// Settings the pane applies: another compare symbol loads it in place of the index; the same symbols with a
// logarithmic scale keep the compare key and draw on the new scale.
TEST_F(DuelChartWndTest, AppliedSettingsLoadANewCompareSymbolOrKeepTheSymbolsOnTheNewScale) {
  Open(kIndex);
  ASSERT_EQ(chart->GetCompareSymbol(), kIndex);
  CKChartModeData changed(modeData);
  changed.SetCompareSymbol(kOtherStock);
  chart->OnModeDataApplied(modeData, changed, FALSE);
  EXPECT_EQ(chart->GetCompareSymbol(), kOtherStock);
  EXPECT_TRUE(chart->HasCompareSeries());
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kIndex), 0) << "the index's key went back";
  std::string stored;
  ASSERT_TRUE(modeData.GetCompareSymbol(stored));
  EXPECT_EQ(stored, kOtherStock) << "the chart's settings are the applied ones";
  CKChartModeData logScale(modeData);
  logScale.SetCoordAll(kchart::kCoordLog);
  chart->OnModeDataApplied(modeData, logScale, FALSE);
  EXPECT_EQ(modeData.GetCoord(), kchart::kCoordLog);
  EXPECT_EQ(chart->GetCompareSymbol(), kOtherStock);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kOtherStock), 1);
  EXPECT_FALSE(chart->GetTimeAxis().empty());
}

}  // namespace

namespace {

// The decimal number a value label shows, in the series' price units.
double LabelValue(const CToolYValueWnd& label, int decimals) {
  return std::stod(label.GetWindowText()) * std::pow(10.0, decimals);
}

// Where a label stands in the chart's client area.
CRect LabelPlace(const CDuelChartWnd* chart, const CToolYValueWnd& label) {
  CRect at;
  label.GetWindowRect(&at);
  ScreenToClient(chart->GetSafeHwnd(), &at);
  return at;
}

// The cursor's value stands beside both axes: on the right the main series' price, on the left the compare
// series' value at the same height, each label centred on the cursor's height; the inspector's marked bar shows
// them, an unmarked one hides them.
TEST_F(DuelChartWndTest, TheCursorsValueStandsBesideBothAxesOnEachSeriesScale) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  const CToolYValueWnd& left = chart->GetValueLabel(true);
  const CToolYValueWnd& right = chart->GetValueLabel(false);
  ASSERT_NE(left.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(left.IsWindowVisible());
  const auto [mainTop, mainBottom] = chart->GetRange(false);
  const auto [compareTop, compareBottom] = chart->GetRange(true);
  const int mainDecimals = key.GetAttr().GetDecimalPt();
  const int compareDecimals = chart->GetCompareStock()->GetAttr().GetDecimalPt();
  const CRect plot = chart->GetPlotRect();
  int lastCentre = plot.top;
  for (const double share : {0.9, 0.5, 0.1}) {
    SCOPED_TRACE(share);
    const double value = mainBottom + share * (mainTop - mainBottom);
    chart->ShowCursorValues(0, value, TRUE);
    ASSERT_TRUE(right.IsWindowVisible());
    ASSERT_TRUE(left.IsWindowVisible());
    std::string text;
    ASSERT_TRUE(chart->FormatAreaValue(0, value, text));
    EXPECT_EQ(right.GetWindowText(), text) << "the main price as the tools write it";
    // Both labels at one height, lower for a lower value, inside the plot's span.
    const CRect r = LabelPlace(chart, right), l = LabelPlace(chart, left);
    EXPECT_EQ(r.CenterPoint().y, l.CenterPoint().y);
    EXPECT_GT(r.CenterPoint().y, lastCentre);
    EXPECT_LT(r.CenterPoint().y, plot.bottom);
    lastCentre = r.CenterPoint().y;
    EXPECT_GE(r.left, chart->GetRightAxisRect().left);
    EXPECT_LE(r.right, chart->GetRightAxisRect().right);
    EXPECT_EQ(l.right, chart->GetLeftAxisRect().right);
    // The left value lies as far up the compare scale as the cursor up the main one, within a pixel's worth
    // and the label's rounding.
    const double compareShare = (LabelValue(left, compareDecimals) - compareBottom) / (compareTop - compareBottom);
    // Each label holds the decimals it shows.
    const auto rounding = [](const CToolYValueWnd& label, int decimals) {
      const std::string text = label.GetWindowText();
      const size_t point = text.find('.');
      const int shown = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
      return std::pow(10.0, decimals - shown);
    };
    EXPECT_NEAR(compareShare, share,
                2.0 / plot.Height() + rounding(left, compareDecimals) / (compareTop - compareBottom));
    EXPECT_NEAR(LabelValue(right, mainDecimals), value, rounding(right, mainDecimals) + 1e-6);
  }
  chart->ShowCursorValues(0, mainBottom, FALSE);
  EXPECT_FALSE(right.IsWindowVisible());
  EXPECT_FALSE(left.IsWindowVisible());
  chart->ShowCursorValues(1, mainBottom, TRUE);
  EXPECT_FALSE(right.IsWindowVisible()) << "no area 1";

  // The inspector marks a shown bar: its value shows; a bar that is not shown hides it.
  const std::vector<std::pair<int, int>>& axis = chart->GetTimeAxis();
  ToolPoint marked;
  marked.nDate = axis[axis.size() / 2].first;
  marked.dPrice = (mainTop + mainBottom) / 2;
  EXPECT_TRUE(chart->MarkBar(marked, kTAObjDaily, 0));
  EXPECT_TRUE(right.IsWindowVisible());
  ToolPoint far = marked;
  far.nDate = 19900102;
  EXPECT_FALSE(chart->MarkBar(far, kTAObjDaily, 0));
  EXPECT_FALSE(right.IsWindowVisible());
  // A scroll moves the scales under the labels: they go.
  ASSERT_TRUE(chart->MarkBar(marked, kTAObjDaily, 0));
  ASSERT_TRUE(chart->ScrollBy(-5));
  EXPECT_FALSE(right.IsWindowVisible());
  EXPECT_FALSE(left.IsWindowVisible());
}

// A tip over either line names its symbol; away from both lines there is none.
TEST_F(DuelChartWndTest, TipsOverTheLinesNameTheirSymbols) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  chart->Invalidate();
  WindowPicture picture(chart);
  ASSERT_TRUE(picture.ok);
  const CToolTipCtrl* tip = chart->GetLineTip();
  ASSERT_NE(tip, nullptr);
  const COLORREF mainColour = colors.GetColor(compare::kClrDuelMain);
  const COLORREF compareColour = colors.GetColor(compare::kClrDuelCompare);
  const CRect plot = chart->GetPlotRect();
  // Whether a colour shows within a few pixels above or below a point.
  const auto around = [&](CPoint p, COLORREF colour, int reach) {
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy)
      if (p.y + dy >= plot.top && p.y + dy < plot.bottom && picture.At(p.x, p.y + dy) == colour) ++count;
    return count;
  };
  const auto near = [&](CPoint p, COLORREF colour, int reach) { return around(p, colour, reach) > 0; };
  // A pixel of a flat stretch of a line, whose neighbours two columns either side lie within a row of it: the
  // band reaches only 2 pixels above and below the line, which a steep stretch's pixels pass.
  const auto flat = [&](CPoint p, COLORREF colour) {
    for (int dx = -2; dx <= 2; ++dx)
      if (around(CPoint(p.x + dx, p.y), colour, 1) == 0) return false;
    return true;
  };
  int mainHits = 0, compareHits = 0, empties = 0;
  for (int x = plot.left + 10; x < plot.right - 10; x += 3) {
    for (int y = plot.top + 20; y < plot.bottom - 20; ++y) {
      const CPoint p(x, y);
      const COLORREF at = picture.At(x, y);
      // The high and low labels are drawn in the lines' colours too.
      bool onLabel = false;
      for (const bool compareSeries : {false, true}) {
        const auto [high, low] = chart->GetLabelRects(compareSeries);
        for (CRect label : {high, low}) {
          label.InflateRect(3, 3);
          onLabel = onLabel || label.PtInRect(p);
        }
      }
      if (onLabel) continue;
      if (at == mainColour && flat(p, mainColour) && !near(p, compareColour, 4)) {
        EXPECT_EQ(chart->HitTestLineBand(p), 0) << x << "," << y;
        EXPECT_EQ(tip->GetTipTextAt(p), GetSymbolDisplayName(kTAObjStock, std::string(), FALSE, FALSE));
        ++mainHits;
      } else if (at == compareColour && flat(p, compareColour) && !near(p, mainColour, 4)) {
        EXPECT_EQ(chart->HitTestLineBand(p), 1) << x << "," << y;
        EXPECT_EQ(tip->GetTipTextAt(p), GetSymbolDisplayName(kIndex, std::string(), FALSE, FALSE));
        ++compareHits;
      } else if (!near(p, mainColour, 6) && !near(p, compareColour, 6) && empties < 40) {
        EXPECT_EQ(chart->HitTestLineBand(p), -1) << x << "," << y;
        EXPECT_EQ(tip->GetTipTextAt(p), std::string());
        ++empties;
      }
    }
  }
  EXPECT_GT(mainHits, 5);
  EXPECT_GT(compareHits, 5);
  EXPECT_GT(empties, 5);
  EXPECT_EQ(chart->HitTestLineBand(CPoint(plot.left - 1, plot.top + 1)), -1) << "outside the plot";
}

}  // namespace

namespace {

// The mouse over either title's symbol turns that caption hot and underlines it; moved away, both cool and the
// underline goes.
TEST_F(DuelChartWndTest, AHoveredCaptionIsUnderlinedUntilTheMouseLeavesIt) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  chart->UpdateWindow();
  struct Row {
    const char* caption;
    CRect rect;
    COLORREF colour;
  };
  const Row rows[] = {{"main", chart->GetTitleHotRect(), colors.GetColor(compare::kClrDuelMain)},
                      {"compare", chart->GetCompareCaption(), colors.GetColor(compare::kClrDuelCompare)}};
  const auto hot = [&](bool compareCaption) {
    return (compareCaption ? chart->IsCompareCaptionHot() : chart->IsTitleHot()) != FALSE;
  };
  const CPoint away = chart->GetPlotRect().CenterPoint();
  for (size_t i = 0; i < 2; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.caption);
    ASSERT_FALSE(row.rect.IsRectEmpty());
    const auto ink = [&] {
      return CountPaintedColour(chart, row.rect, row.colour, [&](CDC* dc) { chart->PaintChart(dc); });
    };
    const int plain = ink();
    ASSERT_GT(plain, 0);
    const CPoint on = row.rect.CenterPoint();
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
    EXPECT_TRUE(hot(i == 1));
    EXPECT_FALSE(hot(i == 0)) << "only the caption under the mouse";
    EXPECT_GT(ink(), plain) << "underlined";
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(away.x, away.y));
    EXPECT_FALSE(hot(i == 1));
    EXPECT_EQ(ink(), plain);
  }
}

}  // namespace

namespace {

// The compare symbol's trading state has its icon before the compare title's text, which moves on past it with
// the compare button, and the tip over the icon spells the state out; a symbol trading normally has none.
TEST_F(DuelChartWndTest, TheCompareTitleShowsItsSymbolsTradingStateWithATip) {
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  CountPaintedColour(chart, chart->GetCompareTitleRow(), 0, [&](CDC* dc) { chart->PaintChart(dc); });
  EXPECT_TRUE(chart->GetCompareStatusRect().IsRectEmpty()) << "a normal session has no icon";
  const CRect plainCaption = chart->GetCompareCaption();
  // The index's state as a quote of the feed leaves it, which the stock manager takes into its key and relays.
  CQuoteStore::SetField(kIndex, kFieldStatus, '2', "2");
  CQuoteStore::SetField(kIndex, kFieldPhase, '0', "0");
  ASSERT_NE(chart->GetCompareStock(), nullptr);
  chart->GetCompareStock()->UpdateQuote();
  chart->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE, reinterpret_cast<LPARAM>(kIndex));
  std::string caption;
  COLORREF text = 0, fill = 0;
  ASSERT_TRUE(GetQuoteStatusCaptionColors('2', '0', caption, text, fill, &colors));
  const int filled = CountPaintedColour(chart, chart->GetCompareTitleRow(), fill, [&](CDC* dc) { chart->PaintChart(dc); });
  const CRect icon = chart->GetCompareStatusRect();
  ASSERT_FALSE(icon.IsRectEmpty());
  EXPECT_GT(filled, icon.Width()) << "the icon in the state's colour";
  EXPECT_TRUE(chart->GetCompareTitleRow().PtInRect(icon.TopLeft())) << "in the compare title";
  EXPECT_GE(chart->GetCompareCaption().left, icon.right) << "the text after the icon";
  EXPECT_GT(chart->GetCompareCaption().left, plainCaption.left);
  std::string tip;
  ASSERT_TRUE(GetQuoteStatusCaption('2', '0', tip));
  EXPECT_EQ(chart->GetLineTip()->GetTipTextAt(icon.CenterPoint()), tip);
  CRect button;
  chart->GetCompareButton()->GetWindowRect(&button);
  ScreenToClient(chart->GetSafeHwnd(), &button);
  EXPECT_GT(button.left, chart->GetCompareCaption().right) << "the button after the moved text";
}

}  // namespace

namespace {

// Each title's symbol has its alert mark while the frame has its alert inspector (which lists a clicked mark's
// alerts): the main one after the main title's text, the compare one after the compare button, both drawn and
// found by the symbol-alert manager; a click on one hands its symbol to the manager's click handler. One series
// keeps only the main mark, and a chart without titles lets both go.
TEST_F(DuelChartWndTest, BothTitlesHaveAlertMarksWhileTheFrameHasItsAlertInspector) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  ASSERT_NE(alerts, nullptr);
  alerts->ClearAllAlerts();
  alerts->AddSymbolAlert(kTAObjStock, ZRSymbolAlert{"a1", "price above", 1});
  alerts->AddSymbolAlert(kIndex, ZRSymbolAlert{"a2", "index below", 2});
  Open(kIndex);
  ASSERT_TRUE(chart->HasCompareSeries());
  const COLORREF back = colors.GetColor(compare::kClrDuelBack);
  const auto backIn = [&](const CRect& rect) {
    return CountPaintedColour(chart, rect, back, [&](CDC* dc) { chart->PaintChart(dc); });
  };
  backIn(chart->GetPlotRect());
  EXPECT_FALSE(alerts->IsRegistered(chart->GetSafeHwnd())) << "no alert inspector: no marks";
  EXPECT_TRUE(chart->GetAlertMarkRect(true).IsRectEmpty());

  CWnd inspector;
  ASSERT_TRUE(inspector.CreateHidden(std::string(), "alerts"));
  pane.alertInspector = &inspector;
  backIn(chart->GetPlotRect());
  EXPECT_EQ(alerts->GetSquareCount(chart->GetSafeHwnd()), 2);
  const CRect mainMark = chart->GetAlertMarkRect(false);
  const CRect compareMark = chart->GetAlertMarkRect(true);
  CRect button;
  CRect chartAt;
  chart->GetCompareButton()->GetWindowRect(&button);
  chart->GetWindowRect(&chartAt);
  button.OffsetRect(-chartAt.left, -chartAt.top);
  struct Mark {
    const char* symbol;
    CRect rect;
    CRect row;
    int after;  // what the mark stands right of
  };
  const Mark marks[] = {{kTAObjStock, mainMark, chart->GetMainTitleRow(), chart->GetTitleHotRect().right},
                        {kIndex, compareMark, chart->GetCompareTitleRow(), button.right}};
  std::string clicked;
  alerts->SetClickHandler([&](HWND, const std::string& symbol, CPoint) { clicked = symbol; });
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.symbol);
    ASSERT_FALSE(mark.rect.IsRectEmpty());
    EXPECT_EQ(mark.rect.Width(), mark.rect.Height());
    EXPECT_GE(mark.rect.left, mark.after);
    EXPECT_GE(mark.rect.top, mark.row.top);
    EXPECT_LE(mark.rect.bottom, mark.row.bottom);
    EXPECT_EQ(backIn(mark.rect), 0) << "the mark is drawn over its square";
    std::string found;
    EXPECT_TRUE(alerts->HitTest(chart->GetSafeHwnd(), mark.rect.CenterPoint(), &found));
    EXPECT_TRUE(EqualsNoCase(found, mark.symbol)) << found;
    clicked.clear();
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mark.rect.CenterPoint().x, mark.rect.CenterPoint().y));
    chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mark.rect.CenterPoint().x, mark.rect.CenterPoint().y));
    EXPECT_TRUE(EqualsNoCase(clicked, mark.symbol)) << clicked;
  }
  alerts->SetClickHandler(nullptr);

  // Against itself: one title, one mark.
  modeData.SetCompareSymbol(kTAObjStock);
  chart->OnSymbolChanged();
  backIn(chart->GetPlotRect());
  EXPECT_EQ(alerts->GetSquareCount(chart->GetSafeHwnd()), 1);
  EXPECT_TRUE(chart->GetAlertMarkRect(true).IsRectEmpty());
  // Without titles none.
  modeData.SetCompareSymbol(kIndex);
  modeData.SetShowTitle(FALSE);
  chart->OnShowTitleChanged();
  backIn(chart->GetPlotRect());
  EXPECT_EQ(alerts->GetSquareCount(chart->GetSafeHwnd()), 0);
  EXPECT_TRUE(chart->GetAlertMarkRect(false).IsRectEmpty());
  modeData.SetShowTitle(TRUE);
  pane.alertInspector = nullptr;
  inspector.DestroyWindow();
  alerts->ClearAllAlerts();
}

}  // namespace

namespace {

// An ex-rights mark's balloon opens when the pointer moves onto the mark; a reload closes it, and a move to the
// same point after it (the one a still pointer gets) opens nothing until the pointer really moves.
TEST_F(DuelChartWndTest, ABalloonClosedByAReloadStaysClosedUntilThePointerMoves) {
  // One ex-rights item on a bar of the shown days, as the service gives it.
  int markDate = 0;
  QuoteDataService service;
  service.dbData = [&markDate](const std::string& id, int kind, const std::string& filter) {
    if (kind == CDRInfoMgr::kDBKind && id == kTAObjStock && markDate > 0)
      CQuoteStore::SetDBItems(id, kind, filter, {{std::to_string(markDate), "cash dividend 2.5", "2"}});
  };
  CQuoteStore::SetDataService(service);
  modeData.SetShowDR(1);
  Open(kIndex);
  ASSERT_TRUE(modeData.GetShowDRForFreq());
  ASSERT_GT(chart->GetVisibleSlots(), 10);
  markDate = chart->GetTimeAxis()[static_cast<size_t>(chart->GetVisibleSlots() / 2)].first;
  chart->OnSymbolChanged();
  const auto paint = [&] { CountPaintedColour(chart, chart->GetPlotRect(), 0, [&](CDC* dc) { chart->PaintChart(dc); }); };
  paint();
  ASSERT_EQ(chart->GetMarks(false).GetMarks().size(), 1u);
  const CRect mark = chart->GetMarks(false).GetMarks().front().rect;
  const CPoint on = mark.CenterPoint();
  const CPoint beside(on.x, mark.bottom + 20);
  const auto move = [&](CPoint at) { chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y)); };
  const auto open = [&] { return chart->GetMarks(false).GetBalloon() != nullptr; };
  move(on);
  EXPECT_TRUE(open()) << "onto the mark";
  chart->OnSymbolChanged();
  paint();
  ASSERT_EQ(chart->GetMarks(false).GetMarks().front().rect, mark) << "the mark stays where it was";
  EXPECT_FALSE(open()) << "the reload closed it";
  move(on);
  EXPECT_FALSE(open()) << "no move, no balloon";
  move(beside);
  move(on);
  EXPECT_TRUE(open()) << "moved back onto the mark";
  CQuoteStore::SetDataService({});
}

}  // namespace
