// What the Hong Kong quote list reads of a Hong Kong stock: the closes before today newest first, and the
// earnings, shares, lot and server figures, the same for the same seed and none for another market.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimHKQuoteList.h"
#include "sim/market/SimMarket.h"

namespace {

// The day bars run oldest first and the closes newest first, so the front of one list is matched
// with the back of the other.
TEST(SimHKQuoteListTest, ClosesRunNewestFirstFromTheDayBefore) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  const SimSymbol& s = *m.Universe().Find("0005.HK");
  const std::vector<SimDailyClose> closes = SimDailyCloses(m, s);
  const std::vector<SimBar> past = m.PastDayBars(s);
  ASSERT_GE(closes.size(), 20u) << "enough for the 20-day average";
  ASSERT_EQ(closes.size(), past.size());
  EXPECT_EQ(closes.front().date, past.back().date);
  EXPECT_LT(closes.front().date, 20261216);
  // The strict comparison rules out a repeated date as well as a wrong order.
  for (size_t i = 1; i < closes.size(); ++i) EXPECT_LT(closes[i].date, closes[i - 1].date) << i;
  ASSERT_EQ(closes.front().texts.size(), 1u);
  // The close arrives as text, so the bar's price is first formatted with the symbol's own
  // decimals.
  EXPECT_EQ(closes.front().texts[0], SimPriceText(past.back().close, s.decimals));
  EXPECT_TRUE(SimDailyCloses(m, *m.Universe().Find("2330.TW")).empty());
}

// Two markets share seed 8 and differ only in the hour, 10:00 and 15:00; the third differs only in
// its seed.
TEST(SimHKQuoteListTest, FieldsStayWithinTheirRangesAndFollowTheSeed) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  CSimMarket later(8, CSimClock::FromLocal(20261216, 150000));
  CSimMarket other(9, CSimClock::FromLocal(20261216, 100000));
  const SimSymbol& s = *m.Universe().Find("0005.HK");
  const SimFieldValues fields = SimHKQuoteListFields(m, s);
  // The presence check has to stop the test, because at() throws for a field that is not there.
  for (int field : {kSimFieldEarnings, kSimFieldSharesInIssue, kSimFieldBoardLot, kSimInfoYearHigh, kSimInfoYearLow,
                    kSimInfoDividendDate, kSimInfoDividend})
    ASSERT_EQ(fields.count(field), 1u) << field;
  EXPECT_GE(fields.at(kSimInfoYearHigh), fields.at(kSimInfoYearLow));
  // Dates are YYYYMMDD numbers, so a plain comparison follows the calendar; the dividend date must
  // lie after today.
  EXPECT_GT(fields.at(kSimInfoDividendDate), 20261216);
  EXPECT_GT(fields.at(kSimInfoDividend), 0);
  EXPECT_GE(fields.at(kSimFieldSharesInIssue), 50);
  EXPECT_LE(fields.at(kSimFieldSharesInIssue), 25000);
  EXPECT_EQ(SimHKQuoteListFields(later, *later.Universe().Find("0005.HK")), fields) << "the same all day";
  EXPECT_NE(SimHKQuoteListFields(other, *other.Universe().Find("0005.HK")), fields) << "another seed";
  EXPECT_TRUE(SimHKQuoteListFields(m, *m.Universe().Find("2330.TW")).empty());
}

}  // namespace
