#include "ta/kchart/KBarDates.h"

#include <chrono>

#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/KBarRecord.h"
#include "platform/core/Time.h"

namespace {

constexpr int kDatesWeeklyFreq = 9;
constexpr int kDatesMonthlyFreq = 10;
constexpr int kDatesAdjustedWeeklyFreq = 12;
constexpr int kDatesAdjustedMonthlyFreq = 13;
constexpr int kDatesDaysAfterInWeek = 6;  // an entry up to six date numbers after a weekly bar still belongs to it
constexpr int kDatesSecondsPerDay = 86400;

std::chrono::sys_days DatesToSysDays(int date) {
  return std::chrono::sys_days(std::chrono::year_month_day(std::chrono::year(date / 10000),
                                                           std::chrono::month(static_cast<unsigned>(date / 100 % 100)),
                                                           std::chrono::day(static_cast<unsigned>(date % 100))));
}

int DatesFromSysDays(std::chrono::sys_days days) {
  const std::chrono::year_month_day ymd(days);
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// The history code of a day-based chart code on the exchange's own table; 0 when the code has none there.
int DatesExchangeOwnCode(int freq) {
  if (freq >= CFrequencyUtility::kDaily && freq <= CFrequencyUtility::kMonthly)
    return kExchangeDailyFreq + freq - CFrequencyUtility::kDaily;
  if (CFrequencyUtility::IsQHY(freq)) return kExchangeDailyFreq + 3 + freq - CFrequencyUtility::kQuarterly;
  return 0;
}

bool DatesIsWeekCode(int freq) { return CFrequencyUtility::IsWAdjustW(freq); }
bool DatesIsMonthCode(int freq) { return CFrequencyUtility::IsMAdjustM(freq); }

}  // namespace

int GetHistoryFreqCode(int freq, bool exchangeOwnBars, int symbolType) {
  if (!exchangeOwnBars || symbolType != kTSEKSymbolType) return freq;
  const int own = DatesExchangeOwnCode(freq);
  return own != 0 ? own : freq;
}

int GetPeriodEndOfDate(int freq, int date) {
  if (date <= 0) return date;
  if (freq == kDatesWeeklyFreq || freq == kDatesAdjustedWeeklyFreq) {
    const std::chrono::weekday wd(DatesToSysDays(date));
    // Saturday: the date plus 7 minus its day of week counted from Sunday = 1.
    return DatesFromSysDays(DatesToSysDays(date) + std::chrono::days(6 - static_cast<int>(wd.c_encoding())));
  }
  if (freq == kDatesMonthlyFreq || freq == kDatesAdjustedMonthlyFreq) {
    const std::chrono::year_month_day_last last(std::chrono::year(date / 10000),
                                                std::chrono::month_day_last(std::chrono::month(
                                                    static_cast<unsigned>(date / 100 % 100))));
    return DatesFromSysDays(std::chrono::sys_days(last));
  }
  return date;
}

std::pair<int, int> AddBarMinutes(int date, int time, int minutes) {
  const long long seconds = (time / 10000) * 3600LL + (time / 100 % 100) * 60LL + time % 100 + minutes * 60LL - 1;
  const long long dayShift = seconds >= 0 ? seconds / kDatesSecondsPerDay : -((-seconds + kDatesSecondsPerDay - 1) / kDatesSecondsPerDay);
  const long long inDay = seconds - dayShift * kDatesSecondsPerDay;
  const int endDate = DatesFromSysDays(DatesToSysDays(date) + std::chrono::days(dayShift));
  const int endTime = static_cast<int>(inDay / 3600 * 10000 + inDay / 60 % 60 * 100 + inDay % 60);
  return {endDate, endTime};
}

int ShownFrequency(int freq, bool adjustedDataAvailable) {
  return !adjustedDataAvailable && CFrequencyUtility::IsAdjustDWM(freq) ? freq - CFrequencyUtility::kAdjustOffset : freq;
}

int WholeDaysBetween(int fromDate, int toDate) {
  const CTime from(fromDate / 10000, fromDate / 100 % 100, fromDate % 100, 0, 0, 0);
  const CTime to(toDate / 10000, toDate / 100 % 100, toDate % 100, 0, 0, 0);
  return static_cast<int>((to - from).GetTotalSeconds() / kDatesSecondsPerDay);
}

void CountCursorDays(const KBar* records, int stored, int cursor, int lastHistDate, int date, bool intraday,
                     int& days) {
  if (records == nullptr || cursor < 0) return;
  const KBar& bar = records[cursor];
  if (intraday) {
    days = bar.date == lastHistDate ? WholeDaysBetween(bar.date, date) + 1 : 1;
  } else if (cursor == 0) {
    days = WholeDaysBetween(bar.date, date) + 1;
  } else if (cursor < stored && records[cursor - 1].date != 0) {
    days = WholeDaysBetween(records[cursor - 1].date, date);
  }
}

int WeekStartOf(int date) {
  const std::chrono::sys_days days = DatesToSysDays(date);
  return DatesFromSysDays(days - std::chrono::days(std::chrono::weekday(days).c_encoding()));
}

bool IsSameDayWeekMonthBar(int freq, int a, int b) {
  if (CFrequencyUtility::IsDAdjustD(freq)) return a == b;
  if (DatesIsWeekCode(freq)) return WeekStartOf(a) == WeekStartOf(b);
  if (DatesIsMonthCode(freq)) return a / 100 == b / 100;
  return false;
}

bool IsEntryNotAfterBar(int freq, int entryDate, int barDate) {
  if (CFrequencyUtility::IsDAdjustD(freq)) return entryDate <= barDate;
  if (DatesIsWeekCode(freq)) return entryDate <= barDate || entryDate - barDate <= kDatesDaysAfterInWeek;
  if (DatesIsMonthCode(freq)) return entryDate <= barDate || entryDate / 100 == barDate / 100;
  if (CFrequencyUtility::IsQHY(freq)) return entryDate <= barDate;
  return false;
}
