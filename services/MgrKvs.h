#pragma once
// Manager of the login service: starts and finishes its library, keeps the login server list, runs the login
// (through the login dialog or silently with the stored login), receives the service's notifications and acts
// on each type, and copies the login information into the user settings and the data service after a login.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/login/KvsRecords.h"
#include "ext/login/UpItemVector.h"
#include "services/MgrObj.h"
#include "services/ServiceConstants.h"
#include "trade/LoginInfo.h"
#include "trade/login/LoginServiceLink.h"

class CDialog;
class CMgrHq;
class CMgrMsg;
class CUserSettings;

class CMgrKvs : public CMgrObj, public ILoginServiceLink {
 public:
  // What the manager asks of the frame manager; the start-up wires these. Unset, the manager runs the dialog
  // itself, keeps its own login-dialog flag, shows notices as top-most message boxes and skips the rest.
  struct FrameLinks {
    std::function<INT_PTR(CDialog&)> runModal;
    std::function<BOOL()> isLoginDialogUp;
    std::function<void(int state)> connStateChanged;
    std::function<void(const std::string& text)> showNotice;
    std::function<void(int event)> cloudSync;
    std::function<void()> loginFinished;
    // A login done again on the user's behalf is about to disconnect (the frames keep their state for it).
    std::function<void()> reloginStarted;
    // The service's order-report settings text (command 35) for the frame manager.
    std::function<void(const std::string& text)> actReportSettings;
    // The update notice over the refilled update list (the frame manager asks FindNewestVersion per application).
    std::function<void()> showUpdateNotice;
    // The modal notice that this version may no longer log in (after a login refused with state 17).
    std::function<void()> showForcedVersion;
    // The login service's messages as one notice: their lines, the key of the first ("<sequence>,<time>") and
    // its page.
    std::function<void(const std::string& lines, const std::string& key, const std::string& page)> showMessages;
    // A plain notice (a file update's result).
    std::function<void(const std::string& text)> showPlainNotice;
    // The modal notice of a message check that found no messages: the service's text and its page link.
    std::function<void(const std::string& text)> showNoMessages;
  };

  // One installed application as the service is told of it (version-information callback): its key, version
  // and second text (its language).
  struct InstalledApp {
    std::string key;
    std::string version;
    std::string lang;
    // Its configuration file, relative to the program folder (the configuration-information callback).
    std::string file;
  };

  CMgrKvs() : CMgrObj("MgrKvs") {}
  ~CMgrKvs() override;

  void SetFrameLinks(FrameLinks links) { links_ = std::move(links); }
  // The data-service manager the login connects and disconnects (its owner sets it; none: the login connects
  // no data service).
  void SetDataService(CMgrHq* dataService) { dataService_ = dataService; }
  // The order-return service's manager, connected after each login and disconnected at logout when the user
  // has an order-return server.
  void SetOrderReturnService(CMgrObj* orderReturn) { orderReturn_ = orderReturn; }
  // The message-service manager: a login with an order-return server registers the stock manager's window with
  // it and connects the login's message servers; the logout closes them and takes the window off again.
  void SetMessageService(CMgrMsg* msg) { msg_ = msg; }
  // The trading library's stock manager window: the second receiver of the relay.
  void SetTradeStockMgrWnd(HWND hwnd) { tradeStockMgrWnd_ = hwnd; }

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  // Keeps the login's entitlements (application, exchanges, news) in the registry for the next start.
  BOOL TermPre() override;
  BOOL TermPos() override;
  // The stored login data the service is seeded with before the login: the user settings' login texts, the
  // last login's time and automatic-logout time, the message sequence and the stored entitlements.
  std::string BuildStoredLoginData() const;
  // Writes the records as the value name + "Auth" of the user key's Settings; FALSE (nothing written) for none.
  static BOOL SaveEntitlements(const std::string& name, const KVS_AUTHINFO* records, int count);
  // The logged-in user's application, exchange and news entitlements saved so; nothing when not logged in.
  static void SaveLoginEntitlements();
  BOOL Connect(BOOL connect, int mode) override;
  int GetConnState() override;
  void SetConnState(int state) override;
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;

