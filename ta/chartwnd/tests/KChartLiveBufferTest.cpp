// The K-chart pane's live buffer of the last three bars: the period rules as tables, and over the simulated
// market the daily and weekly buffers against bars built independently from the market's day bars and today's
// quote, on the week's first and second trading days, and the tick buffer against the key's trades.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQHistory.h"
#include "ta/chartwnd/KChartLiveBuffer.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

constexpr int kLbDaily = 8;
constexpr int kLbWeekly = 9;
constexpr int kLbMonthly = 10;
constexpr int kLbQuarterly = 14;
constexpr int kLbHalfYear = 15;
constexpr int kLbYearly = 16;
constexpr int kLbTick = 1;
constexpr int kLbMinute = 2;
constexpr int kLbNoDate = 19700101;

TEST(KChartLiveBufferRules, NewPeriodByFrequency) {
  const struct {
    int a, b, freq;
    bool newPeriod;
  } kRows[] = {
      {0, 20231114, kLbWeekly, true},          {20231113, 0, kLbWeekly, false},
      {20231113, kLbNoDate, kLbWeekly, true},  {kLbNoDate, 20231113, kLbWeekly, false},
      {20231113, 20231114, kLbWeekly, false},  // Monday and Tuesday of one week
      {20231110, 20231113, kLbWeekly, true},   // Friday, then the next Monday
      {20231112, 20231118, kLbWeekly, false},  // the week runs Sunday to Saturday
      {20231118, 20231119, kLbWeekly, true},   {20231113, 20231114, 12, false},  // adjusted weekly
      {20231101, 20231130, kLbMonthly, false}, {20231130, 20231201, kLbMonthly, true},
      {20221115, 20231115, kLbMonthly, true},  {20231231, 20231115, kLbQuarterly, false},
      {20230930, 20231115, kLbQuarterly, true}, {20231231, 20240102, kLbYearly, true},
      {20231113, 20231113, kLbDaily, true},    {20231113, 20231113, kLbMinute, true},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(CKChartLiveBuffer::IsNewPeriod(row.a, row.b, row.freq) != FALSE, row.newPeriod)
        << row.a << " " << row.b << " freq " << row.freq;
}

TEST(KChartLiveBufferRules, QuarterlyBarDatedOnItsPeriodEnd) {
  const struct {
    int quote, ack, freq;
    int want;
  } kRows[] = {
      // The newest stored quarter is dated 20231231 throughout.
      {20231115, 20231231, kLbQuarterly, 20231231},   // inside the stored quarter
      {20231231, 20231231, kLbQuarterly, 20231231},   // the quote is the stored day
      {20231231, kLbNoDate, kLbQuarterly, 20231231},  // no acknowledged date: the stored bar's date decides
      {20231231, 20231229, kLbQuarterly, 20240331},   // stored up to an earlier day: the next quarter
      {20231231, 20231229, kLbHalfYear, 20240631},
      {20231231, 20231229, kLbYearly, 20241231},
      {20240105, 20231229, kLbQuarterly, 20240105},   // a later date stays
      {20231231, 20231229, kLbMonthly, 20231231},     // other codes keep the date
  };
  constexpr int kStored = 20231231;
  for (const auto& row : kRows) {
    const BOOL stored = CKChartLiveBuffer::IsQuoteDateStored(row.quote, row.ack, kStored);
    EXPECT_EQ(CKChartLiveBuffer::PeriodBarDate(row.quote, kStored, row.freq, stored), row.want)
        << row.quote << " ack " << row.ack << " freq " << row.freq;
  }
  // A half-year stored at mid-year moves by six months within the year.
  EXPECT_EQ(CKChartLiveBuffer::PeriodBarDate(20230630, 20230630, kLbHalfYear, FALSE), 20231230);
  EXPECT_EQ(CKChartLiveBuffer::PeriodBarDate(20230101, 0, kLbQuarterly, FALSE), 20230101) << "nothing stored";
}

TEST(KChartLiveBufferRules, ShiftMovesBarsDownAndEmptiesTheNewest) {
  CKChartLiveBuffer buffer;
  for (int i = 0; i < CKChartLiveBuffer::kSize; ++i) buffer.Bars()[i].close = 100 + i;
  buffer.Shift();
  EXPECT_EQ(buffer.Bar(0).close, 101);
  EXPECT_EQ(buffer.Bar(1).close, 102);
  EXPECT_EQ(buffer.Bar(2).close, 0);
  EXPECT_EQ(buffer.Bar(2).date, 0);
}

TEST(KChartLiveBufferRules, NothingWithoutAKeyOrAKnownFrequency) {
  CKChartLiveBuffer buffer;
  buffer.Bars()[2].close = 5;
  EXPECT_FALSE(buffer.Refresh(nullptr, kLbDaily, -1, FALSE));
  EXPECT_EQ(buffer.Bar(2).close, 0) << "a refresh that fails leaves the buffer zeroed";
  CStockKey unquoted(CStockAttr("2330.TW", 1, 1));
  EXPECT_FALSE(buffer.Refresh(&unquoted, kLbDaily, -1, FALSE));
}

// The market started on a chosen weekday, the key after the day's first minute of trading.
class KChartLiveBufferMarketTest : public TAObjFixture<>, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    HQTestSetStartDate(GetParam());
    TAObjFixture<>::SetUp();
    Open();
    key.UpdateTick(kLbTick, 0, 0);
  }
  void TearDown() override {
    TAObjFixture<>::TearDown();
    HQTestSetStartDate(0);
  }
  int Field(int field) const { return key.GetField(field); }
  // Quote volumes in history units.
  double Scale() const {
    const int unit = Field(128) > 0 && Field(128) != kMissingInt ? Field(128) : 1;
    const int lot = key.GetDBLotSize(kLbDaily) > 0 ? key.GetDBLotSize(kLbDaily) : 1;
    return static_cast<double>(unit) / lot;
  }
  // The market's day bars before today at the symbol's decimals.
  std::vector<KBar> DaysBeforeToday() const {
    std::vector<HQHistBar> got;
    EXPECT_TRUE(HQGetHistBars(key.GetSymbolID(), kLbDaily, &got));
    const double scale = std::pow(10.0, key.GetAttr().GetDecimalPt());
    std::vector<KBar> days;
    for (const HQHistBar& h : got) {
      if (h.date >= key.GetTradingDate()) continue;
      KBar b;
      b.date = h.date;
      b.open = static_cast<int>(std::llround(h.open * scale));
      b.high = static_cast<int>(std::llround(h.high * scale));
      b.low = static_cast<int>(std::llround(h.low * scale));
      b.close = static_cast<int>(std::llround(h.close * scale));
      b.volume = h.volume;
      days.push_back(b);
    }
    return days;
  }
  // Today's bar as the quote shows it.
  KBar TodayFromQuote() const {
    KBar b;
    b.date = key.GetTradingDate();
    b.open = Field(7);
    b.high = Field(8);
    b.low = Field(9);
    b.close = Field(48);
    b.volume = Field(52) * Scale();
    return b;
  }
  static void ExpectBar(const KBar& got, const KBar& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.open, want.open);
    EXPECT_EQ(got.high, want.high);
    EXPECT_EQ(got.low, want.low);
    EXPECT_EQ(got.close, want.close);
    EXPECT_DOUBLE_EQ(got.volume, want.volume);
  }
  CKChartLiveBuffer buffer;
};

