// The demo's warrant analysis page (505) in the program's own main frame: its quote table in the warrant layout
// over 2330.TW lists the simulated market's warrants on 2330.TW, with the analysis chart and the condition panel
// below, whose applied conditions the table takes, and the chart's two tabs drawing the warrants; pictures for a
// person to look at (warrant-analysis.png, warrant-lines.png, warrant-bars.png).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "data/QuoteDataBuf.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "frame/MainFrame.h"
#include "market/ConditionSetDlg.h"
#include "market/EffectChartWnd.h"
#include "pages/document/kvView.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisInputs.h"
#include "quote/WarrantAnalysisViews.h"
#include "sim/market/SimUniverse.h"
#include "sim/market/SimWarrants.h"
#include "ta/objects/tests/PixelCount.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWarrantPageWaitMs = 10000;
// The base's next trade comes from the live demo market at its own pace: on a loaded machine it may take longer.
constexpr int kWarrantBaseQuoteWaitMs = 30000;
// The warrant layout's calculated columns (the demo's column set DEMOW).
constexpr int kFieldImpliedVol = kCalcImpliedVol;
constexpr int kFieldUnderlyingPrice = kCalcUnderlyingPrice;
// How far (in volatility points) the volatility a warrant's price implies may lie from its model's.
constexpr double kImpliedVolLeewayPoints = 5.0;

class DemoWarrantPageTest : public DemoPageFixture {};

