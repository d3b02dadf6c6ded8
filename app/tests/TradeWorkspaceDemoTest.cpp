// The demo's trade workspace: after the demo trade user logs in, the frame's trade tab shows the trade view on
// the group the broker's layout opens first, its tab an order-entry view made by class name, and the frame's
// title names that tab. The demo installation starts through the program's own start-up.

#include <gtest/gtest.h>

#include <string>

#include "app/KvcMgr.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "testsupport/DemoProgram.h"
#include "trade/KvtView.h"
#include "trade/views/VierEvoru.h"

namespace {

TEST(TradeWorkspaceDemoTest, TheTradeTabShowsTheLayoutsFirstGroupWithItsOrderEntryView) {
  DemoProgram program{"trade-workspace-demo"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
  // The demo menu's trade workspace command.
  frame->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  EXPECT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
  auto* view = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  EXPECT_LT(view->GetGroupIndex(), kTradeGroupNone);
  auto* entry = dynamic_cast<CVierEvoru*>(view->GetView(view->GetSelectedTab()));
  ASSERT_NE(entry, nullptr) << "the layout's first group opens on its order-entry view";
  EXPECT_EQ(entry->GetKvtViewFace(), view);
  EXPECT_NE(frame->GetWindowTitle().find(view->GetActiveTabTitle()), std::string::npos);
}

}  // namespace
