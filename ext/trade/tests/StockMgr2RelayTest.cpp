// The trade stock manager relays a re-query posted to it to every window registered with it, with the asking
// window and the account group as they were posted; a window that unregisters while it handles the relay
// makes no other window miss it, and a window never registered gets nothing. The login service's notices and
// the market's trade data reach the windows as sent, other market notices do not; an account to follow, named
// from any thread, reaches each window once, on the manager's thread, in the order named.

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/tests/WindowRun.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/StockMgr2.h"
#include "platform/ui/Wait.h"

namespace {

struct Requery {
  HWND window;
  WPARAM asker;
  LPARAM group;
};

TEST(StockMgr2RelayTest, ARequeryReachesEveryRegisteredWindowAsPosted) {
  CStockMgr2* stockMgr = StartStockMgr2();
  ASSERT_TRUE(stockMgr->Create(nullptr, 0));
  const int connectsBefore = stockMgr->GetAccountChanges();
  CUserMessageWnd leaving, stranger;
  ASSERT_TRUE(leaving.CreateHidden("VkRequeryLeaving"));
  ASSERT_TRUE(stranger.CreateHidden("VkRequeryStranger"));
  std::vector<Requery> got;
  auto record = [&](CUserMessageWnd& wnd) {
    wnd.onMessage = [&got, &wnd](UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_TRADE_REQUERY) got.push_back({wnd.GetSafeHwnd(), wParam, lParam});
    };
  };
  record(leaving);
  record(stranger);
  // The first window leaves while it handles its first relay.
  leaving.afterMessage = [&] { stockMgr->RemoveNotifyWnd(leaving.GetSafeHwnd()); };
  // The posts: a pane's own re-query of the futures group (group 1 plus 1), then a trade connect's.
  struct Post {
    WPARAM asker;
    LPARAM group;
  } posts[2] = {};
  const std::size_t kExpected = 3;  // both windows the first time, only the one that stayed the second
  HWND staying = nullptr;
  // The window of the run stays registered.
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        record(wnd);
        staying = wnd.GetSafeHwnd();
        posts[0] = {reinterpret_cast<WPARAM>(staying), 2};
        posts[1] = {0, 0};
        stockMgr->AddNotifyWnd(leaving.GetSafeHwnd());
        stockMgr->AddNotifyWnd(staying);
        for (const Post& post : posts) ::PostMessage(stockMgr->GetSafeHwnd(), WM_TRADE_REQUERY, post.asker, post.group);
      },
      [&](CUserMessageWnd&) { return got.size() >= kExpected; }, 10000);
  EXPECT_TRUE(ran) << got.size();
  ASSERT_EQ(got.size(), kExpected);
  const Requery expected[] = {{leaving.GetSafeHwnd(), posts[0].asker, posts[0].group},
                              {staying, posts[0].asker, posts[0].group},
                              {staying, posts[1].asker, posts[1].group}};
  for (std::size_t i = 0; i < kExpected; ++i) {
    EXPECT_EQ(got[i].window, expected[i].window) << i;
    EXPECT_EQ(got[i].asker, expected[i].asker) << i;
    EXPECT_EQ(got[i].group, expected[i].group) << i;
  }
  EXPECT_EQ(stockMgr->GetAccountChanges(), connectsBefore + 1) << "only the connect's re-query counts as one";
  stockMgr->RemoveNotifyWnd(staying);
  leaving.DestroyWindow();
  stranger.DestroyWindow();
  StopStockMgr2();
}

// The trade stock manager made as the frame manager makes it, with two trade windows registered; stopped with
// the test.
class StockMgr2Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    stockMgr_ = StartStockMgr2();
    ASSERT_TRUE(stockMgr_->Create(nullptr, 0));
    for (CUserMessageWnd* wnd : {&first_, &second_}) {
      ASSERT_TRUE(wnd->CreateHidden("VkTradeWindow"));
      stockMgr_->AddNotifyWnd(wnd->GetSafeHwnd());
    }
  }
  void TearDown() override {
    first_.DestroyWindow();
    second_.DestroyWindow();
    StopStockMgr2();
  }
  CStockMgr2* stockMgr_ = nullptr;
  CUserMessageWnd first_, second_;
};

