// Prices to whole numbers: half away from zero, immune to the binary error of a product, clamped at the ends.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderAmount.h"
#include "ext/trade/OrderUtil.h"

namespace {

TEST(OrderUtilTest, Double2LongRoundsHalfAwayFromZero) {
  struct Row {
    double value;
    long expected;
  };
  const Row rows[] = {
      {100.15 * 100, 10015},  // 10014.999999999998
      {2.675 * 100, 268},     // 267.49999999999997
      {1040.0 * 100, 104000}, {0.5, 1},        {-0.5, -1},  {1.4999, 1}, {-1.4999, -1},
      {23015.0, 23015},       {0.0, 0},        {-17.55 * 100, -1755},
      {1e30, std::numeric_limits<long>::max()}, {-1e30, std::numeric_limits<long>::min()},
      {std::nan(""), 0},
  };
  for (const Row& row : rows) EXPECT_EQ(COrderUtil::Double2Long(row.value), row.expected) << row.value;
}

TEST(OrderUtilTest, AHandedDealKindBecomesTheLibrarysDealTypeAndItsMarketCode) {
  struct Row {
    int handedKind;
    const char* symbol;
    int dealType;
    const char* marketCode;
  };
  const Row rows[] = {
      {kHandedDealStock, "2330.TW", kDealTypeStock, ""},
      {kHandedDealFutures, "TXFL4.TF", kDealTypeFutures, ""},
      {kHandedDealOption, "TXO17000L4.TF", kDealTypeOption, ""},
      {kHandedDealEmerging, "6123.TW", kDealTypeEmerging, ""},
      {kHandedDealFuturesCombo, "TXFL4/TXFM4.TF", kDealTypeFuturesCombo, ""},
      {kHandedDealHongKong, "0700.HK", kDealTypeHongKong, "HK"},
      {kHandedDealHongKong, "0700", kDealTypeHongKong, ""},  // no market part to name
      {7, "2330.TW", kDealTypeNone, ""},
  };
  for (const Row& row : rows) {
    const int dealType = COrderUtil::Transform(row.handedKind);
    EXPECT_EQ(dealType, row.dealType) << row.handedKind;
    EXPECT_EQ(COrderUtil::Convert(dealType, row.symbol), row.marketCode) << row.symbol;
  }
}

// An order report's trade-type digit and order-type code become the order's trade type and order type.
TEST(OrderUtilTest, AnOrderReportsTradeTypeAndOrderTypeCodesBecomeTheOrders) {
  const struct {
    int digit;
    int tradeType;
  } digits[] = {{0, kOrderTradeRegular}, {1, kOrderTradeOdd}, {2, kOrderTradeFixed}, {7, kOrderTradeRegular}};
  for (const auto& d : digits)
    EXPECT_EQ(COrderUtil::Transform(static_cast<HVP_EMGType>(d.digit)), d.tradeType) << d.digit;
  const struct {
    int code;
    int orderType;
  } codes[] = {{0, 0}, {1, 1}, {3, 3}, {6, 6}, {16, 3}, {7, kOrderTypeNone}, {-1, kOrderTypeNone}};
  for (const auto& c : codes) EXPECT_EQ(COrderUtil::ConvertHVP_OT_ForActRep(c.code), c.orderType) << c.code;
}

}  // namespace

// What a confirmation says an order is worth: price times shares for securities at the price's decimals, digits
// grouped by thousands; nothing for a market order, an order without price or quantity, or a futures order
// whose contract's points value the market data has not given (here there is no market data at all).
TEST(OrderUtilTest, AnOrdersAmountIsItsPriceTimesItsSharesOrNothing) {
  struct Row {
    int dealType;
    int priceKind;
    double price;
    int quantity;
    int decimals;
    const char* expected;
  };
  const Row rows[] = {
      {kDealTypeStock, kOrderPriceLimit, 950, 2000, 0, "1,900,000"},
      {kDealTypeStock, kOrderPriceLimit, 12.35, 1500, 2, "18,525.00"},
      {kDealTypeStock, kOrderPriceLimit, 0.01, 7, 2, "0.07"},
      {kDealTypeHongKong, kOrderPriceLimit, 320.2, 100, 1, "32,020.0"},
      {kDealTypeStock, kOrderPriceMarket, 950, 2000, 0, ""},
      {kDealTypeStock, kOrderPriceLimit, 0, 2000, 0, ""},
      {kDealTypeStock, kOrderPriceLimit, 950, 0, 0, ""},
      {kDealTypeFutures, kOrderPriceLimit, 22000, 1, 0, ""},
  };
  for (const Row& row : rows) {
    COrder order;
    order.dealType = row.dealType;
    order.symbolId = row.dealType == kDealTypeFutures ? "TXF00.TF" : "2330.TW";
    order.priceKind = row.priceKind;
    order.price = row.price;
    order.quantity = row.quantity;
    order.decimals = row.decimals;
    EXPECT_EQ(OrderAmountText(order), row.expected) << row.price << " x " << row.quantity;
  }
}
