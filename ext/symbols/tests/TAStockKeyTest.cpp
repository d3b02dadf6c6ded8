// The instant getters of the analysis key: each fills its own record shape and nothing past it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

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