TEST_P(KChartLiveBufferMarketTest, DailyBufferEndsWithTodaysBarFromTheQuote) {
  ASSERT_TRUE(buffer.Refresh(&key, kLbDaily, -1, FALSE));
  const std::vector<KBar> days = DaysBeforeToday();
  ASSERT_GE(days.size(), 2u);
  ExpectBar(buffer.Bar(0), days[days.size() - 2], "the day before yesterday");
  ExpectBar(buffer.Bar(1), days.back(), "yesterday");
  ExpectBar(buffer.Bar(2), TodayFromQuote(), "today");
  EXPECT_EQ(buffer.Bar(2).date, key.GetTradingDate());
  EXPECT_EQ(buffer.Bar(2).tradingDate, key.GetTradingDate());
  EXPECT_EQ(buffer.Bar(2).time, 0);
  // A later trade moves today's bar with it: close the last price, the volume grown.
  const double volumeBefore = buffer.Bar(2).volume;
  Trade(30000);
  ASSERT_TRUE(buffer.Refresh(&key, kLbDaily, -1, FALSE));
  ExpectBar(buffer.Bar(2), TodayFromQuote(), "after more trading");
  EXPECT_GT(buffer.Bar(2).volume, volumeBefore);
}

TEST_P(KChartLiveBufferMarketTest, WeeklyBufferMergesTodayIntoTheRunningWeek) {
  ASSERT_TRUE(buffer.Refresh(&key, kLbWeekly, -1, FALSE));
  const int today = key.GetTradingDate();
  const int weekStart = WeekStartOf(today);
  const KBar quote = TodayFromQuote();
  // This week's days before today, then today.
  KBar week{};
  bool any = false;
  for (const KBar& d : DaysBeforeToday()) {
    if (WeekStartOf(d.date) != weekStart) continue;
    if (!any) week = d;
    week.high = std::max(week.high, d.high);
    week.low = std::min(week.low, d.low);
    if (any) week.volume += d.volume;
    any = true;
  }
  if (!any) {
    ExpectBar(buffer.Bar(2), quote, "the week's first day: a new bar from the quote");
    EXPECT_EQ(buffer.Bar(2).date, today);
    return;
  }
  week.high = std::max(week.high, quote.high);
  week.low = std::min(week.low, quote.low);
  week.close = quote.close;
  week.volume += quote.volume;
  ExpectBar(buffer.Bar(2), week, "the running week with today merged");
}

