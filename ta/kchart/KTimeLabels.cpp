#include "ta/kchart/KTimeLabels.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "ext/base/FrequencyUtility.h"
#include "platform/core/StrFormat.h"
#include "ta/TASubBase.h"

namespace {

// Priorities of the intraday and weekly labellers: a colliding label of higher priority replaces the last one.
constexpr int kPriorityFirst = 2;
constexpr int kPriorityNewYear = 2;
constexpr int kPriorityNewDay = 1;
constexpr int kPriorityHour = 0;
constexpr int kWeeklyPriorityYear = 1;
constexpr int kWeeklyPriorityQuarter = 0;
constexpr int kQuarterMonths = 3;
constexpr int kDecember = 12;
constexpr int kYearlyFrequency = 16;
constexpr std::int64_t kSecondsPerDay = 86400;

int YearOf(int date) { return date / 10000; }
int MonthOf(int date) { return date / 100 % 100; }
int DayOf(int date) { return date % 100; }
int HourOf(int time) { return time / 10000; }
int MinuteOf(int time) { return time / 100 % 100; }

std::string Num(int value) { return std::to_string(value); }

// Days since 1970-01-01 of a YYYYMMDD date.
std::int64_t DaysOf(int date) {
  using namespace std::chrono;
  const year_month_day ymd{year{YearOf(date)}, month{static_cast<unsigned>(MonthOf(date))},
                           day{static_cast<unsigned>(DayOf(date))}};
  return sys_days{ymd}.time_since_epoch().count();
}

std::int64_t SecondsOf(int date, int time) {
  return DaysOf(date) * kSecondsPerDay + HourOf(time) * 3600 + MinuteOf(time) * 60 + time % 100;
}

// The day of a Sunday-to-Saturday week's Saturday before it: the same for every day of one week.
std::int64_t WeekKey(int date) {
  const std::int64_t days = DaysOf(date);
  const unsigned weekday = std::chrono::weekday{std::chrono::sys_days{std::chrono::days{days}}}.c_encoding();
  return days - weekday - 1;
}

// Runs f(index, bar) for each bar with data from first up to, not including, stop.
template <typename F>
void ForEachValid(const std::vector<KTimeEntry>& bars, int first, int stop, F f) {
  for (int i = std::max(first, 0); i < stop; ++i) {
    if (bars[static_cast<size_t>(i)].valid) f(i, bars[static_cast<size_t>(i)]);
  }
}

// The walk the date-labelled scales share: each valid bar from the first up to stop offers a candidate of the
// given priority to `label`, with the date remembered (null on the first bar) and the bar before's date; a
// candidate it fills (true) is offered to `place`, and the date of a placed label (and of the first bar) is
// remembered.
template <typename Candidate, typename Label, typename PlaceFn>
void WalkDateLabels(const std::vector<KTimeEntry>& bars, int first, int stop, int priority, Label label,
                    PlaceFn place) {
  bool remembered = false;
  int remDate = 0, prevDate = 0;
  ForEachValid(bars, first, stop, [&](int i, const KTimeEntry& bar) {
    const int date = bar.date;
    Candidate c{i, {}, false, priority};
    if (label(c, date, remembered ? &remDate : nullptr, prevDate)) {
      if (!remembered) {
        remembered = true;
        remDate = date;
      }
      if (place(c)) remDate = date;
    }
    prevDate = date;
  });
}

}  // namespace

bool IsLabelRectFree(const CRect& rect, const std::vector<CRect>& placed) {
  CRect overlap;
  return std::none_of(placed.begin(), placed.end(),
                      [&](const CRect& other) { return overlap.IntersectRect(rect, other) != 0; });
}

bool IsEarlierPeriod(int frequency, int dateA, int timeA, int dateB, int timeB) {
  if (dateA <= 0 || dateB <= 0) return false;
  if (CFrequencyUtility::IsDAdjustD(frequency)) return DaysOf(dateA) < DaysOf(dateB);
  if (CFrequencyUtility::IsWAdjustW(frequency)) return WeekKey(dateA) < WeekKey(dateB);
  if (CFrequencyUtility::IsMAdjustM(frequency) || CFrequencyUtility::IsQHY(frequency)) {
    if (YearOf(dateA) != YearOf(dateB)) return YearOf(dateA) < YearOf(dateB);
    return MonthOf(dateA) < MonthOf(dateB);
  }
  if (CFrequencyUtility::IsTick(frequency)) return dateA != dateB ? dateA < dateB : timeA < timeB;
  return SecondsOf(dateA, timeA) / 60 < SecondsOf(dateB, timeB) / 60;
}

