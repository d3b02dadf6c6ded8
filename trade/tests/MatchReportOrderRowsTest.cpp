// The fills pane's lines gathered into order records: one order per account and order number with its fills, its
// state by what they filled, and only the stock lines of new orders and fills taken.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/MatchReportShowItem.h"
#include "trade/OrderReportRecord.h"
#include "trade/matchreport/MatchReportOrderRows.h"

namespace {

// Feeds hand-made report lines to GatherOrderRecords and GatherFutOptOrderRecords and compares the
// orders that come out. Line builds a stock line and is the base of the futures and options lines
// too, so the cases differ in the fields that matter to them. The lines go in newest first and the
// orders come out oldest first, each with its fills attached. The two functions can read the same
// list, as each takes the lines of its own markets and passes over the others.
constexpr int kNewOrder = 1;
constexpr int kFill = 3;
constexpr int kCancel = 2;
// These are the side codes of the lines; the records use kReportSideBuy and kReportSideSell
// instead, so the expectations below go through a translation.
constexpr int kBuy = 3;
constexpr int kSell = 4;

// The price is a whole number at the market's decimals: two for stocks, so 58900 is 589.00, and
// three for futures and options. The time is HHMMSS as a number.
CMatchReportShowItem Line(int kind, const char* account, const char* no, int side, int price, int quantity,
                          int time, int marketKind = CMatchReportShowItem::kMarketKindStock) {
  CMatchReportShowItem item;
  item.ReportKind = kind;
  item.AccountText = account;
  item.OrderNo = no;
  item.Symbol = "2330.TW";
  item.SideCode = side;
  item.Price = price;
  item.Quantity = quantity;
  item.Date = 20260105;
  item.Time = time;
  item.MarketKind = marketKind;
  return item;
}

// Stock lines count in lots while the order records hold the quantity times the lot size, so
// expected stock quantities are multiplied by this.
int Lot() { return GetOrderLotSize(kOrderReportMarketStock, 0, "2330.TW"); }

}  // namespace

TEST(MatchReportOrderRowsTest, LinesNewestFirstGiveEachOrderWithItsFillsOldestOrderFirst) {
  // As the grids hold them: newest first.
  const std::vector<CMatchReportShowItem> items = {
      Line(kFill, "9801234", "A0002", kSell, 5010, 1, 93100),
      Line(kFill, "9801234", "A0001", kBuy, 59000, 1, 93000),
      Line(kNewOrder, "9801234", "A0002", kSell, 5020, 3, 92900),
      Line(kFill, "9801234", "A0001", kBuy, 58900, 1, 92800),
      Line(kNewOrder, "9801234", "A0001", kBuy, 60000, 2, 92700),
  };
  // A0001 was placed at 92700 and A0002 at 92900, so A0001 comes first although its lines stand
  // lower in the list.
  const std::vector<OrderReportRecord> orders = GatherOrderRecords(items);
  ASSERT_EQ(orders.size(), 2u);
  const struct {
    const char* no;
    int side;
    double price;
    int ordered;
    int state;
    // Oldest fill first: 589.00 of 92800 stands before 590.00 of 93000.
    std::vector<double> fillPrices;
  } kOrders[] = {
      {"A0001", kReportSideBuy, 600.00, 2, kReportStateFilled, {589.00, 590.00}},
      {"A0002", kReportSideSell, 50.20, 3, kReportStatePartlyFilled, {50.10}},
  };
  for (size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(kOrders[i].no);
    const OrderReportRecord& order = orders[i];
    EXPECT_EQ(order.orderNo, kOrders[i].no);
    // The record's symbol has lost the market suffix of the line's 2330.TW.
    EXPECT_EQ(order.symbol, "2330");
    EXPECT_EQ(order.market, kOrderReportMarketStock);
    EXPECT_EQ(order.side, kOrders[i].side);
    EXPECT_DOUBLE_EQ(order.orderPrice, kOrders[i].price);
    EXPECT_EQ(order.orderQty, kOrders[i].ordered * Lot());
    // Filled against ordered lots decides the state: 1 + 1 of 2 is filled, 1 of 3 is partly
    // filled.
    EXPECT_EQ(order.state, kOrders[i].state);
    ASSERT_EQ(order.fills.size(), kOrders[i].fillPrices.size());
    for (size_t f = 0; f < order.fills.size(); ++f) {
      EXPECT_DOUBLE_EQ(order.fills[f].matchPrice, kOrders[i].fillPrices[f]);
      EXPECT_EQ(order.fills[f].matchedQty, Lot());
      EXPECT_GT(order.fills[f].matchTime, order.orderTime) << "the fill came after the order";
    }
  }
  EXPECT_EQ(GetRemainQty(orders[0]), 0);
  // The remainder is compared in lots, without Lot(): 3 ordered less 1 filled leaves 2.
  EXPECT_EQ(GetRemainQty(orders[1]), 2);
}

