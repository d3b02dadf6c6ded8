// The boards' extra series of the simulated market: the trial-match mark, the index's second view and
// the Hong Kong broker queue with its broker names, deterministic from the seed.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/market/SimBoardSeries.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimSeries.h"
#include "sim/market/SimUniverse.h"

namespace {

const std::int64_t kBoardSeriesOpen = CSimClock::FromLocal(20261216, 100000);

std::unique_ptr<CSimMarket> BoardMarket(std::uint64_t seed, int minutes) {
  auto m = std::make_unique<CSimMarket>(seed, kBoardSeriesOpen);
  m->SetRate(200);
  m->Advance(minutes * 60 * 1000, nullptr);
  return m;
}

TEST(SimBoardSeriesTest, HongKongQueueFollowsTheBestFiveAndNamesEveryBroker) {
  auto market = BoardMarket(21, 20);
  const SimSymbol& s = *market->Universe().Find("0700.HK");
  const std::vector<SimFieldValues> queue = SimBoardSeries(*market, s, kSimSeriesBrokerQueue);
  ASSERT_GE(queue.size(), 2u);
  std::vector<std::int64_t> e;
  for (const SimFieldValues& v : queue) e.push_back(v.at(48));
  const std::int64_t bids = e[0];
  const std::int64_t asks = e[1];
  ASSERT_EQ(bids, 5);
  ASSERT_EQ(asks, 5);
  const SimQuote q = market->Quote(s);
  std::int64_t brokers = 0;
  for (int i = 0; i < 10; ++i) {
    const size_t at = 2 + 3 * static_cast<size_t>(i);
    EXPECT_EQ(e[at], i < 5 ? q.best5.bid[i] : q.best5.ask[i - 5]) << i;
    EXPECT_EQ(e[at + 1], i < 5 ? q.best5.bidVolume[i] : q.best5.askVolume[i - 5]) << i;
    brokers += e[at + 2];
  }
  // The broker numbers, then five bid and five ask order counts, and nothing after.
  ASSERT_EQ(e.size(), 2 + 30 + static_cast<size_t>(brokers) + 10);
  std::set<std::string> named;
  for (const auto& row : SimBrokerNames()) {
    ASSERT_EQ(row.size(), 3u);
    named.insert(row[0]);
  }
  for (std::int64_t i = 0; i < brokers; ++i) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", static_cast<int>(e[32 + static_cast<size_t>(i)]));
    EXPECT_EQ(named.count(code), 1u) << code;
  }
  // The same seed and trading give the same queue; more trading gives another.
  EXPECT_EQ(SimBoardSeries(*BoardMarket(21, 20), s, kSimSeriesBrokerQueue), queue);
  EXPECT_NE(SimBoardSeries(*BoardMarket(21, 25), s, kSimSeriesBrokerQueue), queue);
  EXPECT_TRUE(SimBoardSeries(*market, *market->Universe().Find("2330.TW"), kSimSeriesBrokerQueue).empty());
}

// The second view shows what the day traded after its second tenth; the parts of the market it leaves out are
// the market statistics' (SimMarketStatsTest).
TEST(SimBoardSeriesTest, TheSecondViewHoldsWhatTheDayTradedAfterItsSecondTenth) {
  auto market = BoardMarket(22, 30);
  const SimSymbol& index = *market->Universe().Find("TSE.TW");
  const SimFieldValues all = SimIndexBoardFields(*market, index);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.at(115), 1);
  const auto one = [&](int series) {
    const std::vector<SimFieldValues> v = SimBoardSeries(*market, index, series);
    EXPECT_EQ(v.size(), 1u) << series;
    return v.empty() ? SimFieldValues{} : v.front();
  };
  const SimFieldValues flow = one(kSimSeriesSecondViewFlow);
  const SimFieldValues view = one(kSimSeriesSecondView);
  // Field 56 is the outer volume, 14 too; 41 counts two orders of it.
  EXPECT_GT(flow.at(56), 0);
  EXPECT_LT(flow.at(56), all.at(56));
  EXPECT_EQ(view.at(14), flow.at(56));
  EXPECT_EQ(all.at(41), all.at(56) * 2);
  EXPECT_TRUE(SimIndexBoardFields(*market, *market->Universe().Find("2330.TW")).empty());
  EXPECT_TRUE(SimBoardSeries(*market, *market->Universe().Find("2330.TW"), kSimSeriesSecondView).empty());
}