int FindEntriesInPeriod(const std::vector<std::pair<int, int>>& entries, int date, int time, int frequency) {
  const auto it = std::lower_bound(entries.begin(), entries.end(), std::make_pair(date, time),
                                   [frequency](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                                     return IsEarlierPeriod(frequency, a.first, a.second, b.first, b.second);
                                   });
  if (it == entries.end() || it->first <= 0 || date <= 0) return -1;
  if (IsEarlierPeriod(frequency, date, time, it->first, it->second)) return -1;
  return static_cast<int>(it - entries.begin());
}

CKTimeLabeller::CKTimeLabeller(Measure measure, const CRect& barRect, int firstSlot, int lastSlot,
                               std::string monthDayTimeFormat, std::string monthDayFormat)
    : m_measure(std::move(measure)),
      m_rect(barRect),
      m_first(firstSlot),
      m_last(lastSlot),
      m_gap(m_measure("9")),
      m_monthDayTime(std::move(monthDayTimeFormat)),
      m_monthDay(std::move(monthDayFormat)) {}

int CKTimeLabeller::SlotX(int index) const { return CTASubBase::BarToX(m_rect, index, m_first, m_last); }

int CKTimeLabeller::WalkEnd(const std::vector<KTimeEntry>& bars, int end) const {
  return std::min({m_last, end, static_cast<int>(bars.size())});
}

bool CKTimeLabeller::Place(const Candidate& c, bool replace, int& lastPriority, KTimeLabelLists& out) const {
  const int t = m_measure(c.text);
  const int x = SlotX(c.index);
  int left = x - t / 2;
  if (x + t / 2 > m_rect.right) left = m_rect.right - t;
  if (x - t / 2 < m_rect.left) left = m_rect.left;
  const CRect rect(left, m_rect.top, left + t + m_gap, m_rect.bottom);
  if (rect.right > m_rect.right) return false;
  if (!IsLabelRectFree(rect, out.rects)) {
    if (!replace || out.rects.empty() || c.priority <= lastPriority) return false;
    out.xs.pop_back();
    out.labels.pop_back();
    out.rects.pop_back();
  }
  out.xs.push_back(x);
  out.labels.emplace_back(c.text, c.bold);
  out.rects.push_back(rect);
  lastPriority = c.priority;
  return true;
}

void CKTimeLabeller::Build(const std::vector<KTimeEntry>& bars, int frequency, int end, bool lastDate,
                           KTimeLabelLists& out) const {
  out.Clear();
  if (!CFrequencyUtility::IsValid(frequency) || m_first < 0 || m_last < m_first) return;
  switch (frequency) {
    case 7: case 20: case 21: case 22:
      BuildDay(bars, end, out);
      return;
    case 8: case 11:
      BuildDaily(bars, end, lastDate, out);
      return;
    case 9: case 12:
      BuildWeekly(bars, end, out);
      return;
    case 10: case 13: case 14: case 15: case 16:
      BuildYear(bars, end, frequency == kYearlyFrequency, out);
      return;
    default:
      BuildIntraday(bars, end, out);
  }
}

void CKTimeLabeller::BuildIntraday(const std::vector<KTimeEntry>& bars, int end, KTimeLabelLists& out) const {
  const int stop = WalkEnd(bars, end);
  bool remembered = false;
  int remDate = 0, remTime = 0, prevDate = 0, lastPriority = 0;
  ForEachValid(bars, m_first, stop, [&](int i, const KTimeEntry& bar) {
    const int date = bar.date, time = bar.time;
    Candidate c{i, {}, false, kPriorityHour};
    if (!remembered) {
      c.text = FormatResource(m_monthDayTime, {Num(MonthOf(date)), Num(DayOf(date)), Num(HourOf(time)),
                                               Num(MinuteOf(time))});
      c.priority = kPriorityFirst;
      remembered = true;
      remDate = date;
      remTime = time;
    } else if (YearOf(date) != YearOf(remDate)) {
      c = {i, StrFormat("%04d/%02d", YearOf(date), MonthOf(date)), true, kPriorityNewYear};
    } else if (date % 10000 == remDate % 10000) {
      if (date == remDate && HourOf(time) == HourOf(remTime)) {
        prevDate = date;
        return;
      }
      c.text = StrFormat("%02d", HourOf(time));
    } else if (DayOf(prevDate) == DayOf(date)) {
      remDate = date;
      prevDate = date;
      return;
    } else {
      c = {i, FormatResource(m_monthDay, {Num(MonthOf(date)), Num(DayOf(date))}), true, kPriorityNewDay};
    }
    if (Place(c, true, lastPriority, out)) {
      remDate = date;
      remTime = time;
    }
    prevDate = date;
  });
}

