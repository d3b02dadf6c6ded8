// The trading day of a symbol: a night session opens the next weekday's trading day, the trading sections come
// in the order of that day, and a futures contract's day runs from the evening before through its day session.
#include <gtest/gtest.h>

#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTickFields.h"
#include "sim/market/SimUniverse.h"

namespace {

TEST(SimTradeDayTest, ANightSessionCountsToTheNextWeekday) {
  const CSimUniverse universe;
  const SimSymbol& futures = *universe.Find("TXF00.TF");
  const SimSymbol& stock = *universe.Find("2330.TW");
  struct Row {
    const SimSymbol* symbol;
    int date;  // 20261216 is a Wednesday
    int time;
    int tradeDate;
  };
  const Row rows[] = {
      {&futures, 20261216, 100000, 20261216},  // day session
      {&futures, 20261216, 145959, 20261216},  // between the sessions
      {&futures, 20261216, 150000, 20261217},  // the night session opens Thursday's day
      {&futures, 20261216, 235959, 20261217},
      {&futures, 20261217, 30000, 20261217},   // after midnight still Thursday's
      {&futures, 20261217, 50000, 20261217},   // the session has ended: the calendar date
      {&futures, 20261218, 210000, 20261221},  // Friday night counts to Monday
      {&futures, 20261219, 30000, 20261221},   // and so does its part on Saturday morning
      {&stock, 20261216, 210000, 20261216},    // a symbol without a night session keeps the calendar
      {&stock, 20261219, 30000, 20261219},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CSimUniverse::TradeDateOf(*row.symbol, CSimClock::FromLocal(row.date, row.time)), row.tradeDate)
        << row.symbol->id << " " << row.date << " " << row.time;
}

TEST(SimTradeDayTest, TradeTimesFollowTheTradingDay) {
  const CSimUniverse universe;
  struct Row {
    const char* id;
    std::vector<int> times;
  };
  const Row rows[] = {
      {"TXF00.TF", {15002400, 500, 8451345}},  // night session split at midnight, then the day session
      {"TXO23000C.TF", {15002400, 500, 8451345}},
      {"2330.TW", {9001330}},
      {"0700.HK", {9301200, 13001600}},
      {"600519.SH", {9301130, 13001500}},
  };
  for (const Row& row : rows) EXPECT_EQ(CSimUniverse::TradeTimes(*universe.Find(row.id)), row.times) << row.id;
}

TEST(SimTradeDayTest, AFuturesDayRunsFromTheEveningBeforeThroughItsDaySession) {
  // Wednesday 13:00 to Thursday 12:50, slowly: only the futures and options trade at night.
  CSimMarket m(31, CSimClock::FromLocal(20261216, 130000));
  m.SetRate(1);
  const SimSymbol& futures = *m.Universe().Find("TXF00.TF");
  m.Advance(50 * 60 * 1000, nullptr);  // 13:50: Wednesday's day session closed
  const SimQuote wednesday = m.Quote(futures);
  ASSERT_EQ(wednesday.date, 20261216);
  m.Advance(23 * 60 * 60 * 1000, nullptr);

  const CSimTickLog& ticks = m.Ticks(futures);
  ASSERT_GT(ticks.size(), 100u);
  EXPECT_EQ(m.Quote(futures).date, 20261217);
  EXPECT_EQ(m.Quote(futures).prevClose, wednesday.last);
  EXPECT_GE(ticks.front().time, 150000) << "the day opens with Wednesday's night session";
  EXPECT_EQ(CSimClock::DateOf(ticks.front().timeMs), 20261216);
  bool afterMidnight = false;
  bool daySession = false;
  for (const SimTick& t : ticks) {
    ASSERT_EQ(t.date, 20261217);
    afterMidnight = afterMidnight || (t.time < 50000);
    daySession = daySession || (t.time >= 84500 && t.time < 134500);
  }
  EXPECT_TRUE(afterMidnight);
  EXPECT_TRUE(daySession);
  // Wednesday's bar closed the day before; the minutes run in the day's order across midnight.
  const std::vector<SimBar> days = m.DayBars(futures);
  ASSERT_GE(days.size(), 2u);
  EXPECT_EQ(days[days.size() - 2].date, 20261216);
  const std::vector<SimFieldValues> minutes = SimTickSeries(m, futures, kSimSeriesMinutes);
  ASSERT_FALSE(minutes.empty());
  EXPECT_GT(minutes.front().at(47), 15 * 3600);
  EXPECT_LT(minutes.back().at(47), 14 * 3600);
  EXPECT_EQ(minutes.back().at(517), m.Quote(futures).volume);
}

// A symbol that traded the day before starts its new day at its open: before its first trade it reports no trade
// of the day, no change and no volume, and the day before is a finished day bar whose close is the reference.
TEST(SimTradeDayTest, BeforeItsFirstTradeOfTheDayASymbolReportsNoChange) {
  CSimMarket m(32, CSimClock::FromLocal(20261216, 90000));
  m.SetRate(200);
  m.Advance(4 * 60 * 60 * 1000, nullptr);  // Wednesday 13:00
  const char* const ids[] = {"2891.TW", "2330.TW", "TSE.TW", "TXF00.TF", "031201.TW"};
  std::vector<SimQuote> wednesday;
  for (const char* id : ids) {
    wednesday.push_back(m.Quote(*m.Universe().Find(id)));
    ASSERT_GT(wednesday.back().volume, 0) << id;
  }
  // Thursday's opens pass without a trade.
  m.SetRate(0);
  m.Advance(20 * 60 * 60 * 1000 + 5000, nullptr);  // Thursday 09:00:05
  for (size_t i = 0; i < std::size(ids); ++i) {
    SCOPED_TRACE(ids[i]);
    const SimSymbol& s = *m.Universe().Find(ids[i]);
    const SimQuote q = m.Quote(s);
    EXPECT_EQ(q.date, 20261217);
    EXPECT_EQ(q.prevClose, wednesday[i].last);
    EXPECT_EQ(q.volume, 0);
    EXPECT_EQ(q.open, 0);
    EXPECT_TRUE(m.Ticks(s).empty());
    const SimFieldValues fields = SimQuoteFields(m, s);
    for (int field : {47, 51, 78, 79}) EXPECT_EQ(fields.at(field), kSimFieldMissing) << field;
    EXPECT_EQ(fields.at(52), 0);
    EXPECT_EQ(fields.at(13), wednesday[i].volume) << "the day before's volume";
    const std::vector<SimBar> days = m.DayBars(s);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.back().date, 20261216);
    EXPECT_EQ(days.back().close, wednesday[i].last);
  }
}

}  // namespace
