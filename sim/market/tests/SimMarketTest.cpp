#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"

namespace {

// Records every event as text, so two runs can be compared whole.
class Recorder : public ISimMarketListener {
 public:
  void OnTrade(const SimSymbol& s, const SimTick& t) override {
    trades.push_back(s.id + "@" + std::to_string(t.timeMs) + ":" + std::to_string(t.price) + "x" +
                     std::to_string(t.volume));
    symbols.push_back(&s);
    ticks.push_back(t);
  }
  void OnNews(const SimNews& n) override { news.push_back(std::to_string(n.timeMs) + n.title); }
  std::vector<std::string> trades;
  std::vector<const SimSymbol*> symbols;
  std::vector<SimTick> ticks;
  std::vector<std::string> news;
};

const std::int64_t kWednesdayOpen = CSimClock::FromLocal(20261216, 90000);

TEST(SimMarketTest, SameSeedGivesTheSameStreamAndAnotherSeedAnother) {
  Recorder a, b, c;
  CSimMarket ma(42, kWednesdayOpen), mb(42, kWednesdayOpen), mc(43, kWednesdayOpen);
  for (auto* m : {&ma, &mb, &mc}) m->SetRate(100);
  ma.Advance(10 * 60 * 1000, &a);
  mb.Advance(10 * 60 * 1000, &b);
  mc.Advance(10 * 60 * 1000, &c);
  ASSERT_GT(a.trades.size(), 1000u);
  EXPECT_EQ(a.trades, b.trades);
  EXPECT_EQ(a.news, b.news);
  EXPECT_NE(a.trades, c.trades);
}

TEST(SimMarketTest, AdvancingInPiecesGivesTheStreamOfOneStep) {
  Recorder whole;
  CSimMarket batch(5, kWednesdayOpen);
  batch.SetRate(80);
  batch.Advance(20 * 60 * 1000, &whole);
  for (std::int64_t piece : {1LL, 333LL, 60000LL}) {
    Recorder parts;
    CSimMarket chunked(5, kWednesdayOpen);
    chunked.SetRate(80);
    for (std::int64_t done = 0; done < 20 * 60 * 1000; done += piece)
      chunked.Advance(std::min(piece, 20 * 60 * 1000 - done), &parts);
    EXPECT_EQ(parts.trades, whole.trades) << piece;
    EXPECT_EQ(parts.news, whole.news) << piece;
    EXPECT_EQ(chunked.Clock().NowMs(), batch.Clock().NowMs());
  }
}

TEST(SimMarketTest, OnlyOpenSessionsTrade) {
  struct Row {
    int date;
    int time;
    std::set<int> exchanges;  // exchanges that may trade in the next minute
  };
  const Row rows[] = {
      // Taiwan open, WNEI.TE with it; HK and the mainland open at 09:30
      {20261216, 90000, {kSimExchTW, kSimExchTF, kSimExchTE}},
      {20261216, 93000, {kSimExchTW, kSimExchTF, kSimExchHK, kSimExchSH, kSimExchSZ, kSimExchTE}},
      // lunch in Hong Kong (12:00-13:00), the mainland (11:30-13:00)
      {20261216, 121000, {kSimExchTW, kSimExchTF, kSimExchTE}},
      {20261216, 153000, {kSimExchTF, kSimExchHK}},  // Taiwan stocks closed at 13:30, the mainland at 15:00
      {20261216, 210000, {kSimExchTF}},              // only the futures night session
      {20261217, 30000, {kSimExchTF}},               // night session after midnight
      {20261219, 30000, {kSimExchTF}},               // Saturday 03:00: the Friday night session
      {20261219, 100000, {}},        // Saturday daytime
      {20261220, 30000, {}},         // Sunday night: Saturday has no session
  };
  for (const auto& row : rows) {
    CSimMarket m(3, CSimClock::FromLocal(row.date, row.time));
    m.SetRate(500);
    Recorder r;
    m.Advance(60 * 1000, &r);
    std::set<int> seen;
    for (const SimSymbol* s : r.symbols) seen.insert(s->exchange);
    EXPECT_EQ(seen, row.exchanges) << row.date << " " << row.time;
  }
}

TEST(SimMarketTest, PricesStayOnTheTickGridAndWithinTheDailyLimit) {
  CSimMarket m(11, kWednesdayOpen);
  m.SetRate(40);
  Recorder r;
  m.Advance(4 * 60 * 60 * 1000, &r);
  ASSERT_GT(r.ticks.size(), 10000u);
  for (size_t i = 0; i < r.ticks.size(); ++i) {
    const SimSymbol& s = *r.symbols[i];
    const SimTick& t = r.ticks[i];
    const std::int64_t prevClose = m.Quote(s).prevClose;  // one day: the same all along
    ASSERT_GT(t.price, 0) << s.id;
    EXPECT_EQ(t.price % CSimUniverse::TickSize(s.rule, t.price), 0) << s.id << " " << t.price;
    EXPECT_TRUE(t.bid < t.ask) << s.id;
    if (s.exchange == kSimExchTW && s.kind == SimKind::Stock) {
      EXPECT_LE(t.price, prevClose * 11 / 10) << s.id;
      EXPECT_GE(t.price, prevClose * 9 / 10) << s.id;
    }
  }
  // The day's quote of a busy symbol agrees with its trades.
  const SimSymbol* tsmc = m.Universe().Find("2330.tw");
  const auto& ticks = m.Ticks(*tsmc);
  ASSERT_FALSE(ticks.empty());
  SimQuote q = m.Quote(*tsmc);
  std::int64_t high = 0, low = ticks.front().price, volume = 0;
  for (const auto& t : ticks) {
    high = std::max(high, t.price);
    low = std::min(low, t.price);
    volume += t.volume;
  }
  EXPECT_EQ(q.open, ticks.front().price);
  EXPECT_EQ(q.last, ticks.back().price);
  EXPECT_EQ(q.high, high);
  EXPECT_EQ(q.low, low);
  EXPECT_EQ(q.volume, volume);
  for (int i = 1; i < 5; ++i) {
    EXPECT_LT(q.best5.bid[i], q.best5.bid[i - 1]);
    EXPECT_GT(q.best5.ask[i], q.best5.ask[i - 1]);
  }
}

TEST(SimMarketTest, HistoryCoversYearsOfWeekdaysAndEndsAtTheReferencePrice) {
  CSimMarket m(9, kWednesdayOpen);
  struct Row {
    const char* id;
    size_t days;
  };
  const Row rows[] = {{"2330.TW", CSimMarket::kHistoryYears * 250}, {"TSE.TW", CSimMarket::kHistoryYears * 250},
                      {"0700.HK", CSimMarket::kHistoryYears * 250}, {"TXF00.TF", CSimMarket::kDerivativeHistoryDays}};
  for (const auto& row : rows) {
    const SimSymbol* s = m.Universe().Find(row.id);
    ASSERT_NE(s, nullptr) << row.id;
    auto bars = m.DayBars(*s);
    ASSERT_EQ(bars.size(), row.days) << row.id;
    EXPECT_EQ(bars.back().date, 20261215) << row.id;
    EXPECT_EQ(bars.back().close, s->basePrice) << row.id;
    for (size_t i = 0; i < bars.size(); ++i) {
      const SimBar& b = bars[i];
      int weekday = CSimClock::WeekdayOf(CSimClock::FromLocal(b.date, 120000));
      ASSERT_TRUE(weekday >= 1 && weekday <= 5) << b.date;
      ASSERT_TRUE(b.low <= std::min(b.open, b.close) && b.high >= std::max(b.open, b.close)) << row.id << b.date;
      ASSERT_GT(b.low, 0);
      if (i > 0) {
        ASSERT_LT(bars[i - 1].date, b.date);
      }
    }
  }
  // History is independent of when it is asked for.
  CSimMarket late(9, kWednesdayOpen);
  late.Advance(60 * 60 * 1000, nullptr);
  const SimSymbol* s = late.Universe().Find("2317.TW");
  auto lateBars = late.DayBars(*s);
  auto earlyBars = m.DayBars(*m.Universe().Find("2317.TW"));
  lateBars.pop_back();  // today's forming bar
  EXPECT_EQ(lateBars, earlyBars);
}

TEST(SimMarketTest, ANewDayClosesTheLastAndStartsFromItsClose) {
  CSimMarket m(21, kWednesdayOpen);
  m.SetRate(30);
  const SimSymbol* s = m.Universe().Find("2603.TW");
  m.Advance(5 * 60 * 60 * 1000, nullptr);  // to 14:00
  SimQuote day1 = m.Quote(*s);
  ASSERT_NE(day1.open, 0);
  size_t barsDay1 = m.DayBars(*s).size();
  m.Advance(20 * 60 * 60 * 1000, nullptr);  // to Thursday 10:00
  SimQuote day2 = m.Quote(*s);
  EXPECT_EQ(day2.date, 20261217);
  EXPECT_EQ(day2.prevClose, day1.last);
  auto bars = m.DayBars(*s);
  ASSERT_EQ(bars.size(), barsDay1 + 1);
  EXPECT_EQ(bars[bars.size() - 2], (SimBar{20261216, 0, day1.open, day1.high, day1.low, day1.last, day1.volume}));
  EXPECT_EQ(m.Ticks(*s).front().date, 20261217);
}

TEST(SimMarketTest, RateZeroStopsTradesAndARaisedRateRaisesThem) {
  CSimMarket quiet(1, kWednesdayOpen), normal(1, kWednesdayOpen), busy(1, kWednesdayOpen);
  quiet.SetRate(0);
  normal.SetRate(10);
  busy.SetRate(1000);
  EXPECT_EQ(quiet.Advance(60 * 1000, nullptr), 0);
  EXPECT_EQ(quiet.Clock().NowMs(), kWednesdayOpen + 60 * 1000);
  int n = normal.Advance(60 * 1000, nullptr);
  int b = busy.Advance(60 * 1000, nullptr);
  // The symbols of streams of their own that are open at this hour add their weights' share of the rate.
  double share = 1;
  for (const SimSymbol& s : normal.Universe().Symbols())
    if (s.ownStream && CSimUniverse::IsOpen(s, kWednesdayOpen))
      share += static_cast<double>(s.weight) / kSimOwnStreamWeightBase;
  // Poisson counts of mean 600 and 60000 times that share: within five deviations.
  for (const auto& [count, mean] : {std::pair<double, double>{n, 600 * share}, {b, 60000 * share}}) {
    EXPECT_GT(count, mean - 5 * std::sqrt(mean)) << mean;
    EXPECT_LT(count, mean + 5 * std::sqrt(mean)) << mean;
  }
}

TEST(SimMarketTest, NewsComeEveryFiveMinutesInTheDayOnly) {
  CSimMarket m(4, CSimClock::FromLocal(20261216, 60000));
  m.SetRate(0);
  Recorder r;
  m.Advance(24LL * 60 * 60 * 1000, &r);
  // 07:00 to 21:55 inclusive, every five minutes.
  EXPECT_EQ(r.news.size(), 15u * 12);
  ASSERT_FALSE(m.News().empty());
  EXPECT_EQ(m.News().front().time, 70000);
  EXPECT_EQ(m.News().back().time, 215500);
  EXPECT_NE(m.Universe().Find(m.News().front().symbols), nullptr);
}

TEST(SimMarketTest, TheUniverseSpeaksEachMarketsScript) {
  CSimUniverse u;
  struct Row {
    const char* id;
    const char* name;
    SimKind kind;
  };
  const Row rows[] = {{"TSE.TW", "加權指數", SimKind::Index},
                      {"2330.TW", "台積電", SimKind::Stock},
                      {"6488.TW", "環球晶", SimKind::Stock},
                      {"TXF00.TF", "臺股期貨近月", SimKind::Futures},
                      {"TXO23000C.TF", "臺指選23000買權", SimKind::Option},
                      {"0700.HK", "騰訊控股", SimKind::Stock},
                      {"600519.SH", "贵州茅台", SimKind::Stock},
                      {"399001.SZ", "深证成指", SimKind::Index},
                      {"030001.TW", nullptr, SimKind::Warrant}};
  for (const auto& row : rows) {
    const SimSymbol* s = u.Find(row.id);
    if (row.name == nullptr) {
      // Warrant codes: six characters, calls numbered, puts ending in P.
      bool anyCall = false, anyPut = false;
      for (const auto& w : u.Symbols()) {
        if (w.kind != row.kind) continue;
        if (w.side == 'C') anyCall = w.code.size() == 6 && w.code.back() != 'P';
        if (w.side == 'P') anyPut = w.code.size() == 6 && w.code.back() == 'P';
      }
      EXPECT_TRUE(anyCall && anyPut);
      continue;
    }
    ASSERT_NE(s, nullptr) << row.id;
    EXPECT_EQ(s->name, row.name);
    EXPECT_EQ(s->kind, row.kind) << row.id;
  }
  std::set<std::string> ids;
  for (const auto& s : u.Symbols()) EXPECT_TRUE(ids.insert(s.id).second) << s.id;
  EXPECT_EQ(u.OfExchange(6).size(), 0u);
}

}  // namespace

