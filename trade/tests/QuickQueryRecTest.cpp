// The report rows' cell texts as the row records format them from an order: the quantities of an odd-lot order
// whose cut counts as ordered, prices and price types, the average fill price that is not set, empty times,
// the state's colour, and the grouping and trimming of numbers the cells use.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/base/StrUtil.h"
#include "ext/trade/OrderUtil.h"
#include "trade/reports/QuickFutOptAuthQuery.h"
#include "trade/reports/QuickFutOptMatchQuery.h"
#include "trade/reports/QuickOverseasAuthQuery.h"
#include "trade/reports/QuickOverseasMatchQuery.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/QuickStockMatchQuery.h"
#include "trade/reports/ReportConstants.h"

namespace {

// The records format plain COrder objects, so the string table is all these tests need; no window
// or symbol is created.
class QuickQueryRecTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }
};

// An accepted odd-lot order of 1000 shares, the starting point that each case bends in one or two
// fields.
COrder StockOrder() {
  COrder o;
  o.dealType = kDealTypeStock;
  o.symbolId = "2330.TW";
  o.tradeType = kOrderTradeOdd;
  o.quantity = 1000;
  o.flag = kOrderFlagAccepted;
  return o;
}

}  // namespace

// FormatColumn works on the order handed to it and not on the one the record was built with, so a
// single record can serve all the cases.
TEST_F(QuickQueryRecTest, StockOrderCellsFollowTheirRules) {
  CQuickStockAuthQuery record(std::make_unique<COrder>(), nullptr, kReportViewTrade);
  // Each case pairs a change to the standard order with one column's text. The lambdas capture
  // nothing, which lets them be stored as plain function pointers. Worked numbers: a cut of -200
  // gives 1000 + 200 = 1,200 ordered and 0 cancelled; 300 filled and 200 cancelled leave 1000 -
  // 300 - 200 = 500 open; a regular order's cut of 1000 shares is shown as 1 with the unit word.
  const struct {
    const char* name;
    void (*change)(COrder&);
    int column;
    std::string text;
  } kCases[] = {
      {"an odd lot's negative cut counts as ordered", [](COrder& o) { o.cancelled = -200; },
       CQuickStockAuthQuery::kOrdered, "1,200"},
      {"and is no cancelled quantity", [](COrder& o) { o.cancelled = -200; }, CQuickStockAuthQuery::kCancelled, "0"},
      {"a whole-lot cut is cancelled", [](COrder& o) { o.tradeType = kOrderTradeRegular, o.cancelled = 1000, o.quantity = 3000; },
       CQuickStockAuthQuery::kCancelled, "1" + LoadString(kReportStrUnitWord)},
      {"open is ordered less filled and cancelled", [](COrder& o) { o.filled = 300, o.cancelled = 200; },
       CQuickStockAuthQuery::kOpen, "500"},
      {"a price grouped and trimmed", [](COrder& o) { o.price = 1234.5, o.decimals = 2; }, CQuickStockAuthQuery::kPrice,
       "1,234.5"},
      {"a price type without a price", [](COrder& o) { o.priceKind = kOrderPriceMarket; }, CQuickStockAuthQuery::kPrice,
       LoadString(kReportStrPriceMarket)},
      {"a fixed-price order's price whatever its type", [](COrder& o) { o.tradeType = kOrderTradeFixed, o.price = 580; },
       CQuickStockAuthQuery::kPrice, "580"},
      {"no average fill yet", [](COrder&) {}, CQuickStockAuthQuery::kAverage, "--"},
      {"an average fill", [](COrder& o) { o.avgPrice = 575.25; }, CQuickStockAuthQuery::kAverage, "575.25"},
      {"no report time", [](COrder&) {}, CQuickStockAuthQuery::kReportTime, ""},
      {"no order date", [](COrder&) {}, CQuickStockAuthQuery::kOrderDate, ""},
  };
  for (const auto& c : kCases) {
    // A new order for each case, so that no change carries over to the next one.
    COrder order = StockOrder();
    c.change(order);
    EXPECT_EQ(record.FormatColumn(&order, c.column, 0), c.text) << c.name;
  }
  // A null order gives an empty text.
  EXPECT_EQ(record.FormatColumn(nullptr, CQuickStockAuthQuery::kOrdered, 0), "");
}

