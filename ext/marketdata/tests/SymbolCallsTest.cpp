// The symbol, quote, tick, best-five, K-line and news reads of the data service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/HQNews.h"
#include "ext/marketdata/RUZiziz.h"
#include "testsupport/PublishedNews.h"

namespace {

// Runs the read calls of the data service and checks them against literal values or against each
// other, so that two calls describing the same symbol cannot disagree. Each test starts from a
// fresh reset, and market time moves only when the test advances it, which is why tick counts, bar
// times and headlines can be stated exactly. Results arrive either as arrays behind a pointer and
// a count, which the tests free with delete[], or in vectors and records that the caller owns.
// Symbol handles and news days are released through calls of their own.
class SymbolCallsTest : public ::testing::Test {
 protected:
  // The reset runs on both sides of a test because the clock that HQTestAdvance moves is shared:
  // without it a later test would not begin at 09:00 and its fixed times and counts would be off.
  void SetUp() override { HQTestReset(3); }
  void TearDown() override { HQTestReset(3); }
};

// A number of a packed record, copied out: the record's layout may put it at any address.
template <class T, class Record>
T FieldAt(const Record& record, size_t offset) {
  // The gtest macros take their arguments by reference, and a reference to a misaligned number is
  // undefined behaviour. Copying the bytes into an aligned local avoids that. T decides how many
  // bytes are read, so it has to match the width of the field at that offset.
  T value;
  std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
  return value;
}

// Each id is read up to its terminator and copied, so the result stays valid after the caller
// frees the records. With a count of 0 the pointer is not touched and may be null.
std::vector<std::string> Ids(const SymbolInfo* records, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.emplace_back(records[i].id);
  return out;
}

TEST_F(SymbolCallsTest, RecordsKeepTheirByteLayout) {
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  // The blank before the last id is deliberate: that id must still be found. The unknown one in
  // the middle leaves no gap, so the Shanghai record follows directly as attrs[1].
  ASSERT_TRUE(HQGetBaseAttrs("2330.TW,NOPE.TW, 600519.SH", &attrs, &count, 1));
  ASSERT_EQ(count, 2);  // unknown ids give no record
  // Reading raw bytes pins the offsets themselves, which access by member name would not notice
  // changing. The exchange takes 2 bytes, so the id starts at 2; 20 bytes later, at 22, comes the
  // code, at 42 the name, and 50 bytes after that, at 92, the type. Two-byte numbers are put
  // together low byte first.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&attrs[0]);
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), HQ_EXCH_TW);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 2), "2330.TW");
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 22), "2330");
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 42), "台積電");
  EXPECT_EQ(bytes[92] | (bytes[93] << 8), HQ_TYPE_STOCK);
  EXPECT_EQ(FieldAt<std::int32_t>(attrs[0], offsetof(HQBaseAttr, prevClose)), 104500);  // 1045.00 with two decimals
  EXPECT_EQ(FieldAt<std::int32_t>(attrs[0], offsetof(HQBaseAttr, sessions)), 9001330);
  EXPECT_EQ(FieldAt<std::int32_t>(attrs[0], offsetof(HQBaseAttr, lotSize)), 1000);
  EXPECT_EQ(bytes[224] | (bytes[225] << 8), 1);  // Taiwan stocks' tick-size table
  EXPECT_EQ(attrs[1].spreadTable, 3);              // mainland stocks'
  EXPECT_STREQ(attrs[1].info.name, "贵州茅台");
  // The currency each is priced in, at byte 270.
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 270), "TWD");
  EXPECT_STREQ(attrs[1].currency, "CNY");
  EXPECT_EQ(attrs[1].info.exchange, HQ_EXCH_SH);
  delete[] attrs;
  // A refused call also has to clear its outputs: attrs still holds the address just freed and
  // count still holds 2, and both must be overwritten.
  EXPECT_FALSE(HQGetBaseAttrs("", &attrs, &count, 1));
  EXPECT_EQ(attrs, nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(SymbolCallsTest, ExchangeListsAreCompleteOrderedAndKeepWholeNames) {
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  ASSERT_TRUE(HQGetExch(&exchanges, &exchangeCount, 1));
  for (int e = 0; e < exchangeCount; ++e) {
    SymbolInfo* records = nullptr;
    int count = 0;
    ASSERT_TRUE(HQGetExchSymbols(exchanges[e].id, &records, &count));
    // The count announced in the exchange record has to equal the length of the list that the
    // exchange really returns.
    EXPECT_EQ(count, FieldAt<std::int32_t>(exchanges[e], offsetof(HQExchange, symbolCount))) << exchanges[e].code;
    std::string ids;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(records[i].exchange, exchanges[e].id);
      if (i > 0) {
        std::string a = records[i - 1].id, b = records[i].id;
        // Only the part before the dot is compared, as text, so "0050" comes before "2330". The
        // comparison is strict, so a code listed twice fails as well.
        EXPECT_LT(a.substr(0, a.find('.')), b.substr(0, b.find('.')));
      }
      ids += std::string(ids.empty() ? "" : ",") + records[i].id;
    }
    // The 50-byte name field holds the same name as the attribute record's long one.
    HQBaseAttr* attrs = nullptr;
    int attrCount = 0;
    // One request for the whole joined list must give its records in the order asked, because the
    // loop below pairs the two arrays by index.
    ASSERT_TRUE(HQGetBaseAttrs(ids, &attrs, &attrCount, 1));
    ASSERT_EQ(attrCount, count);
    for (int i = 0; i < count; ++i) {
      EXPECT_STREQ(records[i].name, attrs[i].nameUtf8) << records[i].id;
      // This compares every byte, including those behind the terminators of the text fields, so
      // both calls must also fill the unused bytes alike.
      EXPECT_EQ(std::memcmp(&records[i], &attrs[i].info, sizeof(SymbolInfo)), 0) << records[i].id;
    }
    delete[] attrs;
    delete[] records;
  }
  delete[] exchanges;
  SymbolInfo* none = nullptr;
  // Starting from -1 shows that the refused call really wrote the 0.
  int count = -1;
  EXPECT_FALSE(HQGetExchSymbols(2, &none, &count));  // an id the service does not serve
  EXPECT_EQ(count, 0);
}

