// The connect/disconnect switch of the frame manager (commands 1940 and 1941) and the login helpers, over the
// real login-service manager and login dialog: connecting runs the login dialog through the modal runner under
// the command marker; disconnecting ends the automatic login and clears the logout text; a connect asked for
// meanwhile connects again.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/ProgramWiring.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "config/SettingsValues.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/KvsTestSwitch.h"
#include "platform/core/Registry.h"
#include "platform/ui/LoginDialogMark.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"
#include "app/tests/TestProgramFolder.h"
#include "testsupport/DemoLoginSupport.h"

namespace fs = std::filesystem;

namespace {

class FrameMgrConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("frameconn");
    dir_ = programFolder_->Path();
    KVSTestReset();
    KVSSetConnState(0);
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      Modal seen;
      seen.dialog = request.dialog != nullptr;
      seen.markerIsDialog = seen.dialog && frameMgr_.GetModalDialog() == request.dialog;
      seen.loginDialog = dynamic_cast<ILoginDialogMark*>(request.dialog) != nullptr;
      seen.loginUp = frameMgr_.IsLoginDialogUp(FALSE);
      modals_.push_back(seen);
      return IDCANCEL;
    });
    CreateStockMgr();
    theApp.SetArguments({"veskavelt"});
    // The installation's version record names the edition the login service registers the program under.
    ASSERT_TRUE(theApp.ReadVersionInfo(QuoteEditionVersionModule()));
    ASSERT_FALSE(IsTradeEdition());
    ASSERT_TRUE(frameMgr_.Init(0));
    // A unit test of the frame manager: it wires the main frames as start-up does after Init.
    WireMainFrames(frameMgr_);
    // The login-service manager's two start phases, its window under the frame manager.
    int keepRunning = 1;
    ASSERT_TRUE(KvcMgr().GetMgrKvs()->InitPre(&keepRunning));
    ASSERT_TRUE(KvcMgr().GetMgrKvs()->InitPos(&frameMgr_));
  }
  void TearDown() override {
    KvcMgr().GetMgrKvs()->TermPre();
    KvcMgr().GetMgrKvs()->TermPos();
    KvcMgr().GetMgrKvs()->DestroyWindow();
    frameMgr_.DestroyWindow();
    SetModalResponder(previous_);
    KVSSetConnState(0);
    KVSTestReset();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
    theApp.ForgetRun();  // the quote edition's version record and the arguments
    programFolder_.reset();
  }
  void Command(UINT id) { frameMgr_.SendMessage(WM_COMMAND, id, 0); }

  struct Modal {
    bool dialog = false;
    bool markerIsDialog = false;
    bool loginDialog = false;
    BOOL loginUp = FALSE;
  };
  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  CFrameMgr frameMgr_{theApp, KvcMgr()};
  std::vector<Modal> modals_;
  ModalResponder previous_;
};

TEST_F(FrameMgrConnectionTest, ConnectRunsTheLoginDialogThroughTheModalRunner) {
  ASSERT_EQ(GetServiceConnState(), 0);
  EXPECT_TRUE(frameMgr_.IsCommandEnabled(ID_CMD_CONNECT));
  EXPECT_FALSE(frameMgr_.IsCommandEnabled(ID_CMD_DISCONNECT));
  KVSSetUserInfo(kUserInfoConnectReset, "1", "");

  Command(ID_CMD_CONNECT);
  ASSERT_EQ(modals_.size(), 1u);
  EXPECT_TRUE(modals_[0].dialog);
  EXPECT_TRUE(modals_[0].markerIsDialog);
  EXPECT_TRUE(modals_[0].loginDialog);
  EXPECT_TRUE(modals_[0].loginUp);
  // After the switch: the marker is clear and the connect reset the login information item.
  EXPECT_EQ(frameMgr_.GetModalMark(), CFrameMgr::ModalMark::None);
  char value[16] = {};
  ASSERT_TRUE(KVSGetUserInfo(kUserInfoConnectReset, value, sizeof value, ""));
  EXPECT_STREQ(value, "0");
  EXPECT_EQ(GetServiceConnState(), 0);  // the dialog was cancelled
}

struct DisconnectCase {
  int mode;
  int requestFlag;
  int autoLoginAfter;
  size_t loginDialogs;  // a requested connect runs the login dialog again
};

TEST_F(FrameMgrConnectionTest, DisconnectEndsTheAutomaticLoginAndConnectsAgainWhenAsked) {
  const DisconnectCase cases[] = {
      {0, 0, kAutoLoginOff, 0},
      {1, 0, kAutoLoginTicked, 0},  // not the user's switch: the automatic login stays
      {0, kConnRequestReconnect, kAutoLoginOff, 1},
  };
  for (const DisconnectCase& c : cases) {
    modals_.clear();
    SetServiceConnState(kConnLoggedIn);
    ASSERT_TRUE(IsServiceConnected());
    GetUserSettings().SetAutoLoginMode(kAutoLoginTicked);
    GetUserSettings().ForceLogout("logged out elsewhere");
    frameMgr_.SetConnRequestFlag(c.requestFlag);

    SwitchConnection(c.mode);
    EXPECT_EQ(GetServiceConnState(), 0) << c.mode;
    EXPECT_EQ(GetUserSettings().GetAutoLoginMode(), c.autoLoginAfter) << c.mode;
    EXPECT_EQ(GetUserSettings().ForceLogout(""), "");
    EXPECT_EQ(frameMgr_.GetConnRequestFlag(), 0);
    EXPECT_EQ(modals_.size(), c.loginDialogs);
  }
}

