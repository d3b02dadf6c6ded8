// The log watcher and the MAC address dialog through the program's own start-up after the demo login: the Help
// menu's log watcher (1923) opens on the main log's file of today with the start-up's lines as rows, a line the
// program logs now arrives on top, and Enter in the name box keeps only the rows of the name typed; the main
// frame's 25178 shows the machine's adapters' addresses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/LogWatcherDlg.h"
#include "app/LogWatcherIds.h"
#include "app/kvApp.h"
#include "frame/FrameConstants.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Icon.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "util/MacInfoDlg.h"
#include "util/UtilConstants.h"

namespace demo_log_watcher_test {

TEST(DemoLogWatcherTest, TheLogWatcherFollowsTheMainLogOfToday) {
  DemoProgram program{"demo-log-watcher"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* manager = theApp.GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsCommandEnabled(ID_CMD_LOG_WATCHER));
  manager->SendMessage(WM_COMMAND, ID_CMD_LOG_WATCHER, 0);
  CLogWatcherDlg* dlg = manager->GetLogWatcherDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->IsWindowVisible());
  const std::string path = MainLog().GetFilePath();
  EXPECT_EQ(dlg->GetCurrentLogPath(), path);
  EXPECT_EQ(dlg->GetWindowText(), dlg->GetBaseCaption() + " - " + path);
  EXPECT_EQ(dlg->GetDlgItemText(IDC_LOGW_FOLDER), std::filesystem::path(path).parent_path().string());
  EXPECT_NE(path.find(program.Install().string()), std::string::npos) << "the installation's own log folder";
  CSizedListCtrl& list = dlg->GetList();
  ASSERT_GT(list.GetItemCount(), 0) << "the start-up's lines";
  EXPECT_EQ(list.GetItemText(0, kLogWatchColumnName), "KV");

  MainLog()(KVLOG_NOTICE).Write("the log watcher's demo line");
  // The running program may log more after the line, above it in the list: the line is found by its text.
  int row = -1;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        for (row = 0; row < list.GetItemCount(); ++row)
          if (list.GetItemText(row, kLogWatchColumnMessage) == "the log watcher's demo line") return true;
        return false;
      },
      kDemoWaitMs));
  EXPECT_EQ(list.GetItemText(row, kLogWatchColumnLevel), "warn");
  EXPECT_TRUE(PumpMessagesUntil([&] { return WriteWindowPicture(dlg, "log-watcher.png"); }, kDemoWaitMs));

  // Only another log's name: no row of the main log stays.
  CEdit* name = dlg->GetDlgItemAs<CEdit>(IDC_LOGW_NAME);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->TypeText("TS"));
  MSG enter{name->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
  EXPECT_TRUE(CWnd::WalkPreTranslateTree(&enter));
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_TRUE(dlg->IsWindowVisible());

  // Closed, the command shows it again, rows and all.
  dlg->GetDlgItemAs<CButton>(IDOK)->Click();
  EXPECT_FALSE(dlg->IsWindowVisible());
  manager->SendMessage(WM_COMMAND, ID_CMD_LOG_WATCHER, 0);
  EXPECT_TRUE(dlg->IsWindowVisible());
}

TEST(DemoLogWatcherTest, MinimisedTheLogWatcherShowsTheProgramsIconAndItsCommandRestoresIt) {
  DemoProgram program{"demo-log-watcher-icon"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* manager = theApp.GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  manager->SendMessage(WM_COMMAND, ID_CMD_LOG_WATCHER, 0);
  CLogWatcherDlg* dlg = manager->GetLogWatcherDlg();
  ASSERT_NE(dlg, nullptr);
  const HICON programIcon = LoadResIcon(IDR_MAINFRAME);
  ASSERT_NE(programIcon, nullptr) << "the installation's program icon";
  EXPECT_EQ(GetWindowIcon(dlg, TRUE), programIcon);
  EXPECT_EQ(GetWindowIcon(dlg, FALSE), programIcon);
  dlg->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return dlg->IsIconic() != FALSE; }, kDemoWaitMs));
  manager->SendMessage(WM_COMMAND, ID_CMD_LOG_WATCHER, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return dlg->IsIconic() == FALSE; }, kDemoWaitMs));
  EXPECT_TRUE(dlg->IsWindowVisible());
}

TEST(DemoLogWatcherTest, TheMainFramesMacCommandShowsTheAdaptersAddresses) {
  DemoProgram program{"demo-mac-info"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  std::string shown = "not opened";
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CMacInfoDlg*>(request.dialog);
    if (dialog == nullptr) return AnswerDemoStart(request);
    dialog->SetDlgItemText(IDC_MAC_INFO_TEXT, "not filled");
    PumpMessagesUntil([&] { return dialog->GetDlgItemText(IDC_MAC_INFO_TEXT) != "not filled"; }, kDemoWaitMs);
    shown = dialog->GetDlgItemText(IDC_MAC_INFO_TEXT);
    return static_cast<int>(IDOK);
  });
  frame->SendMessage(WM_COMMAND, ID_CMD_FORWARD_25178, 0);
  std::string lines;  // the box keeps its lines without the carriage returns
  for (char c : CMacInfoDlg::AddressText())
    if (c != '\r') lines += c;
  EXPECT_EQ(shown, lines);
}

}  // namespace demo_log_watcher_test
