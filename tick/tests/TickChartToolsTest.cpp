// The intraday chart's answers to the drawing tools: tool points made from stored values only on today's trading
// day, screen points to bars at the edges of the data, prices beyond the scale, the neighbouring areas a point
// steps into, and the at-latest flag.
#include <gtest/gtest.h>

#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Messages.h"
#include "ta/tools/InspTool.h"
#include "tick/tests/TickChartToolsFixture.h"

namespace {

class TickChartToolsTest : public TickChartToolTest {};

TEST_F(TickChartToolsTest, AToolPointOfAnotherDayIsRefusedAndNeverAtLatest) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 0, 5), 10000}, {ChartSeconds(9, 0, 9), 10050}, {ChartSeconds(9, 1, 0), 10100}});
  TickToolPoint point;
  BOOL inside = FALSE;
  ASSERT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 1, 10050, point, &inside));
  EXPECT_TRUE(inside);
  EXPECT_EQ(point.date, kToolToday);
  EXPECT_EQ(point.absIndex, 1);
  EXPECT_EQ(point.close, 10050);
  // Yesterday's point and a point without a date have no place on today's chart.
  for (int date : {kToolYesterday, 0}) {
    TickToolPoint refused;
    EXPECT_FALSE(Chart()->MakeToolPoint(kChartAreaPrice, date, 1, 10050, refused, &inside)) << date;
    EXPECT_FALSE(inside);
    EXPECT_FALSE(Chart()->IsLatestToolPoint(kChartAreaPrice, date, 2)) << date;
  }
  // Only the newest tick of today is at latest.
  EXPECT_TRUE(Chart()->IsLatestToolPoint(kChartAreaPrice, kToolToday, 2));
  EXPECT_FALSE(Chart()->IsLatestToolPoint(kChartAreaPrice, kToolToday, 1));
  EXPECT_FALSE(Chart()->IsLatestToolPoint(3, kToolToday, 2));
  // Without a quote time there is no trading day at all.
  SetFields({{kFieldQuoteTime, kChartMissing}});
  EXPECT_FALSE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 1, 10050, point, &inside));
}

TEST_F(TickChartToolsTest, ABarBeyondTheDataIsClampedAndAMissingPriceTakesTheEarlierTrade) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 0, 5), 10000}, {ChartSeconds(9, 0, 9), 0}, {ChartSeconds(9, 1, 0), 10100}});
  TickToolPoint point;
  BOOL inside = TRUE;
  EXPECT_FALSE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 7, 10000, point, &inside));
  EXPECT_FALSE(inside);
  EXPECT_EQ(point.absIndex, 2);
  // Bar 1 has no price: the point moves to bar 0 and takes its price.
  ASSERT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 1, 10000, point, &inside));
  EXPECT_EQ(point.absIndex, 0);
  EXPECT_EQ(point.index, 0);
  EXPECT_EQ(point.open, 10000);
}

TEST_F(TickChartToolsTest, TheTickIndexChartMapsTheEdgesToTheFirstShownAndTheNewestTick) {
  OpenToolChart([](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 10; ++i) trades.emplace_back(ChartSeconds(9, 0) + i * 10, 10000 + i * 10);
  AddTrades(trades);
  Chart()->SetStartIndex(3);
  ASSERT_TRUE(Chart()->BuildTickTimes(Key()));
  const TickChartLayout layout = Layout();
  const int y = (layout.price.top + layout.price.bottom) / 2;
  TickToolPoint point;
  Chart()->PointToToolPoint(kChartAreaPrice, CPoint(layout.price.left - 1, y), point);
  EXPECT_EQ(point.index, 0);
  EXPECT_EQ(point.absIndex, 3);
  Chart()->PointToToolPoint(kChartAreaPrice, CPoint(layout.price.right + 1, y), point);
  EXPECT_EQ(point.index, 6);
  EXPECT_EQ(point.absIndex, 9);
  // Inside the data the point names the bar under it and the price at its height, and maps back to the bar.
  const int x = Chart()->IndexToX(layout.price, 5);
  ASSERT_TRUE(Chart()->PointToToolPoint(kChartAreaPrice, CPoint(x, y), point));
  EXPECT_EQ(point.absIndex, 5);
  EXPECT_EQ(point.index, 2);
  EXPECT_EQ(point.date, kToolToday);
  CPoint back;
  ASSERT_TRUE(Chart()->ToolPointToPoint(kChartAreaPrice, point, back));
  EXPECT_EQ(back.x, x);
  EXPECT_LE(std::abs(back.y - y), 1);
  // Out of the ticks the tick-index chart answers nothing.
  ClearBars(kToolTickField);
  EXPECT_FALSE(Chart()->PointToToolPoint(kChartAreaPrice, CPoint(x, y), point));
}

TEST_F(TickChartToolsTest, PricesBeyondTheScaleGoToTheAreaEdgesAndReportOutside) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 0, 5), 10000}});
  const TickChartLayout layout = Layout();
  const struct {
    double price;
    bool inside;
    int y;
  } cases[] = {{12000, false, layout.price.top},
               {8000, false, layout.price.bottom},
               {kToolRef, true, Chart()->PriceToY(kToolRef, Scale())},
               {kToolLimitUp + 0.00005, true, Chart()->PriceToY(kToolLimitUp, Scale())}};
  for (const auto& c : cases) {
    CPoint point(0, -7);
    EXPECT_EQ(Chart()->PriceToYInScale(c.price, point, TRUE), c.inside) << c.price;
    EXPECT_EQ(point.y, c.y) << c.price;
    CPoint untouched(0, -7);
    Chart()->PriceToYInScale(c.price, untouched, FALSE);
    EXPECT_EQ(untouched.y, -7);
  }
}

