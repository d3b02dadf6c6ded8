/*
 * Checks the services that indicators inherit from the base calculator: parameter access, output
 * storage, date alignment, the year start and copying. The calculators are built directly, without
 * the factory, so no indicator's own Calculate takes part. Most tests hinge on PrepareOutputs,
 * which creates the dated records that the other calls then read.
 */
#include <gtest/gtest.h>

#include "ta/TASubBase.h"
#include "ta/tests/TestSupport.h"

namespace {

// The owner is held by the caller and must outlive the calculator; null is enough for tests that
// never ask for the data set.
CTASubBase Base(int id, std::vector<int32_t> params, TestOwner* owner = nullptr) {
  return CTASubBase(CTAIndexArgument(id, 1, "", params, {1, 1, 1, 1}), owner);
}

}  // namespace

TEST(SubBase, LineSlotsByIdAndRequiredBarsFromTheParameters) {
  struct Row {
    int id;
    std::vector<int32_t> params;
    unsigned slots;
    int required;
  };
  // The slot count follows the id, so both 1001 rows have 5. The required bars are the largest
  // parameter, 12 out of 5, 12, 0, 3, and never drop below 0 when all are negative or absent.
  const Row rows[] = {{3011, {20, 2, 0, 3}, 7, 20}, {3010, {10, 3, 3, 1}, 3, 10}, {3015, {1, 0, 0, 0}, 1, 1},
                      {3017, {}, 1, 0},               {1001, {5, 12, 0, 3}, 5, 12}, {1001, {-1, -2, -3, -4}, 5, 0}};
  for (const Row& r : rows) {
    const CTASubBase calc = Base(r.id, r.params);
    EXPECT_EQ(calc.GetLineSlots(), r.slots) << r.id;
    EXPECT_EQ(calc.GetRequiredBars(), r.required) << r.id;
  }
}

TEST(SubBase, ParameterAndOutputAccessIsBoundsChecked) {
  const CTASubBase calc = Base(1001, {6, 12});
  EXPECT_EQ(calc.GetParam(1), 12);
  // Two parameters were given. An index past them or below zero reads as 0, and an output that
  // does not exist reads as an undated record of missing values, so callers need no range check
  // for reading.
  EXPECT_EQ(calc.GetParam(4), 0);
  EXPECT_EQ(calc.GetParam(-1), 0);
  EXPECT_EQ(calc.GetOutputAt(0).GetValue(0), MISSING_VALUE);
  EXPECT_EQ(calc.GetOutputAt(-3).GetDate(), 0);
}

TEST(SubBase, PrepareOutputsAlignsAndChecksTheSeries) {
  const TABarList bars = BarsClose(std::vector<int>(12, 50));
  CTASubBase calc = Base(1001, {6, 12});
  // The end of the range is exclusive: 0 to 10 over twelve bars makes ten records.
  ASSERT_TRUE(calc.PrepareOutputs(bars, 0, 10));
  ASSERT_EQ(calc.GetOutputCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(calc.GetOutputAt(i).GetDate(), bars[static_cast<size_t>(i)].GetDate());
    for (unsigned s = 0; s < 4; ++s) EXPECT_EQ(calc.GetOutputAt(i).GetValue(s), MISSING_VALUE);
  }
  // Inverted, negative or too long ranges and an empty bar list fail and change nothing.
  EXPECT_FALSE(calc.PrepareOutputs(bars, 3, 2));
  EXPECT_FALSE(calc.PrepareOutputs(bars, 0, 13));
  EXPECT_FALSE(calc.PrepareOutputs(bars, -1, 5));
  EXPECT_FALSE(calc.PrepareOutputs({}, 0, 0));
  EXPECT_EQ(calc.GetOutputCount(), 10);
  // A series of older data (record 9 dated otherwise than bar 9) fails; an undated record passes.
  TABarList moved = bars;
  // Range 8 to 10 overlaps records already held, and the one at 9 no longer matches its bar's
  // date. This refusal is what makes RunUpdate fall back to a full run.
  moved[9].SetDate(20300101);
  EXPECT_FALSE(calc.PrepareOutputs(moved, 8, 10));
  EXPECT_EQ(calc.GetOutputAt(9).GetDate(), bars[9].GetDate());
  TABarList undated = bars;
  undated[9].SetDate(0);
  CTASubBase fresh = Base(1001, {6, 12});
  ASSERT_TRUE(fresh.PrepareOutputs(undated, 0, 10));
  // The record at 9 has date 0, which conflicts with nothing, and it takes over the bar's date.
  EXPECT_TRUE(fresh.PrepareOutputs(bars, 8, 10));
  EXPECT_EQ(fresh.GetOutputAt(9).GetDate(), bars[9].GetDate());
}