void CKTimeLabeller::BuildDay(const std::vector<KTimeEntry>& bars, int end, KTimeLabelLists& out) const {
  const int stop = WalkEnd(bars, end);
  bool remembered = false;
  int remDate = 0, lastPriority = 0;
  ForEachValid(bars, m_first, stop, [&](int i, const KTimeEntry& bar) {
    const int date = bar.date;
    Candidate c{i, {}, false, 0};
    if (!remembered) {
      c.text = FormatResource(m_monthDayTime, {Num(MonthOf(date)), Num(DayOf(date)), Num(HourOf(bar.time)),
                                               Num(MinuteOf(bar.time))});
      remembered = true;
      remDate = date;
    } else if (date % 10000 == remDate % 10000) {
      return;
    } else if (YearOf(date) == YearOf(remDate)) {
      c.text = FormatResource(m_monthDay, {Num(MonthOf(date)), Num(DayOf(date))});
    } else {
      c = {i, StrFormat("%04d/%02d", YearOf(date), MonthOf(date)), true, 0};
    }
    if (Place(c, false, lastPriority, out)) remDate = date;
  });
}

void CKTimeLabeller::BuildDaily(const std::vector<KTimeEntry>& bars, int end, bool lastDate,
                                KTimeLabelLists& out) const {
  const int stop = WalkEnd(bars, end);
  if (lastDate && !bars.empty()) {
    // The newest bar's full date, placed without the gap and without the overlap test.
    for (int i = std::min({m_last, end, static_cast<int>(bars.size())}) - 1; i >= std::max(m_first, 0); --i) {
      const KTimeEntry& bar = bars[static_cast<size_t>(i)];
      if (!bar.valid) continue;
      const std::string text = StrFormat("%04d/%02d/%02d", YearOf(bar.date), MonthOf(bar.date), DayOf(bar.date));
      const int t = m_measure(text);
      const int x = SlotX(i);
      int left = x - t / 2;
      if (x + t / 2 > m_rect.right) left = m_rect.right - t;
      if (x - t / 2 < m_rect.left) left = m_rect.left;
      if (left >= m_rect.left) {
        out.xs.push_back(x);
        out.labels.emplace_back(text, false);
        out.rects.emplace_back(left, m_rect.top, left + t, m_rect.bottom);
      }
      break;
    }
  }
  int lastPriority = 0;
  WalkDateLabels<Candidate>(
      bars, m_first, stop, 0,
      [](Candidate& c, int date, const int* remDate, int prevDate) {
        if (remDate == nullptr) {
          c.text = StrFormat("%04d/%02d/%02d", YearOf(date), MonthOf(date), DayOf(date));
        } else if (MonthOf(date) == MonthOf(*remDate) ||
                   (YearOf(date) == YearOf(*remDate) && MonthOf(prevDate) == MonthOf(date))) {
          return false;
        } else if (YearOf(date) == YearOf(*remDate)) {
          c.text = StrFormat("%02d", MonthOf(date));
        } else {
          c.text = StrFormat("%04d/%02d", YearOf(date), MonthOf(date));
          c.bold = true;
        }
        return true;
      },
      [&](const Candidate& c) { return Place(c, false, lastPriority, out); });
}

void CKTimeLabeller::BuildWeekly(const std::vector<KTimeEntry>& bars, int end, KTimeLabelLists& out) const {
  const int stop = WalkEnd(bars, end);
  int lastPriority = 0;
  WalkDateLabels<Candidate>(
      bars, m_first, stop, kWeeklyPriorityQuarter,
      [](Candidate& c, int date, const int* remDate, int prevDate) {
        if (remDate == nullptr) {
          c.text = StrFormat("%04d/%02d/%02d", YearOf(date), MonthOf(date), DayOf(date));
          c.priority = kPriorityFirst;
        } else if (YearOf(date) == YearOf(*remDate) && YearOf(date) == YearOf(prevDate)) {
          // December never gets a quarter label: the new year's label a few bars later covers it.
          const int month = MonthOf(date);
          if (month % kQuarterMonths != 0 || month == kDecember || month == MonthOf(prevDate)) return false;
          c.text = StrFormat("%02d", month);
        } else {
          c.text = StrFormat("%04d", YearOf(date));
          c.bold = true;
          c.priority = kWeeklyPriorityYear;
        }
        return true;
      },
      [&](const Candidate& c) { return Place(c, true, lastPriority, out); });
}

void CKTimeLabeller::BuildYear(const std::vector<KTimeEntry>& bars, int end, bool yearly,
                               KTimeLabelLists& out) const {
  const int stop = WalkEnd(bars, end);
  int lastPriority = 0;
  WalkDateLabels<Candidate>(
      bars, m_first, stop, 0,
      [yearly](Candidate& c, int date, const int* remDate, int prevDate) {
        if (remDate == nullptr) {
          c.text = yearly ? StrFormat("%04d", YearOf(date)) : StrFormat("%04d/%02d", YearOf(date), MonthOf(date));
        } else if (YearOf(date) == YearOf(*remDate) || YearOf(date) == YearOf(prevDate)) {
          return false;
        } else {
          c.text = StrFormat("%04d", YearOf(date));
        }
        return true;
      },
      [&](const Candidate& c) { return Place(c, false, lastPriority, out); });
}
