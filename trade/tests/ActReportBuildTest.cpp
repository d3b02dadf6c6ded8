// The order and fill notices' builders over the report forms a broker sends: dynamic data of kinds 3, 4 and 6
// and the fixed-width lines of types 1 to 6, with the act-report configuration of a trade service read from
// its server entry. No market data runs here: a symbol code stays as reported and a lot size is unknown (the
// builders then take lots of 1000).

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "trade/notices/ActReportBuild.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/tests/OneTradeService.h"

namespace {

constexpr const char* kBuildTsid = "NOTICE1";

// The report statuses of the service: per report market, code|flags|show|text.
const std::string kBuildTables =
    "<Value Name=\"ActReport1\">1|0x1|1|委託成功;2|0x21|1|刪單成功;4|0x5|1|成交;5|0x41|1|減量成功</Value>"
    "<Value Name=\"ActReport2\">1|0x1001|1|委託;4|0x5|1|成交</Value>"
    "<Value Name=\"ActReport3\">1|0x21|1|刪單;2|0x81|1|失敗;3|0xA1|1|失敗刪單</Value>"
    "<Value Name=\"ActReport4\">4|0x5|1|成交</Value>";

// A fixed-width line of n blanks with the given fields written in.
class Line {
 public:
  explicit Line(std::size_t n) : text_(n, ' ') {}
  Line& Put(std::size_t pos, const std::string& value) {
    text_.replace(pos, value.size(), value);
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class ActReportBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service_.Start(kBuildTsid, 1 | 2, kBuildTables));
    source_.tsid = kBuildTsid;
    source_.accountId = "9801234";
    source_.secondText = "K1";
    source_.owner = 0;
    source_.config = GetActReportConfig(kBuildTsid);
    ASSERT_NE(source_.config, nullptr);
  }
  OneTradeService service_;
  ActReportSource source_;
};

TEST_F(ActReportBuildTest, DynamicSecuritiesReportsGiveTheirKindsTimesAndQuantities) {
  const struct {
    const char* name;
    MsgFieldMap body;
    BOOL built;
    int orderKind, dealType, ms;
    int quantity, filled, cancelled, changed;
  } cases[] = {
      {"an accepted emerging order",
       {{1, "1"}, {5, "4"}, {4, " B0001 "}, {30, "20261220"}, {59, "101500.5"}, {9, "6548"}, {22, "3"}},
       TRUE, 9, kDealTypeEmerging, 500, 3, 0, 0, 0},
      {"a fill to the millisecond", {{1, "4"}, {5, "1"}, {30, "20261220"}, {59, "101500125"}, {22, "0002"}},
       TRUE, 0, kDealTypeStock, 125, 0, 2, 0, 0},
      {"no fraction: the plain time", {{1, "2"}, {30, "20261220"}, {31, "101500"}, {22, "1"}},
       TRUE, 0, kDealTypeStock, 0, 0, 0, 1, 0},
      {"a quantity cut", {{1, "5"}, {5, "2"}, {30, "20261220"}, {31, "101500"}, {22, "4"}, {23, "5"}},
       TRUE, 1, kDealTypeStock, 0, 4, 0, 0, 1},
      {"shares of a lot order's fill", {{1, "4"}, {5, "1"}, {30, "20261220"}, {31, "101500"}, {22, "3000"}, {33, "1"}},
       TRUE, 0, kDealTypeStock, 0, 0, 3, 0, 0},
      {"a fill with its order's quantity", {{1, "4"}, {5, "1"}, {30, "20261220"}, {31, "101500"}, {22, "2"}, {23, "5"}},
       TRUE, 0, kDealTypeStock, 0, 5, 2, 0, 0},
      {"shares of a lot order's fill and of its order",
       {{1, "4"}, {5, "1"}, {30, "20261220"}, {31, "101500"}, {22, "3000"}, {23, "5000"}, {33, "1"}}, TRUE, 0,
       kDealTypeStock, 0, 5, 3, 0, 0},
      {"class 1 is not notified", {{1, "4"}, {35, "1"}}, FALSE, 0, 0, 0, 0, 0, 0, 0},
      {"class 3 is not notified", {{1, "4"}, {35, "3"}}, FALSE, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    COrder order;
    ASSERT_EQ(CActReportBuild::BuildOrderFromDynamic(kDynamicKindStock, c.body, &order, source_), c.built);
    if (!c.built) continue;
    EXPECT_EQ(order.orderKind, c.orderKind);
    EXPECT_EQ(order.dealType, c.dealType);
    EXPECT_EQ(order.marketClass, kReportMarketClassStock);
    EXPECT_EQ(order.preciseMs, c.ms);
    EXPECT_NE(order.time, 0);
    EXPECT_EQ(order.time, order.preciseTime);
    EXPECT_EQ(order.quantity, c.quantity);
    EXPECT_EQ(order.filled, c.filled);
    EXPECT_EQ(order.cancelled, c.cancelled);
    EXPECT_EQ(order.changed, c.changed);
    EXPECT_EQ(order.account, "9801234");
    EXPECT_EQ(order.account2, "K1");
    EXPECT_EQ(order.tsid, kBuildTsid);
  }
  COrder order;
  ASSERT_TRUE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindStock, cases[0].body, &order, source_));
  EXPECT_EQ(order.orderNo, "B0001");
  EXPECT_EQ(order.symbolId, "6548") << "no market data: the code as reported";
  EXPECT_EQ(order.statusText, "委託成功");
  EXPECT_EQ(order.reportFlags, kActReportOrder);
  EXPECT_FALSE(CActReportBuild::BuildOrderFromDynamic(5, cases[0].body, &order, source_)) << "kind 5";
  EXPECT_FALSE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindStock, cases[0].body, nullptr, source_));
}

