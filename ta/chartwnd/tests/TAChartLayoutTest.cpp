// The chart window's areas: the stored shares of the height, the equal sharing when they do not fit, the layout
// without a main chart, moving the selection between areas, and maximising one area and restoring them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "config/SysParam.h"
#include "controls/KVSymbolEditToolBar.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"

namespace {

constexpr int kDaily = 8;
constexpr UINT kChartTestBarId = 8163;

// A pane standing where the K-chart pane stands: it holds the settings and the key the chart reads.
// It is also the top-level window, so it brings the frame's drawing-tool manager.
class KPaneHost : public CWnd, public CKChartPaneHost, public IPaneMainFrame {
 public:
  // The interface wants a mutable pointer from a const method, hence the cast; the hosts created
  // here are not const objects.
  CColorSet* GetFrameColorSet() const override { return const_cast<CColorSet*>(&colors); }
  CColorSet colors;
  // The frame's symbol edit bar, made hidden on the first call as the main frame makes its own.
  CKVSymbolEditToolBar* GetSymbolEditToolBar() override {
    // Made once and reused. If creation fails the object is dropped, so the caller gets null and a
    // later call tries again.
    if (bar != nullptr) return bar.get();
    bar = std::make_unique<CKVSymbolEditToolBar>();
    if (!bar->CreateSymbolBar(this, kChartTestBarId, {})) bar.reset();
    return bar.get();
  }
  std::unique_ptr<CKVSymbolEditToolBar> bar;
  CKChartModeData* GetKModeData() override { return &data; }
  CStockKey* GetStockKey() override { return &key; }
  // The frequency comes from the settings passed in, which must not be null; the key is ignored. A
  // test therefore changes it through data.
  int GetDataFreq(CStockKey*, CKChartModeData* settings) override { return settings->GetFreqType(); }
  BOOL IsActiveKPane() const override { return FALSE; }
  BOOL IsMenuTracking() const override { return FALSE; }
  CKChartModeData data;
  // The last argument is the symbol type, which the time-section test replaces.
  CStockKey key{CStockAttr("2330.TW", 1, 1)};
};

// Gives a test its own pane and a live child chart. The settings belong to the host and go with
// it, whereas the default font size and faces are shared state.
class TAChartLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    CFontMgr2::SetUserDefaultSize(16);
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    EnsureApplicationInstance();  // fonts and windows need it
    ASSERT_TRUE(host.Create(std::string(), "pane", WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
    // The chart takes its fonts from these settings when it lays itself out, so they are completed
    // and checked before it is created.
    host.data.Validate();
    ASSERT_NE(host.data.GetSmallerFontRef(0), nullptr);
    chart = new CTAChartWnd;  // deletes itself with its window
    ASSERT_TRUE(chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 440), &host, 1));
  }
  // Runs even when SetUp stopped at an ASSERT, so chart may still be null. The chart goes before
  // its parent: destroying the host first would take the child window along, and the chart object
  // with it, leaving this pointer dangling. The bar's window is likewise destroyed while the host
  // still owns the bar object.
  void TearDown() override {
    if (chart != nullptr) chart->DestroyWindow();
    if (host.bar != nullptr) host.bar->DestroyWindow();
    host.DestroyWindow();
    CFontMgr2::SetUserDefaultSize(0);
  }
  // A main chart (or none) and the sub charts shown, with their stored shares (main first when there is one).
  void Configure(int mainType, const std::vector<int>& subs, const std::vector<double>& ratios) {
    CKChartModeData& data = host.data;
    data.GetMainParam(kDaily)->SetChartType(mainType);
    // Clears a changed state, such as a maximised area, that an earlier case may have left.
    data.ResetChartState(kDaily);
    // r walks through ratios: the main chart's share first if there is one, then one share per
    // entry of subs. Subs {0, 1} thus need three ratios with a main chart and two without.
    size_t r = 0;
    data.SetMainYRatio(kDaily, mainType != kchart::kChartTypeNone ? ratios[r++] : 0.0);
    // Hides all the sub charts first, since one shown by an earlier case would still be counted.
    for (int i = 0; i < kchart::kSubChartCount; ++i) data.GetSubParam(kDaily, i)->SetShown(FALSE);
    for (int sub : subs) {
      data.GetSubParam(kDaily, sub)->SetShown(TRUE);
      data.SetSubYRatio(kDaily, sub, ratios[r++]);
    }
  }
  // Runs the calculation on the given region whatever the window's real size, and discards the
  // news rectangle. With forceSave the resulting shares are stored even if the count of areas has
  // not changed.
  CTAChartWnd::AreaRects Lay(const CRect& region, BOOL forceSave = FALSE) {
    CTAChartWnd::AreaRects areas;
    CRect news;
    chart->CalcChartAreas(region, areas, news, forceSave);
    return areas;
  }
  KPaneHost host;
  CTAChartWnd* chart = nullptr;
};

