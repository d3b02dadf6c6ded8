#include <gtest/gtest.h>

#include "ta/Momentum.h"
#include "ta/tests/TestSupport.h"

namespace {
}

TEST(Momentum, ExamplesGiveTheirNumbers) {
  using Row = ExampleRow;
  const TABarList rising = BarsClose({10, 12, 14, 16});
  const TABarList cci = BarsHLC({{12, 8, 10}, {14, 10, 12}, {15, 11, 13}, {13, 9, 11}});
  const std::vector<Row> rows = {
      {"Bias 1007", 1007, {2, 3, 4}, rising,
       {{0, {M, 9.090909090909092, 7.6923076923076925, 6.666666666666667}},
        {1, {M, M, 16.666666666666668, 14.285714285714286}},
        {2, {M, M, M, 23.076923076923077}}}},
      {"Bias 1008", 1008, {2, 3}, rising, {{0, {M, M, -8.974358974358974, 6.666666666666667 - 14.285714285714286}}}},
      {"MAOsc", 1009, {2, 3}, rising, {{0, {M, M, 1, 1}}, {1, {10, 22, 26, 30}}, {2, {10, 22, 36, 42}}}},
      {"MTM 2", 1010, {2}, BarsClose({10, 12, 15, 14, 18}), {{0, {M, M, 5, 2, 3}}, {1, {M, M, M, 3.5, 2.5}}}},
      {"ACC 1", 1011, {1}, BarsClose({10, 12, 15}), {{0, {M, M, 1}}}},
      {"Psy 2", 1015, {2, 2}, BarsClose({10, 12, 11, 13}), {{0, {M, M, 50, 50}}}},
      {"Wil 2", 1012, {2, 2, 2}, BarsHLC({{12, 8, 10}, {14, 10, 13}}), {{0, {M, -16.66666666666668}}}},
      {"Wil flat", 1012, {2, 2, 2}, BarsHLC({{10, 10, 10}, {10, 10, 10}}), {{0, {M, -50}}}},
      {"CCI 2", 1016, {2, 2, 2}, cci, {{0, {M, M, 44.44444444444444, -88.88888888888889}}}},
  };
  ExpectExamples(rows);
}

TEST(Momentum, MaOscillatorIsInPriceWithSymbolAttributes) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1009, {2, 3}, &owner);
  const TABarList bars = BarsClose({10, 12, 14, 16});
  calc->SetBarCount(4);
  ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 4));
  CTASymbolInfo attr;
  attr.decimals = 2;
  ASSERT_TRUE(calc->Calculate(&attr, bars, 4, 3, 0));
  EXPECT_EQ(calc->GetOutputAt(2).GetValue(0), 0.01);
  EXPECT_EQ(calc->GetOutputAt(3).GetValue(0), 0.01);
  EXPECT_EQ(calc->GetOutputAt(3).GetValue(1), 30);  // the sums stay in price units
}

TEST(Momentum, ZeroClosesGiveMissingBiasNotADivisionByZero) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1007, {2, 3, 4}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({0, 0, 0, 0})));
  for (int i = 0; i < 4; ++i) {
    for (unsigned s = 0; s < 3; ++s) EXPECT_EQ(calc->GetOutputAt(i).GetValue(s), M);
  }
}

TEST(Momentum, ArrayAverageOfAWindowWithAMissingValueIsMissing) {
  std::vector<double> values = {1, 2, M, 4, 5, 6};
  std::vector<double> averages(6, 0.0);
  CalcArraySMA(values, averages, 0, 6, 2);
  const double expected[] = {M, 1.5, M, M, 4.5, 5.5};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(averages[i], expected[i]) << i;
}

TEST(Momentum, BiasDifferenceLabelShowsDigitsAsResourceGlyphs) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1008, {3, 6}, &owner);
  const std::string label = calc->GetName(0, 1);
  // Whatever the format text, no ASCII digit survives: each is replaced by its glyph text.
  for (char ch : label) EXPECT_FALSE(ch >= '0' && ch <= '9') << label;
}
