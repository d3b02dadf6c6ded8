// The program's own road from start-up to a logged-in demo user: the start-up's second phase (tray icon, the
// connection state, the timer events), then the login flow the start-up asks the login service for, which
// comes back as the frame manager's connect command and opens the login dialog through the modal runner. The
// demo user logs in there, the data service connects, and the connection notices reach both communication logs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommLog.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/TrayNotices.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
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

TEST(DemoStartTest, TheStartUpsLoginFlowOpensTheDialogAndReachesTheDataService) {
  TempDir dir;
  std::string password;
  PrepareDemoLogin(dir.path() + "/reg", password);
  if (HasFatalFailure()) return;

  CFrameMgr frameMgr;
  std::vector<std::string> boxes;
  int loginDialogs = 0;
  bool markerWasDialog = false;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    auto* dlg = dynamic_cast<CLoginDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    ++loginDialogs;
    // The dialog runs through the frame manager's modal runner, which marks it for the close and tray handlers.
    markerWasDialog = frameMgr.GetModalDialog() == request.dialog && frameMgr.IsLoginDialogUp(FALSE);
    SubmitDemoLogin(dlg, password);
    return IDCANCEL;
  });

  // The start-up's phases as InitInstance runs them.
  StartDemoManagers();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(frameMgr.Init(0));
  ASSERT_TRUE(theApp.KvcInitPos(&frameMgr));
  ASSERT_NE(frameMgr.GetTrayNotices(), nullptr);
  ASSERT_NE(frameMgr.GetCommLog(), nullptr);
  ASSERT_NE(frameMgr.GetZRApp(), nullptr);
  // The server clock exists from now on: without a data service it reads the local time.
  EXPECT_GT(frameMgr.GetServerTime(TRUE), 0);
  EXPECT_EQ(loginDialogs, 0);

  // The start-up asks the login service for its login flow; the connect comes back to the frame manager.
  ASSERT_TRUE(KVSCall("", -1, 3, ""));
  ASSERT_TRUE(PumpMessagesUntil([&] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  EXPECT_EQ(loginDialogs, 1);
  EXPECT_TRUE(markerWasDialog);
  EXPECT_EQ(frameMgr.GetModalMark(), CFrameMgr::ModalMark::None);
  EXPECT_EQ(GetUserSettings().LoginName(), "demo");
  // Connected, the connect command is greyed and the disconnect offered.
  EXPECT_FALSE(frameMgr.IsCommandEnabled(1940));
  EXPECT_TRUE(frameMgr.IsCommandEnabled(1941));

  ASSERT_TRUE(WaitForDataService());
  EXPECT_FALSE(HQTestExchanges().empty());

  // The logged-in state went to both communication logs as today's records.
  const int today = std::atoi(CTime::GetCurrentTime().Format("%Y%m%d").c_str());
  const std::string loggedIn = frameMgr.GetTrayNotices()->GetStateText(2);
  ASSERT_FALSE(loggedIn.empty());
  for (int kind : {0, 1}) {
    bool found = false;
    for (const CommLogRecord& record : frameMgr.GetCommLog()->Read(kind, today)) found |= record.text == loggedIn;
    EXPECT_TRUE(found) << "communication log " << kind;
  }

  // A second start-up login flow while logged in opens no second dialog.
  ASSERT_TRUE(KVSCall("", -1, 3, ""));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(loginDialogs, 1);

  std::string commLogFolder = frameMgr.GetCommLog()->Folder();
  frameMgr.DestroyWindow();
  EXPECT_TRUE(KvcMgr().GetMgrKvs()->IsTerminated());
  EXPECT_EQ(frameMgr.GetServerTime(FALSE), 0);  // the clock went with the timer events
  RemoveFolderTree(commLogFolder);

  SetModalResponder(previous);
  EndDemoLogin();
}

}  // namespace
