// A market's bid and ask statistics from the simulated market: one cumulative entry per update of its index, the
// four parts adding up to the whole, the whole agreeing with the index's board fields, deterministic from the
// seed and the same when read in pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "sim/market/SimBoardSeries.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimMarketStats.h"

namespace {

const std::int64_t kStatsOpen = CSimClock::FromLocal(20261216, 100000);
constexpr int kStatsFields[] = {40, 41, 42, 43, 97, 98, 351, 352, 353, 354};
constexpr int kStatsParts[] = {kSimSeriesMarketPartFirst, kSimSeriesMarketPartSecond, kSimSeriesMarketPartThird,
                               kSimSeriesMarketPartFourth};

std::unique_ptr<CSimMarket> StatsMarket(std::uint64_t seed, int minutes) {
  auto m = std::make_unique<CSimMarket>(seed, kStatsOpen);
  m->SetRate(200);
  m->Advance(minutes * 60 * 1000, nullptr);
  return m;
}

TEST(SimMarketStatsTest, ThePartsAddUpToTheWholeMarketAtEveryUpdate) {
  auto market = StatsMarket(31, 20);
  for (const char* id : {"TSE.TW", "OTC.TW", "WNEI.TE"}) {
    SCOPED_TRACE(id);
    const SimSymbol& index = *market->Universe().Find(id);
    const std::vector<SimFieldValues> whole = SimMarketStatsSeries(*market, index, kSimSeriesMarketStats);
    ASSERT_EQ(whole.size(), market->Ticks(index).size());
    ASSERT_GT(whole.size(), 10u);
    std::vector<std::vector<SimFieldValues>> parts;
    for (int series : kStatsParts) parts.push_back(SimMarketStatsSeries(*market, index, series));
    for (size_t i = 0; i < whole.size(); ++i) {
      for (const auto& part : parts) {
        ASSERT_EQ(part.size(), whole.size());
        ASSERT_EQ(part[i].at(47), whole[i].at(47));
      }
      for (int field : kStatsFields) {
        std::int64_t sum = 0;
        for (const auto& part : parts) sum += part[i].at(field);
        ASSERT_EQ(sum, whole[i].at(field)) << "field " << field << " entry " << i;
        // Totals only grow.
        if (i > 0) { ASSERT_GE(whole[i].at(field), whole[i - 1].at(field)) << field; }
      }
      // The orders at a limit are some of the orders of their side.
      for (const auto& part : parts) {
        ASSERT_LE(part[i].at(351), part[i].at(40));
        ASSERT_LE(part[i].at(352), part[i].at(41));
        ASSERT_LE(part[i].at(353), part[i].at(42));
        ASSERT_LE(part[i].at(354), part[i].at(43));
      }
    }
    // The parts are not copies of one another, and the whole's newest entry is the index's board.
    EXPECT_NE(parts[0].back().at(40), parts[1].back().at(40));
    // WNEI.TE, on an exchange of its own, has no index board of the Taiwan market.
    const SimFieldValues board = SimIndexBoardFields(*market, index);
    ASSERT_EQ(board.empty(), index.exchange == kSimExchTE);
    if (!board.empty()) {
      for (int field : {40, 41, 42, 43, 97, 98}) EXPECT_EQ(whole.back().at(field), board.at(field)) << field;
    }
    EXPECT_GT(whole.back().at(351), 0);
  }
}

// The whole market's traded volume (97) grows by each index trade's size and its trade count (98) by one trade
// (10000 in 1/10000), so the two tell different things once a trade was not of one unit.
TEST(SimMarketStatsTest, EachUpdateAddsItsTradesSizeToTheVolumeAndOneToTheCount) {
  auto market = StatsMarket(35, 10);
  for (const char* id : {"TSE.TW", "WNEI.TE"}) {
    SCOPED_TRACE(id);
    const SimSymbol& index = *market->Universe().Find(id);
    const CSimTickLog& ticks = market->Ticks(index);
    const std::vector<SimFieldValues> whole = SimMarketStatsSeries(*market, index, kSimSeriesMarketStats);
    ASSERT_EQ(whole.size(), ticks.size());
    ASSERT_GT(whole.size(), 10u);
    std::int64_t volume = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
      volume += ticks[i].volume;
      ASSERT_EQ(whole[i].at(97), volume) << i;
      ASSERT_EQ(whole[i].at(98), static_cast<std::int64_t>(i + 1) * 10000) << i;
    }
    EXPECT_NE(whole.back().at(97), whole.back().at(98));
    // Each part's count is its share of the same trades: the four add up to one trade per update.
    std::int64_t counted = 0;
    for (int series : kStatsParts) counted += SimMarketStatsSeries(*market, index, series).back().at(98);
    EXPECT_EQ(counted, whole.back().at(98));
  }
}

