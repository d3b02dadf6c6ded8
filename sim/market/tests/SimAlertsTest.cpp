// The simulated alert symbols over a real market run: each alert tick checked against the trades it came from
// (recomputed independently), the series each market publishes on, every event passed on, and the same ticks
// whether the market is advanced in one step or in pieces, and whenever an alert id is first asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/market/SimAlerts.h"
#include "sim/market/SimAverageVolume.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"

namespace {

// Keeps each trade with the symbol and the previous close at its time.
class AlertTradeLog : public ISimMarketListener {
 public:
  explicit AlertTradeLog(const CSimMarket& market) : market_(market) {}
  struct Trade {
    const SimSymbol* symbol;
    SimTick tick;
    std::int64_t prevClose;
    std::int64_t dayVolume;
  };
  void OnTrade(const SimSymbol& s, const SimTick& t) override {
    const SimQuote q = market_.Quote(s);
    trades.push_back({&s, t, q.prevClose, q.volume});
  }
  void OnNews(const SimNews&) override { ++news; }
  void OnMinute(std::int64_t) override { ++minutes; }
  std::vector<Trade> trades;
  int news = 0;
  int minutes = 0;

 private:
  const CSimMarket& market_;
};

// A Taiwan morning (HK and Shanghai open too) at a raised rate.
const std::int64_t kAlertRunStart = CSimClock::FromLocal(20261216, 93000);
constexpr std::int64_t kAlertRunMs = 20 * 60 * 1000;

std::map<std::pair<std::string, int>, std::vector<SimAlertTick>> AllTicks(const CSimAlerts& alerts) {
  std::map<std::pair<std::string, int>, std::vector<SimAlertTick>> all;
  for (const std::string& id : CSimAlerts::AlertIds())
    for (int series : {CSimAlerts::kSeriesMain, CSimAlerts::kSeriesSecondBoard})
      all[{id, series}] = alerts.Ticks(id, series);
  return all;
}

TEST(SimAlertsTest, AlertTicksFollowTheTradesTheyComeFrom) {
  CSimMarket market(7, kAlertRunStart);
  market.SetRate(400);
  AlertTradeLog log(market);
  CSimAlerts alerts(market, &log);
  market.Advance(kAlertRunMs, &alerts);
  ASSERT_GT(log.trades.size(), 10000u);
  EXPECT_GT(log.minutes, 0) << "every event is passed on";
  EXPECT_EQ(CSimAlerts::AlertIds(), (std::vector<std::string>{"AL000134.TW", "AL000135.TW", "AL000057.HK",
                                                              "AL000058.HK", "AL000064.SH", "AL000065.SH",
                                                              "AL000001.TW"}));

  // The expected ticks, recomputed from the trades by the rules.
  std::map<std::pair<std::string, int>, std::vector<SimAlertTick>> expected;
  std::map<std::string, std::int64_t> highPrice, tradeCount;
  for (const auto& t : log.trades) {
    const SimSymbol& s = *t.symbol;
    if (s.kind != SimKind::Stock || s.rule == SimTickRule::Currency) continue;
    std::string large, above;
    int series = 24;
    if (s.exchange == kSimExchTW)
      large = "AL000134.TW", above = "AL000135.TW", series = s.subType == kSimSubOtc ? 25 : 24;
    if (s.exchange == kSimExchHK) large = "AL000057.HK", above = "AL000058.HK";
    if (s.exchange == kSimExchSH)
      large = "AL000064.SH", above = "AL000065.SH", series = s.subType == kSimSubOtc ? 25 : 24;
    if (large.empty()) continue;
    if (t.tick.volume > 0) ++tradeCount[s.id];
    // The day's average trade in hundredths of a lot, this trade included.
    const std::int64_t average = tradeCount[s.id] > 0 ? t.dayVolume * 100 / tradeCount[s.id] : 0;
    const auto make = [&](std::int64_t value) {
      SimAlertTick a{t.tick.timeMs, t.tick.date, t.tick.time, s.id, value};
      a.refPrice = t.prevClose;
      a.price = t.tick.price;
      a.volume = t.tick.volume;
      a.dayVolume = t.dayVolume;
      a.averageTrade = average;
      a.side = t.tick.ask > 0 && t.tick.price >= t.tick.ask ? 50 : t.tick.bid > 0 && t.tick.price <= t.tick.bid ? 49 : 0;
      return a;
    };
    std::int64_t& high = highPrice[s.id];
    if (t.tick.volume > 0 && high > 0 && t.tick.price > high && t.tick.price > t.prevClose && s.exchange == kSimExchTW)
      expected[{"AL000001.TW", series}].push_back(make(t.tick.price));
    if (t.tick.volume > 0 && t.tick.price > high) high = t.tick.price;
    // Hong Kong's large trades count whole ten thousands of shares.
    if (t.tick.volume > 0 && t.tick.volume * s.lot >= 10000)
      expected[{large, series}].push_back(make(t.tick.volume * s.lot / (s.exchange == kSimExchHK ? 10000 : 1)));
    // Above three times the average once the day has ten trades; the value is the times, in ten-thousandths.
    if (t.tick.volume > 0 && tradeCount[s.id] >= 10 && average > 0 && t.tick.volume * 100 > 3 * average)
      expected[{above, series}].push_back(make(t.tick.volume * 100 * 10000 / average));
  }
  size_t total = 0;
  std::set<std::string> withTicks;
  for (const auto& [key, ticks] : AllTicks(alerts)) {
    const auto want = expected.find(key);
    EXPECT_EQ(ticks, want != expected.end() ? want->second : std::vector<SimAlertTick>{})
        << key.first << " " << key.second;
    total += ticks.size();
    if (!ticks.empty()) withTicks.insert(key.first);
  }
  EXPECT_GT(total, 0u);
  EXPECT_TRUE(alerts.Ticks("AL000057.HK", 25).empty()) << "Hong Kong publishes on series 24 only";
  EXPECT_TRUE(alerts.Ticks("AL000134.TW", 26).empty());
  EXPECT_TRUE(alerts.Ticks("AL999999.TW", 24).empty());
  EXPECT_TRUE(withTicks.count("AL000134.TW") && withTicks.count("AL000135.TW")) << "the Taiwan pair both raise";
  EXPECT_TRUE(withTicks.count("AL000001.TW")) << "the default signal source raises";
}

// An alert id makes its alerts only when asked for, from where it last read: asked after every piece of the run
// or first asked at its end, the ticks are those of one run asked once.
TEST(SimAlertsTest, PiecesAndLateAsksGiveTheSameTicksAsOneRun) {
  CSimMarket whole(11, kAlertRunStart), pieces(11, kAlertRunStart), late(11, kAlertRunStart);
  for (CSimMarket* market : {&whole, &pieces, &late}) market->SetRate(300);
  CSimAlerts a(whole), b(pieces), c(late);
  whole.Advance(kAlertRunMs, &a);
  for (std::int64_t done = 0; done < kAlertRunMs; done += 7 * 1000 + 13) {
    pieces.Advance(std::min<std::int64_t>(7 * 1000 + 13, kAlertRunMs - done), &b);
    AllTicks(b);
  }
  late.Advance(kAlertRunMs, &c);
  ASSERT_GT(c.Kept(), 1000u);
  for (const std::string& id : CSimAlerts::AlertIds()) EXPECT_EQ(c.TradesRead(id), 0u) << id << " was not asked for";
  EXPECT_FALSE(c.Ticks("AL000134.TW", CSimAlerts::kSeriesMain).empty());
  EXPECT_GT(c.TradesRead("AL000134.TW"), 0u);
  EXPECT_EQ(c.TradesRead("AL000001.TW"), 0u) << "another id of the same market is made only when it is asked for";
  EXPECT_EQ(c.TradesRead("AL000057.HK"), 0u);
  const auto once = AllTicks(a);
  EXPECT_EQ(AllTicks(b), once);
  EXPECT_EQ(AllTicks(c), once);
}

// Over a night the ids asked only the next morning still hold the day before's alerts: a market's first trade of a
// day has its ids make the ending day's alerts before its trades go.
TEST(SimAlertsTest, AnIdFirstAskedTheNextDayHoldsTheDayBefore) {
  const std::int64_t start = CSimClock::FromLocal(20261216, 131000);
  const std::int64_t untilNextMorning = CSimClock::FromLocal(20261217, 91500) - start;
  CSimMarket asked(5, start), late(5, start);
  asked.SetRate(200);
  late.SetRate(200);
  CSimAlerts a(asked), b(late);
  for (std::int64_t done = 0; done < untilNextMorning; done += 10 * 60 * 1000) {
    asked.Advance(std::min<std::int64_t>(10 * 60 * 1000, untilNextMorning - done), &a);
    AllTicks(a);
  }
  late.Advance(untilNextMorning, &b);
  const auto all = AllTicks(b);
  EXPECT_EQ(all, AllTicks(a));
  std::set<int> dates;
  for (const auto& [key, ticks] : all)
    for (const SimAlertTick& tick : ticks) dates.insert(tick.date);
  EXPECT_EQ(dates, (std::set<int>{20261216, 20261217}));
}

}  // namespace

