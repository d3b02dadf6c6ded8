// What the quote store keeps of a trading day: each series within its bound with its newest ticks as they came,
// a few dozen bytes a tick, keys that read a series without a copy of the day, and no ticks of the symbols no
// subscription holds any more.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"

namespace {

constexpr const char* kTicksSymbol = "2330.TW";
constexpr int kTradeSeries = 1;
// A trade tick as the feed gives it: time, price, volume, day volume and the side with its text.
QuoteFields TradeTick(int i) {
  return {{47, {32400 + i / 50, {}, false}},
          {48, {5000000 + i % 4000, {}, false}},
          {51, {1 + i % 9, {}, false}},
          {52, {i * 5, {}, false}},
          {53, {i % 3, std::to_string(i % 3), true}}};
}

// The heap the process holds (glibc's count: the arenas' blocks in use and the mapped ones).
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The heap a step takes and keeps (none under a sanitizer's allocator, which glibc does not count).
template <class Step>
long long HeapKeptBy(Step&& step) {
  const size_t before = HeapInUse();
  step();
  return static_cast<long long>(HeapInUse()) - static_cast<long long>(before);
}

class QuoteStoreTicksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    for (const char* id : {kTicksSymbol, "2317.TW"})
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id, 4), id), CStockAttr(id, 1, 1));
  }
  void TearDown() override { CQuoteStore::Clear(); }
  static void AddTrades(int from, int to, const std::string& id = kTicksSymbol) {
    for (int i = from; i < to; ++i) CQuoteStore::AddTick(id, kTradeSeries, TradeTick(i));
  }
  static int Count(const std::string& id, int series = kTradeSeries) {
    int count = -1;
    EXPECT_TRUE(CQuoteStore::GetTickCount(id, series, count));
    return count;
  }
};

// A million trades of one symbol: the store keeps the newest ones up to its bound, exactly as they came, in a few
// dozen bytes each (a field map per tick took some six hundred), and a key bound to the symbol reads the same.
TEST_F(QuoteStoreTicksTest, AMillionTicksKeepTheSeriesWithinItsBoundWithItsNewestTicksIntact) {
  constexpr int kTicks = 1000000;
  constexpr long long kBytesPerTick = 40;
  const long long held = HeapKeptBy([] { AddTrades(0, kTicks); });
  const int count = Count(kTicksSymbol);
  EXPECT_LE(count, kQuoteSeriesTickLimit);
  EXPECT_GT(count, kQuoteSeriesTickLimit - CQuoteTickSeries::kBlockTicks);
  EXPECT_LE(held, static_cast<long long>(kQuoteSeriesTickLimit * kBytesPerTick)) << held / count << " bytes a tick";

  std::vector<QuoteFields> ticks;
  ASSERT_TRUE(CQuoteStore::GetTicks(kTicksSymbol, kTradeSeries, ticks));
  ASSERT_EQ(static_cast<int>(ticks.size()), count);
  for (int i = 0; i < count; ++i) ASSERT_EQ(ticks[static_cast<size_t>(i)], TradeTick(kTicks - count + i)) << i;
  CStockKey key;
  ASSERT_TRUE(key.Setup(kTicksSymbol, 0, nullptr, "", 0, 0));
  ASSERT_TRUE(key.UpdateTick(kTradeSeries, 0, 0));
  ASSERT_EQ(key.GetTickCurrentIndex(kTradeSeries), count);
  std::string text;
  for (int i : {0, count / 2, count - 1}) {
    EXPECT_EQ(key.GetTickField(kTradeSeries, i, 52), (kTicks - count + i) * 5) << i;
    EXPECT_EQ(key.GetTickFieldString(kTradeSeries, i, 53, text), (kTicks - count + i) % 3) << i;
    EXPECT_EQ(text, std::to_string((kTicks - count + i) % 3)) << i;
  }
}

// When the oldest ticks go at the bound, a reader holding them is told to start again; growth alone is not.
TEST_F(QuoteStoreTicksTest, AReaderHoldingTheTicksCutAtTheBoundStartsAgain) {
  AddTrades(0, kQuoteSeriesTickLimit);
  QuoteTickTail tail;
  ASSERT_TRUE(CQuoteStore::GetTickTail(kTicksSymbol, kTradeSeries, 0, 0, tail));
  const std::uint64_t full = tail.revision;
  CQuoteStore::AddTick(kTicksSymbol, kTradeSeries, TradeTick(kQuoteSeriesTickLimit));
  ASSERT_TRUE(CQuoteStore::GetTickTail(kTicksSymbol, kTradeSeries, full, kQuoteSeriesTickLimit, tail));
  EXPECT_NE(tail.revision, full);
  EXPECT_EQ(tail.from, 0);
  EXPECT_EQ(tail.ticks.size(), kQuoteSeriesTickLimit + 1 - CQuoteTickSeries::kBlockTicks);
  EXPECT_EQ(tail.ticks.Fields(tail.ticks.size() - 1), TradeTick(kQuoteSeriesTickLimit));
  const std::uint64_t cut = tail.revision;
  CQuoteStore::AddTick(kTicksSymbol, kTradeSeries, TradeTick(kQuoteSeriesTickLimit + 1));
  ASSERT_TRUE(CQuoteStore::GetTickTail(kTicksSymbol, kTradeSeries, cut, tail.ticks.size(), tail));
  EXPECT_EQ(tail.revision, cut);
  EXPECT_EQ(tail.from, kQuoteSeriesTickLimit + 1 - CQuoteTickSeries::kBlockTicks);
}

