// Today's bars of the chart object over the simulated market, against bars the tests build themselves from the
// market's day bars and the day's trades: the day, week, month and quarter windows with today merged, on the
// first trading day of a week, of a month and mid-week; today's minute bars of every minute code and the tick
// bars; a window kept up in steps against one loaded at the end; the tick array's room.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQHistory.h"
#include "ext/symbols/FieldNumbers.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

constexpr int kRtTestTick = 1;
constexpr int kRtTestWeekly = 9;
constexpr int kRtTestMonthly = 10;
constexpr int kRtTestQuarterly = 14;
constexpr int kRtTestAllBars = 100000;
const int kRtTestMinuteCodes[] = {2, 3, 4, 5, 6, 7, 17, 18, 19, 20, 21, 22};

// The key of the period a date lies in: the day, the Sunday starting its week, its month, its quarter.
long long PeriodOf(int freq, int date) {
  switch (freq) {
    case kRtTestWeekly:
      return WeekStartOf(date);
    case kRtTestMonthly:
      return date / 100;
    case kRtTestQuarterly:
      return date / 10000 * 10 + (date / 100 % 100 - 1) / 3;
    default:
      return date;
  }
}

// The market's day bars before today at the symbol's decimals, then today's bar from the key's trades.
std::vector<KBar> DayBarsWithToday(const CTAStockKey& key, double volumeScale) {
  std::vector<HQHistBar> got;
  EXPECT_TRUE(HQGetHistBars(key.GetSymbolID(), kTAObjDaily, &got));
  const double scale = std::pow(10.0, key.GetAttr().GetDecimalPt());
  std::vector<KBar> days;
  for (const HQHistBar& h : got) {
    KBar b;
    b.date = h.date;
    b.open = static_cast<int>(std::llround(h.open * scale));
    b.high = static_cast<int>(std::llround(h.high * scale));
    b.low = static_cast<int>(std::llround(h.low * scale));
    b.close = static_cast<int>(std::llround(h.close * scale));
    b.volume = h.volume;
    days.push_back(b);
  }
  const int ticks = key.GetTickCurrentIndex(kRtTestTick);
  KBar today;
  today.date = key.GetTradingDate();
  for (int i = 0; i < ticks; ++i) {
    const int price = key.GetTickField(kRtTestTick, i, kFieldLast);
    if (i == 0) today.open = today.high = today.low = price;
    today.high = std::max(today.high, price);
    today.low = std::min(today.low, price);
    today.close = price;
    today.volume += key.GetTickField(kRtTestTick, i, kTickFieldVolume) * volumeScale;
  }
  if (ticks > 0) days.push_back(today);
  return days;
}

// Period bars of day bars: first open, highest high, lowest low, last close, summed volume.
std::vector<KBar> Aggregate(const std::vector<KBar>& days, int freq) {
  std::vector<KBar> out;
  long long current = -1;
  for (const KBar& d : days) {
    const long long period = PeriodOf(freq, d.date);
    if (out.empty() || period != current) {
      out.push_back(d);
      current = period;
      continue;
    }
    KBar& b = out.back();
    b.high = std::max(b.high, d.high);
    b.low = std::min(b.low, d.low);
    b.close = d.close;
    b.volume += d.volume;
    b.date = d.date;
  }
  return out;
}

void ExpectSameBars(const KBar* got, const std::vector<KBar>& want, int count, const std::string& what) {
  ASSERT_GE(static_cast<int>(want.size()), count) << what;
  const size_t first = want.size() - static_cast<size_t>(count);
  for (int i = 0; i < count; ++i) {
    const KBar& w = want[first + static_cast<size_t>(i)];
    SCOPED_TRACE(what + " bar " + std::to_string(i) + " of " + std::to_string(w.date));
    EXPECT_EQ(got[i].open, w.open);
    EXPECT_EQ(got[i].high, w.high);
    EXPECT_EQ(got[i].low, w.low);
    EXPECT_EQ(got[i].close, w.close);
    EXPECT_DOUBLE_EQ(got[i].volume, w.volume);
  }
}