TEST_F(TAChartLayoutTest, StoredSharesSplitTheHeightAfterTheGaps) {
  Configure(0, {0, 1}, {0.5, 0.25, 0.25});
  const CRect region(10, 20, 500, 20 + 404);
  Lay(region);  // the first layout learns the count of areas, whose gaps the next one takes off
  // Two gaps of 2 leave 400 of the 404 pixels: 0.5 gives 200 and 0.25 gives 100. From 20 that
  // makes 20 to 220, 222 to 322 and 324 to 424.
  const auto areas = Lay(region);
  EXPECT_EQ(chart->GetChartCount(), 3);
  EXPECT_EQ(areas[0], CRect(10, 20, 500, 220));
  EXPECT_EQ(areas[1], CRect(10, 222, 500, 322));
  EXPECT_EQ(areas[2], CRect(10, 324, 500, 424)) << "the last area closes the region";
  for (int i = 3; i < chartwnd::kAreaCount; ++i) EXPECT_TRUE(areas[i].IsRectEmpty());
  EXPECT_DOUBLE_EQ(host.data.GetMainYRatio(kDaily), 0.5);
}

TEST_F(TAChartLayoutTest, SharesThatDoNotSumToOneAreSharedOutEqually) {
  // These add up to 1.2, so they cannot be used as they stand.
  Configure(0, {0, 1}, {0.6, 0.3, 0.3});
  const CRect region(0, 0, 400, 404);
  Lay(region);
  EXPECT_DOUBLE_EQ(host.data.GetMainYRatio(kDaily), 0.5) << "a new count of areas stores the shares it gave";

  // The first layout replaced the stored shares, so the misfit is written again. The count is now
  // already 3, which separates sharing out the pixels from storing the result.
  Configure(0, {0, 1}, {0.6, 0.3, 0.3});
  auto areas = Lay(region);
  // Four units of 100 over the 400 pixels left by the gaps: two for the main chart, one for each sub chart.
  EXPECT_EQ(areas[0].Height(), 200);
  EXPECT_EQ(areas[1].Height(), 100);
  EXPECT_EQ(areas[2].Height(), 100);
  EXPECT_DOUBLE_EQ(host.data.GetMainYRatio(kDaily), 0.6) << "an unchanged count stores nothing";

  // Forced, the same layout stores 200 / 400 and 100 / 400 over the misfit.
  areas = Lay(region, TRUE);
  EXPECT_DOUBLE_EQ(host.data.GetMainYRatio(kDaily), 0.5);
  EXPECT_DOUBLE_EQ(host.data.GetSubYRatio(kDaily, 0), 0.25);
  EXPECT_DOUBLE_EQ(host.data.GetSubYRatio(kDaily, 1), 0.25);
  EXPECT_EQ(areas[2].bottom, 404);
}

