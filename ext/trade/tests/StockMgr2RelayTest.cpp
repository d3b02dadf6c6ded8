// The trade stock manager relays a re-query posted to it to every window registered with it, with the asking
// window and the account group as they were posted; a window that unregisters while it handles the relay
// makes no other window miss it, and a window never registered gets nothing.

#include <vector>

#include <gtest/gtest.h>

#include "ext/login/tests/WindowRun.h"
#include "ext/trade/StockMgr2.h"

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
  CRecordingWnd leaving, stranger;
  ASSERT_TRUE(leaving.CreateHidden("VkRequeryLeaving"));
  ASSERT_TRUE(stranger.CreateHidden("VkRequeryStranger"));
  std::vector<Requery> got;
  auto record = [&](CRecordingWnd& wnd) {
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
      [&](CRecordingWnd& wnd) {
        record(wnd);
        staying = wnd.GetSafeHwnd();
        posts[0] = {reinterpret_cast<WPARAM>(staying), 2};
        posts[1] = {0, 0};
        stockMgr->AddNotifyWnd(leaving.GetSafeHwnd());
        stockMgr->AddNotifyWnd(staying);
        for (const Post& post : posts) ::PostMessage(stockMgr->GetSafeHwnd(), WM_TRADE_REQUERY, post.asker, post.group);
      },
      [&](CRecordingWnd&) { return got.size() >= kExpected; }, 10000);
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

}  // namespace