namespace {

// The average volume the signal filters read: every stock of every market has one, the seed alone decides it,
// and no other kind of symbol reports one.
TEST(SimAlertsTest, EveryStockReportsAnAverageVolumeOfItsSeed) {
  const CSimMarket market(7, CSimClock::FromLocal(20261216, 100000));
  const CSimMarket other(8, CSimClock::FromLocal(20261216, 100000));
  int stocks = 0;
  int moved = 0;
  for (const int exchange : {kSimExchTW, kSimExchHK, kSimExchSH, kSimExchSZ}) {
    for (const SimSymbol* s : market.Universe().OfExchange(exchange)) {
      SCOPED_TRACE(s->id);
      const std::string attr = SimAverageVolumeAttr(*s, market.Seed());
      if (s->kind != SimKind::Stock) {
        EXPECT_EQ(attr, "");
        continue;
      }
      ++stocks;
      const std::int64_t lots = SimAverageVolume(*s, market.Seed());
      EXPECT_GE(lots, kSimAverageLotsPerWeight);
      EXPECT_EQ(attr, "V1=" + std::to_string(lots));
      if (SimAverageVolume(*s, other.Seed()) != lots) ++moved;
    }
  }
  EXPECT_GT(stocks, 20);
  EXPECT_GT(moved, stocks / 2) << "another seed gives other figures";
}

}  // namespace
