#include "app/KvcMgr.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <new>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/CmdParser.h"
#include "app/FrameMgr.h"
#include "app/ProcessInfo.h"
#include "ext/base/KvcUtil.h"
#include "app/WebLaunchOption.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "app/ProgramFacts.h"
#include "ext/base/RcFile.h"
#include "frame/SplashWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "ext/marketdata/HQObj.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "util/SignedProgram.h"
#include "trade/LoginInfo.h"

namespace {
std::atomic<bool> g_serviceThreadLeftRunning{false};
}  // namespace

CKvcMgr& KvcMgr() { return *g_pKvcMgr; }

CKvcMgr::CKvcMgr(IProgramFacts& program) : program_(program) {
  for (CMgrObj* mgr : std::initializer_list<CMgrObj*>{&mgrKvs_, &mgrHq_, &mgrHV2_, &mgrMsg_, &mgrDde_, &mgrAlert_,
                                                      &mgrNEB_, &mgrHqQuote_, &mgrRTD_})
    mgr->SetHost(&host_);
  // The login drives the data service; every data notification reaches the DDE, alert and spreadsheet managers.
  mgrKvs_.SetDataService(&mgrHq_);
  mgrKvs_.SetOrderReturnService(&mgrNEB_);
  mgrKvs_.SetMessageService(&mgrMsg_);
  // The trade bridge binds the trade-message channel and, in a trade edition, hands its login to the data service.
  mgrHV2_.SetMsgMgr(&mgrMsg_);
  mgrMsg_.SetBridge(&mgrHV2_);
  mgrHV2_.SetDataService(&mgrHq_);
  mgrHq_.SetQuoteListeners({&mgrDde_, &mgrAlert_, &mgrRTD_});
}

CKvcMgr::~CKvcMgr() {
  // A thread still running here was already reported; never join or destroy a joinable thread under it.
  if (serviceThread_.joinable()) serviceThread_.detach();
}

bool CKvcMgr::ServiceThreadLeftRunning() { return g_serviceThreadLeftRunning; }

void CKvcMgr::Renew() {
  if (g_serviceThreadLeftRunning) return;
  // The object is made again where it stands, over the same program: what holds the program's manager or one of
  // its services keeps a valid address.
  CKvcMgr* host = g_pKvcMgr;
  IProgramFacts& program = host->program_;
  host->~CKvcMgr();
  new (host) CKvcMgr(program);
}

void CKvcMgr::NotifyPhase(const CMgrObj& mgr, MgrPhase phase) {
  static constexpr const char* kPhaseNames[] = {"InitPre", "InitPos", "TermPre", "TermPos"};
  MainLog()(kLogTrace).Write("CKvcMgr %s %s", kPhaseNames[static_cast<int>(phase)], mgr.GetName().c_str());
}

BOOL CKvcMgr::InitPre(CFrameMgr* frameMgr) {
  frameMgr_ = frameMgr;
  InitLoginInfo();
  char ip[128];
  if (CKvcUtil::GetLocalIP(ip, sizeof ip)) localIP_ = ip;
  BuildIdentityTexts();
  FillManagerList();
  return RunInitPre();
}

void CKvcMgr::InitLoginInfo() {
  loginInfo_ = std::make_unique<CLoginInfo>();
  loginInfo_->SetPath(CKvcUtil::GetModulePath(nullptr));
  loginInfo_->Init();
}

void CKvcMgr::BuildIdentityTexts() {
  const IProgramFacts& app = program_;
  kvsRegPath_ = StrFormat("Software\\%s\\%s\\%s\\%s", app.GetCompanyKey().c_str(), app.GetProductKey().c_str(),
                          app.GetEditionCode().c_str(), "Kvs");
  identity_ = StrFormat("%s,%s,%s", app.GetVersionLong().c_str(), app.GetLangText().c_str(), app.GetEditionCode().c_str());
  identityLangCode_ =
      StrFormat("%s,%s,%s", app.GetVersionLong().c_str(), app.GetLang().c_str(), app.GetEditionCode().c_str());
}

void CKvcMgr::FillManagerList() {
  // The list order differs from the member order on purpose: alert before DDE, messages after DDE.
  managers_ = {&mgrKvs_, &mgrHq_, &mgrHV2_, &mgrAlert_, &mgrDde_, &mgrMsg_, &mgrNEB_, &mgrHqQuote_, &mgrRTD_};
}

