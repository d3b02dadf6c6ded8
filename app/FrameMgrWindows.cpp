// The frame manager's own windows: the communication-status window with its network test and server-group
// change, the user-information window and the log watcher. Made at Init, shown on command, their windows gone before the service managers end.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CommStatusDlg.h"
#include "app/CommStatusIds.h"
#include "app/AppUpdates.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/NoticePopupConstants.h"
#include "app/LogWatcherDlg.h"
#include "app/LogWatcherIds.h"
#include "app/ProgramFacts.h"
#include "app/UserInfoDlg.h"
#include "app/UserInfoIds.h"
#include "config/UserSettings.h"
#include "platform/core/FileSystem.h"
#include "ext/login/KvsProxy.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "services/ServerGroupChangeSvcImpl.h"
#include "util/WebLinks.h"


namespace {

// The maker's log-sending tool in the program folder and its one argument, the user's login name after it.
constexpr const char* kLogSenderTool = "kvUlvar";
constexpr const char* kLogSenderUserArg = "/UserID=";

}  // namespace

void CFrameMgr::CreateOwnWindows() {
  CommStatusSources sources;
  sources.systemStatus = [this] { return hqSystemStatus_; };
  sources.loginServer = [this](std::string& server, std::string& path) -> BOOL {
    // A trade edition logs in through the trade bridge: its server, else the last one the user's settings kept.
    if (program_.IsTradeEdition()) {
      CMgrHV2* bridge = services_.GetMgrHV2();
      return bridge != nullptr &&
             (bridge->GetServerAddress(0, server, path, FALSE) || bridge->GetServerAddress(0, server, path, TRUE));
    }
    return services_.GetMgrKvs()->GetServerText(server, path);
  };
  commStatusDlg_ = std::make_unique<CCommStatusDlg>(
      std::move(sources), std::make_shared<CServerGroupChangeSvcImpl>(services_.GetMgrHq()), this);
  UserVersionHooks versions;
  versions.apps = [this] { return appUpdates_.get(); };
  versions.downloadFolder = [] { return ResolveAppPath(kUpdateDownloadFolder); };
  versions.install = [this](const std::string& path, BOOL ask, CWnd* owner) {
    return RunUpdateInstaller(path, ask, owner);
  };
  versions.checkVersions = [this] {
    if (CMgrKvs* login = services_.GetMgrKvs()) login->VersionCheck();
  };
  userInfoDlg_ = std::make_unique<CUserInfoDlg>(std::move(versions), this);
  logWatcherDlg_ = std::make_unique<CLogWatcherDlg>(MainLog(), KVLOG_MAIN, CLogWatchReader::Clock(), this);
  AddConnStateListener([this](int state, const std::string& /*toolTip*/, const std::string& /*notice*/) {
    if (commStatusDlg_ != nullptr) commStatusDlg_->SetConnState(state, GetStateText(state));
  });
}

void CFrameMgr::ShowCommStatus() {
  const bool first = commStatusDlg_ != nullptr && commStatusDlg_->GetSafeHwnd() == nullptr;
  if (ShowToolWindow(commStatusDlg_.get(), IDD_COMM_STATUS) && first) commStatusDlg_->CenterWindow();
}

void CFrameMgr::ShowUserInfo() {
  if (!ShowToolWindow(userInfoDlg_.get(), IDD_USER_INFO)) return;
  userInfoDlg_->RefreshUserName();
  userInfoDlg_->RefreshPage();
}

void CFrameMgr::ShowVersionPage(int action) {
  ShowUserInfo();
  if (userInfoDlg_ != nullptr && userInfoDlg_->GetSafeHwnd() != nullptr) userInfoDlg_->ShowVersionPage(action);
}

void CFrameMgr::OnVersionNotice(int found) {
  if (CUserVerDlg* page = userInfoDlg_ != nullptr ? userInfoDlg_->GetVersionPage() : nullptr)
    page->OnVersionNotice(found);
}

void CFrameMgr::ShowLogWatcher() { ShowToolWindow(logWatcherDlg_.get(), IDD_LOG_WATCHER); }

void CFrameMgr::DestroyOwnWindows() {
  if (logWatcherDlg_ != nullptr && logWatcherDlg_->GetSafeHwnd() != nullptr) logWatcherDlg_->DestroyWindow();
  if (userInfoDlg_ != nullptr && userInfoDlg_->GetSafeHwnd() != nullptr) userInfoDlg_->DestroyWindow();
  if (commStatusDlg_ != nullptr && commStatusDlg_->GetSafeHwnd() != nullptr) commStatusDlg_->DestroyWindow();
}

