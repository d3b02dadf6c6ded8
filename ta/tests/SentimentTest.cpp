/*
 * Checks sentiment and band indicators on a few bars, with expected values that include the
 * answers for a zero close and for a bar without range. Table rows go through ExpectExamples; the
 * rebasing test calls Calculate itself because it has to choose the reference index, which RunFull
 * fixes at the last bar.
 */
#include <gtest/gtest.h>

#include "ta/Sentiment.h"
#include "ta/tests/TestSupport.h"

namespace {

TABarList BarsOHLC(const std::vector<std::vector<int>>& ohlc) {
  TABarList bars;
  for (size_t i = 0; i < ohlc.size(); ++i) {
    bars.emplace_back(20200101 + static_cast<int>(i), 0, ohlc[i][0], ohlc[i][1], ohlc[i][2], ohlc[i][3], 100.0);
  }
  return bars;
}
}  // namespace

TEST(Sentiment, ExamplesGiveTheirNumbers) {
  using Row = ExampleRow;
  const TABarList two = BarsOHLC({{10, 12, 9, 11}, {11, 13, 10, 12}});
  // AR at bar 1 is (2 + 2) / (1 + 1) * 100 = 200. ADO gives 50 for a bar with no range and missing
  // for a zero close. BandB's 200 acts as a factor of 2.00: closes 10 and 12 have mean 11 and
  // deviation 1, so the width is 4 / 11. Its slot 1 smooths widths cut to three decimals: 36.363 /
  // 2 = 18.1815, then (2 * 30.769 + 18.1815) / 3.
  const std::vector<Row> rows = {
      {"AR 2", 1005, {2}, two, {{0, {M, 200}}, {1, {0, 0}}, {2, {0, 0}}}},
      {"BR 2", 1006, {2}, two, {{0, {M, 200}}}},
      {"AR zero close", 1005, {1}, BarsOHLC({{10, 12, 9, 0}}), {{0, {-1}}}},
      {"BR zero close", 1006, {1}, BarsOHLC({{10, 12, 9, 0}}), {{0, {-1}}}},
      {"ADO", 1017, {2, 2, 2, 2}, BarsOHLC({{10, 14, 8, 12}, {10, 10, 10, 10}, {10, 12, 9, 0}}),
       {{0, {66.66666666666666, 50, M}}}},
      {"BandB", 1033, {2, 200, 200, 2}, BarsClose({10, 12, 14}),
       {{0, {M, 36.36363636363637, 30.76923076923077}}, {1, {M, 18.1815, 26.57316666666667}}}},
  };
  ExpectExamples(rows);
}

TEST(Sentiment, AdiIsRebasedAtTheAnchorBar) {
  TestOwner owner;
  const TABarList bars = BarsHLC({{10, 8, 9}, {12, 9, 11}, {11, 9, 10}, {13, 10, 12}});
  const TACalculatorPtr calc = Make(1018, {2}, &owner);
  calc->SetBarCount(4);
  ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 4));
  CTASymbolInfo attr;
  attr.decimals = 0;
  ASSERT_TRUE(calc->Calculate(&attr, bars, 4, 3, 0));
  EXPECT_EQ(Line(*calc, 1), (std::vector<double>{0, 2, 1, 3}));
  // With reference 3 and period 2 the anchor is bar 2. Subtracting its running sum of 1 turns 2,
  // 1, 3 into 1, 0, 2.
  EXPECT_EQ(Line(*calc, 0), (std::vector<double>{0, 1, 0, 2}));
  // A reference index that is a multiple of the period at the newest bar anchors the line there.
  ASSERT_TRUE(calc->Calculate(&attr, bars, 4, 4, 0));
  EXPECT_EQ(calc->GetOutputAt(3).GetValue(0), 0);
}

TEST(Sentiment, BandWidthServesOnlyItsId) {
  TestOwner owner;
  // Parameters and bars match the BandB row that succeeds under 1033, so the id alone causes the
  // refusal.
  CTADataBandB other(CTAIndexArgument(1032, 1, "", {2, 200, 200, 2}, {1, 1, 1, 1}), &owner);
  EXPECT_FALSE(RunFull(other, BarsClose({10, 12, 14})));
}