TEST(SimMarketTest, WarrantsAndOptionsExpireTheirLifeAfterTheFirstDay) {
  const std::int64_t start = CSimClock::FromLocal(20261217, 90000);
  CSimMarket market(7, start);
  const CSimUniverse& universe = market.Universe();
  int warrants = 0;
  for (const SimSymbol& s : universe.Symbols()) {
    const int expiry = market.ExpiryDate(s);
    if (s.kind == SimKind::Warrant || s.kind == SimKind::Option) {
      SCOPED_TRACE(s.id);
      ASSERT_GT(s.lifeDays, 0);
      EXPECT_EQ(CSimClock::DayNumber(expiry) - CSimClock::DayNumber(20261217), s.lifeDays);
      warrants += s.kind == SimKind::Warrant;
    } else {
      EXPECT_EQ(expiry, 0) << s.id;
    }
  }
  EXPECT_EQ(warrants, 10);
  // The two warrants on 2330.TW expire half a year on: 2027-06-15.
  EXPECT_EQ(market.ExpiryDate(*universe.Find("031201.TW")), 20270615);
}


// The symbols that trade on streams of their own (WNEI.TE, the option chain's) leave every other symbol's trades as
// they were before they were added, and the models' pricing of the near-month options listed before the chain and
// of the warrants leaves the times and volumes of their trades (which the choice by weight gives them) as they
// were: the prints below are those of the market without them, seed 42 over ten minutes of a busy morning (its
// index futures following their index, which trades on the shared stream).
TEST(SimMarketTest, ASymbolOfItsOwnStreamChangesNoOtherTrade) {
  Recorder all;
  CSimMarket market(42, kWednesdayOpen);
  market.SetRate(100);
  market.Advance(10 * 60 * 1000, &all);
  std::string others;
  std::string listedOptions;
  size_t otherCount = 0, optionCount = 0, own = 0;
  for (size_t i = 0; i < all.trades.size(); ++i) {
    const SimSymbol& s = *all.symbols[i];
    const std::string& t = all.trades[i];
    own += s.exchange == kSimExchTE;
    // The rates' quotes come from streams of their own too.
    if (s.ownStream || s.kind == SimKind::QuotedRate) continue;
    // The model-priced symbols of the choice (the listed options, the warrants) keep their times and volumes.
    if (s.kind == SimKind::Option || s.kind == SimKind::Warrant) {
      listedOptions += s.id + "@" + std::to_string(all.ticks[i].timeMs) + "x" + std::to_string(all.ticks[i].volume) + ";";
      ++optionCount;
      continue;
    }
    others += t + ";";
    ++otherCount;
  }
  EXPECT_EQ(otherCount, 48055u);
  EXPECT_EQ(CSimRandom::TextNumber(others), 3730091446660934357ull);
  EXPECT_EQ(optionCount, 12103u);
  EXPECT_EQ(CSimRandom::TextNumber(listedOptions), 189829027908341452ull);
  // It trades too, at its own pace, while its session is open.
  EXPECT_GT(own, 100u);
}