// The volume unit of a trade in the chart's volumes (trade unit over lot size).
double ChartVolumeScale(const CStockKey& key, const CTAObj& chart) {
  const int unit = key.GetField(kFieldTradeUnit);
  const int lot = chart.GetLotSize() > 0 ? chart.GetLotSize() : 1;
  return unit > 0 && unit != kMissingInt ? static_cast<double>(unit) / lot : 1.0;
}

const KBar* WindowOf(const CTAObj& obj) {
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  return main ? static_cast<const KBar*>(main->GetDataArray()) : nullptr;
}

TEST(TAObjRealtimeCapacityTest, TickArrayRoom) {
  struct Row {
    int ticks;
    int records;
  };
  const Row kRows[] = {{12000, 12120}, {9000, 10000}, {10000, 11000}, {10009, 11009}, {10010, 10110}, {1, 1001}};
  for (const Row& r : kRows) EXPECT_EQ(CTAObj::GetTickBarCapacity(r.ticks), r.records) << r.ticks;
}

// A chart over the simulated market started on a chosen day.
class TAObjRealtimeTest : public TAObjFixture<>, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    HQTestSetStartDate(GetParam());
    TAObjFixture<>::SetUp();
  }
  void TearDown() override {
    TAObjFixture<>::TearDown();
    HQTestSetStartDate(0);
  }
  double VolumeScale(const CTAObj& chart) const { return ChartVolumeScale(key, chart); }
  void Refresh() {
    key.UpdateTick(kRtTestTick, 0, 0);
    key.UpdateQuote();
  }
  // Loads the history and builds a window of the numbers for the frequency in use.
  void LoadWindow(CTAObj& chart, const BarWindowNumbers& numbers) {
    chart.SetModeData(&modeData);
    chart.SetColorSet(&colors);
    ASSERT_EQ(chart.LoadHistory(&colors, &key, kRtTestAllBars, TRUE), 1);
    ASSERT_TRUE(chart.PrepareWindow(&key, numbers, 0, TRUE));
  }
  // Opens the chart on a frequency after the day's trading so far with a window of the numbers; the bars built
  // from the day bars and today's trades.
  std::vector<KBar> OpenChart(int freq, const BarWindowNumbers& numbers) {
    obj.ResetData(&key, TRUE);
    Open(kTAObjStock, freq);
    Refresh();
    LoadWindow(obj, numbers);
    return Aggregate(DayBarsWithToday(key, VolumeScale(obj)), freq);
  }
};

// The windows: five years of history hold twenty quarters.
const BarWindowNumbers kRtTestNumbers{40, 30, 8, 0, 0};
const BarWindowNumbers kRtTestQuarterNumbers{12, 10, 2, 0, 0};