TEST_F(StockMgr2Windows, TheLoginNoticesAndTheMarketsTradeDataReachTheTradeWindowsAsSent) {
  KVS_TSLOGIN_NOTIFY logout{};
  std::strcpy(logout.tsid, "VELTSIM");
  BYTE record[KVS_NOTIFY_SIZE] = {};
  std::memcpy(record, &logout, sizeof logout);
  const char* unheldSymbol = "2317.TW";
  const struct Row {
    const char* what;
    UINT message;
    WPARAM type;
    LPARAM payload;
    bool relayed;
  } rows[] = {
      {"a trade logout", WM_KVS_NOTIFY, KVS_NOTIFY_TRADE_LOGIN, reinterpret_cast<LPARAM>(record), true},
      {"a command notice", WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record), true},
      {"the market's trade data 32", WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TRADE_DATA_32, 1, true},
      {"the market's trade data 34", WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TRADE_DATA_34, 7, true},
      {"a database item", WM_HQ_DATA_NOTIFY, HQ_NOTIFY_DB_ITEM, reinterpret_cast<LPARAM>(unheldSymbol), false},
      {"a quote of a symbol no window holds", WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE, reinterpret_cast<LPARAM>(unheldSymbol),
       false},
  };
  for (const Row& row : rows) {
    first_.received.clear();
    second_.received.clear();
    stockMgr_->SendMessage(row.message, row.type, row.payload);
    for (CUserMessageWnd* wnd : {&first_, &second_}) {
      ASSERT_EQ(wnd->received.size(), row.relayed ? 1u : 0u) << row.what;
      if (!row.relayed) continue;
      EXPECT_EQ(wnd->received[0].message, row.message) << row.what;
      EXPECT_EQ(wnd->received[0].wParam, row.type) << row.what;
      EXPECT_EQ(wnd->received[0].lParam, row.payload) << row.what;
    }
  }
}

TEST_F(StockMgr2Windows, AnAccountToFollowReachesEachWindowOnceOnTheManagersThread) {
  struct Followed {
    int kind;
    std::string id;
    int query;
    std::thread::id thread;
  };
  std::vector<Followed> first, second;
  auto record = [](std::vector<Followed>& into) {
    return [&into](UINT message, WPARAM wParam, LPARAM lParam) {
      if (message != WM_TRADE_VIEW_COMMAND || wParam != kTradeViewCmdFollowAccount) return;
      const auto* follow = reinterpret_cast<const TradeAccountFollow*>(lParam);
      into.push_back({follow->account->kind, follow->account->tradeId, follow->query, std::this_thread::get_id()});
    };
  };
  first_.onMessage = record(first);
  second_.onMessage = record(second);

  // An order booked by a worker names its account from that thread; an empty id names none.
  std::thread worker([this] {
    stockMgr_->FollowAccount(kAccountKindFutures, "F000123");
    stockMgr_->FollowAccount(kAccountKindStock, "");
  });
  worker.join();
  stockMgr_->FollowAccount(kAccountKindStock, "9801234");
  ASSERT_TRUE(PumpMessagesUntil([&] { return first.size() >= 2 && second.size() >= 2; }, 10000));
  for (const auto* got : {&first, &second}) {
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].kind, kAccountKindFutures);
    EXPECT_EQ((*got)[0].id, "F000123");
    EXPECT_EQ((*got)[1].kind, kAccountKindStock);
    EXPECT_EQ((*got)[1].id, "9801234");
    for (const Followed& f : *got) {
      EXPECT_EQ(f.query, 1) << "the follower asks for the account at once";
      EXPECT_EQ(f.thread, std::this_thread::get_id()) << "on the manager's thread";
    }
  }
}

}  // namespace
