// The Taiwan market's breadth from the simulated market: the index's series one entry per index tick and the
// same when read in pieces, the breadth symbol's one entry the index's newest, the counts within the market's
// stocks, deterministic from the seed, and the index's status in its pre-open half hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "sim/market/SimBreadth.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"

namespace {

const std::int64_t kBreadthOpen = CSimClock::FromLocal(20261216, 100000);

std::unique_ptr<CSimMarket> BreadthMarket(std::uint64_t seed, std::int64_t start, int minutes) {
  auto m = std::make_unique<CSimMarket>(seed, start);
  m->SetRate(200);
  m->Advance(static_cast<std::int64_t>(minutes) * 60 * 1000, nullptr);
  return m;
}

// The index's series beside the breadth symbol's series that carries its fields.
const struct {
  int indexSeries, symbolSeries;
  std::vector<int> fields;
} kPairs[] = {{4, 12, {54, 55}},         {5, 13, {14, 15}},          {6, 17, {56, 57}}, {7, 18, {61, 62}},
              {8, 14, {72, 73, 74, 75}}, {19, 15, {72, 73, 74, 75}}, {20, 16, {72, 73, 74, 75}},
              {26, 23, {165, 166}}};

TEST(SimBreadthTest, TheBreadthSymbolCarriesTheIndexSeriesNewestEntry) {
  auto market = BreadthMarket(7, kBreadthOpen, 15);
  const SimSymbol& index = *market->Universe().Find(kSimBreadthIndex);
  const SimSymbol& breadth = *market->Universe().Find(kSimBreadthSymbol);
  const size_t ticks = market->Ticks(index).size();
  ASSERT_GT(ticks, 10u);
  for (const auto& pair : kPairs) {
    SCOPED_TRACE(pair.indexSeries);
    const std::vector<SimFieldValues> series = pair.indexSeries == 5
                                                   ? SimTickSeries(*market, index, 5)
                                                   : SimBreadthSeries(*market, index, pair.indexSeries);
    ASSERT_EQ(series.size(), ticks);
    const std::vector<SimFieldValues> snapshot = SimBreadthSeries(*market, breadth, pair.symbolSeries);
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(SimBreadthSeriesCount(*market, breadth, pair.symbolSeries), 1);
    // Stamped when the breadth symbol published it, never before the index's tick.
    EXPECT_EQ(snapshot[0].at(47), std::max<std::int64_t>(series.back().at(47),
                                                         SimSecondsOfDay(market->Ticks(breadth).back().time)));
    for (int field : pair.fields) EXPECT_EQ(snapshot[0].at(field), series.back().at(field)) << field;
  }
  // The index value and its day volume, as the index's last trade has them.
  const std::vector<SimFieldValues> value = SimBreadthSeries(*market, breadth, 11);
  ASSERT_EQ(value.size(), 1u);
  EXPECT_EQ(value[0].at(48), market->Ticks(index).back().price / 100);
  EXPECT_EQ(value[0].at(51), SimTickSeries(*market, index, 1).back().at(52));
  // Another symbol or series has none.
  EXPECT_TRUE(SimBreadthSeries(*market, breadth, 8).empty());
  EXPECT_TRUE(SimBreadthSeries(*market, *market->Universe().Find("2330.TW"), 8).empty());
}

// The bar graph's six indices each carry the statistics series it reads, one entry per own tick, with the fields
// of every bar kind, the parts within their wholes, deterministic from the seed.
TEST(SimBreadthTest, TheSixIndicesCarryTheBarGraphsSeriesWithTheirFields) {
  auto market = BreadthMarket(23, kBreadthOpen, 20);
  auto again = BreadthMarket(23, kBreadthOpen, 20);
  const struct {
    int series;
    std::vector<int> fields;
  } rows[] = {{4, {54, 55}},         {6, {56, 57, 58, 59, 60}}, {7, {61, 62, 63, 64, 65}},
              {8, {72, 73, 74, 75}}, {19, {72, 73, 74, 75}},    {20, {72, 73, 74, 75}}};
  for (const char* id : kSimBreadthIndices) {
    SCOPED_TRACE(id);
    const SimSymbol* index = market->Universe().Find(id);
    ASSERT_NE(index, nullptr);
    const size_t ticks = market->Ticks(*index).size();
    ASSERT_GT(ticks, 5u);
    for (const auto& row : rows) {
      SCOPED_TRACE(row.series);
      const std::vector<SimFieldValues> series = SimBreadthSeries(*market, *index, row.series);
      ASSERT_EQ(series.size(), ticks);
      EXPECT_EQ(SimBreadthSeriesCount(*market, *index, row.series), static_cast<int>(ticks));
      for (const SimFieldValues& entry : series) {
        EXPECT_GT(entry.at(47), 0);
        for (int field : row.fields) EXPECT_GE(entry.at(field), 0) << field;
      }
      if (row.series == 6) {
        EXPECT_LE(series.back().at(60), series.back().at(57)) << "the limit's sells are sells";
        EXPECT_LE(series.back().at(59), series.back().at(56));
      }
      if (row.series == 7) {
        EXPECT_LE(series.back().at(64), series.back().at(62));
        EXPECT_LE(series.back().at(63), series.back().at(61));
      }
      EXPECT_EQ(SimBreadthSeries(*again, *again->Universe().Find(id), row.series), series);
    }
    // The order totals (series 2) carry each side's average order in 1/100.
    const std::vector<SimFieldValues> orders = SimTickSeries(*market, *index, 2);
    ASSERT_EQ(orders.size(), ticks);
    EXPECT_EQ(orders.back().at(117), orders.back().at(40) * 100 / orders.back().at(41));
    EXPECT_EQ(orders.back().at(118), orders.back().at(42) * 100 / orders.back().at(43));
  }
}

TEST(SimBreadthTest, CountsStayWithinTheMarketAndTotalsOnlyGrowAndPiecesReadTheSame) {
  auto market = BreadthMarket(11, kBreadthOpen, 20);
  const SimSymbol& index = *market->Universe().Find(kSimBreadthIndex);
  const struct {
    int series;
    std::int64_t listed;
  } parts[] = {{8, 960}, {19, 380}, {20, 40}};
  for (const auto& part : parts) {
    const std::vector<SimFieldValues> all = SimBreadthSeries(*market, index, part.series);
    ASSERT_FALSE(all.empty());
    for (size_t i = 0; i < all.size(); ++i) {
      EXPECT_GT(all[i].at(72), 0);
      EXPECT_GT(all[i].at(74), 0);
      EXPECT_LE(all[i].at(72) + all[i].at(74), part.listed);
      if (i > 0) {
        EXPECT_GE(all[i].at(73), all[i - 1].at(73));
        EXPECT_GE(all[i].at(75), all[i - 1].at(75));
      }
    }
    const std::vector<SimFieldValues> tail = SimBreadthSeries(*market, index, part.series, all.size() / 2);
    ASSERT_EQ(tail.size(), all.size() - all.size() / 2);
    for (size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(tail[i], all[all.size() / 2 + i]);
  }
  auto again = BreadthMarket(11, kBreadthOpen, 20);
  EXPECT_EQ(SimBreadthSeries(*again, *again->Universe().Find(kSimBreadthIndex), 26),
            SimBreadthSeries(*market, index, 26));
}

// At the demo market's rate the breadth symbol publishes in most seconds, more often than the index trades, so a
// breadth chart taking one snapshot a second fills over the minute; its snapshots' times only go forward.
TEST(SimBreadthTest, TheBreadthSymbolPublishesInMostSecondsAtTheDemosRate) {
  CSimMarket market(5, kBreadthOpen);
  market.SetRate(CSimMarket::kDefaultRate);
  const SimSymbol& breadth = *market.Universe().Find(kSimBreadthSymbol);
  const SimSymbol& index = *market.Universe().Find(kSimBreadthIndex);
  std::set<std::int64_t> seconds;
  std::int64_t previous = 0;
  constexpr int kMinuteSeconds = 60;
  for (int second = 0; second < 3 * kMinuteSeconds; ++second) {
    market.Advance(1000, nullptr);
    const std::vector<SimFieldValues> snapshot = SimBreadthSeries(market, breadth, 14);
    if (snapshot.empty()) continue;
    EXPECT_GE(snapshot[0].at(47), previous);
    previous = snapshot[0].at(47);
    seconds.insert(previous);
  }
  std::set<int> indexSeconds;
  for (const SimTick& tick : market.Ticks(index)) indexSeconds.insert(SimSecondsOfDay(tick.time));
  EXPECT_GT(seconds.size(), 3u * kMinuteSeconds * 2 / 3);
  EXPECT_GT(seconds.size(), indexSeconds.size());
}

TEST(SimBreadthTest, TheIndexIsPreOpenInTheHalfHourBeforeItsSession) {
  const struct {
    int hhmmss;
    std::int64_t status;
  } cases[] = {{82000, 48}, {83000, 49}, {85959, 49}, {90000, 48}, {120000, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hhmmss);
    CSimMarket market(3, CSimClock::FromLocal(20261216, c.hhmmss));
    EXPECT_EQ(SimQuoteFields(market, *market.Universe().Find(kSimBreadthIndex)).at(5), c.status);
    // A stock keeps its normal status.
    EXPECT_EQ(SimQuoteFields(market, *market.Universe().Find("2330.TW")).at(5), 48);
  }
  // The breadth symbol has nothing before the index's first trade.
  CSimMarket early(3, CSimClock::FromLocal(20261216, 84500));
  EXPECT_TRUE(SimBreadthSeries(early, *early.Universe().Find(kSimBreadthSymbol), 14).empty());
}

}  // namespace