// The loaded window, a window kept up through the day's updates, and the bars paged back from today all hold
// the bars built from the day bars with today's bar merged into its period.
TEST_P(TAObjRealtimeTest, PeriodWindowsEqualBarsBuiltFromDayBars) {
  for (int freq : {kTAObjDaily, kRtTestWeekly, kRtTestMonthly, kRtTestQuarterly}) {
    SCOPED_TRACE("frequency " + std::to_string(freq));
    const BarWindowNumbers& numbers = freq == kRtTestQuarterly ? kRtTestQuarterNumbers : kRtTestNumbers;
    const int data = numbers.DataCount();
    const std::vector<KBar> loaded = OpenChart(freq, numbers);
    ExpectSameBars(WindowOf(obj), loaded, data, "loaded");
    // The day goes on in pieces; every notification merges today's bar again.
    for (int piece = 0; piece < 4; ++piece) {
      Trade(20000);
      Refresh();
      const int added = obj.UpdateRealtimeBars(&key);
      ASSERT_TRUE(obj.UpdateRealtime(&key, added, numbers));
    }
    const std::vector<KBar> want = Aggregate(DayBarsWithToday(key, VolumeScale(obj)), freq);
    ExpectSameBars(WindowOf(obj), want, data, "kept up");
    ExpectSameBars(obj.m_displayBars.data(), want, data, "display");
    // Paging back from the window's last bar merges today's bar into the history the library returns.
    int date = 0, time = 0, sequence = 0;
    ASSERT_TRUE(obj.GetBarKey(&key, WindowOf(obj), data - 1, date, time, sequence));
    CLibArray<KBar> paged;
    const int n = obj.FetchBars(&key, date, time, sequence, data, TRUE, TRUE, paged);
    ASSERT_EQ(n, data);
    ExpectSameBars(paged.get(), want, n, "paged");
    // Scrolling back and forward again, in steps of the visible slots less one (two steps where the history
    // is long enough).
    BarWindowNumbers scrolled = numbers;
    const int back = std::min(data / 2 + numbers.slotCount, static_cast<int>(want.size()) - data);
    ASSERT_TRUE(obj.ScrollBarsBack(&key, scrolled, back));
    ExpectSameBars(WindowOf(obj), std::vector<KBar>(want.begin(), want.end() - back), data, "scrolled back");
    ASSERT_TRUE(obj.ScrollBarsForward(&key, scrolled, back));
    ExpectSameBars(WindowOf(obj), want, data, "scrolled forward");
    EXPECT_EQ(scrolled, numbers);
  }
}

// A window built before the symbol's first trade holds history only; the first notification with a trade either
// merges today into the running bar or, when today starts a new bar, moves the window left by one for it.
TEST_P(TAObjRealtimeTest, FirstTradeOfTheDayJoinsAWindowBuiltBeforeIt) {
  const int today = GetParam();
  const auto startsBar = [today](int freq) {
    if (freq == kTAObjDaily) return true;
    const int day = WholeDaysBetween(20261004, today);  // a Sunday
    if (freq == kRtTestWeekly) return (day % 7 + 7) % 7 == 1;
    if (freq == kRtTestMonthly) return today == 20261001 || today == 20261102;
    return today == 20261001;
  };
  Open();
  for (int freq : {kTAObjDaily, kRtTestWeekly, kRtTestMonthly, kRtTestQuarterly}) {
    SCOPED_TRACE("frequency " + std::to_string(freq));
    modeData.SetFreq(freq);
    // A key that has taken the quote and no trade of the day yet.
    CTAStockKey fresh;
    ASSERT_TRUE(fresh.Setup(kTAObjStock, 0, nullptr, "", 1, 0));
    fresh.UpdateQuote();
    CTAObj chart;
    chart.SetModeData(&modeData);
    const BarWindowNumbers& numbers = freq == kRtTestQuarterly ? kRtTestQuarterNumbers : kRtTestNumbers;
    ASSERT_EQ(chart.LoadHistory(&colors, &fresh, kRtTestAllBars, TRUE), 1);
    ASSERT_TRUE(chart.PrepareWindow(&fresh, numbers, 0, TRUE));
    ASSERT_EQ(chart.GetRealtimeBarCount(), 0);
    const int data = numbers.DataCount();
    ExpectSameBars(WindowOf(chart), Aggregate(DayBarsWithToday(fresh, 1.0), freq), data, "history");
    fresh.UpdateTick(kRtTestTick, 0, 0);
    const int added = chart.UpdateRealtimeBars(&fresh);
    ASSERT_TRUE(chart.UpdateRealtime(&fresh, added, numbers));
    ExpectSameBars(WindowOf(chart), Aggregate(DayBarsWithToday(fresh, ChartVolumeScale(fresh, chart)), freq), data,
                   "today joined");
    EXPECT_EQ(chart.IsWindowShifted() != FALSE, startsBar(freq));
    EXPECT_EQ(chart.m_rtWindowStart, data - 1);
  }
}

