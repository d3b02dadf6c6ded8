/*
 * Checks the RSI, stochastic and MACD calculators against small worked examples, then the
 * behaviour around the numbers: warm-up, refused parameters, change detection and label output.
 * Most tests build a calculator with Make, run it over a handful of bars with RunFull and read the
 * slots back. The low slots are the drawn lines, while higher slots carry the running state that
 * the next bar continues from, and some tests read that state directly.
 */
#include <gtest/gtest.h>

#include "ta/RSIMACD.h"
#include "ta/Stochastic.h"
#include "ta/tests/TestSupport.h"

namespace {


// The count is asserted first because the loop reads one output per expected value. A failed
// ASSERT leaves only this helper, so the calling test goes on with its next slot.
void ExpectLine(const CTASubBase& calc, unsigned slot, const std::vector<double>& expected, const char* what) {
  ASSERT_EQ(calc.GetOutputCount(), static_cast<int>(expected.size())) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calc.GetOutputAt(static_cast<int>(i)).GetValue(slot), expected[i])
        << what << " slot " << slot << " bar " << i;
  }
}

// The four bars of the stochastic examples: (high, low, close).
TABarList StochBars() { return BarsHLC({{10, 8, 9}, {12, 9, 11}, {13, 10, 12}, {12, 10, 10}}); }

}  // namespace

// One row per oscillator example: the indicator, its parameters, its bars and the expected slots.
TEST(Oscillators, ExamplesGiveTheirNumbers) {
  struct Row {
    const char* name;
    int id;
    std::vector<int> params;
    TABarList bars;
    std::vector<std::pair<unsigned, std::vector<double>>> slots;
  };
  // The KD rows follow from the raw values 80 and 25: at bar 2 the range is 8 to 13 and the close
  // 12, so (12 - 8) / 5 = 80%. K starts at 50, then (2 * 50 + 80) / 3 = 60 and (2 * 60 + 25) / 3 =
  // 48.33; D smooths K the same way, giving 53.33 at bar 2. J kind 1 is 3K - 2D, so 180 - 106.67 =
  // 73.33. A flat range has no width to divide by and stays M.
  const Row rows[] = {
      {"RSI(2,3)", 1001, {2, 3}, BarsClose({100, 110, 105, 120}),
       {{0, {M, M, 50, 87.24394785847299}}, {1, {M, M, M, 84.65583173996177}}}},
      {"KD 3/3/3", 1002, {3, 3, 3}, StochBars(),
       {{0, {M, 50, 60, 48.333333333333336}},
        {1, {M, 50, 53.333333333333336, 51.666666666666664}},
        {2, {M, M, 80, 25}}}},
      {"fast KD 3/3", 1003, {3, 3}, StochBars(), {{0, {M, 50, 80, 25}}, {1, {M, 50, 60, 48.333333333333336}}}},
      {"KDJ J kind 1", 1030, {3, 3, 3, 1}, StochBars(), {{2, {M, 50, 73.33333333333333, 41.66666666666667}}}},
      {"KDJ J kind 3", 1030, {3, 3, 3, 3}, StochBars(), {{2, {M, M, M, M}}}},
      {"RSV 3", 1032, {3}, StochBars(), {{0, {M, M, 80, 25}}}},
      {"RSV flat", 1032, {3}, BarsHLC({{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}), {{0, {M, M, M}}}},
  };
  TestOwner owner;
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(r.id, r.params, &owner);
    ASSERT_TRUE(calc) << r.name;
    ASSERT_TRUE(RunFull(*calc, r.bars)) << r.name;
    for (const auto& [slot, values] : r.slots) ExpectLine(*calc, slot, values, r.name);
  }
}

TEST(Oscillators, RsiSeedsItsMovesFromThePeriodsLastClose) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1001, {2, 3}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({100, 110, 105, 120})));
  // Slots 3 and 5 are the rise and fall averages of period 2, slots 4 and 6 those of period 3.
  // Both sides start equal: 110 * 0.0025 = 0.275 and 105 * 0.0025 = 0.2625, using the close at
  // index period - 1. For period 2 the rise then goes 0.275, 5.1375, 2.56875 and the fall 0.275,
  // 0.1375, 2.56875, which is why the RSI at bar 2 is exactly 50.
  const CTAOutput& first = calc->GetOutputAt(0);
  EXPECT_EQ(first.GetValue(3), 0.275);
  EXPECT_EQ(first.GetValue(5), 0.275);
  EXPECT_EQ(first.GetValue(4), 0.2625);
  EXPECT_EQ(first.GetValue(6), 0.2625);
}

