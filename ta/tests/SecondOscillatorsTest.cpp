/*
 * Checks a group of oscillators, built by id through the factory, against short series whose
 * results can be worked out by hand. Most cases go through RunFull, which sizes the outputs before
 * calculating. Besides plain values the tests pin down where each line begins, what a zero divisor
 * yields, and how the owner's data set decides the bar a cumulative line starts from.
 */
#include <gtest/gtest.h>

#include "ta/SecondOscillators.h"
#include "ta/tests/TestSupport.h"

namespace {
}

TEST(SecondOscillators, ExamplesGiveTheirNumbers) {
  using Row = ExampleRow;
  const TABarList seven = BarsClose({10, 20, 30, 40, 50, 60, 80});
  // M marks bars before a line begins. In MO, 110 / 100 gives 110, while the close of 0 two bars
  // before the last bar would be a divisor, so that bar gets 1. In RC each close doubles, a change
  // of 1, and the second line starts at bar 3, not at bar 2. A flat series gives 1 for VHF and 0
  // for TRIX.
  const std::vector<Row> rows = {
      // DPO n = 4, k = 3: bar 6 is close(6) minus the 4-bar average ending at bar 3 (25).
      {"DPO 4", 1022, {4}, seven, {{0, {M, M, M, M, M, M, 55}}}},
      {"MO 2", 1024, {2}, BarsClose({100, 0, 110, 120}), {{0, {M, M, 110, 1.0}}}},
      {"RC 1/2", 1025, {1, 2}, BarsClose({100, 200, 400, 800}), {{0, {M, 1, 1, 1}}, {1, {M, M, M, 1}}}},
      {"VHF flat", 1027, {5}, BarsClose(std::vector<int>(10, 50)), {{0, {M, M, M, M, M, 1, 1, 1, 1, 1}}}},
      // MAM n = 3, m = 2: bar 4 is SMA3(4) - SMA3(2) = 40 - 20.
      {"MAM 3/2", 1029, {3, 2}, BarsClose({10, 20, 30, 40, 50}), {{0, {M, M, M, M, 20}}}},
      {"TRIX flat", 1026, {3, 4}, BarsClose(std::vector<int>(8, 70)), {{0, {M, M, M, 0, 0, 0, 0, 0}}, {1, {M, M, M, M, 0, 0, 0, 0}}}},
  };
  ExpectExamples(rows);
}

TEST(SecondOscillators, RequiredBarsAndVhfValidity) {
  TestOwner owner;
  // The bars needed are not simply the first parameter: 1022 with 5 needs 8, 1025 and 1029 need 12
  // + 12 and 10 + 10, and 1023 needs the larger of 9 and 25.
  EXPECT_EQ(Make(1022, {5}, &owner)->GetRequiredBars(), 8);
  EXPECT_EQ(Make(1025, {12, 12}, &owner)->GetRequiredBars(), 24);
  EXPECT_EQ(Make(1023, {9, 25}, &owner)->GetRequiredBars(), 25);
  EXPECT_EQ(Make(1029, {10, 10}, &owner)->GetRequiredBars(), 20);
  // For 1027 a value of 0 counts as invalid, unlike 0.5.
  EXPECT_FALSE(Make(1027, {5}, &owner)->IsValidValue(0, 0));
  EXPECT_TRUE(Make(1027, {5}, &owner)->IsValidValue(0.5, 0));
}

TEST(SecondOscillators, WadStartsAtTheYearStart) {
  TestOwner owner;
  TABarList bars = BarsHLC({{12, 8, 10}, {14, 9, 13}, {13, 9, 11}, {15, 10, 14}, {14, 11, 12}});
  const int dates[] = {20191230, 20191231, 20200102, 20200103, 20200106};
  // The builder dates bars from 1 January 2020 on, so the dates are replaced to put a change of
  // year between bars 1 and 2.
  for (size_t i = 0; i < bars.size(); ++i) bars[i].SetDate(dates[i]);
  owner.data = HistCounts(5, 5, 0, 0);
  const TACalculatorPtr calc = Make(1028, {}, &owner);
  ASSERT_TRUE(RunFull(*calc, bars));
  // The year of the first bar of the data set's range (2019) starts at bar 0.
  EXPECT_EQ(calc->GetOutputAt(0).GetValue(0), 0);
  EXPECT_EQ(calc->GetOutputAt(1).GetValue(0), 13 - 9);   // rise: close - min(low, previous close)
  EXPECT_EQ(calc->GetOutputAt(2).GetValue(0), 4 + (11 - 13));  // fall: close - max(high, previous close)
  owner.data = HistCounts(3, 3, 2, 0);  // the range starts at bar 2, in 2020
  const TACalculatorPtr fromYear = Make(1028, {}, &owner);
  ASSERT_TRUE(RunFull(*fromYear, bars));
  // Bars before the start of the year stay missing, and the sum restarts from 0 at bar 2. Bar 3
  // then adds 14 - min(10, 11) = 4.
  EXPECT_EQ(fromYear->GetOutputAt(1).GetValue(0), M);
  EXPECT_EQ(fromYear->GetOutputAt(2).GetValue(0), 0);
  EXPECT_EQ(fromYear->GetOutputAt(3).GetValue(0), 14 - 10);
}

// The smoothed close is the divisor of the rate of change. With closes of 0 it is 0 throughout, so
// every bar must be missing, whereas the flat series of 70 above gives 0.
TEST(SecondOscillators, TrixOfZeroClosesIsMissingNotInfinite) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1026, {2, 3}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose(std::vector<int>(6, 0))));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(calc->GetOutputAt(i).GetValue(0), M) << i;
}
