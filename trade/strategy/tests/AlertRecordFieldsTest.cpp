// Reading the data service's alert records: the symbol identifier, fields of either part, the price and volume
// texts the market-if-touched task decides on, and the check that a record is whole before anything is read.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ext/marketdata/AlertRecord.h"
#include "trade/strategy/AlertRecordFields.h"

namespace {

const AlertRecord* AsRecord(const std::vector<BYTE>& bytes) { return reinterpret_cast<const AlertRecord*>(bytes.data()); }

void PatchQuoteType(std::vector<BYTE>& bytes, std::int32_t type) {
  std::memcpy(bytes.data() + offsetof(AlertRecord, quoteType), &type, sizeof type);
}

std::vector<BYTE> Record(int exchange, const char* code, int quoteType, std::map<int, double> quote, int tickType,
                         std::map<int, double> tick) {
  AlertRecordValues v;
  v.exchange = exchange;
  v.code = code;
  v.time = 100000;
  v.quoteType = quoteType;
  v.tickType = tickType;
  v.quote = std::move(quote);
  v.tick = std::move(tick);
  return BuildAlertRecord(v);
}

TEST(AlertRecordFieldsTest, TheSymbolIdentifierIsTheTrimmedCodeAndTheExchangeSuffix) {
  struct Row {
    int exchange;
    const char* code;
    const char* id;
  };
  const Row rows[] = {
      {1, "2330", "2330.TW"}, {7, "0700", "0700.HK"},  {3, "TXF00", "TXF00.TF"}, {1, "  2330  ", "2330.TW"},
      {9, "000001 ", "000001.SZ"}, {10, "WNEI", ""},  {0, "2330", ""},          {1, "    ", ""},
      {1, "", ""},            {22, "BMW", "BMW.GE"}, {1, " AB CD ", "AB CD.TW"},
  };
  for (const Row& r : rows) {
    const std::vector<BYTE> bytes = Record(r.exchange, r.code, 0, {}, 1, {{48, 1}});
    EXPECT_EQ(GetSymbolIDOf(AsRecord(bytes)), r.id) << r.exchange << " '" << r.code << "'";
    const std::string id = r.id;
    EXPECT_EQ(IsAlertRecordOf(AsRecord(bytes), id), !id.empty()) << r.id;
    // One character more or less, or another suffix, is another symbol.
    if (!id.empty()) {
      EXPECT_FALSE(IsAlertRecordOf(AsRecord(bytes), id + "X"));
      EXPECT_FALSE(IsAlertRecordOf(AsRecord(bytes), id.substr(1)));
      EXPECT_FALSE(IsAlertRecordOf(AsRecord(bytes), id.substr(0, id.size() - 1) + "Q"));
    }
  }
  EXPECT_EQ(GetSymbolIDOf(nullptr), "");
  EXPECT_FALSE(IsAlertRecordOf(nullptr, "2330.TW"));
  // A code that fills its whole field without a zero byte is read to the field's end, never beyond.
  std::vector<BYTE> full = Record(1, "", 0, {}, 1, {});
  std::memset(full.data() + offsetof(AlertRecord, code), 'A', kAlertSymbolCodeSize);
  EXPECT_EQ(GetSymbolIDOf(AsRecord(full)), std::string(kAlertSymbolCodeSize, 'A') + ".TW");
}

TEST(AlertRecordFieldsTest, FieldsComeFromTheirPartsAndAreMissingWhereAPartCannotHoldThem) {
  // Tick part empty: the price comes from a quote layout that carries it.
  const std::vector<BYTE> quoteOnly = Record(1, "TSE", 9, {{48, 2301500}, {52, 999}}, 0, {});
  EXPECT_EQ(static_cast<int>(AsRecord(quoteOnly)->tickLength), 0);  // a copy: the record is packed
  EXPECT_EQ(GetTickField(AsRecord(quoteOnly), 48), kAlertMissingInt);
  EXPECT_EQ(GetQuoteField(AsRecord(quoteOnly), 48), 2301500);
  CStockAttr index("TSE.TW", 1, 1);
  std::string text;
  EXPECT_EQ(FormatPriceField(AsRecord(quoteOnly), 48, text, index), 2301500);
  EXPECT_EQ(text, "23015.00");
  EXPECT_EQ(FormatTotalVolume(AsRecord(quoteOnly), 52, text), 999);
  EXPECT_EQ(text, "999");

  // Quote types outside the layouts, with a length, hold no field at all.
  for (const std::int32_t type : {0, 24, -1}) {
    std::vector<BYTE> bytes = Record(1, "2330", 3, {{3, 1}, {6, 500}, {52, 77}, {96, 1.5}}, 0, {});
    ASSERT_GT(static_cast<int>(AsRecord(bytes)->quoteLength), 0);
    PatchQuoteType(bytes, type);
    for (const int field : {3, 5, 6, 52, 96}) EXPECT_EQ(GetQuoteField(AsRecord(bytes), field), kAlertMissingInt) << type;
    EXPECT_EQ(FormatTotalVolume(AsRecord(bytes), 52, text), kAlertMissingInt);
    EXPECT_EQ(text, "--");
  }

  // A quote part's double is truncated; one an int cannot hold is missing.
  EXPECT_EQ(GetQuoteField(AsRecord(Record(1, "2330", 3, {{96, 12345.75}}, 0, {})), 96), 12345);
  EXPECT_EQ(GetQuoteField(AsRecord(Record(1, "2330", 3, {{96, -7.5}}, 0, {})), 96), -7);
  EXPECT_EQ(GetQuoteField(AsRecord(Record(1, "2330", 3, {{96, 5e12}}, 0, {})), 96), kAlertMissingInt);
  EXPECT_EQ(GetQuoteField(nullptr, 48), kAlertMissingInt);
  EXPECT_EQ(GetTickField(nullptr, 48), kAlertMissingInt);
}

TEST(AlertRecordFieldsTest, ThePriceFollowsTheSymbolType) {
  struct Row {
    const char* what;
    int symbolType;
    std::map<int, double> quote;  // quote type 13: the bid (49) and the volume
    int tickType;                 // 1 carries the bid, 2 does not
    std::map<int, double> tick;
    int value;
    const char* text;
  };
  const Row rows[] = {
      {"a stock's trade", 1, {}, 1, {{48, 10050}, {49, 10000}}, 10050, "100.50"},
      {"a stock's trade at 0 is a price", 1, {}, 1, {{48, 0}}, 0, "0.00"},
      {"an index without a trade", 2, {{49, 5000}}, 1, {{48, 0}}, kAlertMissingInt, "--"},
      {"type 3 without a trade", 3, {}, 2, {{48, 0}}, kAlertMissingInt, "--"},
      {"an index's trade", 2, {}, 2, {{48, 2301512}}, 2301512, "23015.12"},
      {"a quoted rate reads its bid", 17, {}, 1, {{48, 10050}, {49, 3125}}, 3125, "31.25"},
      {"a quoted rate's bid from the quote", 17, {{49, 3130}}, 2, {{48, 10050}}, 3130, "31.30"},
  };
  for (const Row& r : rows) {
    const std::vector<BYTE> bytes = Record(1, "2330", 13, r.quote, r.tickType, r.tick);
    std::string text;
    EXPECT_EQ(GetFieldText(AsRecord(bytes), 48, text, CStockAttr("2330.TW", 1, r.symbolType)), r.value) << r.what;
    EXPECT_EQ(text, r.text) << r.what;
  }
  // The task asks the price only; any other field gives no text.
  const std::vector<BYTE> bytes = Record(1, "2330", 3, {}, 1, {{48, 10050}, {52, 10}});
  std::string text = "x";
  EXPECT_EQ(GetFieldText(AsRecord(bytes), 52, text, CStockAttr("2330.TW", 1, 1)), kAlertMissingInt);
  EXPECT_EQ(text, "--");
  EXPECT_EQ(FormatTotalVolume(AsRecord(bytes), 52, text), 10);
  EXPECT_EQ(text, "10");
}

TEST(AlertRecordFieldsTest, ARecordIsWholeOnlyWhenItHoldsEveryByteItsHeaderClaims) {
  const std::vector<BYTE> bytes = Record(1, "2330", 3, {{52, 1}}, 1, {{48, 1}});
  const int whole = static_cast<int>(bytes.size());
  EXPECT_TRUE(IsWholeAlertRecord(bytes.data(), whole));
  EXPECT_TRUE(IsWholeAlertRecord(bytes.data(), whole + 10));
  EXPECT_FALSE(IsWholeAlertRecord(bytes.data(), whole - 1));
  EXPECT_FALSE(IsWholeAlertRecord(bytes.data(), kAlertHeaderSize - 1));
  EXPECT_FALSE(IsWholeAlertRecord(nullptr, whole));
  for (const size_t offset : {offsetof(AlertRecord, quoteLength), offsetof(AlertRecord, tickLength)}) {
    for (const std::int32_t length : {-1, 0x7FFFFFFF}) {
      std::vector<BYTE> bad = bytes;
      std::memcpy(bad.data() + offset, &length, sizeof length);
      EXPECT_FALSE(IsWholeAlertRecord(bad.data(), whole)) << offset << " " << length;
    }
  }
}

}  // namespace