  // The silent or user-action login request; the result arrives as a type-0 notification to owner (or the
  // manager's window).
  BOOL HandleConn(const std::string& user, const std::string& password, CWnd* owner,
                  const std::string& extra) override;
  // Post-login steps: 1 done (at once with skip), 2 a restart is needed.
  // The time the login's authorisation ends ("YYYYMMDD-hhmmss", item 14 of the login); empty when none.
  const std::string& GetAutoLogoutTime() const { return autoLogoutTime_; }
  int LoginInfo(CWnd* messageOwner, BOOL skip);
  int AfterLogin(CWnd* owner, int flag) override { return LoginInfo(owner, flag != 0); }
  // After the login service accepted the user (whichever window it answered): the post-login steps, and whether
  // the session survived them. kKvsLoginTaken, kKvsLoginRestart or kKvsLoginDropped.
  int TakeLogin(CWnd* messageOwner);
  BOOL GetServerText(std::string& server, std::string& path) override;
  // Makes the n-th backup entry (from 1, in list order) current; FALSE with nothing changed when none.
  BOOL SelectBackupServer(int n) override;
  void ReloadServers();
  void SetAppInitState(int state) override;
  int VersionCheck() override;
  void ShowWarningDialog(CWnd* parent) override;
  int MessageCheck();
  // The applications the version-information callback answers for. The service may ask from its own thread.
  void SetInstalledApps(std::vector<InstalledApp> apps);
  // Type 5: the update list refilled; the update notice when it lists something or a version check was asked.
  int OnVersionNotify();
  // Of the refilled update list's entries with an address in the items named key: the one of the largest
  // version (above "0.00"); FALSE when none.
  BOOL FindNewestVersion(const std::string& key, std::string& version, std::string& path, std::string& url,
                         std::string& extra) const;
  const CUpItemVector& GetUpdateList() const { return updates_; }
  // Type 4: the files the service names fetched into the program folder, each only inside it and a program,
  // module or script only when the update signer signed it; anything else is refused, logged and not written.
  int OnFileUpdate();
  // Type 6: the service's messages since the one last seen, as one notice of a line each; the answer "no
  // messages" only when a message check asked for it.
  int OnMessageNotify();
  // One message's line: "month/day hour:minute " from a time text longer than 14 characters (else nothing),
  // then the title cut to 24 bytes of Big5 with "..." after a title that was longer.
  static std::string MessageLine(const CUpdateEntry& message);
  // The login's request headers for the pages of notices and messages: the program's version, language and
  // edition, the local address, the login name and the data key, CR LF after each and an empty line at the end.
  // They identify the user: the caller sends them only to a trusted host over https.
  std::string GetRequestHeaders() const;
  std::string GetLastError() const;
  void Relogin();
  // The data-server block of the data-service manager from the login service.
  BOOL RefreshHqsInfo();
  // Login information 27 (seconds) as the data service's detect time, then the server block.
  BOOL SetDetectTimeFromLogin();
  // Fills a caller's data-server block (KVS_HQSINFO layout); FALSE for null or when unavailable.
  BOOL GetHqsInfo(void* block);
  // The login service's default server group, or the named (empty: next) one; the block follows on success.
  BOOL ChangeServerGroup(BOOL toDefault, const std::string& group);
  int ChangePassword(const std::string& password);
  // The password dialog over the login service (the quote edition's 1927), filled with the stored login name and
  // password; the new password the service took is stored. TRUE at once when skip is set; FALSE when another
  // dialog of the program holds the screen.
  int EditPassword(BOOL skip);
  // Copies the current server record (KVS_SERVERINFO layout; index 0 when out of range); without records only
  // the typed address and the manual path; FALSE when there is neither.
  BOOL GetServerRecord(KVS_SERVERINFO* record);
  const std::string& GetSessionKey() const { return sessionKey_; }
  void SetSessionKey(const std::string& key) { sessionKey_ = key; }
  int GetLoginId() const { return loginId_; }

  // The demo installation's stored login (DemoLogin.ini beside the program: [Login] User, Password, AutoLogin)
  // becomes the user settings' login when they hold none yet; FALSE when the file gives no user.
  static BOOL SeedDemoLogin(const std::string& file, CUserSettings& settings);