TEST_F(SymbolCallsTest, FindSymbolMatchesCodesAndNames) {
  // A max of -1 sets no limit, as the eleven matches of the first row show, while 3 cuts the list
  // after three. The exchange is given as the text of its id.
  struct Row {
    const char* text;
    const char* exchange;  // null: every exchange
    int max;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      // Codes contain the text: the near month's strike 23300, then the later months' and the weeklies'.
      {"2330", nullptr, -1, {"2330.TW", "TXO23300C.TF", "TXO23300P.TF", "TXO23300C2.TF", "TXO23300P2.TF",
                             "TXO23300C3.TF", "TXO23300P3.TF", "TX123300C.TF", "TX123300P.TF", "TX223300C.TF",
                             "TX223300P.TF"}},
      {"0700", nullptr, -1, {"0700.HK"}},
      {"平安", nullptr, -1, {"000001.SZ"}},  // 平安银行; 中国平安 (SH) and 中國平安 (HK) too, below
      {"txf", nullptr, -1, {"TXF00.TF", "TXF01.TF", "TXF00/TXF01.TF"}},  // the months, then their spread
      {"TXO", "3", 3, {"TXO22500C.TF", "TXO22500P.TF", "TXO22600C.TF"}},  // Taiwan futures and options
      {"2330", "7", -1, {}},                                               // Hong Kong
      {"", nullptr, -1, {}},
  };
  for (const auto& row : rows) {
    SymbolInfo* records = nullptr;
    int count = 0;
    BOOL ok = row.exchange ? HQFindSymbol2(row.text, row.exchange, &records, &count, 0, 0, row.max)
                           : HQFindSymbol(row.text, &records, &count, 0, 0, row.max);
    auto ids = Ids(records, count);
    delete[] records;
    // This text occurs in names of three markets, in simplified and traditional spelling alike, so
    // the full list is compared here and the general checks are skipped.
    if (std::string(row.text) == "平安") {
      EXPECT_EQ(ids, (std::vector<std::string>{"2318.HK", "601318.SH", "000001.SZ"}));
      continue;
    }
    // A search without matches returns FALSE, the same as an empty text does.
    EXPECT_EQ(ok, row.expected.empty() ? FALSE : TRUE) << row.text;
    EXPECT_EQ(ids, row.expected) << row.text;
  }
}

