// The comparison chart's services: each symbol's close line over the chart's slots (a dot for a single slot, no
// segment across a missing period but at the newest end), its width and colour, the high and low labels, the
// link between the two chart objects and the separators of the time axis.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

// Six weekly slots (Mondays) over an area 603 pixels wide without a gap: slots of 100 pixels from x 1.
const std::vector<int> kWeeks = {20230501, 20230508, 20230515, 20230522, 20230529, 20230605};
const CRect kCompareArea(0, 0, 603, 201);

class TAObjCompareTest : public TAObjDrawTest {
 protected:
  void SetUp() override {
    TAObjDrawTest::SetUp();
    obj.SetAreaMax(0, 200);
    obj.SetAreaMin(0, 0);
    modeData.SetLineWidth(1);
    for (const int week : kWeeks) slots.emplace_back(week, 0);
  }
  // Bars on the given weeks, every close 100 (y 100 of the area).
  void SetWeeks(const std::vector<int>& weeks) {
    std::vector<KBar> bars;
    for (const int week : weeks) bars.push_back(TestBar(week, 100, 110, 90, 100));
    const int n = static_cast<int>(bars.size());
    SetBarWindow(obj, bars, 0, {6, n, 0, 0, 0});
  }
  // Pixels of a colour in a column between two rows.
  int CountInColumn(int x, int top, int bottom, COLORREF colour) {
    int n = 0;
    for (int y = top; y < bottom; ++y) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  }
  int SlotX(int slot) const { return 1 + slot * 100 + 50; }
  CTAObj::SlotKeys slots;
};

TEST_F(TAObjCompareTest, ASingleBarIsADot) {
  modeData.SetFreq(9);
  SetWeeks({kWeeks[2]});
  obj.DrawCompareLine(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, FALSE, FALSE, -1, -1);
  // At least four pixels wide around the bar's point.
  EXPECT_GE(CountInColumn(SlotX(2), 95, 106, Color(224)), 3);
  EXPECT_GE(CountInColumn(SlotX(2) + 1, 95, 106, Color(224)), 3);
  EXPECT_EQ(CountInColumn(SlotX(1), 0, 201, Color(224)), 0);
}

TEST_F(TAObjCompareTest, AMissingWeekBreaksTheLineExceptAtTheNewestEnd) {
  modeData.SetFreq(9);
  SetWeeks({kWeeks[0], kWeeks[1], kWeeks[3], kWeeks[5]});
  obj.DrawCompareLine(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, FALSE, FALSE, -1, -1);
  const COLORREF line = Color(224);
  EXPECT_EQ(CountInColumn(SlotX(0) + 50, 0, 201, line), 1);  // weeks 0 and 1 are joined
  EXPECT_EQ(CountInColumn(SlotX(2), 0, 201, line), 0);       // no segment across the missing week 2
  EXPECT_EQ(CountInColumn(SlotX(3) + 50, 0, 201, line), 1);  // the newest pair reaches one slot on
  EXPECT_EQ(CountInColumn(SlotX(4) + 20, 0, 201, line), 0);  // and no farther

  // Linked to a chart of a single bar, the newest gap stays open too.
  CTAObj other;
  std::vector<KBar> one = {TestBar(kWeeks[0], 1, 1, 1, 1)};
  SetBarWindow(other, one, 0, {6, 1, 0, 0, 0});
  obj.LinkCompareChart(other);
  EXPECT_EQ(obj.m_duelState, (std::array<int, 2>{1, 1}));
  Clear();
  obj.DrawCompareLine(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, FALSE, FALSE, -1, -1);
  EXPECT_EQ(CountInColumn(SlotX(3) + 50, 0, 201, line), 0);
  EXPECT_EQ(CountInColumn(SlotX(0) + 50, 0, 201, line), 1);
  // A daily chart never bridges a gap.
  modeData.SetFreq(8);
  obj.m_duelState = {0, 0};
  Clear();
  obj.DrawCompareLine(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, FALSE, FALSE, -1, -1);
  EXPECT_EQ(CountInColumn(SlotX(3) + 50, 0, 201, line), 0);
}

TEST_F(TAObjCompareTest, TheSecondaryLineIsOnePixelThinnerButNeverBelowOne) {
  modeData.SetFreq(9);
  SetWeeks(kWeeks);
  struct Row {
    int width;
    BOOL secondary;
    int colourIndex;
    int pixels;
  };
  const Row rows[] = {{3, FALSE, 224, 3}, {3, TRUE, 223, 2}, {1, TRUE, 223, 1}, {1, FALSE, 224, 1}};
  for (const Row& r : rows) {
    modeData.SetLineWidth(r.width);
    Clear();
    obj.DrawCompareLine(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, r.secondary, FALSE, -1, -1);
    EXPECT_EQ(CountInColumn(SlotX(1) + 50, 0, 201, Color(r.colourIndex)), r.pixels) << r.width << r.secondary;
  }
}

TEST_F(TAObjCompareTest, HighAndLowLabelsOfTheLine) {
  modeData.SetFreq(9);
  std::vector<KBar> bars;
  const int closes[] = {100, 180, 60, 120, 90, 110};
  for (size_t i = 0; i < kWeeks.size(); ++i) bars.push_back(TestBar(kWeeks[i], 100, 190, 50, closes[i]));
  SetBarWindow(obj, bars, 0, {6, 6, 0, 0, 0});
  ASSERT_TRUE(obj.DrawCompareHighLowMarks(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, 1, 2, FALSE));
  // The high label sits over the close of week 1 (y 20), the low one under that of week 2 (y 140), centred.
  const CRect high = obj.m_highLabelRect, low = obj.m_lowLabelRect;
  EXPECT_LE(high.bottom, 20);
  EXPECT_GE(low.top, 140);
  EXPECT_NEAR((high.left + high.right) / 2.0, SlotX(1), 1);
  EXPECT_NEAR((low.left + low.right) / 2.0, SlotX(2), 1);
  // Without the symbol nothing can be placed.
  EXPECT_FALSE(obj.DrawCompareHighLowMarks(&dc, nullptr, &modeData, slots, kCompareArea, 0, 0, 5, 1, 2, FALSE));

  // The line draws the labels when asked.
  Clear();
  obj.DrawCompareLine(&dc, &attr, &modeData, slots, kCompareArea, 0, 0, 5, FALSE, TRUE, 1, 2);
  int marked = 0;
  for (int y = obj.m_highLabelRect.top; y < obj.m_highLabelRect.bottom + 2; ++y)
    for (int x = obj.m_highLabelRect.left; x < obj.m_highLabelRect.right; ++x) marked += dc.GetPixel(x, y) == Color(21);
  EXPECT_GT(marked, 0) << "the high label's text";
}

TEST_F(TAObjCompareTest, SeparatorsAtTheTimeLabels) {
  obj.m_timeLabelXs = {50, 120};
  obj.DrawCompareSeparators(&dc, CRect(0, 10, 200, 60));
  for (const int x : {50, 120}) {
    EXPECT_GT(CountInColumn(x, 11, 59, Color(73)), 10);
    EXPECT_EQ(CountInColumn(x, 0, 11, Color(73)), 0);
    EXPECT_EQ(CountInColumn(x, 60, 100, Color(73)), 0);
  }
  EXPECT_EQ(CountInColumn(80, 0, 100, Color(73)), 0);
}

}  // namespace