TEST(MatchReportOrderRowsTest, OnlyStockOrderAndFillLinesCountAndAccountsKeepTheirOrdersApart) {
  CMatchReportShowItem secondLeg = Line(kNewOrder, "9801234", "B0002", kBuy, 60000, 1, 90200);
  secondLeg.IsSecondLeg = true;
  const std::vector<CMatchReportShowItem> items = {
      // The same order number at another account is another order.
      Line(kNewOrder, "9805678", "A0001", kBuy, 60000, 1, 90500),
      // A cancellation line, a futures line and a second leg give no order.
      Line(kCancel, "9801234", "C0001", kBuy, 60000, 1, 90400),
      Line(kNewOrder, "F000123", "B0001", kBuy, 2310000, 1, 90300, 64),
      secondLeg,
      // A fill whose order line has gone stands for an order of what it filled.
      Line(kFill, "9801234", "A0001", kBuy, 59000, 2, 90100),
      // An order without fills is working; a market order's price is none.
      Line(kNewOrder, "9801234", "A0003", kSell, 0, 1, 90000),
  };
  const std::vector<OrderReportRecord> orders = GatherOrderRecords(items);
  // Six lines give three orders. By time they are A0003 at 90000, the fill without its order line
  // at 90100 and the other account's A0001 at 90500.
  ASSERT_EQ(orders.size(), 3u);
  EXPECT_EQ(orders[0].orderNo, "A0003");
  EXPECT_EQ(orders[0].state, kReportStateWorking);
  // A line price of 0 is what makes this a market order.
  EXPECT_EQ(orders[0].priceKind, kReportPriceKindMarket);
  EXPECT_TRUE(orders[0].fills.empty());
  EXPECT_EQ(orders[1].orderNo, "A0001");
  EXPECT_EQ(orders[1].orderQty, 2 * Lot());
  EXPECT_EQ(orders[1].state, kReportStateFilled);
  // The fill tells what was matched at 590.00 but not what was asked for, so the order's price
  // stays 0 while its quantity and state come from the fill.
  EXPECT_DOUBLE_EQ(orders[1].orderPrice, 0);
  ASSERT_EQ(orders[1].fills.size(), 1u);
  EXPECT_EQ(orders[2].orderNo, "A0001");
  EXPECT_TRUE(orders[2].fills.empty()) << "the other account's fill is not this order's";
  EXPECT_EQ(orders[2].orderQty, Lot());
}

