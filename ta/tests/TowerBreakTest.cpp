/*
 * Checks the tower and three-line-break charts, whose outputs hold blocks or lines with a state
 * instead of a single curve. In both, state 1 is rising, 2 is falling and 3 means nothing is
 * drawn. The expected numbers are followed bar by bar through a rise and a reversal, and the trend
 * words are then derived from the states of neighbouring bars.
 */
#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ta/TowerBreak.h"
#include "ta/tests/TestSupport.h"

namespace {
}

TEST(Tower, StatesBlocksAndTrendWords) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1020, {3}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({10, 11, 12, 13, 12, 9})));
  // Bar 3 closes at 13, above the three closes before it, and turns the state to 1. The 12 at bar
  // 4 is not below the lowest of 11, 12, 13, so the state holds; the 9 at bar 5 is below all three
  // and gives 2. From bar 3 on, a block starts at the previous close.
  const double states[] = {3, 3, 3, 1, 1, 2};
  const double starts[] = {10, 11, 12, 12, 13, 12};
  const double closes[] = {10, 11, 12, 13, 12, 9};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(calc->GetOutputAt(i).GetValue(2), states[i]) << i;
    EXPECT_EQ(calc->GetOutputAt(i).GetValue(0), starts[i]) << i;
    EXPECT_EQ(calc->GetOutputAt(i).GetValue(1), closes[i]) << i;
  }
  auto* tower = dynamic_cast<CTADataTWR*>(calc.get());
  ASSERT_NE(tower, nullptr);
  // The word tells a fresh rise at bar 3 from a continued one at bar 4, and a turn downwards at
  // bar 5. Bar 1 has no direction and gets the missing text.
  const std::pair<int, unsigned> words[] = {{3, 41198}, {4, 41196}, {5, 41199}, {1, 41169}};
  for (const auto& [bar, id] : words) {
    std::string text = "unchanged";
    tower->GetTrendText(bar, text);
    EXPECT_EQ(text, LoadString(id)) << bar;
  }
  std::string outside = "unchanged";
  tower->GetTrendText(9, outside);
  EXPECT_EQ(outside, "unchanged");
  EXPECT_EQ(calc->GetLineColor(3), TestColour(28));
  EXPECT_EQ(calc->GetLineColor(5), TestColour(29));
  EXPECT_EQ(calc->GetLineColor(0), TestColour(267));
  // An index before the first bar asks for the general colour instead of a state's colour.
  EXPECT_EQ(calc->GetLineColor(-1), TestColour(21));
}

TEST(ThreeLineBreak, ExampleOutputByOutput) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1031, {3}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({10, 10, 11, 12, 13, 12, 11, 10, 9})));
  // Slots 0 and 1 are the line's top and bottom, 2 the state, 3 and 4 the start and end of the
  // latest line, and 5 is 1 when this bar drew a line. The last three rising lines reach down to
  // 10, so closes of 12, 11 and 10 draw nothing. The 9 passes them and draws a line from 12, the
  // start of the line before, to 9.
  const std::vector<std::vector<double>> expected = {
      {10, 10, 3, M, M, -1},   {10, 10, 3, M, M, -1},   {11, 10, 1, 10, 11, 1},
      {12, 11, 1, 11, 12, 1},  {13, 12, 1, 12, 13, 1},  {13, 13, 3, 12, 13, -1},
      {13, 13, 3, 12, 13, -1}, {13, 13, 3, 12, 13, -1}, {12, 9, 2, 12, 9, 1},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calc->GetOutputAt(static_cast<int>(i)).GetValues(), expected[i]) << "output " << i;
  }
}

TEST(ThreeLineBreak, ReversalUpNeedsToPassTheHighestOfTheLastLines) {
  TestOwner owner;
  struct Row {
    int close;
    std::vector<double> last;
  };
  // After the fall to 9, the last three lines reach up to 13. A close of 13 equals that and draws
  // nothing, while 14 passes it and draws from 12, where the falling line began.
  const Row rows[] = {{13, {9, 9, 3, 12, 9, -1}}, {14, {14, 12, 1, 12, 14, 1}}};
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(1031, {3}, &owner);
    ASSERT_TRUE(RunFull(*calc, BarsClose({10, 10, 11, 12, 13, 12, 11, 10, 9, r.close})));
    EXPECT_EQ(calc->GetOutputAt(9).GetValues(), r.last) << r.close;
  }
}

TEST(ThreeLineBreak, RefusesAnUndatedFirstBarAndAZeroCount) {
  TestOwner owner;
  TABarList bars = BarsClose({10, 11, 12});
  EXPECT_FALSE(RunFull(*Make(1031, {0}, &owner), bars));
  bars[0].SetDate(0);
  EXPECT_FALSE(RunFull(*Make(1031, {3}, &owner), bars));
}

TEST(ThreeLineBreak, HasLinesAndTrendWords) {
  TestOwner owner;
  const TACalculatorPtr calc = Make(1031, {3}, &owner);
  ASSERT_TRUE(RunFull(*calc, BarsClose({10, 10, 11, 12, 13, 12, 11, 10, 9})));
  auto* tlb = dynamic_cast<CTADataTLB*>(calc.get());
  ASSERT_NE(tlb, nullptr);
  EXPECT_TRUE(tlb->HasLines(2, 4));
  EXPECT_FALSE(tlb->HasLines(5, 7));
  // Bar 8 has a line, but the range runs past the nine outputs and is therefore refused.
  EXPECT_FALSE(tlb->HasLines(5, 20));
  // The ends may come in reverse order, since bars 2 and 3 both have lines.
  EXPECT_TRUE(tlb->HasLines(3, 2));
  std::string text;
  tlb->GetTrendText(2, text);
  EXPECT_EQ(text, LoadString(41198));
  tlb->GetTrendText(3, text);
  EXPECT_EQ(text, LoadString(41196));
  tlb->GetTrendText(8, text);
  EXPECT_EQ(text, LoadString(41199));
  tlb->GetTrendText(6, text);
  EXPECT_EQ(text, LoadString(41169));
}
