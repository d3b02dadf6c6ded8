// The demo's page 511 in the program's own main frame: its first frame's time-and-sales pane shows the latest
// trades of the demo list DEMO1 in two match grids and takes every new trade the simulated market makes, newest
// first; a picture for a person to look at (ts-pane.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "pages/model/SeamModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/panes/ZIVArrowButton.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVTradeView.h"
#include "pages/panes/ZIVViewInterface.h"
#include "controls/Grid.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr std::uint64_t kTimeSalesMarketSeed = 31;
constexpr int kTimeSalesMarketRate = 40;
constexpr int kTradeSteps = 60;
constexpr int kTradeStepMs = 2 * 1000;

}  // namespace

TEST(DemoTimeSalesPageTest, Page511ShowsTheDemoListsTradesAsTheyArrive) {
  DemoMarketClock market(kTimeSalesMarketSeed, kTimeSalesMarketRate);
  DemoProgram program{"time-sales-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, "511");
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->GetPaneFrameCount(), 2);
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "start-up registers the time-and-sales pane for mode 5";
  ZIVModeData* data = pane->GetZIVModeData();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->GetListID(0), nullptr);
  EXPECT_EQ(data->GetListID(0)->GetText(), "DEMO1");
  auto* view = dynamic_cast<CZIVTradeView*>(pane->GetView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetGridCount(), 2);
  ASSERT_NE(pane->GetBoundList(), nullptr);
  EXPECT_GE(pane->GetListSymbols().size(), 15u) << "the demo list's symbols, its headings left out";
  EXPECT_TRUE(pane->IsQuotesSubscribed());

  // A few simulated minutes: trades of several list symbols arrive, the newest first.
  const size_t before = view->GetTrades().size();
  market.Run(kTradeSteps, kTradeStepMs);
  ASSERT_GT(view->GetTrades().size(), before + 5) << "the market's trades reach the pane";
  std::set<std::string> symbols;
  for (size_t i = 0; i + before < view->GetTrades().size(); ++i) {
    const CZIVTradeView::Trade& trade = view->GetTrades()[i];
    symbols.insert(trade.symbol);
    EXPECT_NE(std::find(pane->GetListSymbols().begin(), pane->GetListSymbols().end(), trade.symbol),
              pane->GetListSymbols().end());
    ASSERT_EQ(trade.cells.size(), static_cast<size_t>(view->GetColumnCount()));
    EXPECT_FALSE(trade.cells[2].empty()) << "the trade's time";
    EXPECT_FALSE(trade.cells[3].empty()) << "the trade's price";
  }
  EXPECT_GT(symbols.size(), 2u);
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "ts-pane.png").string()));

  // The settings sheet's OK with the monitor grid and more fields than the frame is wide: the symbol columns
  // stay, the others scroll under the column arrows; the title strip ends in the title button.
  ZIVModeData monitor;
  monitor.Copy(*data);
  monitor.SetUIType(1);
  monitor.SetAlertCheckFields({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  pane->ApplySettingsCopy(monitor);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr) << "the view under the monitor grid's name";
  auto* rows = dynamic_cast<IZIVMonitorRows*>(pane->GetView());
  ASSERT_NE(rows, nullptr);
  market.Run(kTradeSteps / 4, kTradeStepMs);
  EXPECT_GE(rows->GetLastRow(), 5) << "the monitor grid lists the trades that came";
  EXPECT_TRUE(grid->ColumnsOverflow());
  EXPECT_TRUE(pane->GetArrow(TRUE)->IsWindowVisible());
  EXPECT_TRUE(pane->GetArrow(TRUE)->IsWindowEnabled());
  EXPECT_FALSE(pane->GetTitleButtonRect().IsRectEmpty());
  pane->SendMessage(WM_COMMAND, kZIVArrowRightId, 0);
  EXPECT_GT(grid->GetMonitorGrid()->GetFirstScrollColumn(), 2);
  EXPECT_TRUE(pane->GetArrow(FALSE)->IsWindowEnabled());
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "ts-monitor.png").string()));
}