// Formatting the state column has a side effect: it also sets the text colour of the record's
// item, and the colour is what this test is about.
TEST_F(QuickQueryRecTest, AStateTheBrokerDidNotAcceptIsRed) {
  CQuickStockAuthQuery record(std::make_unique<COrder>(), nullptr, kReportViewTrade);
  COrder order = StockOrder();
  order.stateText = "委託失敗";
  // Called for the colour alone; the accepted flag from StockOrder leaves it at 0, which is black.
  record.FormatColumn(&order, CQuickStockAuthQuery::kState, 0);
  EXPECT_EQ(record.GetItem(CQuickStockAuthQuery::kState)->GetTextColor(), 0u);
  // Clearing the flags removes the accepted mark. The text stays the same and only the colour
  // changes, so the colour depends on the flag and not on the wording.
  order.flag = 0;
  EXPECT_EQ(record.FormatColumn(&order, CQuickStockAuthQuery::kState, 0), "委託失敗");
  EXPECT_EQ(record.GetItem(CQuickStockAuthQuery::kState)->GetTextColor(), kReportStateRejectedColor);
}

// The price column of a fill reads matchPrice, not the order's price, which is left unset here.
TEST_F(QuickQueryRecTest, AStockFillShowsItsPriceQuantityAndAmount) {
  CQuickStockMatchQuery record(std::make_unique<COrder>(), nullptr, kReportViewTrade);
  COrder fill = StockOrder();
  fill.tradeType = kOrderTradeOdd;
  fill.matchPrice = 575.5;
  fill.decimals = 2;
  fill.quantity = 4000;
  EXPECT_EQ(record.FormatColumn(&fill, CQuickStockMatchQuery::kPrice, 0), "575.5");
  EXPECT_EQ(record.FormatColumn(&fill, CQuickStockMatchQuery::kQuantity, 0), "4,000");
  // 575.5 x 4000 = 2,302,000, grouped and without decimals.
  EXPECT_EQ(record.FormatColumn(&fill, CQuickStockMatchQuery::kAmount, 0), "2,302,000");
  EXPECT_EQ(record.FormatColumn(&fill, CQuickStockMatchQuery::kTime, 0), "");
  // The amount can be formatted by its column number although the record creates no cell for it,
  // so code that fetches items must not expect one there.
  EXPECT_EQ(record.GetItemCount(), CQuickStockMatchQuery::kItems) << "the amount column has no item";
}

