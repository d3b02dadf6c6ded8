// The inspector tool on a daily K-line chart over the simulated market: a press takes the bar under it and shows
// that bar's lines in the frame's inspector bar, a drag follows the cursor to other bars, Esc during the drag
// cancels it, a move without a button or Shift (the page shows no cross line) leaves the point, the marker is
// drawn in the cross-hair colour through the inspected bar, and hiding the tool closes the bar.
#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/objects/InspBar.h"
#include "ta/tools/InspTool.h"

namespace {

// The colour-set entries of the chart's background and of the cross-hair.
constexpr int kBackColor = 20;
constexpr int kCrossHairColor = 281;

class InspectorToolChartTest : public ChartWndFixture {
 protected:
  void SetUp() override {
    ChartWndFixture::SetUp();
    // The program's start-up gives the font manager its faces from the language resources; the inspector bar's
    // lines are measured in a face the build installs.
    CFontMgr2::SetTextFace("DejaVu Sans");
    Open(kTAObjDaily, 900, 640);
    main = chart->GetAreaRects()[0];
    ASSERT_FALSE(main.IsRectEmpty());
    bar = pane.GetInspector();
    ASSERT_NE(bar, nullptr);
  }
  CToolLogicPoint At(CPoint pixel) {
    CToolLogicPoint point;
    EXPECT_TRUE(chart->PixelToLogical(0, &pixel, &point)) << pixel.x << "," << pixel.y;
    return point;
  }
  // A mouse message handed to the tool as the pane hands it, the capture applied as the pane applies it.
  int Mouse(UINT message, CPoint point, WPARAM flags = 0) {
    const int result = tool.OnMouseMessage(chart, message, flags, point.x, point.y);
    if (result == kToolResultCapture) chart->SetToolCapture(TRUE);
    if (result == kToolResultRelease) chart->SetToolCapture(FALSE);
    return result;
  }
  // The value of the bar's first line (the bar's date).
  std::string ShownDate() const { return bar->GetItems().empty() ? std::string() : bar->GetItems().front().value; }

  CInspectorTool tool{TRUE};
  CRect main;
  CInspector* bar = nullptr;
};

TEST_F(InspectorToolChartTest, APressShowsTheBarsLinesAndADragFollowsTheCursor) {
  const CPoint first(main.left + main.Width() / 3, main.top + main.Height() / 2);
  const CPoint second(main.left + main.Width() * 2 / 3, main.top + main.Height() / 3);
  ASSERT_NE(At(first).nDate, At(second).nDate);

  EXPECT_EQ(Mouse(WM_LBUTTONDOWN, first, MK_LBUTTON), kToolResultCapture);
  EXPECT_EQ(tool.GetInspectPane(), chart);
  EXPECT_EQ(tool.GetInspected().points[0].nDate, At(first).nDate);
  EXPECT_EQ(tool.GetInspected().strAreaKey, "2") << "the main chart's key";
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(bar->GetOwnerWnd(), chart);
  ASSERT_FALSE(bar->GetItems().empty());
  const std::string firstDate = ShownDate();

  EXPECT_EQ(Mouse(WM_MOUSEMOVE, second, MK_LBUTTON), kToolResultHandled);
  EXPECT_EQ(tool.GetInspected().points[0].nDate, At(second).nDate);
  EXPECT_NE(ShownDate(), firstDate) << "the lines of the bar under the cursor";
  EXPECT_EQ(Mouse(WM_LBUTTONUP, second), kToolResultRelease);
  EXPECT_FALSE(chart->IsToolCapture());

  // Without a button, Shift or the page's cross line the point stays.
  Mouse(WM_MOUSEMOVE, first);
  EXPECT_EQ(tool.GetInspected().points[0].nDate, At(second).nDate);

  // Hiding the tool forgets the pane and closes the frame's bar.
  tool.Hide();
  EXPECT_EQ(tool.GetInspectPane(), nullptr);
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_TRUE(bar->GetItems().empty());
}

TEST_F(InspectorToolChartTest, EscapeCancelsOnlyADrag) {
  const CPoint point(main.left + main.Width() / 2, main.top + main.Height() / 2);
  // No drag: Esc is not the inspector's.
  EXPECT_EQ(tool.OnKeyMessage(chart, WM_KEYUP, VK_ESCAPE, 0, nullptr), kToolResultNone);
  ASSERT_EQ(Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON), kToolResultCapture);
  ASSERT_TRUE(chart->IsToolCapture());
  EXPECT_EQ(tool.OnKeyMessage(chart, WM_KEYDOWN, VK_ESCAPE, 0, nullptr), kToolResultNone) << "only the key's release";
  EXPECT_EQ(tool.OnKeyMessage(chart, WM_KEYUP, VK_ESCAPE, 0, nullptr), kToolResultHandled);
  EXPECT_FALSE(chart->IsToolCapture()) << "the pane's cancel released the drag";
}

