// The queue of trades waiting for the match grids, over the simulated market's trades: every trade of a symbol
// queued once however the notifications that announce them are bunched, the limit that drops the oldest, and the
// trades that cannot be filled.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/MatchGridNotifyBuffer.h"
#include "data/StockList.h"
#include "data/tests/MarketListFixture.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"

namespace {

// SetUp opens the list in this order, so entry 0 is 2330.TW in the tests below.
constexpr const char* kSymbols[] = {"2330.TW", "2317.TW", "2454.TW"};
constexpr int kStepMs = 7000;
constexpr int kSteps = 40;
// High enough that the comparing tests never reach it; a dropped trade there would look like a
// lost one.
constexpr int kLargeLimit = 100000;

// A trade as the grids show it: its symbol, its place in the series, its time, price and volume.
using Shown = std::tuple<std::string, int, int, int, int>;

// Reads the fields through Find, which gives null for a field the record lacks; such a field
// becomes kMissingInt, so two records lacking the same field still compare equal. The tuple places
// are used by number below: 0 symbol, 1 trade index, 2 time, 3 price, 4 volume.
Shown Of(const MatchGridItem& record) {
  auto value = [&record](int field) {
    const MatchGridItem::Field* f = record.Find(field);
    return f != nullptr ? f->value : kMissingInt;
  };
  return {record.symbolId, record.tradeIndex, value(kTickFieldTime), value(kFieldLast), value(kTickFieldVolume)};
}

// Empties the queue from its oldest record on, so tests also call it just to discard what waits.
// The failing pop that ends the loop has to leave the caller's pointer null, not holding the last
// record.
std::vector<Shown> Drain(CMatchGridNotifyBuffer& buffer) {
  std::vector<Shown> shown;
  std::unique_ptr<MatchGridItem> record;
  while (buffer.PopMatch(record)) shown.push_back(Of(*record));
  EXPECT_EQ(record, nullptr);
  return shown;
}

class MatchGridNotifyBufferTest : public MarketListFixture<11> {
 protected:
  void SetUp() override {
    MarketListFixture::SetUp();
    OpenList("MATCHES", {std::begin(kSymbols), std::end(kSymbols)});
  }
  void Step() { StepMarket(kStepMs); }
  // The limit is set last, and setting one empties the queue, so binding belongs before the first
  // match is added.
  void Bind(CMatchGridNotifyBuffer& buffer, int limit) {
    buffer.SetStockList(list);
    buffer.SetDisplayKind(CMatchStockBuffer::kKindTrade);
    buffer.SetLimit(limit);
  }
};

}  // namespace

// One notification per step, or one after all the steps: the same trades in the same order per symbol, each once.
TEST_F(MatchGridNotifyBufferTest, TradesAnnouncedOneAtATimeEndAsOneDeliveryOfAll) {
  CMatchGridNotifyBuffer chunked;
  CMatchGridNotifyBuffer batch;
  Bind(chunked, kLargeLimit);
  Bind(batch, kLargeLimit);
  // Both buffers are brought to the same starting trade and emptied, so that what they queue later
  // covers the same trades and can be compared.
  Step();
  for (int entry = 0; entry < list->GetCount(); ++entry) {
    chunked.AddNewMatches(entry, CMatchStockBuffer::kKindTrade);
    batch.AddNewMatches(entry, CMatchStockBuffer::kKindTrade);
  }
  Drain(chunked);
  Drain(batch);
  // Counts the notifications that queued two trades or more. Without one of these the test would
  // only have shown the simple case of one trade per call.
  int bunched = 0;
  for (int step = 0; step < kSteps; ++step) {
    Step();
    for (int entry = 0; entry < list->GetCount(); ++entry) {
      const int queued = chunked.AddNewMatches(entry, CMatchStockBuffer::kKindTrade);
      if (queued > 1) ++bunched;
    }
  }
  // A single call per entry has to pick up the trades of all 40 steps since the first drain.
  for (int entry = 0; entry < list->GetCount(); ++entry) batch.AddNewMatches(entry, CMatchStockBuffer::kKindTrade);
  const std::vector<Shown> one = Drain(chunked);
  const std::vector<Shown> all = Drain(batch);
  ASSERT_GT(one.size(), 3u) << "the market traded";
  EXPECT_GT(bunched, 0) << "some notification stood for several trades";
  // Per symbol the same sequence; the batch lists symbol by symbol, the chunked step by step.
  for (const char* id : kSymbols) {
    std::vector<Shown> a, b;
    for (const Shown& s : one)
      if (std::get<0>(s) == id) a.push_back(s);
    for (const Shown& s : all)
      if (std::get<0>(s) == id) b.push_back(s);
    SCOPED_TRACE(id);
    EXPECT_EQ(a, b);
    // Trade indexes of a symbol must run on by one: 12 then 13 passes, while 12 then 14 means a
    // lost trade and 12 then 12 a doubled one.
    for (size_t i = 1; i < a.size(); ++i) EXPECT_EQ(std::get<1>(a[i]), std::get<1>(a[i - 1]) + 1) << "none lost";
  }
  EXPECT_EQ(one.size(), all.size());
}