TEST_F(DemoWarrantPageTest, Page505ListsTheWarrantsOf2330WithTheAnalysisViews) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(20, 20, 1000, 700);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("505");
  box->PressKey(VK_RETURN);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 1);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "page 505 is a quote table";
  ASSERT_EQ(pane->GetQuoteModeData()->GetShowType(), CQuoteModeData::kShowTypeWarrant);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return !pane->GetRows().empty() && pane->GetRowsPerGrid() > 0; }, kWarrantPageWaitMs));
  std::vector<std::string> names;
  for (const QuoteRow& row : pane->GetRows()) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"031201.TW", "03401P.TW"})) << "the market's call and put on 2330.TW";
  ASSERT_NE(pane->GetAnalysisChart(), nullptr) << "the market panes' chart is registered at start-up";
  ASSERT_NE(pane->GetConditionPanel(), nullptr);
  EXPECT_EQ(pane->GetConditionPanel()->GetBaseSymbolText(), "2330.TW");
  EXPECT_TRUE(pane->GetAnalysisChart()->GetViewWnd()->IsWindowVisible());
  EXPECT_TRUE(pane->GetConditionPanel()->GetViewWnd()->IsWindowVisible());

  // The user's conditions applied from the panel: the pane takes them and keeps its warrants.
  auto* panel = dynamic_cast<CConditionSetDlg*>(pane->GetConditionPanel());
  ASSERT_NE(panel, nullptr);
  const char* typed[] = {"--", "25", "10"};
  for (int i = 0; i < 3; ++i) panel->GetInput(i)->SetWindowText(typed[i]);
  panel->GetApplyButton()->Click();
  EXPECT_NEAR(pane->GetAnalysisInputs().GetVolatility(), 0.25, 1e-12);
  EXPECT_EQ(pane->GetAnalysisInputs().GetHoldDays(), 10);
  EXPECT_EQ(pane->GetQuoteModeData()->GetVolatility(), "25");
  EXPECT_EQ(pane->GetRows().size(), names.size());

  // With the base price left to the market, the base's next quote gives it, and each warrant its curve of 21
  // theoretical prices around it, in colours of its own.
  IWarrantChartView* chart = pane->GetAnalysisChart();
  auto curvesDrawn = [&] {
    for (const std::string& name : names) {
      const WarrantCurve* curve = chart->FindCurve(name);
      if (curve == nullptr || curve->points.size() != 21u) return false;
      for (const auto& point : curve->points)
        if (point.second == kQuoteMissingDouble) return false;
    }
    return true;
  };
  ASSERT_TRUE(PumpMessagesUntil(curvesDrawn, kWarrantBaseQuoteWaitMs)) << "no curves from the base's quotes";
  const double base = pane->GetAnalysisInputs().GetBasePrice();
  ASSERT_GT(base, 0);
  EXPECT_TRUE(panel->IsFilled());
  EXPECT_EQ(panel->GetInputTexts()[0], "--") << "once filled, the fields keep what the user typed";
  EXPECT_NE(pane->GetQuoteModeData()->GetBasePrice(), "--") << "while the analysis takes the market's price";
  const WarrantCurve* call = chart->FindCurve(names[0]);
  const WarrantCurve* put = chart->FindCurve(names[1]);
  EXPECT_NEAR(call->points[10].first, base, 1e-9) << "the middle point is the base price";
  EXPECT_LT(call->points[0].second, call->points[20].second) << "a call is worth more as its base rises";
  EXPECT_GT(put->points[0].second, put->points[20].second) << "a put is worth less";
  EXPECT_NE(call->colour, put->colour);

  // The table's theoretical price (143) is the model's at the applied volatility and the years left once the
  // warrants are held for the applied days, at the base's live price; implied volatility (142) and the base's
  // price the model used (141) show too. Compared at a quiet moment: the market's next tick may move the base between two reads.
  const CSimUniverse universe;
  for (const QuoteRow& row : pane->GetRows()) {
    CStockKey* warrant = pane->GetEntryStockKey(row.entry);
    ASSERT_NE(warrant, nullptr) << row.name;
    CStockKey* underlying = pane->GetUnderlyingKey(warrant);
    ASSERT_NE(underlying, nullptr) << row.name;
    std::string shown;
    double expected = kQuoteMissingDouble;
    const bool agrees = PumpMessagesUntil(
        [&] {
          pane->GetQuoteDataBuffer()->GetFieldValue(row.entry, kFieldTheoreticalPrice, shown);
          const double years = pane->GetAnalysisInputs().YearsToExpiry(CWarrantCalcEngine::GetRemDay(warrant));
          std::string text;
          expected = warrant->GetWarrantFieldString(kFieldTheoreticalPrice, underlying,
                                                    {25.0, kQuoteMissingDouble, years}, text, 0, true);
          return shown != "--" && expected != kQuoteMissingDouble &&
                 std::abs(std::atof(shown.c_str()) - expected) < 0.01;
        },
        kWarrantPageWaitMs);
    EXPECT_TRUE(agrees) << row.name << " shows " << shown << ", the model gives " << expected;
    for (int field : {kFieldImpliedVol, kFieldUnderlyingPrice}) {
      pane->GetQuoteDataBuffer()->GetFieldValue(row.entry, field, shown);
      EXPECT_NE(shown, "--") << row.name << " field " << field;
    }
    // The warrant trades at the market's model: the volatility its price implies is the one the market priced it
    // at (a few points of leeway: the base may have moved since the warrant's last trade).
    pane->GetQuoteDataBuffer()->GetFieldValue(row.entry, kFieldImpliedVol, shown);
    const SimSymbol* simulated = universe.Find(row.name);
    ASSERT_NE(simulated, nullptr) << row.name;
    EXPECT_NEAR(std::atof(shown.c_str()), SimWarrantVolatility(*simulated) * 100, kImpliedVolLeewayPoints)
        << row.name << " implies " << shown << " %";
  }

  const fs::path png = PictureFolder() / "warrant-analysis.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);

  // Both tabs of the chart draw the warrants: their lines over the scenario prices, their bars at the reference
  // price, the base itself among neither bars nor names.
  auto* chartWnd = dynamic_cast<CEffectChartWnd*>(chart);
  ASSERT_NE(chartWnd, nullptr);
  CRect chartClient;
  chartWnd->GetClientRect(&chartClient);
  ASSERT_GT(chartClient.Height(), 0);
  struct Tab {
    int tab;
    const char* picture;
  };
  for (const Tab& t : {Tab{CEffectChartWnd::kLinesTab, "warrant-lines.png"}, Tab{CEffectChartWnd::kBarsTab, "warrant-bars.png"}}) {
    // As a click on the strip tells it: the pane keeps the tab, so the base's next quote keeps it too.
    chartWnd->SendMessage(WM_PANEFRAME_SELECT_TAB, static_cast<WPARAM>(t.tab), 0);
    EXPECT_EQ(pane->GetQuoteModeData()->GetWrtChartType(), t.tab);
    MemoryCanvas canvas(chartClient.Width(), chartClient.Height(), RGB(1, 2, 3));
    chartWnd->Print(&canvas.dc);
    const CRect plot = chartWnd->GetChartArea().GetPlotRect();
    ASSERT_FALSE(plot.IsRectEmpty()) << t.picture;
    for (const std::string& name : names) {
      const WarrantCurve* curve = chart->FindCurve(name);
      ASSERT_NE(curve, nullptr) << name;
      const COLORREF shown = EqualsNoCase(name, chart->GetMarkedSymbol()) ? kQuoteChosenCurveFirst : curve->colour;
      EXPECT_GT(CountColour(canvas.dc, shown, plot), 0) << name << " in " << t.picture;
    }
    const fs::path shot = PictureFolder() / t.picture;
    ASSERT_TRUE(frame->WriteScreenshot(shot.string()));
    EXPECT_GT(fs::file_size(shot), 0u);
  }
  // A click on a bar's name picks that warrant in the table.
  const std::vector<CRect> barNames = chartWnd->GetBarNameRects();
  ASSERT_EQ(barNames.size(), names.size());
  for (size_t k = names.size(); k-- > 0;) {
    const CPoint at((barNames[k].left + barNames[k].right) / 2, (barNames[k].top + barNames[k].bottom) / 2);
    const LPARAM param = static_cast<LPARAM>((at.y << 16) | (at.x & 0xFFFF));
    chartWnd->SendMessage(WM_MOUSEMOVE, 0, param);
    chartWnd->SendMessage(WM_LBUTTONDOWN, 0, param);
    EXPECT_EQ(chart->GetMarkedSymbol(), names[k]) << "bar " << k;
    EXPECT_EQ(pane->GetQuoteModeData()->GetWrtActiveID(), names[k]) << "bar " << k;
  }
  // The base's later quotes keep the chosen tab.
  EXPECT_EQ(chartWnd->GetCurrentTab(), CEffectChartWnd::kBarsTab);
}

}  // namespace
