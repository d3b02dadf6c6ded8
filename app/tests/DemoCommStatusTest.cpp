// The communication-status window through the program's own start-up, on the demo logged in with a second
// server group: command 1920 opens it with the login's servers, its group and the data stream's counters
// moving; the group button moves the market data to the other group through the server-group service, the
// message window saying so until the new group answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/ChangeServerGroupDlg.h"
#include "app/ChangeServerGroupMsgDlg.h"
#include "app/CommStatusDlg.h"
#include "app/CommStatusIds.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/MgrHqConstants.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"

namespace demo_comm_status_test {

// The demo's login with its group "Demo" named 北區 and a second group "B" (南區) whose database server differs.
constexpr const char* kGroupInfo =
    "<Info Item=\"29\">Demo</Info><Info Item=\"30\">北區</Info>"
    "<Info Item=\"34\">Demo,B</Info><Info Item=\"35\">北區,南區</Info>";
constexpr const char* kSecondGroup =
    "<DataServers Group=\"B\" HTML=\"[SimPages]\" DB=\"localhost:8081\" RT=\"127.0.0.1:8082\" "
    "RTPull=\"127.0.0.1:8083\" RTPort=\"8082\"/>\n";

TEST(DemoCommStatusTest, TheWindowShowsTheLoginAndTheStreamAndTheGroupButtonMovesTheDataToTheOtherGroup) {
  DemoProgram program{"demo-comm-status"};
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "<Account", kSecondGroup));
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</Account>", kGroupInfo));
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</TradeIdentity>", kGroupInfo));
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_TRUE(WaitForDataService());
  CFrameMgr* manager = theApp.GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsCommandEnabled(ID_CMD_COMM_STATUS)) << "its window exists: no longer greyed";
  manager->SendMessage(WM_COMMAND, ID_CMD_COMM_STATUS, 0);
  CCommStatusDlg* dlg = manager->GetCommStatusDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->IsWindowVisible());

  EXPECT_NE(dlg->GetDlgItemText(IDC_COMM_LOGIN_SERVER).find(" - "), std::string::npos);
  EXPECT_EQ(dlg->GetDlgItemText(IDC_COMM_HQS_FIRST), "127.0.0.1:8082");
  EXPECT_EQ(dlg->GetDlgItemText(IDC_COMM_HQS_FIRST + 1), "127.0.0.1:8083");
  EXPECT_EQ(dlg->GetDlgItemText(IDC_COMM_HQS_FIRST + 2), "127.0.0.1:8081");
  EXPECT_EQ(dlg->GetDlgItemText(IDC_COMM_LOGIN_ITEM), "Demo[北區]");
  EXPECT_FALSE(dlg->GetDlgItemText(IDC_COMM_STATE_TEXT).empty()) << "the connection's state since the start";
  // The data stream's frames arrive and the window's timer shows their time and count.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return !dlg->GetDlgItemText(IDC_COMM_FRAME_TIME).empty() && dlg->GetDlgItemText(IDC_COMM_COUNTER_2) != "0";
      },
      kDemoWaitMs));
  EXPECT_TRUE(WriteWindowPicture(dlg, "comm-status.png"));

  // The group button: the other group is listed, chosen and confirmed.
  std::string asked;
  bool listed = false;
  ResponderScope answers([&](const ModalRequest& request) {
    if (auto* change = dynamic_cast<CChangeServerGroupDlg*>(request.dialog)) {
      CComboBox* combo = change->GetDlgItemAs<CComboBox>(IDC_GROUP_COMBO);
      listed = combo->GetCount() == 1 && combo->GetLBText(0) == "南區" &&
               change->GetDlgItemText(IDC_GROUP_CURRENT) == "北區";
      change->GetDlgItemAs<CButton>(IDOK)->Click();
      return change->IsModalRunning() ? IDCANCEL : change->GetEndResult();
    }
    if (request.kind == ModalRequest::Kind::MessageBox) {
      asked = request.text;
      return IDOK;
    }
    return IDCANCEL;
  });
  dlg->GetDlgItemAs<CButton>(IDC_COMM_CHANGE_GROUP)->Click();
  EXPECT_TRUE(listed);
  EXPECT_EQ(asked, FormatResource(LoadString(IDS_GROUP_CHANGE_ASK), {"北區", "B"}));
  KVS_HQSINFO block{};
  ASSERT_TRUE(KVSGetHQSInfo(&block));
  EXPECT_STREQ(block.dbServer, "localhost:8081") << "the data service moved to group B";
  CChangeServerGroupMsgDlg* message = dlg->GetGroupMessageWindow();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->IsWindowVisible());
  EXPECT_EQ(message->GetDlgItemText(IDC_GROUP_CURRENT), FormatResource(LoadString(IDS_GROUP_CHANGING), {"B"}));

  // The login service tells the new group's connection is up: the message says so, then goes.
  const std::string connected = std::to_string(kGroupChangeConnectedState) + " B";
  ASSERT_TRUE(KVSCall("", -1, KVS_CALL_CONN_STATE, connected.c_str()));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CChangeServerGroupMsgDlg* shown = dlg->GetGroupMessageWindow();
        return shown == nullptr ||
               shown->GetDlgItemText(IDC_GROUP_CURRENT) == FormatResource(LoadString(IDS_GROUP_CHANGED), {"B"});
      },
      kDemoWaitMs));
  ASSERT_TRUE(PumpMessagesUntil([&] { return dlg->GetGroupMessageWindow() == nullptr; }, kDemoWaitMs));
  // The window shows the new group's database server once the data service is back.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return dlg->GetDlgItemText(IDC_COMM_HQS_FIRST + 2) == "localhost:8081";
      },
      kDemoWaitMs));
  dlg->GetDlgItemAs<CButton>(IDOK)->Click();
  EXPECT_EQ(dlg->GetSafeHwnd(), nullptr) << "OK closes the window";
}

