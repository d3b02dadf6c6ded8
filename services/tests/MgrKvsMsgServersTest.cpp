// The login-service manager and the message servers of a login with an order-return server: the login registers
// the stock manager's window with the message-service manager and opens the login's message servers there, and
// the logout closes them and takes the window off again. Real login service, real message service.

#include <string>
#include <vector>

#include "config/UserSettings.h"
#include "platform/ui/Dialog.h"
#include "services/MgrMsg.h"
#include "services/tests/MgrKvsTestFixture.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"
#include "ext/messaging/MsgService.h"

namespace {

// The program of a user with an order-return server, and the stock manager's window.
struct OrderReturnHost : TestServiceHost {
  HWND stockWnd = nullptr;
  BOOL HasNebServer() const override { return TRUE; }
  HWND GetStockMgrWnd() const override { return stockWnd; }
};

class MgrKvsMsgServersTest : public MgrKvsTest {
 protected:
  void SetUp() override {
    MgrKvsTest::SetUp();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
  }
  void TearDown() override {
    HQMsgFini();
    if (stockMgr_.GetSafeHwnd() != nullptr) stockMgr_.DestroyWindow();
    MgrKvsTest::TearDown();
  }
  std::string ServiceXml() const override {
    return R"(<KvsService><DataServers Group="T" HTML="127.0.0.1:1" DB="127.0.0.1:2" RT="127.0.0.1:3"
      RTPull="127.0.0.1:4" RTPort="3"/><Account Name="demo"><Info Item="0">1,2</Info><Info Item="4">KEY1</Info>
      <Info Item="28" Key="1">3</Info><Extra Key="DataSet">Demo</Extra>
      <NEB Name="neb.example:7001" Type="3" Server="NEBSRV" Address="neb.example\ORD">
        <MsgServer Name="MSG1" Host="127.0.0.1" Port="1"/>
      </NEB></Account></KvsService>)";
  }

  RecordingWindow stockMgr_;
  OrderReturnHost orderHost_;
  CMgrMsg msg_;
};

TEST_F(MgrKvsMsgServersTest, ALoginOpensTheMessageServersForTheStockManagerAndTheLogoutClosesThem) {
  Start();
  ASSERT_TRUE(stockMgr_.CreateHidden("TestStockMgr"));
  orderHost_.stockWnd = stockMgr_.GetSafeHwnd();
  mgr.SetHost(&orderHost_);
  msg_.SetHost(&orderHost_);
  mgr.SetMessageService(&msg_);
  dialogAnswer = [&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CLoginDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    dlg->SetDlgItemText(IDC_LOGIN_USER, "demo");
    dlg->SetDlgItemText(IDC_LOGIN_PASSWORD, "Demo-Pass-1");
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    Until([&] { return !dlg->IsModalRunning(); });
    return IDCANCEL;
  };
  ASSERT_TRUE(mgr.Connect(TRUE, 0));
  ASSERT_TRUE(KVSIsLogin());
  EXPECT_EQ(msg_.GetNotifyWnds(), std::vector<HWND>{stockMgr_.GetSafeHwnd()});
  EXPECT_EQ(msg_.GetServiceTarget(), stockMgr_.GetSafeHwnd());
  ASSERT_NE(msg_.FindConnection("MSG1"), nullptr);
  EXPECT_EQ(HQMsgConnectionCount(), 1);

  // The silent logout of the login-service manager.
  ASSERT_TRUE(mgr.Connect(FALSE, 1));
  EXPECT_EQ(msg_.FindConnection("MSG1"), nullptr);
  EXPECT_EQ(HQMsgConnectionCount(), 0);
  EXPECT_TRUE(msg_.GetNotifyWnds().empty());
  EXPECT_EQ(msg_.GetServiceTarget(), nullptr);
}

}  // namespace