TEST(SimBoardSeriesTest, ListedStocksMarkTheirOpeningTrade) {
  auto market = BoardMarket(23, 10);
  const std::vector<SimFieldValues> marks = SimBoardSeries(*market, *market->Universe().Find("2330.TW"), 28);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].at(197), kSimTrialMatchCode);
  EXPECT_EQ(marks[0].at(198), 0);
  // Other symbols have no opening mark: an index has no such series, a Hong Kong stock's are notes on later trades.
  EXPECT_TRUE(SimBoardSeries(*market, *market->Universe().Find("TSE.TW"), 28).empty());
  for (const SimFieldValues& note : SimBoardSeries(*market, *market->Universe().Find("0700.HK"), 28)) {
    EXPECT_NE(note.at(198), 0);
  }
}

TEST(SimBoardSeriesTest, StocksSeriesEightHoldsTheDaysOpeningBidAndAskOnceTheyTraded) {
  auto before = BoardMarket(23, 0);
  EXPECT_TRUE(SimBoardSeries(*before, *before->Universe().Find("2330.TW"), kSimSeriesOpening).empty())
      << "no trade yet";
  auto market = BoardMarket(23, 10);
  int found = 0;
  for (const SimSymbol* s : market->Universe().OfExchange(market->Universe().Find("2330.TW")->exchange)) {
    if (s->type != kSimTypeStock || market->Ticks(*s).empty()) continue;
    SCOPED_TRACE(s->id);
    const std::vector<SimFieldValues> opening = SimBoardSeries(*market, *s, kSimSeriesOpening);
    // Today's record of the opening history, which leaves out about one day in twenty.
    const int date = CSimUniverse::TradeDateOf(*s, market->Ticks(*s)[0].timeMs);
    const auto today = CSimSeries::Records(market->Seed(), 13, *s, "0", {date}, SimPeriod::Day);
    ASSERT_EQ(opening.size(), today.size());
    if (today.empty()) continue;
    ++found;
    EXPECT_EQ(opening[0].at(40), static_cast<std::int64_t>(today[0].value[0]));
    EXPECT_EQ(opening[0].at(42), static_cast<std::int64_t>(today[0].value[1]));
    EXPECT_EQ(opening[0].at(47), SimSecondsOfDay(market->Ticks(*s)[0].time));
    EXPECT_TRUE(SimBoardSeries(*market, *s, kSimSeriesOpening, 1).empty()) << "read from its one entry on";
  }
  EXPECT_GT(found, 3);
  // The market's series 8 is its breadth, and a futures contract has no opening series.
  EXPECT_FALSE(HasSimOpeningSeries(*market->Universe().Find("TSE.TW"), kSimSeriesOpening));
  EXPECT_TRUE(SimBoardSeries(*market, *market->Universe().Find("TXF00.TF"), kSimSeriesOpening).empty());
}

// The day's opening of each market is today's record of the opening history under that market's text, once the
// symbol traded: an index's two markets differ, a futures contract has one as its history has, a quoted rate none.
TEST(SimBoardSeriesTest, TheDaysOpeningOfEachMarketIsTodaysRecordOfItsHistoryOnceTheSymbolTraded) {
  auto before = BoardMarket(29, 0);
  auto market = BoardMarket(29, 10);
  const struct {
    const char* id;
    bool kept;            // the opening history keeps the symbol
    bool marketsDiffer;  // the market less two of its parts has values of its own
  } rows[] = {{"TSE.TW", true, true}, {"TXF00.TF", true, false}, {"2330.TW", true, false}, {"USDTWD.TW", false, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    const SimSymbol& s = *market->Universe().Find(row.id);
    EXPECT_FALSE(SimOpeningToday(*before, *before->Universe().Find(row.id), "0")) << "no trade yet";
    ASSERT_FALSE(market->Ticks(s).empty());
    const int date = CSimUniverse::TradeDateOf(s, market->Ticks(s)[0].timeMs);
    for (const char* text : {"0", "1"}) {
      SCOPED_TRACE(text);
      const auto history = CSimSeries::Records(market->Seed(), 13, s, text, {date}, SimPeriod::Day);
      const std::optional<SimSeriesRecord> today = SimOpeningToday(*market, s, text);
      ASSERT_EQ(today.has_value(), !history.empty());
      if (!row.kept) {
        EXPECT_TRUE(history.empty());
      }
      if (today) {
        EXPECT_EQ(*today, history[0]);
      }
    }
    const auto whole = SimOpeningToday(*market, s, "0");
    const auto net = SimOpeningToday(*market, s, "1");
    if (whole && net) {
      EXPECT_EQ(whole->value[0] != net->value[0], row.marketsDiffer);
    }
    if (row.kept) {
      EXPECT_TRUE(whole.has_value()) << "this seed's day is kept";
    }
  }
}

}  // namespace