INSTANTIATE_TEST_SUITE_P(Days, KChartLiveBufferMarketTest,
                         testing::Values(20261214,    // a Monday: the week's first trading day
                                         20261215));  // a Tuesday: the week's second

class KChartLiveBufferTickTest : public TAObjFixture<> {};

TEST_F(KChartLiveBufferTickTest, TickBufferHoldsTheNewestTrades) {
  modeData.SetSymbolID(kTAObjStock, TRUE, 0);
  ASSERT_TRUE(key.Setup(kTAObjStock, 0, nullptr, "", 1, 0));
  mgr.SetMarketFeed(TRUE);
  CKChartLiveBuffer buffer;
  // Trade in small steps until the key holds exactly two trades: bar 0 stays empty.
  for (int step = 0; step < 2000 && key.GetTickCurrentIndex(kLbTick) < 2; ++step) Trade(50), key.UpdateTick(kLbTick, 0, 0);
  ASSERT_EQ(key.GetTickCurrentIndex(kLbTick), 2);
  ASSERT_TRUE(buffer.Refresh(&key, kLbTick, -1, FALSE));
  EXPECT_EQ(buffer.Bar(0).date, 0);
  EXPECT_EQ(buffer.Bar(0).close, 0);
  EXPECT_EQ(buffer.Bar(1).close, key.GetTickField(kLbTick, 0, 48));
  EXPECT_EQ(buffer.Bar(2).close, key.GetTickField(kLbTick, 1, 48));
  Trade(60000);
  key.UpdateTick(kLbTick, 0, 0);
  const int n = key.GetTickCurrentIndex(kLbTick);
  ASSERT_GE(n, 3);
  ASSERT_TRUE(buffer.Refresh(&key, kLbTick, -1, FALSE));
  for (int i = 0; i < CKChartLiveBuffer::kSize; ++i) {
    const int tick = n - CKChartLiveBuffer::kSize + i;
    const int price = key.GetTickField(kLbTick, tick, 48);
    EXPECT_EQ(buffer.Bar(i).open, price) << i;
    EXPECT_EQ(buffer.Bar(i).high, price) << i;
    EXPECT_EQ(buffer.Bar(i).low, price) << i;
    EXPECT_EQ(buffer.Bar(i).close, price) << i;
    const int seconds = key.GetTickField(kLbTick, tick, 47);
    EXPECT_EQ(buffer.Bar(i).time, seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60) << i;
  }
}

}  // namespace
