/*
 * Reads trading sessions from a symbol key, places them on calendar dates or turns them back,
 * tests them for overlap, stretches them to a range and joins them. The same {start, end} pair
 * holds times of day or absolute times, and IsTimeOfDay tells them apart by size alone.
 * GetTradeSessions makes the time-of-day lists; SessionsToDateTimes finds where a list passes
 * midnight and spreads it over two dates; ExtendSessionsToRange works on absolute times.
 * MergeTradeSections puts two lists together and leaves the work to NormalizeTradeSections.
 */
#include "util/SessionTimes.h"

#include <algorithm>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/Time.h"
#include "util/UtilConstants.h"

namespace {

constexpr int kSessionCount = 4;
constexpr int64_t kSecondsPerDay = 24 * 3600;
// Values of the first year after the epoch are times of day (the Windows code asks whether the local year is
// 1970; counting from the epoch itself gives the same answer in every time zone, west of Greenwich too).
constexpr int64_t kTimeOfDayLimit = 365LL * 24 * 3600;

bool IsTimeOfDay(int64_t value) { return value >= 0 && value < kTimeOfDayLimit; }

struct Date {
  bool known = false;
  int year = 0;
  int month = 0;
  int day = 0;
};

Date LocalDate(int64_t value) {
  const CTime time(static_cast<std::time_t>(value));
  return Date{!IsTimeOfDay(value), time.GetYear(), time.GetMonth(), time.GetDay()};
}

bool SameDate(int64_t a, int64_t b) {
  const Date x = LocalDate(a);
  const Date y = LocalDate(b);
  return x.year == y.year && x.month == y.month && x.day == y.day;
}

// The local date-time on a date at the hour and minute of a time of day (seconds 0).
int64_t OnDate(const Date& date, int64_t timeOfDay) {
  // Seconds are dropped and hours wrap at 24: 34259 gives 9 and 30, so 09:30:00, and 90000 gives
  // 01:00 on the same date.
  const int hour = static_cast<int>((timeOfDay / 3600) % 24);
  const int minute = static_cast<int>((timeOfDay % 3600) / 60);
  return CTime(date.year, date.month, date.day, hour, minute, 0).GetTime();
}

int64_t TimeOfDay(int64_t value) {
  const CTime time(static_cast<std::time_t>(value));
  return time.GetHour() * 3600 + time.GetMinute() * 60;
}

Date NextDay(const Date& date) {
  // Relies on CTime to carry a day past the end of the month into the next one. Noon leaves room
  // on both sides, so a clock change cannot push the result onto another date.
  return LocalDate(CTime(date.year, date.month, date.day + 1, 12, 0, 0).GetTime());
}

// InSession: the session at the index ends before it starts, as 21:00-02:30. BetweenSessions: the
// session at the index starts before the previous one ends, as 09:00 after 21:00-23:00.
enum class Crossing { None, InSession, BetweenSessions };

// The first place where the day rolls over, and the index of the session it lies at.
Crossing FindCrossing(const TradeSessions& sessions, size_t* at) {
  for (size_t i = 0; i < sessions.size(); ++i) {
    const TradeSession& s = sessions[i];
    if (s.first == kNoSessionTime || s.second == kNoSessionTime) break;
    if (s.second < s.first) {
      *at = i;
      return Crossing::InSession;
    }
    if (i + 1 < sessions.size() && sessions[i + 1].first < s.second) {
      *at = i + 1;
      return Crossing::BetweenSessions;
    }
  }
  return Crossing::None;
}

// First and last index of the sessions whose chosen edge falls on the local date of `when` (all sessions when
// none does), narrowed past the first drop from the front and before the last drop from the back (a drop: a
// session whose edge lies before its predecessor's).
std::pair<size_t, size_t> Candidates(const TradeSessions& sessions, int64_t TradeSession::*edge, int64_t when) {
  // A `first` equal to the size marks that no edge matched. The list must not be empty, or size()
  // - 1 would wrap round; ExtendSessionsToRange returns earlier in that case.
  size_t first = sessions.size();
  size_t last = 0;
  for (size_t i = 0; i < sessions.size(); ++i) {
    if (!SameDate(sessions[i].*edge, when)) continue;
    first = std::min(first, i);
    last = i;
  }
  if (first == sessions.size()) {
    first = 0;
    last = sessions.size() - 1;
  }
  // Both scans need the original bounds, as the first one changes `first`. Edges 5, 3, 4, 2 drop
  // at index 1 and at index 3, which leaves 1 to 2.
  const size_t from = first;
  const size_t to = last;
  for (size_t i = from + 1; i <= to; ++i) {
    if (sessions[i].*edge < sessions[i - 1].*edge) {
      first = i;
      break;
    }
  }
  for (size_t i = to; i > from; --i) {
    if (sessions[i].*edge < sessions[i - 1].*edge) {
      last = i - 1;
      break;
    }
  }
  return {first, last};
}

}  // namespace

