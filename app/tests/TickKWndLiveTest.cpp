// The demo's tick page (502) in the program's own main frame, after the demo's start and logins, while the
// simulated market trades: its small K window (the tab beside the time-and-sales list) shows one-minute bars that
// follow the live trades, and its frequency button switches it to daily bars, which the page's settings keep; the
// drawing tools' coordinates and the inspector's labels work on those bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/MainFrame.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Menu.h"
#include "ta/objects/InspItem.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "ta/kchart/TAObj.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/kwnd/TickKWnd.h"
#include "app/tests/TickPageOpen.h"

namespace {

constexpr int kOneMinute = 2;
// The market trades faster than the demo's rate, so that every second brings the symbol new trades.
constexpr int kKWndTradesPerSecond = 2000;

// The volume of the bars the window shows: it grows with every trade of the symbol.
double ShownVolume(const CTickKWnd* window) {
  double volume = 0;
  for (const KBar& bar : window->GetTAObj()->m_displayBars) volume += bar.volume > 0 ? bar.volume : 0;
  return volume;
}

TEST(TickKWndLiveTest, TheSmallKWindowFollowsTheTradesAndItsButtonSwitchesToDailyBars) {
  DemoProgram program{"tick-kwnd"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  ASSERT_NE(pane->FindKindTab(tickk::kTickKindKChart), -1) << "the page offers the small K window as a tab";
  ASSERT_TRUE(pane->SelectKind(tickk::kTickKindKChart));
  auto* window = dynamic_cast<CTickKWnd*>(pane->GetChild(tickk::kTickKindKChart));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->IsWindowVisible() && window->GetTAObj()->GetBarCount() > 0; },
                                kDemoWaitMs))
      << "the window shows in its place with the symbol's bars";
  EXPECT_EQ(window->ResolveFreq(window->GetStockKey()), kOneMinute) << "the page's one-minute bars";

  // Live trading: the shown bars take the new trades without a reload.
  const DemoMarketPump fast(kKWndTradesPerSecond);
  const double before = ShownVolume(window);
  EXPECT_TRUE(PumpMessagesUntil([&] { return ShownVolume(window) > before; }, kDemoWaitMs))
      << "the newest bars grow with the trades";

  // The button's pop-up: daily bars.
  const UINT daily = CFrequencyUtility::SwitchKChartPopupID(CFrequencyUtility::kDaily);
  auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) { return menu.ContainsCommand(daily) ? daily : 0; });
  window->SendMessage(WM_COMMAND, tickk::kFreqButtonId, 0);
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(pane->GetTickModeData()->GetFreqType(), CFrequencyUtility::kDaily) << "the page keeps the pick";
  EXPECT_EQ(window->ResolveFreq(window->GetStockKey()), CFrequencyUtility::kDaily);
  ASSERT_GT(window->GetTAObj()->GetBarCount(), 0) << "daily bars loaded";
  // The drawing tools' coordinates on the daily bars: a pixel over a bar is that bar's date, which places the
  // same column again, and the inspector's point brings the value and time labels beside the axes.
  const TickKRects& rects = window->GetRects();
  const CPoint middle = rects.area[0].CenterPoint();
  CToolLogicPoint logical;
  ASSERT_TRUE(window->PixelToLogical(0, &middle, &logical));
  EXPECT_GT(logical.nDate, 19900101);
  CToolLogicPoint stored;
  BOOL visible = FALSE;
  ASSERT_TRUE(window->StoredToLogical(0, window->GetAreaFreq(0), logical.nDate, logical.nTimeKey, logical.dPrice,
                                      &stored, &visible));
  EXPECT_TRUE(visible);
  CPoint placed;
  ASSERT_TRUE(window->LogicalToPixelEx(0, &placed, &stored, FALSE, &visible));
  CToolLogicPoint again;
  ASSERT_TRUE(window->PixelToLogical(0, &placed, &again));
  EXPECT_EQ(again.nDate, logical.nDate) << "the placed pixel lies on the same bar";
  EXPECT_FALSE(window->StoredToLogical(0, window->GetAreaFreq(0), 19000101, 0, logical.dPrice, &stored, &visible))
      << "no bar of that date";
  ToolPoint inspected;
  inspected.nDate = logical.nDate;
  inspected.nTimeKey = logical.nTimeKey;
  inspected.dPrice = logical.dPrice;
  ASSERT_TRUE(window->MarkBar(inspected, window->GetAreaFreq(0), 0));
  EXPECT_TRUE(window->GetValueLabel().IsWindowVisible());
  EXPECT_TRUE(window->GetTimeLabel().IsWindowVisible());
  EXPECT_FALSE(window->GetValueLabel().GetWindowText().empty());
  std::vector<CInspectItem> lines;
  EXPECT_GT(window->GetInspectLines(0, inspected, lines), 0) << "the inspector's rows of the bar";
  inspected.nDate = 19000101;
  window->MarkBar(inspected, window->GetAreaFreq(0), 0);
  EXPECT_FALSE(window->GetValueLabel().IsWindowVisible());

  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_TRUE(RenderToPng(window, (PictureFolder() / "tick-kwnd.png").string()));
}

}  // namespace
