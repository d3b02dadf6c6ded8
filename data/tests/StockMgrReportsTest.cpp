// The stock manager's order-report subscriptions against a real login (its order-return service names the
// channels of display types 1 and 2): which channel a display type subscribes, the lists' overlap, and the count
// per channel and account that keeps a second view's feed when the first lets go.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/tests/KvsTestFixture.h"

namespace {

struct Call {
  std::string channel, account;
  BOOL subscribe;
  bool operator==(const Call& o) const {
    return channel == o.channel && account == o.account && subscribe == o.subscribe;
  }
};

class StockMgrReportsTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kOrderReportService);
    SetPassword("bob", "Bob-Pass-1");
    Start();
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(mgr_.Create(nullptr, kStockMgrCtrlId));
    StockMgrHost host;
    host.setReportSubscription = [this](const std::string& channel, const std::string& account, BOOL subscribe) {
      calls_.push_back({channel, account, subscribe});
      return readerUp_ ? TRUE : FALSE;
    };
    mgr_.SetHost(std::move(host));
  }
  void TearDown() override {
    mgr_.Fini();
    KvsTest::TearDown();
  }

  CStockMgr mgr_;
  std::vector<Call> calls_;
  // Whether a trade service is logged in that reads the report channels (the message manager opens them).
  bool readerUp_ = true;
};

TEST_F(StockMgrReportsTest, ADisplayTypeSubscribesItsChannelAndLeavesAccountsInBothListsAlone) {
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({"1111111", "2222222"}, {}, 2, TRUE));
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT2", "1111111", TRUE}, {"RPT2", "2222222", TRUE}}));
  calls_.clear();
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({"2222222", "3333333"}, {"1111111", "2222222"}, 2, TRUE));
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT2", "3333333", TRUE}, {"RPT2", "1111111", FALSE}}));
  calls_.clear();
  EXPECT_FALSE(mgr_.UpdateReportSubscriptions({}, {}, 1, TRUE)) << "both lists empty";
  EXPECT_FALSE(mgr_.UpdateReportSubscriptions({"1111111"}, {}, 5, TRUE)) << "no channel of type 5";
  EXPECT_TRUE(calls_.empty());
  ASSERT_TRUE(KVSLogout(nullptr));
  EXPECT_FALSE(mgr_.UpdateReportSubscriptions({"1111111"}, {}, 1, TRUE)) << "logged out";
}

TEST_F(StockMgrReportsTest, TheLastOfTwoViewsCancelsTheSubscription) {
  // Two views of one account: the channel is subscribed once and cancelled when the second lets go.
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({"1111111"}, {}, 1, TRUE));
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({"1111111"}, {}, 1, TRUE));
  EXPECT_EQ(mgr_.GetReportSubscriptionCount("RPT1", "1111111"), 2);
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({}, {"1111111"}, 1, FALSE));
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT1", "1111111", TRUE}})) << "the second view keeps its feed";
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({}, {"1111111"}, 1, FALSE));
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT1", "1111111", TRUE}, {"RPT1", "1111111", FALSE}}));
  EXPECT_EQ(mgr_.GetReportSubscriptionCount("RPT1", "1111111"), 0);
  EXPECT_FALSE(mgr_.SetReportSubscription("RPT1", "1111111", FALSE)) << "nobody holds it";
  EXPECT_EQ(calls_.size(), 2u);
  // The login service's logout ends them all: the next login counts afresh.
  EXPECT_TRUE(mgr_.SetReportSubscription("RPT2", "2222222", TRUE));
  BYTE logout[64] = {};
  const std::int32_t loggedOut = 999;
  std::memcpy(logout, &loggedOut, sizeof(loggedOut));
  mgr_.SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_LOGIN, reinterpret_cast<LPARAM>(logout));
  EXPECT_EQ(mgr_.GetReportSubscriptionCount("RPT2", "2222222"), 0);
}

TEST_F(StockMgrReportsTest, ASubscriptionNoTradeServiceCouldReadOpensAtTheTradeLogin) {
  readerUp_ = false;
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({"1111111"}, {}, 1, TRUE)) << "counted, though not open";
  EXPECT_EQ(mgr_.GetReportSubscriptionCount("RPT1", "1111111"), 1);
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT1", "1111111", TRUE}}));
  calls_.clear();
  // A logout of a trade service opens nothing; its login does, once.
  KVS_TSLOGIN_NOTIFY notice{};
  std::strcpy(notice.tsid, "DEMO");
  notice.loggedIn = 0;
  BYTE payload[KVS_NOTIFY_SIZE] = {};
  std::memcpy(payload, &notice, sizeof notice);
  readerUp_ = true;
  mgr_.SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_TRADE_LOGIN, reinterpret_cast<LPARAM>(payload));
  EXPECT_TRUE(calls_.empty());
  notice.loggedIn = 1;
  std::memcpy(payload, &notice, sizeof notice);
  mgr_.SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_TRADE_LOGIN, reinterpret_cast<LPARAM>(payload));
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT1", "1111111", TRUE}}));
  mgr_.SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_TRADE_LOGIN, reinterpret_cast<LPARAM>(payload));
  EXPECT_EQ(calls_.size(), 1u) << "open already: not asked again";
  // Its last view cancels it at the server; one never opened is only forgotten.
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({}, {"1111111"}, 1, FALSE));
  EXPECT_EQ(calls_.back(), (Call{"RPT1", "1111111", FALSE}));
  readerUp_ = false;
  calls_.clear();
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({"2222222"}, {}, 1, TRUE));
  EXPECT_TRUE(mgr_.UpdateReportSubscriptions({}, {"2222222"}, 1, FALSE));
  EXPECT_EQ(calls_, (std::vector<Call>{{"RPT1", "2222222", TRUE}})) << "nothing to cancel";
}

}  // namespace
