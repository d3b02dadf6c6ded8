/*
 * Tests the directional movement, true range and HLO calculators on two or three bars with exact
 * results. The directional index keeps its running averages in output slots 3 to 6 and derives the
 * visible lines in slots 0 to 2 from them, so each bar depends on the one before and bar 0 holds
 * only seeds. Expected values are compared without tolerance, so a change of precision or of the
 * order of arithmetic fails here.
 */
#include <gtest/gtest.h>

#include "ta/Directional.h"
#include "ta/tests/TestSupport.h"

namespace {
}

TEST(Directional, DmiKeepsItsSinglePrecisionNumbers) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1013, {2}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsHLC({{102, 98, 100}, {105, 99, 104}, {106, 101, 102}})));
  const CTAOutput& o0 = calc->GetOutputAt(0);
  EXPECT_EQ(o0.GetValue(3), 20);
  // The seed is 0.01 in single precision, widened to double, which is why the digits differ from
  // 0.01.
  EXPECT_EQ(o0.GetValue(4), 0.009999999776482582);
  EXPECT_EQ(o0.GetValue(5), 0.009999999776482582);
  EXPECT_EQ(o0.GetValue(6), 0.04999999701976776);
  for (unsigned s = 0; s < 3; ++s) EXPECT_EQ(o0.GetValue(s), M);
  struct Row {
    int bar;
    double pdi, mdi, adx;
  };
  // Bar 1 rises by 3 with a true range of 6, so +DI is 100 x (0.01+3)/(0.05+6) = 49.75 and -DI is
  // 100 x 0.01/6.05 = 0.165. Their DX of 99.34 averaged with the seed 20 gives 59.67.
  const Row rows[] = {{1, 49.75206831082754, 0.1652892603203132, 59.66887283325195},
                      {2, 31.21495618089129, 0.062305297519216686, 79.63523292541504}};
  for (const Row& r : rows) {
    const CTAOutput& o = calc->GetOutputAt(r.bar);
    EXPECT_EQ(o.GetValue(0), r.pdi) << r.bar;
    EXPECT_EQ(o.GetValue(1), r.mdi) << r.bar;
    EXPECT_EQ(o.GetValue(2), r.adx) << r.bar;
  }
}

TEST(Directional, OscillatorAtrAndHloExamples) {
  struct Row {
    const char* name;
    int id;
    std::vector<int> params;
    TABarList bars;
    std::vector<double> line0;
  };
  // The oscillator is +DI minus -DI: 49.752 - 0.165 = 49.587. ATR 2 averages the true ranges 4, 5
  // and 5 in pairs.
  const Row rows[] = {
      {"DMI oscillator", 1014, {2}, BarsHLC({{102, 98, 100}, {105, 99, 104}, {106, 101, 102}}),
       {M, 49.586779050507225, 31.152650883372072}},
      {"ATR 2", 1021, {2}, BarsHLC({{12, 8, 10}, {15, 11, 14}, {13, 9, 10}}), {M, 4.5, 5}},
      {"HLO 2", 1019, {2}, BarsHLC({{12, 8, 10}, {15, 11, 14}, {13, 9, 10}}), {M, 100, -20}},
      {"HLO 1", 1019, {1}, BarsHLC({{12, 8, 10}, {15, 11, 14}, {13, 9, 10}}), {M, 100, -20}},
  };
  TestOwner owner;
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(r.id, r.params, &owner);
    ASSERT_TRUE(RunFull(*calc, r.bars)) << r.name;
    for (size_t i = 0; i < r.line0.size(); ++i) {
      EXPECT_EQ(calc->GetOutputAt(static_cast<int>(i)).GetValue(0), r.line0[i]) << r.name << " bar " << i;
    }
  }
}

TEST(Directional, TrueRangesOfTheAtrExample) {
  TAOutputList outputs(3, CTAOutput(0, 0, {M, M, M, M}));
  ASSERT_TRUE(CalcTrueRange(BarsHLC({{12, 8, 10}, {15, 11, 14}, {13, 9, 10}}), outputs, {1}, 0, 3));
  EXPECT_EQ(outputs[0].GetValue(0), 4);
  // The previous close of 10 lies below the low of 11, so the range is 15 - 10 = 5 and not 15 -
  // 11.
  EXPECT_EQ(outputs[1].GetValue(0), 5);
  EXPECT_EQ(outputs[2].GetValue(0), 5);
}

TEST(Directional, EqualMovesCountAsNeitherAndAnUndatedFirstBarFailsTheOscillator) {
  TestOwner owner;
  // Bar 1 extends both ways by 3: no directional move, so +DI and -DI both shrink from their seeds.
  const TACalculatorPtr calc = Make(1013, {2}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsHLC({{102, 98, 100}, {105, 95, 100}})));
  EXPECT_EQ(calc->GetOutputAt(1).GetValue(4), calc->GetOutputAt(1).GetValue(5));
  // With no move added, the average only halves: 0.01 becomes 0.005.
  EXPECT_LT(calc->GetOutputAt(1).GetValue(4), calc->GetOutputAt(0).GetValue(4));
  TABarList bars = BarsHLC({{102, 98, 100}, {105, 99, 104}});
  bars[0].SetDate(0);
  EXPECT_FALSE(RunFull(*Make(1014, {2}, &owner), bars));
}

TEST(Directional, AZeroTrueRangeGivesMissingNotInfinity) {
  TestOwner owner;
  // A first close below 1 (price unit) seeds a zero range, and flat bars keep it zero.
  TABarList bars = BarsHLC({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  const TACalculatorPtr calc = Make(1013, {2}, &owner);
  ASSERT_TRUE(RunFull(*calc, bars));
  for (int i = 0; i < 3; ++i) {
    for (unsigned s = 0; s < 3; ++s) EXPECT_EQ(calc->GetOutputAt(i).GetValue(s), M) << i;
  }
}