TEST_F(ActReportBuildTest, DynamicFuturesSpreadFillsSumOrSubtractTheirLegPrices) {
  const struct {
    const char* name;
    const char* product;
    const char* leg2;
    const char* side2;
    int dealType, orderKind;
    double price;
  } cases[] = {
      {"both legs bought", "F", "TXFM6", "B", kDealTypeFuturesCombo, kReportKindFuturesSpread, 30.5 + 12.25},
      {"bought and sold", "F", "TXFM6", "S", kDealTypeFuturesCombo, kReportKindFuturesSpread, 30.5 - 12.25},
      {"an option pair", "O", "TXO2", "S", kDealTypeOptionPair, kReportKindOptionSpread, 30.5 - 12.25},
      {"one future", "F", "", "", kDealTypeFutures, kReportKindFutures, 12.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MsgFieldMap body{{1, "4"}, {12, c.product}, {30, "20261220"}, {31, "133000"}, {10, "TXFL6"}, {15, "B"},
                     {19, "12.25"}, {16, c.side2}, {20, "30.5"}, {7, "M"}, {14, "2"}, {22, "2"}};
    if (*c.leg2 != '\0') body[11] = c.leg2;
    COrder order;
    ASSERT_TRUE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindFutures, body, &order, source_));
    EXPECT_EQ(order.dealType, c.dealType);
    EXPECT_EQ(order.orderKind, c.orderKind);
    EXPECT_EQ(order.marketClass, kReportMarketClassGrouped);
    EXPECT_DOUBLE_EQ(order.price, c.price);
    EXPECT_EQ(order.filled, 2);
    EXPECT_EQ(order.priceKind, kOrderPriceMarket);
    EXPECT_EQ(order.openClose, 3);
    EXPECT_EQ(order.symbolId2, c.leg2);
  }
  // An order report of futures takes the order quantity by its own flag; a day of no date is refused.
  COrder order;
  MsgFieldMap accepted{{1, "1"}, {12, "F"}, {30, "20261220"}, {31, "133000"}, {22, "7"}};
  ASSERT_TRUE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindFutures, accepted, &order, source_));
  EXPECT_EQ(order.quantity, 7);
  accepted[30] = "18991231";
  EXPECT_FALSE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindFutures, accepted, &order, source_));
  accepted[30] = "20261220";
  accepted[31] = "246000";
  EXPECT_FALSE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindFutures, accepted, &order, source_));
  // Kind 6 reads its side from digits.
  MsgFieldMap emerging{{1, "4"}, {30, "20261220"}, {31, "090000"}, {8, "3"}, {22, "5"}, {18, "45.5"}};
  ASSERT_TRUE(CActReportBuild::BuildOrderFromDynamic(kDynamicKindEmerging, emerging, &order, source_));
  EXPECT_EQ(order.side, kOrderSideBuy);
  EXPECT_EQ(order.dealType, kDealTypeEmerging);
  EXPECT_EQ(order.orderKind, kReportKindEmerging);
  EXPECT_EQ(order.filled, 5);
}

