// The quote library's history over the running data service: a key's day bars at the symbol's decimals, the
// longer periods equal to the periods built here from those day bars, the minute history agreeing with the
// days, the adjusted bars of a stock with an ex-rights day, and the K signals as database items.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tests/MarketFeedFixture.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQHistory.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/TAStockKey.h"

namespace {

const std::string kFeedHistStock = "2330.TW";

std::vector<KBar> AllBars(const CStockKey& key, int frequency) {
  CLibArray<KBar> bars;
  const int n = key.GetNewKData(frequency, -1, 0, 0, 0, 1, 0, bars);
  return std::vector<KBar>(bars.get(), bars.get() + n);
}

// The last calendar day of a date's quarter (from the C library's calendar: the day before the next quarter).
int FeedQuarterEnd(int date) {
  const int y = date / 10000, m = date / 100 % 100;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = (m - 1) / 3 * 3 + 3;  // the first month of the next quarter (12 rolls into the next year)
  tm.tm_mday = 0;                    // the day before its first
  const std::time_t t = timegm(&tm);
  std::tm out{};
  gmtime_r(&t, &out);
  return (out.tm_year + 1900) * 10000 + (out.tm_mon + 1) * 100 + out.tm_mday;
}

// The period of a date built here: weeks by their Sunday (from the C library's calendar), months, quarters.
long long FeedPeriodOf(int date, int frequency) {
  const int y = date / 10000, m = date / 100 % 100;
  if (frequency == 9) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = date % 100;
    const std::time_t t = timegm(&tm);
    return (static_cast<long long>(t) / 86400) - [&] {
      std::tm out{};
      gmtime_r(&t, &out);
      return out.tm_wday;
    }();
  }
  if (frequency == 10) return y * 100LL + m;
  return y * 100LL + (m + 2) / 3;
}

using MarketFeedHistoryTest = MarketFeedFixture<12>;

TEST_F(MarketFeedHistoryTest, DayBarsComeAtTheSymbolsDecimalsAndLongerPeriodsRegroupThem) {
  CTAStockKey key;
  ASSERT_TRUE(key.Setup(kFeedHistStock, 0, nullptr, "", 0, 0));
  std::vector<HQHistBar> service;
  ASSERT_TRUE(HQGetHistBars(kFeedHistStock, 8, &service));
  const std::vector<KBar> days = AllBars(key, 8);
  ASSERT_EQ(days.size(), service.size());
  ASSERT_EQ(key.GetHistDataCount(8), static_cast<int>(days.size()));
  for (size_t i = 0; i < days.size(); i += 97) {
    EXPECT_EQ(days[i].close, std::llround(service[i].close * 100)) << i;
    EXPECT_EQ(days[i].date, service[i].date);
  }
  EXPECT_EQ(key.GetHistAckDate(8), days.back().date);
  EXPECT_LT(days.back().date, key.GetTradingDate());

  for (int frequency : {9, 10, 14}) {
    std::map<long long, KBar> built;
    for (const KBar& d : days) {
      auto [it, fresh] = built.try_emplace(FeedPeriodOf(d.date, frequency), d);
      KBar& p = it->second;
      if (fresh) continue;
      p.date = p.tradingDate = d.date;
      p.high = std::max(p.high, d.high);
      p.low = std::min(p.low, d.low);
      p.close = d.close;
      p.volume += d.volume;
    }
    const std::vector<KBar> periods = AllBars(key, frequency);
    ASSERT_EQ(periods.size(), built.size()) << frequency;
    size_t i = 0;
    for (const auto& [period, p] : built) {
      const KBar& got = periods[i++];
      // Quarters are dated by their last calendar day, the running one too; weeks and months by their last bar.
      EXPECT_EQ(got.date, frequency == 14 ? FeedQuarterEnd(p.date) : p.date) << frequency;
      EXPECT_EQ(got.open, p.open) << frequency << " " << p.date;
      EXPECT_EQ(got.high, p.high) << frequency << " " << p.date;
      EXPECT_EQ(got.low, p.low) << frequency << " " << p.date;
      EXPECT_EQ(got.close, p.close) << frequency << " " << p.date;
      EXPECT_EQ(got.volume, p.volume) << frequency << " " << p.date;
    }
  }
}