TEST_F(TickChartToolsTest, NeighbourAreasFollowTheVolumeModeAndTheIndicator) {
  const struct {
    int volume;  // the "Volume" setting: 1 none, 2 separate, 3 over the price
    int showInd;
    int area;
    BOOL upward;
    int expected;
  } cases[] = {
      {2, 0, 0, FALSE, 1}, {2, 0, 1, FALSE, 1}, {2, 1, 1, FALSE, 2}, {2, 1, 2, TRUE, 1}, {2, 1, 0, TRUE, 0},
      {1, 1, 0, FALSE, 2}, {1, 0, 0, FALSE, 0}, {3, 1, 2, TRUE, 0},  {1, 1, 2, FALSE, 2}, {2, 0, 1, TRUE, 0},
  };
  OpenToolChart({});
  for (const auto& c : cases) {
    Data()->SetVolume(c.volume);
    Data()->SetShowInd(c.showInd);
    Reload();
    EXPECT_EQ(Chart()->NeighbourArea(c.area, c.upward), c.expected)
        << c.volume << " " << c.showInd << " " << c.area << " " << c.upward;
  }
}

TEST_F(TickChartToolsTest, SteppingPastAnAreaEdgeMovesIntoTheNeighbour) {
  OpenToolChart([](CTickModeData& data) {
    data.SetVolume(2);
    data.SetShowInd(1);
  });
  AddTrades({{ChartSeconds(9, 0, 5), 10000}, {ChartSeconds(9, 0, 9), 10050}});
  const TickChartLayout layout = Layout();
  ASSERT_FALSE(layout.volume.IsRectEmpty());
  ASSERT_FALSE(layout.indicator.IsRectEmpty());
  // A volume point at the top of its area, stepped up, goes to the price area.
  TickToolPoint point;
  point.area = kChartAreaVolume;
  point.absIndex = point.index = 1;
  point.date = kToolToday;
  point.value = layout.volume.top + 1;
  CPoint screen;
  int area = -1;
  BOOL down = TRUE;
  BOOL up = FALSE;
  // The point itself stays at the area's edge; the move is reported through the new area.
  EXPECT_FALSE(Chart()->StepToolPoint(kChartAreaVolume, point, screen, 0, -1, &area, &down, &up));
  EXPECT_EQ(area, kChartAreaPrice);
  EXPECT_TRUE(up);
  EXPECT_FALSE(down);
  // An indicator point at its bottom, stepped down, stays in the indicator area.
  point.area = kChartAreaIndicator;
  point.value = layout.indicator.bottom - 1;
  area = -1;
  EXPECT_FALSE(Chart()->StepToolPoint(kChartAreaIndicator, point, screen, 0, 1, &area, &down, &up));
  EXPECT_EQ(area, kChartAreaIndicator);
  EXPECT_FALSE(down);
  EXPECT_FALSE(up);
  EXPECT_EQ(point.value, layout.indicator.bottom - 1);
  // Inside the area a step moves the value.
  point.area = kChartAreaVolume;
  point.value = layout.volume.top + 10;
  EXPECT_TRUE(Chart()->StepToolPoint(kChartAreaVolume, point, screen, 0, -2, &area, &down, &up));
  EXPECT_EQ(point.value, layout.volume.top + 8);
  EXPECT_EQ(point.close, layout.volume.top + 8);
  EXPECT_EQ(area, kChartAreaVolume);
}

