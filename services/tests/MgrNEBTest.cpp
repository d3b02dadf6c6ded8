// The order-return service's manager over the real order-return and login services: its start phases, the
// address it connects to, the rates it hands on and the relay of the service's notifications.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "ext/messaging/NEBObj.h"
#include "ext/messaging/NEBProxy.h"
#include "ext/trade/OrderUtil.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"
#include "services/FeeSchedules.h"
#include "services/MgrNEB.h"
#include "services/tests/TestServiceHost.h"

namespace {

TEST(MgrNEBAddressTest, HostAndTableOfAnAddress) {
  const struct {
    const char* address;
    const char* host;
    const char* table;
  } cases[] = {
      {"neb.example\\ORD", "neb.example", "ORD"},
      {"neb.example/ORD", "neb.example", "ORD"},
      {"neb.example", "neb.example", "TDS"},
      {"\\neb.example", "\\neb.example", "TDS"},
      {"/neb.example", "/neb.example", "TDS"},
      // The backslash is looked for first, wherever the slash stands.
      {"a/b\\ORD", "a/b", "ORD"},
      {"", "", "TDS"},
  };
  for (const auto& c : cases) {
    std::string host, table;
    CMgrNEB::SplitAddress(c.address, &host, &table);
    EXPECT_EQ(host, c.host) << c.address;
    EXPECT_EQ(table, c.table) << c.address;
  }
}


const char* const kService = R"(<?xml version="1.0"?>
<KvsService>
  <Account Name="bob" FullID="bob@VESKA">
    <UserInfo Item="24" Key="FeeRate">0.001425</UserInfo>
    <UserInfo Item="24" Key="TaxRate">0.003</UserInfo>
    <NEB Name="neb.example:7001" Type="3" Server="NEBSRV" Accounts="123" Address="neb.example\ORD"/>
  </Account>
</KvsService>
)";

class MgrNEBTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    strings_.Write("res/strings/TW.txt", "10019\tVeskaNEB\n10020\tVeskaVELT\n");
    ASSERT_TRUE(kvRCFileInitFromFolder(strings_.Path() + "/res", "TW"));
    WriteService(kService);
    SetPassword("bob", "Bob-Pass-1");
    Start();
    mgr_.SetHost(&host_);
  }
  void TearDown() override {
    mgr_.TermPre();
    mgr_.TermPos();
    mgr_.DestroyWindow();
    KvsTest::TearDown();
  }
  void LogIn() {
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
  }

  CWinApp app_;  // the application object the first phase asks for
  TempFolder strings_;
  TestServiceHost host_;
  CMgrNEB mgr_;
};

TEST_F(MgrNEBTest, ARegistrationRunStartsWithoutTheServiceData) {
  host_.commandLine = "veskavelt /RegServer";
  int keepRunning = -1;
  EXPECT_TRUE(mgr_.InitPre(&keepRunning));
  EXPECT_EQ(keepRunning, 0);
  EXPECT_TRUE(NEBGetState().started);
  EXPECT_FALSE(NEBGetState().dataReady);
  EXPECT_FALSE(NEBGetState().factoryRegistered);
}

TEST_F(MgrNEBTest, StartNeedsBothResourceTexts) {
  TempFolder other;
  other.Write("res/strings/TW.txt", "10019\tVeskaNEB\n");
  ASSERT_TRUE(kvRCFileInitFromFolder(other.Path() + "/res", "TW"));
  int keepRunning = -1;
  EXPECT_FALSE(mgr_.InitPre(&keepRunning));
  EXPECT_FALSE(NEBGetState().started);
}