TEST_F(InspectorToolChartTest, TheMarkerCrossesTheInspectedBarInTheCrossHairColour) {
  const CPoint point(main.left + main.Width() / 2, main.top + main.Height() / 2);
  ASSERT_EQ(Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON), kToolResultCapture);
  Mouse(WM_LBUTTONUP, point);
  // The marker stands on the inspected bar's pixel, which the chart may put a little beside the cursor.
  CPoint marker;
  BOOL visible = FALSE;
  ASSERT_TRUE(tool.StoredToPixel(chart, tool.GetInspected(), tool.GetInspected().points[1], &marker, &visible, TRUE));
  ASSERT_TRUE(visible);
  CRect whole;
  ASSERT_TRUE(chart->GetChartRect(&whole, -1));

  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, whole.right + 1, whole.bottom + 1));
  CBitmap* old = dc.SelectObject(&bitmap);
  const COLORREF back = colors.GetColor(kBackColor);
  dc.FillSolidRect(CRect(0, 0, whole.right + 1, whole.bottom + 1), back);
  tool.Track(chart, &dc, FALSE);
  const COLORREF cross = colors.GetColor(kCrossHairColor);
  const struct {
    CPoint at;
    COLORREF colour;
  } rows[] = {
      {{marker.x, whole.top + 2}, cross},         // the vertical line, top of the chart
      {{marker.x, whole.bottom - 2}, cross},      // and bottom
      {{whole.left + 2, marker.y}, cross},        // the horizontal line
      {{marker.x + 3, marker.y + 3}, back},       // beside the lines
  };
  for (const auto& row : rows) EXPECT_EQ(dc.GetPixel(row.at.x, row.at.y), row.colour) << row.at.x << "," << row.at.y;
  dc.SelectObject(old);
}

// While the inspector inspects a bar, the chart frames that bar from its high to its low in the cross-hair
// colour; the frame is kept by the bar, so it follows a scroll, and goes with the tool.
TEST_F(InspectorToolChartTest, TheChartFramesTheInspectedBarUntilTheToolGoes) {
  CRect client;
  chart->GetClientRect(&client);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()));
  CBitmap* old = dc.SelectObject(&bitmap);
  const COLORREF cross = colors.GetColor(kCrossHairColor);
  const auto framed = [&](const CRect& r) {
    chart->DrawChart(&dc, client);
    return dc.GetPixel(r.left, r.top) == cross && dc.GetPixel(r.right - 1, r.bottom - 1) == cross;
  };
  CRect frame;
  EXPECT_FALSE(chart->GetBarMarkRect(&frame)) << "nothing inspected, nothing marked";

  const CPoint point(main.left + main.Width() / 2, main.top + main.Height() / 2);
  ASSERT_EQ(Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON), kToolResultCapture);
  Mouse(WM_LBUTTONUP, point);
  tool.OnIdle(chart, nullptr);
  ASSERT_TRUE(chart->GetBarMarkRect(&frame));
  const CToolLogicPoint bar = At(point);
  CToolLogicPoint high = bar, low = bar;
  high.dPrice = bar.nBarValue2;
  low.dPrice = bar.nBarValue3;
  CPoint top, bottom;
  ASSERT_TRUE(chart->LogicalToPixel(0, &high, &top));
  ASSERT_TRUE(chart->LogicalToPixel(0, &low, &bottom));
  EXPECT_LT(frame.left, top.x);
  EXPECT_GT(frame.right, top.x);
  EXPECT_LT(frame.top, top.y) << "above the high";
  EXPECT_GT(frame.bottom, bottom.y) << "below the low";
  EXPECT_TRUE(framed(frame));

  // Another frequency's bar is not this chart's.
  ToolPoint other = tool.GetInspected().points[1];
  EXPECT_FALSE(chart->MarkBar(other, kChartWndMinute, 0));
  EXPECT_FALSE(chart->GetBarMarkRect(&frame));
  tool.OnIdle(chart, nullptr);
  ASSERT_TRUE(chart->GetBarMarkRect(&frame));

  // Scrolled by three bars, the frame stands on the same bar, now three bars over.
  const int before = frame.left;
  ASSERT_TRUE(chart->Scroll(-3));
  CRect scrolled;
  ASSERT_TRUE(chart->GetBarMarkRect(&scrolled));
  EXPECT_NE(scrolled.left, before);
  EXPECT_TRUE(framed(scrolled));

  tool.Hide();
  EXPECT_FALSE(chart->GetBarMarkRect(&frame)) << "the mark goes with the tool";
  EXPECT_FALSE(framed(scrolled));
  dc.SelectObject(old);
}

}  // namespace
