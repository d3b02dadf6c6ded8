// The small K window's geometry and bar window without a window: the axes, chart, areas and button in a rectangle,
// the bar slots, the blank slots of a frequency, the shown range over the records and how live records move it,
// and the drawing tools' keys of its two areas.
#include <string>

#include <gtest/gtest.h>

#include "tick/kwnd/TickKLayout.h"

namespace {

using namespace tickk;

TEST(TickKLayoutTest, TheChartLiesBetweenThePriceAxisAndTheTimeAxisWithTheVolumeAreaAsItsLowerQuarter) {
  const TickKRects r = CTickKLayout::Layout(CRect(0, 0, 300, 200), CSize(50, 12));
  EXPECT_EQ(r.priceAxis, CRect(248, 2, 298, 198));
  EXPECT_EQ(r.timeAxis, CRect(2, 178, 298, 198));
  EXPECT_EQ(r.chart, CRect(2, 8, 246, 178));
  EXPECT_EQ(r.button, CRect(4, 10, 20, 26));
  EXPECT_EQ(r.area[0], CRect(2, 8, 246, 136));
  EXPECT_EQ(r.area[1], CRect(2, 136, 246, 178));

  // A chart of 16 pixels or less has no button; an empty rectangle has nothing.
  const TickKRects narrow = CTickKLayout::Layout(CRect(0, 0, 70, 200), CSize(50, 12));
  EXPECT_EQ(narrow.chart.Width(), 14);
  EXPECT_TRUE(narrow.button.IsRectEmpty());
  const TickKRects none = CTickKLayout::Layout(CRect(), CSize(50, 12));
  EXPECT_TRUE(none.chart.IsRectEmpty() && none.area[0].IsRectEmpty() && none.area[1].IsRectEmpty());
}

TEST(TickKLayoutTest, SlotsAndBlankSlotsFollowTheWidthAndTheFrequency) {
  struct Case {
    bool client;
    int width;
    bool tick;
    int slots, blank;
  } cases[] = {
      {false, 0, false, 200, 2},  // no client area: 200 slots
      {false, 0, true, 200, 40},  // a fifth of them blank for ticks
      {true, 402, false, 50, 2},
      {true, 402, true, 50, 10},
      {true, 18, true, 2, 1},     // at most two slots: one less blank
      {true, 3, false, 1, 0},     // at least one slot
  };
  for (const Case& c : cases) {
    CTickKRange range;
    range.Reset(c.client, c.width, c.tick);
    EXPECT_EQ(range.slots, c.slots) << c.width;
    EXPECT_EQ(range.blank, c.blank) << c.width;
  }
}

TEST(TickKLayoutTest, TheShownRangeEndsWithTheBlankSlotsOrStartsAtTheLeft) {
  CTickKRange range;
  range.Reset(true, 402, false);
  // Fewer records than slots: the bars start one spacing from the left and the range fills the slots.
  range.Anchor(10);
  EXPECT_EQ(range.first, 0);
  EXPECT_EQ(range.last, 49);
  EXPECT_EQ(range.BarOffset(10, 402), kBarSpacing);
  EXPECT_EQ(range.Beyond(10), 40);
  // More records: the newest is followed by the two blank slots and the bars end at the right edge.
  range.Anchor(100);
  EXPECT_EQ(range.last, 101);
  EXPECT_EQ(range.first, 52);
  EXPECT_EQ(range.BarOffset(100, 402), 0);
  EXPECT_EQ(range.Beyond(100), 2);
  EXPECT_EQ(range.WarmUp(30), 29);
  EXPECT_EQ(range.WarmUp(0), 1);
}

TEST(TickKLayoutTest, LiveRecordsMoveTheRangeByFrequency) {
  struct Case {
    const char* name;
    bool tickOrMinute, tick;
    int blank, first, last, records, added;
    int blankAfter, firstAfter, lastAfter;
  } cases[] = {
      // Five new ticks with three blank slots left: a new margin of a fifth of the slots, re-anchored.
      {"ticks past the margin", true, true, 3, 53, 102, 100, 5, 10, 65, 114},
      // New minutes fill the blank slots while they last.
      {"minutes in the margin", true, false, 5, 55, 104, 100, 2, 3, 55, 104},
      // A daily chart scrolled back moves by one on a new bar, and stays on a changed newest bar.
      {"daily scrolled back", false, false, 2, 20, 69, 100, 1, 2, 21, 70},
      {"daily newest changed", false, false, 2, 20, 69, 100, 0, 2, 20, 69},
      {"ticks newest changed", true, true, 3, 53, 102, 100, 0, 3, 53, 102},
  };
  for (const Case& c : cases) {
    CTickKRange range;
    range.Reset(true, 402, c.tick);
    range.blank = c.blank;
    range.first = c.first;
    range.last = c.last;
    range.OnNewRecords(c.added, c.records + c.added, c.tickOrMinute, c.tick);
    EXPECT_EQ(range.blank, c.blankAfter) << c.name;
    EXPECT_EQ(range.first, c.firstAfter) << c.name;
    EXPECT_EQ(range.last, c.lastAfter) << c.name;
  }
  // While every record fits, nothing moves.
  CTickKRange few;
  few.Reset(true, 402, true);
  few.Anchor(10);
  few.OnNewRecords(3, 13, true, true);
  EXPECT_EQ(few.first, 0);
  EXPECT_EQ(few.last, 49);
}

TEST(TickKLayoutTest, AreaKeysNameTheMainAndTheVolumeArea) {
  EXPECT_EQ(CTickKLayout::GetAreaKey(0), "2");
  EXPECT_EQ(CTickKLayout::GetAreaKey(1), "2001,5,10,2,1");
  struct Case {
    const char* key;
    int area;
    const char* normalized;
  } cases[] = {{"2001,5,10,2,1", 1, "2001,5,10,2"}, {"2", 0, "2"}, {"2001,5,10", 0, "2001,5,"}, {"x", 0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(CTickKLayout::ParseAreaKey(c.key), c.area) << c.key;
    std::string key = c.key;
    CTickKLayout::NormalizeAreaKey(key);
    EXPECT_EQ(key, c.normalized) << c.key;
  }
}

}  // namespace
