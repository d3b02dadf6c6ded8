#pragma once
// The fixture of the tests that run the demo trade edition with its first main frame: the login service, the
// market and the trade side readied in a temporary folder, the managers started and the frames made in SetUp;
// Connect logs the demo user in (data and trade, the trade dialogs answered as the demo fills them); TearDown
// disconnects and undoes it all in order.

#include <gtest/gtest.h>

#include <string>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "app/tests/DemoLoginSupport.h"
#include "frame/MainFrame.h"
#include "platform/core/Object.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrKvs.h"
#include "trade/KvtView.h"
#include "trade/views/VierEvoru.h"

class DemoTradeFrameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareDemoLogin(dir_.path() + "/reg", password_);
    if (HasFatalFailure()) return;
    loginPrepared_ = true;
    PrepareDemoTrade(dir_.path());
    // The view classes the start-up registers.
    RegisterOrderEntryViews();
    REGISTER_RUNTIME_CLASS(CKvtView);
    previous_ = SetModalResponder([](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
      return AnswerDemoTradeDialogs(request);
    });
    responderSet_ = true;
    StartDemoManagers(TradeEditionVersionModule());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(frameMgr_.Init(0));
    ASSERT_TRUE(theApp.KvcInitPos(&frameMgr_));
    ASSERT_TRUE(frameMgr_.CreateMainFrames(0, nullptr));
    frame_ = frameMgr_.GetMainFrame(0);
    ASSERT_NE(frame_, nullptr);
  }

  // The demo user's login, typed at the loopback address when the installation lists no server.
  void Connect() {
    CMgrKvs* kvs = KvcMgr().GetMgrKvs();
    if (kvs->GetServerCount() == 0) {
      kvs->SetSelectedIndex(-1);
      kvs->SetTypedAddress("127.0.0.1");
    }
    frameMgr_.SendMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
  }

  void TearDown() override {
    if (frameMgr_.GetSafeHwnd() != nullptr) {
      frameMgr_.SendMessage(WM_COMMAND, ID_CMD_DISCONNECT, 0);
      frameMgr_.DestroyWindow();
    }
    if (responderSet_) SetModalResponder(previous_);
    if (!loginPrepared_) return;
    EndDemoTrade();
    EndDemoLogin();
  }

  TempDir dir_;
  std::string password_;
  CFrameMgr frameMgr_;
  CMainFrame* frame_ = nullptr;
  ModalResponder previous_;
  bool responderSet_ = false;
  bool loginPrepared_ = false;
};
