// The installed applications' entries run only a program of the installation: an entry's Executable resolves
// (relative to the installation, links followed) to an executable regular file inside it, or it is refused with
// its reason; through the program's start-up the tray icon's menu lists the entries that may run, and choosing
// one (command 1900 + n) starts its program without a shell or arguments; a refused entry's command is greyed,
// not listed, starts nothing and is logged.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/AppLogs.h"
#include "app/AppUpdates.h"
#include "app/FrameMgr.h"
#include "app/ShellConstants.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"
#include "util/tests/MarkerScript.h"

namespace app_entry_run_test {

std::string MakeProgram(const std::filesystem::path& path, const std::string& body, bool executable) {
  std::filesystem::create_directories(path.parent_path());
  WriteFileAtomic(path.string(), body);
  ::chmod(path.c_str(), executable ? 0755 : 0644);
  return path.string();
}

TEST(AppEntryRunTest, AnEntryRunsOnlyAnExecutableFileOfTheInstallation) {
  TempFolder folder{"app-entry"};
  const std::filesystem::path install = folder / "install";
  const std::filesystem::path outside = folder / "outside";
  MakeProgram(install / "tools" / "viewer", "#!/bin/sh\n", true);
  MakeProgram(install / "notes.txt", "text", false);
  MakeProgram(outside / "evil", "#!/bin/sh\n", true);
  std::filesystem::create_symlink(outside / "evil", install / "link-out");
  std::filesystem::create_symlink(install / "tools" / "viewer", install / "link-in");
  struct Case {
    std::string executable;
    bool runs;
    std::string resolved;  // when it runs
  };
  const Case cases[] = {
      {"tools/viewer", true, (install / "tools" / "viewer").string()},
      {(install / "tools" / "viewer").string(), true, (install / "tools" / "viewer").string()},
      {"link-in", true, (install / "tools" / "viewer").string()},
      {"tools/../tools/viewer", true, (install / "tools" / "viewer").string()},
      {"../outside/evil", false, ""},
      {(outside / "evil").string(), false, ""},
      {"link-out", false, ""},
      {"notes.txt", false, ""},
      {"tools", false, ""},
      {"missing", false, ""},
      {".", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    AppUpdateEntry entry;
    entry.key = "APP";
    entry.executable = c.executable;
    std::string path, reason;
    EXPECT_EQ(CAppUpdates::ResolveExecutable(entry, install.string(), &path, &reason) != FALSE, c.runs)
        << c.executable << ": " << reason;
    if (c.runs) {
      EXPECT_EQ(path, c.resolved) << c.executable;
    } else {
      EXPECT_FALSE(reason.empty()) << c.executable;
    }
  }
}

TEST(AppEntryRunTest, TheEntrysCommandStartsItsProgramAndARefusedOneIsGreyedAndLogged) {
  DemoProgram program{"demo-app-entry"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* manager = program.FrameMgr();
  ASSERT_NE(manager, nullptr);
  const std::filesystem::path marker = program.Root() / "ran";
  const std::filesystem::path tool = program.Install() / "Apps" / "viewer";
  MakeProgram(tool, MarkerScript(marker.string(), true), true);
  const std::filesystem::path outside = program.Root() / "elsewhere";
  MakeProgram(outside, MarkerScript((program.Root() / "outside-ran").string()), true);
  CAppUpdates& apps = manager->GetAppUpdates();
  const int first = static_cast<int>(apps.Entries().size());
  ASSERT_LT(first + 1, static_cast<int>(ID_CMD_APP_RUN_LAST - ID_CMD_APP_RUN_FIRST));
  AppUpdateEntry viewer;
  viewer.key = "VIEWER";
  viewer.name = "Viewer";
  viewer.executable = "Apps/viewer";
  apps.Add(viewer);
  AppUpdateEntry foreign;
  foreign.key = "FOREIGN";
  foreign.executable = outside.string();
  apps.Add(foreign);
  const UINT runViewer = ID_CMD_APP_RUN_FIRST + static_cast<UINT>(first);
  const UINT runForeign = runViewer + 1;

  EXPECT_TRUE(manager->IsCommandEnabled(runViewer));
  EXPECT_FALSE(manager->IsCommandEnabled(runForeign));
  // The tray icon's menu lists the entry that may run, under its name, and neither the refused one nor this
  // program's own entry; choosing it runs it.
  std::vector<std::pair<UINT, std::string>> listed;
  const int before = manager->GetPopupListRequests();
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    // The entries stand in the applications' pop-up (control 1900).
    const int at = menu.FindPopupControl(ID_CMD_APP_RUN_FIRST);
    const CMenu* apps = at >= 0 ? menu.GetSubMenu(at) : nullptr;
    for (int i = 0; apps != nullptr && i < apps->GetMenuItemCount(); ++i) {
      const UINT id = apps->GetMenuItemID(i);
      if (id >= ID_CMD_APP_RUN_FIRST && id <= ID_CMD_APP_RUN_LAST)
        listed.emplace_back(id, apps->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    }
    return runViewer;
  });
  manager->SendMessage(WM_TRAY_NOTIFY, 0, WM_RBUTTONUP);
  EXPECT_TRUE(PumpMessagesUntil([&] { return manager->GetPopupListRequests() > before; }, kDemoWaitMs));
  CMenu::SetTrackResponder(previous);
  // Beside it the application the demo installation lays beside the terminal.
  int demo = -1;
  for (int n = 0; n < first; ++n)
    if (apps.Entries()[static_cast<size_t>(n)].key == "LOGFOLDER") demo = n;
  ASSERT_GE(demo, 0);
  EXPECT_EQ(listed, (std::vector<std::pair<UINT, std::string>>{
                        {ID_CMD_APP_RUN_FIRST + static_cast<UINT>(demo), "日誌資料夾"}, {runViewer, "Viewer"}}));
  std::string ran;
  ASSERT_TRUE(PumpMessagesUntil([&] { return ReadFileContent(marker.string(), &ran); }, kDemoWaitMs));
  // Started as the installation's own file, with no argument.
  EXPECT_EQ(ran, std::filesystem::weakly_canonical(tool).string() + "\n0\n");

  // Run anyway (as a stale menu could), the refused entry starts nothing and says why.
  EXPECT_FALSE(manager->RunAppEntry(first + 1));
  EXPECT_FALSE(PathExists((program.Root() / "outside-ran").string()));
  std::string log;
  ASSERT_TRUE(ReadFileContent(MainLog().GetFilePath(), &log));
  EXPECT_NE(log.find("the application FOREIGN is refused: the program lies outside the installation"),
            std::string::npos);
}

}  // namespace app_entry_run_test