BOOL CKvcMgr::RunInitPre() {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    startResult_ = 0;
    termRequested_ = initDone_ = termDone_ = threadEnded_ = startFailed_ = false;
  }
  serviceThread_ = std::thread(&CKvcMgr::ServiceThreadProc, this);

  // The main thread keeps answering cross-thread sends and painting (the splash) while it waits.
  WaitHandlingSends([this] {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return initDone_;
  });

  int result;
  bool failed;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    result = startResult_;
    failed = startFailed_;
  }
  if (result != 1) {
    // After a failed or ended start the service thread runs every TermPos by itself; wait for that before the
    // caller goes on to TermPre, so the two phases never overlap.
    WaitHandlingSends([this] {
      std::lock_guard<std::mutex> lock(stateMutex_);
      return termDone_;
    });
    if (failed) ShowStartFailure();
  }
  return result == 1 ? TRUE : FALSE;
}

void CKvcMgr::ShowStartFailure() {
  std::string text = FormatResource(LoadString(IDS_START_FAILED), {LoadString(IDS_APP_TITLE)});
  ShowTopMessage(text, nullptr, MB_ICONHAND | MB_SYSTEMMODAL);
}

void CKvcMgr::ServiceThreadProc() {
  int keepRunning = 1;
  int result = 1;
  bool failed = false;
  for (CMgrObj* mgr : managers_) {
    NotifyPhase(*mgr, MgrPhase::InitPre);
    if (!mgr->InitPre(&keepRunning)) {
      MainLog()(kLogFailure).Write("CKvcMgr InitPre Failed: %s", mgr->GetName().c_str());
      failed = true;
      result = 0;
      break;
    }
    // A manager that cleared keep-running ends the start quietly; later managers still run theirs.
    if (keepRunning == 0) result = 0;
  }
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    startResult_ = result;
    startFailed_ = failed;
    initDone_ = true;
  }
  stateChanged_.notify_all();

  if (result == 1) {
    std::unique_lock<std::mutex> lock(stateMutex_);
    stateChanged_.wait(lock, [this] { return termRequested_; });
  }

  // Every manager of the list stops, including those whose InitPre failed or never ran.
  for (auto it = managers_.rbegin(); it != managers_.rend(); ++it) {
    NotifyPhase(**it, MgrPhase::TermPos);
    (*it)->TermPos();
  }
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    termDone_ = true;
  }
  stateChanged_.notify_all();
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    threadEnded_ = true;
  }
  stateChanged_.notify_all();
}

BOOL CKvcMgr::InitPos(CFrameMgr* frameMgr) {
  frameMgr_ = frameMgr;
  for (CMgrObj* mgr : managers_) {
    NotifyPhase(*mgr, MgrPhase::InitPos);
    if (!mgr->InitPos(frameMgr)) {
      MainLog()(kLogFailure).Write("CKvcMgr::InitPos Failed: %s\n", mgr->GetName().c_str());
      CloseSplash();
      ShowStartFailure();
      return FALSE;
    }
  }
  HQServerOK();
  return TRUE;
}

void CKvcMgr::DetachFrameMgr(const CFrameMgr* frameMgr) {
  if (frameMgr_ == frameMgr) frameMgr_ = nullptr;
}

void CKvcMgr::Term() {
  for (auto it = managers_.rbegin(); it != managers_.rend(); ++it) {
    NotifyPhase(**it, MgrPhase::TermPre);
    (*it)->TermPre();
  }
  StopServiceThread();
  managers_.clear();
}

void CKvcMgr::StopServiceThread() {
  if (!serviceThread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    termRequested_ = true;
  }
  stateChanged_.notify_all();
  // A TermPos that never returns keeps the caller here: the managers' libraries must be finished before exit.
  WaitHandlingSends([this] {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return termDone_;
  });
  std::unique_lock<std::mutex> lock(stateMutex_);
  bool ended = stateChanged_.wait_for(lock, std::chrono::milliseconds(kServiceThreadEndWaitMs),
                                      [this] { return threadEnded_; });
  lock.unlock();
  if (ended) {
    serviceThread_.join();
    return;
  }
  // No thread can be killed safely: leave it, and have the process end without static destructors.
  MainLog()(kLogFailure).Write("CKvcMgr::StopServiceThread service thread still running after %d ms",
                  kServiceThreadEndWaitMs);
  serviceThread_.detach();
  g_serviceThreadLeftRunning = true;
}

