#pragma once
// A symbol's trading sessions placed on the calendar: the intraday charts lay a benchmark's sessions over their
// own time axis with them, and the multi-chart windows ask whether two symbols trade at the same time.
// A session is {start, end} in seconds; a value whose local year is 1970 is a time of day (seconds since
// midnight), any other an absolute time; kNoSessionTime is no time. Nothing here keeps state.

#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;

using TradeSession = std::pair<int64_t, int64_t>;
using TradeSessions = std::vector<TradeSession>;

// Replaces the list with the key's sessions (trade times 0 to 3, HHMMhhmm, up to the first missing one) as
// times of day. Nothing without a key.
void GetTradeSessions(const CStockKey* key, TradeSessions& out);

// toDates: places the time-of-day sessions on the symbol's trading dates (fields 124 and 125, else field 3,
// else today and, when the list crosses midnight, tomorrow); otherwise turns absolute sessions back into times
// of day. Without a key or with an empty list, out is left as it is. now: the clock's time (0: the current
// time).
void SessionsToDateTimes(const CStockKey* key, const TradeSessions& sessions, TradeSessions& out, BOOL toDates,
                         std::time_t now = 0);

// TRUE when a session of b and a session of a overlap as closed ranges (sessions that end before they start
// are left out); FALSE when a key is missing or a has no sessions.
BOOL DoSessionsOverlap(const CStockKey* a, const CStockKey* b);
// The name the intraday windows use for the same test.
inline BOOL SessionsOverlap(const CStockKey* a, const CStockKey* b) { return DoSessionsOverlap(a, b); }

// A copy of the absolute sessions stretched so that the range's start and end fall inside a session; TRUE when
// the end was placed. FALSE with no session (out untouched) or a range that is not positive (out a copy).
BOOL ExtendSessionsToRange(const TradeSessions& sessions, const TradeSession& range, TradeSessions& out);

// Trade-time sections: sessions as seconds of the day, as GetTradeSessions reads them from a key.
//
// NormalizeTradeSections: the union of the sections as a list of well-formed ones (0 <= start < end <= 86400),
// in the order of the trading day. A section missing a time (kNoSessionTime or negative), starting at or past
// 86400 or of no length is left out; one that ends before it starts, or past 86400, runs over midnight and is
// split there. Overlapping or touching sections are joined, never across midnight. The list runs in the order of
// the day, except when one section ends at midnight and another starts there (a night session): the trading day
// then opens with the section that ends at midnight.
void NormalizeTradeSections(const TradeSessions& sections, TradeSessions& out);
// The union of two lists of sections, normalised.
void MergeTradeSections(const TradeSessions& a, const TradeSessions& b, TradeSessions& out);