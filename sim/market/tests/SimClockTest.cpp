#include <gtest/gtest.h>

#include "sim/market/SimClock.h"

namespace {

struct CalendarRow {
  int date;
  int time;
  int weekday;
};

TEST(SimClockTest, LocalCalendarRoundTrips) {
  const CalendarRow rows[] = {
      {19700101, 80000, 4},   // the epoch is 08:00 in the markets' zone
      {20240229, 93000, 4},   // leap day
      {20261216, 235959, 3},  // a Wednesday, last second
      {20270101, 0, 5},       // new year at midnight
      {20000301, 120000, 3},
  };
  for (const auto& row : rows) {
    std::int64_t ms = CSimClock::FromLocal(row.date, row.time);
    EXPECT_EQ(CSimClock::DateOf(ms), row.date) << row.date;
    EXPECT_EQ(CSimClock::TimeOf(ms), row.time) << row.date;
    EXPECT_EQ(CSimClock::WeekdayOf(ms), row.weekday) << row.date;
    EXPECT_EQ(CSimClock::DateOfDay(CSimClock::DayNumber(row.date)), row.date);
  }
  EXPECT_EQ(CSimClock::FromLocal(19700101, 80000), 0);
}

TEST(SimClockTest, UtcMidnightIsEightInTheMorningLocally) {
  std::int64_t ms = CSimClock::FromLocal(20261216, 80000);
  EXPECT_EQ(ms % (86400LL * 1000), 0);
  EXPECT_EQ(CSimClock::MinuteOfDay(ms), 8 * 60);
  // One millisecond before is still the previous local minute.
  EXPECT_EQ(CSimClock::MinuteOfDay(ms - 1), 8 * 60 - 1);
}

}  // namespace