TEST_F(TickChartToolsTest, PriceStepsStopAtTheBottomAndMoveAtLeastAPixel) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 0, 5), 10000}});
  const TickChartLayout layout = Layout();
  const PriceScaleParams scale = Scale();
  EXPECT_EQ(Chart()->StepToolPrice(kToolLimitDown, 1, layout.price, nullptr, nullptr, nullptr), kToolLimitDown);
  const double lower = Chart()->StepToolPrice(kToolRef, 1, layout.price, nullptr, nullptr, nullptr);
  EXPECT_LT(lower, kToolRef);
  EXPECT_GT(Chart()->PriceToY(static_cast<int>(lower), scale), Chart()->PriceToY(kToolRef, scale));
  const double higher = Chart()->StepToolPrice(kToolRef, -1, layout.price, nullptr, nullptr, nullptr);
  EXPECT_GT(higher, kToolRef);
}

TEST_F(TickChartToolsTest, AStepSetsTheAtLatestFlagFromWhereThePointWas) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 0, 5), 10000}, {ChartSeconds(9, 0, 9), 10050}, {ChartSeconds(9, 1, 0), 10100}});
  TickToolPoint point;
  ASSERT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 2, 10100, point, nullptr));
  CPoint screen;
  ASSERT_TRUE(Chart()->StepToolPoint(kChartAreaPrice, point, screen, -1, 0, nullptr, nullptr, nullptr));
  EXPECT_EQ(point.absIndex, 1);
  EXPECT_EQ(point.close, 10050);
  EXPECT_TRUE(Chart()->IsAtLatest());
  ASSERT_TRUE(Chart()->StepToolPoint(kChartAreaPrice, point, screen, -1, 0, nullptr, nullptr, nullptr));
  EXPECT_EQ(point.absIndex, 0);
  EXPECT_FALSE(Chart()->IsAtLatest());
  // The latest tick handed to the tools sets the flag again.
  Chart()->NotifyLatestTick(FALSE);
  EXPECT_TRUE(Chart()->IsAtLatest());
}

// The tools' arrow keys on the intraday chart step as the tools' pixel steps go, positive to the right and down:
// sideways by ticks, down to a lower price and up to a higher one; a step off the first tick moves nothing.
TEST_F(TickChartToolsTest, ANudgeStepsTicksSidewaysAndPricesDownForAPositiveStep) {
  OpenToolChart({});
  AddTrades({{ChartSeconds(9, 0, 5), 10000},
             {ChartSeconds(9, 0, 9), 10050},
             {ChartSeconds(9, 1, 0), 10100},
             {ChartSeconds(9, 1, 30), 10050},
             {ChartSeconds(9, 2, 0), 10000},
             {ChartSeconds(9, 2, 30), 10100}});
  const int freq = Chart()->GetAreaFreq(kChartAreaPrice);
  struct Row {
    int tick, dx, dy;
    int ticks;      // ticks moved to the right
    int priceSign;  // the price's move: -1 lower, 0 none, 1 higher
    bool moves;
  };
  const Row rows[] = {{2, 1, 0, 1, 0, true},   {2, -1, 0, -1, 0, true}, {1, 3, 0, 3, 0, true},
                      {2, 0, 1, 0, -1, true},  {2, 0, -1, 0, 1, true},  {2, 0, 3, 0, -1, true},
                      {0, -1, 0, 0, 0, false}, {5, 1, 0, 0, 0, false}};
  // Each point starts on its tick's price (a sideways step takes the price of the tick it reaches).
  const int prices[] = {10000, 10050, 10100, 10050, 10000, 10100};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "tick " << row.tick << " by " << row.dx << "," << row.dy);
    CToolLogicPoint start;
    BOOL visible = FALSE;
    ASSERT_TRUE(
        Chart()->StoredToLogical(kChartAreaPrice, freq, kToolToday, row.tick, prices[row.tick], &start, &visible));
    CToolLogicPoint out;
    int area = -1;
    BOOL top = TRUE, bottom = TRUE;
    ASSERT_EQ(Chart()->NudgeLogical(kChartAreaPrice, &start, &out, row.dx, row.dy, &area, &top, &bottom),
              row.moves ? TRUE : FALSE);
    EXPECT_EQ(area, kChartAreaPrice);
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
    if (!row.moves) continue;
    EXPECT_EQ(out.nTimeKey - start.nTimeKey, row.ticks);
    EXPECT_EQ(out.nDate, kToolToday);
    if (row.dy != 0) {
      EXPECT_EQ(out.dPrice < start.dPrice ? -1 : out.dPrice > start.dPrice ? 1 : 0, row.priceSign);
      CPoint before, after;
      ASSERT_TRUE(Chart()->LogicalToPixel(kChartAreaPrice, &start, &before));
      ASSERT_TRUE(Chart()->LogicalToPixel(kChartAreaPrice, &out, &after));
      EXPECT_EQ(after.y > before.y ? 1 : -1, row.dy > 0 ? 1 : -1) << "the pixel moves the step's way";
    }
  }
}