TEST_F(MatchGridNotifyBufferTest, ATradeBehindACoalescedNotificationIsEachAQueuedMatchWithTheStoresFields) {
  CMatchGridNotifyBuffer buffer;
  Bind(buffer, kLargeLimit);
  // Moves the buffer past the trades already there, so the next call queues just those that come
  // after.
  buffer.AddNewMatches(0, CMatchStockBuffer::kKindTrade);
  Drain(buffer);
  CStockKey* key = list->GetStockKey(0);
  ASSERT_NE(key, nullptr);
  // The current index is one past the last trade, so it is also the index of the next one to come.
  // With 7 before and 10 after, the new trades are 7, 8 and 9, three in all.
  const int before = key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency);
  int after = before;
  for (int step = 0; step < kSteps && after < before + 3; ++step) {
    Step();
    // The key is updated before its index is read, so the loop sees the trades this step brought
    // and stops once three have come.
    key->UpdateTick(CMatchStockBuffer::kTradeTickFrequency, 0, 0);
    after = key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency);
  }
  ASSERT_GE(after, before + 3) << "three trades came";
  EXPECT_EQ(buffer.AddNewMatches(0, CMatchStockBuffer::kKindTrade), after - before);
  const std::vector<Shown> shown = Drain(buffer);
  ASSERT_EQ(shown.size(), static_cast<size_t>(after - before));
  for (size_t i = 0; i < shown.size(); ++i) {
    const int trade = before + static_cast<int>(i);
    EXPECT_EQ(std::get<1>(shown[i]), trade);
    EXPECT_EQ(std::get<3>(shown[i]), key->GetTickField(CMatchStockBuffer::kTradeTickFrequency, trade, kFieldLast));
    EXPECT_EQ(std::get<2>(shown[i]), key->GetTickField(CMatchStockBuffer::kTradeTickFrequency, trade, kTickFieldTime));
  }
  EXPECT_EQ(buffer.AddNewMatches(0, CMatchStockBuffer::kKindTrade), 0) << "nothing new, nothing queued twice";
}

TEST_F(MatchGridNotifyBufferTest, MoreThanTheLimitDropTheOldestAndUnfillableTradesAreNotQueued) {
  for (int step = 0; step < 4; ++step) Step();
  CStockKey* key = list->GetStockKey(0);
  ASSERT_NE(key, nullptr);
  key->UpdateTick(CMatchStockBuffer::kTradeTickFrequency, 0, 0);
  // Trade 0 has to exist, as the loop below queues that one trade over and over.
  ASSERT_GT(key->GetTickCurrentIndex(CMatchStockBuffer::kTradeTickFrequency), 0);
  CMatchGridNotifyBuffer buffer;
  EXPECT_FALSE(buffer.AddMatch(0, 0, 1)) << "no list bound";
  Bind(buffer, 400);
  // AddMatch queues the same trade as often as it is asked, unlike AddNewMatches. It also returns
  // true when the queue is full: of 500 adds the newest 401 stay and 99 are dropped.
  for (int n = 0; n < 500; ++n) ASSERT_TRUE(buffer.AddMatch(0, 0, 1));
  EXPECT_EQ(buffer.GetPendingCount(), 401) << "at most one more than the limit waits";
  struct Row {
    const char* name;
    int entry, trade;
  };
  // The list has three entries, 0 to 2, so 9 lies past its end. A refused trade must not push out
  // a waiting one, hence the count is checked after each row.
  const Row kUnfillable[] = {{"no such entry", 9, 0}, {"a negative entry", -1, 0}, {"no such trade", 0, 1 << 20},
                             {"a negative trade", 0, -1}};
  for (const Row& row : kUnfillable) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(buffer.AddMatch(row.entry, row.trade, 1));
    EXPECT_EQ(buffer.GetPendingCount(), 401);
  }
  buffer.SetLimit(-1);
  EXPECT_EQ(buffer.GetPendingCount(), 401) << "a negative limit is ignored";
  EXPECT_EQ(buffer.GetLimit(), 400);
  // The queue is emptied outright, not trimmed to the newest five.
  buffer.SetLimit(5);
  EXPECT_EQ(buffer.GetPendingCount(), 0) << "a new limit empties the queue";
  std::unique_ptr<MatchGridItem> record;
  EXPECT_FALSE(buffer.PopMatch(record));
}
