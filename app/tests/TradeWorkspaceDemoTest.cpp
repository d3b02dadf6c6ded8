// The demo's trade workspace: after the demo trade user logs in, the frame's trade tab shows the trade view on
// the group the broker's layout opens first, its tab an order-entry view made by class name, and the frame's
// title names that tab.

#include <gtest/gtest.h>

#include <string>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "app/tests/DemoLoginSupport.h"
#include "ext/trade/DealMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/RefreshSysFirstDlg.h"
#include "platform/core/Object.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "services/TradeConfigUpdateDlg.h"
#include "trade/KvtView.h"
#include "trade/views/VierEvoru.h"

namespace {

TEST(TradeWorkspaceDemoTest, TheTradeTabShowsTheLayoutsFirstGroupWithItsOrderEntryView) {
  TempDir dir;
  std::string password;
  PrepareDemoLogin(dir.path() + "/reg", password);
  if (::testing::Test::HasFatalFailure()) return;
  PrepareDemoTrade(dir.path());
  // The view classes the start-up registers.
  RegisterOrderEntryViews();
  REGISTER_RUNTIME_CLASS(CKvtView);

  CFrameMgr frameMgr;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    return AnswerDemoTradeDialogs(request);
  });

  StartDemoManagers(TradeEditionVersionModule());
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(frameMgr.Init(0));
  ASSERT_TRUE(theApp.KvcInitPos(&frameMgr));
  ASSERT_TRUE(frameMgr.CreateMainFrames(0, nullptr));
  CMgrKvs* kvs = KvcMgr().GetMgrKvs();
  if (kvs->GetServerCount() == 0) {
    kvs->SetSelectedIndex(-1);
    kvs->SetTypedAddress("127.0.0.1");
  }
  frameMgr.SendMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
  // The checks run in their own scope, so that a failed one still leaves the program torn down in order.
  [&] {
    ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
    CMainFrame* frame = frameMgr.GetMainFrame(0);
    ASSERT_NE(frame, nullptr);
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
  }();

  frameMgr.SendMessage(WM_COMMAND, ID_CMD_DISCONNECT, 0);
  frameMgr.DestroyWindow();
  SetModalResponder(previous);
  EndDemoTrade();
  EndDemoLogin();
}

}  // namespace