void CKvcMgr::PurgeFiles(const std::string& folder, const std::string& pattern, BOOL withSubFolders) {
  std::time_t cutOff = std::time(nullptr) - static_cast<std::time_t>(kPurgeAgeDays) * 24 * 60 * 60;
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  // Sub-folders are looked for among all entries; files only among those matching the pattern.
  for (const FileFindData& entry : FindFiles(base, "*")) {
    if (!entry.status.isFolder || !withSubFolders) continue;
    std::string sub = base + entry.name + "/";
    PurgeFiles(sub, pattern, TRUE);
    if (IsFolderEmpty(sub.c_str())) RemoveFolder(sub);
  }
  for (const FileFindData& entry : FindFiles(base, pattern.empty() ? "*.*" : pattern)) {
    if (entry.status.isFolder) continue;
    // A file's age counts from when it came to be: its birth time, or its last write when that is older (a
    // file restored from a backup keeps its older time). A file that cannot be removed waits for the next start.
    std::time_t born = std::min(entry.status.creationTime, entry.status.lastWriteTime);
    if (born < cutOff) RemoveFile(base + entry.name);
  }
}

void CKvcMgr::ResetAlertFolders() {
  const BOOL perUser = g_pSysParam != nullptr && g_pSysParam->GetSaveSettingByAcc();
  mgrAlert_.ResetFolder(CConfig::GetUserDataPath(), CConfig::GetUserPath(perUser) + "/Sound/");
}

BOOL CKvcMgr::IsFolderEmpty(const char* folder) { return FindFiles(folder, "*").empty() ? TRUE : FALSE; }

void CKvcMgr::ShowSplash(BOOL closing) {
  CloseSplash();
  UINT posId = closing ? IDS_SPLASH_POS_CLOSE : IDS_SPLASH_POS_START;
  int x = 0, y = 0;
  if (std::sscanf(LoadString(posId).c_str(), "%d,%d", &x, &y) < 2) {
    x = closing ? kSplashCloseX : kSplashStartX;
    y = closing ? kSplashCloseY : kSplashStartY;
  }
  SplashSettings settings;
  settings.bitmapId = closing ? IDB_SPLASH_CLOSE : IDB_SPLASH_START;
  settings.transparent = kSplashTransparent;
  settings.textColor = kSplashTextColor;
  if (closing) {
    settings.textRect = CRect(x, y, x + kSplashCloseTextWidth, y + kSplashCloseTextHeight);
    settings.text = LoadString(IDS_SPLASH_CLOSE_TEXT);
    settings.watchdogMs = kSplashWatchdogMs;
    settings.minimiseAfterSeconds = kSplashCloseMinimiseSeconds;
  } else {
    settings.textRect = CRect(x, y + kSplashStartTextTop, x + kSplashStartTextWidth, y + kSplashStartTextBottom);
    settings.text = StrFormat("%s\n%s %s", LoadString(IDS_SPLASH_START_TEXT).c_str(),
                              LoadString(IDS_APP_TITLE).c_str(), program_.GetVersionLong().c_str());
  }
  splash_ = std::make_unique<CSplashWnd>(settings);
  if (!splash_->Create()) {
    MainLog()(kLogFailure).Write("CKvcMgr::ShowSplash splash window not created");
    splash_.reset();
  }
}

void CKvcMgr::CloseSplash() {
  if (!splash_) return;
  splash_->Close();
  splash_.reset();
}

void CKvcMgr::RunExitInstaller() {
  const std::string& image = program_.GetInstallerImage();
  if (image.empty()) return;
  MainLog()(kLogInfo).Write("Kvc: Exec Image %s\n", image.c_str());
  // Checked again as it starts, in a copy no one else can reach: what was checked is what runs.
  std::string reason;
  if (CSignedProgram(CSignedProgram::DefaultSigner()).Start(image, {}, &reason) < 0)
    MainLog()(kLogFailure).Write("Kvc: Exec Image failed %s: %s", image.c_str(), reason.c_str());
}

BOOL CKvcMgr::HandleYVLCmd() {
  return HandleWebLaunchOptions(program_.GetCommandLine(), frameMgr_ != nullptr ? frameMgr_->GetSafeHwnd() : nullptr);
}