// The futures and options lines in contracts at their three decimals: an order of each market with its fills, a
// market order, and a spread whose fill lines give the second leg's fill before the first leg's; the stock lines,
// the cancellations and the second legs by themselves open no order.
TEST(MatchReportOrderRowsTest, FuturesAndOptionsLinesGiveTheirOrdersAndASpreadsFillsAlternateFromTheSecondLeg) {
  constexpr int kFutOpt = CMatchReportShowItem::kMarketKindFutOpt;
  auto futOpt = [](int kind, const char* no, const char* symbol, int side, int price, int quantity, int time,
                   int marketIndex = CMatchReportShowItem::kMarketIndexFutures, char condition = 'R') {
    CMatchReportShowItem item = Line(kind, "0000000", no, side, price, quantity, time, kFutOpt);
    item.Symbol = symbol;
    item.OrderCondition = condition;
    item.MarketIndex = marketIndex;
    item.Channel = "RPT";
    // The line's time also serves as its index and serial, so different lines get different ones.
    // A second leg is a copy and shares them with its first leg.
    item.LineIndex = time;
    item.Serial = time;
    return item;
  };
  // The first leg is taken by value, so spreadOrder and spreadFill can be put in the list
  // unchanged beside their second legs.
  auto secondLeg = [&](CMatchReportShowItem first, const char* symbol, int side, int price) {
    first.IsSecondLeg = true;
    first.Symbol = symbol;
    first.SideCode = side;
    first.Price = price;
    // The second leg carries no quantity of its own, yet its fill is expected with 2 contracts,
    // which must come from the first leg.
    first.Quantity = 0;
    return first;
  };
  const CMatchReportShowItem spreadOrder =
      futOpt(kNewOrder, "S0001", "TXFA7.TF", kBuy, 50000, 2, 90100, CMatchReportShowItem::kMarketIndexFutures, 'F');
  // The first leg's fill price of 45000 is 45 at three decimals.
  const CMatchReportShowItem spreadFill = futOpt(kFill, "S0001", "TXFA7.TF", kBuy, 45000, 2, 90600);
  // Newest first, as the grids hold them.
  const std::vector<CMatchReportShowItem> items = {
      secondLeg(spreadFill, "TXFB7.TF", kSell, 23050000), spreadFill,
      futOpt(kFill, "F0001", "TXF00.TF", kBuy, 23016000, 1, 90500),
      futOpt(kFill, "F0001", "TXF00.TF", kBuy, 23015000, 1, 90400),
      futOpt(kCancel, "F0002", "TXF00.TF", kSell, 0, 1, 90350),
      futOpt(kNewOrder, "F0002", "TXO23000C7.TF", kSell, 0, 3, 90300, CMatchReportShowItem::kMarketIndexOptions, 'I'),
      Line(kNewOrder, "9801234", "A0001", kBuy, 60000, 1, 90250),
      secondLeg(spreadOrder, "TXFB7.TF", kSell, 0), spreadOrder,
      futOpt(kNewOrder, "F0001", "TXF00.TF", kBuy, 23100000, 2, 90000),
  };
  const std::vector<OrderReportRecord> orders = GatherFutOptOrderRecords(items);
  // Oldest first again: F0001 of 90000, S0001 of 90100 and F0002 of 90300. The cancellation line
  // of F0002 neither opens an order nor lowers its remainder of 3.
  ASSERT_EQ(orders.size(), 3u);
  const struct {
    const char* no;
    const char* symbol;
    int market;
    int side;
    double price;
    int priceKind;
    int timeInForce;
    int ordered;
    int state;
    int remain;
    // An ordinary order lists its fills by time. The spread's single fill line gives two entries,
    // the second leg's 23050 and then the first leg's 45.
    std::vector<std::pair<double, int>> fills;  // price and contracts
    std::vector<int> fillSides;
  } kOrders[] = {
      {"F0001", "TXF00", kOrderReportMarketFutures, kReportSideBuy, 23100, 0, kReportTimeInForceROD, 2,
       kReportStateFilled, 0,
       {{23015, 1}, {23016, 1}}, {kReportSideBuy, kReportSideBuy}},
      {"S0001", "TXFA7", kOrderReportMarketTwoLegFutures, kReportSideBuy, 50, 0, kReportTimeInForceFOK, 2,
       kReportStateFilled, 0,
       {{23050, 2}, {45, 2}}, {kReportSideSell, kReportSideBuy}},
      {"F0002", "TXO23000C7", kOrderReportMarketOptions, kReportSideSell, 0, kReportPriceKindMarket,
       kReportTimeInForceIOC, 3, kReportStateWorking, 3, {}, {}},
  };
  for (size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(kOrders[i].no);
    const OrderReportRecord& order = orders[i];
    EXPECT_EQ(order.orderNo, kOrders[i].no);
    EXPECT_EQ(order.symbol, kOrders[i].symbol);
    // The spread's order line has the futures market index like F0001's, but its second leg makes
    // it a two-leg order.
    EXPECT_EQ(order.market, kOrders[i].market);
    EXPECT_EQ(order.side, kOrders[i].side);
    EXPECT_DOUBLE_EQ(order.orderPrice, kOrders[i].price);
    EXPECT_EQ(order.priceKind, kOrders[i].priceKind);
    EXPECT_EQ(order.timeInForce, kOrders[i].timeInForce);
    // Futures and options quantities are not multiplied by a lot size.
    EXPECT_EQ(order.orderQty, kOrders[i].ordered) << "contracts";
    EXPECT_EQ(order.state, kOrders[i].state);
    // The spread has 2 contracts filled on each leg for 2 ordered and still leaves 0, not -2, so
    // the legs are not added up.
    EXPECT_EQ(GetRemainQty(order), kOrders[i].remain);
    ASSERT_EQ(order.fills.size(), kOrders[i].fills.size());
    for (size_t f = 0; f < order.fills.size(); ++f) {
      EXPECT_DOUBLE_EQ(order.fills[f].matchPrice, kOrders[i].fills[f].first) << f;
      EXPECT_EQ(order.fills[f].matchedQty, kOrders[i].fills[f].second) << f;
      // Each fill has its own side: the spread buys the first leg and sells the second, while
      // F0001's fills repeat the order's side.
      EXPECT_EQ(order.fills[f].legSide, kOrders[i].fillSides[f]) << f;
    }
  }
  EXPECT_EQ(orders[1].legSymbol, "TXFB7") << "the spread's second leg";
  EXPECT_EQ(orders[1].legSide, kReportSideSell);
  EXPECT_TRUE(orders[0].legSymbol.empty());
  // The same list read for stocks gives A0001 alone.
  EXPECT_TRUE(GatherOrderRecords(items).size() == 1u) << "the stock line's order only";
}
