#pragma once
// The dates and symbols of the performance comparison's settings: the typed year/month/day text, its shown form,
// whether a start and an end fall in different periods of the comparison's frequency (days, weeks from Sunday,
// months), and the comparison symbols that repeat one another.

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"

enum class DateTextResult { kOk, kFormat, kRange };

// Blanks and at signs are dropped; the rest is year/month/day with the year 1970 to 3000, the month 1 to 12 and
// the day 1 to 31. A day past the month's end rolls into the next month. kOk gives the local midnight.
DateTextResult ParsePerformanceDate(const std::string& text, CTime& out);
// "%04d/%02d/%02d".
std::string FormatPerformanceDate(const CTime& date);
// The first moment of the period of the frequency (0 and 3 days, 1 and 4 weeks, 2 and 5 months) holding the date.
CTime PerformancePeriodStart(int freqType, const CTime& date);
// 0 when the start's period lies before the end's; else the string of the period's name (for message 60050).
UINT PerformancePeriodRefusal(int freqType, const CTime& start, const CTime& end);
// Clears each comparison symbol that repeats the main symbol or an earlier one (exact comparison); the number
// cleared.
int RemoveDuplicateSymbols(const std::string& main, std::vector<std::string>& others);
// Shows message 60050 for the refusal's period name, owned by the window; FALSE when the dates were refused.
BOOL CheckPerformancePeriod(HWND owner, int freqType, const CTime& start, const CTime& end);