TEST_F(SymbolCallsTest, RelationsAndBenchmarks) {
  struct Row {
    const char* id;
    int kind;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"2330.TW", 1, {"031201.TW", "03401P.TW"}},
      {"TXO23000C.TF", 4, {"TSE.TW"}},
      {"2603.TW", 3, {"2609.TW", "2615.TW"}},
      // Kind 5, the codes whose headlines concern a symbol: a derivative's underlying, an option product's spot.
      {"031201.TW", 5, {"2330.TW"}},
      {"TXF00.TF", 5, {"TSE.TW"}},
      {"TXO.TF", 5, {"TSE.TW"}},
      {"2330.TW", 5, {}},
      {"2330.TW", 9, {}},
  };
  for (const auto& row : rows) {
    // The handle is needed only by the first of the two relation calls, the second takes the id as
    // text. It is released at the end of each round.
    LPARAM symbol = HQGetSymbol(row.id);
    ASSERT_NE(symbol, 0) << row.id;
    SymbolInfo* records = nullptr;
    int count = 0;
    HQGetSymbolRelation(symbol, row.kind, &records, &count);
    EXPECT_EQ(Ids(records, count), row.expected) << row.id << " " << row.kind;
    delete[] records;
    char* ids = nullptr;
    BOOL ok = HQGetSymbolRelationID(row.id, row.kind, &ids, &count);
    EXPECT_EQ(ok, row.expected.empty() ? FALSE : TRUE);
    for (int i = 0; i < count; ++i) {
      // The ids lie back to back in fields of fixed width, filled up with blanks and without
      // terminators. The length therefore has to be given when the string is built, and id i
      // begins at i * HQ_RELATION_ID_SIZE.
      std::string field(ids + i * HQ_RELATION_ID_SIZE, HQ_RELATION_ID_SIZE);
      EXPECT_EQ(field, row.expected[static_cast<size_t>(i)] +
                           std::string(HQ_RELATION_ID_SIZE - row.expected[static_cast<size_t>(i)].size(), ' '));
    }
    delete[] ids;
    HQReleaseSymbol(symbol);
  }
  EXPECT_EQ(HQGetSymbol("NOPE"), 0);
  struct BenchRow {
    const char* id;
    std::vector<std::string> benches;
  };
  // The order of the benchmarks counts. A warrant is measured against its underlying stock, and an
  // index has no benchmark, which the call reports as FALSE.
  const BenchRow kBenches[] = {{"2330.TW", {"TSE.TW", "OTC.TW"}},
                               {"0700.HK", {"HSI.HK", "HSCEI.HK"}},
                               {"300750.SZ", {"399001.SZ"}},
                               {"031201.TW", {"2330.TW"}},
                               {"HSI.HK", {}}};
  for (const BenchRow& row : kBenches) {
    HQBenchmark* items = nullptr;
    int count = 0;
    EXPECT_EQ(HQGetSymbolBenchmark(HQGetSymbol(row.id), &items, &count), row.benches.empty() ? FALSE : TRUE) << row.id;
    std::vector<std::string> got;
    for (int i = 0; i < count; ++i) got.emplace_back(items[i].id);
    EXPECT_EQ(got, row.benches) << row.id;
    // A Taiwan stock's second benchmark is not shown by default (weight 0).
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(std::string(items[i].weight), std::string(row.id) == "2330.TW" && i == 1 ? "0.00" : "1.00") << row.id << i;
    delete[] items;
  }
  // The lookup ignores case and returns the code in capitals without its market suffix; an unknown
  // id gives an empty string.
  EXPECT_EQ(HQGetTradeID("txf00.tf"), "TXF00");
  EXPECT_EQ(HQGetTradeID("NOPE"), "");
  // And back, among the derivatives or the others only.
  const struct {
    const char* tradeId;
    BOOL derivative;
    const char* id;
  } kBack[] = {{"2330", FALSE, "2330.TW"}, {"TXF00", TRUE, "TXF00.TF"}, {"2330", TRUE, ""}, {"TXF00", FALSE, ""},
               {"", FALSE, ""}};
  for (const auto& row : kBack) EXPECT_EQ(HQGetSymbolIDByTradeID(row.tradeId, row.derivative), row.id) << row.tradeId;
  // The trade code lookups by kind: 3 the derivatives, -1 any, other kinds none.
  const struct {
    int kind;
    const char* code;
    const char* id;
  } kLookups[] = {{kZRIDLookupDerivative, "TXF00", "TXF00.TF"}, {kZRIDLookupDerivative, "2330", ""},
                  {kZRIDLookupAny, "2330", "2330.TW"},           {kZRIDLookupAny, "TXF00", "TXF00.TF"},
                  {kZRIDLookupAny, "NOPE", ""},                  {0, "2330", ""}};
  for (const auto& row : kLookups) EXPECT_EQ(HQGetZRID(row.kind, row.code), row.id) << row.kind << " " << row.code;
}

