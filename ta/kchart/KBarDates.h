#pragma once
// Date rules of a K chart's bar window: which frequency code its history is asked in, the last day of the
// period a date lies in, the end time of a minute bar, whole days between two dates, and whether two dates fall
// into the same day, week or month bar. Dates are YYYYMMDD, times HHMMSS.

#include <utility>

struct KBar;

// The quote library's exchange-own codes of the daily-to-yearly bars (8, 9, 10, 14, 15, 16 become 24-29).
inline constexpr int kExchangeDailyFreq = 24;
// The symbol type whose day-based history the ShowTSEKData parameter moves to the exchange's own codes.
inline constexpr int kTSEKSymbolType = 1;

// The history code of a chart frequency: with the exchange's own bars switched on and a symbol of type 1 the
// day-based codes 8-10 and 14-16 become 24-29; every other code stays.
int GetHistoryFreqCode(int freq, bool exchangeOwnBars, int symbolType);

// The frequency a chart shows its bars in: an adjusted day, week or month code shows the plain bars (code - 3)
// of a symbol without adjusted data; any other code stays.
int ShownFrequency(int freq, bool adjustedDataAvailable);

// The last day of the week (the Saturday) for codes 9 and 12, of the month for codes 10 and 13; any other code
// keeps the date.
int GetPeriodEndOfDate(int freq, int date);

// The date and time of the last second of a bar that starts at (date, time) and lasts the given minutes.
std::pair<int, int> AddBarMinutes(int date, int time, int minutes);

// Whole days from local midnight of one date to local midnight of the other (86400-second days).
int WholeDaysBetween(int fromDate, int toDate);

// The days up to date (a chart's news under its cursor covers them) from the held bar at cursor, of stored bars
// held (cursor within them or the records after): on an intraday chart the whole days from the cursor bar's date
// plus 1 when that date is the newest history date, else 1; otherwise from the first bar's date plus 1 on bar 0,
// from the bar before's date when that has one. days is left as it is where no rule gives a count.
void CountCursorDays(const KBar* records, int stored, int cursor, int lastHistDate, int date, bool intraday,
                     int& days);

// The Sunday that starts a date's week (weeks run Sunday to Saturday).
int WeekStartOf(int date);

// Whether two dates lie in one bar of a day, week or month code (plain or adjusted); false for every other code.
bool IsSameDayWeekMonthBar(int freq, int a, int b);

// Whether a server entry dated b does not lie after the bar dated a: daily b <= a; weekly b <= a or at most six
// days after; monthly b <= a or in a's month; quarterly to yearly b <= a; intraday never.
bool IsEntryNotAfterBar(int freq, int entryDate, int barDate);
