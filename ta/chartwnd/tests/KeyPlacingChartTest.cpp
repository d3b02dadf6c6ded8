// Placing figures by keyboard on a daily K-line chart over the simulated market: the arrows move the point under
// the cursor by bars sideways and by pixels up and down (3 with Shift, 20 with Ctrl, Ctrl winning), and the cursor
// follows; Space sets a trend line's first point at the cursor and the second after the arrows moved it, and
// Enter places a horizontal line at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/tools/HorzTool.h"
#include "ta/tools/TrendTool.h"

namespace {

class KeyPlacingChartTest : public DailyChartFixture {
 protected:
  void SetUp() override {
    DailyChartFixture::SetUp();
    start = CPoint(main.left + main.Width() / 2, main.top + main.Height() / 2);
    ASSERT_TRUE(runner.Create(std::string(), "runner", 0, CRect(0, 0, 1, 1), nullptr, 0));
  }
  void TearDown() override {
    runner.DestroyWindow();
    DailyChartFixture::TearDown();
  }
  CToolLogicPoint At(CPoint pixel) {
    CToolLogicPoint point;
    EXPECT_TRUE(chart->PixelToLogical(0, &pixel, &point)) << pixel.x << "," << pixel.y;
    return point;
  }
  // Runs body while Shift and Ctrl are held: the keys reach the key state through the queue as typed keys do,
  // body runs when its turn in the queue comes and the keys are released after it.
  void Holding(bool shift, bool ctrl, const std::function<void()>& body) {
    bool ran = false;
    runner.body = [&] {
      body();
      ran = true;
    };
    if (shift) pane.PostMessage(WM_KEYDOWN, VK_SHIFT, 0);
    if (ctrl) pane.PostMessage(WM_KEYDOWN, VK_CONTROL, 0);
    runner.PostMessage(kRunMessage, 0, 0);
    if (shift) pane.PostMessage(WM_KEYUP, VK_SHIFT, 0);
    if (ctrl) pane.PostMessage(WM_KEYUP, VK_CONTROL, 0);
    ASSERT_TRUE(SpinUntil([&] { return ran; }));
    SpinFor(1);
  }
  void SetCursorAt(CPoint client) {
    ::ClientToScreen(chart->GetSafeHwnd(), &client);
    ::SetCursorPos(client.x, client.y);
  }
  CPoint Cursor() const {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(chart->GetSafeHwnd(), &cursor);
    return cursor;
  }
  // A key the pane hands the tool, the capture applied as the pane applies it.
  int Key(CTool& tool, UINT key, UINT message = WM_KEYDOWN) {
    const int result = tool.OnKeyMessage(chart, message, key, 0, nullptr);
    if (result == kToolResultCapture) chart->SetToolCapture(TRUE);
    if (result == kToolResultRelease) chart->SetToolCapture(FALSE);
    return result;
  }

  // A window that runs the test's body when a message reaches it.
  static constexpr UINT kRunMessage = WM_USER + 1;
  class Runner : public CWnd {
   public:
    std::function<void()> body;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == kRunMessage && body) body();
      return CWnd::WindowProc(message, wParam, lParam);
    }
  };

  Runner runner;
  CPoint start;
};

TEST_F(KeyPlacingChartTest, ArrowsMoveThePointUnderTheCursorAndTheCursorFollows) {
  struct Row {
    UINT key;
    bool shift, ctrl;
    int bars;    // bars to the right
    int pixels;  // pixels down
  };
  const Row rows[] = {
      {VK_RIGHT, false, false, 1, 0}, {VK_LEFT, false, false, -1, 0}, {VK_RIGHT, true, false, 3, 0},
      {VK_LEFT, false, true, -20, 0}, {VK_RIGHT, true, true, 20, 0},  {VK_DOWN, false, false, 0, 1},
      {VK_UP, true, false, 0, -3},    {VK_DOWN, false, true, 0, 20},
  };
  CTrendTool tool;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << row.key << (row.shift ? " shift" : "") << (row.ctrl ? " ctrl" : ""));
    SetCursorAt(start);
    const CToolLogicPoint before = At(start);
    Holding(row.shift, row.ctrl, [&] { EXPECT_EQ(Key(tool, row.key), kToolResultHandled); });
    const CPoint now = Cursor();
    EXPECT_EQ(At(now).nBarOffset - before.nBarOffset, row.bars);
    // Up and down the point keeps its bar and moves by the step, to the pixel the price it reached lies on.
    if (row.pixels != 0) {
      EXPECT_EQ(now.x, start.x);
      EXPECT_LE(std::abs(now.y - start.y - row.pixels), 1) << now.y - start.y;
    }
  }
  // Shift or Ctrl pressed alone moves nothing.
  SetCursorAt(start);
  EXPECT_EQ(Key(tool, VK_SHIFT), kToolResultNone);
  EXPECT_EQ(Cursor(), start);
}

TEST_F(KeyPlacingChartTest, SpaceSetsATrendLinesEndsAndEnterPlacesAHorizontalLine) {
  CTrendTool trend;
  SetCursorAt(start);
  EXPECT_EQ(Key(trend, VK_SPACE, WM_CHAR), kToolResultHandled) << "the typed space is swallowed";
  ASSERT_EQ(Key(trend, VK_SPACE), kToolResultCapture) << "the first point at the cursor";
  const ToolPoint first = trend.GetData().points[0];
  EXPECT_EQ(first.nDate, At(start).nDate);
  Holding(true, false, [&] {
    EXPECT_EQ(Key(trend, VK_RIGHT), kToolResultHandled);
    EXPECT_EQ(Key(trend, VK_RIGHT), kToolResultHandled);
  });
  const CPoint end = Cursor();
  EXPECT_EQ(trend.GetData().points[0], first) << "the first point stays";
  EXPECT_EQ(trend.GetData().points[1].nDate, At(end).nDate) << "the second follows the keys";
  EXPECT_EQ(Key(trend, VK_RETURN), kToolResultRelease);
  EXPECT_FALSE(chart->IsToolCapture());
  const ToolData placed = trend.GetData();
  EXPECT_EQ(placed.nType, kToolTypeTrend);
  EXPECT_EQ(At(end).nBarOffset - At(start).nBarOffset, 6) << "two moves of 3 bars";
  EXPECT_EQ(placed.points[1].nDate, At(end).nDate);

  // Enter places a horizontal line at the cursor at once, without taking the capture.
  CHorzTool level;
  SetCursorAt(start);
  EXPECT_EQ(Key(level, VK_RETURN), kToolResultHandled);
  EXPECT_FALSE(chart->IsToolCapture());
  EXPECT_EQ(level.GetData().nType, kToolTypeHorizontal);
  EXPECT_EQ(level.GetData().points[0].nDate, At(start).nDate);
  EXPECT_EQ(level.GetData().strAreaKey, "2") << "the main chart's key";
}

}  // namespace
