// The lenders' credit rates of a Hong Kong stock: one record of the day before and two or three of today, the
// same for the same seed, and none for a symbol of another market.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimCreditRates.h"
#include "sim/market/SimMarket.h"

namespace {

TEST(SimCreditRatesTest, OneRecordOfTheDayBeforeAndTheRestOfToday) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  for (const char* id : {"0005.HK", "0700.HK"}) {
    SCOPED_TRACE(id);
    const SimSymbol& s = *m.Universe().Find(id);
    const std::vector<SimCreditRate> records = SimCreditRates(m, s);
    ASSERT_GE(records.size(), 3u);
    ASSERT_LE(records.size(), 4u);
    const std::vector<SimBar> past = m.PastDayBars(s);
    EXPECT_EQ(records[0].date, past.back().date);
    EXPECT_LT(records[0].date, 20261216);
    for (size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i].date, 20261216);
    for (const SimCreditRate& r : records) {
      ASSERT_EQ(r.texts.size(), 3u);
      EXPECT_EQ(std::atoi(r.texts[0].c_str()), 0) << "the lender is a name: " << r.texts[0];
      const int ratio = std::atoi(r.texts[1].c_str());
      EXPECT_GE(ratio, 50);
      EXPECT_LE(ratio, 70);
      EXPECT_EQ(ratio % 5, 0);
      EXPECT_GT(std::atof(r.texts[2].c_str()), 4.0);
    }
    // Today's lenders differ from each other.
    EXPECT_NE(records[1].texts[0], records[2].texts[0]);
    CSimMarket again(8, CSimClock::FromLocal(20261216, 100000));
    EXPECT_EQ(SimCreditRates(again, *again.Universe().Find(id)), records);
  }
  for (const char* id : {"2330.TW", "TXF00.TF", "000001.SH"}) {
    const SimSymbol* s = m.Universe().Find(id);
    ASSERT_NE(s, nullptr) << id;
    EXPECT_TRUE(SimCreditRates(m, *s).empty()) << id;
  }
}

}  // namespace
