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

// A snap key puts the point on a value of the bar and leaves that mode in force; Enter then places the line at
// that very value while the cursor still sits on its pixel, and at the cursor's own price once it moved away.
TEST_F(KeyPlacingChartTest, EnterKeepsTheSnapOfTheModeInForceOnlyOnItsValuesPixel) {
  struct Row {
    UINT key;       // the typed snap character
    int value;      // which bar value it snaps to (2 high, 3 low, 4 close)
    int moveAfter;  // pixels the cursor moves up after the snap, before Enter
  };
  const Row rows[] = {{'!', 2, 0}, {'\'', 3, 0}, {'[', 4, 0}, {'\'', 3, 7}, {'!', 2, -7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<char>(row.key) << " moved " << row.moveAfter);
    CHorzTool level;
    SetCursorAt(start);
    const CToolLogicPoint bar = At(start);
    const int values[] = {bar.nBarValue1, bar.nBarValue2, bar.nBarValue3, bar.nBarValue4};
    const int target = values[row.value - 1];
    ASSERT_EQ(Key(level, row.key, WM_CHAR), kToolResultHandled);
    CPoint snappedAt = Cursor();
    EXPECT_EQ(snappedAt.x, start.x);
    CToolLogicPoint onValue = bar;
    onValue.dPrice = target;
    CPoint valuePixel;
    ASSERT_TRUE(chart->LogicalToPixel(0, &onValue, &valuePixel));
    EXPECT_EQ(snappedAt, valuePixel) << "the cursor went to the value";
    const CPoint placeAt(snappedAt.x, snappedAt.y - row.moveAfter);
    SetCursorAt(placeAt);
    EXPECT_EQ(Key(level, VK_RETURN), kToolResultHandled);
    const double placed = level.GetData().points[0].dPrice;
    if (row.moveAfter == 0) {
      EXPECT_EQ(placed, static_cast<double>(target)) << "exactly the bar's value";
    } else {
      EXPECT_NE(placed, static_cast<double>(target));
      EXPECT_EQ(placed, At(placeAt).dPrice) << "the cursor's own price";
    }
    if (row.moveAfter != 0) continue;
    // The snap held once and the mode is spent: Enter again on the value's pixel takes the pixel's price.
    SetCursorAt(valuePixel);
    EXPECT_EQ(Key(level, VK_RETURN), kToolResultHandled);
    EXPECT_EQ(level.GetData().points[0].dPrice, At(valuePixel).dPrice);
  }
}

// A snap key while a trend line is under way puts its end on the bar's low and the cursor there; the mouse move
// that moving the cursor makes is the key's echo and leaves the snapped end alone, so Enter stores the low itself.
TEST_F(KeyPlacingChartTest, TheCursorMoveOfASnapLeavesTheSnappedEnd) {
  CTrendTool trend;
  SetCursorAt(start);
  ASSERT_EQ(Key(trend, VK_SPACE), kToolResultCapture);
  const CPoint second(start.x + 60, start.y);
  SetCursorAt(second);
  ASSERT_EQ(trend.OnMouseMessage(chart, WM_MOUSEMOVE, 0, second.x, second.y), kToolResultHandled);
  const int low = At(second).nBarValue3;
  ASSERT_EQ(Key(trend, '\'', WM_CHAR), kToolResultHandled);
  EXPECT_EQ(trend.GetData().points[1].dPrice, static_cast<double>(low)) << "on the low";
  const CPoint echo = Cursor();
  ASSERT_NE(At(echo).dPrice, static_cast<double>(low)) << "the pixel's own price is not the low";
  EXPECT_EQ(trend.OnMouseMessage(chart, WM_MOUSEMOVE, 0, echo.x, echo.y), kToolResultHandled);
  EXPECT_EQ(trend.GetData().points[1].dPrice, static_cast<double>(low)) << "the echo changed nothing";
  EXPECT_EQ(Key(trend, VK_RETURN), kToolResultRelease);
  EXPECT_EQ(trend.GetData().points[1].dPrice, static_cast<double>(low));
  // A real move afterwards takes the cursor's point again.
  ASSERT_EQ(Key(trend, VK_SPACE), kToolResultCapture);
  EXPECT_EQ(trend.OnMouseMessage(chart, WM_MOUSEMOVE, 0, echo.x, echo.y + 9), kToolResultHandled);
  CPoint moved(echo.x, echo.y + 9);
  EXPECT_EQ(trend.GetData().points[1].dPrice, At(moved).dPrice);
}

}  // namespace
