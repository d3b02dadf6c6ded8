// The market's log of a day's trades: every trade reads back as the market told it, whether read by index or by
// iterator, in 32 bytes a trade, growing by its trades alone; a new day lets the old one go.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <vector>

#include "sim/market/SimMarket.h"

namespace {

bool SameTick(const SimTick& a, const SimTick& b) {
  return a.timeMs == b.timeMs && a.date == b.date && a.time == b.time && a.price == b.price && a.volume == b.volume &&
         a.bid == b.bid && a.ask == b.ask;
}

// The trades the market tells as it advances, by symbol.
class TradeRecorder : public ISimMarketListener {
 public:
  void OnTrade(const SimSymbol& s, const SimTick& t) override { told[s.index].push_back(t); }
  void OnNews(const SimNews&) override {}
  std::map<int, std::vector<SimTick>> told;
};

// A day and a night of every kind of symbol, the index futures' night session over midnight included.
TEST(SimTickLogTest, EveryTradeOfTheDayReadsBackAsTheMarketToldIt) {
  CSimMarket market(3, CSimClock::FromLocal(20261216, 84500));
  market.SetRate(40);
  TradeRecorder recorder;
  market.Advance(20LL * 3600 * 1000, &recorder);
  size_t checked = 0;
  for (const SimSymbol& s : market.Universe().Symbols()) {
    const CSimTickLog& log = market.Ticks(s);
    const std::vector<SimTick>& told = recorder.told[s.index];
    // The log holds the symbol's current trading day: the last trades told.
    ASSERT_LE(log.size(), told.size()) << s.id;
    const size_t first = told.size() - log.size();
    size_t byIndex = 0, byIterator = 0, i = first;
    for (size_t k = 0; k < log.size(); ++k) byIndex += SameTick(log[k], told[first + k]);
    for (const SimTick& t : log) byIterator += SameTick(t, told[i++]);
    EXPECT_EQ(byIndex, log.size()) << s.id;
    EXPECT_EQ(byIterator, log.size()) << s.id;
    if (!log.empty()) {
      EXPECT_TRUE(SameTick(log.front(), told[first])) << s.id;
      EXPECT_TRUE(SameTick(log.back(), told.back())) << s.id;
      EXPECT_EQ(log.end() - log.begin(), static_cast<std::ptrdiff_t>(log.size())) << s.id;
    }
    checked += log.size();
  }
  EXPECT_GT(checked, 100000u);
}

// glibc's count of the heap in use: its arenas' blocks and the mapped ones (none under a sanitizer's allocator).
long long HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

// A busy symbol's day takes its trades' records and a few blocks more, never a second copy of the day while it
// grows; a new day gives the memory back.
TEST(SimTickLogTest, ADayTakesThirtyTwoBytesATradeAndANewDayGivesThemBack) {
  constexpr size_t kTrades = 1000000;
  const long long empty = HeapInUse();
  CSimTickLog log;
  long long highest = 0;
  for (size_t i = 0; i < kTrades; ++i) {
    log.push_back(SimTick{static_cast<std::int64_t>(i) * 10, 20261216, 90000, 230480000, 1000, 230470000, 230490000});
    if (i % 1000 == 0) highest = std::max(highest, HeapInUse() - empty);
  }
  const long long blocks = (kTrades + CSimTickLog::kBlockTicks - 1) / CSimTickLog::kBlockTicks;
  EXPECT_LE(highest, static_cast<long long>(kTrades) * 32 + blocks * 64) << highest / kTrades << " bytes a trade";
  EXPECT_TRUE(SameTick(log[kTrades - 1], SimTick{static_cast<std::int64_t>(kTrades - 1) * 10, 20261216, 90000,
                                                 230480000, 1000, 230470000, 230490000}));
  log.clear();
  EXPECT_TRUE(log.empty());
  EXPECT_LT(HeapInUse() - empty, 64 * 1024);
}

// The log holds one trading day: a trade of the next day lets the old day go instead of reading back under the
// old day's date, and every trade reads back with the date of its own day.
TEST(SimTickLogTest, ATradeOfAnotherDayBeginsTheLogAnew) {
  const SimTick first{1000, 20261216, 90000, 230480000, 3, 230470000, 230490000};
  const SimTick second{2000, 20261216, 90001, 230490000, 5, 230480000, 230490000};
  const SimTick nextDay{90000000, 20261217, 84500, 230500000, 7, 230490000, 230510000};
  CSimTickLog log;
  log.push_back(first);
  log.push_back(second);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(SameTick(log[0], first));
  EXPECT_TRUE(SameTick(log[1], second));
  log.push_back(nextDay);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(SameTick(log.front(), nextDay));
  log.clear();
  log.push_back(first);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(SameTick(log.back(), first));
}

}  // namespace