TEST_F(TAChartLayoutTest, WithoutAMainChartTheFirstSubChartStartsAtTheTop) {
  struct Case {
    std::vector<double> ratios;
    int firstHeight;
  } cases[] = {
      {{0.5, 0.5}, 50},  // shares that fit: half of 101, truncated
      {{0.7, 0.7}, 50},  // shared out: 99 pixels after the gap, 49 each, the odd pixel to the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratios[0]);
    Configure(kchart::kChartTypeNone, {0, 1}, c.ratios);
    // The region is 101 high, and both cases reach the same rectangles by different routes: the
    // first area runs from 30 to 80, the gap ends at 82, and the last area takes the 49 pixels
    // down to 131.
    const CRect region(0, 30, 300, 131);
    const auto areas = Lay(region);
    EXPECT_TRUE(areas[0].IsRectEmpty());
    EXPECT_EQ(areas[1].top, 30) << "no gap above the first sub chart";
    EXPECT_EQ(areas[1].Height(), c.firstHeight);
    EXPECT_EQ(areas[2].top, areas[1].bottom + 2);
    EXPECT_EQ(areas[2].bottom, 131);
    EXPECT_EQ(chart->GetChartCount(), 3) << "the missing main chart still counts";
  }
}

TEST_F(TAChartLayoutTest, TheSelectionCyclesThroughTheAreas) {
  // Going forward from the last area wraps to 0, and going back from 0 wraps to 2. Without a main
  // chart the step from 2 reaches the empty area 0 and carries on to 1.
  struct Case {
    int mainType;
    int from;
    BOOL forward;
    int to;
  } cases[] = {
      {0, 0, FALSE, 2},
      {0, 2, TRUE, 0},
      {0, 1, TRUE, 2},
      {kchart::kChartTypeNone, 2, TRUE, 1},  // area 0 is empty: the cycle skips it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.mainType << " from " << c.from << " forward " << c.forward);
    Configure(c.mainType, {0, 1}, c.mainType == 0 ? std::vector<double>{0.5, 0.25, 0.25} : std::vector<double>{0.5, 0.5});
    host.data.SetFocusIndex(c.from);
    // The settings were changed behind the chart's back, so its layout has to be marked stale
    // before the count and selection are read.
    chart->SetNeedRecalc();
    ASSERT_EQ(chart->GetChartCount(), 3);
    chart->SwitchFocusArea(c.forward);
    EXPECT_EQ(chart->GetSelectedArea(), c.to);
    EXPECT_EQ(host.data.GetFocusIndex(), c.to) << "the selection is mirrored into the settings";
  }
}

TEST_F(TAChartLayoutTest, MaximisingShowsOneAreaAloneAndASecondTimeRestoresThemAll) {
  // The selection and the filled rectangle need not share an index: with area 2 selected it is
  // rectangle 1 that fills the region, while the selection still reads 2.
  struct Case {
    int selected;
    int alone;  // the area that fills the region
  } cases[] = {{0, 0}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    Configure(0, {0, 1}, {0.5, 0.25, 0.25});
    host.data.SetFocusIndex(c.selected);
    chart->SetNeedRecalc();
    const CRect region = chart->GetChartRegion();
    ASSERT_FALSE(region.IsRectEmpty());

    chart->MagnifyFocusArea();
    // The chart object dies with its window, so the calls below need the window to have survived
    // the change of layout.
    ASSERT_TRUE(::IsWindow(chart->GetSafeHwnd()));
    const auto alone = chart->GetAreaRects();
    for (int i = 0; i < chartwnd::kAreaCount; ++i) {
      if (i == c.alone)
        EXPECT_EQ(alone[i], region);
      else
        EXPECT_TRUE(alone[i].IsRectEmpty()) << i;
    }
    EXPECT_DOUBLE_EQ(host.data.GetMainYRatio(kDaily), 0.5) << "a maximised layout stores no shares";
    EXPECT_DOUBLE_EQ(host.data.GetSubYRatio(kDaily, 0), 0.25);
    chart->SwitchFocusArea(TRUE);
    EXPECT_EQ(chart->GetSelectedArea(), c.selected) << "the selection stays while an area is maximised";

    // The same call switches back. The stored shares were left untouched while one area stood
    // alone, so the earlier division can be rebuilt from them.
    chart->MagnifyFocusArea();
    ASSERT_TRUE(::IsWindow(chart->GetSafeHwnd()));
    const auto all = chart->GetAreaRects();
    EXPECT_FALSE(host.data.IsChartStateChanged(kDaily));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(all[i].IsRectEmpty()) << i;
    EXPECT_EQ(all[0].top, region.top);
    EXPECT_EQ(all[2].bottom, region.bottom);
    EXPECT_DOUBLE_EQ(host.data.GetSubYRatio(kDaily, 1), 0.25);
  }
}

