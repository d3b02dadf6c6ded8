// The ladder control's columns fitted to its width: each visible column its default width and an equal share of
// the difference, the price column also the rest of the division, so the columns always fill the width.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "trade/quicktrade/QTKvtReportCtrl4.h"

namespace qt_ladder_layout_test {

TEST(QTLadderLayoutTest, ColumnsGrowAndShrinkEquallyAndThePriceColumnTakesTheRest) {
  // The seven columns shown without MIT orders: cancel, buys, bids, price, asks, sells, cancel.
  const std::vector<int> defaults = {38, 52, 52, 61, 52, 52, 38};
  constexpr int kPrice = 3;
  const struct {
    int width;
    int share;  // what every column gains (negative: gives up)
    int rest;   // what the price column gains besides
  } cases[] = {{345, 0, 0}, {352, 1, 0}, {355, 1, 3}, {338, -1, 0}, {330, -3, 6}, {200, -21, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const std::vector<int> widths = CQTKvtReportCtrl4::FitWidths(defaults, kPrice, c.width);
    ASSERT_EQ(widths.size(), defaults.size());
    for (std::size_t i = 0; i < defaults.size(); ++i)
      EXPECT_EQ(widths[i], defaults[i] + c.share + (static_cast<int>(i) == kPrice ? c.rest : 0)) << i;
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.width);
  }
  EXPECT_TRUE(CQTKvtReportCtrl4::FitWidths({}, -1, 300).empty());
  // Rows that fit a height: at least one.
  EXPECT_EQ(CQTKvtReportCtrl4::RowsThatFit(220, 22), 10);
  EXPECT_EQ(CQTKvtReportCtrl4::RowsThatFit(230, 22), 10);
  EXPECT_EQ(CQTKvtReportCtrl4::RowsThatFit(10, 22), 1);
}

}  // namespace qt_ladder_layout_test
