// The data service's refresh session and its bulk-history objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"

namespace {

class RefreshCallsTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(5); }
  void TearDown() override { HQTestReset(5); }
};

struct SessionResult {
  bool setting = false;
  int settingDone = -1;
  bool symbol = false;
  std::vector<int> refreshed;
  bool group = false;
  int groupDone = -1;
};

SessionResult RunCalls(int exchange) {
  SessionResult r;
  r.setting = HQRefreshSetting(0x10000 | 0x80000 | 0x1, &r.settingDone, TRUE) == TRUE;
  r.symbol = HQRefreshSymbol(exchange, &r.refreshed, TRUE, TRUE) == TRUE;
  r.group = HQRefreshGroup(0x800000 | 0x2, &r.groupDone, TRUE, "5,10") == TRUE;
  return r;
}

TEST_F(RefreshCallsTest, CallsWorkOnlyInsideAnOpenSessionThatWasNotAborted) {
  // Outside a session nothing is fetched.
  SessionResult outside = RunCalls(HQ_EXCH_TW);
  EXPECT_FALSE(outside.setting || outside.symbol || outside.group);
  EXPECT_EQ(outside.settingDone, 0);
  EXPECT_TRUE(outside.refreshed.empty());

  // A session needs a server and a key; the data set may be left empty.
  EXPECT_FALSE(HQRefreshBegin("", "key", ""));
  EXPECT_FALSE(HQRefreshBegin("db", "", ""));
  ASSERT_TRUE(HQRefreshBegin("db", "key", ""));
  SessionResult inside = RunCalls(HQ_EXCH_TW);
  EXPECT_TRUE(inside.setting && inside.symbol && inside.group);
  EXPECT_EQ(inside.settingDone, 0x10000 | 0x80000);  // only the settings parts it knows
  EXPECT_EQ(inside.refreshed, std::vector<int>{HQ_EXCH_TW});
  EXPECT_EQ(inside.groupDone, 0x800000);
  // An exchange the service does not know gives no table.
  std::vector<int> refreshed{7};
  EXPECT_FALSE(HQRefreshSymbol(999, &refreshed, TRUE, TRUE));
  EXPECT_TRUE(refreshed.empty());

  HQRefreshAbort();
  SessionResult aborted = RunCalls(HQ_EXCH_TW);
  EXPECT_FALSE(aborted.setting || aborted.symbol || aborted.group);
  HQRefreshEnd();
  ASSERT_TRUE(HQRefreshBegin("db", "key", "Default"));
  EXPECT_TRUE(RunCalls(HQ_EXCH_TW).setting);  // a new session is not aborted
  HQRefreshEnd();

  const std::vector<std::string> expected{"Setting", "Symbol 1", "Group", "Begin", "Begin", "Begin", "Setting",
                                          "Symbol 1", "Group", "Symbol 999", "Abort", "Setting", "Symbol 1", "Group",
                                          "End", "Begin", "Setting", "Symbol 1", "Group", "End"};
  EXPECT_EQ(HQTestRefreshCalls(), expected);
}

TEST_F(RefreshCallsTest, TheFailingSwitchStopsEveryCallOfAnOpenSession) {
  ASSERT_TRUE(HQRefreshBegin("db", "key", ""));
  HQTestSetFail(HQOp::Refresh, true);
  SessionResult r = RunCalls(HQ_EXCH_TW);
  EXPECT_FALSE(r.setting || r.symbol || r.group);
  HQTestSetFail(HQOp::Refresh, false);
  EXPECT_TRUE(RunCalls(HQ_EXCH_TW).setting);
}

TEST_F(RefreshCallsTest, BackHistoryObjectsOfUnknownAndEmptyPlaces) {
  struct Row {
    int exchange;
    int type;
    bool made;
    bool items;
  };
  const Row rows[] = {
      {HQ_EXCH_TW, HQ_TYPE_STOCK, true, true},  // a known exchange with symbols of the type
      {HQ_EXCH_TW, 39, true, false},            // nothing of that type: an object with no items
      {999, HQ_TYPE_STOCK, false, false},       // an exchange the service does not know: no object
  };
  for (const Row& row : rows) {
    void* object = reinterpret_cast<void*>(1);
    int n = -1;
    BOOL ok = HQNewBackHistObj(row.exchange, row.type, 1, HQ_FREQ_DAY, "", &object, &n, "");
    EXPECT_EQ(ok == TRUE, row.made) << row.exchange << "," << row.type;
    EXPECT_EQ(object != nullptr, row.made) << row.exchange;
    EXPECT_EQ(n > 0, row.items) << row.exchange << "," << row.type;
    HQReleaseBackHistObj(row.exchange, row.type, 1, HQ_FREQ_DAY, "");
  }
}

}  // namespace
