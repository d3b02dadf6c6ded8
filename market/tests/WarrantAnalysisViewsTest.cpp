// The market panes' warrant analysis views as the quote pane makes them by name: none before their classes are
// registered; once registered, the chart (control 8073) and the condition panel are made in the warrant layout,
// placed below the grids, shown, keep what they are given, and go with the pane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "market/EffectChartWnd.h"
#include "market/MarketClasses.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisViews.h"

namespace {

// A page of one quote pane in the warrant layout over a list of three warrants.
class WarrantViewsTest : public PageWindowTestBase {
 protected:
  // Only the quote pane's class is registered here. The market's own classes are left to the test,
  // which needs to open one pane before they are registered and another after.
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(stockMgr.Init(std::string()));
    ASSERT_TRUE(CQuotePaneWnd::Register());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    // The store is reached through static calls and outlives a single test, so it is emptied
    // before the three warrants go in and again in TearDown.
    CQuoteStore::Clear();
    for (const char* id : {"W001.TW", "W002.TW", "W003.TW"})
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 1));
    // The ids "WL" and "WT" must match those OpenWarrantPane puts into the pane's data; the list
    // supplies the rows and the title set its single column.
    stockMgr.GetSymbolListMgr()->AddSymbolList("WL", kListUser, "Warrants", "W001.TW,W002.TW,W003.TW", 1);
    CKVTitle set("WT", "Warrant", 0);
    set.AddColumn(1);
    stockMgr.GetTitleMgr()->Add(set);
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    // The class registered for PM_QUOTE also outlives the fixture, so the placeholder is put back
    // once the page is gone.
    RegisterPaneWndClass(PM_QUOTE, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
  }
  // The callback fills in the pane's mode data as the page is opened. An ASSERT in it leaves only
  // the lambda, not the test, and the cast gives null for a pane of another class, so callers
  // check the result.
  CQuotePaneWnd* OpenWarrantPane() {
    Open({{PM_QUOTE}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CQuoteModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_QUOTE));
      ASSERT_NE(data, nullptr);
      data->SetListID(CListID(kListUser, "WL"));
      data->SetTitleListID("WT");
      data->SetShowType(CQuoteModeData::kShowTypeWarrant);
      data->Validate();
    });
    return dynamic_cast<CQuotePaneWnd*>(page->Frame(0)->GetCurPane());
  }
};

TEST_F(WarrantViewsTest, ViewsAreMadeByNameOnceRegisteredAndKeepWhatTheyAreGiven) {
  CQuotePaneWnd* pane = OpenWarrantPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetAnalysisChart(), nullptr) << "no class registered under the name: no view";
  EXPECT_EQ(pane->GetConditionPanel(), nullptr);
  page->DestroyWindow();

  // The views are looked for in a newly opened pane, because the first one was made while their
  // names were still unknown.
  RegisterMarketPaneClasses();
  pane = OpenWarrantPane();
  ASSERT_NE(pane, nullptr);
  IWarrantChartView* chart = pane->GetAnalysisChart();
  IWarrantConditionView* panel = pane->GetConditionPanel();
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(panel, nullptr);
  CWnd* chartWnd = chart->GetViewWnd();
  CWnd* panelWnd = panel->GetViewWnd();
  EXPECT_EQ(chartWnd->GetDlgCtrlID(), static_cast<int>(kQuoteAnalysisChartId));
  EXPECT_EQ(chartWnd->GetParent(), pane);
  EXPECT_EQ(panelWnd->GetParent(), pane);
  EXPECT_TRUE(chartWnd->IsWindowVisible());
  EXPECT_TRUE(panelWnd->IsWindowVisible());

  // Below the grids, side by side, filling the pane's lower part.
  CRect grid, chartRect, panelRect, paneRect;
  // GetWindowRect gives screen coordinates for every window, so the four rectangles compare
  // directly although their parents differ. Right edges are exclusive: panel right equal to chart
  // left means neither gap nor overlap.
  pane->GetGrid(0)->GetWindowRect(&grid);
  chartWnd->GetWindowRect(&chartRect);
  panelWnd->GetWindowRect(&panelRect);
  pane->GetWindowRect(&paneRect);
  EXPECT_GE(chartRect.top, grid.bottom);
  EXPECT_EQ(chartRect.top, panelRect.top);
  EXPECT_EQ(panelRect.right, chartRect.left);
  EXPECT_EQ(panelRect.left, paneRect.left);
  EXPECT_EQ(chartRect.right, paneRect.right);
  EXPECT_EQ(chartRect.bottom, paneRect.bottom);
  EXPECT_GT(chartRect.Height(), 0);

  chart->SetTitleText("W001.TW,W002.TW");
  chart->SetCurve({"W001.TW", 0xff00ff, {{1.0, 2.0}}});
  chart->SetCurve({"W002.TW", 0xffff00, {{3.0, 1.0}}});
  // The lower-case id names the same symbol as the first call. Three calls therefore leave two
  // curves, and W001.TW holds the point (4.0, 0.5) in colour 0x00ffff instead of (1.0, 2.0) in
  // 0xff00ff.
  chart->SetCurve({"w001.tw", 0x00ffff, {{4.0, 0.5}}});
  chart->SetChartType(2);
  chart->MarkSymbol("W002.TW", 0xff, 0xff00);
  EXPECT_EQ(chart->GetTitleText(), "W001.TW,W002.TW");
  EXPECT_EQ(chart->GetCurveCount(), 2) << "a symbol's curve is replaced, not added twice";
  ASSERT_NE(chart->FindCurve("W001.TW"), nullptr);
  EXPECT_EQ(chart->FindCurve("W001.TW")->points, (std::vector<std::pair<double, double>>{{4.0, 0.5}}));
  EXPECT_EQ(chart->FindCurve("W001.TW")->colour, 0x00ffffu);
  // W003.TW is in the pane's list but was given no curve, so being listed is not enough to be
  // found.
  EXPECT_EQ(chart->FindCurve("W003.TW"), nullptr);
  EXPECT_EQ(chart->GetChartType(), 2);
  EXPECT_EQ(chart->GetMarkedSymbol(), "W002.TW");
  chart->ClearCurves();
  EXPECT_EQ(chart->GetCurveCount(), 0);

  panel->SetBaseSymbol("2330.TW");
  panel->SetInputTexts({"600", "30", ""});
  panel->SetBusy(TRUE);
  EXPECT_EQ(panel->GetBaseSymbolText(), "2330.TW");
  EXPECT_EQ(panel->GetInputTexts(), (std::vector<std::string>{"600", "30", "0"})) << "no hold days are 0";
  EXPECT_TRUE(panel->IsBusy());

  // The handle is copied first because the window object may be gone after the page is destroyed,
  // while IsWindow can still be asked about a dead handle.
  const HWND chartHwnd = chartWnd->GetSafeHwnd();
  page->DestroyWindow();
  EXPECT_FALSE(IsWindow(chartHwnd)) << "the views go with the pane";
}

}  // namespace
