// The demo's comparison page (515) in the program's own main frame, started through the program's start-up and
// logged in over the simulated market: the K-line pane shows 2330.TW against the market's index as the
// two-symbol chart, and command 8641 sets another compare symbol picked in the symbol search; the performance
// pane draws the seven demo stocks as seven lines in their colours and follows the day's trades.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/tests/MarketMinutes.h"
#include "config/ColorSet.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/trade/StockMgr2.h"
#include "frame/MainFrame.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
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
#include "ta/kchart/TAObj.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr int kCompareWaitMs = 10000;
constexpr const char* kComparePage = "515";
constexpr const char* kPageStock = "2330.TW";
constexpr const char* kPageIndex = "TSE.TW";
constexpr const char* kPickedCompare = "2454.TW";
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
    return PumpMessagesUntil(
               [&] {
                 kpane_ = nullptr;
                 effect_ = nullptr;
                 for (int f = 0; f < page->GetPaneFrameCount(); ++f) {
                   CPaneWnd* pane = page->GetPaneFrame(f)->GetCurPane();
                   if (auto* k = dynamic_cast<CKChartPaneWnd*>(pane)) kpane_ = k;
                   if (auto* e = dynamic_cast<CEffectPaneWnd*>(pane)) effect_ = e;
                 }
                 duel_ = kpane_ != nullptr ? dynamic_cast<CDuelChartWnd*>(kpane_->GetChartWnd()) : nullptr;
                 return duel_ != nullptr && !duel_->GetTimeAxis().empty() && duel_->HasCompareSeries() &&
                        effect_ != nullptr && effect_->GetChart()->GetHistoryCount() == kSevenSymbols;
               },
               kCompareWaitMs) != FALSE;
  }

  ModalResponder previous_;
  bool answering_ = false;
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

}  // namespace
