/*
 * Turns the price bars of several symbols into lines of percentage change over one common calendar
 * and works out the value axis for them. A date range gives the number of periods to request; the
 * fetched bars are then trimmed to the range and today's quote is merged in. BuildCalendar joins
 * the period keys of the prepared symbols, and Normalize needs that calendar to give each symbol
 * its values. The high and low it widens are the kind of extremes CalcValueScale expects. The
 * methods share no state, so each result must be handed on. Frequencies come in two forms, f for
 * CFrequencyUtility and freqCode for CodeKind, which are read differently.
 */
#include "ta/compare/EffectCompareData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "ext/base/FrequencyUtility.h"
#include "platform/core/StrFormat.h"
#include "ta/compare/EffectModeData.h"
#include "util/OleDate.h"

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kDaysInWeek = 7;
constexpr int kSecondsInDay = 86400;
// Months back of periods 1 to 4, the period that starts on 1 January, the first period counting years, the last.
constexpr int kMonthsBack[] = {1, 2, 3, 6};
constexpr int kPeriodFirst = 1;
constexpr int kPeriodYearStart = 5;
constexpr int kPeriodFirstYears = 6;
constexpr int kPeriodLast = 10;
// The months whose length bounds a period's first day, and their lengths.
constexpr int kFebruary = 2;
constexpr int kApril = 4;
constexpr int kJune = 6;
constexpr int kSeptember = 9;
constexpr int kNovember = 11;
constexpr int kFebruaryDays = 28;
constexpr int kLongestMonth = 31;
// Dates that stand for no date in a period comparison.
constexpr int kEpochDate = 19700101;
// A close that is no price.
constexpr int kMaxPrice = 2147483647;
// Written as a subtraction because 2147483648 does not fit an int literal.
constexpr int kMinPrice = -2147483647 - 1;
// The value axis' margins (in per cent of the range) by the range's size, and the font's room above and below.
constexpr double kNarrowRange = 10.0;
constexpr double kMiddleRange = 40.0;
constexpr double kNarrowMargin = 50.0;
constexpr double kMiddleMargin = 10.0;
constexpr double kWideMargin = 3.0;
constexpr int kLabelRoom = 4;
// Steps in hundredths of a per cent: 1 %, 4 %, 5 %, 10 %, and the span above which the step is 5 at most.
constexpr long long kHundredths = 100;
constexpr long long kFourPercent = 400;
constexpr long long kFivePercent = 500;
constexpr long long kTenPercent = 1000;
constexpr double kWideSpan = 100.0;

int DateOf(const CTime& time) { return CEffectCompareData::DateOf(time); }

// The date's day number, counted so that differences are days.
long DayOf(int date) { return DayNumberOfDate(date); }

// The weekday of a date, 0 = Sunday.
int WeekDayFromSunday(int date) {
  // A date that cannot be converted yields 0 and so looks like a Sunday.
  double ole = 0;
  if (!OleDateFromDate(date, ole)) return 0;
  return GetOleDateWeekDay(ole) - 1;
}

// A date n days from another.
int AddDays(int date, long days) {
  // Starting at noon leaves twelve hours on either side, so a clock change of an hour cannot tip
  // the sum into a neighbouring day.
  const CTime at = CTime::FromDigits(date, 120000) + CTimeSpan(days, 0, 0, 0);
  return DateOf(at);
}

// The Saturday before a date's week (the date minus its weekday plus one days).
int SaturdayBefore(int date) { return AddDays(date, -(WeekDayFromSunday(date) + 1)); }

bool IsDayFreq(int f) { return CFrequencyUtility::IsDAdjustD(f); }
bool IsWeekFreq(int f) { return CFrequencyUtility::IsWAdjustW(f); }
bool IsMonthFreq(int f) { return CFrequencyUtility::IsMAdjustM(f); }

constexpr int kCodeKinds = 3;
constexpr int kCodeLast = 5;

}  // namespace

bool CEffectCompareData::IsPrice(int close) { return close != 0 && close != kMaxPrice && close != kMinPrice; }

