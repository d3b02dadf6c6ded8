// The feedback while a figure is placed on a daily K-line chart over the simulated market: the chart repaints as
// the cursor moves, and its paint draws the figure as it stands with the cross-hair through the moving point and
// the moving end's price beside the price axis; a cancelled figure leaves nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/tools/ToolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/tools/HorzTool.h"
#include "ta/tools/TrendTool.h"

namespace {

constexpr COLORREF kFeedbackPaper = 0x00FFFFFF;

class PlacingFeedbackChartTest : public DailyChartFixture {
 protected:
  void SetUp() override {
    DailyChartFixture::SetUp();
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRect client;
    chart->GetClientRect(&client);
    size = client.Size();
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy));
    dc.SelectObject(&bitmap);
  }
  // A mouse message the pane hands the tool, the capture applied as the pane applies it.
  int Mouse(CTool& tool, UINT message, CPoint at) {
    const int result = tool.OnMouseMessage(chart, message, 0, at.x, at.y);
    if (result == kToolResultCapture) chart->SetToolCapture(TRUE);
    if (result == kToolResultRelease) chart->SetToolCapture(FALSE);
    return result;
  }
  // What the tool's part of a paint draws on white paper.
  void Track(CTool& tool) {
    dc.FillSolidRect(CRect(CPoint(0, 0), size), kFeedbackPaper);
    tool.Track(chart, &dc, FALSE);
  }
  bool InkAround(CPoint at, int radius = 2) {
    for (int y = at.y - radius; y <= at.y + radius; ++y)
      for (int x = at.x - radius; x <= at.x + radius; ++x)
        if (dc.GetPixel(x, y) != kFeedbackPaper) return true;
    return false;
  }
  int InkIn(const CRect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) != kFeedbackPaper ? 1 : 0;
    return n;
  }
  CDC dc;
  CBitmap bitmap;
  CSize size;
};

TEST_F(PlacingFeedbackChartTest, ATrendLineUnderWayIsDrawnToTheCursorAndGoesWhenCancelled) {
  CTrendTool trend;
  const CPoint a(main.left + main.Width() * 3 / 10, main.top + main.Height() * 2 / 3);
  const CPoint b(main.left + main.Width() * 7 / 10, main.top + main.Height() / 3);
  Track(trend);
  EXPECT_EQ(InkIn(main), 0) << "nothing under way";
  ASSERT_EQ(Mouse(trend, WM_LBUTTONDOWN, a), kToolResultCapture);
  std::vector<CRect> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == chart->GetSafeHwnd()) invalidated.push_back(rect);
  });
  EXPECT_EQ(Mouse(trend, WM_MOUSEMOVE, b), kToolResultHandled);
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_FALSE(invalidated.empty()) << "the chart repaints as the cursor moves";

  Track(trend);
  const CPoint end = PixelOf(trend.GetData().points[1]);
  EXPECT_TRUE(InkAround(CPoint((a.x + end.x) / 2, (a.y + end.y) / 2))) << "the band runs through the middle";
  EXPECT_TRUE(InkAround(CPoint(end.x, main.top + 3), 0)) << "the cross-hair's column through the end";
  EXPECT_TRUE(InkAround(CPoint(main.left + 3, end.y), 0)) << "the cross-hair's row through the end";
  const CRect label(main.right + 1, end.y - 6, size.cx, end.y + 6);
  EXPECT_GT(InkIn(label), 0) << "the end's price beside the price axis";
  EXPECT_EQ(trend.GetData().nType, kToolTypeTrend);

  trend.OnCancelMode(chart);
  chart->SetToolCapture(FALSE);
  Track(trend);
  EXPECT_EQ(InkIn(CRect(CPoint(0, 0), size)), 0) << "a cancelled figure leaves nothing";
}

TEST_F(PlacingFeedbackChartTest, AHorizontalLineUnderWayFollowsTheCursorAcrossTheArea) {
  CHorzTool level;
  const CPoint a(main.left + main.Width() / 2, main.top + main.Height() / 2);
  ASSERT_EQ(Mouse(level, WM_LBUTTONDOWN, a), kToolResultCapture);
  const CPoint b(a.x + 40, a.y + 30);
  EXPECT_EQ(Mouse(level, WM_MOUSEMOVE, b), kToolResultHandled);
  Track(level);
  const int y = PixelOf(level.GetData().points[0]).y;
  EXPECT_TRUE(InkAround(CPoint(main.left + 5, y), 1)) << "the line at the cursor's price, at the area's left";
  EXPECT_TRUE(InkAround(CPoint(main.right - 5, y), 1)) << "and at its right";
  EXPECT_FALSE(InkAround(CPoint(main.left + 5, a.y), 1)) << "not where the press was";
}

// The status bar follows the bar under the cursor, hovering and placing alike: the bar's date and close; off
// the data it shows the frame's idle text again.
TEST_F(PlacingFeedbackChartTest, TheStatusBarDescribesTheBarUnderTheCursorAndGoesIdleOffTheData) {
  CTrendTool trend;
  const auto describes = [&](const std::string& text, CPoint at) {
    CToolLogicPoint point;
    if (!chart->PixelToLogical(0, &at, &point)) return testing::AssertionFailure() << "no bar at " << at.x;
    const std::string date =
        StrFormat("%04d/%02d/%02d", point.nDate / 10000, point.nDate / 100 % 100, point.nDate % 100);
    const std::string close = "收:" + key.GetAttr().GetPriceString(point.nBarValue4);
    if (text.find(date) == std::string::npos || text.find(close) == std::string::npos)
      return testing::AssertionFailure() << "'" << text << "' is not the bar of " << date << " " << close;
    return testing::AssertionSuccess();
  };
  const CPoint a(main.left + main.Width() / 4, main.top + main.Height() / 2);
  const CPoint b(main.left + main.Width() * 3 / 4, main.top + main.Height() / 3);
  EXPECT_EQ(Mouse(trend, WM_MOUSEMOVE, a), kToolResultNone) << "hovering is not handled";
  ASSERT_FALSE(pane.statusTexts.empty());
  EXPECT_TRUE(describes(pane.statusTexts.back(), a));
  EXPECT_EQ(trend.GetData().nType, 0) << "hovering places nothing";

  ASSERT_EQ(Mouse(trend, WM_LBUTTONDOWN, a), kToolResultCapture);
  EXPECT_EQ(Mouse(trend, WM_MOUSEMOVE, b), kToolResultHandled);
  EXPECT_TRUE(describes(pane.statusTexts.back(), b)) << "the moving end's bar";
  EXPECT_FALSE(describes(pane.statusTexts.back(), a));
  EXPECT_EQ(Mouse(trend, WM_LBUTTONUP, b), kToolResultRelease);

  // Below every area (the time axis) the cursor is at no bar.
  const CPoint off(b.x, chart->GetAreaRects().back().bottom + 2);
  ASSERT_LT(chart->HitTestArea(off, nullptr, FALSE), 0);
  const int idle = pane.idleTexts;
  const size_t shown = pane.statusTexts.size();
  EXPECT_EQ(Mouse(trend, WM_MOUSEMOVE, off), kToolResultNone);
  EXPECT_EQ(pane.idleTexts, idle + 1);
  EXPECT_EQ(pane.statusTexts.size(), shown) << "no text for no bar";
}

}  // namespace
