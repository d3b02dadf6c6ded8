// The dealers' foreign-exchange quotes: in their session only, on their grid with the ask over the bid, each
// naming a dealer, told as trades without volume; the same however the time is advanced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "sim/market/SimConstants.h"
#include "sim/market/SimCurrencies.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimTickFields.h"

namespace {

const std::int64_t kWednesdayMidnight = CSimClock::FromLocal(20261216, 0);
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr const char* kRate = "USDTWD.TW";

// Keeps the rates' quotes as the market tells them, and which symbols told a trade with volume.
class Listener : public ISimMarketListener {
 public:
  void OnTrade(const SimSymbol& s, const SimTick& t) override {
    if (t.volume > 0) traded.insert(s.id);
    if (s.kind != SimKind::QuotedRate) return;
    quoted.insert(s.id);
    quotes.push_back(s.id + "@" + std::to_string(t.timeMs) + ":" + std::to_string(t.bid) + "/" + std::to_string(t.ask));
  }
  void OnNews(const SimNews&) override {}
  std::set<std::string> traded, quoted;
  std::vector<std::string> quotes;
};

TEST(SimQuotedRatesTest, ARateIsQuotedInItsSessionOnItsGridAndNeverTraded) {
  CSimMarket m(7, kWednesdayMidnight);
  // Few trades: the rates' quotes do not follow the trade rate.
  m.SetRate(1);
  Listener l;
  m.Advance(kDayMs - 1, &l);
  const SimSymbol* s = m.Universe().Find(kRate);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type, kSimTypeQuotedRate);
  EXPECT_EQ(s->decimals, 3);
  const CSimTickLog& ticks = m.Ticks(*s);
  // Four and a half hours of quotes about every six seconds: a Poisson count of mean 2700.
  EXPECT_GT(ticks.size(), 2400u);
  EXPECT_LT(ticks.size(), 3000u);
  const std::int64_t step = CSimUniverse::TickSize(s->rule, s->basePrice);
  EXPECT_EQ(step, kSimPriceScale / 1000);
  std::set<int> dealers;
  for (const SimTick& t : ticks) {
    ASSERT_GE(t.time, 90000) << t.timeMs;
    ASSERT_LT(t.time, 133000) << t.timeMs;
    EXPECT_EQ(t.price, t.bid);
    EXPECT_EQ(t.volume, 0);
    EXPECT_EQ(t.bid % step, 0);
    EXPECT_GE(t.ask - t.bid, kSimRateSpreadMin * step);
    EXPECT_LE(t.ask - t.bid, kSimRateSpreadMax * step);
    EXPECT_LT(std::abs(t.bid - s->basePrice), s->basePrice / 20);
    dealers.insert(SimRateRemark(m.Seed(), *s, t.timeMs));
  }
  EXPECT_EQ(dealers.size(), static_cast<size_t>(kSimRateDealers));
  // The quote holds the last one: its bid is the last price, one level each side and no volume.
  const SimQuote q = m.Quote(*s);
  EXPECT_EQ(q.last, ticks.back().bid);
  EXPECT_EQ(q.best5.bid[0], ticks.back().bid);
  EXPECT_EQ(q.best5.ask[0], ticks.back().ask);
  EXPECT_EQ(q.best5.bid[1], 0);
  EXPECT_EQ(q.volume, 0);
  // The listener is told every quote, as a trade without volume.
  // The currencies of the cross-rate table are dealer rates too.
  std::set<std::string> rates = {"CNYTWD.TW", kRate};
  for (const SimCurrency& currency : SimCurrencies()) rates.insert(currency.id);
  EXPECT_EQ(l.quoted, rates);
  EXPECT_EQ(std::count_if(l.quotes.begin(), l.quotes.end(),
                          [](const std::string& q) { return q.rfind(std::string(kRate) + "@", 0) == 0; }),
            static_cast<std::ptrdiff_t>(ticks.size()));
  for (const std::string& id : l.quoted) EXPECT_EQ(l.traded.count(id), 0u) << id;
  // A stopped market posts no quotes.
  CSimMarket stopped(7, kWednesdayMidnight);
  stopped.SetRate(0);
  stopped.Advance(kDayMs - 1, nullptr);
  EXPECT_TRUE(stopped.Ticks(*s).empty());
}

TEST(SimQuotedRatesTest, AdvancingInPiecesGivesTheQuotesOfOneStep) {
  const std::int64_t open = CSimClock::FromLocal(20261216, 90000);
  Listener whole;
  CSimMarket batch(5, open);
  batch.Advance(30 * 60 * 1000, &whole);
  ASSERT_GT(whole.quotes.size(), 300u);
  for (std::int64_t piece : {1LL, 777LL, 60000LL}) {
    Listener parts;
    CSimMarket chunked(5, open);
    for (std::int64_t done = 0; done < 30 * 60 * 1000; done += piece)
      chunked.Advance(std::min(piece, 30 * 60 * 1000 - done), &parts);
    EXPECT_EQ(parts.quotes, whole.quotes) << piece;
  }
}

TEST(SimQuotedRatesTest, TheTradesSeriesCarriesEachQuotesDealer) {
  CSimMarket m(9, CSimClock::FromLocal(20261216, 90000));
  m.Advance(10 * 60 * 1000, nullptr);
  const SimSymbol& s = *m.Universe().Find(kRate);
  const std::vector<SimFieldValues> series = SimTickSeries(m, s, kSimSeriesTrades);
  ASSERT_EQ(series.size(), m.Ticks(s).size());
  ASSERT_FALSE(series.empty());
  for (size_t i = 0; i < series.size(); ++i) {
    const int code = static_cast<int>(series[i].at(kSimTickFieldRemark));
    EXPECT_EQ(code, SimRateRemark(m.Seed(), s, m.Ticks(s)[i].timeMs)) << i;
    EXPECT_FALSE(SimRateRemarkText(code).empty()) << i;
    EXPECT_EQ(series[i].at(49), m.Ticks(s)[i].bid);
    EXPECT_EQ(series[i].at(50), m.Ticks(s)[i].ask);
  }
  // A traded symbol's trades carry no remark.
  const std::vector<SimFieldValues> trades = SimTickSeries(m, *m.Universe().Find("2330.TW"), kSimSeriesTrades);
  ASSERT_FALSE(trades.empty());
  EXPECT_EQ(trades.front().count(kSimTickFieldRemark), 0u);
  EXPECT_EQ(SimRateRemarkText(kSimRateNoRemark), "");
  EXPECT_EQ(SimRateRemarkText(kSimRateDealers + 1), "");
}

}  // namespace