TEST(Oscillators, RsiWithFewerBarsThanItsPeriodWritesNothing) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1001, {6, 12}, &owner);
  // Ten bars would be enough for period 6, but period 12 is not covered, and then neither line is
  // written.
  ASSERT_TRUE(RunFull(*calc, BarsClose({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
  for (int i = 0; i < 10; ++i) {
    for (unsigned s = 0; s < 4; ++s) EXPECT_EQ(calc->GetOutputAt(i).GetValue(s), M);
  }
  EXPECT_EQ(calc->GetRequiredBars(), 13);
  // Here the periods fit the twelve bars, but there are only ten output records, and the call has
  // to return false.
  TAOutputList outputs(10, CTAOutput(0, 0, {M, M, M, M}));
  EXPECT_FALSE(RecalcRSI(BarsClose(std::vector<int>(12, 5)), 12, outputs, {2, 3}, 0, 12));
}

TEST(Oscillators, RsiValidRangeIsZeroToHundred) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1001, {6, 12}, &owner);
  EXPECT_TRUE(calc->IsValidValue(0, 0));
  EXPECT_TRUE(calc->IsValidValue(100, 0));
  EXPECT_FALSE(calc->IsValidValue(100.5, 0));
  EXPECT_FALSE(calc->IsValidValue(M, 0));
}

TEST(Oscillators, MacdOfTheRisingExample) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1004, {2, 3, 2}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({100, 110, 120, 130})));
  for (int i = 0; i < 3; ++i) {
    for (unsigned s = 0; s < 3; ++s) EXPECT_EQ(calc->GetOutputAt(i).GetValue(s), M) << i;
  }
  // With closes rising by 10, the averages of periods 2 and 3 stand at 125.185 and 121.25 on bar
  // 3, and their difference is slot 0. Slot 1 smooths that difference with weight 2/3, and slot 2
  // is slot 0 minus slot 1.
  const CTAOutput& bar3 = calc->GetOutputAt(3);
  EXPECT_EQ(bar3.GetValue(0), 3.9351851851851904);
  EXPECT_EQ(bar3.GetValue(1), 3.42592592592593);
  EXPECT_EQ(bar3.GetValue(2), 0.5092592592592604);
  EXPECT_EQ(bar3.GetValueCount(), 6u);
  // The smoothed difference is already kept in slot 5 while the lines are still M: at bar 1 it is
  // (106.667 - 105) * 2/3 = 1.111. Losing it would change the later bars.
  EXPECT_EQ(calc->GetOutputAt(1).GetValue(5), 1.1111111111111143);
  EXPECT_EQ(calc->GetRequiredBars(), 420);
  EXPECT_TRUE(calc->AllowsNegativeScale(nullptr));
  EXPECT_EQ(calc->GetLineColor(1), TestColour(224));
  EXPECT_EQ(calc->GetLineColor(5), TestColour(268));
}

TEST(Oscillators, ZeroParametersAndForeignIdsRefuse) {
  TestOwner owner;
  const TABarList bars = BarsClose({100, 110, 120, 130});
  struct Row {
    int id;
    std::vector<int> params;
  };
  const Row rows[] = {{1004, {2, 3, 0}}, {1002, {0, 3, 3}}, {1030, {0, 3, 3, 1}}, {1032, {0}}};
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(r.id, r.params, &owner);
    EXPECT_FALSE(RunFull(*calc, bars)) << r.id;
    // A refused run still leaves one output per bar, with slot 0 at M, so readers can index by
    // bar.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calc->GetOutputAt(i).GetValue(0), M) << r.id;
  }
  // The KD class serves ids 1002 and 1003 only.
  CTADataKD other(CTAIndexArgument(1030, 1, "", {3, 3, 3, 1}, {1, 1, 1, 1}), &owner);
  EXPECT_FALSE(RunFull(other, bars));
  EXPECT_EQ(other.GetChartKind(), 0);
  EXPECT_EQ(Make(1002, {9, 3, 3, 2}, &owner)->GetRequiredBars(), 420);
}

TEST(Oscillators, UnchangedCloseRecalculatesInFullAndAChangeRunsTheRangedForm) {
  TestOwner owner;
  TABarList bars = BarsClose({100, 110, 105, 120, 118, 121});
  const TACalculatorPtr calc = Make(1001, {2, 3}, &owner);
  ASSERT_TRUE(RunFull(*calc, bars));
  calc->SetBarCount(6);
  EXPECT_FALSE(calc->IsLastValueChanged(bars));
  bars[5].SetClose(125);
  // Asking also stores the new close: the same question returns true once and then false until the
  // close moves again. A second caller in the same pass would miss the change.
  EXPECT_TRUE(calc->IsLastValueChanged(bars));
  EXPECT_FALSE(calc->IsLastValueChanged(bars));
}

TEST(Oscillators, EnumLinesWritesOneEntryAndMovesTheCursor) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1001, {6, 12}, &owner);
  std::vector<std::string> cells(8, "x");
  std::string* cursor = cells.data();
  ASSERT_TRUE(calc->EnumLines(cursor));
  // The cursor moves by four cells for the one entry, although the fourth cell is left as it was.
  // The colour is written as a decimal number.
  EXPECT_EQ(cursor, cells.data() + 4);
  EXPECT_TRUE(cells[1].empty());
  EXPECT_EQ(cells[2], std::to_string(TestColour(21)));
  EXPECT_EQ(cells[3], "x");
  std::string* none = nullptr;
  EXPECT_FALSE(calc->EnumLines(none));
}

TEST(Oscillators, KdRsvLineFollowsItsFlag) {
  TestOwner owner;
  const TABarList bars = StochBars();
  for (int flag : {0, 1}) {
    const TACalculatorPtr calc = Make(1002, {3, 3, 3}, &owner, {1, 1, 1, flag});
    ASSERT_TRUE(RunFull(*calc, bars));
    std::vector<std::string> cells(12);
    const CTASymbolInfo attr;
    // The fourth visibility flag adds one label to the K and D labels, so the returned count goes
    // from 2 to 3.
    EXPECT_EQ(calc->FormatValueLabel(&attr, 3, 2, 0, cells.data(), 0, false), flag ? 3 : 2);
  }
}