void GetTradeSessions(const CStockKey* key, TradeSessions& out) {
  if (key == nullptr) return;
  out.clear();
  for (int i = 0; i < kSessionCount; ++i) {
    const int value = key->GetTradeTime(i);
    if (value <= 0 || value == kMissingInt) break;
    // The digits split in pairs: 9301130 gives 9 and 30, then 11 and 30, so the session {34200,
    // 41400}.
    const int64_t start = (value / 1000000) * 3600 + (value / 10000 % 100) * 60;
    const int64_t end = (value / 100 % 100) * 3600 + (value % 100) * 60;
    out.emplace_back(start, end);
  }
}

void SessionsToDateTimes(const CStockKey* key, const TradeSessions& sessions, TradeSessions& out, BOOL toDates,
                         std::time_t now) {
  if (key == nullptr || sessions.empty()) return;
  out = sessions;
  size_t crossingAt = 0;
  const Crossing crossing = FindCrossing(sessions, &crossingAt);

  Date first;
  Date second;
  const int firstField = key->GetField(kFieldFirstTradeDate);
  const int secondField = key->GetField(kFieldSecondTradeDate);
  const int quoteTime = key->GetField(kFieldQuoteTime);
  // Both trade dates are needed. With the quote time alone the two dates are the same, even when
  // the list crosses midnight.
  if (firstField > 0 && secondField > 0) {
    first = LocalDate(firstField);
    second = LocalDate(secondField);
  } else if (quoteTime > 0) {
    first = second = LocalDate(quoteTime);
  }
  if (!first.known || !second.known) {
    first = LocalDate(now != 0 ? now : CTime::GetCurrentTime().GetTime());
    second = crossing == Crossing::None ? first : NextDay(first);
  }

  for (size_t i = 0; i < out.size(); ++i) {
    TradeSession& s = out[i];
    if (s.first == kNoSessionTime || s.second == kNoSessionTime) continue;
    const bool timeOfDay = IsTimeOfDay(s.first) && IsTimeOfDay(s.second);
    if (!toDates) {
      if (!timeOfDay) s = {TimeOfDay(s.first), TimeOfDay(s.second)};
      continue;
    }
    if (!timeOfDay) continue;
    // The second date is the default, also without a crossing. For 21:00-02:30 and 09:00-11:30 the
    // crossing lies in session 0: it starts on the first date and ends on the second, and session
    // 1 lies wholly on the second.
    const Date* startDate = &second;
    const Date* endDate = &second;
    if (crossing != Crossing::None && i < crossingAt) {
      startDate = endDate = &first;
    } else if (crossing == Crossing::InSession && i == crossingAt) {
      startDate = &first;
    }
    s = {OnDate(*startDate, s.first), OnDate(*endDate, s.second)};
  }
}

BOOL DoSessionsOverlap(const CStockKey* a, const CStockKey* b) {
  if (a == nullptr || b == nullptr) return FALSE;
  TradeSessions sa;
  TradeSessions sb;
  GetTradeSessions(a, sa);
  GetTradeSessions(b, sb);
  if (sa.empty()) return FALSE;
  for (const TradeSession& x : sb) {
    if (x.second < x.first) continue;
    for (const TradeSession& y : sa) {
      if (y.second < y.first) continue;
      if (y.first <= x.second && x.first <= y.second) return TRUE;
    }
  }
  return FALSE;
}

