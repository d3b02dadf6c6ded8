// The instant getters of the analysis key: each fills its own record shape and nothing past it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/symbols/TAStockKey.h"

namespace {

TEST(TAStockKeyTest, AGetterFillsItsRecordShapeOnly) {
  struct Row {
    int dataId;  // the instant values the feed set
    std::function<int(const CTAStockKey&, void*)> get;
    size_t recordSize;  // the getter's record shape
  } rows[] = {
      {12, [](const CTAStockKey& k, void* r) { return k.GetInstant_InOut(r, 12); }, sizeof(TAData_2)},
      {1013, [](const CTAStockKey& k, void* r) { return k.GetInstant_OpenBidAsk(r, TRUE); }, sizeof(TAData_2)},
      {13, [](const CTAStockKey& k, void* r) { return k.GetInstant_OpenBidAsk(r, FALSE); }, sizeof(TAData_2)},
      {14, [](const CTAStockKey& k, void* r) { return k.GetInstant_BidAsk(r); }, sizeof(TAData_3)},
      {15, [](const CTAStockKey& k, void* r) { return k.GetInstant_AvgBidAsk(r); }, sizeof(TAData_2)},
      {16, [](const CTAStockKey& k, void* r) { return k.GetInstant_AvgTrade(r); }, sizeof(TAData_1)},
      {30, [](const CTAStockKey& k, void* r) { return k.GetInstant_Delta(r); }, sizeof(TAData_1)},
      {59, [](const CTAStockKey& k, void* r) { return k.GetInstant_StockValue(r); }, sizeof(TAData_1)},
  };
  const double values[] = {1.5, 2.5, 3.5, 4.5};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dataId);
    // The feed may hold more values than the shape takes: the record gets the first ones, the bytes after it
    // stay as they were.
    CTAStockKey key;
    key.SetInstant(row.dataId, {values[0], values[1], values[2], values[3]});
    std::uint8_t bytes[sizeof(TAData_4) + 8];
    std::memset(bytes, 0xAB, sizeof bytes);
    ASSERT_EQ(row.get(key, bytes), 1);
    for (size_t b = 0; b < 8; ++b) EXPECT_EQ(bytes[b], 0xAB) << b;  // the date is the caller's
    for (size_t v = 0; 8 + 8 * v < row.recordSize; ++v) {
      double got = 0;
      std::memcpy(&got, bytes + 8 + 8 * v, sizeof got);
      EXPECT_EQ(got, values[v]) << v;
    }
    for (size_t b = row.recordSize; b < sizeof bytes; ++b) ASSERT_EQ(bytes[b], 0xAB) << b;

    // Fewer values than the shape: those there are, the rest of the record untouched.
    key.SetInstant(row.dataId, {values[0]});
    std::memset(bytes, 0xAB, sizeof bytes);
    ASSERT_EQ(row.get(key, bytes), 1);
    double first = 0;
    std::memcpy(&first, bytes + 8, sizeof first);
    EXPECT_EQ(first, values[0]);
    for (size_t b = 16; b < sizeof bytes; ++b) ASSERT_EQ(bytes[b], 0xAB) << b;

    // No value: 0 and the record untouched.
    key.SetInstant(row.dataId, {});
    std::memset(bytes, 0xAB, sizeof bytes);
    EXPECT_EQ(row.get(key, bytes), 0);
    for (size_t b = 0; b < sizeof bytes; ++b) ASSERT_EQ(bytes[b], 0xAB) << b;
  }
}

}  // namespace

namespace {

// The day's opening of a key from its ticks: the newest entry of the opening series for the types that have it,
// only once the key took that set; the service's value wins, and neither the order totals of the other types nor
// the net market give one.
TEST(TAStockKeyTest, TheOpeningBidAndAskComeFromTheTicksTheKeyTook) {
  struct Case {
    const char* what;
    int type;
    int set;           // the set whose entries the store holds
    bool taken;        // the key took it
    BOOL net;
    bool fed;          // the service gave its own value
    int expected;      // 0: none; 1: the set's entry at `entry`; 2: the service's value
    int entry;
  } cases[] = {
      {"a stock's opening series, its newest entry", 1, 8, true, FALSE, false, 1, 1},
      {"a futures contract's order totals", 6, 2, true, FALSE, false, 0, 0},
      {"a sector index's opening series", 3, 8, true, FALSE, false, 1, 1},
      {"a stock's order totals are not its opening", 1, 2, true, FALSE, false, 0, 0},
      {"a set the key did not take", 1, 8, false, FALSE, false, 0, 0},
      {"the net market", 2, 2, true, TRUE, false, 0, 0},
      {"a type without an opening", 17, 2, true, FALSE, false, 0, 0},
      {"the service's value first", 1, 8, true, FALSE, true, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CQuoteStore::Clear();
    const std::string id = "OPEN.TW";
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "OPEN", id), CStockAttr(id, 1, c.type));
    for (int i = 0; i < 2; ++i) {
      QuoteFields tick;
      tick[kTickFieldBidOrderVolume].number = 100 + i;
      tick[kTickFieldAskOrderVolume].number = 200 + i;
      CQuoteStore::AddTick(id, c.set, tick);
    }
    CTAStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    if (c.taken) {
      ASSERT_TRUE(key.UpdateTick(c.set, 0, 0));
    }
    if (c.fed) key.SetInstant(c.net ? 1013 : 13, {7, 8});
    const CStockKey& plain = key;
    TAData_2 record{};
    record.date = 20261216;
    EXPECT_EQ(CTAStockKey::InstantOpenBidAskOf(plain, &record, c.net), c.expected == 0 ? 0 : 1);
    EXPECT_EQ(record.date, 20261216) << "the date is the caller's";
    if (c.expected == 1) {
      EXPECT_EQ(record.value[0], 100 + c.entry);
      EXPECT_EQ(record.value[1], 200 + c.entry);
    } else if (c.expected == 2) {
      EXPECT_EQ(record.value[0], 7);
      EXPECT_EQ(record.value[1], 8);
    }
    // A plain key of the same symbol answers from the same ticks (the service's value is the chart key's alone).
    CStockKey other;
    ASSERT_TRUE(other.Setup(id, 0, nullptr, "", 0, 0));
    if (c.taken) {
      ASSERT_TRUE(other.UpdateTick(c.set, 0, 0));
    }
    TAData_2 again{};
    EXPECT_EQ(CTAStockKey::InstantOpenBidAskOf(other, &again, c.net), c.expected == 1 || c.fed ? 1 : 0);
  }
  CQuoteStore::Clear();
}

}  // namespace