namespace {

// The close of each five-minute step of the day's one-minute bars (HHMM of the bar's end to its close).
std::map<int, double> FiveMinuteCloses(const std::vector<SimBar>& bars) {
  std::map<int, double> closes;
  for (const SimBar& bar : bars)
    if (bar.time % 5 == 0) closes[bar.time] = static_cast<double>(bar.close);
  return closes;
}

// The correlation of two series' step-to-step changes over the steps both hold.
double ChangeCorrelation(const std::map<int, double>& a, const std::map<int, double>& b, int* steps) {
  std::vector<double> da, db;
  double lastA = 0, lastB = 0;
  bool first = true;
  for (const auto& [time, closeA] : a) {
    auto it = b.find(time);
    if (it == b.end()) continue;
    if (!first) da.push_back(closeA - lastA), db.push_back(it->second - lastB);
    lastA = closeA, lastB = it->second, first = false;
  }
  *steps = static_cast<int>(da.size());
  double ma = 0, mb = 0;
  for (size_t i = 0; i < da.size(); ++i) ma += da[i], mb += db[i];
  ma /= std::max<size_t>(da.size(), 1), mb /= std::max<size_t>(db.size(), 1);
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < da.size(); ++i)
    sab += (da[i] - ma) * (db[i] - mb), saa += (da[i] - ma) * (da[i] - ma), sbb += (db[i] - mb) * (db[i] - mb);
  return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

TEST(SimMarketTest, AnIndexsFuturesFollowTheIndexWithASmallBasis) {
  for (std::uint64_t seed : {21u, 7u, 1234u}) {
    SCOPED_TRACE(seed);
    CSimMarket m(seed, CSimClock::FromLocal(20261216, 84500));
    m.Advance((4 * 60 + 45) * 60 * 1000, nullptr);  // to 13:30, the index's close
    const SimSymbol* index = m.Universe().Find("TSE.TW");
    ASSERT_NE(index, nullptr);
    const std::map<int, double> indexCloses = FiveMinuteCloses(m.OneMinuteBars(*index));
    for (const char* id : {"TXF00.TF", "MXF00.TF"}) {
      SCOPED_TRACE(id);
      const SimSymbol* futures = m.Universe().Find(id);
      ASSERT_NE(futures, nullptr);
      int steps = 0;
      const double correlation = ChangeCorrelation(FiveMinuteCloses(m.OneMinuteBars(*futures)), indexCloses, &steps);
      ASSERT_GE(steps, 40) << "five-minute steps both traded";
      EXPECT_GT(correlation, 0.6) << "the futures move with their index";
      // The near month stays within a small basis of the index's move from its reference.
      const double indexMove = static_cast<double>(m.Quote(*index).last) / m.Quote(*index).prevClose;
      const double futuresMove = static_cast<double>(m.Quote(*futures).last) / m.Quote(*futures).prevClose;
      EXPECT_NEAR(futuresMove, indexMove, 0.005);
    }
  }
}

}  // namespace
