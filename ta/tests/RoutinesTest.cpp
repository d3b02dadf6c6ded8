/*
 * Checks the shared arithmetic under the indicators: basis prices, moving averages, the series
 * average, and highest and lowest scans. Outputs are prepared with M beforehand, because the
 * routines leave a bar they cannot calculate untouched and that value is what the tests then
 * expect. Gaps are made by setting a bar's date to 0. CTARangeBlock is checked last, with the
 * plain scans as its reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "ta/RangeBlock.h"
#include "ta/TARoutines.h"
#include "ta/tests/TestSupport.h"

namespace {


TAOutputList Prepared(size_t n) {
  return TAOutputList(n, CTAOutput(0, 0, {M, M, M, M}));
}

}  // namespace

TEST(BasisPrice, CodesPickTheirValue) {
  const CTABar bar(20200101, 0, 10, 16, 4, 12, 700.0);
  struct Row {
    int basis;
    double expected;
  };
  // With open 10, high 16, low 4 and close 12, code 3 is (16 + 4 + 12) / 3, code 4 counts the
  // close twice for 44 / 4 = 11, and code 5 averages all four prices for 10.5. Code 7 is the
  // volume, and codes without a price give 0.
  const Row rows[] = {{0, 12}, {1, 16}, {2, 4}, {3, 32.0 / 3}, {4, (24 + 16 + 4) * 0.25}, {5, 42 * 0.25},
                      {6, 0}, {7, 700}, {99, 0}};
  for (const Row& r : rows) EXPECT_EQ(GetBasisPrice(bar, r.basis), r.expected) << r.basis;
  const CTABar missing(20200101, 0, 10, 16, 4, MISSING_INT, 0.0);
  EXPECT_EQ(GetBasisPrice(missing, 0), 0);
  EXPECT_EQ(GetBasisPrice(missing, 3), 0);
}

TEST(MovingAverages, SimpleExponentialAndWeightedOverTheirExamples) {
  struct Row {
    const char* name;
    std::vector<int> closes;
    int type, period;
    std::vector<double> line0;
    std::vector<double> line1;
  };
  // For the simple average, slot 1 is the running window sum: in SMA3 it goes from 60 to 60 + 40 -
  // 10 = 90. EMA3 starts from the mean 20 and then takes (20 + 40) / 2 = 30. WMA3 weights the
  // newest close most: (1 + 2 * 2 + 3 * 3) / 6.
  const Row rows[] = {
      {"SMA3", {10, 20, 30, 40}, 0, 3, {M, M, 20, 30}, {10, 30, 60, 90}},
      {"SMA5", {10, 11, 12, 13, 14, 15}, 0, 5, {M, M, M, M, 12, 13}, {10, 21, 33, 46, 60, 65}},
      {"EMA3", {10, 20, 30, 40}, 1, 3, {M, M, 20, 30}, {M, M, M, M}},
      {"EMA1", {10, 20, 30}, 1, 1, {10, 20, 30}, {M, M, M}},
      {"WMA3", {1, 2, 3}, 2, 3, {M, M, 14.0 / 6}, {M, M, M}},
  };
  for (const Row& r : rows) {
    const TABarList bars = BarsClose(r.closes);
    TAOutputList out = Prepared(bars.size());
    ASSERT_TRUE(CalcMovingAverage(bars, out, {r.period, r.type, 0, 0}, 0, static_cast<int>(bars.size()))) << r.name;
    for (size_t i = 0; i < bars.size(); ++i) {
      EXPECT_EQ(out[i].GetValue(0), r.line0[i]) << r.name << " bar " << i;
      EXPECT_EQ(out[i].GetValue(1), r.line1[i]) << r.name << " bar " << i;
    }
  }
}

TEST(MovingAverages, RefuseNoBarsZeroPeriodAndUnknownType) {
  const TABarList bars = BarsClose({10, 20, 30});
  TAOutputList out = Prepared(3);
  EXPECT_FALSE(CalcSMA(bars, out, {0, 0, 0, 0}, 0, 3));
  EXPECT_FALSE(CalcEMA(bars, out, {0, 1, 0, 0}, 0, 3));
  EXPECT_FALSE(CalcWMA(bars, out, {0, 2, 0, 0}, 0, 3));
  EXPECT_FALSE(CalcMovingAverage(bars, out, {3, 7, 0, 0}, 0, 3));
  EXPECT_FALSE(CalcSMA({}, out, {3, 0, 0, 0}, 0, 0));
  // A refusal must happen before anything is written, so the outputs still hold their prepared M
  // after all five calls.
  for (const CTAOutput& o : out) EXPECT_EQ(o.GetValue(0), M);
}

TEST(MovingAverages, AGapNeverTurnsTheMarkerIntoAnAverage) {
  // Bar 2 is not present: its output keeps the prepared marker. The averages after it must never read that
  // marker as a price (which would give values near -2^31); they come back once a whole window is present.
  TABarList bars = BarsClose({10, 20, 30, 40, 50, 60, 70, 80});
  bars[2].SetDate(0);
  for (int type : {0, 1}) {
    TAOutputList out = Prepared(bars.size());
    ASSERT_TRUE(CalcMovingAverage(bars, out, {3, type, 0, 0}, 0, 8));
    for (size_t i = 0; i < out.size(); ++i) {
      const double v = out[i].GetValue(0);
      EXPECT_TRUE(v == M || (v >= 10 && v <= 80)) << "type " << type << " bar " << i << " " << v;
    }
    // The three-bar windows ending at bars 3 and 4 both contain the gap at bar 2.
    EXPECT_EQ(out[3].GetValue(0), M) << type;
    EXPECT_EQ(out[4].GetValue(0), M) << type;
  }
  // The exponential average restarts from the mean of bars 3 to 5; the simple one leaves bar 5 (its window's
  // leaving bar is the gap) and restarts its window sum at bar 6.
  TAOutputList ema = Prepared(bars.size());
  ASSERT_TRUE(CalcEMA(bars, ema, {3, 1, 0, 0}, 0, 8));
  // Bars 3 to 5 hold 40, 50 and 60, so the restart gives 50.
  EXPECT_EQ(ema[5].GetValue(0), 50);
  TAOutputList sma = Prepared(bars.size());
  ASSERT_TRUE(CalcSMA(bars, sma, {3, 0, 0, 0}, 0, 8));
  EXPECT_EQ(sma[5].GetValue(0), M);
  EXPECT_EQ(sma[6].GetValue(0), 60);
  EXPECT_EQ(sma[7].GetValue(0), 70);
  {
  }
}

TEST(SeriesSMA, MissingInputKeepsTheSumAndGivesMissing) {
  TAOutputList out = Prepared(3);
  ASSERT_TRUE(CalcSeriesSMA({1, M, 3}, 0, out, 0, 2, 0, 3));
  EXPECT_EQ(out[0].GetValue(0), M);
  EXPECT_EQ(out[1].GetValue(0), M);
  // The sum goes 1, 1, then 1 + 3 - 1 = 3, and is divided by the period 2, not by the number of
  // values present. Slot 4 holds that sum.
  EXPECT_EQ(out[2].GetValue(0), 1.5);
  EXPECT_EQ(out[1].GetValue(4), 1);
  EXPECT_FALSE(CalcSeriesSMA({}, 0, out, 0, 2, 0, 3));
}

TEST(HighestLowest, BoundsAndStartValues) {
  const TABarList bars = BarsHLC({{10, 8, 9}, {12, 9, 11}, {13, 10, 12}});
  // The end index is exclusive: 0 to 3 covers all three bars, and an end of 4 is out of bounds and
  // gives M.
  EXPECT_EQ(GetHighest(bars, 0, 3, 1), 13);
  EXPECT_EQ(GetLowest(bars, 0, 3, 2), 8);
  EXPECT_EQ(GetHighest(bars, 0, 4, 1), M);
  EXPECT_EQ(GetLowest(bars, 0, 4, 2), M);
  // An empty range returns the start value of the scan, the smallest positive normal double,
  // rather than M. A range of absent bars does the same, with the largest double for the lowest
  // scan.
  EXPECT_EQ(GetHighest(bars, 2, 2, 1), 2.2250738585072014e-308);
  TABarList absent = bars;
  for (CTABar& b : absent) b.SetDate(0);
  EXPECT_EQ(GetLowest(absent, 0, 3, 2), 1.7976931348623157e308);
  EXPECT_EQ(GetHighest(absent, 0, 3, 1), DBL_MIN);
}

// The range block gives what the two scans give for every window, in blocks of any size and start, over bars
// with gaps, missing and non-positive highs and lows, and windows longer than the data.
TEST(RangeBlock, EqualsTheScansOfEveryWindow) {
  TABarList bars = LoadSimBars();
  bars.resize(400);
  for (size_t i = 0; i < bars.size(); i += 13) bars[i].SetDate(0);
  for (size_t i = 5; i < bars.size(); i += 29) bars[i].SetHigh(MISSING_INT);
  for (size_t i = 7; i < bars.size(); i += 31) bars[i].SetLow(-5);
  // Forty bars in a row without a positive high, so windows of up to 14 bars can lie wholly inside
  // and find nothing.
  for (size_t i = 100; i < 140; ++i) bars[i].SetHigh(i % 3 == 0 ? -1 : 0);
  for (int n : {1, 2, 3, 9, 14, 64, 500}) {
    CTARangeBlock block(n);
    for (int count : {1, 7, 256}) {
      // Stepping by count + 3 skips three bars between blocks, so a Fill cannot simply carry on
      // from where the one before it ended.
      for (int first = 0; first < static_cast<int>(bars.size()); first += count + 3) {
        const int inBlock = std::min(count, static_cast<int>(bars.size()) - first);
        block.Fill(bars, first, inBlock);
        for (int j = 0; j < inBlock; ++j) {
          // Near the start of the data the window is cut off at bar 0; with n = 500 that happens
          // for every bar.
          const int i = first + j, from = std::max(0, i - n + 1);
          ASSERT_EQ(block.Highest(j), GetHighest(bars, from, i + 1, BASIS_HIGH)) << "n " << n << " bar " << i;
          ASSERT_EQ(block.Lowest(j), GetLowest(bars, from, i + 1, BASIS_LOW)) << "n " << n << " bar " << i;
        }
      }
    }
  }
}
