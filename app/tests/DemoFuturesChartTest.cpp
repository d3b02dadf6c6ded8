// The demo's tick page (502) on its futures tab, started through the program's own start-up and logged in as
// the demo: the intraday chart's time axis gives its width to the session that trades.
#include <gtest/gtest.h>

#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"

namespace demofutures_test {

constexpr int kFuturesPage = 1;
// The futures' day session, 08:45 to 13:45, in seconds of the day; the night session (15:00 to 05:00) before it
// has no trade in the demo's day.
constexpr int kDayOpen = 8 * 3600 + 45 * 60;
constexpr int kDayClose = 13 * 3600 + 45 * 60;

TEST(DemoFuturesChartTest, AnUntradedNightSessionLeavesTheAxisToTheDaySession) {
  DemoProgram program{"futures-chart"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  frame->MoveWindow(0, 0, 1024, 720);
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  ASSERT_NE(page, nullptr);
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(kFuturesPage), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  auto* chart = dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart));
  ASSERT_NE(chart, nullptr);
  CRect area;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return chart->GetSessionCount() > 0 && chart->GetPriceAreaRect(nullptr, area) && area.Width() > 100; },
      kDemoWaitMs));
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "futures-chart-day-session.png").string()));

  ASSERT_FALSE(chart->GetSessionStarts().empty());
  EXPECT_EQ(chart->GetSessionStarts().front(), static_cast<UINT>(kDayOpen)) << "the axis starts at the day's open";
  // The day's open is drawn at the chart's left edge and its close near the right one: the trading session has
  // the width, not the night that did not trade.
  const int open = chart->TimeToX(area, kDayOpen, FALSE);
  const int close = chart->TimeToX(area, kDayClose, FALSE);
  EXPECT_LE(open - area.left, 2);
  EXPECT_GE(close - open, area.Width() * 9 / 10) << "open at " << open << ", close at " << close << " of "
                                                 << area.left << "-" << area.right;
}

}  // namespace demofutures_test
