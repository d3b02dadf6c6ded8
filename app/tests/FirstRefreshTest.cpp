// The first refresh after a login through the program's own start-up: the stored demo login logs in, the first
// refresh dialog runs on the data service, and what the frame manager handed down around it marks the user
// settings, tells the login service the init state and connects the data service again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/RefreshHooks.h"
#include "frame/RefreshSysFirstDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/MgrHqConstants.h"
#include "services/MgrKvs.h"
#include "services/ServiceConstants.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"

namespace {

TEST(FirstRefreshTest, TheFirstRefreshMarksTheSettingsReportsItsStateAndReconnectsTheData) {
  // The demo installation as an edition whose login goes to the login service, started and logged in.
  DemoProgram program("first-refresh", DemoEdition::Quote);
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  std::vector<std::string> boxes;
  ResponderScope answers([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    // The first refresh dialog ends by itself.
    if (auto* refresh = dynamic_cast<CRefreshSysFirstDlg*>(request.dialog)) {
      EXPECT_TRUE(PumpMessagesUntil([&] { return !refresh->IsModalRunning(); }, kDemoWaitMs));
    }
    return IDCANCEL;
  });
  {
    CMgrHq* hq = KvcMgr().GetMgrHq();
    auto dataUp = [&] { return PumpMessagesUntil([&] { return hq->GetConnState() == kConnConnected; }, kDemoWaitMs); };
    CUserSettings& settings = GetUserSettings();
    if (settings.Key().empty()) settings.Key("demo-data-key");
    const RefreshHooks hooks = GetRefreshHooks();
    ASSERT_TRUE(hooks.isInitialised && hooks.afterFirstRefresh);
    EXPECT_FALSE(hooks.isInitialised());

    const struct {
      const char* name;
      bool refreshFails;
      int initState;
      int refreshed;  // the settings' refreshed-once flag after the run
    } rows[] = {
        {"failed refresh", true, 3, 0},
        {"refresh", false, 2, 1},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      // The data service is down, as before a login's first refresh: the refresh's end connects it again.
      hq->Connect(FALSE, kHqChannelRT | kHqChannelDB);
      ASSERT_FALSE(HQTestIsRTConnected());
      HQTestSetFail(HQOp::RefreshBegin, row.refreshFails);
      HQTestClearRefreshCalls();
      CRefreshSysFirstDlg dlg(nullptr, false, false);
      dlg.DoModal();
      HQTestSetFail(HQOp::RefreshBegin, false);
      EXPECT_EQ(dlg.Succeeded(), !row.refreshFails);
      ASSERT_FALSE(HQTestRefreshCalls().empty());
      EXPECT_EQ(HQTestRefreshCalls().front(), "Begin");
      int state = 0;
      ASSERT_TRUE(KVSGetAppInitState(&state));
      EXPECT_EQ(state, row.initState);
      EXPECT_TRUE(settings.IsInitialised());
      EXPECT_TRUE(hooks.isInitialised());
      EXPECT_EQ(settings.GetSysDataRefreshed(), row.refreshed);
      EXPECT_TRUE(HQTestIsDBConnected());
      EXPECT_TRUE(HQTestIsRTConnected());
      EXPECT_TRUE(dataUp());
    }
    EXPECT_TRUE(boxes.empty());
  }
}

}  // namespace