TEST(DemoCommStatusTest, WhileTheDataServiceSwitchesServersNoGroupChangeStarts) {
  DemoProgram program{"demo-comm-status-busy"};
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "<Account", kSecondGroup));
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</TradeIdentity>", kGroupInfo));
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</Account>", kGroupInfo));
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_TRUE(WaitForDataService());
  CFrameMgr* manager = theApp.GetFrameMgr();
  manager->SendMessage(WM_COMMAND, ID_CMD_COMM_STATUS, 0);
  CCommStatusDlg* dlg = manager->GetCommStatusDlg();
  ASSERT_NE(dlg, nullptr);
  // The data service reports status 102 (switching servers) as the stock manager relays it.
  const std::int32_t pushFailed = kHqStatusPushFailed;
  std::vector<BYTE> status(sizeof pushFailed);
  std::memcpy(status.data(), &pushFailed, sizeof pushFailed);
  ASSERT_TRUE(HQTestRaiseNotify(kHqsSystemStatus, status));
  ASSERT_TRUE(PumpMessagesUntil([&] { return manager->GetHqSystemStatus() == kHqStatusPushFailed; }, kDemoWaitMs));
  std::vector<std::string> told;
  ResponderScope answers([&](const ModalRequest& request) {
    if (auto* change = dynamic_cast<CChangeServerGroupDlg*>(request.dialog)) {
      change->GetDlgItemAs<CButton>(IDOK)->Click();
      return change->IsModalRunning() ? IDCANCEL : change->GetEndResult();
    }
    told.push_back(request.text);
    return IDOK;
  });
  dlg->GetDlgItemAs<CButton>(IDC_COMM_CHANGE_GROUP)->Click();
  EXPECT_EQ(told, std::vector<std::string>{LoadString(IDS_GROUP_CHANGE_BUSY)}) << "refused, nothing asked";
  EXPECT_EQ(dlg->GetGroupMessageWindow(), nullptr);
  KVS_HQSINFO block{};
  ASSERT_TRUE(KVSGetHQSInfo(&block));
  EXPECT_STREQ(block.dbServer, "127.0.0.1:8081") << "still the first group";
}

}  // namespace demo_comm_status_test