// A window widened or narrowed is fetched anew ending at its last bar, today's bar merged; the same size only
// re-applies the numbers.
TEST_P(TAObjRealtimeTest, ResizedWindowEndsWithTodaysBar) {
  for (int freq : {kTAObjDaily, kRtTestWeekly}) {
    SCOPED_TRACE("frequency " + std::to_string(freq));
    const std::vector<KBar> want = OpenChart(freq, kRtTestNumbers);
    const BarWindowNumbers kSizes[] = {{60, 50, 20, 0, 0}, {20, 15, 5, 0, 0}, {20, 12, 5, 0, 3}};
    for (const BarWindowNumbers& size : kSizes) {
      BarWindowNumbers numbers = size;
      ASSERT_TRUE(obj.ResizeBarWindow(&key, numbers));
      EXPECT_EQ(numbers, size) << "enough history: nothing clipped";
      EXPECT_EQ(BarWindowNumbers::Of(*obj.GetMainDataSet()), size);
      ExpectSameBars(WindowOf(obj), want, size.DataCount(), "resized to " + std::to_string(size.shownCount));
      EXPECT_EQ(obj.m_lastBarDate, WindowOf(obj)[size.leadCount + size.shownCount - 1].date);
    }
  }
}

// The comparison chart's reload builds the same window from the history ending at the set's last bar.
TEST_P(TAObjRealtimeTest, ComparisonReloadKeepsTheWindow) {
  for (int freq : {kTAObjDaily, kRtTestWeekly, kRtTestMonthly}) {
    SCOPED_TRACE("frequency " + std::to_string(freq));
    const std::vector<KBar> want = OpenChart(freq, kRtTestNumbers);
    const std::shared_ptr<CHistData> before = obj.GetMainDataSet();
    obj.SetHistEndDate(0);
    ASSERT_TRUE(obj.ReloadCompareHistory(&key, kRtTestNumbers, before.get()));
    EXPECT_NE(obj.GetMainDataSet(), before);
    EXPECT_GT(obj.GetHistEndDate(), 0);
    ExpectSameBars(WindowOf(obj), want, kRtTestNumbers.DataCount(), "reloaded");
    ExpectSameBars(obj.m_displayBars.data(), want, kRtTestNumbers.DataCount(), "display");
  }
  const CHistData empty(0, std::string(), kHistKindBar, 0, 0, 0, 0, 0, nullptr);
  const std::shared_ptr<CHistData> set = obj.GetMainDataSet();
  EXPECT_TRUE(obj.ReloadCompareHistory(&key, kRtTestNumbers, &empty)) << "an empty set re-applies";
  EXPECT_EQ(obj.GetMainDataSet(), set);
  modeData.SetFreq(kRtTestTick);
  EXPECT_FALSE(obj.ReloadCompareHistory(&key, kRtTestNumbers, set.get())) << "no ticks";
}

INSTANTIATE_TEST_SUITE_P(Days, TAObjRealtimeTest,
                         testing::Values(20261216,    // a Wednesday: mid-week, mid-month
                                         20261214,    // a Monday: the week's first trading day
                                         20261001,    // a Thursday: the month's and the quarter's first
                                         20261102));  // a Monday: the week's and the month's first

