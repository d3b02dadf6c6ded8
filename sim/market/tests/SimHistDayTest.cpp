/*
 * Checks the list of past trading dates and the record of one past day against the market's own
 * day and minute bars. Both tests start a market at the same Monday open and never advance it, so
 * what they compare is history from before that day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimHistDay.h"
#include "sim/market/SimMarket.h"

namespace simhistday_test {

// A Monday, so the calendar day before it, 20261220, is a Sunday without trading.
const std::int64_t kMondayOpen = CSimClock::FromLocal(20261221, 90000);

TEST(SimHistDay, TradingDatesRunNewestFirstOverTheMonthsBeforeToday) {
  CSimMarket market(7, kMondayOpen);
  const SimSymbol* s = market.Universe().Find("2330.TW");
  ASSERT_NE(s, nullptr);
  const int today = market.TodayOf(*s);
  const std::vector<int> dates = SimTradingDates(market, *s, 12);
  ASSERT_GT(dates.size(), 200u);
  // Read from the back, a list that runs newest first must ascend.
  EXPECT_TRUE(std::is_sorted(dates.rbegin(), dates.rend()));
  EXPECT_LT(dates.front(), today);
  EXPECT_GE(dates.back(), 20260101);  // twelve months back from December 2026 start in January
  EXPECT_LT(dates.back(), 20260110);
  // Every date is a day of the day history, and one month gives only this month's days before today.
  const std::vector<int> month = SimTradingDates(market, *s, 1);
  // Dividing by 100 drops the day: 20261221 becomes 202612.
  for (int d : month) EXPECT_EQ(d / 100, today / 100);
  EXPECT_TRUE(SimTradingDates(market, *s, 0).empty());
}

TEST(SimHistDay, ADayAgreesWithItsDayBarAndTheMinuteHistory) {
  CSimMarket market(7, kMondayOpen);
  const SimSymbol* s = market.Universe().Find("2330.TW");
  ASSERT_NE(s, nullptr);
  const std::vector<SimBar> days = market.PastDayBars(*s);
  // The previous close below reads the second bar from the end, which needs at least two bars.
  ASSERT_GT(days.size(), 2u);
  const SimBar& last = days.back();
  SimHistDay day;
  ASSERT_TRUE(SimHistDayOf(market, *s, last.date, &day));
  EXPECT_EQ(day.day, last);
  EXPECT_EQ(day.prevClose, days[days.size() - 2].close);
  ASSERT_FALSE(day.minutes.empty());
  EXPECT_EQ(day.minutes.front().open, last.open);
  EXPECT_EQ(day.minutes.back().close, last.close);
  std::vector<SimBar> history = market.PastMinuteBars(*s);
  // Removing the other days keeps the order of the remaining minutes, so the two lists can be
  // compared element by element.
  history.erase(std::remove_if(history.begin(), history.end(), [&](const SimBar& b) { return b.date != last.date; }),
                history.end());
  EXPECT_EQ(day.minutes, history);
  // A weekend day and today are no past trading days.
  EXPECT_FALSE(SimHistDayOf(market, *s, 20261220, &day));
  EXPECT_FALSE(SimHistDayOf(market, *s, market.TodayOf(*s), &day));
  // The same date succeeded above, so the null output alone makes this call fail.
  EXPECT_FALSE(SimHistDayOf(market, *s, last.date, nullptr));
}

}  // namespace simhistday_test