TEST(SubBase, HasValidOutput) {
  CTASubBase calc = Base(1001, {6, 12});
  EXPECT_FALSE(calc.HasValidOutput(0, 3));
  TABarList undated = BarsClose({1, 2, 3, 4, 5});
  for (CTABar& b : undated) b.SetDate(0);
  ASSERT_TRUE(calc.PrepareOutputs(undated, 0, 5));
  // Five undated records: a range reaching past them, 0 to 7, is accepted, while 0 to 3, which
  // lies inside them, is refused. Dated records make an inner range pass.
  EXPECT_TRUE(calc.HasValidOutput(0, 7));
  EXPECT_FALSE(calc.HasValidOutput(0, 3));
  const TABarList dated = BarsClose({1, 2, 3, 4, 5});
  CTASubBase other = Base(1001, {6, 12});
  ASSERT_TRUE(other.PrepareOutputs(dated, 0, 5));
  EXPECT_TRUE(other.HasValidOutput(1, 2));
}

TEST(SubBase, YearStartIndexFindsTheFirstBarOfTheYear) {
  TestOwner owner;
  TABarList bars(4);
  const int dates[] = {20191230, 20191231, 20200102, 20200103};
  for (size_t i = 0; i < 4; ++i) bars[i].SetDate(dates[i]);
  CTASubBase calc = Base(1028, {}, &owner);
  // The owner is asked at each call, so the data set can be exchanged after construction. Without
  // one, or with a start past the last bar as with 9 below, the answer is 0. Start 3 is dated
  // 2020, and the first bar of that year is 2.
  EXPECT_EQ(calc.GetYearStartIndex(bars), 0);  // no data set
  owner.data = HistCounts(1, 1, 3, 0);  // start position Q = 3
  EXPECT_EQ(calc.GetYearStartIndex(bars), 2);
  owner.data = HistCounts(1, 1, 9, 0);
  EXPECT_EQ(calc.GetYearStartIndex(bars), 0);
}

TEST(SubBase, HistDataCounts) {
  // 100 slots, 60 shown bars after 20 leading ones, 5 kept after them: what the indicators read of the set.
  const CHistData data = *HistCounts(100, 60, 20, 5);
  // The shown bars end at 20 + 60 = 80 and the 5 kept after them make 85. The capacity is the 100
  // slots plus the 20 leading bars.
  EXPECT_EQ(data.GetFilledCount(), 85);
  EXPECT_EQ(data.GetCapacity(), 120);
  EXPECT_EQ(data.GetEnd(), 80);
  EXPECT_EQ(data.GetStart(), 20);
}

TEST(SubBase, CopyAndSwapCarryTheSeries) {
  const TABarList bars = BarsClose({1, 2, 3});
  CTASubBase a = Base(1001, {6, 12});
  ASSERT_TRUE(a.PrepareOutputs(bars, 0, 3));
  CTASubBase b = Base(1004, {12, 26, 9});
  b = a;
  EXPECT_EQ(b.GetIndexID(), 1001);
  EXPECT_EQ(b.GetOutputCount(), 3);
  CTASubBase c = Base(1004, {12, 26, 9});
  // The assignment above copied, so a still holds its three records here; the swap hands them to c
  // and leaves a with c's id and empty series.
  c.Swap(a);
  EXPECT_EQ(c.GetOutputCount(), 3);
  EXPECT_EQ(a.GetIndexID(), 1004);
  EXPECT_EQ(a.GetOutputCount(), 0);
}
