// A right click in the demo's panes as a person gives it (the pointer moved over the spot, the right button pressed
// and released there): on a quote table row (page 501) the row's symbol menu opens with the table's own items, on
// the K chart (page 504) the chart's menu opens with its indicator and style pop-ups.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRow.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/RightClickMenu.h"

namespace {

constexpr std::uint64_t kMenuMarketSeed = 53;
constexpr int kMenuMarketRate = 40;
constexpr int kMenuFrameWidth = 1024;
constexpr int kMenuFrameHeight = 720;

class DemoContextMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(WaitForDataService());
    frame_->MoveWindow(0, 0, kMenuFrameWidth, kMenuFrameHeight);
  }

  DemoMarketClock market_{kMenuMarketSeed, kMenuMarketRate};
  DemoProgram program_{"context-menus"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(DemoContextMenusTest, ARightClickOnAQuoteRowOpensItsSymbolMenu) {
  CPageViewWnd* page = OpenDemoPage(frame_, "501");
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "page 501 is a quote table";
  market_.Run(4, 1000);
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  // The first row of a symbol (the list's first rows are headings).
  int line = -1;
  for (int i = 0; i < grid->GetRowCount() && line < 0; ++i)
    if (const QuoteRow* row = grid->GetLineRow(i); row != nullptr && row->IsSymbol()) line = i;
  ASSERT_GE(line, 0) << "the table shows a symbol's row";
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(line, 1, &cell));
  const OpenedMenuSeen menu = RightClickAt(grid, cell.CenterPoint());
  ASSERT_EQ(menu.opened, 1) << "one menu opens at a right click on the row";
  EXPECT_TRUE(menu.Offers(ID_PANE_ADD_TO_LIST)) << "the table's own item: add the symbol to a list";
  EXPECT_NE(std::find(menu.texts.begin(), menu.texts.end(), LoadString(IDS_QUOTE_ADD_TO_LIST)), menu.texts.end());
  EXPECT_GT(menu.ids.size(), 3u) << "the symbol's functions above the table's items";

  // Below the rows, in the grid's empty part: the pane's menu, not the row's.
  CRect client;
  grid->GetClientRect(&client);
  CRect last;
  ASSERT_TRUE(grid->GetRowRect(grid->GetRowCount() - 1, &last));
  if (last.bottom + 2 < client.bottom) {
    const OpenedMenuSeen paneMenu = RightClickAt(grid, CPoint(client.CenterPoint().x, client.bottom - 2));
    EXPECT_EQ(paneMenu.opened, 1) << "the pane's menu opens below the rows";
    EXPECT_FALSE(paneMenu.Offers(ID_PANE_ADD_TO_LIST));
  }
}

TEST_F(DemoContextMenusTest, ARightClickOnTheKChartOpensTheChartsMenu) {
  auto* pane = OpenDemoPane<CKChartPaneWnd>(frame_, "504");
  ASSERT_NE(pane, nullptr) << "page 504 is a K chart";
  CTABaseWnd* chart = pane->GetChartWnd();
  ASSERT_NE(chart, nullptr);
  // The middle of the chart window: the bars of the main chart, away from its title and the sub charts below.
  CRect client;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        chart->GetClientRect(&client);
        return !client.IsRectEmpty();
      },
      kDemoWaitMs))
      << "the chart is laid out in its pane";
  const OpenedMenuSeen menu = RightClickAt(chart, CPoint(client.CenterPoint().x, client.top + client.Height() / 4));
  ASSERT_EQ(menu.opened, 1) << "one menu opens at a right click on the chart";
  // The chart's menu as the pane builds it: the same items, top level.
  std::unique_ptr<CMenu> built = pane->BuildKChartMenu();
  ASSERT_NE(built, nullptr);
  ASSERT_GT(built->GetMenuItemCount(), kcmd::kStyleMenuPosition);
  for (int i = 0; i < built->GetMenuItemCount(); ++i) {
    const std::string text = built->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION);
    if (!text.empty()) {
      EXPECT_NE(std::find(menu.texts.begin(), menu.texts.end(), text), menu.texts.end()) << "the item " << text;
    }
  }
}

}  // namespace
