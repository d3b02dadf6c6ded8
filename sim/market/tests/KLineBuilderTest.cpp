/*
 * Checks the bar builder on hand-written ticks and on the trades of seeded market runs. In the
 * runs, one Build over the whole tick list is the yardstick, both for trades added in chunks and
 * for the market's own minute bars. The hand-written cases pin down the bar keys, the prices and
 * the week and month boundaries.
 */
#include <gtest/gtest.h>

#include "sim/market/KLineBuilder.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"

namespace {

SimTick T(int date, int time, std::int64_t price, std::int64_t volume) {
  SimTick t;
  t.date = date;
  t.time = time;
  t.price = price;
  t.volume = volume;
  return t;
}

TEST(KLineBuilderTest, MinuteBarsAreKeyedByTheirEndTime) {
  std::vector<SimTick> ticks = {T(20261216, 90000, 100, 1), T(20261216, 90059, 105, 2), T(20261216, 90100, 98, 3),
                                T(20261216, 90459, 99, 4),  T(20261216, 90500, 97, 5)};
  struct Row {
    int minutes;
    std::vector<SimBar> bars;
  };
  // A row's numbers are date, end time, open, high, low, close and volume. A trade on a boundary
  // belongs to the next bar: 90059 falls in 901, but 90100 opens 902. Minutes without trades get
  // no bar (903 and 904 here), and width 0 gives one bar for the day with time 0.
  const Row rows[] = {
      {1, {{20261216, 901, 100, 105, 100, 105, 3}, {20261216, 902, 98, 98, 98, 98, 3},
           {20261216, 905, 99, 99, 99, 99, 4}, {20261216, 906, 97, 97, 97, 97, 5}}},
      {5, {{20261216, 905, 100, 105, 98, 99, 10}, {20261216, 910, 97, 97, 97, 97, 5}}},
      {0, {{20261216, 0, 100, 105, 97, 97, 15}}},
  };
  for (const auto& row : rows) EXPECT_EQ(CKLineBuilder::Build(ticks, row.minutes), row.bars) << row.minutes;
}

// A market that has traded from the open for some minutes, and 2330.TW in it.
struct TradedMarket {
  TradedMarket(std::uint64_t seed, int rate, int minutes) : market(seed, CSimClock::FromLocal(20261216, 90000)) {
    // Set before Advance so that the whole run trades at this rate.
    market.SetRate(rate);
    market.Advance(static_cast<std::int64_t>(minutes) * 60 * 1000, nullptr);
    symbol = market.Universe().Find("2330.TW");
  }
  CSimMarket market;
  const SimSymbol* symbol = nullptr;
};

TEST(KLineBuilderTest, ChunkedTradesGiveTheBarsOfOneBatch) {
  TradedMarket traded(7, 200, 30);
  ASSERT_NE(traded.symbol, nullptr);
  const auto& ticks = traded.market.Ticks(*traded.symbol);
  ASSERT_GT(ticks.size(), 100u);
  for (int minutes : {1, 5, 15, 0}) {
    const auto batch = CKLineBuilder::Build(ticks, minutes);
    for (size_t chunk : {size_t{1}, size_t{7}, size_t{64}}) {
      CKLineBuilder builder(minutes);
      // The last call may ask for more than is left: with 101 ticks and chunks of 64 the second
      // starts at 64 and finds 37, so Add must stop at the end of the list.
      for (size_t from = 0; from < ticks.size(); from += chunk) builder.Add(ticks, from, chunk);
      EXPECT_EQ(builder.Bars(), batch) << minutes << " " << chunk;
    }
  }
}

// The market builds minute bars of the terminal's minute lengths only: each such length gives the builder's bars
// of the day's trades, any other width none.
TEST(KLineBuilderTest, MarketMinuteBarsComeInTheTerminalsLengths) {
  TradedMarket traded(5, 50, 90);
  ASSERT_NE(traded.symbol, nullptr);
  const CSimMarket& market = traded.market;
  const SimSymbol* s = traded.symbol;
  ASSERT_FALSE(market.Ticks(*s).empty());
  for (int minutes : {1, 3, 5, 10, 15, 20, 30, 45, 60, 120, 180, 240}) {
    const auto bars = market.MinuteBars(*s, minutes);
    EXPECT_FALSE(bars.empty()) << minutes;
    EXPECT_EQ(bars, CKLineBuilder::Build(market.Ticks(*s), minutes)) << minutes;
  }
  // Width 0 is a day bar to the builder, yet gives nothing here.
  for (int minutes : {-5, 0, 2, 7, 25, 100, 241}) EXPECT_TRUE(market.MinuteBars(*s, minutes).empty()) << minutes;
}

TEST(KLineBuilderTest, WeeksStartOnMondayAndMonthsOnTheFirst) {
  // Fri 2026-12-04, Mon 12-07, Wed 12-09, Mon 12-14, Thu 2027-01-07.
  std::vector<SimBar> days = {{20261204, 0, 10, 12, 9, 11, 1}, {20261207, 0, 11, 15, 11, 14, 2},
                              {20261209, 0, 14, 14, 8, 9, 3},  {20261214, 0, 9, 10, 9, 10, 4},
                              {20270107, 0, 10, 20, 10, 20, 5}};
  // A bar is dated by its last day with data, not by the Monday: the 7th and 9th merge into
  // 20261209 with the first open 11, high 15, low 8, last close 9 and volume 2 + 3 = 5.
  std::vector<SimBar> weeks = {{20261204, 0, 10, 12, 9, 11, 1}, {20261209, 0, 11, 15, 8, 9, 5},
                               {20261214, 0, 9, 10, 9, 10, 4},  {20270107, 0, 10, 20, 10, 20, 5}};
  std::vector<SimBar> months = {{20261214, 0, 10, 15, 8, 10, 10}, {20270107, 0, 10, 20, 10, 20, 5}};
  EXPECT_EQ(CKLineBuilder::Aggregate(days, 'W'), weeks);
  EXPECT_EQ(CKLineBuilder::Aggregate(days, 'M'), months);
}

}  // namespace