TEST_F(TAChartLayoutTest, OutsideAKChartPaneTheServicesAnswerNothing) {
  CWnd plain;
  ASSERT_TRUE(plain.Create(std::string(), "plain", WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  // Its parent is an ordinary window, so no pane is found and the getters fall back: null
  // pointers, the daily frequency, no areas and no usable tool. DestroyWindow also deletes this
  // object, so it must not be touched afterwards.
  auto* lone = new CTAChartWnd;
  ASSERT_TRUE(lone->Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 100, 100), &plain, 1));
  EXPECT_EQ(lone->GetKPane(), nullptr);
  EXPECT_EQ(lone->GetKModeData(), nullptr);
  EXPECT_EQ(lone->GetStockKey(), nullptr);
  EXPECT_EQ(lone->GetDataFreq(nullptr), kDaily);
  EXPECT_FALSE(lone->IsToolUsable(chartwnd::kToolTypeTimeSection));
  EXPECT_EQ(lone->GetChartCount(), 0);
  lone->SwitchFocusArea(TRUE);  // no settings: nothing moves
  EXPECT_EQ(lone->GetSelectedArea(), 0);
  lone->DestroyWindow();
  plain.DestroyWindow();
}

// The time-section tool as the manager will hold it: a figure tool of type 20 (its drawing is not built yet).
class TimeSectionStandIn : public CBaseTool {
 public:
  int GetKindFlags() const override { return static_cast<int>(kToolKindDrawing); }
  int GetToolType() const override { return chartwnd::kToolTypeTimeSection; }
};

TEST_F(TAChartLayoutTest, TheTimeSectionToolIsDroppedOffDailyBars) {
  CToolMgr* mgr = host.GetToolMgr();
  ASSERT_NE(mgr, nullptr);
  mgr->RegisterTool(chartwnd::kToolTypeTimeSection, std::make_shared<TimeSectionStandIn>());
  // The tool stays for frequencies 8 and 11 with chart type 0 and symbol type 1. The dropped rows
  // differ from the first row in one value apiece, so a failure points to the condition concerned.
  struct Case {
    int freq;
    int mainType;
    int symbolType;
    bool dropped;
  } cases[] = {
      {8, 0, 1, false},  {11, 0, 1, false}, {9, 0, 1, true}, {5, 0, 1, true},
      {8, 3, 1, true},   {8, 6, 1, true},   {8, 0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "freq " << c.freq << " type " << c.mainType << " symbol " << c.symbolType);
    host.data.SetFreq(c.freq);
    // The chart type is kept per frequency, so it has to be set under the one just chosen.
    host.data.GetMainParam(c.freq)->SetChartType(c.mainType);
    host.key = CStockKey(CStockAttr("2330.TW", 1, c.symbolType));
    // Selected afresh for each row, because a row that drops the tool leaves none current.
    mgr->SetCurToolType(chartwnd::kToolTypeTimeSection);
    // The question has a side effect: a tool that does not fit is also removed as the manager's
    // current one. It must therefore be asked before the manager is read.
    const BOOL usable = chart->IsToolUsable(chartwnd::kToolTypeTimeSection);
    EXPECT_EQ(mgr->GetCurToolType(), c.dropped ? kToolTypeNone : chartwnd::kToolTypeTimeSection);
    if (c.dropped) { EXPECT_FALSE(usable); }
  }
}