TEST(SimMarketStatsTest, TheSameSeedAndAnyPiecesGiveTheSameEntriesAndOnlyMarketsHaveThem) {
  auto market = StatsMarket(32, 10);
  auto again = StatsMarket(32, 10);
  const SimSymbol& index = *market->Universe().Find("TSE.TW");
  for (int series : {kSimSeriesMarketStats, kSimSeriesMarketPartSecond, kSimSeriesMarketPartFourth}) {
    SCOPED_TRACE(series);
    const std::vector<SimFieldValues> all = SimMarketStatsSeries(*market, index, series);
    ASSERT_GT(all.size(), 5u);
    EXPECT_EQ(SimMarketStatsSeries(*again, index, series), all);
    EXPECT_EQ(SimMarketStatsSeries(*market, index, series, all.size() - 5),
              std::vector<SimFieldValues>(all.end() - 5, all.end()));
  }
  EXPECT_NE(SimMarketStatsSeries(*StatsMarket(33, 10), index, kSimSeriesMarketPartFirst),
            SimMarketStatsSeries(*market, index, kSimSeriesMarketPartFirst));
  for (const char* id : {"TW50.TW", "2330.TW", "HSI.HK"})
    EXPECT_TRUE(SimMarketStatsSeries(*market, *market->Universe().Find(id), kSimSeriesMarketStats).empty()) << id;
  EXPECT_TRUE(SimMarketStatsSeries(*market, index, 38).empty());
  EXPECT_TRUE(SimMarketStatsSeries(*market, index, 32).empty());
}

// Fields 347 to 350 share out the market's volume of the day by the parts' traded volumes, reckoned here from the
// parts' own series.
TEST(SimMarketStatsTest, ThePartsQuoteFieldsShareTheDayVolumeByTheirTradedVolume) {
  struct Row {
    int series;
    int field;
  };
  const Row rows[] = {{kSimSeriesMarketPartFirst, 348},
                      {kSimSeriesMarketPartSecond, 349},
                      {kSimSeriesMarketPartThird, 350},
                      {kSimSeriesMarketPartFourth, 347}};
  auto market = StatsMarket(34, 15);
  for (const char* id : {"TSE.TW", "WNEI.TE"}) {
    SCOPED_TRACE(id);
    const SimSymbol& index = *market->Universe().Find(id);
    const SimFieldValues fields = SimMarketPartFields(*market, index);
    const std::int64_t volume = market->Quote(index).volume;
    ASSERT_GT(volume, 0);
    std::int64_t all = 0;
    for (const Row& row : rows) all += SimMarketStatsSeries(*market, index, row.series).back().at(97);
    std::int64_t sum = 0;
    for (const Row& row : rows) {
      const std::int64_t traded = SimMarketStatsSeries(*market, index, row.series).back().at(97);
      // The fourth part takes what the rounding of the other three leaves: at most one share each.
      const std::int64_t expected = volume * traded / all;
      EXPECT_GE(fields.at(row.field), expected) << row.field;
      EXPECT_LE(fields.at(row.field), expected + (row.field == 347 ? 3 : 0)) << row.field;
      sum += fields.at(row.field);
    }
    EXPECT_EQ(sum, volume);
    EXPECT_EQ(fields.size(), std::size(rows));
  }
  for (const char* id : {"TW50.TW", "2330.TW"})
    EXPECT_TRUE(SimMarketPartFields(*market, *market->Universe().Find(id)).empty()) << id;
}

}  // namespace
