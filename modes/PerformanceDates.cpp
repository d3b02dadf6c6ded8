/*
 * Turns typed dates into local midnights and reduces dates to the start of their day, week or
 * month, so that two dates can be compared by period. The refusal test compares two such starts,
 * and the check function turns its result into a message and a yes or no. Duplicate comparison
 * symbols are blanked separately, without using the dates.
 */
#include "modes/PerformanceDates.h"

#include <cstdlib>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "platform/core/StrFormat.h"

namespace {

// A four-digit year with one-digit month and day gives 8 characters, with two-digit ones 10, both
// slashes counted.
constexpr size_t kDateTextMin = 8;
constexpr size_t kDateTextMax = 10;
constexpr int kYearMin = 1970;
constexpr int kYearMax = 3000;
constexpr int kSecondsPerDay = 24 * 60 * 60;

enum class PeriodKind { kDays, kWeeks, kMonths };

// The remainder folds frequencies 3 to 5 onto 0 to 2: 4 % 3 is 1, so 4 means weeks. Negative
// remainders fall to days.
PeriodKind KindOf(int freqType) {
  switch (freqType % 3) {
    case 1: return PeriodKind::kWeeks;
    case 2: return PeriodKind::kMonths;
    default: return PeriodKind::kDays;
  }
}

CTime Midnight(const CTime& date) { return CTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0); }

}  // namespace

// `out` is written only on kOk, so a caller's earlier date survives a refused text.
DateTextResult ParsePerformanceDate(const std::string& text, CTime& out) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '@') kept += c;
  const size_t first = kept.find('/');
  const size_t last = kept.rfind('/');
  // Equal positions mean a single slash, which cannot separate three parts.
  if (kept.size() < kDateTextMin || kept.size() > kDateTextMax || first == std::string::npos || first == last)
    return DateTextResult::kFormat;
  const int year = std::atoi(kept.substr(0, first).c_str());
  const int month = std::atoi(kept.substr(first + 1, last - first - 1).c_str());
  const int day = std::atoi(kept.substr(last + 1).c_str());
  // atoi gives 0 for a part without leading digits, so an empty month or day is refused here.
  if (year < kYearMin || year > kYearMax || month < 1 || month > 12 || day < 1 || day > 31)
    return DateTextResult::kRange;
  out = CTime(year, month, day, 0, 0, 0);
  return DateTextResult::kOk;
}

std::string FormatPerformanceDate(const CTime& date) {
  return StrFormat("%04d/%02d/%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

CTime PerformancePeriodStart(int freqType, const CTime& date) {
  switch (KindOf(freqType)) {
    case PeriodKind::kWeeks: {
      // Weeks run from Sunday (day of week 1) to Saturday.
      const CTime back = date - CTimeSpan(static_cast<std::int64_t>(date.GetDayOfWeek() - 1) * kSecondsPerDay);
      // Going back whole days keeps the time of day, which must be dropped for two dates of one
      // week to give equal starts. A Wednesday (4) goes back 3 days to Sunday.
      return Midnight(back);
    }
    case PeriodKind::kMonths: return CTime(date.GetYear(), date.GetMonth(), 1, 0, 0, 0);
    case PeriodKind::kDays: break;
  }
  return Midnight(date);
}

UINT PerformancePeriodRefusal(int freqType, const CTime& start, const CTime& end) {
  // Strictly earlier is required: by weeks, Monday to Friday of one week share a Sunday and are
  // refused, while Saturday to the next day passes. An end before the start is refused too.
  if (PerformancePeriodStart(freqType, start) < PerformancePeriodStart(freqType, end)) return 0;
  switch (KindOf(freqType)) {
    case PeriodKind::kWeeks: return IDS_PERF_PERIOD_WEEKS;
    case PeriodKind::kMonths: return IDS_PERF_PERIOD_MONTHS;
    case PeriodKind::kDays: break;
  }
  return IDS_PERF_PERIOD_DAYS;
}

BOOL CheckPerformancePeriod(HWND owner, int freqType, const CTime& start, const CTime& end) {
  const UINT period = PerformancePeriodRefusal(freqType, start, end);
  if (period == 0) return TRUE;
  kvShowMessageStr(owner, FormatResource(LoadString(IDS_PERF_PERIOD_REFUSED), {LoadString(period)}), MB_OK);
  return FALSE;
}

// Repeats are blanked, not erased, so the other symbols keep their positions. With main A, the
// list A, B, B becomes blank, B, blank and the result is 2.
int RemoveDuplicateSymbols(const std::string& main, std::vector<std::string>& others) {
  int cleared = 0;
  for (size_t i = 0; i < others.size(); ++i) {
    // Blank entries are skipped first, so they never count as repeats of each other or of an empty
    // main symbol.
    if (others[i].empty()) continue;
    if (others[i] == main) {
      others[i].clear();
      ++cleared;
      continue;
    }
    for (size_t j = i + 1; j < others.size(); ++j)
      if (others[j] == others[i]) {
        others[j].clear();
        ++cleared;
      }
  }
  return cleared;
}
