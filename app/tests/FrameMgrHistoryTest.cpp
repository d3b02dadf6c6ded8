// The frame manager's history schedule window and data refresh: the scheduler follows connection states 3 and
// 0, command 1933 shows the window, command 1932 runs the refresh dialog under the single-dialog guard.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramWiring.h"
#include "app/KvcLogin.h"
#include "app/kvApp.h"
#include "data/HistScheduleDlg.h"
#include "data/Scheduler.h"
#include "data/StockMgr.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/RefreshDlg.h"
#include "platform/core/Registry.h"
#include "services/ServiceConstants.h"
#include "platform/ui/MessageBox.h"
#include "app/tests/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

class FrameMgrHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("framehist");
    dir_ = programFolder_->Path();
    KVSTestReset();
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      // Read while the dialog is alive: it is gone once its run ends.
      const bool refresh = dynamic_cast<CRefreshDlg*>(request.dialog) != nullptr;
      modals_.push_back(refresh ? "refresh" : request.caption);
      if (refresh) markerWasDialog_ = frameMgr_.GetModalDialog() == request.dialog;
      return IDCANCEL;
    });
    CreateStockMgr();
    theApp.SetArguments({"veskavelt"});
    ASSERT_TRUE(frameMgr_.Init(0));
    // A unit test of the frame manager: it wires the main frames as start-up does after Init.
    WireMainFrames(frameMgr_);
  }
  void TearDown() override {
    SetServiceConnState(0);
    frameMgr_.DestroyWindow();
    SetModalResponder(previous_);
    KVSTestReset();
    theApp.ForgetRun();  // the arguments
    programFolder_.reset();
  }
  void Command(UINT id) { frameMgr_.SendMessage(WM_COMMAND, id, 0); }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  CFrameMgr frameMgr_{theApp, KvcMgr()};
  std::vector<std::string> modals_;
  bool markerWasDialog_ = false;
  ModalResponder previous_;
};

TEST_F(FrameMgrHistoryTest, TheSchedulerFollowsTheDataConnectionAndTheCommandShowsItsWindow) {
  CHistScheduleDlg* dlg = frameMgr_.GetHistScheduleDlg();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetScheduler(), nullptr);  // nothing before the data service is up
  frameMgr_.OnConnStateChanged(3, "");
  ASSERT_NE(dlg->GetScheduler(), nullptr);
  EXPECT_TRUE(dlg->GetScheduler()->IsRunning());
  ASSERT_NE(dlg->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(dlg->IsWindowVisible());
  Command(ID_CMD_HISTORY_SCHEDULE);  // disabled while the service is not connected
  EXPECT_FALSE(dlg->IsWindowVisible());
  SetServiceConnState(kConnLoggedIn);
  Command(ID_CMD_HISTORY_SCHEDULE);
  EXPECT_TRUE(dlg->IsWindowVisible());
  frameMgr_.OnConnStateChanged(0, "");
  EXPECT_FALSE(dlg->GetScheduler()->IsRunning());
  EXPECT_FALSE(dlg->IsWindowVisible());  // closed with the close command
  frameMgr_.OnConnStateChanged(3, "");  // a later state 3 starts the same scheduler again
  EXPECT_TRUE(dlg->GetScheduler()->IsRunning());
  EXPECT_TRUE(modals_.empty());
}

TEST_F(FrameMgrHistoryTest, TheRefreshCommandRunsItsDialogOnlyWhenTheGuardIsFree) {
  SetServiceConnState(kConnLoggedIn);
  {
    CSingleDBChecker other;
    ASSERT_TRUE(other.Check(nullptr));
    Command(ID_CMD_REFRESH);
    EXPECT_TRUE(modals_.empty());  // refused: nothing runs
  }
  Command(ID_CMD_REFRESH);
  EXPECT_EQ(modals_, std::vector<std::string>{"refresh"});
  EXPECT_TRUE(markerWasDialog_);
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);  // given back when the dialog ended
}

}  // namespace