TEST_F(MgrNEBTest, ALoginConnectsToItsAddressAndALogoutReadsNothing) {
  int keepRunning = -1;
  ASSERT_TRUE(mgr_.InitPre(&keepRunning));
  ASSERT_EQ(keepRunning, 1);
  ASSERT_TRUE(mgr_.InitPos(nullptr));
  LogIn();
  EXPECT_TRUE(mgr_.Connect(TRUE, 0));
  NEBServiceState state = NEBGetState();
  EXPECT_TRUE(state.connected);
  EXPECT_EQ(state.address, "neb.example");
  EXPECT_EQ(state.table, "ORD");
  EXPECT_EQ(COrderUtil::GetFeeSpec(), "0.001425");
  EXPECT_EQ(COrderUtil::GetTaxSpec(), "0.003");

  const int reads = KVSTestGetCallCount(KvsOp::GetNEBInfo);
  EXPECT_TRUE(mgr_.Connect(FALSE, 0));
  EXPECT_EQ(KVSTestGetCallCount(KvsOp::GetNEBInfo), reads);
  EXPECT_FALSE(NEBGetState().connected);
}

// The two fee schedules take the login service's texts at every connect; a disconnect leaves them.
TEST_F(MgrNEBTest, EachConnectSetsTheFeeSchedulesUpAgainAndADisconnectLeavesThem) {
  int keepRunning = -1;
  ASSERT_TRUE(mgr_.InitPre(&keepRunning));
  ASSERT_TRUE(mgr_.InitPos(nullptr));
  LogIn();
  const int feeSetups = g_feeSpec.GetSetupCount(), taxSetups = g_taxSpec.GetSetupCount();
  ASSERT_TRUE(mgr_.Connect(TRUE, 0));
  EXPECT_EQ(g_feeSpec.GetText(), "0.001425");
  EXPECT_EQ(g_feeSpec.GetKind(), "FeeRate");
  EXPECT_EQ(g_taxSpec.GetText(), "0.003");
  EXPECT_EQ(g_taxSpec.GetKind(), "TaxRate");
  // The second connect with the user's new texts; the tax one now missing is passed on empty.
  ASSERT_TRUE(KVSSetUserInfo(KVS_USER_BY_KEY, "0.0006", "FeeRate"));
  ASSERT_TRUE(KVSSetUserInfo(KVS_USER_BY_KEY, "", "TaxRate"));
  ASSERT_TRUE(mgr_.Connect(TRUE, 0));
  EXPECT_EQ(g_feeSpec.GetText(), "0.0006");
  EXPECT_EQ(g_taxSpec.GetText(), "");
  EXPECT_EQ(g_feeSpec.GetSetupCount(), feeSetups + 2);
  EXPECT_EQ(g_taxSpec.GetSetupCount(), taxSetups + 2);
  ASSERT_TRUE(mgr_.Connect(FALSE, 0));
  EXPECT_EQ(g_feeSpec.GetText(), "0.0006");
  EXPECT_EQ(g_feeSpec.GetSetupCount(), feeSetups + 2);
}

TEST_F(MgrNEBTest, NotificationsReachTheStockManagersPanesUnread) {
  int keepRunning = -1;
  ASSERT_TRUE(mgr_.InitPre(&keepRunning));
  ASSERT_TRUE(mgr_.InitPos(nullptr));
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->CreateHidden("TestStockMgr"));
  ASSERT_TRUE(g_pStockMgr->Init());
  CRecordingWnd pane(WM_NEB_NOTIFY);
  ASSERT_TRUE(pane.CreateHidden("TestPane"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(pane.GetSafeHwnd()));

  LogIn();
  EXPECT_TRUE(mgr_.Connect(TRUE, 0));
  ASSERT_TRUE(NEBProxyPost(77, 0x12345678));
  EXPECT_TRUE(mgr_.Connect(FALSE, 0));
  ASSERT_TRUE(SpinUntil([&] { return pane.received.size() >= 3; }));
  EXPECT_EQ(pane.received, (std::vector<WPARAM>{NEB_NOTIFY_CONNECTED, 77, NEB_NOTIFY_DISCONNECTED}));
  EXPECT_EQ(pane.receivedLParams, (std::vector<LPARAM>{1, 0x12345678, 1}));

  g_pStockMgr->RemoveNotifyWnd(pane.GetSafeHwnd());
  pane.DestroyWindow();
  DestroyStockMgr();
}

}  // namespace
