/*
 * Checks the helpers that turn a symbol's packed trade times into sessions, place those sessions
 * on calendar dates and back, compare two symbols' sessions and stretch sessions over a range. A
 * session is a start and an end in seconds, counted either from midnight or, once placed on a
 * date, from the epoch. KeyWithTimes builds the symbols and At the absolute times. Several outputs
 * are filled beforehand, to tell a result that was replaced from one left alone.
 */
#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/Time.h"
#include "util/SessionTimes.h"
#include "util/UtilConstants.h"

namespace {

constexpr int64_t kHour = 3600;

int64_t At(int year, int month, int day, int hour, int minute) {
  return CTime(year, month, day, hour, minute, 0).GetTime();
}

// Fills the trade time slots from 0 in list order. An empty list sets none, which gives a symbol
// without sessions.
CStockKey KeyWithTimes(std::initializer_list<int> tradeTimes) {
  CStockKey key;
  int index = 0;
  for (int t : tradeTimes) key.SetTradeTime(index++, t);
  return key;
}

// A trade time packs two clock times as HHMMHHMM: 8451345 is 08:45 to 13:45, so 8 * 3600 + 45 * 60
// = 31500 and 49500. Zero, a negative number or kMissingInt ends the list, and a valid time after
// it is not read: 9001000 behind the 0 is dropped.
TEST(SessionTimesTest, TradeTimesBecomeTimesOfDayUpToTheFirstMissingOne) {
  struct Row {
    std::initializer_list<int> tradeTimes;
    TradeSessions expected;
  };
  const Row rows[] = {
      {{8451345}, {{31500, 49500}}},
      {{9001130, 13001500}, {{9 * kHour, 11 * kHour + 1800}, {13 * kHour, 15 * kHour}}},
      {{21000500, 0, 9001000}, {{21 * kHour, 5 * kHour}}},
      {{9001000, kMissingInt, 11001200}, {{9 * kHour, 10 * kHour}}},
      {{-1}, {}},
      {{}, {}},
  };
  for (const Row& row : rows) {
    const CStockKey key = KeyWithTimes(row.tradeTimes);
    TradeSessions out = {{1, 2}};  // replaced
    GetTradeSessions(&key, out);
    EXPECT_EQ(out, row.expected);
  }
  // A null key leaves the output as it was, whereas a key without trade times empties it.
  TradeSessions kept = {{1, 2}};
  GetTradeSessions(nullptr, kept);
  EXPECT_EQ(kept, (TradeSessions{{1, 2}}));
}

// A session crosses midnight when its end is a smaller time of day than its start. What comes
// before the crossing goes on the first date and what follows on the second: 21:00 to 05:00 starts
// on 2 January and ends on 3 January.
TEST(SessionTimesTest, SessionsArePlacedOnTheTradingDatesAroundTheirMidnightCrossing) {
  const int day1 = static_cast<int>(At(2024, 1, 2, 0, 0));
  const int day2 = static_cast<int>(At(2024, 1, 3, 0, 0));
  const int quoteTime = static_cast<int>(At(2024, 3, 8, 10, 15));
  // Passed in as the current time, so the rows without dates don't depend on the day the test
  // runs. Being the last of January, it also shows that the next day is 1 February.
  const std::time_t lastOfMonth = At(2024, 1, 31, 22, 0);
  struct Row {
    const char* what;
    // Zero and kMissingInt both mean no date. Without a first date the second is not used either:
    // the quote time's day serves for both, and only without a quote time does the current time
    // count.
    int field124;
    int field125;
    int field3;
    TradeSessions sessions;
    TradeSessions expected;
    TradeSessions back;  // the placed sessions turned back into times of day
  };
  // On a single date this session ends before it starts, as in the quote time row, yet it still
  // turns back into the same times of day.
  const TradeSessions night = {{21 * kHour, 5 * kHour}};
  const Row rows[] = {
      {"a crossing inside the only session", day1, day2, 0, {{21 * kHour, 5 * kHour}},
       {{At(2024, 1, 2, 21, 0), At(2024, 1, 3, 5, 0)}}, night},
      {"a crossing between sessions", day1, day2, 0, {{15 * kHour, 23 * kHour + 59 * 60}, {0, 5 * kHour}},
       {{At(2024, 1, 2, 15, 0), At(2024, 1, 2, 23, 59)}, {At(2024, 1, 3, 0, 0), At(2024, 1, 3, 5, 0)}},
       {{15 * kHour, 23 * kHour + 59 * 60}, {0, 5 * kHour}}},
      {"sessions before and after a crossing", day1, day2, 0,
       {{8 * kHour, 12 * kHour}, {22 * kHour, 2 * kHour}, {3 * kHour, 4 * kHour}},
       {{At(2024, 1, 2, 8, 0), At(2024, 1, 2, 12, 0)},
        {At(2024, 1, 2, 22, 0), At(2024, 1, 3, 2, 0)},
        {At(2024, 1, 3, 3, 0), At(2024, 1, 3, 4, 0)}},
       {{8 * kHour, 12 * kHour}, {22 * kHour, 2 * kHour}, {3 * kHour, 4 * kHour}}},
      {"no crossing: the second date", day1, day2, 0, {{9 * kHour, 13 * kHour + 1800}},
       {{At(2024, 1, 3, 9, 0), At(2024, 1, 3, 13, 30)}}, {{9 * kHour, 13 * kHour + 1800}}},
      {"only the quote time: one date", 0, day2, quoteTime, {{21 * kHour, 5 * kHour}},
       {{At(2024, 3, 8, 21, 0), At(2024, 3, 8, 5, 0)}}, night},
      {"no dates, the last of a month: the crossing ends next month", 0, 0, 0, {{21 * kHour, 5 * kHour}},
       {{At(2024, 1, 31, 21, 0), At(2024, 2, 1, 5, 0)}}, night},
      {"no dates and no crossing: today", kMissingInt, kMissingInt, kMissingInt, {{9 * kHour, 10 * kHour}},
       {{At(2024, 1, 31, 9, 0), At(2024, 1, 31, 10, 0)}}, {{9 * kHour, 10 * kHour}}},
      {"absolute sessions and missing times stay", day1, day2, 0,
       {{At(2023, 5, 5, 9, 0), At(2023, 5, 5, 10, 0)}, {kNoSessionTime, kNoSessionTime}},
       {{At(2023, 5, 5, 9, 0), At(2023, 5, 5, 10, 0)}, {kNoSessionTime, kNoSessionTime}},
       {{9 * kHour, 10 * kHour}, {kNoSessionTime, kNoSessionTime}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CStockKey key;
    key.SetField(kFieldFirstTradeDate, row.field124);
    key.SetField(kFieldSecondTradeDate, row.field125);
    key.SetField(kFieldQuoteTime, row.field3);
    TradeSessions out;
    SessionsToDateTimes(&key, row.sessions, out, TRUE, lastOfMonth);
    EXPECT_EQ(out, row.expected);
    // And back: the placed sessions read as the times of day they came from.
    TradeSessions back;
    // FALSE asks for the opposite direction, with the sessions just placed as input. Sessions that
    // were absolute from the start come back as times of day too, and kNoSessionTime stays as it
    // is.
    SessionsToDateTimes(&key, out, back, FALSE, lastOfMonth);
    EXPECT_EQ(back, row.back);
  }
  CStockKey key;
  TradeSessions untouched = {{1, 2}};
  // Neither a null key nor an empty session list touches the output.
  SessionsToDateTimes(nullptr, {{0, 60}}, untouched, TRUE);
  SessionsToDateTimes(&key, {}, untouched, TRUE);
  EXPECT_EQ(untouched, (TradeSessions{{1, 2}}));
}

// Both ends belong to a session, so 09:00 to 13:30 and 13:30 to 15:00 overlap at 13:30. One common
// time in any pair of sessions is enough: 09:00 to 13:30 meets 13:00 to 14:00 in the third row.
TEST(SessionTimesTest, SymbolsOverlapWhenSomeSessionsShareATimeClosedRanges) {
  struct Row {
    const char* what;
    std::initializer_list<int> a;
    std::initializer_list<int> b;
    BOOL expected;
  };
  // The night row expects FALSE although 01:00 to 02:00 lies within 21:00 to 05:00, because a
  // session that crosses midnight takes no part in the comparison.
  const Row rows[] = {
      {"touching at 13:30", {9001330}, {13301500}, TRUE},
      {"apart", {9001200}, {13301500}, FALSE},
      {"the second session of each", {8000830, 9001330}, {7000730, 13001400}, TRUE},
      {"a night session is left out", {21000500}, {1000200}, FALSE},
      {"a has no session", {}, {9001330}, FALSE},
      {"b has no session", {9001330}, {}, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const CStockKey a = KeyWithTimes(row.a);
    const CStockKey b = KeyWithTimes(row.b);
    EXPECT_EQ(DoSessionsOverlap(&a, &b), row.expected);
  }
  // A null key on either side counts as no overlap.
  const CStockKey a = KeyWithTimes({9001330});
  EXPECT_FALSE(DoSessionsOverlap(&a, nullptr));
  EXPECT_FALSE(DoSessionsOverlap(nullptr, &a));
}

TEST(SessionTimesTest, ARangeIsCoveredByStretchingTheSessionsAtItsEdges) {
  // Two sessions with a break from 12:00 to 13:30, so a range can begin or end where no session is
  // open.
  const TradeSessions day = {{At(2024, 1, 2, 9, 0), At(2024, 1, 2, 12, 0)},
                             {At(2024, 1, 2, 13, 30), At(2024, 1, 2, 15, 0)}};
  struct Row {
    const char* what;
    TradeSession range;
    BOOL expected;
    // Compared for the refused row as well: a range that is not positive returns FALSE but still
    // hands back the sessions unchanged.
    TradeSessions out;
  };
  // A start in the break pulls the next session's start back (13:30 to 12:30), and an end in the
  // break pushes the previous session's end on (12:00 to 13:00). A range wholly after the sessions
  // moves only the last end, here by three days.
  const Row rows[] = {
      {"inside", {At(2024, 1, 2, 9, 30), At(2024, 1, 2, 14, 0)}, TRUE, day},
      {"before the first and after the last", {At(2024, 1, 2, 8, 0), At(2024, 1, 2, 16, 0)}, TRUE,
       {{At(2024, 1, 2, 8, 0), At(2024, 1, 2, 12, 0)}, {At(2024, 1, 2, 13, 30), At(2024, 1, 2, 16, 0)}}},
      {"starting in the break", {At(2024, 1, 2, 12, 30), At(2024, 1, 2, 14, 0)}, TRUE,
       {{At(2024, 1, 2, 9, 0), At(2024, 1, 2, 12, 0)}, {At(2024, 1, 2, 12, 30), At(2024, 1, 2, 15, 0)}}},
      {"ending in the break", {At(2024, 1, 2, 9, 30), At(2024, 1, 2, 13, 0)}, TRUE,
       {{At(2024, 1, 2, 9, 0), At(2024, 1, 2, 13, 0)}, {At(2024, 1, 2, 13, 30), At(2024, 1, 2, 15, 0)}}},
      {"a range of another day", {At(2024, 1, 5, 10, 0), At(2024, 1, 5, 11, 0)}, TRUE,
       {{At(2024, 1, 2, 9, 0), At(2024, 1, 2, 12, 0)}, {At(2024, 1, 2, 13, 30), At(2024, 1, 5, 11, 0)}}},
      {"a range that is not positive", {0, At(2024, 1, 2, 14, 0)}, FALSE, day},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TradeSessions out;
    EXPECT_EQ(ExtendSessionsToRange(day, row.range, out), row.expected);
    EXPECT_EQ(out, row.out);
  }
  // With no sessions there is nothing to stretch, so the call returns FALSE and leaves the output
  // alone, unlike the refused range above.
  TradeSessions untouched = {{1, 2}};
  EXPECT_FALSE(ExtendSessionsToRange({}, {1, 2}, untouched));
  EXPECT_EQ(untouched, (TradeSessions{{1, 2}}));
}

}  // namespace