// On the next trading day the key's history holds the day before, with no call but the usual ones.
TEST_F(MarketFeedHistoryTest, TheNextTradingDayAddsTheDayBeforeToTheHistory) {
  CTAStockKey key;
  ASSERT_TRUE(key.Setup(kFeedHistStock, 0, nullptr, "", 0, 0));
  HQTestSetRate(5);
  HQTestAdvance(30 * 60 * 1000);
  const int firstDay = key.GetTradingDate();
  const int before = key.GetHistDataCount(8);
  HQTestSetRate(0);
  HQTestAdvance(24 * 3600 * 1000);
  EXPECT_GT(key.GetTradingDate(), firstDay);
  EXPECT_EQ(key.GetHistDataCount(8), before + 1);
  EXPECT_EQ(key.GetHistAckDate(8), firstDay);
}

// Futures trade over midnight: their ticks carry the trading date and say so by their tick type; stocks not.
TEST_F(MarketFeedHistoryTest, TicksOfANightSessionCarryTheirTradingDate) {
  HQTestSetRate(200);
  HQTestAdvance(10 * 60 * 1000);
  for (const auto& [id, type] : {std::pair{std::string("TXF00.TF"), 7}, std::pair{kFeedHistStock, 0}}) {
    ASSERT_TRUE(ApplyMarketTicks(id)) << id;
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    ASSERT_TRUE(key.UpdateTick(1, 0, 0));
    ASSERT_GT(key.GetTickCurrentIndex(1), 0) << id;
    EXPECT_EQ(key.GetTickType(1), type) << id;
    std::string text;
    if (type != 0) {
      EXPECT_EQ(key.GetTickFieldString(1, 0, 535, text), key.GetTradingDate());
    }
  }
}

TEST_F(MarketFeedHistoryTest, MinuteHistoryAgreesWithTheDaysAndServedLengthsAreDatedByTheirEnd) {
  CTAStockKey key;
  ASSERT_TRUE(key.Setup(kFeedHistStock, 0, nullptr, "", 0, 0));
  const std::vector<KBar> days = AllBars(key, 8);
  const std::vector<KBar> minutes = AllBars(key, 2);
  std::map<int, KBar> byDay;
  for (const KBar& m : minutes) {
    auto [it, fresh] = byDay.try_emplace(m.date, m);
    if (fresh) continue;
    it->second.high = std::max(it->second.high, m.high);
    it->second.low = std::min(it->second.low, m.low);
    it->second.close = m.close;
    it->second.volume += m.volume;
  }
  ASSERT_EQ(byDay.size(), 20u);
  for (size_t i = days.size() - 20; i < days.size(); ++i) {
    const KBar& m = byDay[days[i].date];
    // The day records are packed: their fields are read by value, never bound to a reference.
    EXPECT_EQ(+m.open, +days[i].open) << days[i].date;
    EXPECT_EQ(+m.high, +days[i].high) << days[i].date;
    EXPECT_EQ(+m.low, +days[i].low) << days[i].date;
    EXPECT_EQ(+m.close, +days[i].close) << days[i].date;
    EXPECT_EQ(+m.volume, +days[i].volume) << days[i].date;
  }
  EXPECT_TRUE(key.IsServerSupport(2));
  EXPECT_TRUE(key.IsServerSupport(8));
  EXPECT_FALSE(key.IsServerSupport(4));
  EXPECT_EQ(CStockKey::TransformToMin(4), 10);
  EXPECT_EQ(AllBars(key, 2).front().time, 90100);
  EXPECT_EQ(AllBars(key, 4).front().time, 90000);
}

TEST_F(MarketFeedHistoryTest, AdjustedBarsAndKSignalsOfTheStocksThatHaveThem) {
  int adjusted = 0, plain = 0, signalled = 0;
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW", "2303.TW", "2412.TW", "2882.TW", "2002.TW", "1301.TW"}) {
    CTAStockKey key;
    if (!key.Setup(id, 0, nullptr, "", 0, 0)) continue;
    if (key.IsAdjustDataAvailable()) {
      ++adjusted;
      const std::vector<KBar> raw = AllBars(key, 8), adj = AllBars(key, 11);
      ASSERT_EQ(raw.size(), adj.size()) << id;
      EXPECT_LT(adj.front().close, raw.front().close) << id;
      EXPECT_EQ(adj.back().close, raw.back().close) << id;
    } else {
      ++plain;
    }
    ASSERT_TRUE(key.UpdateDBData(HQ_DB_K_SIGNALS, ""));
    if (key.GetDBItemCount(HQ_DB_K_SIGNALS) > 0) {
      ++signalled;
      ASSERT_EQ(key.GetDBItemStringArrayAt(HQ_DB_K_SIGNALS, 0)->size(), 5u);
    }
  }
  EXPECT_GT(adjusted, 0);
  EXPECT_GT(plain, 0);
  EXPECT_GT(signalled, 0);
}

