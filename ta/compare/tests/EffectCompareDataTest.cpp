// The performance chart's numbers: the relative periods' starts, the week and month keys and the end key of a
// week that ends in the next month, the history request and what a range ending before today or before its start
// keeps, the calendar of two symbols that trade on different days with the previous close repeated, and the
// value axis' margins, steps and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectModeData.h"

namespace {

constexpr int kDay = 8;
constexpr int kWeek = 9;
constexpr int kMonth = 10;
constexpr int kCodeDay = 0;
constexpr int kCodeWeek = 1;
constexpr int kCodeMonth = 2;

int DateOf(const CTime& time) { return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay(); }
CTime At(int date) { return CTime::FromDigits(date, 0); }

KBar Bar(int date, int close) {
  KBar bar;
  bar.date = date;
  bar.close = bar.open = bar.high = bar.low = close;
  return bar;
}

TEST(EffectCompareDataTest, RelativePeriodsStartOnADayOfTheirTargetMonth) {
  struct Row {
    int rangeType, today, start;
  };
  const Row rows[] = {
      {0, 20240331, 20240229}, {0, 20230331, 20230228}, {0, 20260115, 20251215}, {1, 20260131, 20251130},
      {2, 20260531, 20260228}, {3, 20260831, 20260228}, {4, 20260715, 20260101}, {5, 20240229, 20230228},
      {9, 20261216, 20211216},
  };
  for (const Row& row : rows) {
    const CTime start = CEffectCompareData::GetRelativeStart(row.rangeType, CTime::FromDigits(row.today, 153000));
    EXPECT_EQ(DateOf(start), row.start) << row.rangeType << " on " << row.today;
    EXPECT_EQ(start.GetHour() + start.GetMinute() + start.GetSecond(), 0);
  }
  CEffectModeData data;
  data.SetRangeMode(CEffectModeData::kRangeStartToEnd);
  data.SetStartDate(At(20250101));
  data.SetEndDate(At(20250601));
  CTime start, end;
  ASSERT_TRUE(CEffectCompareData::GetDateRange(data, At(20261216), start, end));
  EXPECT_EQ(DateOf(start), 20250101);
  EXPECT_EQ(DateOf(end), 20250601);
  data.SetRangeMode(7);
  EXPECT_FALSE(CEffectCompareData::GetDateRange(data, At(20261216), start, end));
}

TEST(EffectCompareDataTest, WeeksAndMonthsHaveTheirKeysAndAWeekEndingInTheNextMonthItsSaturdays) {
  struct Row {
    int date, code, key;
  };
  // 1 January 2026 is a Thursday, 1 January 2027 a Friday; weeks begin on Sunday.
  const Row rows[] = {
      {20261230, kCodeDay, 20261230},  {20261230, kCodeMonth, 202612}, {20260101, kCodeWeek, 20260101},
      {20260103, kCodeWeek, 20260101}, {20260104, kCodeWeek, 20260102}, {20261230, kCodeWeek, 20261253},
      {20270102, kCodeWeek, 20270101}, {20261230, 4, 20261253},         {20261230, 7, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(CEffectCompareData::PeriodKey(row.date, row.code), row.key) << row.date;
  // A weekly range ending on Wednesday 30 December ends at the key of Saturday 2 January.
  EXPECT_EQ(CEffectCompareData::GetRangeEndKey(kCodeWeek, 20261230),
            CEffectCompareData::PeriodKey(20270102, kCodeWeek));
  // A week whose Saturday stays in its month keeps its own key.
  EXPECT_EQ(CEffectCompareData::GetRangeEndKey(kCodeWeek, 20261216),
            CEffectCompareData::PeriodKey(20261216, kCodeWeek));
  EXPECT_EQ(CEffectCompareData::GetRangeEndKey(kCodeMonth, 20261230), 202612);
}

TEST(EffectCompareDataTest, TheRequestCoversTheRangeAndAnEndBeforeTheStartAsksNothing) {
  struct Row {
    int f, start, end, periods;
  };
  const Row rows[] = {
      {kDay, 20251216, 20261216, 366}, {kMonth, 20251216, 20261216, 13}, {kWeek, 20261201, 20261216, 3},
      {kDay, 20261216, 20261216, 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CEffectCompareData::CountPeriods(row.f, At(row.start), At(row.end)), row.periods) << row.start;
    EXPECT_EQ(CEffectCompareData::RequestCount(row.f, At(row.start), At(row.end)), row.periods + 10);
  }
  // The range of a page file whose end lies before its start.
  EXPECT_EQ(CEffectCompareData::RequestCount(kDay, At(20261216), At(20250101)), 0);
  const std::vector<KBar> fetched = {Bar(20241230, 100), Bar(20250102, 101)};
  EXPECT_TRUE(CEffectCompareData::PrepareHistory(fetched, Bar(20261216, 105), kDay, At(20261216), At(20250101),
                                                 20261216)
                  .empty());
}

TEST(EffectCompareDataTest, TheHistoryKeepsTheRangeAndTodaysBarJoinsItsPeriodUnlessTheRangeEndedBefore) {
  const std::vector<KBar> fetched = {Bar(20261127, 90), Bar(20261130, 95), Bar(20261201, 100), Bar(20261214, 104),
                                     Bar(20261215, 103)};
  // The first bar past a start that is no trading day brings the one before it along.
  std::vector<KBar> kept = CEffectCompareData::TrimBeforeStart(fetched, 20261129);
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_EQ(kept.front().date, 20261127);
  EXPECT_EQ(CEffectCompareData::TrimBeforeStart(fetched, 20261201).front().date, 20261201);
  EXPECT_TRUE(CEffectCompareData::TrimBeforeStart(fetched, 20270101).empty());

  KBar today = Bar(20261216, 110);
  today.high = 112;
  today.low = 99;
  std::vector<KBar> daily =
      CEffectCompareData::PrepareHistory(fetched, today, kDay, At(20261201), At(20261216), 20261216);
  ASSERT_EQ(daily.size(), 4u);
  EXPECT_EQ(daily.back().date, 20261216);
  // In the same month the last bar takes today's close and widens its high and low.
  std::vector<KBar> monthly =
      CEffectCompareData::PrepareHistory({Bar(20261130, 95), Bar(20261215, 103)}, today, kMonth, At(20261101),
                                         At(20261216), 20261216);
  ASSERT_EQ(monthly.size(), 2u);
  EXPECT_EQ(monthly.back().close, 110);
  EXPECT_EQ(monthly.back().high, 112);
  EXPECT_EQ(monthly.back().low, 99);
  EXPECT_EQ(monthly.back().date, 20261216);
  // A range that ended before today takes no quote of today.
  std::vector<KBar> past =
      CEffectCompareData::PrepareHistory(fetched, today, kDay, At(20261201), At(20261214), 20261216);
  EXPECT_EQ(past.back().date, 20261215);
  EXPECT_EQ(past.back().close, 103);
  EXPECT_EQ(CEffectCompareData::IsSamePeriod(kWeek, 20261216, 20261214, 20261216), 1);
  EXPECT_EQ(CEffectCompareData::IsSamePeriod(kWeek, 20261216, 20261212, 20261216), 0);
  EXPECT_EQ(CEffectCompareData::IsSamePeriod(kDay, 20261216, 20261215, 20261215), -1);
}

TEST(EffectCompareDataTest, TwoSymbolsTradingOnDifferentDaysShareTheUnionAndRepeatTheirPreviousClose) {
  std::vector<KBar> main = {Bar(20261201, 100), Bar(20261202, 110), Bar(20261204, 120)};
  std::vector<KBar> other = {Bar(20261202, 50), Bar(20261203, 45), Bar(20261204, 55)};
  const std::vector<int> calendar = CEffectCompareData::BuildCalendar({&main, &other}, kCodeDay, 20261216);
  EXPECT_EQ(calendar, (std::vector<int>{20261201, 20261202, 20261203, 20261204}));
  double high = 0, low = 0;
  const std::deque<double> a = CEffectCompareData::Normalize(calendar, main, kCodeDay, high, low);
  const std::deque<double> b = CEffectCompareData::Normalize(calendar, other, kCodeDay, high, low);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_NEAR(a[0], 0.0, 1e-9);
  EXPECT_NEAR(a[1], 10.0, 1e-9);
  EXPECT_NEAR(a[2], 10.0, 1e-9) << "the day the main symbol did not trade repeats its close";
  EXPECT_NEAR(a[3], 20.0, 1e-9);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], CEffectCompareData::kMissing) << "no point before its first bar";
  EXPECT_NEAR(b[1], 0.0, 1e-9) << "every line starts at 0 %";
  EXPECT_NEAR(b[2], -10.0, 1e-9);
  EXPECT_NEAR(b[3], 10.0, 1e-9);
  EXPECT_NEAR(high, 20.0, 1e-9);
  EXPECT_NEAR(low, -10.0, 1e-9);
  // Bars after the range's end key stay out of the calendar.
  std::vector<KBar> late = {Bar(20261203, 1), Bar(20261220, 2)};
  EXPECT_EQ(CEffectCompareData::BuildCalendar({&late}, kCodeDay, 20261216), (std::vector<int>{20261203}));
}

TEST(EffectCompareDataTest, TheValueAxisHasItsMarginsStepsAndLabels) {
  struct MarginRow {
    double range, margin;
  };
  for (const MarginRow& row : {MarginRow{8, 4}, MarginRow{20, 2}, MarginRow{100, 3}, MarginRow{0, 0.01}})
    EXPECT_NEAR(CEffectCompareData::ValueMargin(row.range, 0.01), row.margin, 1e-9) << row.range;
  struct StepRow {
    double raw, span, step;
    bool oneDecimal;
  };
  const StepRow steps[] = {{0.37, 5, 0.4, true}, {2.5, 30, 3, false},   {12.3, 150, 15, false},
                           {4.5, 50, 5, false},  {1.5, 150, 5, false},  {10.0, 120, 10, false},
                           {17.0, 200, 20, false}, {0.05, 1, 0.1, true}};
  for (const StepRow& row : steps) {
    bool oneDecimal = !row.oneDecimal;
    EXPECT_NEAR(CEffectCompareData::LabelStep(row.raw, row.span, oneDecimal), row.step, 1e-9) << row.raw;
    EXPECT_EQ(oneDecimal, row.oneDecimal) << row.raw;
  }
  // A flat chart is padded by the tick plus one and cut to whole numbers; 0 % is labelled.
  const CEffectCompareData::ValueScale flat = CEffectCompareData::CalcValueScale(0, 300, 0, 0, 12, 0.01);
  EXPECT_EQ(flat.top, std::trunc(flat.top));
  EXPECT_EQ(flat.bottom, std::trunc(flat.bottom));
  EXPECT_GT(flat.top, 0);
  EXPECT_LT(flat.bottom, 0);
  ASSERT_FALSE(flat.labels.empty());
  EXPECT_EQ(flat.labels.front().second, "0.0%");
  // Labels lie inside the plot, top to bottom by value.
  const CEffectCompareData::ValueScale wide = CEffectCompareData::CalcValueScale(10, 310, 35.0, -12.0, 14, 0.01);
  ASSERT_GE(wide.labels.size(), 3u);
  for (const auto& [y, text] : wide.labels) {
    EXPECT_GE(y, 10) << text;
    EXPECT_LT(y, 310) << text;
  }
  EXPECT_EQ(wide.labels.front().second, "0%");
  // A plot lower than the font has no labels.
  EXPECT_TRUE(CEffectCompareData::CalcValueScale(0, 10, 35.0, -12.0, 14, 0.01).labels.empty());
}

}  // namespace
