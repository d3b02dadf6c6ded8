#pragma once
// Helpers of the frame-manager tests: a frame manager started with its main frames, and its orderly end.

#include <gtest/gtest.h>

#include "app/FrameCommands.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "app/KvcMgr.h"
#include "app/ProgramWiring.h"
#include "data/StockMgr.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/Monitor.h"
#include "platform/ui/MessageBox.h"
#include "app/tests/MainLogCapture.h"
#include "app/tests/TestProgramFolder.h"
#include "testsupport/ScopedBaseFolder.h"

// count full-HD monitors side by side, the first at the origin.
inline std::vector<CRect> Monitors(int count) {
  std::vector<CRect> monitors;
  for (int i = 0; i < count; ++i) monitors.emplace_back(1920 * i, 0, 1920 * (i + 1), 1080);
  return monitors;
}

// The frame manager's command windows as if every one were built, for the rules of the commands' other states.
inline ManagerCommandWindows AllManagerWindows() {
  ManagerCommandWindows windows;
  for (bool* has : {&windows.appMenuHelp, &windows.actReportSettings, &windows.networkSettings, &windows.commStatus,
                    &windows.userInfo, &windows.messageBoard, &windows.logWatcher, &windows.passwordDialog,
                    &windows.alertSetup, &windows.alertHistory, &windows.helpBook, &windows.accountSetup,
                    &windows.futuresPassword, &windows.logSending})
    *has = true;
  return windows;
}

// Starts a frame manager as the start-up does: the stock manager, Init with its add-on frames, the frames'
// wiring, the start cap (0: none) and the start-up frames.
inline void StartFrameManager(CFrameMgr*& frameMgr, int addOnFrames, int cap) {
  CreateStockMgr();
  frameMgr = new CFrameMgr(theApp, KvcMgr());
  ASSERT_TRUE(frameMgr->Init(addOnFrames));
  WireMainFrames(*frameMgr);
  if (cap > 0) frameMgr->SetStartFrameCap(cap);
  ASSERT_TRUE(frameMgr->CreateMainFrames(0, nullptr));
}

// Creates the stock manager and a frame manager, starts it and opens `frames` main frames (0: as many as the
// monitors give). The test deletes the manager with CloseFrameManager.
inline void OpenFrameManager(CFrameMgr*& frameMgr, int frames) {
  StartFrameManager(frameMgr, 0, frames);
  if (::testing::Test::HasFatalFailure()) return;
  if (frames > 0) {
    ASSERT_EQ(frameMgr->GetMainFrameCount(), frames);
  }
}

inline void CloseFrameManager(CFrameMgr*& frameMgr) {
  if (frameMgr == nullptr) return;
  if (frameMgr->GetSafeHwnd() != nullptr) frameMgr->DestroyWindow();
  delete frameMgr;
  frameMgr = nullptr;
}

// A frame manager with its main frames in a program folder of its own: the main log read back, the login
// service reset, every modal answered OK and the monitors the test gives. TearDown ends it all in order.
class FrameMgrFolderTest : public ::testing::Test {
 protected:
  void StartFrames(const std::string& folder, std::vector<CRect> monitors, int frames) {
    programFolder_.emplace(folder);
    const std::filesystem::path dir = programFolder_->Path();
    ASSERT_TRUE(CConfig::SetBaseFolder(dir.string()));
    log_.emplace((dir / "Log").string());
    ASSERT_TRUE(log_->Opened());
    KVSTestReset();
    previousModal_ = SetModalResponder([](const ModalRequest&) { return IDOK; });
    CMonitor::SetSource([monitors] { return monitors; });
    ASSERT_TRUE(CMonitor::Init());
    OpenFrameManager(frameMgr_, frames);
  }
  void TearDown() override {
    CloseFrameManager(frameMgr_);
    SetModalResponder(previousModal_);
    CMonitor::SetSource({});
    theApp.ForgetRun();
    KVSTestReset();
    log_.reset();
    programFolder_.reset();
  }

  std::optional<TestProgramFolder> programFolder_;
  ScopedBaseFolder base_;
  std::optional<MainLogCapture> log_;
  CFrameMgr* frameMgr_ = nullptr;
  ModalResponder previousModal_;
};