TEST_F(MarketFeedHistoryTest, AnalysisSeriesReachTheKeyAndTheYearsAreASetting) {
  CTAStockKey key;
  ASSERT_TRUE(key.Setup(kFeedHistStock, 0, nullptr, "", 0, 0));
  int kind = 0;
  ASSERT_TRUE(key.IsTADataTypeSupported(1, 8, &kind));
  EXPECT_EQ(kind, 4);
  ASSERT_TRUE(key.AddTADataType(1, 8, ""));
  CLibArray<std::uint8_t> records;
  EXPECT_EQ(key.GetNewTAData(1, 8, "", 99991231, 100, records, kind, 1), 100);
  EXPECT_FALSE(key.IsTADataTypeSupported(1, 2, &kind));

  HQTestReset(12);
  HQSetHistoryYears(10);
  CHistStore::Clear();
  CTAStockKey fresh;
  ASSERT_TRUE(fresh.Setup(kFeedHistStock, 0, nullptr, "", 0, 0));
  EXPECT_EQ(fresh.GetHistDataCount(8), 2500);
}

// The day's opening bid and ask of each market reaches every key of the symbol, the panes' plain keys among them,
// once the symbol traded: the service's value, at the scale of the days before today (the order totals of an index
// or a contract run at another); nothing before the day's first trade.
TEST_F(MarketFeedHistoryTest, TheDaysOpeningOfEachMarketReachesEveryKeyOnceTheSymbolTraded) {
  const char* const ids[] = {"TSE.TW", "TXF00.TF"};
  for (const char* id : ids) {
    ASSERT_TRUE(ApplyMarketQuote(id));
    CStockKey plain;
    ASSERT_TRUE(plain.Setup(id, 0, nullptr, "", 0, 0));
    TAData_2 none{};
    EXPECT_EQ(CTAStockKey::InstantOpenBidAskOf(plain, &none, FALSE), 0) << id << ": no trade yet";
  }
  HQTestAdvance(10 * 60 * 1000);
  for (const char* id : ids) {
    ASSERT_TRUE(ApplyMarketQuote(id));
    CStockKey plain;
    ASSERT_TRUE(plain.Setup(id, 0, nullptr, "", 0, 0));
    CTAStockKey chart;
    ASSERT_TRUE(chart.Setup(id, 0, nullptr, "", 0, 0));
    for (const BOOL net : {FALSE, TRUE}) {
      SCOPED_TRACE(std::string(id) + (net ? " net" : " whole"));
      const std::string text = net ? "1" : "0";
      HQTARecord service;
      ASSERT_TRUE(HQGetTAInstant(id, 13, text, &service)) << "this seed keeps the day";
      TAData_2 read{};
      read.date = 7;
      ASSERT_EQ(CTAStockKey::InstantOpenBidAskOf(plain, &read, net), 1);
      EXPECT_EQ(read.date, 7) << "the date is the caller's";
      EXPECT_EQ(read.value[0], service.value[0]);
      EXPECT_EQ(read.value[1], service.value[1]);
      TAData_2 charted{};
      ASSERT_EQ(chart.GetInstant_OpenBidAsk(&charted, net), 1);
      EXPECT_EQ(charted.value[0], service.value[0]);
      std::vector<HQTARecord> past;
      int values = 0;
      ASSERT_TRUE(HQGetTASeries(id, 13, 8, text, &past, &values));
      ASSERT_FALSE(past.empty());
      const auto [low, high] = std::minmax_element(
          past.begin(), past.end(), [](const HQTARecord& a, const HQTARecord& b) { return a.value[0] < b.value[0]; });
      EXPECT_GE(read.value[0], low->value[0] * 0.5);
      EXPECT_LE(read.value[0], high->value[0] * 2);
    }
  }
}

}  // namespace
