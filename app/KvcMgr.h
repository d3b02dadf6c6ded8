#pragma once
// The service-manager host: owns the nine service managers and runs their two-phase start and stop, the first
// phase on a service thread while the main thread waits, the second on the main thread; also keeps the identity
// texts handed to the service libraries, the login-server configuration, the start splash and the purge of old
// files at start.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AppServiceHost.h"
#include "platform/core/WinTypes.h"
#include "services/MgrAlert.h"
#include "services/MgrDde.h"
#include "services/MgrHV2.h"
#include "services/MgrHq.h"
#include "services/MgrHqQuote.h"
#include "services/MgrKvs.h"
#include "services/MgrMsg.h"
#include "services/MgrNEB.h"
#include "services/MgrRTD.h"

class CFrameMgr;
class CLoginInfo;
class CSplashWnd;
class CWnd;
class IProgramFacts;

// A phase of a manager's start or stop, as reported to a phase listener.
enum class MgrPhase { InitPre, InitPos, TermPre, TermPos };

class CKvcMgr {
 public:
  // Start-up hands the host what it reads of the program; the program outlives it.
  explicit CKvcMgr(IProgramFacts& program);
  virtual ~CKvcMgr();
  CKvcMgr(const CKvcMgr&) = delete;
  CKvcMgr& operator=(const CKvcMgr&) = delete;

  // Prepares the identity texts and the login configuration, then runs every manager's InitPre on the service
  // thread. FALSE when a manager failed or asked the program to end. The frame manager (null in a test without
  // one) is what the managers' host reaches from then on.
  BOOL InitPre(CFrameMgr* frameMgr);
  // Main thread: every manager's InitPos with the frame manager's window as parent, in list order.
  BOOL InitPos(CFrameMgr* frameMgr);
  // The frame manager the host reaches, or null; a frame manager that goes away detaches itself.
  CFrameMgr* GetFrameMgr() const { return frameMgr_; }
  void DetachFrameMgr(const CFrameMgr* frameMgr);
  IProgramFacts& Program() const { return program_; }
  // Main thread: every manager's TermPre in reverse list order, then TermPos on the service thread.
  void Term();
  void StopServiceThread();

  void ShowSplash(BOOL closing);
  void CloseSplash();

  // Deletes files of the folder matching pattern that were created more than seven days ago; with sub-folders,
  // also below, removing sub-folders left empty. The folder text is Windows-style, relative to the program
  // folder or absolute, and ends with a backslash.
  static void PurgeFiles(const std::string& folder, const std::string& pattern, BOOL withSubFolders);
  static BOOL IsFolderEmpty(const char* folder);

  BOOL HandleYVLCmd();
  // Points the alert library at the current user's data folder and sound folder (below the per-user folder when
  // settings are kept per account); the stock manager calls it when the user changes.
  void ResetAlertFolders();
  // Starts the installer recorded by the application object, when there is one.
  void RunExitInstaller();

  CMgrKvs* GetMgrKvs() { return &mgrKvs_; }
  CMgrHq* GetMgrHq() { return &mgrHq_; }
  CMgrHV2* GetMgrHV2() { return &mgrHV2_; }
  CMgrMsg* GetMgrMsg() { return &mgrMsg_; }
  CMgrDde* GetMgrDde() { return &mgrDde_; }
  CMgrAlert* GetMgrAlert() { return &mgrAlert_; }
  CMgrNEB* GetMgrNEB() { return &mgrNEB_; }
  CMgrHqQuote* GetMgrHqQuote() { return &mgrHqQuote_; }
  CMgrRTD* GetMgrRTD() { return &mgrRTD_; }
  CLoginInfo* GetLoginInfo() const { return loginInfo_.get(); }

  const std::string& GetLocalIP() const { return localIP_; }
  const std::string& GetKvsRegPath() const { return kvsRegPath_; }
  const std::string& GetIdentity() const { return identity_; }
  const std::string& GetIdentityWithLangCode() const { return identityLangCode_; }
  const std::string& GetWebLoginText() const { return webLoginText_; }
  // The id of the user who logged out last (empty before the first logout).
  const std::string& GetLastUserID() const { return lastUserId_; }
  void SetLastUserID(std::string id) { lastUserId_ = std::move(id); }
  void SetWebLoginText(std::string text) { webLoginText_ = std::move(text); }

  // The managers in list order (filled by InitPre, emptied by Term).
  const std::vector<CMgrObj*>& GetManagerList() const { return managers_; }

  // How long StopServiceThread waits for the thread to end after it reported "term done".
  static constexpr int kServiceThreadEndWaitMs = 5000;
  // True when a service thread did not end in time and was left running: the process must then end without
  // running static destructors under it.
  static bool ServiceThreadLeftRunning();
  // After the application's end: the program's managers begin again as a new process has them, so a later start
  // in the same process (the tests') finds none of this run's state. Not while a service thread still runs.
  static void Renew();

 private:
  void InitLoginInfo();
  void BuildIdentityTexts();
  void FillManagerList();
  BOOL RunInitPre();
  void ServiceThreadProc();
  void NotifyPhase(const CMgrObj& mgr, MgrPhase phase);
  // The start failure message, shown by the main thread after the service thread reported it.
  void ShowStartFailure();

  IProgramFacts& program_;
  CFrameMgr* frameMgr_ = nullptr;
  // What the managers see of the program; they are given it at construction.
  CAppServiceHost host_{*this};
  // Members in the host's member order; the list order differs (see FillManagerList).
  CMgrKvs mgrKvs_;
  CMgrHq mgrHq_;
  CMgrHV2 mgrHV2_;
  CMgrMsg mgrMsg_;
  CMgrDde mgrDde_;
  CMgrAlert mgrAlert_;
  CMgrNEB mgrNEB_;
  CMgrHqQuote mgrHqQuote_;
  CMgrRTD mgrRTD_;
  std::vector<CMgrObj*> managers_;

  std::string localIP_;
  std::string kvsRegPath_;
  std::string identity_;
  std::string identityLangCode_;
  std::string webLoginText_;
  std::string lastUserId_;
  std::unique_ptr<CLoginInfo> loginInfo_;
  std::unique_ptr<CSplashWnd> splash_;

  // The service thread and the state both threads read, always under stateMutex_.
  std::thread serviceThread_;
  std::mutex stateMutex_;
  std::condition_variable stateChanged_;
  bool termRequested_ = false;
  bool initDone_ = false;
  bool termDone_ = false;
  bool threadEnded_ = false;
  bool startFailed_ = false;  // a manager's InitPre failed: the main thread shows the message
  int startResult_ = 0;
};

// The one host of the program.
extern CKvcMgr* g_pKvcMgr;
CKvcMgr& KvcMgr();
