/*
 * Exercises the static exchange helper: searching a list of exchange numbers, keeping refusals and
 * day states per exchange, and judging packed session times. Those states outlive a single test,
 * so the fixture puts them back after each one.
 */
#include "ext/base/ExchAuthUtil.h"

#include <gtest/gtest.h>

#include "ext/base/BaseConstants.h"

namespace {

class ExchAuthUtilTest : public ::testing::Test {
 protected:
  void TearDown() override { CExchAuthUtil::Reset(); }
};

// The number must match a whole item: 7 is not found in "17,70", nor in "7x,8". Blanks around an
// item and empty items do no harm, so ",,9" still lists 9.
TEST_F(ExchAuthUtilTest, ListsExchangeReadsWholeNumbersOnly) {
  struct Case {
    const char* list;
    int exchange;
    BOOL listed;
  };
  const Case cases[] = {
      {"7", 7, TRUE},       {"1,7,8", 7, TRUE}, {" 8 , 7 ", 7, TRUE}, {"17,70", 7, FALSE},
      {"", 7, FALSE},       {"7x,8", 7, FALSE}, {",,9", 9, TRUE},     {"1,2", 7, FALSE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CExchAuthUtil::ListsExchange(c.list, c.exchange), c.listed) << c.list << " " << c.exchange;
}

TEST_F(ExchAuthUtilTest, StatesAndRefusalsAreKeptPerExchange) {
  EXPECT_TRUE(CExchAuthUtil::IsExchAuthorised(7));
  CExchAuthUtil::SetExchAuthorised(7, FALSE);
  EXPECT_FALSE(CExchAuthUtil::IsExchAuthorised(7));
  EXPECT_TRUE(CExchAuthUtil::IsExchAuthorised(1));
  CExchAuthUtil::SetExchAuthorised(7, TRUE);
  EXPECT_TRUE(CExchAuthUtil::IsExchAuthorised(7));

  EXPECT_FALSE(CExchAuthUtil::IsEOD(1, 0));
  CExchAuthUtil::SetExchState(1, CExchAuthUtil::kStateEndOfDay);
  EXPECT_TRUE(CExchAuthUtil::IsEOD(1, 0));
  EXPECT_FALSE(CExchAuthUtil::IsTWClose(1, 0));
  EXPECT_FALSE(CExchAuthUtil::IsEOD(2, 0));
  // A symbol's own status tells its board's state whatever the exchange says.
  EXPECT_TRUE(CExchAuthUtil::IsEOD(2, kExchStatusEndOfDay));
  EXPECT_TRUE(CExchAuthUtil::IsTWClose(2, kExchStatusClosed));
  CExchAuthUtil::SetExchState(1, 0);
  EXPECT_FALSE(CExchAuthUtil::IsEOD(1, 0));
}

// A session packs opening and closing time as HHMM digits: 9001330 splits at 10000 into 900 and
// 1330, that is 09:00 to 13:30. The cast 0x80000000 is the lowest int, a negative value that must
// be refused too.
TEST_F(ExchAuthUtilTest, TradingTimeNeedsAValidSession) {
  EXPECT_TRUE(CExchAuthUtil::IsInTradingTime(9001330));
  EXPECT_FALSE(CExchAuthUtil::IsInTradingTime(static_cast<int>(0x80000000u)));
  EXPECT_FALSE(CExchAuthUtil::IsInTradingTime(0));
  EXPECT_FALSE(CExchAuthUtil::IsInTradingTime(13300900));  // closes before it opens
  EXPECT_FALSE(CExchAuthUtil::IsInTradingTime(9701330));   // minute 70
}

}  // namespace
