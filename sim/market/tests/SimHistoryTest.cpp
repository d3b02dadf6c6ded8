/*
 * Checks the generated history: day, period and minute bars, price adjustment for ex-rights, the
 * dated series and the K signals. Period bars are compared with bars grouped here by C library
 * dates, so an error in the simulation's calendar cannot hide on both sides. Each test makes its
 * own market at the same Thursday open, and only the test of merged minutes advances it, since
 * that one needs trades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/market/KLineBuilder.h"
#include "sim/market/SimHistory.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimSeries.h"

namespace {

// The day falls inside a week and a month, so the newest period bars are built from unfinished
// periods.
const std::int64_t kThursdayOpen = CSimClock::FromLocal(20261217, 90000);

// The weekday (0 Sunday) of a YYYYMMDD date by the C library, independent of the simulation's calendar.
int WeekdayByLibc(int date) {
  std::tm tm{};
  // The C library counts years from 1900 and months from 0: 20261217 becomes 126, 11 and 17.
  tm.tm_year = date / 10000 - 1900;
  tm.tm_mon = date / 100 % 100 - 1;
  tm.tm_mday = date % 100;
  // Converting there and back in UTC keeps the machine's time zone from shifting the day; the way
  // back fills in the weekday.
  const std::time_t t = timegm(&tm);
  std::tm out{};
  gmtime_r(&t, &out);
  return out.tm_wday;
}

// The period a day belongs to, built here: a week by its Sunday's date, the others by calendar fields.
long long ReferenceKey(int date, SimPeriod period) {
  const int y = date / 10000, m = date / 100 % 100;
  switch (period) {
    case SimPeriod::Week: {
      std::tm tm{};
      tm.tm_year = y - 1900;
      tm.tm_mon = m - 1;
      // The result may be zero or negative, and timegm carries it into the month before. For
      // 20270101, a Friday, 1 - 5 = -4 becomes 27 December 2026, so a week across new year keeps
      // one key.
      tm.tm_mday = date % 100 - WeekdayByLibc(date);
      const std::time_t t = timegm(&tm);
      std::tm out{};
      gmtime_r(&t, &out);
      return (out.tm_year + 1900) * 10000LL + (out.tm_mon + 1) * 100 + out.tm_mday;
    }
    case SimPeriod::Month: return y * 100LL + m;
    // Rounds the month up to its quarter: March gives 5 / 3 = 1, April 6 / 3 = 2.
    case SimPeriod::Quarter: return y * 100LL + (m + 2) / 3;
    // June gives 11 / 6 = 1 and July 12 / 6 = 2.
    case SimPeriod::HalfYear: return y * 100LL + (m + 5) / 6;
    case SimPeriod::Year: return y;
    case SimPeriod::Day: break;
  }
  return date;
}

std::vector<SimBar> ReferenceBars(const std::vector<SimBar>& days, SimPeriod period) {
  // The map returns the periods in ascending key order, while each group keeps the order of the
  // input. The days must therefore come oldest first, or the open and close below would be taken
  // from the wrong days.
  std::map<long long, std::vector<SimBar>> groups;
  for (const SimBar& d : days) groups[ReferenceKey(d.date, period)].push_back(d);
  std::vector<SimBar> out;
  for (const auto& [key, g] : groups) {
    // A period bar carries the date of its last day and time 0. Its volume starts at 0 because the
    // loop adds every day, the first included.
    SimBar bar{g.back().date, 0, g.front().open, g.front().high, g.front().low, g.back().close, 0};
    for (const SimBar& d : g) {
      bar.high = std::max(bar.high, d.high);
      bar.low = std::min(bar.low, d.low);
      bar.volume += d.volume;
    }
    out.push_back(bar);
  }
  return out;
}

// Period bars of the history cut at a chosen day equal the bars built here, for a cut on the first trading day
// of a week, on the first trading day of a month and in mid-week.
TEST(SimHistoryTest, PeriodBarsEqualBarsBuiltFromTheDays) {
  CSimMarket market(7, kThursdayOpen);
  const SimSymbol* s = market.Universe().Find("2330.TW");
  ASSERT_NE(s, nullptr);
  const std::vector<SimBar> days = market.PastDayBars(*s);
  ASSERT_GT(days.size(), 1000u);
  // Searches from the newest day back and returns the first index whose day, seen with the one
  // before it, satisfies the condition. Index 0 has no day before it and so can stand for "not
  // found".
  auto cutAt = [&](auto pick) {
    for (size_t i = days.size() - 1; i > 0; --i)
      if (pick(days[i - 1].date, days[i].date)) return i;
    return size_t{0};
  };
  // Within a week the weekday number rises from day to day, so a fall marks a new week: Friday 5
  // to Monday 1, or to Tuesday 2 after a Monday holiday.
  const size_t firstOfWeek = cutAt([](int prev, int d) { return WeekdayByLibc(d) < WeekdayByLibc(prev); });
  const size_t firstOfMonth = cutAt([](int prev, int d) { return d / 100 != prev / 100; });
  const size_t midWeek = cutAt([](int, int d) { return WeekdayByLibc(d) == 3; });
  // The last index adds the whole history as a fourth cut.
  for (size_t cut : {firstOfWeek, firstOfMonth, midWeek, days.size() - 1}) {
    ASSERT_GT(cut, 0u);
    // The end of the range is exclusive, so the 1 added keeps the cut day itself.
    const std::vector<SimBar> upTo(days.begin(), days.begin() + static_cast<long>(cut) + 1);
    for (SimPeriod p : {SimPeriod::Week, SimPeriod::Month, SimPeriod::Quarter, SimPeriod::HalfYear, SimPeriod::Year})
      EXPECT_EQ(CSimHistory::Aggregate(upTo, p), ReferenceBars(upTo, p))
          << "cut " << days[cut].date << " period " << static_cast<int>(p);
  }
  EXPECT_EQ(market.PastPeriodBars(*s, SimPeriod::Month, false), ReferenceBars(days, SimPeriod::Month));
}

TEST(SimHistoryTest, HistoryYearsIsASettingAndEndsBeforeToday) {
  for (int years : {5, 10}) {
    CSimMarket market(7, kThursdayOpen);
    // The length is set before any bars are asked for.
    market.SetHistoryYears(years);
    const SimSymbol* s = market.Universe().Find("2330.TW");
    const std::vector<SimBar> days = market.PastDayBars(*s);
    EXPECT_EQ(days.size(), static_cast<size_t>(years * CSimMarket::kTradingDaysPerYear));
    EXPECT_LT(days.back().date, market.TodayOf(*s));
  }
}

// Every one of the twenty days before today has minute bars that agree with its day bar.
TEST(SimHistoryTest, PastMinuteBarsAgreeWithTheirDayBars) {
  CSimMarket market(11, kThursdayOpen);
  for (const char* id : {"2330.TW", "TSE.TW", "0700.HK"}) {
    const SimSymbol* s = market.Universe().Find(id);
    ASSERT_NE(s, nullptr) << id;
    const std::vector<SimBar> days = market.PastDayBars(*s);
    std::map<int, std::vector<SimBar>> byDay;
    for (const SimBar& m : market.PastMinuteBars(*s)) byDay[m.date].push_back(m);
    ASSERT_EQ(byDay.size(), static_cast<size_t>(CSimMarket::kMinuteHistoryDays)) << id;
    // Walks the newest days only, as the older ones have no minute bars. The day history must be
    // at least this long, or the unsigned start index would wrap around.
    for (size_t i = days.size() - CSimMarket::kMinuteHistoryDays; i < days.size(); ++i) {
      const SimBar& day = days[i];
      // The lookup adds an empty entry for a date without minutes, which the next check then
      // reports.
      const std::vector<SimBar>& mins = byDay[day.date];
      ASSERT_FALSE(mins.empty()) << id << " " << day.date;
      // Folds the minutes into one bar with time 0, as a day bar has, so that the whole bars can
      // be compared at once.
      SimBar sum{day.date, 0, mins.front().open, mins.front().high, mins.front().low, mins.back().close, 0};
      for (const SimBar& m : mins) {
        EXPECT_GE(m.high, std::max(m.open, m.close));
        EXPECT_LE(m.low, std::min(m.open, m.close));
        sum.high = std::max(sum.high, m.high);
        sum.low = std::min(sum.low, m.low);
        sum.volume += m.volume;
      }
      EXPECT_EQ(sum, day) << id << " " << day.date;
      EXPECT_TRUE(std::is_sorted(mins.begin(), mins.end(), [](const SimBar& a, const SimBar& b) { return a.time < b.time; }));
    }
  }
}

// Longer minute bars made from the one-minute bars are the bars the trades of those minutes give.
TEST(SimHistoryTest, MergedMinutesEqualTheTradesBars) {
  CSimMarket market(5, kThursdayOpen);
  market.SetRate(50);
  // Trades from 09:00 to 10:30. The 120-minute length is longer than that, so both ways must also
  // agree on a bar that is not full.
  market.Advance(90 * 60 * 1000, nullptr);
  const SimSymbol* s = market.Universe().Find("2330.TW");
  // Without trades both sides would be empty and the comparison would prove nothing.
  ASSERT_FALSE(market.Ticks(*s).empty());
  const std::vector<SimBar> one = CKLineBuilder::Build(market.Ticks(*s), 1);
  for (int minutes : {3, 5, 10, 15, 20, 30, 45, 60, 120})
    EXPECT_EQ(CSimHistory::MergeMinutes(one, minutes), CKLineBuilder::Build(market.Ticks(*s), minutes)) << minutes;
}

TEST(SimHistoryTest, AdjustedBarsScaleOnlyTheDaysBeforeTheExRightsDay) {
  CSimMarket market(3, kThursdayOpen);
  int with = 0, without = 0;
  for (const SimSymbol& s : market.Universe().Symbols()) {
    if (s.kind != SimKind::Stock || s.exchange != 1) continue;
    const SimExRights ex = market.ExRightsOf(s);
    (ex.date != 0 ? with : without)++;
    // Every matching stock is counted, but only the first one with an ex-rights day is compared
    // bar by bar.
    if (ex.date == 0 || with > 1) continue;
    const std::vector<SimBar> raw = market.PastPeriodBars(s, SimPeriod::Day, false);
    const std::vector<SimBar> adjusted = market.PastPeriodBars(s, SimPeriod::Day, true);
    ASSERT_EQ(raw.size(), adjusted.size());
    EXPECT_GT(ex.dividend, 0);
    // A previous close of 100 with a dividend of 5 gives 0.95, so an earlier close of 80 becomes
    // 76.
    const double factor = static_cast<double>(ex.prevClose - ex.dividend) / static_cast<double>(ex.prevClose);
    for (size_t i = 0; i < raw.size(); ++i) {
      // The ex-rights day itself already trades at the lower price and stays as it is.
      if (raw[i].date >= ex.date) {
        EXPECT_EQ(adjusted[i], raw[i]);
      } else {
        // Half a unit is the most that rounding to a whole price can move the value.
        EXPECT_NEAR(static_cast<double>(adjusted[i].close), raw[i].close * factor, 0.5);
        EXPECT_EQ(adjusted[i].volume, raw[i].volume);
        EXPECT_GE(adjusted[i].high, std::max(adjusted[i].open, adjusted[i].close));
      }
    }
  }
  EXPECT_GT(with, 0);
  EXPECT_GT(without, 0);
}

TEST(SimHistoryTest, SeriesHaveAboutOneMissingDayInTwentyAndLongerPeriodsTheirLastRecord) {
  CSimMarket market(9, kThursdayOpen);
  const SimSymbol* stock = market.Universe().Find("2330.TW");
  const SimSymbol* index = market.Universe().Find("TSE.TW");
  std::vector<int> dates;
  for (const SimBar& d : market.PastDayBars(*stock)) dates.push_back(d.date);
  const auto daily = CSimSeries::Records(9, 1, *stock, "", dates, SimPeriod::Day);
  // 950 records for 1000 dates give 0.05; the bounds leave room for chance around one in twenty.
  const double missing = 1.0 - static_cast<double>(daily.size()) / static_cast<double>(dates.size());
  EXPECT_GT(missing, 0.02);
  EXPECT_LT(missing, 0.09);
  EXPECT_EQ(daily, CSimSeries::Records(9, 1, *stock, "", dates, SimPeriod::Day));
  EXPECT_NE(daily, CSimSeries::Records(10, 1, *stock, "", dates, SimPeriod::Day));
  // Type 1 has four values; a monthly request keeps each month's last daily record.
  EXPECT_EQ(CSimSeries::ValueCount(1), 4);
  std::map<int, SimSeriesRecord> lastOfMonth;
  // A later record overwrites an earlier one of the same month, so the last one stays; this relies
  // on the daily records ascending by date.
  for (const SimSeriesRecord& r : daily) lastOfMonth[r.date / 100] = r;
  const auto monthly = CSimSeries::Records(9, 1, *stock, "", dates, SimPeriod::Month);
  ASSERT_EQ(monthly.size(), lastOfMonth.size());
  size_t i = 0;
  // The map runs through the months in ascending order, so the index can step through the monthly
  // records beside it.
  for (const auto& [month, r] : lastOfMonth) {
    EXPECT_EQ(monthly[i].date, r.date);
    for (int v = 0; v < 4; ++v) EXPECT_EQ(monthly[i].value[v], r.value[v]);
    ++i;
  }
  // Groups: a stock has no breadth figures and an index no market statistics; the text-keyed types follow
  // the text, whatever the symbol.
  EXPECT_TRUE(CSimSeries::Records(9, 17, *stock, "", dates, SimPeriod::Day).empty());
  EXPECT_FALSE(CSimSeries::Records(9, 17, *index, "", dates, SimPeriod::Day).empty());
  EXPECT_TRUE(CSimSeries::Records(9, 1, *index, "", dates, SimPeriod::Day).empty());
  // The opening values: a stock's the same whatever the text, an index's of its second market its own.
  const auto stockOpen = CSimSeries::Records(9, 13, *stock, "0", dates, SimPeriod::Day);
  EXPECT_FALSE(stockOpen.empty());
  EXPECT_EQ(stockOpen, CSimSeries::Records(9, 13, *stock, "1", dates, SimPeriod::Day));
  const auto indexWhole = CSimSeries::Records(9, 13, *index, "0", dates, SimPeriod::Day);
  EXPECT_FALSE(indexWhole.empty());
  EXPECT_NE(indexWhole, CSimSeries::Records(9, 13, *index, "1", dates, SimPeriod::Day));
  EXPECT_EQ(indexWhole, CSimSeries::Records(9, 13, *index, "", dates, SimPeriod::Day));
  const auto gold = CSimSeries::Records(9, 57, *stock, "GOLD", dates, SimPeriod::Day);
  // Checked first, so that the equality that follows cannot hold between two empty lists.
  EXPECT_FALSE(gold.empty());
  EXPECT_EQ(gold, CSimSeries::Records(9, 57, *index, "GOLD", dates, SimPeriod::Day));
  EXPECT_NE(gold, CSimSeries::Records(9, 57, *stock, "WTI", dates, SimPeriod::Day));
  // A text that its table does not hold gives no records.
  EXPECT_TRUE(CSimSeries::Records(9, 57, *stock, "NOT-IN-TABLE", dates, SimPeriod::Day).empty());
  // Every text-keyed type has its table, and the first entry of each serves.
  for (int type : {41, 57, 58, 63}) {
    const auto table = CSimSeries::InfoTable(CSimSeries::InfoTableOf(type));
    ASSERT_FALSE(table.empty()) << type;
    // The third column of a table entry is the text the records are asked for with.
    EXPECT_FALSE(CSimSeries::Records(9, type, *stock, table[0][2], dates, SimPeriod::Day).empty()) << type;
  }
}

TEST(SimHistoryTest, KSignalsComeOnAboutOneDayInThirtyOfAFewStocks) {
  CSimMarket market(4, kThursdayOpen);
  int covered = 0, stocks = 0;
  size_t rows = 0, days = 0;
  for (const SimSymbol& s : market.Universe().Symbols()) {
    if (s.kind != SimKind::Stock) {
      EXPECT_FALSE(market.HasKSignals(s)) << s.id;
      continue;
    }
    ++stocks;
    if (!market.HasKSignals(s)) continue;
    ++covered;
    const auto signals = market.KSignalRows(s);
    rows += signals.size();
    // Days count only for stocks that have signals, so the share below is a rate within those
    // stocks.
    days += market.PastDayBars(s).size();
    const std::set<std::string> codes = {"1", "-1", "999", "-999"};
    for (const auto& row : signals) {
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(row[0].size(), 8u);
      EXPECT_TRUE(codes.count(row[1]) && codes.count(row[2])) << row[1] << " " << row[2];
    }
  }
  EXPECT_GT(covered, 0);
  // Some stocks must have signals, but not all of them.
  EXPECT_LT(covered, stocks);
  // For 3000 days the bounds allow 67 to 149 rows, around the 100 that one day in thirty would
  // give.
  const double share = static_cast<double>(rows) / static_cast<double>(days);
  EXPECT_GT(share, 1.0 / 45);
  EXPECT_LT(share, 1.0 / 20);
}

}  // namespace
