// The demo's market statistics page (528) in the program's own main frame, opened from the View menu, over a
// simulated morning: the bar-graph pane's six bars follow the indices' statistics, a statistics tick repainting
// only the bars of its index (read on the invalidated rectangles); the performance pane's title follows
// 2330.TW's trades, a preset from the range bar's menu reloads the comparison, and 6205 steps the symbol through
// the demo list. Pictures for a person to look at: bar-graph.png and performance.png; the page is then printed to
// a PDF through the print road.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/MarketMinutes.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "market/MarketConstants.h"
#include "market/bar/BarPaneWnd.h"
#include "market/bar/BarStats.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/WindowClick.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PrintViewToPdf.h"
#include "testsupport/WindowPicture.h"

namespace {

constexpr std::uint64_t kStatsMarketSeed = 528;
constexpr int kStatsMarketRate = 40;
// The morning starts at the open.
constexpr int kStatsAtOpen = 90000;
constexpr int kStatsStepMs = 5 * 1000;
constexpr const char* kStatsPageStock = "2330.TW";

TEST(DemoMarketStatsPageTest, TheBarsFollowTheIndicesAndThePerformancePaneItsStockThroughAMorning) {
  HQTestResetAt(kStatsMarketSeed, kStatsAtOpen);
  HQTestSetRate(kStatsMarketRate);
  struct ResetAsNew {
    ~ResetAsNew() { HQTestResetAsNew(); }
  } resetAfter;
  const auto RunMinutes = [](int minutes) { RunMarketMinutes(minutes, kStatsStepMs); };
  DemoProgram program{"market-stats-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "市場統計");
  ASSERT_NE(command, 0u) << "the View menu offers the market statistics page";
  frame->SendMessage(WM_COMMAND, command, 0);
  CPageViewWnd* page = nullptr;
  CBarPaneWnd* bars = nullptr;
  CEffectPaneWnd* effect = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        page = frame->GetActiveView() != nullptr ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())
                                                 : nullptr;
        if (page == nullptr || page->GetPaneFrameCount() != 2) return false;
        bars = dynamic_cast<CBarPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
        effect = dynamic_cast<CEffectPaneWnd*>(page->GetPaneFrame(1)->GetCurPane());
        return bars != nullptr && effect != nullptr && effect->GetChart()->GetHistoryCount() == 3;
      },
      kDemoWaitMs))
      << "start-up registers the bar-graph pane for mode 2 and the performance pane for mode 16";

  // A morning's trading: the bars of the six indices have their statistics, each tip naming the time of its
  // figures, WNEI.TE's on the statistics exchange the demo accounts are entitled to as well.
  RunMinutes(20);
  bars->UpdateWindow();
  ASSERT_EQ(bars->GetRecords().size(), 6u);
  for (const CBarPaneWnd::Record& record : bars->GetRecords()) {
    SCOPED_TRACE(record.barId);
    EXPECT_FALSE(record.rect.IsRectEmpty());
    EXPECT_NE(record.tip.find(':'), std::string::npos) << "the tip names the time of its figures: " << record.tip;
  }
  // One more minute: a tick of an index repaints only that index's bar.
  std::vector<std::pair<HWND, CRect>> repainted;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { repainted.emplace_back(hwnd, rect); });
  RunMinutes(1);
  CWnd::SetInvalidateObserver(nullptr);
  std::vector<CRect> barRects;
  for (const auto& [hwnd, rect] : repainted)
    if (hwnd == bars->GetSafeHwnd()) barRects.push_back(rect);
  ASSERT_FALSE(barRects.empty()) << "the statistics moved the bars";
  for (const CRect& rect : barRects) {
    const bool oneBar = std::any_of(bars->GetRecords().begin(), bars->GetRecords().end(),
                                    [&](const CBarPaneWnd::Record& r) { return r.rect == rect; });
    EXPECT_TRUE(oneBar) << rect.left << "," << rect.top << " " << rect.Width() << "x" << rect.Height();
  }

  // The performance pane's title is its stock's newest trade against the day before.
  CStockKey* key = effect->GetMainKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetSymbolID(), kStatsPageStock);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return static_cast<int>(effect->GetTitleQuote().close) == key->GetField(kFieldLast); }, kDemoWaitMs))
      << effect->GetTitleQuote().close << " " << key->GetField(kFieldLast);
  EXPECT_EQ(effect->GetTitleQuote().change,
            static_cast<int>(effect->GetTitleQuote().close) - effect->GetTitleQuote().reference);
  effect->UpdateWindow();
  EXPECT_TRUE(WriteWindowPicture(bars, "bar-graph.png"));
  EXPECT_TRUE(WriteWindowPicture(effect, "performance.png"));

  // A preset from the range bar's menu, with the bar graph the active pane: the click on the bar's button makes
  // the performance pane the active one, and the preset (one year) goes through the main frame's command routing
  // to it; the range bar shows it and the chart reloads its histories.
  page->ActivateFrame(page->GetPaneFrame(0));
  ASSERT_EQ(page->GetActivePane(), bars);
  int menus = 0;
  CMenu::SetTrackResponder([&](const CMenu&) -> UINT {
    ++menus;
    return kCmdEffectRangeFirst + 5;
  });
  CPFTimeWnd& rangeBar = effect->GetRangeBar();
  ASSERT_TRUE(ClickWindowAt(&rangeBar, rangeBar.GetButtonRect().CenterPoint()));
  CMenu::SetTrackResponder({});
  EXPECT_EQ(menus, 1) << "the button opens the period menu";
  EXPECT_EQ(page->GetActivePane(), effect);
  EXPECT_EQ(effect->GetEffectModeData()->GetRangeType(), 5);
  const CTime today = CTime::GetCurrentTime();
  int y = 0, m = 0, d = 0;
  ASSERT_TRUE(CEffectCompareData::PeriodStart(6, today.GetYear(), today.GetMonth(), today.GetDay(), y, m, d));
  EXPECT_EQ(effect->GetRangeBar().GetRangeText(),
            CPFEdit::FormatRange(y, m, d, today.GetYear(), today.GetMonth(), today.GetDay()));
  ASSERT_TRUE(PumpMessagesUntil([&] { return effect->GetChart()->GetHistoryCount() == 3; }, kDemoWaitMs));

  // 6205: the next symbol of the demo list, its title following.
  effect->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  ASSERT_NE(effect->GetMainKey(), nullptr);
  EXPECT_NE(effect->GetMainKey()->GetSymbolID(), kStatsPageStock);

  // The page printed to a PDF through the print road.
  const PrinterDefaults saved = AppPrinterDefaults();
  AppPrinterDefaults().outputFile = (program.Root() / "market-stats-page.pdf").string();
  const std::string bytes = PrintViewToPdf(frame);
  AppPrinterDefaults() = saved;
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_GT(bytes.size(), 2000u);
}

}  // namespace
