/*
 * Runs the market breadth calculators over tiny series and compares chosen output slots with exact
 * numbers. Make builds a calculator by id, RunFull computes it over the bars from ProductSeries,
 * and GetOutputAt or Line reads the result, where M marks a missing value. The accumulating line
 * also reads the chart's data set from the owner, which must therefore be filled before its run.
 */
#include <gtest/gtest.h>

#include "ta/Breadth.h"
#include "ta/tests/TestSupport.h"

TEST(Breadth, ExamplesGiveTheirNumbers) {
  using Row = ExampleRow;
  // With period 3, bar 2 sums 60 advances and 30 declines: the ratio is 2 and the OBOS difference
  // 30.
  const TABarList adv = ProductSeries({{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10}});
  const std::vector<Row> rows = {
      {"ABI", 101, {}, ProductSeries({{120, 80}, {50, 90}}), {{0, {40, 40}}, {1, {0, 0}}, {2, {0, 0}}}},
      {"ADR 3", 24, {3}, adv, {{0, {M, M, 2, 3, 4}}}},
      {"OBOS 3", 25, {3}, adv, {{0, {M, M, 30, 60, 90}}}},
      {"ADR late start", 24, {3}, ProductSeries(std::vector<std::vector<double>>(9, {10, 5}), {0, 1, 2, 3, 4}),
       {{0, {M, M, M, M, M, M, M, 2, 2}}}},
      {"ARMS", 103, {}, ProductSeries({{M, 0, 5, 5}, {300, 200, 6000, 2000}}), {{0, {1.0, 0.5}}}},
      {"GDP", 11, {}, ProductSeries({{0, 5}, {25, 200}, {25, 200}}, {2}), {{0, {M, 12.5, 12.5}}}},
      {"BBRatio", 105, {2}, ProductSeries({{0, 0}, {0, 10}, {0, 10}}), {{0, {50, 0, 0}}, {1, {M, 25, M}}}},
      {"UpDown", 22, {}, ProductSeries({{7, 3}}), {{0, {7}}, {1, {3}}, {2, {4}}}},
      {"PersonSell", 35, {}, ProductSeries({{7, 3}}), {{0, {3}}}},
      {"STIX 3", 107, {3}, ProductSeries(std::vector<std::vector<double>>(6, {30, 10})), {{0, {M, M, M, 75, 75, 75}}}},
  };
  ExpectExamples(rows);
}

TEST(Breadth, OtiWarmUpAndFixedPeriods) {
  TestOwner owner;
  std::vector<std::vector<double>> extras(12, {10, 5, 100, 50});
  extras[3] = {0, 5, 100, 50};
  // The period 3 passed here is replaced by a fixed 10, so bar 9 is the first with a value.
  const TACalculatorPtr oti = Make(106, {3}, &owner);
  EXPECT_EQ(oti->GetParam(0), 10);
  ASSERT_TRUE(RunFull(*oti, ProductSeries(extras)));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(oti->GetOutputAt(i).GetValue(0), M) << i;
  EXPECT_DOUBLE_EQ(oti->GetOutputAt(9).GetValue(0), (90.0 / 50) / (1000.0 / 500));
  EXPECT_EQ(Make(22, {5}, &owner)->GetRequiredBars(), 420);
  EXPECT_EQ(Make(102, {}, &owner)->GetRequiredBars(), 500);
}

TEST(Breadth, AdlAccumulatesFromTheYearStart) {
  TestOwner owner;
  TABarList bars = ProductSeries({{5, 2}, {6, 1}, {4, 4}, {9, 3}});
  const int dates[] = {20191230, 20200102, 20200115, 20200116};
  for (size_t i = 0; i < 4; ++i) bars[i].SetDate(dates[i]);
  const TACalculatorPtr adl = Make(102, {}, &owner);
  EXPECT_FALSE(RunFull(*adl, bars));  // no main data set
  owner.data = HistCounts(2, 2, 2, 0);  // range [2, 4): starts on 15 January 2020
  ASSERT_TRUE(RunFull(*adl, bars));
  // The sum starts at the first bar of 2020, before the data range begins: 6-1 = 5, then +0, then
  // +6 = 11. The 2019 bar stays missing.
  EXPECT_EQ(Line(*adl, 0), (std::vector<double>{M, 5, 5, 11}));
}

TEST(Breadth, ZeroDeclinesGiveNoRatio) {
  TestOwner owner;
  const TACalculatorPtr adr = Make(24, {2}, &owner);
  ASSERT_TRUE(RunFull(*adr, ProductSeries({{5, 0}, {6, 0}, {4, 1}})));
  EXPECT_EQ(adr->GetOutputAt(1).GetValue(0), M);
  // The window has moved past bar 0: (6+4)/(0+1) = 10.
  EXPECT_EQ(adr->GetOutputAt(2).GetValue(0), 10);
}