TEST_F(TAChartLayoutTest, TheEditBarIsPlacedOverTheChartButShownOnlyWhilePlacedThere) {
  host.data.SetSymbolID("2330.TW", TRUE, 0);
  // An offset of (30, 40) keeps chart and frame coordinates apart, so a bar placed without
  // converting between them would be caught below.
  chart->MoveWindow(CRect(30, 40, 630, 440));
  chart->HideSymbolEditBar(0);
  chart->PlaceSymbolEditBar();
  // The host makes the bar on first request, so it is fetched after the chart has asked for it.
  CKVSymbolEditToolBar* bar = host.bar.get();
  ASSERT_NE(bar, nullptr);
  const CRect placed = chart->GetEditBarRect();
  EXPECT_EQ(placed.TopLeft(), CPoint(2, 2)) << "inside the chart's 2-pixel margin";
  EXPECT_GE(placed.Width(), bar->CalcWidth("2330.TW"));
  EXPECT_GT(placed.Height(), 0);
  EXPECT_FALSE(bar->IsWindowVisible()) << "hidden: the bar is sized and placed but not shown";
  CRect onFrame;
  bar->GetWindowRect(&onFrame);
  // The stored rectangle is relative to the chart while the bar's is in screen coordinates, so the
  // former is converted before they are compared.
  CRect expected = placed;
  ::ClientToScreen(chart->GetSafeHwnd(), &expected);
  EXPECT_EQ(onFrame, expected) << "moved to the same place in the frame";

  // Placing the bar positions it either way; this flag decides whether it is shown, and hiding the
  // bar clears it again.
  chart->SetEditBarPlaced(TRUE);
  chart->PlaceSymbolEditBar();
  EXPECT_TRUE(bar->IsWindowVisible());
  chart->HideSymbolEditBar(0);
  EXPECT_FALSE(chart->IsEditBarPlaced());
  EXPECT_FALSE(bar->IsWindowVisible());
}

TEST_F(TAChartLayoutTest, TheTitleAndTheAxesFrameTheChartRegion) {
  // A memory DC is enough to measure the axis text with the font the chart uses.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CFontRef small = host.data.GetSmallerFontRef(0);
  const int larger = std::max(host.data.GetLargerFontRef(0)->GetHeight(), host.data.GetLargerFontRef(1)->GetHeight());
  const int axis = small->CalcTextSize(&dc, "999999.").cx;
  const int h = small->GetHeight();
  const CRect client(0, 0, 600, 400);
  struct Case {
    bool title;
    bool valueAxis;
  } cases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "title " << c.title << " value axis " << c.valueAxis);
    host.data.SetShowTitle(c.title);
    host.data.SetShowYCoord(c.valueAxis);
    chart->CalcLayout(client);
    // A 2-pixel margin, the title line of larger + 4, then a 2-pixel gap. With larger = 20 the
    // line runs from 2 to 26 and the region starts at 28.
    const int top = c.title ? 2 + larger + 4 + 2 : 2;
    if (c.title)
      EXPECT_EQ(chart->GetTitleLineRect(), CRect(2, 2, 598, 2 + larger + 4));
    else
      EXPECT_TRUE(chart->GetTitleLineRect().IsRectEmpty());
    // The client's right edge less its margin is 598. An axis 50 wide and its gap would put the
    // region's edge at 546; without the axis it is 596.
    const int right = c.valueAxis ? 598 - axis - 2 : 598 - 2;
    EXPECT_EQ(chart->GetValueAxisRect().Width(), c.valueAxis ? axis : 0);
    // The time axis takes one and a half text heights plus 2 pixels above the bottom margin. With
    // h = 16 that is 8 + 16 + 2 = 26, so it runs from 372 to 398 and the chart region ends at 372.
    EXPECT_EQ(chart->GetTimeAxisRect(), CRect(2, 398 - h / 2 - h - 2, right, 398));
    EXPECT_EQ(chart->GetChartRegion(), CRect(2, top, right, 398 - h / 2 - h - 2));
  }
}

TEST_F(TAChartLayoutTest, OnlyASpaceIsAChartCharacter) {
  // Zero-initialised and then copied for the letter, so the two messages differ in wParam alone.
  MSG space{};
  space.message = WM_CHAR;
  space.wParam = 32;
  MSG letter = space;
  letter.wParam = 'a';
  EXPECT_TRUE(chart->IsChartKeyMessage(&space));
  EXPECT_FALSE(chart->IsChartKeyMessage(&letter));
  EXPECT_FALSE(chart->HasVScrollBar());
}

}  // namespace
