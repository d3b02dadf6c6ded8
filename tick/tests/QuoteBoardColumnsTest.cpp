// The quote board's column arithmetic: fair shares that leave wider columns alone, the two-column part's four
// widths and gaps, and the five-level table whose bars give way before anything else.
#include <array>

#include <gtest/gtest.h>

#include "tick/QuoteBoardColumns.h"

namespace {

TEST(QuoteBoardColumnsTest, FairSharesLeaveWiderColumnsAlone) {
  const struct {
    int available;
    std::array<int, 4> widths, fitted;
  } cases[] = {
      {100, {10, 10, 10, 10}, {25, 25, 25, 25}},  // all narrower than the share
      {100, {10, 20, 30, 10}, {23, 23, 30, 23}},  // the wide one keeps 30, the rest share 70
      {120, {60, 40, 10, 5}, {60, 40, 10, 10}},   // two rounds: 60 and 40 keep theirs, then 10 each
      {103, {25, 25, 25, 25}, {25, 25, 25, 25}},  // shares round down
  };
  for (const auto& c : cases) {
    std::array<int, 4> widths = c.widths;
    EXPECT_TRUE(FitQuoteColumnWidths(c.available, widths.data(), 4));
    EXPECT_EQ(widths, c.fitted) << c.available;
  }
  std::array<int, 4> widths{1, 2, 3, 4};
  EXPECT_FALSE(FitQuoteColumnWidths(100, widths.data(), 0));
  EXPECT_FALSE(FitQuoteColumnWidths(0, widths.data(), 4));
  EXPECT_EQ(widths, (std::array<int, 4>{1, 2, 3, 4}));
}

TEST(QuoteBoardColumnsTest, PairColumnsTakeTheWidestWidthOrFairSharesOrStayAsMeasured) {
  const struct {
    int width;
    std::array<int, 4> measured, widths;
    std::array<int, 3> gaps;
    bool fitted;
  } cases[] = {
      // Four of the widest and the gaps fit: all take 30 and the gaps share the 65 pixels left.
      {200, {30, 20, 30, 25}, {30, 30, 30, 30}, {26, 26, 26}, true},
      // They do not, but the columns do: the fair share of 115 with 40 and 30 kept.
      {130, {40, 20, 30, 20}, {40, 22, 30, 22}, {5, 5, 5}, true},
      // Exactly the measured widths and the smallest gaps.
      {125, {40, 20, 30, 20}, {40, 20, 30, 20}, {5, 5, 5}, true},
      // Too narrow: the widths stay as measured and the texts shorten when drawn.
      {124, {40, 20, 30, 20}, {40, 20, 30, 20}, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    const QuotePairColumns columns = FitQuotePairColumns(c.width, c.measured);
    EXPECT_EQ(columns.fitted, c.fitted) << c.width;
    EXPECT_EQ(columns.widths, c.widths) << c.width;
    EXPECT_EQ(columns.gaps, c.gaps) << c.width;
  }
}

TEST(QuoteBoardColumnsTest, TableBarsGiveWayAndDropBelowTwentyPixels) {
  const struct {
    int width, volume, bidPrice, askPrice;
    bool anyVolume;
    QuoteTableColumns table;
  } cases[] = {
      // Room to spare: bars twice the wider price (70), the 80 pixels left shared by the gaps.
      {400, 40, 30, 35, true, {{40, 70, 30, 35, 70, 40}, {31, 31, 31}, true}},
      // Just room for bars of 35.
      {250, 40, 30, 35, true, {{40, 35, 30, 35, 35, 40}, {5, 5, 5}, true}},
      // Bars would be 17: the table goes without them and its gaps take the room.
      {215, 40, 30, 35, true, {{40, 0, 30, 35, 0, 40}, {23, 23, 23}, false}},
      // No volume above 0: no bars however wide.
      {400, 40, 30, 35, false, {{40, 0, 30, 35, 0, 40}, {85, 85, 85}, false}},
      // Narrow prices still get bars of 20.
      {400, 40, 5, 5, true, {{40, 20, 5, 5, 20, 40}, {83, 83, 83}, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitQuoteTableColumns(c.width, c.volume, c.bidPrice, c.askPrice, c.anyVolume), c.table) << c.width;
}

}  // namespace
