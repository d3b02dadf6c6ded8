// The program's own road from start-up to a logged-in demo user, through the program's start-up over the demo
// installation: the start-up's second phase (tray icon, the connection state, the timer events), then the login
// flow the start-up asks the login service for, which comes back as the frame manager's connect command and
// opens the login dialog through the modal runner. The stored demo login logs in there, the data service
// connects, and the connection notices reach both communication logs.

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
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "services/ServiceConstants.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"

namespace {

TEST(DemoStartTest, TheStartUpsLoginFlowOpensTheDialogAndReachesTheDataService) {
  // The demo installation as an edition whose login goes to the login service.
  DemoProgram program("demo-start", DemoEdition::Quote);
  std::vector<std::string> boxes;
  int loginDialogs = 0;
  bool markerWasDialog = false;
  const bool started = program.Start([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    if (dynamic_cast<CLoginDlg*>(request.dialog) == nullptr) return IDCANCEL;
    ++loginDialogs;
    // The dialog runs through the frame manager's modal runner, which marks it for the close and tray handlers.
    CFrameMgr* frameMgr = theApp.GetFrameMgr();
    markerWasDialog = frameMgr != nullptr && frameMgr->GetModalDialog() == request.dialog &&
                      frameMgr->IsLoginDialogUp(FALSE);
    return AnswerDemoStart(request);
  });
  ASSERT_TRUE(started);
  CFrameMgr& frameMgr = *program.FrameMgr();
  ASSERT_NE(frameMgr.GetTrayNotices(), nullptr);
  ASSERT_NE(frameMgr.GetCommLog(), nullptr);
  ASSERT_NE(frameMgr.GetZRApp(), nullptr);
  // The server clock exists from the start-up's second phase on: without a data service it reads the local time.
  EXPECT_GT(frameMgr.GetServerTime(TRUE), 0);

  // The start-up asked the login service for its login flow; the connect came back to the frame manager, whose
  // dialog logs the stored demo login in.
  ASSERT_TRUE(PumpMessagesUntil([&] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  EXPECT_EQ(loginDialogs, 1);
  EXPECT_TRUE(markerWasDialog);
  EXPECT_EQ(frameMgr.GetModalMark(), CFrameMgr::ModalMark::None);
  EXPECT_EQ(GetUserSettings().LoginName(), "demo");
  // Connected, the connect command is greyed and the disconnect offered.
  EXPECT_FALSE(frameMgr.IsCommandEnabled(1940));
  EXPECT_TRUE(frameMgr.IsCommandEnabled(1941));

  ASSERT_TRUE(program.WaitForLogin());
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

  frameMgr.DestroyWindow();
  EXPECT_TRUE(KvcMgr().GetMgrKvs()->IsTerminated());
  EXPECT_EQ(frameMgr.GetServerTime(FALSE), 0);  // the clock went with the timer events
}

}  // namespace
