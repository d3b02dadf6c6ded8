// The spread view's values and orders: the five value cells and the ratio of every spread quote type over the
// legs' quotes, with missing quotes and strikes, and the two-leg order a double-clicked spread price makes.

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptSpreadValues.h"

namespace {

struct ValueCase {
  const char* name;
  int type;
  SpreadOperands in;
  // Cells 0 (maximum loss), 1 (maximum profit), 2 (ratio), 3 (break-even), 4 (closing), 5 (opening).
  const char* cells[6];
};

// Strikes 100 and 110; A bid 12, ask 13; B bid 6, ask 7 unless a case says otherwise.
const SpreadOperands kQuoted{"100", "110", "12", "13", "6", "7"};

std::string Cell(const SpreadOperands& in, int type, int cell) {
  switch (cell) {
    case 0: return COptSpreadValues::SpreadMaxLoss(in, type).text;
    case 1: return COptSpreadValues::SpreadMaxProfit(in, type).text;
    case 2:
      return COptSpreadValues::SpreadProfitRatio(COptSpreadValues::SpreadMaxProfit(in, type).text,
                                                 COptSpreadValues::SpreadMaxLoss(in, type).text)
          .text;
    case 3: return COptSpreadValues::SpreadBreakEven(in, type).text;
    case 4: return COptSpreadValues::SpreadUnwindPrice(in, type).text;
    default: return COptSpreadValues::SpreadEntryPrice(in, type).text;
  }
}

TEST(OptSpreadValuesTest, EachTypesCellsFollowTheLegsQuotes) {
  const ValueCase cases[] = {
      // Bull call: buy A at 13, sell B at 6: loss 6-13, profit 10-(13-6), break-even 100+13-6.
      {"bull call", 1, kQuoted, {"-7.00", "3.00", "0.43", "107.00", "5.00", "-7.00"}},
      // Bear call: sell A at 12, buy B at 7.
      {"bear call", 2, kQuoted, {"-5.00", "5.00", "1.00", "105.00", "-7.00", "5.00"}},
      // Bull put: buy A at 13, sell B at 6; break-even 110-(6-13).
      {"bull put", 3, kQuoted, {"-17.00", "-7.00", "-0.41", "117.00", "5.00", "-7.00"}},
      // Bear put: sell A at 12, buy B at 7.
      {"bear put", 4, kQuoted, {"5.00", "15.00", "3.00", "115.00", "-7.00", "5.00"}},
      // A's ask missing: only the closing price, from A's bid and B's ask, stands.
      {"bull call without A's ask", 1, {"100", "110", "12", "--", "6", "7"}, {"--", "--", "--", "--", "5.00", "--"}},
      {"bull call without B's bid", 1, {"100", "110", "12", "13", "--", "7"}, {"--", "--", "--", "--", "5.00", "--"}},
      // Legs not quoted yet read no text: nothing is priced, where a 0 would show a profit that is not there.
      {"bull call before the legs quote", 1, {"100", "110", "", "", "", ""}, {"--", "--", "--", "--", "--", "--"}},
      {"bull call before B quotes", 1, {"100", "110", "12", "13", "", ""}, {"--", "--", "--", "--", "--", "--"}},
      // No strike: what needs the strikes' distance or a strike is missing.
      {"bear put without a strike", 4, {"100", "", "12", "13", "6", "7"}, {"5.00", "--", "--", "--", "-7.00", "5.00"}},
      // A loss that prints as 0.00 gives no ratio.
      {"zero loss", 1, {"100", "110", "12", "6", "6", "7"}, {"0.00", "10.00", "--", "100.00", "5.00", "0.00"}},
      // An unknown type computes nothing.
      {"unknown type", 7, kQuoted, {"--", "--", "--", "--", "--", "--"}},
  };
  for (const ValueCase& c : cases)
    for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(Cell(c.in, c.type, cell), c.cells[cell]) << c.name << ", cell " << cell;
}

TEST(OptSpreadValuesTest, AValueIsItsTextReadBackAndMissingForDashes) {
  const SpreadValue loss = COptSpreadValues::SpreadMaxLoss({"100", "110", "1.004", "1.006", "2", "3"}, 1);
  EXPECT_EQ(loss.text, "0.99");
  EXPECT_DOUBLE_EQ(loss.value, 0.99);
  EXPECT_DOUBLE_EQ(COptSpreadValues::SpreadMaxLoss({"100", "110", "--", "--", "--", "--"}, 1).value, -2147483648.0);
  EXPECT_FALSE(COptSpreadValues::ReadPrice("--").has_value());
  EXPECT_FALSE(COptSpreadValues::ReadPrice("").has_value());
  EXPECT_DOUBLE_EQ(*COptSpreadValues::ReadPrice("12.5"), 12.5);
}

TEST(OptSpreadValuesTest, ASpreadOrderTakesItsLegsSidesAndPriceByType) {
  const struct {
    int type;
    BOOL firstCall, secondCall;
    char side, side2;
    double price;
  } cases[] = {
      {1, TRUE, TRUE, kOrderSideBuy, kOrderSideSell, -7.5},   // bull call: the price negated
      {2, TRUE, TRUE, kOrderSideSell, kOrderSideBuy, 7.5},
      {3, FALSE, FALSE, kOrderSideBuy, kOrderSideSell, 7.5},
      {4, FALSE, FALSE, kOrderSideSell, kOrderSideBuy, -7.5},  // bear put: the price negated
      {0, TRUE, FALSE, kOrderSideSell, kOrderSideBuy, 7.5},    // another type: a call sold, a put bought
      {9, FALSE, TRUE, kOrderSideBuy, kOrderSideSell, 7.5},
  };
  for (const auto& c : cases) {
    COrder order;
    COptSpreadQuoteGrid::MakeSpreadOrder("TXO22500C.TF", "TXO22600C.TF", c.firstCall, c.secondCall, "7.5", c.type, order);
    EXPECT_EQ(order.symbolId, "TXO22500C.TF") << c.type;
    EXPECT_EQ(order.symbolId2, "TXO22600C.TF") << c.type;
    EXPECT_EQ(order.dealType, kDealTypeOptionPair) << c.type;
    EXPECT_EQ(order.side, c.side) << c.type;
    EXPECT_EQ(order.side2, c.side2) << c.type;
    EXPECT_DOUBLE_EQ(order.price, c.price) << c.type;
  }
}

}  // namespace
