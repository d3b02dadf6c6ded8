/*
 * Works out which past day the chart shows and what fits into its title and table, as calculations
 * without stored state. The month range bounds the request for trading dates, the parsed dates
 * then decide the default day and which days are allowed. Days travel as YYYYMMDD numbers, which
 * compare in calendar order.
 */
#include "tick/HistDayRules.h"

#include <algorithm>
#include <cstdlib>

#include "ext/marketdata/HQConstants.h"
#include "tick/HistDayConstants.h"
#include "util/TextSplit.h"

namespace {

constexpr int kMissing = static_cast<int>(0x80000000u);
constexpr int kTitleTryOrder[] = {48, 78, 52, 79, 47};
constexpr int kTitleDrawOrder[] = {47, 48, 78, 79, 52};

// Borrows a year for each twelve months below January: 202403 less 11 gives month -8, then 4 of
// the year before, so 202304.
int MonthBefore(int yyyymm, int months) {
  int year = yyyymm / 100;
  int month = yyyymm % 100 - months;
  while (month < 1) {
    month += 12;
    --year;
  }
  return year * 100 + month;
}

}  // namespace

std::string CHistDayRules::GetMonthRange(const CTime& now) {
  const int current = now.GetYear() * 100 + now.GetMonth();
  const int oldest = MonthBefore(current, HQ_HIST_DAILY_MONTHS - 1);
  // From the current month back; a month at or before the oldest kept ends the list.
  std::string range;
  if (current <= kHistOldestMonth) return range;
  if (oldest <= kHistOldestMonth) return std::to_string(current);
  return std::to_string(oldest) + "," + std::to_string(current);
}

bool CHistDayRules::GetRangeStart(const std::string& range, CTime& out) {
  if (range.empty()) return false;
  // atoi stops at the comma, so a pair yields its older month and a single month yields itself.
  // The output is left untouched on failure.
  const int month = std::atoi(range.c_str());
  if (month <= kHistOldestMonth) return false;
  out = CTime(month / 100, month % 100, 1, 0, 0, 0);
  return true;
}

std::vector<int> CHistDayRules::ParseDateRows(const std::vector<std::vector<std::string>>& rows) {
  std::vector<int> dates;
  for (const std::vector<std::string>& row : rows) {
    if (row.empty()) continue;
    std::vector<unsigned> items;
    SplitToUIntArray(row[0], items, ',', TRUE);
    dates.insert(dates.end(), items.begin(), items.end());
  }
  return dates;
}

int CHistDayRules::DateOf(const CTime& time) { return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay(); }

CTime CHistDayRules::MidnightOf(int yyyymmdd) {
  return CTime(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100, 0, 0, 0);
}

int CHistDayRules::ReferenceDay(int quoteTime, const CTime& now) {
  if (quoteTime == kMissing || quoteTime <= 0) return DateOf(now);
  const int day = DateOf(CTime(static_cast<std::time_t>(quoteTime)));
  // A small positive value, such as a bare 34200 seconds in a UTC+8 zone, lands on 1970-01-01 and
  // is no real quote day.
  return day == 19700101 ? DateOf(now) : day;
}

int CHistDayRules::DefaultDate(const std::vector<int>& dates, int quoteTime, const CTime& now) {
  const int reference = ReferenceDay(quoteTime, now);
  // The first match wins, so the latest earlier day is found only in a list ordered newest first:
  // 20240305, 20240304, 20240301 with reference 20240305 gives 20240304.
  for (int date : dates)
    if (date < reference) return date;
  // Yesterday of the reference day, counted on the calendar (noon keeps a daylight-saving change out of it).
  const CTime day(reference / 10000, reference / 100 % 100, reference % 100 - 1, 12, 0, 0);
  return DateOf(day);
}

bool CHistDayRules::IsDateAllowed(int date, const std::vector<int>& dates) {
  return date <= 0 || dates.empty() || std::find(dates.begin(), dates.end(), date) != dates.end();
}

std::vector<int> CHistDayRules::FitTitleFields(int x, int right, const std::map<int, int>& widths) {
  std::vector<int> fitted;
  for (int field : kTitleTryOrder) {
    auto it = widths.find(field);
    const int width = it == widths.end() ? 0 : it->second;
    // The first field that does not fit ends the search, even if a later one is narrower. From 10
    // to 200 with widths 80, 60 and 50, the third would end exactly at 200 and is refused, leaving
    // 48 and 78. A field without a width counts as 0.
    if (x + width >= right) break;
    fitted.push_back(field);
    x += width;
  }
  std::vector<int> shown;
  for (int field : kTitleDrawOrder)
    if (std::find(fitted.begin(), fitted.end(), field) != fitted.end()) shown.push_back(field);
  return shown;
}

CHistDayRules::TableFit CHistDayRules::FitTableColumns(int width, int cell, int gap, int columns) {
  TableFit fit{columns, cell, gap};
  if (cell <= 0 || columns <= 0) return fit;
  // When all columns fit, the gap stays and the cells widen: width 300, cell 60, gap 10 and four
  // columns give cells of 67.
  if ((width - gap * (columns - 1)) / cell >= columns) {
    fit.columnWidth = (width - gap * (columns - 1)) / columns;
    return fit;
  }
  // Narrower: the gap shrinks to one pixel and columns go while they do not fit.
  const int oldGap = gap;
  gap = 1;
  int n = columns;
  // Each pass lowers n or leaves the loop, so it ends. Fewer columns need fewer gaps, hence the
  // repeated test: width 200 with cell 60 goes from four columns to three, which then hold.
  for (;;) {
    const int next = std::max((width - (n - 1) * gap) / cell, 0);
    if (next >= n) break;
    n = next;
    if (n <= 1) break;
  }
  n = std::max(n, 1);
  fit.columns = n;
  fit.columnWidth = cell;
  // The spare width goes back into the gap, up to the old one: three cells of 60 in 200 leave 20,
  // so 10 each. A single column keeps the cell width even in a narrower band.
  fit.gap = n == 1 ? gap : std::min(oldGap, (width - cell * n) / (n - 1));
  return fit;
}

bool CHistDayRules::DivideVolume(const std::string& volume, int unit, long long& out) {
  if (unit == 0 || unit == kMissing || volume.empty()) return false;
  char* end = nullptr;
  const long long shares = std::strtoll(volume.c_str(), &end, 10);
  // The whole text must be a number, so trailing characters are refused as well as a text without
  // digits. The division drops the remainder: 12345678900 by 1000 gives 12345678.
  if (end == volume.c_str() || *end != '\0') return false;
  out = shares / unit;
  return true;
}
