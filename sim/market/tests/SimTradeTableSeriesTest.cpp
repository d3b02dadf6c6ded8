// The tick table's series of the simulated market: series 39 a trade table entry per trade with the side as the
// table colours it, series 40 the order statistics after each trade, both read in chunks as at once, and the
// depth view's five levels of the futures and options quotes.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimTradeTableSeries.h"

namespace {

const std::int64_t kTableOpen = CSimClock::FromLocal(20261216, 100000);

// The seed and the start are fixed, so a test gets the same trades on every run and varies only
// the minutes the market has run.
std::unique_ptr<CSimMarket> TableMarket(int minutes) {
  auto m = std::make_unique<CSimMarket>(11, kTableOpen);
  m->SetRate(200);
  m->Advance(minutes * 60 * 1000, nullptr);
  return m;
}

// Returns the first match in the universe's order, or null when the type is absent, which callers
// assert against. The pointer leads into the market's universe, so the market must outlive it.
const SimSymbol* FirstOfType(const CSimMarket& market, int type) {
  for (const SimSymbol& s : market.Universe().Symbols())
    if (s.type == type) return &s;
  return nullptr;
}

TEST(SimTradeTableSeriesTest, TheTradeTableCarriesEachTradeWithItsSideAsTheTableColoursIt) {
  auto market = TableMarket(30);
  for (const char* id : {"2330.TW", "TXF00.TF"}) {
    SCOPED_TRACE(id);
    const SimSymbol& s = *market->Universe().Find(id);
    const auto trades = SimTickSeries(*market, s, kSimSeriesTrades);
    const auto table = SimTradeTableSeries(*market, s, kSimSeriesTradeTable);
    // The sizes are asserted rather than expected, because the loop below reads both lists with
    // one index.
    ASSERT_EQ(table.size(), trades.size());
    // Ten entries are enough for the marker on trade 6 to be met at least once.
    ASSERT_GE(table.size(), 10u);
    int bids = 0, asks = 0;
    for (size_t i = 0; i < table.size(); ++i) {
      for (int field : {47, 48, 51, 52}) EXPECT_EQ(table[i].at(field), trades[i].at(field)) << i;
      const std::int64_t side = trades[i].at(kSimFieldLastSide);
      // The table has its own side codes: inner becomes 1, outer becomes 2 and whatever else the
      // trade series reports becomes 0.
      const std::int64_t expected = side == kSimSideInner ? 1 : side == kSimSideOuter ? 2 : 0;
      EXPECT_EQ(table[i].at(kSimFieldLastSide), expected) << i;
      // Each row names its symbol, and every 13th trade carries the market maker's marker.
      EXPECT_EQ(table[i].at(kSimFieldRelatedSymbol), s.index) << i;
      // The field is absent on unmarked rows, not zero, hence count instead of at. Marked rows are
      // 6, 19, 32 and so on.
      EXPECT_EQ(table[i].count(kSimFieldTableMarker), i % 13 == 6 ? 1u : 0u) << i;
      bids += expected == 1;
      asks += expected == 2;
    }
    // Both sides have to occur, or the mapping above would have been checked on one of its
    // branches only.
    EXPECT_GT(bids, 0);
    EXPECT_GT(asks, 0);
    // Read from an index on, the entries are the whole's tail.
    std::vector<SimFieldValues> chunks;
    // The added 1 keeps the step above zero and the reads to five at most: 23 entries give a step
    // of 5 and parts starting at 0, 5, 10, 15 and 20, the last with three entries to take.
    const size_t step = table.size() / 5 + 1;
    for (size_t from = 0; from < table.size(); from += step) {
      auto part = SimTradeTableSeries(*market, s, kSimSeriesTradeTable, from);
      chunks.insert(chunks.end(), part.begin(), part.begin() + static_cast<long>(std::min(step, part.size())));
    }
    EXPECT_EQ(chunks, table);
  }
  // A series number that the table does not serve gives an empty list, even for a symbol that has
  // trades.
  EXPECT_TRUE(SimTradeTableSeries(*market, *market->Universe().Find("2330.TW"), 41).empty());
}

// A quoted rate's table entries are its dealers' quotes, each naming its dealer in the remark as the quote does; a
// traded symbol's entries carry no remark.
TEST(SimTradeTableSeriesTest, AQuotedRatesEntriesNameTheirQuotesDealers) {
  auto market = TableMarket(30);
  const SimSymbol* rate = FirstOfType(*market, kSimTypeQuotedRate);
  ASSERT_NE(rate, nullptr);
  const auto quotes = SimTickSeries(*market, *rate, kSimSeriesTrades);
  const auto table = SimTradeTableSeries(*market, *rate, kSimSeriesTradeTable);
  ASSERT_EQ(table.size(), quotes.size());
  ASSERT_GE(table.size(), 10u);
  std::set<std::int64_t> dealers;
  for (size_t i = 0; i < table.size(); ++i) {
    // Presence is asserted first, so that the reads of the remark below have a value to find.
    ASSERT_EQ(table[i].count(kSimTickFieldRemark), 1u) << i;
    EXPECT_EQ(table[i].at(kSimTickFieldRemark), quotes[i].at(kSimTickFieldRemark)) << i;
    dealers.insert(table[i].at(kSimTickFieldRemark));
  }
  // More than one dealer must appear; a remark that was the same on all entries would otherwise
  // pass unnoticed.
  EXPECT_GT(dealers.size(), 1u);
  const SimSymbol& stock = *market->Universe().Find("2330.TW");
  for (const SimFieldValues& entry : SimTradeTableSeries(*market, stock, kSimSeriesTradeTable))
    EXPECT_EQ(entry.count(kSimTickFieldRemark), 0u);
}

TEST(SimTradeTableSeriesTest, TheOrderStatisticsAreTheOrderTotalsTimeAndFourFields) {
  auto market = TableMarket(20);
  const SimSymbol& s = *market->Universe().Find("TXF00.TF");
  const auto totals = SimTickSeries(*market, s, kSimSeriesOrderTotals);
  const auto stats = SimTradeTableSeries(*market, s, kSimSeriesOrderStats);
  ASSERT_EQ(stats.size(), totals.size());
  ASSERT_FALSE(stats.empty());
  for (size_t i = 0; i < stats.size(); ++i) {
    // Together with the five fields compared below, a size of five proves that an entry holds
    // nothing else.
    EXPECT_EQ(stats[i].size(), 5u) << i;
    for (int field : {47, 40, 41, 42, 43}) EXPECT_EQ(stats[i].at(field), totals[i].at(field)) << i;
  }
  // The running totals only grow.
  EXPECT_GE(stats.back().at(40), stats.front().at(40));
  // Starting at the last index leaves one entry, which must carry the full running totals and not
  // totals restarted at that index.
  EXPECT_EQ(SimTradeTableSeries(*market, s, kSimSeriesOrderStats, stats.size() - 1).front(), stats.back());
}

TEST(SimTradeTableSeriesTest, FuturesAndOptionsCarryTheBooksFiveLevelsAsTheDepthViewsFields) {
  auto market = TableMarket(5);
  const SimSymbol* future = FirstOfType(*market, kSimTypeFutures);
  const SimSymbol* option = FirstOfType(*market, kSimTypeOption);
  ASSERT_NE(future, nullptr);
  ASSERT_NE(option, nullptr);
  for (const SimSymbol* s : {future, option}) {
    SCOPED_TRACE(s->id);
    const SimFieldValues quote = SimQuoteFields(*market, *s);
    const SimFieldValues depth = SimDepthLevelFields(quote, *s);
    // Four groups of five levels make 20 fields, so the loop below accounts for the whole result.
    EXPECT_EQ(depth.size(), 20u);
    for (int level = 0; level < 5; ++level) {
      // The quote keeps its levels in four runs of five: bids from 17, bid volumes from 22, asks
      // from 27 and ask volumes from 32. Level 4, the last, is therefore read from 21, 26, 31 and
      // 36.
      EXPECT_EQ(depth.at(kSimFieldDepthBidFirst + level), quote.at(17 + level));
      EXPECT_EQ(depth.at(kSimFieldDepthBidVolumeFirst + level), quote.at(22 + level));
      EXPECT_EQ(depth.at(kSimFieldDepthAskFirst + level), quote.at(27 + level));
      EXPECT_EQ(depth.at(kSimFieldDepthAskVolumeFirst + level), quote.at(32 + level));
    }
  }
  const SimSymbol& stock = *market->Universe().Find("2330.TW");
  EXPECT_TRUE(SimDepthLevelFields(SimQuoteFields(*market, stock), stock).empty());
}

TEST(SimTradeTableSeriesTest, TheRelatedSymbolsTablesNameTheContractsNeighboursInGroups) {
  auto market = TableMarket(10);
  const SimSymbol& future = *market->Universe().Find("TXF00.TF");
  const auto related = SimTableRelatedSymbols(*market, future);
  ASSERT_EQ(related.size(), 6u);
  // The same contract of another copy of the universe (the quote library keeps one) has the same neighbours.
  const CSimUniverse copy = market->Universe();
  // The lists hold pointers, so equality means that a symbol from the copy still leads to the
  // market's own symbols. The lookup cannot go by the address of the symbol passed in.
  EXPECT_EQ(SimTableRelatedSymbols(*market, *copy.Find("TXF00.TF")), related);
  for (const SimSymbol* s : related) {
    EXPECT_NE(s, &future);
    EXPECT_EQ(s->exchange, future.exchange);
    EXPECT_EQ(s->type, future.type);
  }
  const auto trades = SimTradeTableSeries(*market, future, kSimSeriesRelatedTrades);
  // There is one row for each trade of the contract itself, although the rows name its neighbours.
  ASSERT_EQ(trades.size(), market->Ticks(future).size());
  for (size_t i = 0; i < trades.size(); ++i) {
    EXPECT_EQ(trades[i].at(kSimFieldRelatedGroup), static_cast<std::int64_t>(i / 3)) << i;
    // Three rows in a row share a neighbour, and the six neighbours repeat while the group number
    // goes on: row 17 is group 5 with neighbour 5, and row 18 is group 6 with neighbour 0 again.
    EXPECT_EQ(trades[i].at(kSimFieldRelatedSymbol), related[i / 3 % related.size()]->index) << i;
    EXPECT_GT(trades[i].at(kSimFieldLast), 0) << i;
    EXPECT_EQ(trades[i].count(kSimFieldTableMarker), i % 13 == 6 ? 1u : 0u) << i;
  }
  EXPECT_STREQ(SimTableMarkerText(kSimTableMarkerMaker), "M");
  // Read from an index on, the entries are the whole's tail.
  EXPECT_EQ(SimTradeTableSeries(*market, future, kSimSeriesRelatedTrades, trades.size() - 2).front(),
            trades[trades.size() - 2]);
  const auto last = SimTradeTableSeries(*market, future, kSimSeriesRelatedLast);
  // Two rows for each of the six neighbours: row 7 belongs to group 3 and names neighbour 3.
  ASSERT_EQ(last.size(), 12u);
  for (size_t k = 0; k < last.size(); ++k) {
    EXPECT_EQ(last[k].at(kSimFieldRelatedGroup), static_cast<std::int64_t>(k / 2));
    EXPECT_EQ(last[k].at(kSimFieldRelatedSymbol), related[k / 2]->index);
    EXPECT_TRUE(last[k].at(71) == 0 || last[k].at(71) == 1);
  }
  const auto quotes = SimTradeTableSeries(*market, future, kSimSeriesRelatedQuotes);
  ASSERT_EQ(quotes.size(), 6u);
  for (size_t k = 0; k < quotes.size(); ++k) {
    // The market has not advanced since the series was read, so its current best level is the one
    // the row must show.
    const SimQuote q = market->Quote(*related[k]);
    EXPECT_EQ(quotes[k].at(kSimFieldBid), q.best5.bid[0]);
    EXPECT_EQ(quotes[k].at(kSimFieldAsk), q.best5.ask[0]);
    EXPECT_EQ(quotes[k].at(101), q.best5.bidVolume[0]);
  }
  // A stock keeps no such tables.
  const SimSymbol& stock = *market->Universe().Find("2330.TW");
  EXPECT_TRUE(SimTableRelatedSymbols(*market, stock).empty());
  EXPECT_TRUE(SimTradeTableSeries(*market, stock, kSimSeriesRelatedQuotes).empty());
  EXPECT_TRUE(SimTradeTableSeries(*market, stock, kSimSeriesRelatedTrades).empty());
}

}  // namespace