// Keys reading the day's ticks share the store's: many keys of the symbol cost less than one copy of the day.
TEST_F(QuoteStoreTicksTest, KeysReadTheDaysTicksWithoutACopyOfThem) {
  constexpr int kTicks = 100000;
  constexpr int kKeys = 20;
  const long long day = HeapKeptBy([] { AddTrades(0, kTicks); });
  std::vector<CStockKey> keys(kKeys);
  const long long keysAndMore = HeapKeptBy([&] {
    for (CStockKey& key : keys) {
      ASSERT_TRUE(key.Setup(kTicksSymbol, 0, nullptr, "", 0, 0));
      ASSERT_TRUE(key.UpdateTick(kTradeSeries, 0, 0));
      ASSERT_EQ(key.GetTickCurrentIndex(kTradeSeries), kTicks);
    }
    // The store's next ticks copy the block the keys share with it once, not the day.
    AddTrades(kTicks, kTicks + 10);
  });
  EXPECT_LE(keysAndMore, day / 4) << kKeys << " keys over a day of " << day << " bytes";
  for (CStockKey& key : keys) EXPECT_EQ(key.GetTickField(kTradeSeries, kTicks - 1, 52), (kTicks - 1) * 5);
}

// The store keeps the ticks of the symbols in use: the last subscription of a symbol that goes takes its ticks
// with it, and a reader holding them starts again.
TEST_F(QuoteStoreTicksTest, ASymbolNoSubscriptionHoldsLetsItsTicksGo) {
  enum class Step { RemoveFirst, RemoveBoth, UpdateAway, UpdateKeeping };
  const struct {
    const char* what;
    Step step;
    bool kept;
  } rows[] = {
      {"another subscription still holds it", Step::RemoveFirst, true},
      {"no subscription holds it", Step::RemoveBoth, false},
      {"its subscriptions changed to other symbols", Step::UpdateAway, false},
      {"a subscription changed and still holds it", Step::UpdateKeeping, true},
  };
  for (const auto& row : rows) {
    SetUp();
    const int first = CQuoteStore::AddSubscription(std::string(kTicksSymbol) + ",2317.TW", 0);
    const int second = CQuoteStore::AddSubscription(kTicksSymbol, 0);
    for (const char* id : {kTicksSymbol, "2317.TW"}) AddTrades(0, 10, id);
    QuoteTickTail held;
    ASSERT_TRUE(CQuoteStore::GetTickTail(kTicksSymbol, kTradeSeries, 0, 0, held));
    switch (row.step) {
      case Step::RemoveFirst:
        CQuoteStore::RemoveSubscription(first);
        break;
      case Step::RemoveBoth:
        CQuoteStore::RemoveSubscription(first);
        CQuoteStore::RemoveSubscription(second);
        break;
      case Step::UpdateAway:
        CQuoteStore::RemoveSubscription(second);
        CQuoteStore::UpdateSubscription(first, "2317.TW", 0);
        break;
      case Step::UpdateKeeping:
        CQuoteStore::RemoveSubscription(second);
        CQuoteStore::UpdateSubscription(first, kTicksSymbol, 0);
        break;
    }
    EXPECT_EQ(Count(kTicksSymbol), row.kept ? 10 : 0) << row.what;
    QuoteTickTail now;
    ASSERT_TRUE(CQuoteStore::GetTickTail(kTicksSymbol, kTradeSeries, held.revision, 10, now));
    EXPECT_EQ(now.from, row.kept ? 10 : 0) << row.what;
    EXPECT_EQ(now.revision == held.revision, row.kept) << row.what;
    // The other symbol, held by the first subscription alone, stays only while that still holds it.
    EXPECT_EQ(Count("2317.TW"), row.step == Step::UpdateAway ? 10 : 0) << row.what;
    EXPECT_TRUE(CQuoteStore::IsKnown(kTicksSymbol)) << "the symbol itself stays: " << row.what;
  }
}

// The feed adds ticks while a window reads the copy it took: the store fills the block the copy shares in place,
// so the copy's rows must never move or change under it. Each copy read back whole matches the trades it holds.
TEST_F(QuoteStoreTicksTest, ACopyReadsItsTicksIntactWhileTheFeedFillsTheBlockItShares) {
  constexpr int kTrades = 3 * CQuoteTickSeries::kBlockTicks + 300;
  std::atomic<bool> done{false};
  std::thread feed([&] {
    AddTrades(0, kTrades);
    done = true;
  });
  int reads = 0, wrong = 0, lastSize = 0;
  while (!done || lastSize < kTrades) {
    QuoteTickTail tail;
    ASSERT_TRUE(CQuoteStore::GetTickTail(kTicksSymbol, kTradeSeries, 0, 0, tail));
    lastSize = tail.ticks.size();
    for (int i = 0; i < tail.ticks.size(); ++i)
      if (!(tail.ticks.Fields(i) == TradeTick(i))) ++wrong;
    ++reads;
  }
  feed.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(lastSize, kTrades);
  EXPECT_GT(reads, 1);
}

}  // namespace