TEST_F(ActReportBuildTest, ReportTimesKeepTheirFractionAndRefuseWhatIsNoTime) {
  const struct {
    const char* date;
    const char* time;
    bool valid;
    int ms;
  } cases[] = {{"20261220", "101500.5", true, 500},  {"20261220", "101500125", true, 125},
               {"20261220", "10 15 00.12", true, 120}, {"20261220", "101500", true, 0},
               {"2026122", "101500", false, 0},       {"20261220", "10150", false, 0},
               {"20261320", "101500", false, 0},      {"20261220", "106000", false, 0},
               {"18991231", "101500", false, 0},      {"", "", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    const ReportTime t = CActReportBuild::ParseReportTime(c.date, c.time);
    EXPECT_EQ(t.seconds != 0, c.valid);
    EXPECT_EQ(t.ms, c.ms);
    if (c.valid) {
      EXPECT_EQ(t.fileTime, static_cast<std::uint64_t>(t.seconds + kFileTimeEpochOffset) * kFileTimeTicksPerSecond +
                                static_cast<std::uint64_t>(c.ms) * 10000u);
    }
  }
  EXPECT_EQ(CActReportBuild::MapOrderKind('2'), 1);
  EXPECT_EQ(CActReportBuild::MapOrderKind('3'), 2);
  EXPECT_EQ(CActReportBuild::MapOrderKind('4'), 9);
  EXPECT_EQ(CActReportBuild::MapOrderKind('1'), 0);
}

// The futures line: its price at 180 when the line reaches there, else at 39; a line far shorter than its
// longest record (100 characters) reads its missing fields as blanks and still builds.
TEST_F(ActReportBuildTest, FuturesLinesTakeTheirPriceByLengthAndShortLinesReadBlanks) {
  auto futuresLine = [](std::size_t n) {
    Line l(n);
    l.Put(0, "04").Put(2, "F").Put(3, "04").Put(19, "F0001").Put(24, "B").Put(25, "L").Put(28, "TXFL6");
    l.Put(70, "0003").Put(78, "20261220").Put(86, "133000");
    if (n > 48) l.Put(39, "0017150500");
    if (n >= 192) l.Put(180, "000171600000");
    return l.Text();
  };
  const struct {
    std::size_t length;
    double price;
  } cases[] = {{180, 17150.5}, {204, 17160.0}, {100, 17150.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    COrder order;
    ASSERT_TRUE(CActReportBuild::BuildOrderFromInstant(4, futuresLine(c.length), &order, source_));
    EXPECT_DOUBLE_EQ(order.price, c.price);
    EXPECT_EQ(order.filled, 3);
    EXPECT_EQ(order.dealType, kDealTypeFutures);
    EXPECT_EQ(order.orderNo, "F0001");
  }
  // A line that ends inside the long price (185 characters) reads the rest of it as blanks.
  COrder cut;
  ASSERT_TRUE(CActReportBuild::BuildOrderFromInstant(4, Line(185).Put(0, "04").Put(3, "04").Put(78, "20261220")
                                                            .Put(86, "133000").Put(180, "00017").Text(),
                                                     &cut, source_));
  EXPECT_DOUBLE_EQ(cut.price, 17.0);
  COrder excluded;
  EXPECT_FALSE(CActReportBuild::BuildOrderFromInstant(4, Line(180).Put(112, "1").Text(), &excluded, source_));
}

TEST_F(ActReportBuildTest, OverseasLinesSplitTheirFourQuantities) {
  const struct {
    const char* status;  // market 3: 1 cancel (0x21), 2 failed (0x81), 3 failed with cancel (0xA1)
    int b, c, d;
    int cancelled;
  } cases[] = {{"01", 10, 4, 6, 4}, {"01", 10, 7, 6, 0}, {"01", 4, 0, 6, 0}, {"01", 0, 0, 0, 0},
               {"02", 10, 4, 6, 0}, {"03", 10, 4, 6, 4},
               // A broken line's negative quantities cancel nothing (their difference would not fit an int).
               {"01", 2000000000, -5, -2000000000, 0}, {"01", 10, -4, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.b) + "/" + std::to_string(c.c) + "/" +
                 std::to_string(c.d));
    Line l(160);
    l.Put(0, "01").Put(16, c.status).Put(30, "H0000001").Put(38, "20261220").Put(46, "093000");
    l.Put(52, "00000000012").Put(63, "0000035050000").Put(77, "B").Put(78, "00700");
    l.Put(100, StrFormat("%011d", c.b)).Put(111, StrFormat("%011d", c.c)).Put(122, StrFormat("%011d", c.d));
    l.Put(146, "HKD");
    COrder order;
    ASSERT_TRUE(CActReportBuild::BuildOrderFromInstant(1, l.Text(), &order, source_));
    EXPECT_EQ(order.cancelled, c.cancelled);
    EXPECT_EQ(order.quantity, 12);
    EXPECT_EQ(order.changed, c.b);
    EXPECT_EQ(order.filled, c.c);
    EXPECT_DOUBLE_EQ(order.price, 35.05);
    EXPECT_EQ(order.dealType, kDealTypeHongKong);
    EXPECT_EQ(order.currency, "HKD");
    EXPECT_FALSE(order.extraFlag);
  }
}

TEST_F(ActReportBuildTest, SecuritiesLinesMultiplyByTheirUnit) {
  const struct {
    char kind;
    char unitDigit;
    int filled;
  } cases[] = {{'1', '1', 3000}, {'2', '0', 3}, {'4', '0', 3}, {'1', '0', 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.kind) + c.unitDigit);
    Line l(130);
    l.Put(0, "03").Put(2, "04").Put(15, "S0001").Put(20, std::string(1, c.kind)).Put(21, "0").Put(22, "2330");
    l.Put(28, "00059000").Put(37, "B").Put(38, "00000003").Put(54, "20261220").Put(62, "101500");
    l.Put(112, std::string(1, c.unitDigit));
    COrder order;
    ASSERT_TRUE(CActReportBuild::BuildOrderFromInstant(3, l.Text(), &order, source_));
    EXPECT_EQ(order.filled, c.filled);
    EXPECT_DOUBLE_EQ(order.price, 590.0);
    EXPECT_EQ(order.reportFlags, kActReportOrder | kActReportFill);
  }
  COrder order;
  EXPECT_FALSE(CActReportBuild::BuildOrderFromInstant(3, Line(130).Put(93, "3").Text(), &order, source_));
  EXPECT_FALSE(CActReportBuild::BuildOrderFromInstant(7, Line(130).Text(), &order, source_));
}

}  // namespace
