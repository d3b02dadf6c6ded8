// A command that reaches a main frame and that nothing on its road takes (the frame, the frame manager, the
// active document, the view and its content) is logged once as unknown; so is a command link whose name the
// command table does not hold. Taken commands and controls' notifications are never logged.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/UnknownCommands.h"
#include "frame/tests/PageTestSupport.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The frame manager's window: it takes the commands the frame sends it.
class TakingManagerWnd : public CWnd {
 protected:
  BOOL OnCommand(WPARAM, LPARAM) override { return TRUE; }
};

struct UnknownCase {
  const char* what;
  UINT id;
  LPARAM lParam;
  bool logged;
};

class UnknownCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "Log");
    ASSERT_TRUE(KVLogInit((dir_ / "Log").string(), 15, 0xFFFF, FALSE, TRUE, 0));
    ASSERT_TRUE(log_.storage((dir_ / "Log").string(), KVLOG_MAIN, "Kv", TRUE, FALSE));
    SetRegistryFolder(dir_.string());
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1280, 900)}; });
    ASSERT_TRUE(CMonitor::Init());
    RegisterPageViewClasses();
    ASSERT_TRUE(manager_.CreateHidden("UnknownCmdMgr"));
    MainFrameServices services;
    services.menus.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    services.login.isServiceConnected = [] { return true; };
    services.login.appInitDone = [] { return false; };
    services.manager.frameCount = [] { return 1; };
    services.manager.closingAll = [] { return true; };
    services.manager.frameManagerWindow = [this] { return manager_.GetSafeHwnd(); };
    services.menus.commandByName = [](const std::string& name, UINT* id) {
      if (name != "sz_Map_StatusBar") return false;
      *id = kStatusBarId;
      return true;
    };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    SetMainFrameServices(std::move(services));
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, "Software\\Veska\\Terminal\\UNKNOWNCMD\\1");
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    manager_.DestroyWindow();
    SetMainFrameServices({});
    CMonitor::SetSource({});
    SetRegistryFolder("");
    KVLogFini();
  }
  // The lines of the main log that call a command unknown and name it.
  int UnknownLines(const std::string& name) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(KVLogReadFile(log_.GetFilePath(), std::string(), lines, error)) << error;
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("unknown command") != std::string::npos && line.find(name) != std::string::npos;
    }));
  }

  TempFolder temp_{"unknown-cmd"};  // removed with what the test left in it
  const fs::path dir_ = temp_.Path();
  CKVLog log_;
  TakingManagerWnd manager_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(UnknownCommandsTest, ACommandNothingTakesIsLoggedOnceAndTakenOnesNever) {
  // The workspaces show the empty module: the command goes through the view to its content, which takes none.
  ASSERT_NE(frame_->GetActiveView(), nullptr);
  const UnknownCase cases[] = {
      {"nobody's command", 64321, 0, true},
      {"the same again", 64321, 0, true},
      {"a control's notification", 64322, 1, false},
      {"the frame's status bar", kStatusBarId, 0, false},
      {"the frame manager's schedule", ID_CMD_HISTORY_SCHEDULE, 0, false},
      {"a workspace", kCmdFirstWorkspace + 1, 0, false},
  };
  for (const UnknownCase& c : cases) frame_->SendMessage(WM_COMMAND, c.id, c.lParam);
  for (const UnknownCase& c : cases) {
    const std::vector<UINT> unknown = GetUnknownCommands();
    EXPECT_EQ(std::count(unknown.begin(), unknown.end(), c.id), c.logged ? 1 : 0) << c.what;
    EXPECT_EQ(UnknownLines(StrFormat("(%u)", c.id)), c.logged ? 1 : 0) << c.what;
  }
}

TEST_F(UnknownCommandsTest, ACommandLinkWithANameTheTableLacksIsLoggedOnce) {
  CCmdMgr& menus = frame_->GetCmdMgr(CMainFrame::kRegMainMenu);
  const UINT known = menus.AddCommand("command://sz_Map_StatusBar", "Status bar", "");
  const UINT unknown = menus.AddCommand("command://sz_Map_NoSuchCommand", "Nothing", "");
  // A name the table lacks leaves the text to be opened as a page link, which fails and says so.
  std::vector<std::string> shown;
  ResponderScope answers([&](const ModalRequest& request) {
    shown.push_back(request.text);
    return static_cast<int>(IDOK);
  });
  for (UINT id : {known, unknown, unknown}) frame_->SendMessage(WM_COMMAND, id, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frame_->IsStatusBarShown(); }, 5000));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("<35042>"), std::string::npos) << shown[0];
  EXPECT_EQ(UnknownLines("sz_Map_NoSuchCommand"), 1);
  EXPECT_EQ(UnknownLines("sz_Map_StatusBar"), 0);
  const std::vector<std::string> names = GetUnknownCommandNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "sz_Map_NoSuchCommand"), 1);
}

}  // namespace
