// The whole road of a login in one run: the program's managers start, the demo user logs in through the login
// dialog (driven by control ids on the offscreen platform), the data service connects and syncs the user's
// exchanges, a subscribed symbol's quotes reach a registered window, the user logs out and everything shuts
// down in order. The login service reads the demo installation's own account file and stored login.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "services/ServiceConstants.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"
#include "app/tests/DemoLoginSupport.h"

namespace {

// A pane in miniature: registered with the stock manager, it records the symbols of the quote notifications.
class QuoteWindow : public CWnd {
 public:
  std::set<std::string> quoted;
  int loginStates = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY && wParam == HQS_Quote && lParam != 0) {
      quoted.insert(reinterpret_cast<const char*>(lParam));
      return 0;
    }
    if (message == WM_KVS_NOTIFY) {
      ++loginStates;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(LoginEndToEndTest, DemoUserLogsInReceivesQuotesAndLogsOut) {
  TempDir dir;
  std::string password;
  PrepareDemoLogin(dir.path() + "/reg", password);
  if (HasFatalFailure()) return;

  std::vector<std::string> boxes;
  bool dialogSeen = false;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    auto* dlg = dynamic_cast<CLoginDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    dialogSeen = true;
    SubmitDemoLogin(dlg, password);
    return IDCANCEL;
  });

  // Start: the managers' first phase on the service thread, the frame manager and every second phase.
  StartDemoManagers();
  if (HasFatalFailure()) return;
  CFrameMgr frameMgr;
  ASSERT_TRUE(frameMgr.Init(0));
  ASSERT_NE(g_pStockMgr, nullptr);
  CMgrKvs* kvs = KvcMgr().GetMgrKvs();
  CMgrHq* hq = KvcMgr().GetMgrHq();
  QuoteWindow pane;
  ASSERT_TRUE(pane.CreateHidden("TestQuotePane"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(pane.GetSafeHwnd()));

  // Log in through the dialog.
  ASSERT_TRUE(kvs->Connect(TRUE, 0));
  EXPECT_TRUE(dialogSeen);
  EXPECT_TRUE(KVSIsLogin());
  EXPECT_EQ(GetServiceConnState(), kConnLoggedIn);
  EXPECT_EQ(GetUserSettings().LoginName(), "demo");
  EXPECT_GT(pane.loginStates, 0);  // the stock manager passed the login state on

  // The data service connects: state 3 and the user's push exchanges added.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return hq->GetConnState() == kConnConnected;
      },
      20000));
  EXPECT_TRUE(HQTestIsRTConnected());
  EXPECT_FALSE(HQTestExchanges().empty());

  // Quotes of a subscribed symbol reach the registered window.
  ASSERT_NE(HQAddQuote("2330.TW", HQ_SUB_QUOTE, 0), 0);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(500);
        return pane.quoted.count("2330.TW") != 0;
      },
      20000));

  // Log out: the login service and both data connections.
  ASSERT_TRUE(Disconnect(1));
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(GetServiceConnState(), 0);
  EXPECT_EQ(hq->GetConnState(), kConnDisconnected);
  EXPECT_FALSE(HQTestIsRTConnected());

  // Shut down in order: the frame manager's end stops every manager; the stock manager goes with it.
  g_pStockMgr->RemoveNotifyWnd(pane.GetSafeHwnd());
  pane.DestroyWindow();
  frameMgr.DestroyWindow();
  EXPECT_TRUE(kvs->IsTerminated());
  EXPECT_TRUE(hq->IsTerminated());
  EXPECT_EQ(KVSApCount(""), 0);  // the program is no longer registered with the login service
  EXPECT_EQ(g_pStockMgr, nullptr);

  SetModalResponder(previous);
  EndDemoLogin();
}

}  // namespace
