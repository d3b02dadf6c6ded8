// The message-service manager's receivers: the list of windows for trade messages (no duplicates, in order) and
// the one service target.
#include <gtest/gtest.h>

#include <vector>

#include "services/MgrMsg.h"

namespace {

HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(n)); }

struct Step {
  bool add;
  UINT message;
  int window;
  std::vector<int> list;  // the list after the step
  int target;             // the service target after the step (0: none)
};

TEST(MgrMsgTest, TradeMessageWindowsAndTheServiceTarget) {
  const Step steps[] = {
      {true, WM_TRADE_MSG_NOTIFY, 1, {1}, 0},
      {true, WM_TRADE_MSG_NOTIFY, 2, {1, 2}, 0},
      {true, WM_TRADE_MSG_NOTIFY, 1, {1, 2}, 0},  // already there
      {true, WM_MSG_SERVICE_NOTIFY, 3, {1, 2}, 3},
      {true, WM_MSG_SERVICE_NOTIFY, 4, {1, 2}, 4},  // the target is replaced
      {true, WM_TRADE_NOTIFY, 5, {1, 2}, 4},        // another message: ignored
      {false, WM_TRADE_MSG_NOTIFY, 1, {2}, 4},
      {false, WM_TRADE_MSG_NOTIFY, 7, {2}, 4},      // not on the list
      {false, WM_MSG_SERVICE_NOTIFY, 9, {2}, 0},    // clears whatever window is given
      {false, WM_TRADE_NOTIFY, 2, {2}, 0},
  };
  CMgrMsg mgr;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    if (s.add) {
      mgr.AddNotifyWnd(s.message, Handle(s.window));
    } else {
      mgr.RemoveNotifyWnd(s.message, Handle(s.window));
    }
    std::vector<HWND> expected;
    for (int w : s.list) expected.push_back(Handle(w));
    EXPECT_EQ(mgr.GetNotifyWnds(), expected) << "step " << i;
    EXPECT_EQ(mgr.GetServiceTarget(), s.target == 0 ? nullptr : Handle(s.target)) << "step " << i;
  }
}

}  // namespace