BOOL ExtendSessionsToRange(const TradeSessions& sessions, const TradeSession& range, TradeSessions& out) {
  if (sessions.empty()) return FALSE;
  out = sessions;
  if (range.first <= 0 || range.second <= 0) return FALSE;
  // From here on the tests read `sessions` and the changes go into `out`, so an edge already moved
  // does not affect a later test. This holds only while the two are separate lists.
  const auto [firstStart, lastStart] = Candidates(sessions, &TradeSession::first, range.first);
  const auto [firstEnd, lastEnd] = Candidates(sessions, &TradeSession::second, range.second);

  bool startPlaced = false;
  bool endPlaced = false;
  size_t found = 0;
  if (range.first < sessions[firstStart].first) {
    out[firstStart].first = range.first;
    startPlaced = true;
    found = firstStart;
  }
  if (range.second > sessions[lastEnd].second) {
    out[lastEnd].second = range.second;
    endPlaced = true;
  }
  if (startPlaced && endPlaced) return TRUE;

  for (size_t i = firstStart; !startPlaced && i <= lastStart; ++i) {
    const TradeSession& s = sessions[i];
    if (s.first <= range.first && range.first <= s.second) {
      startPlaced = true;
    } else if (s.first > range.first) {
      startPlaced = true;
      // The start lies in the gap before session i, whose start is pulled back to it. With
      // 09:30-11:30 and 13:00-15:00, a range from 12:00 makes the second one 12:00-15:00.
      if (i > 0 && sessions[i - 1].second < range.first) out[i].first = range.first;
    }
    if (startPlaced) found = i;
  }

  // The search begins no earlier than the session that took the start. An end in a gap lengthens
  // the session before the gap: 12:00 makes 09:30-11:30 into 09:30-12:00.
  for (size_t i = std::max(firstEnd, found); !endPlaced && i <= lastEnd; ++i) {
    const TradeSession& s = sessions[i];
    if (s.first <= range.second && range.second <= s.second) {
      endPlaced = true;
    } else if (s.first > range.second) {
      endPlaced = true;
      if (i > 0 && sessions[i - 1].second < range.second) out[i - 1].second = range.second;
    }
  }
  return endPlaced ? TRUE : FALSE;
}

void NormalizeTradeSections(const TradeSessions& sections, TradeSessions& out) {
  TradeSessions parts;
  for (const TradeSession& s : sections) {
    if (s.first == kNoSessionTime || s.second == kNoSessionTime || s.first < 0 || s.second < 0) continue;
    if (s.first >= kSecondsPerDay || s.first == s.second) continue;
    if (s.second > s.first && s.second <= kSecondsPerDay) {
      parts.push_back(s);
      continue;
    }
    // Over midnight: the evening part and, when it has a length, the part after midnight.
    parts.emplace_back(s.first, kSecondsPerDay);
    // Both forms of a night section give the same: {75600, 9000} and {75600, 95400} leave 9000
    // after midnight. The cap at s.first keeps a section longer than a day from overlapping its
    // own evening part.
    const int64_t after = s.second < s.first ? s.second : s.second - kSecondsPerDay;
    if (after > 0) parts.emplace_back(0, std::min(after, s.first));
  }
  // In order of start, a part has to be compared only with the last joined one. The larger end is
  // kept there, as a part may lie inside the one before it.
  std::sort(parts.begin(), parts.end());
  TradeSessions joined;
  for (const TradeSession& p : parts) {
    if (!joined.empty() && p.first <= joined.back().second)
      joined.back().second = std::max(joined.back().second, p.second);
    else
      joined.push_back(p);
  }
  // A night session: the part ending at midnight opens the trading day, the part after midnight follows it.
  if (joined.size() >= 2 && joined.front().first == 0 && joined.back().second == kSecondsPerDay)
    std::rotate(joined.begin(), joined.end() - 1, joined.end());
  // Written last, so `out` may be the same list as `sections`.
  out = std::move(joined);
}

void MergeTradeSections(const TradeSessions& a, const TradeSessions& b, TradeSessions& out) {
  TradeSessions all = a;
  all.insert(all.end(), b.begin(), b.end());
  NormalizeTradeSections(all, out);
}