// The inspector's arrow keys move its point over the intraday chart's ticks, one tick a press.
TEST_F(TickChartToolsTest, TheInspectorsArrowsStepItsPointOverTheTicks) {
  OpenToolChart({});
  // Ten minutes apart, each tick has a column of its own.
  AddTrades({{ChartSeconds(9, 0), 10000}, {ChartSeconds(9, 10), 10050}, {ChartSeconds(9, 20), 10100},
             {ChartSeconds(9, 30), 10050}});
  const int freq = Chart()->GetAreaFreq(kChartAreaPrice);
  CToolLogicPoint second;
  BOOL visible = FALSE;
  ASSERT_TRUE(Chart()->StoredToLogical(kChartAreaPrice, freq, kToolToday, 1, 10050, &second, &visible));
  CPoint at;
  ASSERT_TRUE(Chart()->LogicalToPixel(kChartAreaPrice, &second, &at));
  // The press takes the tick (no frame here shows its lines, so the press keeps no capture).
  CInspectorTool tool(TRUE);
  tool.OnMouseMessage(Chart(), WM_LBUTTONDOWN, MK_LBUTTON, at.x, at.y);
  ASSERT_EQ(tool.GetInspected().points[0].nTimeKey, 1);
  ASSERT_EQ(tool.GetInspected().points[1].nTimeKey, 1) << "the marker on it";
  const struct {
    UINT key;
    int tick;
  } steps[] = {{VK_RIGHT, 2}, {VK_RIGHT, 3}, {VK_LEFT, 2}, {VK_LEFT, 1}, {VK_LEFT, 0}};
  for (const auto& step : steps) {
    EXPECT_EQ(tool.OnKeyMessage(Chart(), WM_KEYDOWN, step.key, 0, nullptr), kToolResultHandled);
    EXPECT_EQ(tool.GetInspected().points[0].nTimeKey, step.tick);
  }
  tool.Hide();
}

// The time chart's data span ends at the day's newest tick, which is on screen all the same: the inspector on
// it shows its lines (it kept showing an earlier tick's). The tick-index chart keeps its newest tick off screen,
// so a figure there follows the new ticks.
class TickChartNewestTickTest : public TickChartToolTest {
 protected:
  // Which of four ticks are on screen on the time chart or the tick-index chart.
  std::vector<bool> Visible(bool tickIndex) {
    OpenToolChart([&](CTickModeData& data) {
      if (tickIndex) data.SetChart(kChartKindTickIndex);
    });
    AddTrades({{ChartSeconds(9, 0, 5), 10000},
               {ChartSeconds(9, 0, 9), 10050},
               {ChartSeconds(9, 1, 0), 10100},
               {ChartSeconds(9, 1, 30), 10050}});
    EXPECT_EQ(Chart()->IsDrawSecs() ? 1 : 0, tickIndex ? 1 : 0);
    std::vector<bool> shown;
    for (int tick = 0; tick < 4; ++tick) {
      TickToolPoint point;
      EXPECT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, tick, 10050, point, nullptr)) << tick;
      shown.push_back(Chart()->IsToolPointVisible(point, Chart()->GetAreaFreq(kChartAreaPrice), kChartAreaPrice));
    }
    return shown;
  }
};

TEST_F(TickChartNewestTickTest, OnTheTimeChartEveryTickOfTheDayIsOnScreen) {
  EXPECT_EQ(Visible(false), (std::vector<bool>{true, true, true, true}));
}

TEST_F(TickChartNewestTickTest, OnTheTickIndexChartTheNewestTickIsNot) {
  EXPECT_EQ(Visible(true), (std::vector<bool>{true, true, true, false}));
}

}  // namespace