const AppUpdateEntry* CFrameMgr::GetAppEntry(int entry) const {
  if (appUpdates_ == nullptr || entry < 0 || entry >= static_cast<int>(appUpdates_->Entries().size())) return nullptr;
  return &appUpdates_->Entries()[static_cast<size_t>(entry)];
}

BOOL CFrameMgr::ResolveAppEntry(int entry, std::string* path, std::string* reason) const {
  const AppUpdateEntry* app = GetAppEntry(entry);
  if (app == nullptr) {
    *reason = "no such entry";
    return FALSE;
  }
  if (!CAppUpdates::ResolveExecutable(*app, GetInstallFolder(), path, reason)) return FALSE;
  std::error_code error;
  if (std::filesystem::equivalent(*path, GetProgramFile(), error)) {
    *reason = "it is this program";
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameMgr::RunAppEntry(int entry) {
  const AppUpdateEntry* app = GetAppEntry(entry);
  if (app == nullptr) {
    LogNotAvailable("application menu entry", ID_CMD_APP_RUN_FIRST + static_cast<UINT>(entry));
    return FALSE;
  }
  std::string path, reason;
  if (!ResolveAppEntry(entry, &path, &reason)) {
    MainLog()(kLogFailure).Write("CFrameMgr the application %s is refused: %s (%s)", app->key.c_str(),
                                 reason.c_str(), app->executable.c_str());
    return FALSE;
  }
  MainLog()(kLogInfo).Write("CFrameMgr runs the application %s: %s", app->key.c_str(), path.c_str());
  return KVSWinExec(app->key, path, {});
}

std::vector<std::pair<UINT, std::string>> CFrameMgr::GetRunnableAppEntries() const {
  std::vector<std::pair<UINT, std::string>> entries;
  for (int entry = 0; entry <= static_cast<int>(ID_CMD_APP_RUN_LAST - ID_CMD_APP_RUN_FIRST); ++entry) {
    std::string path, reason;
    const AppUpdateEntry* app = GetAppEntry(entry);
    if (app != nullptr && ResolveAppEntry(entry, &path, &reason))
      entries.emplace_back(ID_CMD_APP_RUN_FIRST + static_cast<UINT>(entry), app->name.empty() ? app->key : app->name);
  }
  return entries;
}

BOOL CFrameMgr::RunAppEntryHelp(int entry) {
  const AppUpdateEntry* app = GetAppEntry(entry);
  std::string program, reason;
  // The help file lies beside the entry's program, which must be one of the installation (this program's own
  // entry too: its help is this program's).
  if (app != nullptr && CAppUpdates::ResolveExecutable(*app, GetInstallFolder(), &program, &reason)) {
    const std::string help =
        (std::filesystem::path(program).parent_path() / CAppUpdates::ChooseHelpFile(*app)).string();
    if (PathExists(help) && OpenFileWithDefaultHandler(help)) {
      MainLog()(kLogInfo).Write("CFrameMgr opens the help of %s: %s", app->key.c_str(), help.c_str());
      return TRUE;
    }
    reason = "no help file " + help;
  } else if (app == nullptr) {
    reason = "no such entry";
  }
  MainLog()(kLogInfo).Write("CFrameMgr the help of application entry %d: %s; the program's help instead", entry,
                            reason.c_str());
  SendMessage(WM_COMMAND, ID_CMD_HELP, 0);
  return FALSE;
}

std::string CFrameMgr::GetHelpBookPath() const { return GetInstallFolder() + "/" + kProgramHelpBook; }

BOOL CFrameMgr::OpenHelpBook() {
  const std::string path = GetHelpBookPath();
  if (!PathExists(path) || !OpenFileWithDefaultHandler(path)) {
    MainLog()(kLogFailure).Write("CFrameMgr the help book of %s does not open: %s", program_.GetEditionCode().c_str(),
                                 path.c_str());
    return FALSE;
  }
  MainLog()(kLogInfo).Write("CFrameMgr opens the help book of %s: %s", program_.GetEditionCode().c_str(), path.c_str());
  return TRUE;
}

std::string CFrameMgr::GetLogSenderPath() const { return GetInstallFolder() + "/" + kLogSenderTool; }

BOOL CFrameMgr::CanSendLogs() const {
  const std::string path = GetLogSenderPath();
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0 ? TRUE : FALSE;
}

BOOL CFrameMgr::SendLogs() {
  if (!CanSendLogs()) {
    LogNotAvailable("log sending tool", ID_CMD_LOG_SENDING);
    return FALSE;
  }
  // The login name is one argument of its own: whatever it holds never becomes a further argument or a command.
  if (!KVSWinExec(kLogSenderTool, GetLogSenderPath(), {kLogSenderUserArg + GetUserSettings().LoginName()})) {
    MainLog()(kLogFailure).Write("CFrameMgr the log sending tool cannot start");
    return FALSE;
  }
  return TRUE;
}
