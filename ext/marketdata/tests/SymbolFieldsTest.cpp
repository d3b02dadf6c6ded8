// The single-symbol windows' fields as the data service hands them out: prices in currency units agreeing with the
// quote record, missing values before a trade, and refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ext/marketdata/HQSymbolFields.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/Time.h"

namespace {

std::map<int, HQFieldValue> FieldsOf(const std::string& id) {
  std::vector<HQFieldValue> list;
  EXPECT_TRUE(HQGetSymbolFields(id, &list)) << id;
  std::map<int, HQFieldValue> byField;
  for (const HQFieldValue& v : list) byField[v.field] = v;
  return byField;
}

class SymbolFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(5); }
  void TearDown() override { HQTestReset(5); }
};

TEST_F(SymbolFieldsTest, PricesAgreeWithTheQuoteRecordAndKindsAreMarked) {
  std::map<int, HQFieldValue> before = FieldsOf("2330.TW");
  EXPECT_TRUE(before.at(78).missing) << "no trade yet";
  EXPECT_FALSE(before.at(10).missing);

  HQTestSetRate(100);
  HQTestAdvance(30 * 60 * 1000);
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
  ASSERT_GT(quote.tickCount, 0);
  std::map<int, HQFieldValue> f = FieldsOf("2330.TW");
  EXPECT_TRUE(f.at(78).price);
  EXPECT_NEAR(f.at(78).value, quote.last - quote.prevClose, 1e-9);
  EXPECT_NEAR(f.at(17).value, quote.bid, 1e-9);
  EXPECT_NEAR(f.at(27).value, quote.ask, 1e-9);
  EXPECT_GE(f.at(10).value, quote.high);
  EXPECT_LE(f.at(11).value, quote.low);
  EXPECT_TRUE(f.at(80).ratio);
  EXPECT_FALSE(f.at(14).price);
  EXPECT_LE(f.at(14).value + f.at(15).value, static_cast<double>(quote.volume));
  EXPECT_EQ(f.at(714).value, quote.exchange);
}

TEST_F(SymbolFieldsTest, TimesAndValuationRatiosComeWithTheirTextsOtherFieldsAsNumbers) {
  EXPECT_TRUE(FieldsOf("2330.TW").at(47).missing) << "no trade yet";
  HQTestSetRate(100);
  HQTestAdvance(30 * 60 * 1000);
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
  std::map<int, HQFieldValue> f = FieldsOf("2330.TW");
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", quote.time / 10000, quote.time / 100 % 100, quote.time % 100);
  EXPECT_EQ(f.at(47).text, time);
  EXPECT_EQ(f.at(47).value, quote.time / 10000 * 3600 + quote.time / 100 % 100 * 60 + quote.time % 100);
  char ratio[16];
  std::snprintf(ratio, sizeof ratio, "%.2f", f.at(225).value / 100);
  EXPECT_EQ(f.at(225).text, ratio);
  EXPECT_FALSE(f.at(225).price);
  EXPECT_FALSE(f.at(206).text.empty());
  EXPECT_TRUE(f.at(77).price);
  EXPECT_NEAR(f.at(77).value, f.at(82).value, 1e-9);
  EXPECT_EQ(f.at(51).value, quote.lastVolume);
  EXPECT_EQ(f.at(52).value, quote.volume);
  for (int plain : {13, 51, 52, 53, 96}) EXPECT_TRUE(f.at(plain).text.empty()) << plain;
}

// The trading day's dates (124 the day its first session opens, 125 the trading date) as times of local noon:
// a stock's day is its date, a futures day opens the evening before with its night session, and from that
// evening on the futures' day is the next one.
TEST_F(SymbolFieldsTest, TheTradingDaysDatesComeAsTimesOfTheirDays) {
  const auto noon = [](int y, int m, int d) { return static_cast<double>(CTime(y, m, d, 12, 0, 0).GetTime()); };
  struct Row {
    const char* id;
    int advanceMinutes;  // from Wednesday 09:00
    double first;
    double second;
  };
  const Row rows[] = {
      {"2330.TW", 0, noon(2026, 12, 16), noon(2026, 12, 16)},
      {"TXF00.TF", 0, noon(2026, 12, 15), noon(2026, 12, 16)},
      {"TXF00.TF", 7 * 60, noon(2026, 12, 16), noon(2026, 12, 17)},  // 16:00: Thursday's night session
      {"2330.TW", 0, noon(2026, 12, 16), noon(2026, 12, 16)},        // the stock keeps Wednesday
  };
  HQTestSetRate(50);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.id) + " +" + std::to_string(row.advanceMinutes));
    HQTestAdvance(row.advanceMinutes * 60 * 1000);
    std::map<int, HQFieldValue> f = FieldsOf(row.id);
    ASSERT_EQ(f.count(124), 1u);
    ASSERT_EQ(f.count(125), 1u);
    EXPECT_EQ(f.at(124).value, row.first);
    EXPECT_EQ(f.at(125).value, row.second);
    EXPECT_FALSE(f.at(124).price);
  }
}

// A market's index carries the day volumes of its four parts, adding up to its own; other symbols have none.
TEST_F(SymbolFieldsTest, AMarketsIndexCarriesItsPartsDayVolumes) {
  HQTestSetRate(100);
  HQTestAdvance(30 * 60 * 1000);
  std::map<int, HQFieldValue> f = FieldsOf("TSE.TW");
  double parts = 0;
  for (int field : {347, 348, 349, 350}) {
    ASSERT_TRUE(f.count(field)) << field;
    EXPECT_FALSE(f.at(field).price || f.at(field).missing) << field;
    EXPECT_GT(f.at(field).value, 0) << field;
    parts += f.at(field).value;
  }
  EXPECT_GT(f.at(52).value, 0);
  EXPECT_EQ(parts, f.at(52).value);
  EXPECT_EQ(FieldsOf("2330.TW").count(347), 0u);
}

TEST_F(SymbolFieldsTest, UnknownSymbolsAndFailingReadsGiveNothing) {
  std::vector<HQFieldValue> list{HQFieldValue{}};
  EXPECT_FALSE(HQGetSymbolFields("NOPE.TW", &list));
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(HQGetSymbolFields("2330.TW", nullptr));
  HQTestSetFail(HQOp::GetQuote, true);
  EXPECT_FALSE(HQGetSymbolFields("2330.TW", &list));
}

}  // namespace