// Today's bars of minute and tick charts against bars built from the day's trades.
class TAObjRealtimeIntradayTest : public TAObjFixture<> {
 protected:
  void Refresh() {
    key.UpdateTick(kRtTestTick, 0, 0);
    key.UpdateQuote();
  }
  // A trade volume in the chart's units: times the trade unit, divided by the lot size.
  double ChartVolume(long long volume) const {
    const int unit = key.GetField(kFieldTradeUnit);
    const int lot = obj.GetLotSize() > 0 ? obj.GetLotSize() : 1;
    return static_cast<double>(unit > 0 && unit != kMissingInt ? volume * unit / lot : volume);
  }
  // The day's trades in bars of a minute code: slots of its length from midnight, stamped by their end for the
  // lengths the service keeps, by their start for the others.
  std::vector<KBar> MinuteBarsOfTrades(int code) const {
    const int minutes = CStockKey::TransformToMin(code);
    const bool byEnd = key.IsServerSupport(code) != FALSE;
    std::vector<KBar> bars;
    std::vector<long long> volumes;
    for (int i = 0; i < key.GetTickCurrentIndex(kRtTestTick); ++i) {
      const int minute = key.GetTickField(kRtTestTick, i, kTickFieldTime) / 60;
      const int end = (minute / minutes + 1) * minutes;
      const int stamp = byEnd ? end : end - minutes;
      const int time = stamp / 60 * 10000 + stamp % 60 * 100;
      const int price = key.GetTickField(kRtTestTick, i, kFieldLast);
      const int volume = key.GetTickField(kRtTestTick, i, kTickFieldVolume);
      if (bars.empty() || bars.back().time != time) {
        KBar b;
        b.date = key.GetTradingDate();
        b.time = time;
        b.open = b.high = b.low = b.close = price;
        bars.push_back(b);
        volumes.push_back(0);
      }
      KBar& b = bars.back();
      b.high = std::max(b.high, price);
      b.low = std::min(b.low, price);
      b.close = price;
      volumes.back() += volume;
    }
    for (size_t i = 0; i < bars.size(); ++i) bars[i].volume = ChartVolume(volumes[i]);
    return bars;
  }
};

TEST_F(TAObjRealtimeIntradayTest, MinuteBarsOfEveryCodeAreTheTradesBars) {
  Open();
  // Past the first hour, so that the hour code has a finished bar and a running one.
  Trade(65 * 60000);
  Refresh();
  for (int code : kRtTestMinuteCodes) {
    SCOPED_TRACE("code " + std::to_string(code));
    modeData.SetFreq(code);
    ASSERT_EQ(obj.LoadHistory(&colors, &key, 500, TRUE), 1);
    const std::vector<KBar> want = MinuteBarsOfTrades(code);
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(obj.GetRealtimeBarCount(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
      const KBar& got = obj.GetRtBar(static_cast<int>(i));
      SCOPED_TRACE("bar " + std::to_string(i));
      EXPECT_EQ(got.date, want[i].date);
      EXPECT_EQ(got.time, want[i].time);
      EXPECT_EQ(got.open, want[i].open);
      EXPECT_EQ(got.high, want[i].high);
      EXPECT_EQ(got.low, want[i].low);
      EXPECT_EQ(got.close, want[i].close);
      EXPECT_DOUBLE_EQ(got.volume, want[i].volume);
    }
    EXPECT_EQ(obj.GetBarCount(), obj.m_histCount + obj.GetRealtimeBarCount()) << "the history ends before today";
  }
}

TEST_F(TAObjRealtimeIntradayTest, TickBarsAreTheTrades) {
  Open(kTAObjStock, kRtTestTick);
  Refresh();
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 100000, TRUE), 1);
  const int ticks = key.GetTickCurrentIndex(kRtTestTick);
  ASSERT_GT(ticks, 5);
  ASSERT_EQ(obj.GetRealtimeBarCount(), ticks);
  EXPECT_EQ(obj.m_rtCapacity, CTAObj::GetTickBarCapacity(ticks));
  for (int i = 0; i < ticks; ++i) {
    const KBar& bar = obj.GetRtBar(i);
    const int seconds = key.GetTickField(kRtTestTick, i, kTickFieldTime);
    const int price = key.GetTickField(kRtTestTick, i, kFieldLast);
    EXPECT_EQ(bar.date, key.GetTradingDate()) << i;
    EXPECT_EQ(bar.time, seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60) << i;
    EXPECT_TRUE(bar.open == price && bar.high == price && bar.low == price && bar.close == price) << i;
    EXPECT_DOUBLE_EQ(bar.volume, ChartVolume(key.GetTickField(kRtTestTick, i, kTickFieldVolume))) << i;
    EXPECT_EQ(bar.sequence, i);
  }
}