int CEffectCompareData::DateOf(const CTime& time) {
  return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

// Codes 0 to 5 are two runs of the same three kinds, so 1 and 4 both give 1. A code outside them
// gives -1, for which PeriodKey returns 0.
int CEffectCompareData::CodeKind(int code) { return code >= 0 && code <= kCodeLast ? code % kCodeKinds : -1; }

bool CEffectCompareData::IsLeapYear(int year) {
  // The calendar the range bar was written against leaves out the day in years divisible by 3200.
  return (year % 4 == 0 && year % 100 != 0) || (year % 400 == 0 && year % 3200 != 0);
}

// Steps the month or year back first and then cuts the day to the month reached: three months
// before 31 May 2024 is 31 February, which becomes 29 February. On false the outputs are left
// untouched, which GetRelativeStart relies on.
bool CEffectCompareData::PeriodStart(int period, int year, int month, int day, int& startYear, int& startMonth,
                                     int& startDay) {
  if (month < 1 || month > kMonthsInYear || day < 1 || day > kLongestMonth) return false;
  int y = year, m = month, d = day;
  if (period >= kPeriodFirst && period < kPeriodYearStart) {
    const int n = kMonthsBack[period - kPeriodFirst];
    // Going back n months from month n or earlier crosses into the year before: February less 3
    // gives month 2 + 12 - 3 = 11.
    if (m <= n) {
      --y;
      m += kMonthsInYear - n;
    } else {
      m -= n;
    }
  } else if (period == kPeriodYearStart) {
    startYear = y;
    startMonth = startDay = 1;
    return true;
  } else if (period >= kPeriodFirstYears && period <= kPeriodLast) {
    y -= period - kPeriodFirstYears + 1;
  } else {
    return false;
  }
  if (m < 1 || m > kMonthsInYear) return false;
  if (d == kLongestMonth && (m == kApril || m == kJune || m == kSeptember || m == kNovember || m == kFebruary))
    d = kLongestMonth - 1;
  if (m == kFebruary && d > kFebruaryDays) d = IsLeapYear(y) ? kFebruaryDays + 1 : kFebruaryDays;
  startYear = y;
  startMonth = m;
  startDay = d;
  return true;
}

// Range types count from 0 and periods from 1. A type without a period leaves y, m and d as they
// were, so the range starts today at midnight.
CTime CEffectCompareData::GetRelativeStart(int rangeType, const CTime& today) {
  int y = today.GetYear(), m = today.GetMonth(), d = today.GetDay();
  PeriodStart(rangeType + kPeriodFirst, y, m, d, y, m, d);
  return CTime(y, m, d, 0, 0, 0);
}

// On false, start and end keep what the caller put there.
bool CEffectCompareData::GetDateRange(CEffectModeData& data, const CTime& now, CTime& start, CTime& end) {
  switch (data.GetRangeMode()) {
    case CEffectModeData::kRangeRelative:
      start = GetRelativeStart(data.GetRangeType(), now);
      end = now;
      return true;
    case CEffectModeData::kRangeFromHistDate:
      start = data.GetHistDate();
      end = now;
      return true;
    case CEffectModeData::kRangeStartToEnd:
      start = data.GetStartDate();
      end = data.GetEndDate();
      return true;
    default:
      return false;
  }
}

// Keys of one frequency grow with the date, so they can be sorted and compared as plain numbers: a
// date for days, YYYYMM for months, YYYYMMWW for weeks.
int CEffectCompareData::PeriodKey(int date, int freqCode) {
  const int year = date / 10000, month = date / 100 % 100;
  switch (CodeKind(freqCode)) {
    case kCodeDay:
      return date;
    case kCodeWeek: {
      const int firstOfYear = year * 10000 + 101;
      const long dayOfYear = DayOf(date) - DayOf(firstOfYear) + 1;
      const int janFirstWeekDay = WeekDayFromSunday(firstOfYear) + 1;
      // Weeks run from Sunday to Saturday and 1 January is always in week 1. In 2024, which began
      // on a Monday, 6 January gives (6 + 2 - 2) / 7 + 1 = 1 and Sunday the 7th gives 2. As the
      // month is part of the key, a week across two months has two keys: 20240105 on 31 January,
      // 20240205 on 1 February.
      const long week = (dayOfYear + janFirstWeekDay - 2) / kDaysInWeek + 1;
      return static_cast<int>((year * 100 + month) * 100 + week);
    }
    case kCodeMonth:
      return date / 100;
    default:
      return 0;
  }
}

// Counts calendar periods with both ends included, not trading days: November 2023 to February
// 2024 is 12 + 2 - 11 + 1 = 4 months. A frequency that is neither day, week nor month gives 0.
int CEffectCompareData::CountPeriods(int f, const CTime& start, const CTime& end) {
  if (IsDayFreq(f)) {
    const std::int64_t seconds = (end - start).GetTotalSeconds();
    // Whole days, rounded down on both sides of the start.
    const std::int64_t days =
        seconds >= 0 ? seconds / kSecondsInDay : -((-seconds + kSecondsInDay - 1) / kSecondsInDay);
    return static_cast<int>(days + 1);
  }
  if (IsWeekFreq(f)) {
    const long days = DayOf(SaturdayBefore(DateOf(end))) - DayOf(SaturdayBefore(DateOf(start)));
    return static_cast<int>(std::floor(static_cast<double>(days) / kDaysInWeek)) + 1;
  }
  if (IsMonthFreq(f))
    return (end.GetYear() - start.GetYear()) * kMonthsInYear + end.GetMonth() - start.GetMonth() + 1;
  return 0;
}

int CEffectCompareData::RequestCount(int f, const CTime& start, const CTime& end) {
  // A range that ends before it starts (a page file may hold one) asks for nothing: its period count is not a
  // count, and no history belongs to it.
  if (end < start) return 0;
  const int n = CountPeriods(f, start, end);
  // Ten spare periods go on top of the count. PrepareHistory takes 0 to mean that the range has no
  // history at all.
  return n > 0 ? n + 10 : 0;
}

int CEffectCompareData::AlignRangeStart(int f, int startDate) {
  if (IsWeekFreq(f)) return SaturdayBefore(startDate);
  if (IsMonthFreq(f)) return startDate / 100 * 100 + 1;
  return startDate;
}

// Needs bars in ascending date order. Without a bar on the start date it keeps the one just before
// it, so that an earlier close can serve as the line's base: of bars on the 5th, 8th and 9th, a
// start on the 7th keeps all three. If every bar is older than the start, nothing is left.
std::vector<KBar> CEffectCompareData::TrimBeforeStart(const std::vector<KBar>& bars, int alignedStart) {
  for (size_t i = 0; i < bars.size(); ++i) {
    if (bars[i].date == alignedStart) return std::vector<KBar>(bars.begin() + static_cast<long>(i), bars.end());
    if (bars[i].date > alignedStart) {
      const size_t from = i > 0 ? i - 1 : 0;
      return std::vector<KBar>(bars.begin() + static_cast<long>(from), bars.end());
    }
  }
  return {};
}

// Tells PrepareHistory what to do with today's quote, h being the date of the last history bar: -1
// drops it because the range ends before today, 1 merges it into that bar, 0 appends it. Missing
// or unreadable dates count as the same period, so no extra bar is added on their account.
int CEffectCompareData::IsSamePeriod(int f, int today, int h, int endDate) {
  if (endDate < today) return -1;
  double ole = 0;
  if (today == 0 || h == 0 || today == kEpochDate || h == kEpochDate || !OleDateFromDate(today, ole) ||
      !OleDateFromDate(h, ole))
    return 1;
  if (IsWeekFreq(f)) return SaturdayBefore(today) == SaturdayBefore(h) ? 1 : 0;
  if (IsMonthFreq(f)) return today / 100 == h / 100 ? 1 : 0;
  if (IsDayFreq(f)) return today == h ? 1 : 0;
  return 0;
}

// When the end date's week runs into the next month, the key of its Saturday is taken, or bars of
// that week dated in the new month would be cut off. An end on 31 January 2024 gives Saturday 3
// February and the key 20240205.
int CEffectCompareData::GetRangeEndKey(int freqCode, int endDate) {
  if (CodeKind(freqCode) != kCodeWeek) return PeriodKey(endDate, freqCode);
  const int saturday = AddDays(endDate, kDaysInWeek - 1 - WeekDayFromSunday(endDate));
  return saturday / 100 == endDate / 100 ? PeriodKey(endDate, freqCode) : PeriodKey(saturday, freqCode);
}

std::vector<KBar> CEffectCompareData::PrepareHistory(const std::vector<KBar>& fetched, const KBar& today, int f,
                                                     const CTime& start, const CTime& end, int todayDate) {
  if (RequestCount(f, start, end) == 0) return {};
  std::vector<KBar> bars = TrimBeforeStart(fetched, AlignRangeStart(f, DateOf(start)));
  const int h = bars.empty() ? 0 : bars.back().date;
  // A quote without a usable close must not touch the history.
  if (!IsPrice(today.close)) return bars;
  const int same = IsSamePeriod(f, todayDate, h, DateOf(end));
  if (same < 0) return bars;
  // With no bars, h is 0 and the answer is 1, so the check for empty is what sends the quote to
  // the append below.
  if (same == 1 && !bars.empty()) {
    KBar& last = bars.back();
    last.date = todayDate;
    last.close = today.close;
    last.high = std::max(last.high, today.high);
    last.low = std::min(last.low, today.low);
  } else {
    bars.push_back(today);
  }
  return bars;
}

// The set sorts the keys and drops duplicates, so a period appears once however many symbols have
// it. Null and empty series are skipped.
std::vector<int> CEffectCompareData::BuildCalendar(const std::vector<const std::vector<KBar>*>& symbols,
                                                   int freqCode, int endDate) {
  int earliest = -1;
  for (const std::vector<KBar>* bars : symbols)
    if (bars != nullptr && !bars->empty() && (earliest < 0 || bars->front().date < earliest))
      earliest = bars->front().date;
  std::set<int> keys;
  if (earliest < 0) return {};
  const int lower = PeriodKey(earliest, freqCode), upper = GetRangeEndKey(freqCode, endDate);
  for (const std::vector<KBar>* bars : symbols) {
    if (bars == nullptr) continue;
    for (const KBar& bar : *bars) {
      const int key = PeriodKey(bar.tradingDate > 0 ? bar.tradingDate : bar.date, freqCode);
      if (key < lower) continue;
      // Stopping here relies on each symbol's bars being in ascending order.
      if (key > upper) break;
      keys.insert(key);
    }
  }
  return std::vector<int>(keys.begin(), keys.end());
}

// Walks calendar and bars together, c being the next bar not yet used; both must ascend, with at
// most one bar per period. Closes of 100 and 110 in periods 1 and 3 of a three-period calendar
// give 0, 0 and 10. The series ends with the bars, so it may be shorter than the calendar. High
// and low are only widened: the caller must set them first and may run one pair over several
// symbols.
std::deque<double> CEffectCompareData::Normalize(const std::vector<int>& calendar, std::vector<KBar>& bars,
                                                 int freqCode, double& high, double& low) {
  std::deque<double> series;
  if (calendar.empty() || bars.empty()) return series;
  const auto keyOf = [&](const KBar& bar) {
    return PeriodKey(bar.tradingDate > 0 ? bar.tradingDate : bar.date, freqCode);
  };
  size_t c = 0;
  while (c < bars.size() && keyOf(bars[c]) < calendar.front()) ++c;
  // If all bars lie before the calendar, starting again at 0 makes every period come out as
  // missing.
  if (c == bars.size()) c = 0;
  double base = 0;
  for (size_t k = 0; k < calendar.size() && c < bars.size(); ++k) {
    size_t chosen = c;
    bool advance = true;
    if (keyOf(bars[c]) != calendar[k]) {
      // The symbol has no earlier bar to repeat yet, so its line starts later than the calendar.
      if (c == 0) {
        series.push_back(kMissing);
        continue;
      }
      // The period the symbol lacks repeats its previous close.
      chosen = c - 1;
      advance = false;
    }
    KBar& bar = bars[chosen];
    // The repaired close is written back into the caller's bars, so a run of empty closes carries
    // the last good one forward.
    if ((bar.close == 0 || bar.close == kMinPrice) && chosen > 0) bar.close = bars[chosen - 1].close;
    if (bar.close != 0 && bar.close != kMinPrice) {
      // The first usable close becomes the 0 % level of this symbol.
      if (base == 0) base = bar.close;
      const double value = (bar.close - base) / base * 100.0;
      series.push_back(value);
      high = std::max(high, value);
      low = std::min(low, value);
    } else {
      series.push_back(kMissing);
    }
    if (advance) ++c;
  }
  return series;
}

// Small ranges get a larger share as margin: a range of 8 gives 4, 20 gives 2 and 100 gives 3. A
// flat line has no range to take a share of and gets tickAtOne.
double CEffectCompareData::ValueMargin(double range, double tickAtOne) {
  if (range <= 0) return tickAtOne;
  if (range < kNarrowRange) return range * kNarrowMargin / 100;
  if (range < kMiddleRange) return range * kMiddleMargin / 100;
  return range * kWideMargin / 100;
}

double CEffectCompareData::LabelStep(double rawStep, double span, bool& oneDecimal) {
  // The step in hundredths of a per cent, rounded to a tenth below 1 %, to a whole number up to 5 % and to five
  // or ten above.
  const long long s = static_cast<long long>(rawStep * 100);
  oneDecimal = s <= kHundredths;
  if (s <= kHundredths) return static_cast<double>(s / 10) / 10.0 + 0.1;
  if (s <= kFivePercent) return span > kWideSpan || s > kFourPercent ? 5.0 : static_cast<double>((s + 100) / 100);
  if (s % kTenPercent == 0) return static_cast<double>(s / 100);
  const long long q = s / kTenPercent, r = s % kTenPercent;
  if (q == 0) return 10.0;
  return r <= kFivePercent ? static_cast<double>((q * kTenPercent + kFivePercent) / 100)
                           : static_cast<double>((q + 1) * kTenPercent / 100);
}

// Digits are cut, not rounded: 2.96 gives 2.9% or 2%. Printing six decimals first absorbs the tiny
// drift that repeated adding of the step leaves.
std::string CEffectCompareData::FormatPercentLabel(double value, bool oneDecimal) {
  std::string text = StrFormat("%f", value);
  const size_t point = text.find('.');
  if (point != std::string::npos) text = text.substr(0, oneDecimal ? point + 2 : point);
  return text + "%";
}

// Until there is room for a row, the scale returned is the plain max and min without labels.
CEffectCompareData::ValueScale CEffectCompareData::CalcValueScale(int top, int bottom, double max, double min, int fh,
                                                                  double tickAtOne) {
  ValueScale scale;
  scale.top = max;
  scale.bottom = min;
  if (fh <= 0) return scale;
  const int rows = std::min((bottom - top) / fh, kMaxValueRows);
  if (rows <= 0) return scale;
  const double range = max - min;
  const double m = ValueMargin(range, tickAtOne);
  const double pixels = (bottom - 1 - top) / (range + 2 * m);
  const double half = (fh + kLabelRoom) * 0.5;
  // The extra 1 covers the cut to whole per cents below, which can move a bound inward by almost
  // 1. With max 12.3 and min -4.6 the margin is 1.69 and the pad 2.69, so 14.99 and -7.29 become
  // 14 and -7, still outside the data. The pad grows further when the 0 % line would have less
  // than half a label's height above or below it.
  double pad = m + 1;
  if (half > (max + m) * pixels || half > std::fabs(min - m) * pixels)
    pad = std::max(half / pixels - max + 1, half / pixels + min + 1) + 1;
  max += pad;
  min -= pad;
  max = std::trunc(static_cast<double>(static_cast<long long>(max * 100) / 100));
  min = std::trunc(static_cast<double>(static_cast<long long>(min * 100) / 100));
  double step = (max - min) / rows;
  if (step < 0) return scale;
  step = LabelStep(step, max - min, scale.oneDecimal);
  const auto yOf = [&](double v) {
    return static_cast<int>(std::trunc(top + (bottom - 1 - top) * (max - v) / (max - min) + 0.5));
  };
  // An empty span would make yOf divide by zero.
  if (max > min && step > 0) {
    // Labels are laid outward from 0 %, first down and then up, so 0 falls on a label and the list
    // is not in order of height.
    for (double v = 0; v >= min; v -= step) scale.labels.emplace_back(yOf(v), FormatPercentLabel(v, scale.oneDecimal));
    for (double v = step; v <= max; v += step)
      scale.labels.emplace_back(yOf(v), FormatPercentLabel(v, scale.oneDecimal));
  }
  scale.top = max;
  scale.bottom = min;
  const std::string high = FormatPercentLabel(max, scale.oneDecimal), low = FormatPercentLabel(min, scale.oneDecimal);
  // The longer text by character count; the top one wins a tie.
  scale.widest = high.size() >= low.size() ? high : low;
  return scale;
}
