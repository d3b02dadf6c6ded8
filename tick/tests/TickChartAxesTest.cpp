// The intraday chart's axes without a window: times of day to x over the sessions and back, tick offsets to x by
// the nearer bar, prices, indicator values and volumes to y and back, the volume scale's tops, steps and labels,
// the price bands' steps, and the search for the record under an x. Where a row repeats what the chart window
// drew before the arithmetic moved into the axes, it says so.
#include <array>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "tick/TickChartIndexAxis.h"
#include "tick/TickChartPriceAxis.h"
#include "tick/TickChartRecordSearch.h"
#include "tick/TickChartScaleMath.h"
#include "tick/TickChartTimeAxis.h"
#include "tick/TickChartTypes.h"
#include "tick/TickChartValueAxis.h"
#include "tick/TickChartVolumeAxis.h"

namespace {

constexpr int AxesSeconds(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

CTickChartTimeAxis AxesTimeAxis(int left, int right, const std::vector<UINT>& starts, const std::vector<UINT>& ends,
                                int firstMinute = 0) {
  return CTickChartTimeAxis(left, right, starts, ends, firstMinute);
}

TEST(TickChartTimeAxis, OneSessionSpansTheWidthAndComesBack) {
  // 09:00-13:37 over x 100 .. 1099, as the chart window placed a day of one session.
  const std::vector<UINT> starts = {static_cast<UINT>(AxesSeconds(9, 0))};
  const std::vector<UINT> ends = {static_cast<UINT>(AxesSeconds(13, 37))};
  const CTickChartTimeAxis axis = AxesTimeAxis(100, 1100, starts, ends);
  const struct {
    int time;
    BOOL beyondIsLeft;
    int x;
  } cases[] = {
      {AxesSeconds(9, 0), FALSE, 100},     {AxesSeconds(13, 37), FALSE, 1099},
      {AxesSeconds(8, 59), FALSE, 100},    {AxesSeconds(11, 18, 30), FALSE, 100 + 999 * 8310 / 16620},
      {AxesSeconds(14, 0), FALSE, 1099},   {AxesSeconds(14, 0), TRUE, 100},
      {AxesSeconds(13, 37), TRUE, 1099},  // the end itself is not beyond it
  };
  for (const auto& c : cases) EXPECT_EQ(axis.TimeToX(c.time, c.beyondIsLeft), c.x) << c.time;
  EXPECT_EQ(axis.XToTime(100), AxesSeconds(9, 0));
  EXPECT_EQ(axis.XToTime(40), AxesSeconds(9, 0));
  EXPECT_EQ(axis.XToTime(1099), AxesSeconds(13, 37));
  EXPECT_EQ(axis.XToTime(5000), AxesSeconds(13, 37));
  // Both ways truncate, so an x comes back as itself or as the pixel before it.
  for (int x = 101; x < 1099; ++x) {
    const int back = axis.TimeToX(axis.XToTime(x), FALSE);
    ASSERT_TRUE(back == x || back == x - 1) << x << " " << back;
  }
}

TEST(TickChartTimeAxis, ANightSessionWrapsPastMidnight) {
  // 15:00 to 05:00 the next morning: 14 hours.
  const std::vector<UINT> starts = {static_cast<UINT>(AxesSeconds(15, 0))};
  const std::vector<UINT> ends = {static_cast<UINT>(AxesSeconds(5, 0))};
  const CTickChartTimeAxis axis = AxesTimeAxis(0, 1401, starts, ends);  // 1400 pixels: one per 36 seconds
  const struct {
    int time, x;
  } cases[] = {{AxesSeconds(15, 0), 0},  {AxesSeconds(23, 0), 800}, {AxesSeconds(0, 0), 900},
               {AxesSeconds(5, 0), 1400}, {AxesSeconds(10, 0), 0}};  // between the end and the start: the left
  for (const auto& c : cases) EXPECT_EQ(axis.TimeToX(c.time, FALSE), c.x) << c.time;
  EXPECT_EQ(axis.XToTime(900), AxesSeconds(0, 0));
  EXPECT_EQ(axis.XToTime(1000), AxesSeconds(1, 0));
  for (int x = 1; x < 1400; x += 13) EXPECT_EQ(axis.TimeToX(axis.XToTime(x), FALSE), x) << x;
}

TEST(TickChartTimeAxis, SessionsCloseTheirGaps) {
  // 08:45-12:00 and 13:30-16:10, as the chart window laid out a futures day: the morning holds 195 of 355 minutes.
  const std::vector<UINT> starts = {static_cast<UINT>(AxesSeconds(8, 45)), static_cast<UINT>(AxesSeconds(13, 30))};
  const std::vector<UINT> ends = {static_cast<UINT>(AxesSeconds(12, 0)), static_cast<UINT>(AxesSeconds(16, 10))};
  const int open = 100 + 999 * 195 / 355;
  for (int firstMinute : {0, AxesSeconds(8, 45)}) {
    const CTickChartTimeAxis axis = AxesTimeAxis(100, 1100, starts, ends, firstMinute);
    const struct {
      int time, x;
    } cases[] = {{AxesSeconds(13, 30), open}, {AxesSeconds(12, 0), open}, {AxesSeconds(12, 30), open},
                 {AxesSeconds(8, 0), 100},    {AxesSeconds(16, 10), 1099}, {AxesSeconds(17, 0), 100}};
    for (const auto& c : cases) EXPECT_EQ(axis.TimeToX(c.time, FALSE), c.x) << c.time << " " << firstMinute;
    EXPECT_EQ(axis.XToTime(open + 1) / 60, AxesSeconds(13, 30) / 60);
    const struct {
      int time, session;
    } sessions[] = {{AxesSeconds(8, 44), -1}, {AxesSeconds(8, 45), 0},  {AxesSeconds(12, 0), 0},
                    {AxesSeconds(12, 30), -1}, {AxesSeconds(13, 30), 1}, {AxesSeconds(16, 10), 1},
                    {AxesSeconds(17, 0), 1}};
    for (const auto& s : sessions) EXPECT_EQ(axis.FindSession(s.time), s.session) << s.time;
  }
}

TEST(TickChartTimeAxis, ATimeBetweenLaterSessionsWaitsForTheDaysData) {
  // Three hours of trading, one pixel per ten seconds; 12:30 lies in the gap before the third session.
  const std::vector<UINT> starts = {static_cast<UINT>(AxesSeconds(9, 0)), static_cast<UINT>(AxesSeconds(11, 0)),
                                    static_cast<UINT>(AxesSeconds(13, 0))};
  const std::vector<UINT> ends = {static_cast<UINT>(AxesSeconds(10, 0)), static_cast<UINT>(AxesSeconds(12, 0)),
                                  static_cast<UINT>(AxesSeconds(14, 0))};
  const struct {
    int firstMinute, x;
  } cases[] = {
      {0, 360},                     // no data yet: the end of the first session
      {AxesSeconds(9, 0), 720},     // the day reached the gap: the start of the third session
      {AxesSeconds(13, 5), 360},    // the day's first minute lies after the time
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AxesTimeAxis(0, 1081, starts, ends, c.firstMinute).TimeToX(AxesSeconds(12, 30), FALSE), c.x)
        << c.firstMinute;
  }
}

TEST(TickChartTimeAxis, DaysWithoutRoomMapToTheLeftEdge) {
  const std::vector<UINT> none;
  const std::vector<UINT> zero = {0};
  const std::vector<UINT> nine = {static_cast<UINT>(AxesSeconds(9, 0))};
  const std::vector<UINT> ten = {static_cast<UINT>(AxesSeconds(10, 0))};
  const struct {
    const char* name;
    const std::vector<UINT>* starts;
    const std::vector<UINT>* ends;
    int x, time, session;
  } cases[] = {
      {"no sessions", &none, &none, 100, 0, -1},
      // A start of 0 counts as no sessions yet for placing a time, but x still reads as a time from midnight.
      {"a session starting at 0", &zero, &ten, 100, 500 * AxesSeconds(10, 0) / 999, 0},
      {"a session of no length", &nine, &nine, 100, AxesSeconds(9, 0), 0},
      {"more starts than ends", &nine, &none, 100, 0, -1},
  };
  for (const auto& c : cases) {
    const CTickChartTimeAxis axis = AxesTimeAxis(100, 1100, *c.starts, *c.ends);
    EXPECT_EQ(axis.TimeToX(AxesSeconds(9, 30), FALSE), c.x) << c.name;
    EXPECT_EQ(axis.XToTime(600), c.time) << c.name;
    EXPECT_EQ(axis.FindSession(AxesSeconds(9, 0)), c.session) << c.name;
  }
  // An area one pixel wide: every time lands on it.
  const CTickChartTimeAxis narrow = AxesTimeAxis(100, 101, nine, ten);
  EXPECT_EQ(narrow.TimeToX(AxesSeconds(9, 30), FALSE), 100);
  EXPECT_EQ(narrow.XToTime(100), AxesSeconds(9, 0));
  EXPECT_EQ(narrow.XToTime(101), AxesSeconds(10, 0));
}

TEST(TickChartIndexAxis, TicksTakeTheNearerBar) {
  // Ten ticks two pixels apart from x 101, as the chart window placed them at a bar width of 2.
  const int left = 100;
  const CTickChartIndexAxis axis(left, 0, 2, 10);
  EXPECT_EQ(axis.ShownCount(), 10);
  const struct {
    int dx, offset, up;
  } cases[] = {{0, -1, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 1}, {4, 2, 2}, {5, 2, 2}, {19, 9, 9}, {20, -1, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(axis.XToOffset(left + c.dx), c.offset) << c.dx;
    EXPECT_EQ(axis.XToOffsetUp(left + c.dx), c.up) << c.dx;
  }
  EXPECT_EQ(axis.OffsetToX(2), left + 5);
  EXPECT_EQ(axis.OffsetToX(-3), left + 1);
  // From the fifth tick on, offsets count from there; every shown tick's x comes back as its index.
  const CTickChartIndexAxis later(left, 4, 3, 10);
  EXPECT_EQ(later.ShownCount(), 6);
  for (int index = 4; index < 10; ++index) {
    EXPECT_EQ(later.XToIndex(later.IndexToX(index)), index) << index;
    EXPECT_EQ(later.XToIndexUp(later.IndexToX(index)), index) << index;
  }
  EXPECT_EQ(later.XToIndex(left + 40), -1);
  EXPECT_EQ(later.XToIndexUp(left + 40), 9);
  EXPECT_EQ(later.XToIndexUp(left + 5), 6);  // between bars 1 and 2: the one right of it
}

TEST(TickChartIndexAxis, NoShownTicksAndNarrowBars) {
  const struct {
    const char* name;
    int start, barWidth, count, x, offset, up;
  } cases[] = {
      {"before the chart has a start", -1, 2, 10, 101, -1, -1},
      {"a start past the newest tick", 12, 2, 10, 101, -1, -1},
      {"no ticks", 0, 2, 0, 101, -1, -1},
      {"bars of no width sit on one x", 0, 0, 5, 101, 0, 0},
      {"one tick", 0, 4, 1, 101, 0, 0},
      {"one tick, right of it", 0, 4, 1, 103, -1, 0},
  };
  for (const auto& c : cases) {
    const CTickChartIndexAxis axis(100, c.start, c.barWidth, c.count);
    EXPECT_EQ(axis.XToOffset(c.x), c.offset) << c.name;
    EXPECT_EQ(axis.XToOffsetUp(c.x), c.up) << c.name;
  }
}

TEST(TickChartIndexAxis, TheFirstShownTickAtOrAfterATime) {
  const std::vector<UINT> times = {100, 110, 110, 120};
  const CTickChartIndexAxis axis(0, 0, 5, 4, times);
  const struct {
    int time, x;
  } cases[] = {{0, 1}, {100, 1}, {105, 6}, {110, 6}, {111, 16}, {120, 16}, {121, -1}};
  for (const auto& c : cases) EXPECT_EQ(axis.TimeToIndexX(c.time), c.x) << c.time;
  EXPECT_EQ(CTickChartIndexAxis(0, 0, 5, 4).TimeToIndexX(0), -1);  // no tick times
}

PriceScaleParams AxesPriceScale(CRect upper, int minimum, int maximum) {
  PriceScaleParams scale;
  scale.upper = upper;
  scale.minimum = minimum;
  scale.maximum = maximum;
  return scale;
}

PriceScaleParams AxesTwoPartScale(CRect upper, CRect lower, int minimum, int split, int maximum) {
  PriceScaleParams scale = AxesPriceScale(upper, minimum, maximum);
  scale.onePart = FALSE;
  scale.lower = lower;
  scale.split = split;
  return scale;
}

TEST(TickChartPriceAxis, PricesMapOntoOneOrTwoParts) {
  // The chart window's own rows: 1000 .. 2000 on 101 pixels, and split at 1500 into two parts of 51.
  const PriceScaleParams one = AxesPriceScale(CRect(0, 0, 50, 101), 1000, 2000);
  const PriceScaleParams two = AxesTwoPartScale(CRect(0, 0, 50, 51), CRect(0, 50, 50, 101), 1000, 1500, 2000);
  // Limit prices either side of a reference of 0 on a symbol with negative prices.
  const PriceScaleParams negative = AxesPriceScale(CRect(0, 0, 50, 101), -500, 500);
  const struct {
    const char* name;
    const PriceScaleParams* scale;
    int price, y;
  } cases[] = {
      {"one", &one, 1000, 100},     {"one", &one, 2000, 0},        {"one", &one, 1500, 50},
      {"one", &one, 2500, 0},       {"one", &one, 500, 100},       {"two", &two, 1500, 50},
      {"two", &two, 2000, 0},       {"two", &two, 1499, 51},       {"two", &two, 1000, 100},
      {"two", &two, 1250, 75},      {"negative", &negative, 0, 50}, {"negative", &negative, -500, 100},
      {"negative", &negative, 500, 0}, {"negative", &negative, -250, 75}, {"negative", &negative, -900, 100},
  };
  for (const auto& c : cases) {
    const CTickChartPriceAxis axis(*c.scale);
    EXPECT_EQ(axis.PriceToY(c.price), c.y) << c.name << " " << c.price;
    EXPECT_NEAR(axis.PriceToYDouble(c.price), c.y, 1.0) << c.name << " " << c.price;
  }
  // The split price itself stays in the upper part.
  EXPECT_DOUBLE_EQ(CTickChartPriceAxis(two).PriceToYDouble(1500), 50.0);
}

TEST(TickChartPriceAxis, YsComeBackAsTheirPrices) {
  // The window's rows: 9000 .. 11000 on 201 pixels from y 10, split at 10000 at y 60.
  const PriceScaleParams one = AxesPriceScale(CRect(0, 10, 50, 211), 9000, 11000);
  const PriceScaleParams two = AxesTwoPartScale(CRect(0, 10, 50, 61), CRect(0, 60, 50, 211), 9000, 10000, 11000);
  for (const PriceScaleParams* scale : {&one, &two}) {
    const CTickChartPriceAxis axis(*scale);
    for (int y = 10; y < 211; ++y) {
      ASSERT_NEAR(axis.PriceToYDouble(axis.PriceAtY(y)), y, 1e-9) << y << (scale == &one ? " one" : " two");
    }
    EXPECT_DOUBLE_EQ(axis.PriceAtY(0), 11000);    // held to the top
    EXPECT_DOUBLE_EQ(axis.PriceAtY(400), 9000);   // and to the bottom
    EXPECT_EQ(axis.PriceToY(11000), 10);
    EXPECT_EQ(axis.PriceToY(9000), 210);
  }
  EXPECT_DOUBLE_EQ(CTickChartPriceAxis(two).PriceAtY(60), 10000);
  EXPECT_DOUBLE_EQ(CTickChartPriceAxis(two).PriceAtY(61), 10000 - 1000.0 / 150);
}

TEST(TickChartPriceAxis, FlatRangesAndAreasWithoutHeight) {
  const struct {
    const char* name;
    PriceScaleParams scale;
    int y;
    double priceAtY;
  } cases[] = {
      {"a flat range puts every price at the top", AxesPriceScale(CRect(0, 10, 50, 111), 1700, 1700), 10, 1700},
      {"an area of no height", AxesPriceScale(CRect(0, 10, 50, 10), 1000, 2000), 10, 2000},
      {"an area one pixel high", AxesPriceScale(CRect(0, 10, 50, 11), 1000, 2000), 10, 2000},
  };
  for (const auto& c : cases) {
    const CTickChartPriceAxis axis(c.scale);
    for (int price : {500, 1500, 1700, 2500}) {
      EXPECT_EQ(axis.PriceToY(price), c.y) << c.name << " " << price;
      EXPECT_DOUBLE_EQ(axis.PriceToYDouble(price), c.y) << c.name << " " << price;
    }
    EXPECT_DOUBLE_EQ(axis.PriceAtY(50), c.priceAtY) << c.name;
  }
}

TEST(TickChartValueAxis, ValuesMapOntoTheIndicatorArea) {
  const CTickChartValueAxis axis(20, 121, -50, 50);
  const struct {
    double value;
    int y;
  } cases[] = {{0, 70}, {-50, 120}, {50, 20}, {75, 20}, {-100, 120}, {25.2, 44}};
  for (const auto& c : cases) EXPECT_EQ(axis.ValueToY(c.value), c.y) << c.value;
  const struct {
    int y;
    double value;
  } back[] = {{70, 0}, {20, 50}, {120, -50}, {170, -100}, {0, 70}};  // not held to the scale
  for (const auto& c : back) EXPECT_DOUBLE_EQ(axis.YToValue(c.y), c.value) << c.y;
  // A flat scale (the window's before it has values): every value at the top, every y its minimum.
  const CTickChartValueAxis flat(20, 120, 0, 0);
  EXPECT_EQ(flat.ValueToY(42.0), 20);
  EXPECT_DOUBLE_EQ(flat.YToValue(25), 0);
  const CTickChartValueAxis onePixel(20, 21, 0, 10);
  EXPECT_EQ(onePixel.ValueToY(5), 20);
  EXPECT_DOUBLE_EQ(onePixel.YToValue(20), 0);
}

TEST(TickChartVolumeAxis, VolumesMapLinearlyOrByDecades) {
  // The window's area: 300 pixels from the base line at 400 to the top at 100, a top of 1000.
  const CRect area(0, 100, 50, 401);
  const CTickChartVolumeAxis linear(area, TRUE, 1000);
  const CTickChartVolumeAxis decades(area, FALSE, 1000);
  const struct {
    const CTickChartVolumeAxis* axis;
    double volume;
    int y;
  } cases[] = {{&linear, 0, 400},  {&linear, 1000, 100},  {&linear, 500, 250}, {&linear, 5000, 100},
               {&decades, 0, 400}, {&decades, 1, 400},    {&decades, 1000, 100}, {&decades, 100, 200},
               {&decades, -5, 400}};
  for (const auto& c : cases) EXPECT_EQ(c.axis->VolumeToY(c.volume), c.y) << c.volume;
  EXPECT_DOUBLE_EQ(linear.YToVolume(250), 500);
  EXPECT_DOUBLE_EQ(linear.YToVolume(400), 0);
  EXPECT_DOUBLE_EQ(linear.YToVolume(450), 0);
  EXPECT_NEAR(decades.YToVolume(300), 10, 1e-9);
  EXPECT_DOUBLE_EQ(decades.YToVolume(400), 0);
  for (int y = 101; y < 400; y += 11) EXPECT_NEAR(decades.VolumeToY(decades.YToVolume(y)), y, 1) << y;
  // No top, no height: everything at the base line, and nothing read back.
  EXPECT_EQ(CTickChartVolumeAxis(area, TRUE, 0).VolumeToY(700), 400);
  EXPECT_EQ(CTickChartVolumeAxis(area, FALSE, 1).VolumeToY(700), 400);
  EXPECT_DOUBLE_EQ(CTickChartVolumeAxis(CRect(0, 100, 50, 101), TRUE, 1000).YToVolume(50), 0);
}

TEST(TickChartVolumeAxis, StepsAndDecadesOfTheTop) {
  // The rows the window's volume scale gave.
  const struct {
    int top, step;
  } linear[] = {{0, 2}, {1000, 500}, {4, 2}, {10, 5}, {100, 50}, {8300, 2500}, {99999, 30000}};
  for (const auto& c : linear) EXPECT_EQ(CTickChartVolumeAxis::LinearStep(c.top), c.step) << c.top;
  const struct {
    int value, power, top;
  } decades[] = {{1500, 4, 10000}, {50, 2, 100}, {5, 1, 10}, {1000, 3, 1000}, {1001, 4, 10000}, {0, 1, 10}};
  for (const auto& c : decades) {
    int value = c.value;
    EXPECT_EQ(CTickChartVolumeAxis::LogScaleTop(value), c.power) << c.value;
    EXPECT_EQ(value, c.top) << c.value;
  }
}

TEST(TickChartVolumeAxis, TheScaleForTheDaysLargestVolume) {
  const struct {
    const char* name;
    int largest;
    BOOL linear, overlay;
    int areaHeight, rowHeight;
    bool ok;
    int top, stepOrPower;
  } cases[] = {
      {"linear", 1000, TRUE, FALSE, 301, 12, true, 1000, 500},
      {"linear without volume", -1, TRUE, FALSE, 301, 12, false, 0, 0},
      {"decades on a tall area", 1000, FALSE, FALSE, 301, 12, true, 1000, 3},
      {"decades stretched on a short area", 1000, FALSE, FALSE, 30, 12, true, 100000, 5},
      {"the stretch stops at 10^9", 100000000, FALSE, FALSE, 30, 12, true, 1000000000, 9},
      {"an area too short to stretch", 1000, FALSE, FALSE, 10, 12, true, 1000, 3},
      {"overlaid: a decade moves up", 1000, FALSE, TRUE, 301, 12, true, 10000, 4},
      {"overlaid", 1500, FALSE, TRUE, 301, 12, true, 10000, 4},
      {"overlaid", 50, FALSE, TRUE, 301, 12, true, 100, 2},
      {"overlaid without volume", 0, FALSE, TRUE, 301, 12, true, 100, 2},
  };
  for (const auto& c : cases) {
    int top = 0;
    int stepOrPower = 0;
    ASSERT_EQ(CTickChartVolumeAxis::ScaleFor(c.largest, c.linear, c.overlay, c.areaHeight, c.rowHeight, top,
                                             stepOrPower),
              c.ok)
        << c.name;
    if (!c.ok) continue;
    EXPECT_EQ(top, c.top) << c.name;
    EXPECT_EQ(stepOrPower, c.stepOrPower) << c.name;
  }
}

TEST(TickChartVolumeAxis, LabelsOfASeparateArea) {
  const CRect area(0, 100, 50, 401);
  const struct {
    const char* name;
    CRect area;
    BOOL linear;
    int top, stepOrPower;
    std::vector<int> labels;
  } cases[] = {
      {"linear", area, TRUE, 1000, 500, {0, 500, 1000}},
      {"linear steps double to at most three", area, TRUE, 10000, 1000, {0, 4000, 8000}},
      {"linear on an area without a row", CRect(0, 100, 50, 110), TRUE, 1000, 500, {}},
      {"linear without a step", area, TRUE, 1000, 0, {}},
      {"decades", area, FALSE, 1000, 3, {1, 10, 100, 1000}},
      {"one decade", area, FALSE, 10, 1, {0, 10}},
  };
  for (const auto& c : cases) {
    std::array<int, 4> labels{};
    const int n = CTickChartVolumeAxis(c.area, c.linear, c.top).SeparateLabels(c.stepOrPower, 12, labels);
    EXPECT_EQ(std::vector<int>(labels.begin(), labels.begin() + n), c.labels) << c.name;
  }
}

TEST(TickChartScaleMath, BandSteps) {
  const struct {
    int distance, grain, rows, step;
  } cases[] = {
      {100, 5, 4, 30},      // 25 would show four levels: one grain more
      {1000, 1, 1, 1000},   // one row: one step over the whole band
      {1000, 1, 100, 330},  // 10 would show a hundred levels: a third of them
      {0, 5, 4, 5},         // no distance: one grain
      {-20, 5, 4, 5},
      {10, 0, 4, 1},        // no grain: 1
      {12, 3, 0, 12},       // no rows count as one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TickChartScale::BandStep(c.distance, c.grain, c.rows), c.step)
        << c.distance << " " << c.grain << " " << c.rows;
  }
}

TEST(TickChartRecordSearch, TheNearestRecordByX) {
  const std::vector<int> xs = {10, 20, 20, 40, kChartMissing, 50};
  auto xOf = [&](int i) { return xs[static_cast<size_t>(i)]; };
  const struct {
    int target;
    BOOL found;
    int index;
  } cases[] = {{5, FALSE, -1}, {10, TRUE, 0}, {14, TRUE, 0}, {15, TRUE, 1}, {20, TRUE, 1}, {29, TRUE, 2},
               {30, TRUE, 3},  {45, TRUE, 5}, {44, TRUE, 3}, {50, TRUE, 5}, {51, FALSE, -1}};
  for (const auto& c : cases) {
    int index = -1;
    EXPECT_EQ(TickChartRecordSearch::NearestByX(0, static_cast<int>(xs.size()) - 1, c.target, xOf, index), c.found)
        << c.target;
    EXPECT_EQ(index, c.index) << c.target;
  }
  int index = -1;
  EXPECT_FALSE(TickChartRecordSearch::NearestByX(3, 2, 40, xOf, index));  // an empty range
  EXPECT_FALSE(TickChartRecordSearch::NearestByX(4, 4, 40, xOf, index));  // only a record without a place
  EXPECT_FALSE(TickChartRecordSearch::NearestByX(4, 5, 40, xOf, index));  // left of the first placed one, 50
  EXPECT_TRUE(TickChartRecordSearch::NearestByX(4, 5, 50, xOf, index));
  EXPECT_EQ(index, 5);
}

TEST(TickChartRecordSearch, NarrowingBySamplesKeepsTheTarget) {
  // 200 records ten seconds apart from 1000; record 55 lies at 1550. Every twentieth from 100 on has no time.
  auto timeOf = [](int i) { return i >= 100 && i % 20 == 0 ? 0 : 1000 + 10 * i; };
  const struct {
    int first, last, target;
    BOOL shrank;
    int newFirst, newLast;
  } cases[] = {
      {0, 199, 1555, TRUE, 40, 60},     // wide: ten samples
      {40, 60, 1555, TRUE, 55, 60},     // narrow: every fifth
      {55, 60, 1555, FALSE, 55, 60},    // nothing left to cut
      {0, 49, 1255, TRUE, 20, 30},      // middle: five samples
      {0, 199, 1400, TRUE, 20, 60},     // a sample at the target cuts neither side
      {100, 199, 2750, TRUE, 170, 190}, // the sample at 180 has no time and is passed over
      {7, 7, 1070, FALSE, 7, 7},        // one record
  };
  for (const auto& c : cases) {
    int first = c.first;
    int last = c.last;
    EXPECT_EQ(TickChartRecordSearch::NarrowBySamples(timeOf, c.target, first, last), c.shrank)
        << c.first << ".." << c.last << " " << c.target;
    EXPECT_EQ(first, c.newFirst) << c.first << ".." << c.last << " " << c.target;
    EXPECT_EQ(last, c.newLast) << c.first << ".." << c.last << " " << c.target;
  }
}

}  // namespace