TEST_F(SymbolCallsTest, QuotesTicksAndBarsAgreeWithEachOther) {
  // Ninety minutes take the market from 09:00 to 10:30, which gives the bounds for the bar times
  // below.
  HQTestAdvance(90 * 60 * 1000);
  std::vector<HQTickRecord> ticks;
  ASSERT_TRUE(HQGetTicks("2330.TW", 0, &ticks));
  ASSERT_GT(ticks.size(), 20u);
  HQQuoteRecord q;
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &q));
  // The low starts far above any price so that the first tick replaces it.
  double high = 0, low = 1e18;
  std::int64_t volume = 0;
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_EQ(ticks[i].index, static_cast<int>(i));
    high = std::max(high, ticks[i].price);
    low = std::min(low, ticks[i].price);
    volume += ticks[i].volume;
  }
  EXPECT_DOUBLE_EQ(q.open, ticks.front().price);
  EXPECT_DOUBLE_EQ(q.last, ticks.back().price);
  EXPECT_DOUBLE_EQ(q.high, high);
  EXPECT_DOUBLE_EQ(q.low, low);
  EXPECT_EQ(q.volume, volume);
  EXPECT_EQ(q.tickCount, static_cast<int>(ticks.size()));
  EXPECT_EQ(q.date, 20261216);
  std::vector<HQTickRecord> tail;
  // The second argument is the index of the first tick wanted. Starting three before the end gives
  // three ticks, and they keep their index within the day instead of counting from 0 again.
  ASSERT_TRUE(HQGetTicks("2330.TW", static_cast<int>(ticks.size()) - 3, &tail));
  ASSERT_EQ(tail.size(), 3u);
  EXPECT_EQ(tail[0].index, static_cast<int>(ticks.size()) - 3);

  HQBest5Record b;
  ASSERT_TRUE(HQGetBest5("2330.TW", &b));
  EXPECT_DOUBLE_EQ(b.bid[0], q.bid);
  EXPECT_DOUBLE_EQ(b.ask[0], q.ask);
  EXPECT_LT(b.bid[0], b.ask[0]);

  // One-minute bars: their volumes add up to the day's, their extremes are the day's.
  std::vector<HQKLineRecord> minutes;
  ASSERT_TRUE(HQGetKLines("2330.TW", HQ_FREQ_MIN1, 0, &minutes));
  std::int64_t barVolume = 0;
  double barHigh = 0;
  for (const auto& bar : minutes) {
    barVolume += bar.volume;
    barHigh = std::max(barHigh, bar.high);
    // A bar carries the minute in which it ends: trades just after 09:00 belong to 901, and a
    // trade at 10:30 exactly may still open bar 1031.
    EXPECT_GT(bar.time, 900);
    EXPECT_LE(bar.time, 1031);
  }
  EXPECT_EQ(barVolume, volume);
  EXPECT_DOUBLE_EQ(barHigh, high);

  struct Row {
    int frequency;
    int count;
    size_t expected;
  };
  // Five years of weekdays before today and today's bar; months counted from the day bars themselves.
  std::vector<HQKLineRecord> days;
  ASSERT_TRUE(HQGetKLines("2330.TW", HQ_FREQ_DAY, 0, &days));
  std::set<int> months;
  // Dividing by 100 drops the day, 20261216 becoming 202612, so the set holds each month once and
  // its size is the number of month bars expected.
  for (const auto& d : days) months.insert(d.date / 100);
  for (const Row row : {Row{HQ_FREQ_DAY, 0, 1251u}, Row{HQ_FREQ_DAY, 20, 20u}, Row{HQ_FREQ_WEEK, 10, 10u},
                        Row{HQ_FREQ_MONTH, 0, months.size()}}) {
    std::vector<HQKLineRecord> bars;
    ASSERT_TRUE(HQGetKLines("2330.TW", row.frequency, row.count, &bars));
    EXPECT_EQ(bars.size(), row.expected) << row.frequency;
    // The last bar is still unfinished. Even the week and month bars are dated with the current
    // day, a Wednesday, and close at the latest price.
    EXPECT_EQ(bars.back().date, 20261216) << row.frequency;
    EXPECT_DOUBLE_EQ(bars.back().close, q.last) << row.frequency;
  }
  // Every minute length of the terminal's frequencies is served; other lengths are not.
  for (int length : {3, 10, 20, 45, 120, 240}) {
    std::vector<HQKLineRecord> bars;
    // The frequency is the length in minutes. 240 exceeds the 90 minutes traded so far, so a bar
    // that is not yet complete must be served too, or the volumes would not add up.
    ASSERT_TRUE(HQGetKLines("2330.TW", length, 0, &bars)) << length;
    ASSERT_FALSE(bars.empty()) << length;
    std::int64_t total = 0;
    for (const auto& bar : bars) total += bar.volume;
    EXPECT_EQ(total, volume) << length;
  }
  std::vector<HQKLineRecord> none;
  EXPECT_FALSE(HQGetKLines("2330.TW", 7, 0, &none));
  EXPECT_FALSE(HQGetKLines("2330.TW", 2, 0, &none));
  EXPECT_FALSE(HQGetKLines("NOPE", HQ_FREQ_DAY, 0, &none));
}

