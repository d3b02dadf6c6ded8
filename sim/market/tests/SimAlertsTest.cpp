// The simulated alert symbols over a real market run: each alert tick checked against the trades it came from
// (recomputed independently), the series each market publishes on, every event passed on, and the same ticks
// whether the market is advanced in one step or in pieces.
#include <gtest/gtest.h>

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
  std::map<std::string, std::int64_t> dayHigh, highPrice, tradeCount;
  for (const auto& t : log.trades) {
    const SimSymbol& s = *t.symbol;
    if (s.kind != SimKind::Stock || s.rule == SimTickRule::Currency) continue;
    std::string rise, large;
    int series = 24;
    if (s.exchange == kSimExchTW)
      rise = "AL000134.TW", large = "AL000135.TW", series = s.subType == kSimSubOtc ? 25 : 24;
    if (s.exchange == kSimExchHK) rise = "AL000057.HK", large = "AL000058.HK";
    if (s.exchange == kSimExchSH)
      rise = "AL000064.SH", large = "AL000065.SH", series = s.subType == kSimSubOtc ? 25 : 24;
    if (rise.empty()) continue;
    if (t.tick.volume > 0) ++tradeCount[s.id];
    const auto make = [&](std::int64_t value) {
      SimAlertTick a{t.tick.timeMs, t.tick.date, t.tick.time, s.id, value};
      a.refPrice = t.prevClose;
      a.price = t.tick.price;
      a.volume = t.tick.volume;
      a.dayVolume = t.dayVolume;
      a.averageTrade = tradeCount[s.id] > 0 ? t.dayVolume / tradeCount[s.id] : 0;
      a.side = t.tick.ask > 0 && t.tick.price >= t.tick.ask ? 50 : t.tick.bid > 0 && t.tick.price <= t.tick.bid ? 49 : 0;
      return a;
    };
    std::int64_t& high = highPrice[s.id];
    if (t.tick.volume > 0 && high > 0 && t.tick.price > high && t.tick.price > t.prevClose && s.exchange == kSimExchTW)
      expected[{"AL000001.TW", series}].push_back(make(t.tick.price));
    if (t.tick.volume > 0 && t.tick.price > high) high = t.tick.price;
    const double percent = 100.0 * static_cast<double>(t.tick.price - t.prevClose) / static_cast<double>(t.prevClose);
    const auto whole = static_cast<std::int64_t>(percent);
    if (whole > dayHigh[s.id]) {
      dayHigh[s.id] = whole;
      expected[{rise, series}].push_back(make(whole));
    }
    if (t.tick.volume * s.lot >= 10000) expected[{large, series}].push_back(make(t.tick.volume * s.lot));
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

TEST(SimAlertsTest, PiecesGiveTheSameTicksAsOneRun) {
  CSimMarket whole(11, kAlertRunStart), pieces(11, kAlertRunStart);
  whole.SetRate(300);
  pieces.SetRate(300);
  CSimAlerts a(whole), b(pieces);
  whole.Advance(kAlertRunMs, &a);
  for (std::int64_t done = 0; done < kAlertRunMs; done += 7 * 1000 + 13)
    pieces.Advance(std::min<std::int64_t>(7 * 1000 + 13, kAlertRunMs - done), &b);
  EXPECT_EQ(AllTicks(a), AllTicks(b));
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