// Covers the futures rows, whose second line belongs to the second leg, and then the overseas
// rows. An unset average is "--" for futures, while overseas rows use a text from the string
// table.
TEST_F(QuickQueryRecTest, FuturesAndOverseasCellsFollowTheirRules) {
  CQuickFutOptAuthQuery futures(std::make_unique<COrder>(), nullptr, kReportViewTrade);
  const struct {
    const char* name;
    int priceKind;
    double price;
    // The order time and the report time in seconds, where 0 means not set. When the first is 0
    // the second is shown, and when both are 0 the cell is empty. The expected text for second 1
    // is formatted through CTime as well, so it does not depend on the machine's time zone.
    std::int64_t time, second;
    int column, line;
    std::string text;
  } kFutures[] = {
      {"a market order without a price", kReportFutPriceMarket, 0.0, 0, 0, CQuickFutOptAuthQuery::kPrice, 0,
       LoadString(kReportStrFutMarketPrice)},
      {"a range market order without a price", kReportFutPriceRange, 0.0, 0, 0, CQuickFutOptAuthQuery::kPrice, 0,
       LoadString(kReportStrFutRangePrice)},
      {"a limit-up order's zero price", kOrderPriceLimitUp, 0.0, 0, 0, CQuickFutOptAuthQuery::kPrice, 0, "0"},
      {"a market order with a price", kReportFutPriceMarket, 17000.0, 0, 0, CQuickFutOptAuthQuery::kPrice, 0, "17000"},
      {"no average fill", kOrderPriceLimit, 1.0, 0, 0, CQuickFutOptAuthQuery::kAverage, 0, "--"},
      {"no times", kOrderPriceLimit, 1.0, 0, 0, CQuickFutOptAuthQuery::kTime, 0, ""},
      {"the second time when the order time is not set", kOrderPriceLimit, 1.0, 0, 1, CQuickFutOptAuthQuery::kTime, 0,
       CTime(static_cast<std::time_t>(1)).Format("%H:%M:%S")},
      {"the second line shows no price", kOrderPriceLimit, 1.0, 0, 0, CQuickFutOptAuthQuery::kPrice, 1, ""},
  };
  for (const auto& c : kFutures) {
    COrder order;
    order.dealType = kDealTypeFutures;
    order.priceKind = c.priceKind;
    order.price = c.price;
    // No decimals, so 17000.0 is shown as 17000; futures prices are not grouped, unlike the stock
    // prices above.
    order.decimals = 0;
    order.time = c.time;
    order.reportTime = c.second;
    order.flag = kOrderFlagAccepted;
    EXPECT_EQ(futures.FormatColumn(&order, c.column, c.line), c.text) << c.name;
  }
  COrder twoLeg;
  twoLeg.dealType = kDealTypeFuturesCombo;
  twoLeg.symbolId = "TXFL4.TF";
  twoLeg.symbolId2 = "TXFM4.TF";
  EXPECT_EQ(futures.FormatColumn(&twoLeg, CQuickFutOptAuthQuery::kSymbol, 1), "TXFM4") << "the second leg's row";

  CQuickOverseasAuthQuery overseas(std::make_unique<COrder>(), nullptr, kReportViewTrade);
  CQuickOverseasMatchQuery overseasFill(std::make_unique<COrder>(), nullptr, kReportViewTrade);
  // One order is changed step by step from here on, so the order of the checks matters: the price
  // texts are read while no price is set.
  COrder hk;
  hk.dealType = kDealTypeHongKong;
  hk.quantity = 4000;
  EXPECT_EQ(overseas.FormatColumn(&hk, CQuickOverseasAuthQuery::kAverage, 0), LoadString(kReportStrNoPrice));
  EXPECT_EQ(overseas.FormatColumn(&hk, CQuickOverseasAuthQuery::kPrice, 0), LoadString(kReportStrNoPrice));
  EXPECT_EQ(overseas.FormatColumn(&hk, CQuickOverseasAuthQuery::kOrdered, 0), "4,000") << "shares, never lots";
  EXPECT_EQ(overseas.FormatColumn(&hk, CQuickOverseasAuthQuery::kTime, 0), "");
  // The auction price kind is shown in brackets after the side.
  hk.priceKind = kReportOverseasPriceAuction;
  hk.side = kOrderSideSell;
  EXPECT_EQ(overseas.FormatColumn(&hk, CQuickOverseasAuthQuery::kSide, 0), "賣出(" + LoadString(kReportStrAuction) + ")");
  EXPECT_EQ(overseasFill.FormatColumn(&hk, CQuickOverseasMatchQuery::kPrice, 0), LoadString(kReportStrNoPrice));
  // 300.2 x 400 = 120,080.00. The overseas amount keeps two decimals, where the stock fill's
  // amount above shows none.
  hk.matchPrice = 300.2;
  hk.decimals = 2;
  hk.quantity = 400;
  EXPECT_EQ(overseasFill.FormatColumn(&hk, CQuickOverseasMatchQuery::kAmount, 0), "120,080.00");
}

// Checks the two text helpers directly, without a record or the string table.
TEST(ReportNumberTextTest, NumbersAreGroupedAndTrimmed) {
  // With -1 the fraction stays as it is. Otherwise it is padded or cut to the given length, never
  // rounded: 999 becomes 999.00, and 1000.129 becomes 1,000.12 and not 1,000.13. The minus sign
  // does not count as a digit when the commas are placed, 100000 gets no leading comma, and a text
  // that is no number comes back unchanged.
  const struct {
    std::string text;
    int decimals;
    std::string grouped;
  } kGroups[] = {{"1234567.5", -1, "1,234,567.5"}, {"-1234", -1, "-1,234"}, {"999", 2, "999.00"},
                 {"1000.129", 2, "1,000.12"},      {"12.5", 0, "12"},       {"abc", -1, "abc"},
                 {"100000", -1, "100,000"},        {"0.5", -1, "0.5"}};
  for (const auto& c : kGroups) EXPECT_EQ(COrderUtil::ConvertNumber(c.text, c.decimals), c.grouped) << c.text;
  // Zeros are trimmed only after a decimal point, and the point goes too when nothing follows it:
  // 17000.00 becomes 17000, while 17000 keeps its own zeros. Commas already in the text are kept.
  const struct {
    std::string text, trimmed;
  } kTrims[] = {{"580.500", "580.5"}, {"17000.00", "17000"}, {"17000", "17000"}, {"1,234.50", "1,234.5"}, {"0.0", "0"}};
  for (const auto& c : kTrims) EXPECT_EQ(CStrUtil::TrimNumberString(c.text), c.trimmed) << c.text;
}