TEST_F(SymbolCallsTest, BatchQuotesFillEachEntry) {
  HQTestAdvance(30 * 60 * 1000);
  constexpr int kEntry = HQ_ID_FIELD + 96 + static_cast<int>(sizeof(HQPackedQuote));
  // The filler makes untouched bytes visible: the zeros expected for the unknown id can only be
  // there if the service wrote them.
  std::vector<char> request(static_cast<size_t>(kEntry) * 3, 0x55);
  const char* ids[] = {"2330.TW", "NOPE.TW", "0700.HK"};
  for (int i = 0; i < 3; ++i) {
    std::memset(request.data() + i * kEntry, 0, HQ_ID_FIELD);
    std::strcpy(request.data() + i * kEntry, ids[i]);
  }
  // The entry size is not passed but follows from the total size and the count. An unknown id
  // among the entries does not make the whole call fail.
  ASSERT_TRUE(HQGetQuote(request.data(), static_cast<int>(request.size()), 3, "TEST"));
  for (int i = 0; i < 3; ++i) {
    HQPackedQuote packed;
    // The quote occupies the last bytes of its entry, so its place is counted back from the start
    // of the next one. It is copied out because that address need not be aligned.
    std::memcpy(&packed, request.data() + (i + 1) * kEntry - sizeof packed, sizeof packed);
    HQQuoteRecord q;
    if (HQGetQuoteRecord(ids[i], &q)) {
      EXPECT_DOUBLE_EQ(packed.last, q.last) << ids[i];
      EXPECT_EQ(packed.volume, q.volume) << ids[i];
      EXPECT_DOUBLE_EQ(packed.prevClose, q.prevClose) << ids[i];
    } else {
      EXPECT_EQ(packed.last, 0) << ids[i];
      EXPECT_EQ(packed.date, 0) << ids[i];
    }
  }
  // Ten bytes for three entries leave 3 bytes each.
  EXPECT_FALSE(HQGetQuote(request.data(), 10, 3, "TEST"));  // entries too small for a quote
}

