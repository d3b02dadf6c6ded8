// The demo's page 511 in the program's own main frame: its first frame's time-and-sales pane shows the latest
// trades of the demo list DEMO1 in two match grids, row after row across both, as the simulated market makes
// them; pictures for a person to look at (match-grids.png, ts-monitor.png).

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
#include "tick/ZIVMatchGrids.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/panes/ZIVViewInterface.h"
#include "controls/Grid.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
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
  auto* view = dynamic_cast<ZIVMatchGrids*>(pane->GetView());
  ASSERT_NE(view, nullptr) << "the real match grids under their view name";
  EXPECT_EQ(view->GetGridCount(), 2);
  ASSERT_NE(pane->GetBoundList(), nullptr);
  EXPECT_GE(pane->GetListSymbols().size(), 15u) << "the demo list's symbols, its headings left out";
  EXPECT_TRUE(pane->IsQuotesSubscribed());
  // The page lays its frames out once it is shown.
  CMatchGrid* first = view->GetGrid(0);
  PumpMessagesUntil([first] { return first->GetVisibleRowCount(0) > 3; }, kDemoWaitMs);
  const int gridRows = first->GetVisibleRowCount(0);
  ASSERT_GT(gridRows, 3) << "the frame's height gives the grids rows and a separator";
  EXPECT_EQ(view->GetCircle().GetSlots().size(), static_cast<size_t>(2 * gridRows));

  // A few simulated minutes: trades of several list symbols fill the rows of both grids, one after another.
  market.Run(kTradeSteps, kTradeStepMs);
  const CMatchGridCircle& circle = view->GetCircle();
  const CMatchGridShowBuffer& ring = const_cast<CMatchGridCircle&>(circle).GetRing();
  ASSERT_GT(ring.GetCount(), 5) << "the market's trades reach the grids";
  std::set<std::string> symbols;
  int drawn = 0;
  for (int grid = 0; grid < view->GetGridCount(); ++grid) {
    for (int row = 0; row < gridRows; ++row) {
      const int position = circle.SlotOf(grid, row);
      const CMatchRecord* record = ring.GetEntry(position);
      if (position < 0 || record == nullptr) continue;
      ++drawn;
      symbols.insert(record->symbolId);
      EXPECT_NE(std::find(pane->GetListSymbols().begin(), pane->GetListSymbols().end(), record->symbolId),
                pane->GetListSymbols().end());
      std::string text;
      ring.GetFieldText(position, kTickFieldTime, text, -1);
      EXPECT_FALSE(text.empty()) << "the trade's time";
      ring.GetFieldText(position, kFieldLast, text, -1);
      EXPECT_FALSE(text.empty()) << "the trade's price";
    }
  }
  EXPECT_EQ(drawn, std::min(ring.GetCount(), 2 * gridRows - 1)) << "every row but the separator shows a trade";
  EXPECT_GT(symbols.size(), 2u);
  CMatchGridCircle::Row marked;
  ASSERT_TRUE(circle.GetMarked(marked));
  EXPECT_EQ(view->GetGrid(marked.grid)->GetMarkedRow(), marked.row) << "the newest row is marked in its grid";
  std::string listed;
  EXPECT_GE(view->GetSelectedSymbols(listed), static_cast<int>(symbols.size()));
  for (const std::string& symbol : symbols)
    EXPECT_NE(("," + listed + ",").find("," + symbol + ","), std::string::npos) << symbol << " in " << listed;
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "match-grids.png").string()));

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
