// The three lines of an order or fill notice, per deal kind: the status line (the service's status text, else
// the action and its result, or for a fill whether it completed the order), the account line and the
// instrument line with the report's details, with the trade service's price format.

#include <gtest/gtest.h>

#include <string>

#include "app/FrameMgr.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "trade/notices/ActReportConstants.h"

namespace {

class FrameMgrActReportTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    saved_ = GetActReportConfigMgr();
    SetActReportConfigMgr(&configs_);
  }
  void TearDown() override { SetActReportConfigMgr(saved_); }

  CActReportConfigMgr configs_;
  CActReportConfigMgr* saved_ = nullptr;
};

COrder Order(int dealType, int flags) {
  COrder o;
  o.dealType = dealType;
  o.reportFlags = flags;
  o.tsid = "TESTTS";
  o.account = "9801234";
  o.orderNo = "B0001";
  o.side = kOrderSideBuy;
  o.decimals = 2;
  return o;
}

TEST_F(FrameMgrActReportTextTest, SecuritiesLinesFollowTheReportsKind) {
  struct Case {
    const char* what;
    int dealType, flags, quantity, filled, cancelled, changed;
    double price;
    int priceKind, tradeType;
    const char* status;
    const char* line1;
    const char* line2;
    const char* line3;
  };
  const int fill = kActReportOrder | kActReportFill;
  const Case cases[] = {
      {"a fill of all that was left", kDealTypeStock, fill, 1000, 1000, 0, 0, 590, 0, 0, "", "全部成交",
       "\n9801234 B0001", "\n買進 2330 台積電 1,000 張 @ 590 元"},
      {"a fill of part of it", kDealTypeStock, fill, 1000, 400, 0, 0, 590.5, 0, 0, "", "部分成交",
       "\n9801234 B0001", "\n買進 2330 台積電 400 張 @ 590.5 元"},
      {"a fill after a cancel completes the rest", kDealTypeStock, fill, 1000, 600, 400, 0, 590, 0, 0, "",
       "全部成交", "\n9801234 B0001", "\n買進 2330 台積電 600 張 @ 590 元"},
      {"a change that takes off", kDealTypeStock, kActReportOrder | kActReportQtyChange, 3000, 0, 0, -2000, 590, 0,
       0, "", "改量成功", "\n9801234 B0001", "\n買進 2330 台積電 減少 2,000 張，剩餘 3,000 張"},
      {"a change that adds, failed, has no detail", kDealTypeStock,
       kActReportOrder | kActReportQtyChange | kActReportFailed, 3000, 0, 0, 1000, 590, 0, 0, "", "改量失敗",
       "\n9801234 B0001", "\n買進 2330 台積電 "},
      {"a new order at the limit-down price", kDealTypeStock, kActReportNewOrder | kActReportFailed, 2, 0, 0, 0, 0,
       kOrderPriceLimitDown, kOrderTradeRegular, "", "新單失敗", "\n9801234", "\n買進 2330 台積電 2 張 @ 跌停 "},
      {"an odd-lot cancel counts shares", kDealTypeStock, kActReportOrder | kActReportCancel, 500, 0, 300, 0, 590, 0,
       kOrderTradeOdd, "", "刪單成功", "\n9801234 B0001", "\n零股買進 2330 台積電 刪單 300 股"},
      {"another report of a failed order has no number", kDealTypeStock, kActReportFailed, 5, 0, 2, 0, 590, 0, 0,
       "", "委託失敗", "\n9801234 ", "\n買進 2330 台積電 3 張 @ 590 元"},
      {"the service's status text wins", kDealTypeStock, fill, 1000, 400, 0, 0, 590, 0, 0, "成交", "成交",
       "\n9801234 B0001", "\n買進 2330 台積電 400 張 @ 590 元"},
      {"an emerging change keeps its sign", kDealTypeEmerging, kActReportOrder | kActReportQtyChange, 3000, 0, 0,
       -2000, 0, 0, 0, "", "改量成功", "\n9801234 B0001", "\n買進 2330 台積電 增加 -2,000 股，剩餘 3,000 股"},
      {"an emerging order shows its price even at 0", kDealTypeEmerging, kActReportOrder, 3000, 0, 0, 0, 0,
       kOrderPriceLimitDown, 0, "", "委託成功", "\n9801234 B0001", "\n買進 2330 台積電 3,000 股 @ 0 元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    COrder o = Order(c.dealType, c.flags);
    o.symbolId = "2330.TW";
    o.symbolName = "台積電";
    o.quantity = c.quantity;
    o.filled = c.filled;
    o.cancelled = c.cancelled;
    o.changed = c.changed;
    o.price = c.price;
    o.priceKind = c.priceKind;
    o.tradeType = c.tradeType;
    o.statusText = c.status;
    ReportContent content;
    ASSERT_TRUE(CFrameMgr::FormatReportContent(o, &content, 0));
    EXPECT_EQ(content.line1, c.line1);
    EXPECT_EQ(content.line2, c.line2);
    EXPECT_EQ(content.line3, c.line3);
  }
}

TEST_F(FrameMgrActReportTextTest, FuturesAndOverseasLinesAndAnUnknownKind) {
  // Futures: the price with its points; a market order without a price shows the price type and no unit.
  COrder f = Order(kDealTypeFutures, kActReportOrder | kActReportFill);
  f.symbolId = "TXF00.TF";
  f.quantity = 2;
  f.filled = 2;
  f.price = 17000;
  f.condition = kOrderConditionROD;
  ReportContent content;
  ASSERT_TRUE(CFrameMgr::FormatReportContent(f, &content, 0));
  EXPECT_EQ(content.line1, "全部成交");
  EXPECT_EQ(content.line2, "\n9801234 B0001");
  EXPECT_EQ(content.line3.substr(content.line3.find("TXF00")), "TXF00 2 口 @ 17000 點");
  f.reportFlags = kActReportNewOrder | kActReportFailed;
  f.price = 0;
  f.priceKind = kOrderPriceMarket;
  ASSERT_TRUE(CFrameMgr::FormatReportContent(f, &content, 0));
  EXPECT_EQ(content.line1, "新單失敗");
  EXPECT_EQ(content.line3.substr(content.line3.find("TXF00")), "TXF00 2 口 @ 市價 ");
  // The condition form of a change names the time in force; a spread's account line has no lead, and its
  // symbol names both legs.
  f.reportFlags = kActReportOrder | kActReportOrderQty;
  f.condition = kOrderConditionIOC;
  f.price = 16990;
  f.priceKind = kOrderPriceLimit;
  f.orderKind = kReportKindOptionSpread;
  f.symbolId2 = "TXF01.TF";
  f.side2 = kOrderSideSell;
  ASSERT_TRUE(CFrameMgr::FormatReportContent(f, &content, 0));
  EXPECT_EQ(content.line1, "改量成功");
  EXPECT_EQ(content.line2, "9801234 B0001");
  EXPECT_EQ(content.line3.substr(content.line3.find("TXF00")), "TXF00/TXF01 IOC 16990 點");

  // Overseas: the side, exchange, symbol and quantities, then the fill of the report's quantity.
  COrder h = Order(kDealTypeHongKong, kActReportOrder | kActReportFill);
  h.symbolId = "00700.HK";
  h.marketName = "香港";
  h.quantity = 500;
  h.filled = 300;
  h.changed = 100;
  h.price = 320.4;
  h.decimals = 3;
  h.currency = kReportCurrencyMixed;
  ASSERT_TRUE(CFrameMgr::FormatReportContent(h, &content, 0));
  EXPECT_EQ(content.line1, "部分成交");
  EXPECT_EQ(content.line2, "9801234 B0001");
  EXPECT_EQ(content.line3, "買進  香港  00700\n委託 500  　已刪 0　已成交 300\n成交 100 @ 320.4 一般");
  // The second form: a new order names its account and number, a failed one only the account.
  h.extraFlag = true;
  h.reportFlags = kActReportNewOrder | kActReportFailed;
  h.currency = "HKD";
  ASSERT_TRUE(CFrameMgr::FormatReportContent(h, &content, 0));
  EXPECT_EQ(content.line1, "委託失敗");
  EXPECT_EQ(content.line2, "9801234 ");
  EXPECT_EQ(content.line3, "\n買進 00700 500 @ 320.4 HKD");

  COrder unknown = Order(kDealTypeNone, kActReportFill);
  EXPECT_FALSE(CFrameMgr::FormatReportContent(unknown, &content, 0));
}

}  // namespace