TEST_F(SymbolCallsTest, ExchangesAndNews) {
  HQExchange* exchanges = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetExch(&exchanges, &count, 1));
  // Stopping here on another count keeps the loop within the two arrays of six.
  ASSERT_EQ(count, 6);
  const int ids[] = {HQ_EXCH_TW, HQ_EXCH_TF, HQ_EXCH_HK, HQ_EXCH_SH, HQ_EXCH_SZ, HQ_EXCH_TE};
  const char* codes[] = {"TW", "TF", "HK", "SH", "SZ", "TE"};
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(exchanges[i].id, ids[i]);
    EXPECT_STREQ(exchanges[i].code, codes[i]);
    EXPECT_GT(FieldAt<std::int32_t>(exchanges[i], offsetof(HQExchange, symbolCount)), 0);
  }
  delete[] exchanges;

  HQTestAdvance(60 * 60 * 1000);  // 09:00 to 10:00: news at 09:05 ... 10:00
  // Next gives the headlines that appeared since it was last called, so the same object has to
  // serve both calls: first twelve, then just the one added five minutes later.
  PublishedNews published;
  const std::vector<PublishedHeadline> news = published.Next();
  ASSERT_EQ(news.size(), 12u);
  EXPECT_EQ(news.front().time, "090500");
  // The headlines take the providers in turn, one every five minutes.
  for (size_t i = 0; i < news.size(); ++i)
    EXPECT_EQ(std::string(news[i].key.provider), std::to_string((i + 1 + 108) % 3 + 1)) << i;
  // A headline's story comes from its provider's day.
  HQNewsDay day = HQGetNewsSymbol(news[3].key.provider, news[3].key.date);
  ASSERT_NE(day, nullptr);
  char* text = nullptr;
  int length = 0;
  // The serial in the key is valid only within its provider's day. The text comes with a length,
  // which is used to build the string, and is freed by the caller.
  ASSERT_TRUE(HQGetNewsDetail(day, news[3].key.first, &text, &length, "VK"));
  const std::string story(text, static_cast<size_t>(length));
  delete[] text;
  // A story either repeats its headline or is the blank placeholder page; both are valid.
  EXPECT_TRUE(story.find(news[3].headline) != std::string::npos || story == "<P>&nbsp;</P>") << story;
  EXPECT_FALSE(HQGetNewsDetail(day, 999, &text, &length, "VK")) << "no such serial";
  HQReleaseNewsSymbol(day);
  // Five minutes later one more.
  HQTestAdvance(5 * 60 * 1000);
  const std::vector<PublishedHeadline> later = published.Next();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later.front().time, "100500");
}

}  // namespace
