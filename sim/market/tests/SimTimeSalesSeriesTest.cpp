// The time-and-sales lists' series of the simulated market: the pre-market matches, the simulated matching and
// the Hong Kong notes, deterministic from the seed, for the symbols they belong to only.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTimeSalesSeries.h"

namespace {

// The date is written as yyyymmdd and the time as hhmmss, so the markets here start at 10:00:00.
const std::int64_t kTsOpen = CSimClock::FromLocal(20261216, 100000);

std::unique_ptr<CSimMarket> TsMarket(std::uint64_t seed, int minutes) {
  auto m = std::make_unique<CSimMarket>(seed, kTsOpen);
  m->SetRate(200);
  m->Advance(minutes * 60 * 1000, nullptr);
  return m;
}

TEST(SimTimeSalesSeriesTest, PreMarketMatchesFollowTheSeedAndStayWithinTheirSpread) {
  // Two markets run from seed 5 and one from seed 6 for the same ten minutes, so the equal and
  // unequal series below can only come from the seed.
  auto a = TsMarket(5, 10), b = TsMarket(5, 10), c = TsMarket(6, 10);
  const SimSymbol& s = *a->Universe().Find("2330.TW");
  const auto first = SimTimeSalesSeries(*a, s, kSimSeriesPreMarket);
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first, SimTimeSalesSeries(*b, *b->Universe().Find("2330.TW"), kSimSeriesPreMarket));
  EXPECT_NE(first, SimTimeSalesSeries(*c, *c->Universe().Find("2330.TW"), kSimSeriesPreMarket));
  for (size_t k = 0; k < first.size(); ++k) {
    // Field 47 is compared in seconds after midnight: the first match is at 30600, which is
    // 08:30:00, and the twelfth, k = 11, at 30600 + 1650 = 32250, which is 08:57:30.
    EXPECT_EQ(first[k].at(47), 8 * 3600 + 30 * 60 + 150 * static_cast<int>(k));
    EXPECT_LT(first[k].at(49), first[k].at(48));
    EXPECT_GT(first[k].at(50), first[k].at(48));
    EXPECT_GE(first[k].at(51), 1);
  }
  // Not a stock: none.
  EXPECT_TRUE(SimTimeSalesSeries(*a, *a->Universe().Find("TSE.TW"), kSimSeriesPreMarket).empty());
  EXPECT_TRUE(SimTimeSalesSeries(*a, *a->Universe().Find("TXF00.TF"), kSimSeriesSimulated).empty());
}

TEST(SimTimeSalesSeriesTest, SimulatedMatchingSumsFiveTradesAndReadsTheSameInChunks) {
  auto market = TsMarket(9, 30);
  const SimSymbol& s = *market->Universe().Find("2330.TW");
  const CSimTickLog& ticks = market->Ticks(s);
  const auto whole = SimTimeSalesSeries(*market, s, kSimSeriesSimulated);
  // The integer division leaves out an unfinished group: 23 trades make four entries, and trades
  // 20 to 22 have none yet.
  ASSERT_EQ(whole.size(), ticks.size() / 5);
  ASSERT_GE(whole.size(), 3u);
  for (size_t k = 0; k < whole.size(); ++k) {
    std::int64_t volume = 0;
    // Entry k covers trades 5k to 5k + 4, so entry 2 sums the volumes of trades 10 to 14 and takes
    // its price from trade 14.
    for (size_t i = 5 * k; i < 5 * k + 5; ++i) volume += ticks[i].volume;
    EXPECT_EQ(whole[k].at(51), volume) << k;
    EXPECT_EQ(whole[k].at(48), ticks[5 * k + 4].price) << k;
  }
  std::vector<SimFieldValues> chunks;
  for (size_t from = 0; from < whole.size(); from += 2) {
    // A read from an index runs to the end of the series, so two entries are kept from each part;
    // the min keeps the iterator inside a last part of one entry.
    auto part = SimTimeSalesSeries(*market, s, kSimSeriesSimulated, from);
    chunks.insert(chunks.end(), part.begin(), part.begin() + static_cast<long>(std::min<size_t>(2, part.size())));
  }
  EXPECT_EQ(chunks, whole);
}

TEST(SimTimeSalesSeriesTest, HongKongStocksCarryNotesOnTheirTrades) {
  auto market = TsMarket(3, 40);
  const SimSymbol& s = *market->Universe().Find("0700.HK");
  ASSERT_TRUE(HasSimNotes(s));
  const CSimTickLog& ticks = market->Ticks(s);
  ASSERT_GT(ticks.size(), 24u);
  size_t p = 0, a = 0, b = 0;
  for (const SimFieldValues& note : SimTimeSalesSeries(*market, s, 28)) {
    const size_t trade = static_cast<size_t>(note.at(198));
    ASSERT_LT(trade, ticks.size());
    switch (note.at(197)) {
      case kSimNoteP:
        ++p;
        EXPECT_EQ(trade % 9, 4u);
        EXPECT_EQ(note.at(48), ticks[trade].price);
        EXPECT_GT(note.at(47), 0);
        break;
      case kSimNoteMarkA: ++a; EXPECT_EQ(trade % 17, 7u); break;
      case kSimNoteMarkB: ++b; EXPECT_EQ(trade % 23, 11u); break;
      default: ADD_FAILURE() << note.at(197);
    }
  }
  // The added constant makes the division round as the remainders do: 25 trades give (25 + 4) / 9
  // = 3, for trades 4, 13 and 22. Trade 58 fits both the first and the second pattern, so the
  // kinds are counted apart.
  EXPECT_EQ(p, (ticks.size() + 4) / 9);
  EXPECT_EQ(a, (ticks.size() + 9) / 17);
  EXPECT_EQ(b, (ticks.size() + 11) / 23);
  EXPECT_FALSE(HasSimNotes(*market->Universe().Find("2330.TW")));
  EXPECT_FALSE(HasSimNotes(*market->Universe().Find("HSI.HK")));
}

}  // namespace
