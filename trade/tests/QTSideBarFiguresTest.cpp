// What the quick-trade side bars show, from the trade library's records: the recent products' order and limits,
// the list buttons' suffix filter, the order statistics per side (state -7 apart, stocks in trading units), the
// open position with its average cost or the mixed-sides mark, the floating profit with the contracts'
// multipliers, and the strike the at-the-money option is found by.

#include "trade/quicktrade/QTRecentList4.h"
#include "trade/quicktrade/QTSideBarFigures4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/Order.h"

namespace qt_side_bar_figures_test {

// These tests need no window: they feed small hand-made records to CQTRecentList4 and to the
// static functions of CQTSideBarFigures4 and compare the results with figures worked out by hand.
// The helpers build products, orders and positions, and Pointers turns a vector of records into
// the list of raw pointers the functions take. The functions share no state, so the cases can run
// in any order. Only the recent list keeps something between calls, namely its products with the
// newest first.
std::vector<CSymbolType4> Products(int count, const std::string& prefix, int kind) {
  std::vector<CSymbolType4> products;
  for (int i = 0; i < count; ++i) products.push_back({prefix + std::to_string(i) + ".TF", kind});
  return products;
}

TEST(QTRecentListTest, PickedProductsEnterAtTheFrontUpToTheLimit) {
  CQTRecentList4 recent(CQTRecentList4::kFutOptLimit);
  for (const CSymbolType4& product : Products(5, "F", 1)) EXPECT_TRUE(recent.Add(product));
  EXPECT_EQ(recent.Symbols(), (std::vector<std::string>{"F4.TF", "F3.TF", "F2.TF", "F1.TF", "F0.TF"}));
  // Adding a listed product returns false and does not bring it to the front, so the order shows
  // when a product was first added, not when it was last picked.
  EXPECT_FALSE(recent.Add({"F2.TF", 1})) << "listed already: nothing moves";
  EXPECT_EQ(recent.Symbols().front(), "F4.TF");
  EXPECT_TRUE(recent.Add({"TXO17200C.TF", 2}));
  EXPECT_EQ(recent.Symbols(), (std::vector<std::string>{"TXO17200C.TF", "F4.TF", "F3.TF", "F2.TF", "F1.TF"}))
      << "the sixth drops the oldest";
  EXPECT_FALSE(recent.Contains("F0.TF"));

  struct Case {
    std::size_t limit;
    int loaded;
    std::size_t afterAdd;
  };
  // Replace does not apply the limit, but the next Add does: 12 loaded products stay 12, and one
  // Add cuts them to 5.
  for (const Case& c : {Case{CQTRecentList4::kFutOptLimit, 12, 5}, Case{CQTRecentList4::kStockLimit, 150, 100},
                        Case{CQTRecentList4::kStockLimit, 100, 100}}) {
    SCOPED_TRACE(c.loaded);
    CQTRecentList4 list(c.limit);
    list.Replace(Products(c.loaded, "L", 0));
    EXPECT_EQ(list.Size(), static_cast<std::size_t>(c.loaded)) << "a loaded list keeps every product";
    EXPECT_TRUE(list.Add({"NEW.TW", 0}));
    EXPECT_EQ(list.Size(), c.afterAdd);
    EXPECT_EQ(list.Symbols().front(), "NEW.TW");
    // The new product takes the first place, so with 5 left the others are L0 to L3, and the last
    // has number 5 - 2 = 3.
    EXPECT_EQ(list.Symbols().back(), "L" + std::to_string(c.afterAdd - 2) + ".TF");
  }
}

// The suffix is what follows the last dot, so A.B.TF is kept. A text without a dot or with nothing
// before it is dropped, and an empty entry ends the walk: MXF00.TF after the double comma is not
// kept. The texts that are kept retain their own case.
TEST(QTRecentListTest, TheListButtonsKeepTheirSuffixInEitherCase) {
  struct Case {
    const char* list;
    const char* suffix;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"TXF00.TF,MXF00.tf,2330.TW,NOSUFFIX,.TF", "TF", {"TXF00.TF", "MXF00.tf"}},
      {"2330.tw,2317.TW,TXF00.TF", "tw", {"2330.tw", "2317.TW"}},
      {"TXF00.TF,,MXF00.TF", "TF", {"TXF00.TF"}},
      {"A.B.TF,TF", "TF", {"A.B.TF"}},
      {"", "TF", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CQTRecentList4::KeepBySuffix(c.list, c.suffix), c.kept) << c.list;
}

COrder Record(char side, int quantity, int cancelled, int filled, int status = 0) {
  COrder order;
  order.side = side;
  order.quantity = quantity;
  order.cancelled = cancelled;
  order.filled = filled;
  order.status = status;
  return order;
}

// The pointers lead into the caller's vector, so it has to outlive them and must not grow while
// they are in use.
std::vector<COrder*> Pointers(std::vector<COrder>& records) {
  std::vector<COrder*> pointers;
  for (COrder& record : records) pointers.push_back(&record);
  return pointers;
}

TEST(QTSideBarFiguresTest, OrdersCountPerSideAndStateMinusSevenOnlyInItsRow) {
  std::vector<COrder> records = {Record('B', 5, 1, 2), Record('B', 3, 0, 3), Record('S', 4, 0, 0),
                                 Record('S', 6, 2, 0, CQTSideBarFigures4::kOrderStateRow4), Record('N', 9, 0, 0)};
  const CQTSideBarFigures4::SideCounts counts = CQTSideBarFigures4::CountOrders(Pointers(records), 1);
  // The five figures are ordered, cancelled, working, filled and the state row. For the buys that
  // is 5 + 3 = 8, 1, 5 - 1 - 2 = 2 and 2 + 3 = 5, with nothing in the state row.
  EXPECT_EQ(counts.buy, (std::array<int, 5>{8, 1, 2, 5, 0}));
  // The order in state -7 adds only its open part, 6 - 2 = 4, to the last figure; the record with
  // side N counts on neither side.
  EXPECT_EQ(counts.sell, (std::array<int, 5>{4, 0, 4, 0, 4}));
  EXPECT_EQ(CQTSideBarFigures4::CountOrders({}, 1).buy, (std::array<int, 5>{}));

  // Stocks count trading units; a unit below 1 counts as 1.
  std::vector<COrder> shares = {Record('B', 3000, 0, 1000)};
  // Each figure is divided by the unit: 3000 ordered is 3, the 2000 still working 2 and the 1000
  // filled 1.
  EXPECT_EQ(CQTSideBarFigures4::CountOrders(Pointers(shares), 1000).buy, (std::array<int, 5>{3, 0, 2, 1, 0}));
  EXPECT_EQ(CQTSideBarFigures4::CountOrders(Pointers(shares), 0).buy[0], 3000);
}

COrder Position(const char* symbol, char side, int quantity, double price, int flag) {
  COrder record;
  record.symbolId = symbol;
  record.side = side;
  record.quantity = quantity;
  record.price = price;
  record.flag = flag;
  return record;
}

// The average is weighted by quantity over both sides together: (2 x 100 + 1 x 130) / 3 = 110, and
// (2 x 100 + 1 x 110) / 3 for the mixed pair. The third case parts the two flags: a record marked
// not open is left out of the quantities, while one without the position flag still counts as open
// but adds nothing to the average.
TEST(QTSideBarFiguresTest, ThePositionsAverageCostAndTheMixedSides) {
  constexpr int kPos = CQTSideBarFigures4::kFlagPosition;
  constexpr int kNotOpen = CQTSideBarFigures4::kFlagNotOpen;
  struct Case {
    const char* name;
    std::vector<COrder> records;
    int openBuy, openSell;
    double average;
    bool mixed;
  };
  std::vector<Case> cases = {
      {"one long", {Position("TXF00.TF", 'B', 2, 100.0, kPos), Position("TXF00.TF", 'B', 1, 130.0, kPos)}, 3, 0, 110.0,
       false},
      {"both sides", {Position("TXF00.TF", 'B', 2, 100.0, kPos), Position("TXF00.TF", 'S', 1, 110.0, kPos)}, 2, 1,
       310.0 / 3, true},
      {"not open, not a position", {Position("TXF00.TF", 'B', 4, 90.0, kNotOpen), Position("TXF00.TF", 'S', 1, 80.0, 0)},
       0, 1, 0.0, false},
      {"none", {}, 0, 0, 0.0, false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CQTSideBarFigures4::Position p = CQTSideBarFigures4::SumPositions(Pointers(c.records));
    EXPECT_EQ(p.openBuy, c.openBuy);
    EXPECT_EQ(p.openSell, c.openSell);
    // 310 / 3 has no exact binary value, so the average is compared with a tolerance.
    EXPECT_NEAR(p.average, c.average, 1e-9);
    EXPECT_EQ(p.Mixed(), c.mixed);
  }
}

TEST(QTSideBarFiguresTest, TheProfitAtTheCurrentPriceWithTheContractsMultiplier) {
  constexpr int kPos = CQTSideBarFigures4::kFlagPosition;
  const CInfoArray table = {{"FITX", "200", "臺股期貨"}, {"TXO", "50", "臺指選擇權"}, {"FITX", "50", "臺股期貨"}};
  // An entry gives the code, the multiplier and a name. A code that is not found, an empty code
  // and an entry with fewer than three texts all give 1, which leaves a profit unscaled.
  const double multiplier = CQTSideBarFigures4::ContractMultiplier(table, "FITX");
  EXPECT_EQ(multiplier, 50.0) << "the later entry of the code wins";
  EXPECT_EQ(CQTSideBarFigures4::ContractMultiplier(table, "NONE"), 1.0);
  EXPECT_EQ(CQTSideBarFigures4::ContractMultiplier(table, ""), 1.0);
  EXPECT_EQ(CQTSideBarFigures4::ContractMultiplier({{"FITX", "200"}}, "FITX"), 1.0) << "an entry of two texts";

  std::vector<COrder> records = {Position("TXF00.TF", 'B', 2, 100.0, kPos), Position("TXF00.TF", 'S', 1, 110.0, kPos),
                                 Position("MXF00.TF", 'B', 7, 1.0, kPos), Position("TXF00.TF", 'B', 9, 1.0, 0)};
  // Price and multiplier come in as functions of the record, so the calculation can be checked
  // without quotes or a contract table.
  const auto now = [](const COrder&) { return 105.0; };
  const auto factor = [&](const COrder&) { return multiplier; };
  const CQTSideBarFigures4::Profit profit = CQTSideBarFigures4::ComputeProfit(Pointers(records), now, factor);
  EXPECT_DOUBLE_EQ(profit.buy, 500.0);
  // For a sell the difference is turned round: sold at 110 and now at 105 is a gain.
  EXPECT_DOUBLE_EQ(profit.sell, 250.0);
  EXPECT_DOUBLE_EQ(profit.Total(), 750.0) << "(105 - 100) x 50 x 2 + (110 - 105) x 50 x 1";
  EXPECT_EQ(profit.buyVolume, 2) << "another symbol and a record that is no position are left out";
  EXPECT_EQ(profit.sellVolume, 1);
  EXPECT_EQ(CQTSideBarFigures4::ComputeProfit({}, now, factor).Total(), 0.0);
}

// The price is cut down to a whole hundred, never rounded up: 17299.99 still gives 17200, and a
// price below 100 gives 0. The result is text without decimals.
TEST(QTSideBarFiguresTest, TheStrikeOfTheAtTheMoneyOption) {
  struct Case {
    double price;
    const char* strike;
  };
  for (const Case& c : {Case{17258, "17200"}, Case{17200, "17200"}, Case{17299.99, "17200"}, Case{99, "0"},
                        Case{0, "0"}})
    EXPECT_EQ(CQTSideBarFigures4::StrikeText(c.price), c.strike) << c.price;
}

}  // namespace qt_side_bar_figures_test
