// What the reports ask of the order record: its imports of the proxy's records (holdings, steps, empty
// records), its symbol text and units, and the library's helpers that format an order's codes, prices and
// times.

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/TextCompare.h"
#include "platform/core/Time.h"

namespace {

// The local time of a record's date and time, by the calendar's own constructor.
std::int64_t RecordLocalTime(int year, int month, int day, int hour, int minute, int second) {
  // CTime reads the fields in the zone the process has at that moment, so the expected seconds
  // move with the machine's zone and the tables built from them need no fixed one.
  return static_cast<std::int64_t>(CTime(year, month, day, hour, minute, second).GetTime());
}

TEST(OrderRecordTest, TheBrokersDateAndTimeBecomeSecondsOnlyWhenTheyAreReal) {
  // An input that is no real date and time must give 0, not the seconds of a day rolled over:
  // 20230229 may not turn into the first of March, nor minute 60 into the next hour. A time of
  // fewer than six digits is refused as well, while digits past the sixth are ignored, so
  // "093015123" gives the same seconds as "093015".
  const struct {
    int date;
    const char* time;
    std::int64_t expected;
  } kTimes[] = {
      {20240102, "093015", RecordLocalTime(2024, 1, 2, 9, 30, 15)},
      {20240229, "235959", RecordLocalTime(2024, 2, 29, 23, 59, 59)},
      {20240102, "093015123", RecordLocalTime(2024, 1, 2, 9, 30, 15)},  // a fraction after the seconds
      {20230229, "093000", 0},                                    // no such day
      {20240132, "093000", 0},
      {20240102, "096000", 0},                                    // no such minute
      {20240102, "0930", 0},
      {20240102, "09a015", 0},
      {0, "093015", 0},
      {20240102, "", 0},
  };
  for (const auto& t : kTimes) EXPECT_EQ(COrderUtil::ConvertTime(t.date, t.time), t.expected) << t.date << " " << t.time;
}

// The conversion keeps the minutes it worked out; a change of the zone setting must not give another zone's
// seconds. Against the seconds of 2024-01-02 09:30:15 in UTC, worked out by hand.
TEST(OrderRecordTest, TheSameDateAndTimeGiveEachZonesOwnSeconds) {
  // Puts the process's zone back when the test's scope ends. The setting is shared by the whole
  // process, so a zone left behind would shift the local times other tests compare.
  struct ZoneKept {
    // An unset TZ and an empty one are different settings, so whether it existed is kept beside
    // its text. The text is copied, because the pointer from getenv need not survive the later
    // setenv calls.
    ZoneKept() : had(std::getenv("TZ") != nullptr), old(had ? std::getenv("TZ") : "") {}
    ~ZoneKept() {
      if (had) setenv("TZ", old.c_str(), 1);
      else unsetenv("TZ");
      tzset();
    }
    // Must stay declared before old: members are initialised in the order of declaration, and
    // old's initialiser reads this one.
    bool had;
    std::string old;
  } zoneKept;
  // 1704153600 is midnight UTC of that day; the 34215 seconds of 09:30:15 on top give 1704187815.
  constexpr std::int64_t kUtcSeconds = 1704153600 + 9 * 3600 + 30 * 60 + 15;
  // A TZ text counts hours west of UTC, so CST-8 lies eight hours east: 09:30:15 there is 01:30:15
  // UTC, hence the subtraction. EST5 lies five hours west and adds. UTC0 comes twice so that a
  // return to a zone used before is tried too.
  const struct {
    const char* zone;
    std::int64_t expected;
  } kZones[] = {{"UTC0", kUtcSeconds}, {"CST-8", kUtcSeconds - 8 * 3600}, {"UTC0", kUtcSeconds}, {"EST5", kUtcSeconds + 5 * 3600}};
  for (const auto& z : kZones) {
    setenv("TZ", z.zone, 1);
    // Makes the C library read the changed variable before the next conversion.
    tzset();
    EXPECT_EQ(COrderUtil::ConvertTime(20240102, "093015"), z.expected) << z.zone;
    // A second time within the same minute, 59 - 15 = 44 seconds later, is where a kept minute
    // would be used again; it has to be the minute of the zone just set.
    EXPECT_EQ(COrderUtil::ConvertTime(20240102, "093059"), z.expected + 44) << z.zone;
  }
}

TEST(OrderRecordTest, PricesSymbolsAndCodesAreWrittenAsTheReportsShowThem) {
  // Trailing zeros and a bare point are dropped, and halves round away from zero: -1.25 to one
  // place gives -1.3. The double nearest 0.355 lies slightly below it, yet 0.36 is expected, so
  // cutting to the places with plain printf rounding would not do. A value that rounds to nothing
  // loses its minus sign, negative places count as 0, and 30 places are held to nine.
  const struct {
    double price;
    int decimals;
    const char* text;
  } kPrices[] = {{580.5, 2, "580.5"}, {580, 2, "580"}, {17000, 0, "17000"}, {0.355, 2, "0.36"},
                 {-1.25, 1, "-1.3"},  {-0.001, 2, "0"}, {12.5, -3, "13"},   {1.0 / 3, 30, "0.333333333"}};
  for (const auto& p : kPrices) EXPECT_EQ(COrderUtil::GetFitPrice(p.price, p.decimals), p.text) << p.price;

  // The market suffix goes, and a code without one stays as it is. The name follows for listed and
  // emerging stocks, but not for the futures and Hong Kong rows although they carry one. An empty
  // name must leave no trailing blank.
  const struct {
    int dealType;
    const char* id;
    const char* name;
    const char* text;
  } kSymbols[] = {{kDealTypeStock, "2330.TW", "台積電", "2330 台積電"}, {kDealTypeEmerging, "6548.TW", "長科", "6548 長科"},
                  {kDealTypeStock, "2330.TW", "", "2330"},           {kDealTypeFutures, "TXF00.TF", "台指", "TXF00"},
                  {kDealTypeHongKong, "00700.HK", "騰訊", "00700"},  {kDealTypeStock, "2330", "台積電", "2330 台積電"}};
  for (const auto& s : kSymbols) {
    COrder order;
    order.dealType = s.dealType;
    order.symbolId = s.id;
    order.symbolName = s.name;
    EXPECT_EQ(order.FormatSymbolString(), s.text) << s.id;
  }

  // The helpers differ on codes they do not know: the two trade-type helpers write the number
  // itself, as 7 and -1 show, while the open/close, condition and process helpers give an empty
  // text.
  EXPECT_EQ(CTradeFormatUtil::GetTT1(kOrderTradeRegular), "整股");
  EXPECT_EQ(CTradeFormatUtil::GetTT1(kOrderTradeOdd), "零股");
  EXPECT_EQ(CTradeFormatUtil::GetTT1(7), "7");
  EXPECT_EQ(CTradeFormatUtil::GetTT3(1), "融資");
  EXPECT_EQ(CTradeFormatUtil::GetTT3(-1), "-1");
  EXPECT_EQ(CTradeFormatUtil::GetOffserString(kOrderOpenCloseAuto), "自動");
  EXPECT_EQ(CTradeFormatUtil::GetOffserString(4), "");
  const struct {
    char condition;
    const char* text;
  } kConditions[] = {{kOrderConditionROD, "ROD"}, {kOrderConditionIOC, "IOC"}, {kOrderConditionFOK, "FOK"}, {'X', ""}};
  for (const auto& c : kConditions) EXPECT_EQ(CTradeFormatUtil::GetCondString(c.condition), c.text) << c.condition;
  EXPECT_EQ(CTradeFormatUtil::GetProcessString(CTradeFormatUtil::kProcessQueryOrders), "查詢委託");
  EXPECT_EQ(CTradeFormatUtil::GetProcessString(0), "");
}

TEST(OrderRecordTest, TheBrokersSymbolBecomesTheQuoteIdAndUnitsFollowTheTradeType) {
  // A symbol the market data does not know comes back unchanged, without a suffix, and it is
  // IsValidSymbol that tells it from a real one. The empty symbol stays empty and is not valid
  // either.
  const struct {
    const char* tradeId;
    int dealType;
    const char* id;
    BOOL valid;
    const char* name;  // the market data's name, the second text of an order report's record
  } kSymbols[] = {{"2330", kDealTypeStock, "2330.TW", TRUE, "台積電"}, {"NOSUCH", kDealTypeStock, "NOSUCH", FALSE, ""},
                  {"", kDealTypeStock, "", FALSE, ""}};
  for (const auto& s : kSymbols) {
    COrder order;
    order.dealType = s.dealType;
    order.symbolId = COrderUtil::ConvertSymbol(s.tradeId, s.dealType);
    EXPECT_EQ(order.symbolId, s.id) << s.tradeId;
    EXPECT_EQ(order.IsValidSymbol(), s.valid) << s.tradeId;
    // Both start with a text no row expects, so an output the call leaves untouched is noticed;
    // for an unknown symbol the name has to be emptied.
    std::string id = "x", name = "x";
    COrderUtil::ConvertSymbol(s.tradeId, s.dealType, &id, &name);
    EXPECT_EQ(id, s.id) << s.tradeId;
    EXPECT_EQ(name, s.name) << s.tradeId;
  }

  // With a lot of 1 the rows below could not tell lots from single shares, so the test stops here
  // in that case.
  const int lot = QuoteLotSize("2330.TW");
  ASSERT_GT(lot, 1);
  // A unit is a whole lot just for a stock order of the regular or fixed type. Odd lots and type 3
  // count single shares, and a futures order counts 1 even with the regular type and a stock's
  // symbol set.
  const struct {
    int dealType;
    int tradeType;
    int unit;
  } kUnits[] = {{kDealTypeStock, kOrderTradeRegular, lot}, {kDealTypeStock, kOrderTradeFixed, lot},
                {kDealTypeStock, kOrderTradeOdd, 1},       {kDealTypeStock, 3, 1},
                {kDealTypeFutures, kOrderTradeRegular, 1}};
  for (const auto& u : kUnits) {
    COrder order;
    order.dealType = u.dealType;
    order.tradeType = u.tradeType;
    order.symbolId = "2330.TW";
    EXPECT_EQ(order.GetVolUnit(), u.unit) << u.dealType << "/" << u.tradeType;
    // The unit type is 1 where the quantity counts in lots and 0 where it counts singly.
    EXPECT_EQ(order.GetVolUnitType(), u.unit > 1 ? 1 : 0);
  }
}

TEST(OrderRecordTest, AnEmptyRecordImportsNothing) {
  COrder order;
  // A value set beforehand shows that a refused import leaves the order as it was instead of
  // clearing it first.
  order.orderNo = "KEEP";
  const COrder before = order;
  EXPECT_EQ(order.ImportQueryResData(HVP_QUERYORDER_RECORD{}), 0);
  EXPECT_EQ(order.ImportMatchResData(HVP_QUERYMATCH_RECORD{}), 0);
  EXPECT_EQ(order.ImportHKQueryResData(HVP_QUERYORDER_RECORD_HK{}), 0);
  EXPECT_EQ(order.ImportHKMatchResData(HVP_QUERYMATCH_RECORD_HK{}), 0);
  EXPECT_EQ(order.ImportQueryFutOptData(HVP_TFX_QUERYORDER_RECORD{}), 0);
  EXPECT_EQ(order.ImportFutOptQueryMatchData(HVP_TFX_QUERYMATCH_RECORD{}), 0);
  EXPECT_EQ(order.ImportStockHoldingRec(HVP_HOLDING{}), 0);
  EXPECT_EQ(order.ImportHKHoldingRec(HVP_HOLDING{}), 0);
  EXPECT_EQ(order.ImportQueryDetailData(HVP_QUERYORDERDETAIL_RECORD{}), 0);
  EXPECT_EQ(order.ImportFutOptQueryDetailData(HVP_TFX_QUERYORDERDETAIL_RECORD{}), 0);
  // Comparing the whole text catches a change in whatever fields it carries. The stamps are
  // checked on their own, so the test does not rest on the text holding them.
  EXPECT_EQ(order.GetXML(), before.GetXML());
  EXPECT_EQ(order.orderStamp, 0);
  EXPECT_EQ(order.matchStamp, 0);
}

TEST(OrderRecordTest, HoldingsAndStepsImportTheirQuantities) {
  HVP_HOLDING held{};
  CopyText(held.account, sizeof(held.account), "A001");
  CopyText(held.symbol, sizeof(held.symbol), "2330");
  CopyText(held.symbolName, sizeof(held.symbolName), "台積電");
  // Slots get 10, 20, 30 and so on, so two slots swapped or shifted by the import would show.
  for (int i = 0; i < COrder::kHoldingSlots; ++i) held.slots[i] = (i + 1) * 10;
  COrder stock;
  ASSERT_EQ(stock.ImportStockHoldingRec(held), 1);
  EXPECT_EQ(stock.dealType, kDealTypeStock);
  EXPECT_EQ(stock.symbolId, "2330.TW");
  EXPECT_EQ(stock.FormatSymbolString(), "2330 台積電");
  for (int i = 0; i < COrder::kHoldingSlots; ++i) EXPECT_EQ(stock.holding[i], (i + 1) * 10) << i;
  COrder overseas;
  // The same record now serves the overseas import: the deal type comes from the method called,
  // not from the record.
  CopyText(held.currency, sizeof(held.currency), "HKD");
  ASSERT_EQ(overseas.ImportHKHoldingRec(held), 1);
  EXPECT_EQ(overseas.dealType, kDealTypeHongKong);
  EXPECT_EQ(overseas.currency, "HKD");

  // A step of a whole-unit order counts in lots; the detail view's copy starts from the order's own values.
  const int lot = QuoteLotSize("2330.TW");
  // Remaining is the current quantity less the matched one: step M has 3 current and 1 matched, so
  // with a lot of 1000 it gives 1000 filled and 2000 remaining. Step C cuts 2 lots and leaves 1.
  // The step's price becomes the match price for a fill; step N carries 580 and still expects 0.
  const struct {
    const char* action;
    int cancelled, current, matched;
    const char* price;
    int filled, cut, remaining;
    double matchPrice;
  } kSteps[] = {{"N", 0, 3, 0, "580", 0, 0, 3 * lot, 0},
                {"M", 0, 3, 1, "579.5", lot, 0, 2 * lot, 579.5},
                {"C", 2, 1, 0, "0", 0, 2 * lot, lot, 0}};
  for (const auto& s : kSteps) {
    COrder copy;
    // The step record itself gets no symbol here, so the symbol and trade type that decide the lot
    // size have to be on the order before the import.
    copy.symbolId = "2330.TW";
    copy.tradeType = kOrderTradeRegular;
    HVP_QUERYORDERDETAIL_RECORD step{};
    CopyText(step.action, sizeof(step.action), s.action);
    CopyText(step.date, sizeof(step.date), "20240102");
    CopyText(step.time, sizeof(step.time), "093000");
    CopyText(step.price, sizeof(step.price), s.price);
    step.cancelled = s.cancelled;
    step.current = s.current;
    step.matched = s.matched;
    ASSERT_EQ(copy.ImportQueryDetailData(step), 1) << s.action;
    EXPECT_EQ(copy.filled, s.filled) << s.action;
    EXPECT_EQ(copy.cancelled, s.cut) << s.action;
    EXPECT_EQ(copy.remaining, s.remaining) << s.action;
    EXPECT_EQ(copy.matchPrice, s.matchPrice) << s.action;
    EXPECT_EQ(copy.time, RecordLocalTime(2024, 1, 2, 9, 30, 0)) << s.action;
    EXPECT_EQ(copy.message, s.action);
  }
  COrder spread;
  spread.dealType = kDealTypeFuturesCombo;
  HVP_TFX_QUERYORDERDETAIL_RECORD leg{};
  CopyText(leg.step.action, sizeof(leg.step.action), "M");
  leg.step.matched = 1;
  leg.step.current = 1;
  // The second leg has its own quantity and price beside the nested step, and each must land in
  // the matching second field.
  leg.matched2 = 1;
  CopyText(leg.price2, sizeof(leg.price2), "15.5");
  ASSERT_EQ(spread.ImportFutOptQueryDetailData(leg), 1);
  EXPECT_EQ(spread.filled, 1) << "contracts stay contracts";
  EXPECT_EQ(spread.filled2, 1);
  EXPECT_EQ(spread.matchPrice2, 15.5);
}

TEST(OrderRecordTest, EachNewerImportStampsHigherAndFillsKeepTheirOwnStamps) {
  HVP_QUERYORDER_RECORD record{};
  CopyText(record.orderNo, sizeof(record.orderNo), "A0001");
  CopyText(record.symbol, sizeof(record.symbol), "2330");
  record.quantity = 2;
  record.matched = 2;
  record.state = 30;
  COrder first, second;
  ASSERT_EQ(first.ImportQueryResData(record), 1);
  ASSERT_EQ(second.ImportQueryResData(record), 1);
  // Stamps rise from one import to the next across different orders, so they can rank orders by
  // age.
  EXPECT_GT(second.orderStamp, first.orderStamp);
  // Even a fully matched order gets no match stamp from an order record; the fill records below
  // are what set it.
  EXPECT_EQ(first.matchStamp, 0);
  EXPECT_EQ(first.status, kOrderStatusFilled);
  // Kept because the next import of the same order replaces the stamp.
  const std::int64_t before = first.orderStamp;
  ASSERT_EQ(first.ImportQueryResData(record), 1);
  EXPECT_GT(first.orderStamp, second.orderStamp) << "a refreshed order is the newest";

  HVP_QUERYMATCH_RECORD fill{};
  CopyText(fill.orderNo, sizeof(fill.orderNo), "A0001");
  CopyText(fill.symbol, sizeof(fill.symbol), "2330");
  fill.quantity = 1;
  COrder a, b;
  ASSERT_EQ(a.ImportMatchResData(fill), 1);
  ASSERT_EQ(b.ImportMatchResData(fill), 1);
  EXPECT_GT(b.matchStamp, a.matchStamp);
  // A fill read later also ranks above an order stamp given earlier, so the two kinds of stamp can
  // be compared.
  EXPECT_GT(a.matchStamp, before);

  // The broker's states as the library's.
  const struct {
    int state, failed, quantity, matched, status;
  } kStates[] = {{10, 0, 2, 0, kOrderStatusWorking}, {20, 0, 2, 1, kOrderStatusWorking},
                 {30, 0, 2, 2, kOrderStatusFilled},  {50, 0, 2, 1, kOrderStatusCancelled},
                 {95, 0, 2, 0, kOrderStatusFailed},  {10, 1, 2, 0, kOrderStatusFailed}};
  for (const auto& s : kStates) {
    record.state = s.state;
    record.failed = s.failed;
    record.quantity = s.quantity;
    record.matched = s.matched;
    COrder order;
    ASSERT_EQ(order.ImportQueryResData(record), 1);
    EXPECT_EQ(order.status, s.status) << s.state;
  }
}

}  // namespace
