// The frame manager's update path: the installed applications and the versions offered for them, the update
// notice at the screen's corner, the installer an update downloaded (run only after the downloaded-program
// check) and the modal notice that this version may no longer log in.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppUpdates.h"
#include "app/UserInfoIds.h"
#include "app/AppWindows.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/NoticePopupConstants.h"
#include "app/ProgramFacts.h"
#include "app/UserVerForceDlg.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "util/SignedProgram.h"

void CFrameMgr::LoadAppUpdates() {
  appUpdates_ = std::make_unique<CAppUpdates>();
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string key =
      StrFormat("Software\\%s\\%s\\AppList", program_.GetCompanyKey().c_str(), program_.GetProductKey().c_str());
  if (store != nullptr) {
    store->Refresh();
    appUpdates_->Load(*store, key);
  }
  // The service asks for the installed versions from here on.
  std::vector<CMgrKvs::InstalledApp> installed;
  for (const AppUpdateEntry& entry : appUpdates_->Entries()) installed.push_back({entry.key, entry.version, entry.lang, entry.file});
  if (CMgrKvs* login = services_.GetMgrKvs()) login->SetInstalledApps(std::move(installed));
}

int CFrameMgr::CheckAppVersions(const std::string& xml) {
  if (appUpdates_ == nullptr) return 0;
  const int taken = appUpdates_->CheckVersions(xml);
  if (taken > 0) MainLog()(kLogInfo).Write("CFrameMgr a trade server offers %d newer application versions", taken);
  return taken;
}

int CFrameMgr::ShowUpdateNotice() {
  CMgrKvs* login = services_.GetMgrKvs();
  if (appUpdates_ == nullptr || login == nullptr) return 0;
  // An installer downloaded earlier raises its application's level to 2.
  appUpdates_->ScanDownloads(ResolveAppPath(kUpdateDownloadFolder));
  bool found = false;
  std::string texts;
  std::string version;
  for (AppUpdateEntry& entry : appUpdates_->Entries()) {
    if (entry.installedCount <= 0) continue;
    std::string newest, path, url, extra;
    if (!login->FindNewestVersion(entry.key, newest, path, url, extra)) continue;
    if (entry.Offer(newest, entry.lang, url)) {
      entry.text = extra;
      version = newest;
      found = true;
    }
    if (!extra.empty()) texts += (texts.empty() ? "" : "\r\n") + extra;
  }
  if (!found) return 0;
  const int level = appUpdates_->HighestLevel();
  MainLog()(kLogInfo).Write("CFrameMgr update %s offered (level %d)", version.c_str(), level);
  CloseNoticePopup();
  NoticePopupSettings& notice = noticeSettings_;
  notice.kind = kNoticeKindUpdate;
  notice.text = texts.empty() ? LoadString(IDS_UPDATE_NOTICE_TEXT) + "\r\n" + LoadString(IDS_UPDATE_NOTICE_TEXT2) : texts;
  notice.second = LoadString(IDS_UPDATE_LINK_FIRST + static_cast<UINT>(level));
  notice.showDelay = kNoticeShowDelayMs;
  notice.linkId = ID_NOTICE_UPDATE_FIRST + level;
  notice.third = version;
  ShowNoticePopup();
  return 1;
}

BOOL CFrameMgr::RunUpdateInstaller(const std::string& path, BOOL ask, CWnd* owner) {
  CWnd* over = owner != nullptr ? owner : this;
  if (ask && ShowMessageID(over, IDS_UPDATE_ASK_INSTALL, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return FALSE;
  if (path.empty()) return FALSE;
  // A program that came over the network runs only when its signature by the update signer verifies.
  std::string reason = "the file is missing";
  if (PathExists(path) && CSignedProgram(CSignedProgram::DefaultSigner()).Verify(path, &reason)) {
    program_.SetInstallerImage(path);
    MainLog()(kLogInfo).Write("CFrameMgr the update %s runs when the program ends", path.c_str());
    PostMessage(WM_COMMAND, ID_CMD_EXIT, 0);
    return TRUE;
  }
  MainLog()(kLogFailure).Write("CFrameMgr the update %s is refused: %s", path.c_str(), reason.c_str());
  MessageBoxA(over->GetSafeHwnd(), FormatResource(LoadString(IDS_UPDATE_CANNOT_INSTALL), {path}),
              LoadString(IDS_NOTICE_APP_TITLE), MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
  return FALSE;
}

BOOL CFrameMgr::ShowForcedVersionDialog() {
  std::string text;
  if (program_.IsTradeEdition()) {
    if (CMgrHV2* bridge = services_.GetMgrHV2()) text = bridge->GetLastError();
  } else {
    text = KVSLastError();
  }
  if (text.empty()) text = LoadString(IDS_FORCED_VERSION_TEXT);
  CUserVerForceDlg dialog(this);
  dialog.SetNoticeText(text);
  Disconnect(kForcedVersionDisconnectMode);
  SetForegroundWindow();
  const INT_PTR answer = RunModal(&dialog);
  MainLog()(kLogInfo).Write("CFrameMgr the forced-version notice ended with %d", static_cast<int>(answer));
  if (answer != IDOK) return FALSE;
  // Accepted: the update page fetches the required version.
  ShowVersionPage(kUserVerActionDownload);
  return TRUE;
}
