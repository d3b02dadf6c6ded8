#include "frame/KVToolBar.h"

#include <gtest/gtest.h>

#include "controls/SymbolBoxIds.h"
#include "frame/MainFrameIds.h"

namespace {
ToolBarLoadContext Context(CWnd* owner) {
  ToolBarLoadContext c;
  c.loadString = [](UINT id) { return "Prompt\nT" + std::to_string(id); };
  c.symbolSources.submit = [](std::function<void()>) { return TRUE; };
  c.notifyOwner = owner;
  return c;
}
}  // namespace

TEST(KVToolBarTest, TheSymbolGroupBecomesTheBoxWithItsButtonsOnce) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  CKVToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 6993));
  ASSERT_TRUE(bar.LoadButtons({6001, 0, 5011, 5011, 4242}, Context(&frame)));
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6001, 0, 5013, 5014, 5015, 5016, 5017, 4242}));
  ASSERT_NE(bar.GetSymbolBox(), nullptr);
  EXPECT_EQ(bar.GetButtonText(6001), "T6001");
  EXPECT_EQ(bar.Commands().GetExpandedIds(), (std::vector<UINT>{6001, 5012, 5013, 5014, 5015, 5016, 5017, 4242}));
  bar.RemoveGroups();
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6001, 0, 4242}));
  EXPECT_EQ(bar.GetSymbolBox(), nullptr);
  bar.DestroyWindow();
  frame.DestroyWindow();
}

TEST(KVToolBarTest, TheFixedBarsAddAndHideTheirButtons) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  CFullScreenToolBar full;
  ASSERT_TRUE(full.CreateToolBar(&frame, 6999));
  full.LoadButtons({6001}, Context(&frame));
  EXPECT_EQ(full.GetCommandIds(), (std::vector<UINT>{6001, 6445, 6446, 6447}));
  EXPECT_EQ(full.GetButtonText(6447), "r");

  CMatchReportToolBar report;
  ASSERT_TRUE(report.CreateToolBar(&frame, 7001));
  ReportButtonPlan plan;
  plan.commands = {6275, 6277, 6281};
  auto load = [](UINT id) { return id == 6277 ? std::string() : "R" + std::to_string(id); };
  report.SetReportPlan(plan, load);
  report.LoadButtons({5011, 6001}, Context(&frame));
  EXPECT_EQ(report.GetCommandIds(), (std::vector<UINT>{6290, 6275, 6286, 7121, 7122, 7123, 6105, 6106, 6107, 5013,
                                                       5014, 6001}));
  plan.complete = FALSE;
  CMatchReportToolBar stopped;
  ASSERT_TRUE(stopped.CreateToolBar(&frame, 7001));
  stopped.SetReportPlan(plan, load);
  stopped.LoadButtons({}, Context(&frame));
  EXPECT_EQ(stopped.GetItemID(0), 6275u) << "no pop-up 6290 when a kind stopped the building";
  report.DestroyWindow();
  stopped.DestroyWindow();
  full.DestroyWindow();
  frame.DestroyWindow();
}

TEST(KVToolBarTest, TheQuickBarHidesItsTradeButtonsInTheSimpleState) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 200), nullptr, 0));
  for (int state : {0, 1}) {
    CQuipToolBar quick;
    ASSERT_TRUE(quick.CreateToolBar(&frame, 7010, WS_CHILD | WS_VISIBLE));
    quick.SetTradeBarState(state);
    quick.LoadButtons({6001, 6002, 6264}, Context(&frame));
    EXPECT_EQ(quick.IsButtonVisible(6001), state == 1 ? FALSE : TRUE) << state;
    EXPECT_EQ(quick.IsButtonVisible(6002), state == 1 ? FALSE : TRUE) << state;
    EXPECT_TRUE(quick.IsButtonVisible(6264)) << state;
    EXPECT_EQ(quick.GetButtonCount(), 3) << "a hidden button stays on the bar";
    quick.DestroyWindow();
  }
  frame.DestroyWindow();
}
