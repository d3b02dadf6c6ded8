// The order records' quantities in trading units: the lot of an order by its market and type over the simulated
// market's symbols, the remaining quantity of plain and two-leg orders, and the market of a display id.

#include <string>

#include <gtest/gtest.h>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealLotSize.h"
#include "ext/base/RcFile.h"
#include "trade/OrderReportRecord.h"

namespace {

class OrderReportRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(3); }
};

OrderReportRecord Order(int market, int type, const char* symbol, int ordered, int matched, std::vector<int> fills) {
  OrderReportRecord record;
  record.market = market;
  record.orderType = type;
  record.symbol = symbol;
  record.orderQty = ordered;
  record.matchedQty = matched;
  for (int qty : fills) {
    OrderReportRecord fill;
    fill.kind = kOrderReportFill;
    fill.matchedQty = qty;
    record.fills.push_back(fill);
  }
  return record;
}

}  // namespace

TEST_F(OrderReportRecordTest, TheRemainingQuantityCountsTradingUnits) {
  ASSERT_EQ(GetDisplaySymbolId("2330"), "2330.TW") << "the market data names the trade code's symbol";
  ASSERT_EQ(QuoteLotSize("2330.TW"), 1000) << "a board lot of the listed stock";
  struct Row {
    const char* name;
    OrderReportRecord order;
    int lot, remaining;
  };
  const Row kRows[] = {
      {"a two-leg order: both legs report their fills", Order(kOrderReportMarketTwoLegOptions, 0, "TXO", 5, 1, {2}), 1, 4},
      {"a two-leg futures order, odd fills truncate", Order(kOrderReportMarketTwoLegFutures, 0, "MTX", 6, 0, {1, 2, 2}), 1,
       4},
      {"board lots of a stock", Order(kOrderReportMarketStock, 0, "2330", 3000, 0, {}), 1000, 3},
      {"board lots partly filled", Order(kOrderReportMarketStock, 0, "2330", 5000, 1000, {1000}), 1000, 3},
      {"an odd-lot order counts shares", Order(kOrderReportMarketStock, kReportOrderTypeOddLot, "2330", 300, 0, {}), 1, 300},
      {"an emerging order elsewhere than the stock market", Order(kOrderReportMarketEmerging, kReportOrderTypeEmerging, "8888", 700, 200, {}),
       1, 500},
      {"a symbol the market data does not know trades in ones", Order(kOrderReportMarketStock, 0, "NOSUCH", 40, 0, {}), 1,
       40},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetOrderLotSize(row.order.market, row.order.orderType, GetDisplaySymbolId(row.order.symbol)), row.lot);
    EXPECT_EQ(GetRemainQty(row.order), row.remaining);
  }
  EXPECT_TRUE(IsSpreadMarket(kOrderReportMarketTwoLegOptions));
  // A quantity cell: board lots of a stock in lots without a mark, an odd-lot or emerging order's shares as they
  // are behind the shares' mark.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  ASSERT_FALSE(LoadString(47099).empty());
  const struct {
    OrderReportRecord order;
    long long shares;
    int units;
    bool marked;
  } kCells[] = {{Order(kOrderReportMarketStock, 0, "2330", 3000, 0, {}), 3000, 3, false},
                {Order(kOrderReportMarketStock, kReportOrderTypeOddLot, "2330", 300, 0, {}), 300, 300, true},
                {Order(kOrderReportMarketEmerging, kReportOrderTypeEmerging, "8888", 700, 0, {}), 700, 700, true},
                {Order(kOrderReportMarketOptions, 0, "TXO", 4, 0, {}), 4, 4, false}};
  for (const auto& cell : kCells) {
    SCOPED_TRACE(cell.shares);
    EXPECT_EQ(GetQuantityInUnits(cell.order, cell.shares), cell.units);
    EXPECT_EQ(GetQuantityPrefix(cell.order.orderType), cell.marked ? LoadString(47099) : std::string());
  }
  EXPECT_FALSE(IsSpreadMarket(kOrderReportMarketOptions));
  EXPECT_TRUE(IsShareUnitType(kReportOrderTypeEmerging));
  EXPECT_FALSE(IsShareUnitType(0));
}

TEST(OrderReportRecordMarketTest, TheMarketOfADisplayIdIsItsLastPart) {
  struct Row {
    const char* id;
    int market;
  };
  const Row kRows[] = {{"2330.TW", kOrderReportMarketStock},    {"6488.TE", kOrderReportMarketEmerging}, {"0700.HK", kOrderReportMarketHongKong},
                       {"A.B.HK", kOrderReportMarketHongKong},  {"2330", kOrderReportMarketStock},     {"X.US", kOrderReportMarketStock},
                       {"", kOrderReportMarketStock},           {"HK.TW", kOrderReportMarketStock}};
  for (const Row& row : kRows) EXPECT_EQ(GetMarketOfSymbolId(row.id), row.market) << row.id;
  const OrderReportRecord fresh;
  EXPECT_EQ(fresh.kind, kOrderReportNew);
  EXPECT_EQ(fresh.side, 'N');
  EXPECT_EQ(fresh.orderType, 999);
  EXPECT_EQ(fresh.timeInForce, 4);
  EXPECT_EQ(fresh.market, 99);
  EXPECT_EQ(fresh.condition, ' ');
}

// The rows' words for the sides and credit kinds, from the strings of the program's language; nothing for a side
// or a kind the reports do not name.
TEST(OrderReportWordsTest, SidesAndCreditKindsTakeTheirWords) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const struct {
    int side;
    const char* text;
  } kSides[] = {{kReportSideBuy, "買進"}, {kReportSideSell, "賣出"}, {kReportSideNone, ""}, {'b', ""}, {0, ""}};
  for (const auto& row : kSides) EXPECT_EQ(GetSideText(row.side), row.text) << row.side;
  const struct {
    int credit;
    const char* text;
  } kCredits[] = {{kReportCreditCash, "現股"}, {kReportCreditMarginPurchase, "融資"}, {kReportCreditShortSale, "融券"},
                  {1, ""}, {-1, ""}};
  for (const auto& row : kCredits) EXPECT_EQ(GetCreditText(row.credit), row.text) << row.credit;
}
