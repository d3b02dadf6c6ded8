// A K-line chart's axes without the chart object: the slot rectangle and bar bodies, bars to x and x back to
// offsets over a visible window, the offsets that lie in the data, drags counted in slots, and values to y and
// back, linear and on logarithms. Where a row repeats what the chart object gave before the arithmetic moved out
// of it, it says so.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/KBarAxis.h"
#include "ta/kchart/KValueAxis.h"

namespace {

// The chart object's tool window: 20 visible slots from record 10, 15 bars and 3 dated slots after them, over
// an area 402 pixels wide (slots of 20 pixels from x 1).
const CRect kAxesArea(0, 0, 402, 201);
CKBarAxis AxesToolWindow() { return CKBarAxis(CKBarAxis::SlotRect(kAxesArea, 0), 10, 20, 15, 3); }

TEST(KChartBarAxis, SlotRectanglesAndBodies) {
  // The rows the chart object gave.
  const struct {
    int gap;
    CRect slot;
  } slots[] = {{0, CRect(1, 0, 99, 49)}, {4, CRect(3, 0, 97, 49)}, {5, CRect(3, 0, 96, 49)},
               {1, CRect(1, 0, 98, 49)}};
  for (const auto& s : slots) EXPECT_EQ(CKBarAxis::SlotRect(CRect(0, 0, 100, 50), s.gap), s.slot) << s.gap;
  const struct {
    int width, count, body;
  } bodies[] = {{0, 5, 0},  {10, 0, 0},  {20, 10, 1}, {30, 10, 3}, {40, 10, 3},  {50, 10, 3},
                {70, 10, 5}, {100, 10, 7}, {11, 1, 9},  {-5, 2, 0},  {9, 3, 3}};  // 3 wide: no gap yet
  for (const auto& b : bodies) EXPECT_EQ(CKBarAxis::BodyWidth(b.width, b.count), b.body) << b.width << "/" << b.count;
}

TEST(KChartBarAxis, BarsToXAndBack) {
  const CKBarAxis axis = AxesToolWindow();
  EXPECT_EQ(axis.SlotWidth(), 20);
  EXPECT_EQ(axis.LastOffset(), 17);
  // The chart object's rows: x to the slot's offset, held to the slots, past the end after the last.
  const struct {
    int x, offset;
    bool pastEnd;
  } cases[] = {{1, 0, false},           {0, 0, false},   {1 + 20 * 5 + 3, 5, false}, {1 + 20 * 17 + 10, 17, false},
               {1 + 20 * 18, 17, true}, {401, 17, true}, {30, 1, false},            {-50, 0, false}};
  for (const auto& c : cases) {
    bool pastEnd = !c.pastEnd;
    EXPECT_EQ(axis.XToOffset(c.x, pastEnd), c.offset) << c.x;
    EXPECT_EQ(pastEnd, c.pastEnd) << c.x;
  }
  // A slot's centre comes back as its offset.
  for (int offset = 0; offset <= axis.LastOffset(); ++offset) {
    bool pastEnd = true;
    EXPECT_EQ(axis.OffsetToX(offset), 1 + offset * 20 + 10) << offset;
    EXPECT_EQ(axis.XToOffset(axis.OffsetToX(offset), pastEnd), offset) << offset;
    EXPECT_FALSE(pastEnd) << offset;
  }
  EXPECT_EQ(axis.BarToX(10 + 4), 1 + 4 * 20 + 10);
}

TEST(KChartBarAxis, OffsetsInTheDataAndDrags) {
  const CKBarAxis axis = AxesToolWindow();
  // From the set's first record (10 before the window) to the last dated slot.
  const struct {
    int offset;
    bool inData;
    int clamped;
  } cases[] = {{-10, true, 0}, {-11, false, 0}, {0, true, 0}, {17, true, 17}, {18, false, 17}, {5, true, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(axis.IsInData(c.offset), c.inData) << c.offset;
    EXPECT_EQ(axis.ClampOffset(c.offset), c.clamped) << c.offset;
  }
  const struct {
    int from, to, slots;
  } drags[] = {{110, 130, 1}, {110, 120, 0}, {110, 90, -1}, {121, 120, -1}, {110, 110, 0}, {1, 401, 20}};
  for (const auto& d : drags) EXPECT_EQ(axis.SlotsBetween(d.from, d.to), d.slots) << d.from << " to " << d.to;
}

TEST(KChartBarAxis, WindowsWithoutSlotsOrBars) {
  const CRect slots(1, 0, 401, 200);
  const struct {
    const char* name;
    CKBarAxis axis;
    int lastOffset, slotWidth, xOfFirst, offsetAtMiddle;
    bool pastEndAtMiddle;
  } cases[] = {
      {"no visible slots", CKBarAxis(slots, 10, 0, 0, 0), -1, 0, 0, -1, true},
      {"one slot, one bar", CKBarAxis(slots, 0, 1, 1, 0), 0, 400, 201, 0, false},
      {"slots wider than the area", CKBarAxis(CRect(1, 0, 11, 200), 0, 20, 20, 0), 19, 0, 1, 0, false},
  };
  for (const auto& c : cases) {
    bool pastEnd = !c.pastEndAtMiddle;
    EXPECT_EQ(c.axis.LastOffset(), c.lastOffset) << c.name;
    EXPECT_EQ(c.axis.SlotWidth(), c.slotWidth) << c.name;
    EXPECT_EQ(c.axis.OffsetToX(0), c.xOfFirst) << c.name;
    EXPECT_EQ(c.axis.XToOffset(5, pastEnd), c.offsetAtMiddle) << c.name;
    EXPECT_EQ(pastEnd, c.pastEndAtMiddle) << c.name;
    EXPECT_EQ(c.axis.ClampOffset(3), c.lastOffset < 0 ? 0 : std::min(3, c.lastOffset)) << c.name;
  }
  // A drag over slots of no width counts pixels.
  EXPECT_EQ(CKBarAxis(CRect(1, 0, 11, 200), 0, 20, 20, 0).SlotsBetween(3, 8), 5);
}

TEST(KChartValueAxis, ValuesToYAndBack) {
  const double e2 = std::exp(2.0);
  // The chart object's rows on 0 .. 100, and a range with negative values.
  const struct {
    double value, maximum, minimum;
    bool log;
    int y;
  } cases[] = {
      {50, 100, 0, false, 50},  {100, 100, 0, false, 0},   {0, 100, 0, false, 100},   {25, 100, 0, false, 75},
      {0.5, e2, 0.5, true, 100},  // a minimum below 1 maps to logarithm 0
      {std::exp(1.0), e2, 0.5, true, 50},
      {-5, 5, -5, false, 100},  {0, 5, -5, false, 50},     {2.4, 5, -5, false, 26},   // rounded: 26.0
      {150, 100, 0, false, -49},  // not held to the area; above it the half added truncates toward 0
      {-3, e2, 0.5, true, 100},   // values up to 1 count as 0 on logarithms
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CKValueAxis(0, 100, c.maximum, c.minimum, c.log).ValueToY(c.value), c.y)
        << c.value << (c.log ? " log" : "");
  }
  const struct {
    int y;
    double maximum, minimum;
    bool log;
    double value;
  } back[] = {{50, 100, 0, false, 50}, {25, 100, 0, false, 75}, {50, e2, 0.5, true, std::exp(1.0)},
              {0, e2, 0.5, true, e2},   {100, e2, 0.5, true, 1},  {120, 100, 0, false, -20}};
  for (const auto& c : back) {
    EXPECT_NEAR(CKValueAxis(0, 100, c.maximum, c.minimum, c.log).YToValue(c.y), c.value, 1e-9)
        << c.y << (c.log ? " log" : "");
  }
  // Every y of an area comes back from its value.
  for (bool log : {false, true}) {
    const CKValueAxis axis(10, 210, 13000, 7000, log);
    for (int y = 10; y <= 210; ++y) ASSERT_EQ(axis.ValueToY(axis.YToValue(y)), y) << y << (log ? " log" : "");
  }
}

}  // namespace