TEST_F(FrameMgrConnectionTest, TheDisconnectCommandIsTheSameSwitch) {
  SetServiceConnState(kConnLoggedIn);
  EXPECT_FALSE(frameMgr_.IsCommandEnabled(ID_CMD_CONNECT));
  EXPECT_TRUE(frameMgr_.IsCommandEnabled(ID_CMD_DISCONNECT));
  GetUserSettings().SetAutoLoginMode(kAutoLoginTicked);
  Command(ID_CMD_DISCONNECT);
  EXPECT_EQ(GetServiceConnState(), 0);
  EXPECT_EQ(GetUserSettings().GetAutoLoginMode(), kAutoLoginOff);
  EXPECT_TRUE(modals_.empty());
  EXPECT_EQ(frameMgr_.GetModalMark(), CFrameMgr::ModalMark::None);
}

TEST_F(FrameMgrConnectionTest, ALoginDoneAgainSetsTheFrameManagersReloginState) {
  SetServiceConnState(kConnLoggedIn);
  ASSERT_FALSE(frameMgr_.IsRelogin());
  KvcMgr().GetMgrKvs()->Relogin();
  EXPECT_EQ(GetServiceConnState(), 0) << "the old login is gone first";
  // No symbol was held back by the data service: the state is set with nothing to announce again.
  EXPECT_TRUE(frameMgr_.IsRelogin());
  EXPECT_EQ(frameMgr_.TakePendingReloginSymbols(), "");
  EXPECT_FALSE(frameMgr_.IsRelogin());
}

// The frame manager announces a new connection state through the login service, which hands it back to every
// registered program; the stock manager's relay brings it to the main frames' status bars.
TEST_F(FrameMgrConnectionTest, TheAnnouncedConnectionStateReachesTheMainFramesStatusBar) {
  frameMgr_.SetStartFrameCap(1);
  ASSERT_TRUE(frameMgr_.CreateMainFrames(0, nullptr));
  ASSERT_EQ(frameMgr_.GetMainFrameCount(), 1);
  CStatusBar* status = frameMgr_.GetMainFrame(0)->GetStatusBar();
  ASSERT_NE(status, nullptr);
  const int pane = status->CommandToIndex(kPaneLogin);
  ASSERT_GE(pane, 0);
  const std::string loggedIn = LoadString(IDS_LOGIN_ON);
  ASSERT_FALSE(loggedIn.empty());
  EXPECT_NE(status->GetPaneText(pane), loggedIn);

  frameMgr_.OnConnStateChanged(2, "");
  EXPECT_TRUE(SpinUntil([&] { return status->GetPaneText(pane) == loggedIn; }, 3000));
}

TEST_F(FrameMgrConnectionTest, DisconnectKeepsTheAutomaticLogin) {
  SetServiceConnState(kConnLoggedIn);
  GetUserSettings().SetAutoLoginMode(kAutoLoginTicked);
  GetUserSettings().ForceLogout("bye");
  EXPECT_TRUE(Disconnect(kDisconnectAtClose));
  EXPECT_EQ(GetServiceConnState(), 0);
  EXPECT_EQ(GetUserSettings().GetAutoLoginMode(), kAutoLoginTicked);
  EXPECT_EQ(GetUserSettings().ForceLogout(""), "");
}

TEST_F(FrameMgrConnectionTest, ClosingTheProgramDisconnectsAConnectedService) {
  SetServiceConnState(kConnLoggedIn);
  GetUserSettings().SetAutoLoginMode(kAutoLoginTicked);
  frameMgr_.SendMessage(WM_CLOSE);
  EXPECT_EQ(frameMgr_.GetSafeHwnd(), nullptr);
  EXPECT_EQ(GetServiceConnState(), 0);
  // A disconnect at close is not the user's switch: the next start logs in automatically again.
  EXPECT_EQ(GetUserSettings().GetAutoLoginMode(), kAutoLoginTicked);
  EXPECT_TRUE(modals_.empty());
}

TEST(KvcLoginTest, OrderReturnServerTypesGiveTheirKinds) {
  struct Row {
    int type;
    int kind;
  };
  const Row rows[] = {{0, 0}, {1, 4}, {2, 1}, {3, 2}, {4, 1}, {-1, 1}, {99, 1}};
  for (const Row& row : rows) EXPECT_EQ(CKvcLogin::NebKindOfType(row.type), row.kind) << row.type;
  // Without a login the service names no order-return server.
  KVSTestReset();
  EXPECT_EQ(GetNebServerKind(), 0);
  EXPECT_FALSE(HasNebServer());
}

}  // namespace