// The tick array holds the day's ticks with room to grow; growing within it converts only the new ticks (and the
// newest one again), past it a larger array takes all of them.
TEST_F(TAObjRealtimeIntradayTest, TickArrayGrowsByItsRoom) {
  Open(kTAObjStock, kRtTestTick);
  Refresh();
  const int traded = key.GetTickCurrentIndex(kRtTestTick);
  ASSERT_GT(traded, 0);
  QuoteFields tick;
  tick[kTickFieldTime].number = key.GetTickField(kRtTestTick, traded - 1, kTickFieldTime);
  tick[kTickFieldVolume].number = 1;
  for (int i = traded; i < 12000; ++i) {
    tick[kFieldLast].number = 1000 + i % 7;
    key.AddTick(kRtTestTick, tick);
  }
  struct Row {
    int ticks;
    int records;
    bool sameArray;
  };
  const Row kRows[] = {{9000, 10000, false}, {9500, 10000, true}, {10000, 10000, true}, {12000, 12120, false}};
  for (const Row& r : kRows) {
    const KBar* before = obj.m_rtBars.get();
    ASSERT_EQ(obj.BuildTickBars(&key, kRtTestTick, r.ticks), r.ticks);
    obj.m_rtCount = r.ticks;
    EXPECT_EQ(obj.m_rtCapacity, r.records) << r.ticks;
    EXPECT_EQ(obj.m_rtBars.get() == before, r.sameArray) << r.ticks;
    for (int i : {0, traded - 1, r.ticks - 2, r.ticks - 1})
      EXPECT_EQ(obj.GetRtBar(i).close, key.GetTickField(kRtTestTick, i, kFieldLast)) << r.ticks << " " << i;
  }
}

// A minute window kept up through the notifications of a trading hour holds what one load at the end gives, for
// a length the service keeps and one the library builds.
TEST_F(TAObjRealtimeIntradayTest, WindowKeptUpInPiecesEqualsOneLoadAtTheEnd) {
  Open();
  const BarWindowNumbers numbers{60, 40, 15, 0, 0};
  for (int code : {2, 3, 18}) {
    SCOPED_TRACE("code " + std::to_string(code));
    modeData.SetFreq(code);
    Refresh();
    ASSERT_EQ(obj.LoadHistory(&colors, &key, 500, TRUE), 1);
    ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
    for (int piece = 0; piece < 12; ++piece) {
      Trade(piece % 3 == 0 ? 7000 : 95000);
      Refresh();
      const int added = obj.UpdateRealtimeBars(&key);
      ASSERT_TRUE(obj.UpdateRealtime(&key, added, numbers));
    }
    CTAObj batch;
    batch.SetModeData(&modeData);
    ASSERT_EQ(batch.LoadHistory(&colors, &key, 500, TRUE), 1);
    ASSERT_TRUE(batch.PrepareWindow(&key, numbers, 0, TRUE));
    const KBar* kept = WindowOf(obj);
    const KBar* loaded = WindowOf(batch);
    for (int i = 0; i < numbers.RecordCount(); ++i) {
      SCOPED_TRACE("record " + std::to_string(i));
      EXPECT_EQ(kept[i].date, loaded[i].date);
      EXPECT_EQ(kept[i].time, loaded[i].time);
      EXPECT_EQ(kept[i].open, loaded[i].open);
      EXPECT_EQ(kept[i].high, loaded[i].high);
      EXPECT_EQ(kept[i].low, loaded[i].low);
      EXPECT_EQ(kept[i].close, loaded[i].close);
      EXPECT_DOUBLE_EQ(kept[i].volume, loaded[i].volume);
    }
    EXPECT_EQ(obj.m_rtWindowStart, batch.m_rtWindowStart);
    EXPECT_EQ(obj.m_rtWindowLast, batch.m_rtWindowLast);
    EXPECT_EQ(obj.GetBarCount(), batch.GetBarCount());
  }
}

}  // namespace