  // The message string of a login state code; *fatal (when given) tells a connection failure.
  static int GetKvsNotifyMessageIDOf(int code, int* fatal);

  // The exit waiter: while other applications still use the login service it looks again once a round (at
  // most kExitWaitRounds rounds, while the exit-wait flag stays set) and posts WM_CLOSE to frameWnd as soon as
  // this program is the last user. Whichever way it ends it posts endMessage to frameWnd. At most one waiter
  // runs at a time: FALSE when one runs already.
  BOOL StartExitWait(HWND frameWnd, UINT endMessage);
  // The exit-wait flag, under its mutex; clearing it makes a running waiter give up at its next round.
  int GetExitWaitFlag() const;
  void SetExitWaitFlag(int flag);
  bool IsExitWaiterRunning() const;
  static constexpr int kExitWaitRounds = 30;
  static constexpr int kExitWaitRoundMs = 1000;

  // ILoginServiceLink.
  int GetServerCount() const override { return static_cast<int>(servers_.size()); }
  const KvsServerEntry* GetServer(int index) const override;
  int GetSelectedIndex() const override { return curIndex_; }
  void SetSelectedIndex(int index) override { curIndex_ = index; }
  std::string GetTypedAddress() const override { return manualServer_; }
  void SetTypedAddress(const std::string& address) override { manualServer_ = address; }
  int GetEnableHostSel() const override;
  int GetPendingCode() const override { return pendingCode_; }
  void ClearPendingCode() override { pendingCode_ = 0; }
  int GetKvsNotifyMessageID(int code, int* fatal) override { return GetKvsNotifyMessageIDOf(code, fatal); }
  std::string GetLoginErrorText() override { return GetLastError(); }
  void RelayLoginState(int state) override;
  void ConnectDataService() override;
  void OnLoginFinished() override;

 protected:
  UINT ServiceMessage() const override { return WM_KVS_NOTIFY; }

 private:
  LRESULT OnCommandNotify(const BYTE* payload);
  LRESULT Relay(WPARAM type, BYTE* payload);
  void ShowNotice(const std::string& text);
  void ConnStateChanged(int state);
  CMgrHq* DataService();
  void SetRtExchanges();

  static BOOL AnswerVersionInfo(const char* key, std::string* out, void* context);
  // "%s,%s" of the application's configuration file and its time in UTC+8 ("19701231235959" when the file is
  // missing); FALSE for an application without one.
  static BOOL AnswerConfigInfo(const char* key, std::string* out, void* context);
  // The service-message sequence the user has seen.
  static BOOL AnswerSysMsgInfo(std::string* out, void* context);
  // Fetches one file of a file update to target (through the Download folder, the old file kept in Backup) and
  // stamps it with the service's time; FALSE with the reason when it is not taken.
  BOOL TakeFileUpdate(const std::string& url, const std::string& target, const std::string& time, std::string* reason);

  void RunExitWaiter(HWND frameWnd, UINT endMessage);
  void StopExitWaiter();

  FrameLinks links_;
  CUpItemVector updates_;
  mutable std::mutex installedMutex_;
  std::vector<InstalledApp> installed_;
  // The exit waiter's flag and thread; the condition wakes a waiting round when the flag is cleared.
  mutable std::mutex exitWaitMutex_;
  std::condition_variable exitWaitWake_;
  int exitWaitFlag_ = 0;
  bool exitWaiterRunning_ = false;
  std::thread exitWaiter_;
  CMgrHq* dataService_ = nullptr;
  CMgrObj* orderReturn_ = nullptr;
  CMgrMsg* msg_ = nullptr;
  HWND tradeStockMgrWnd_ = nullptr;
  bool libraryStarted_ = false;
  bool loginDialogUp_ = false;
  std::vector<KvsServerEntry> servers_;
  int curIndex_ = 0;
  std::string manualServer_;
  int pendingCode_ = 0;
  int loginId_ = -1;
  int messageCheck_ = 0;
  int versionCheck_ = 0;
  std::string sessionKey_;
  std::string exchangeEntitlement_;
  std::string loginTime_;
  std::string autoLogoutTime_;
  std::string furtherText_;
};
