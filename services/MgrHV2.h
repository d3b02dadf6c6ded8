#pragma once
// Manager of the trade-server bridge: starts and finishes the trade-service proxy library, keeps one object per
// trade server in the proxy's order (the position is the server index used everywhere), registers the servers
// with the login service, and relays the proxy's trade notifications to the windows that asked for them.

#include <atomic>
#include <ctime>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"
#include "ext/base/RequestTracker.h"
#include "ext/trade/TradeRecords.h"
#include "services/PendingLogouts.h"
#include "services/ProxyRef.h"
#include "services/TradeSvcKvc2.h"

class CLoginInfo;
class ITSRequest;
class CMenu;
class CMgrHq;
struct QuoteAccountTexts;
class CMgrMsg;
class CMsgCADlg;
class CTradeSvcAccount;
class ITSObject;
class ITSResultLogin;

// Every account type, for the certificate walks.
constexpr int kAllAccountTypes = -1;

// What CheckCertExpiry found of a certificate.
struct CertExpiry {
  static constexpr int kValid = 1;        // valid beyond the warning days
  static constexpr int kNoDate = 0;       // the plug-in gave no expiry date
  static constexpr int kExpiring = -1;    // expires within the warning days
  static constexpr int kExpired = -2;     // expired, or the plug-in said "CAExpired"
  static constexpr int kAskFailed = -99;  // the plug-in could not be asked
  int state = kAskFailed;
  int daysLeft = 0;
  std::string date;  // "year/month/day"
};

class CMgrHV2 : public CMgrObj {
 public:
  CMgrHV2();
  ~CMgrHV2() override;

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  BOOL TermPre() override;
  BOOL TermPos() override;
  // The connection state of server 0; 0 without servers (and setting it then does nothing).
  int GetConnState() override;
  void SetConnState(int state) override;

  // Set by the proxy when the command line held a command of its own.
  int GetCmdLineFlag() const { return cmdLineFlag_; }

  // The login-server addresses the proxy is given ("host/path"): the first main server is the main address;
  // every other entry overwrites the backup address, so the last of them remains.
  static void LoginAddresses(const CLoginInfo* info, std::string& mainAddress, std::string& backupAddress);

  int GetServerCount() const { return static_cast<int>(servers_.size()); }
  // Index of the server with that TSID (exact, case-sensitive); -1 when none.
  int FindServerIndex(const std::string& tsid) const;
  CTradeSvcKvc2* GetServer(int index) const;
  CTradeSvcKvc2* FindServer(const std::string& tsid) const;
  ITSObject* GetServerTSObject(int index) const;
  ITSObject* FindServerTSObject(const std::string& tsid) const;
  // The server's TSID; empty for a bad index.
  std::string GetTSID(int index) const;
  // Stores a non-empty UID as the server's current trade UID and returns the stored one; empty for a bad index.
  std::string TradeUID(int index, const std::string& value = {});
  // Every server reloads its display name and its trade-service account takes it.
  void RefreshServerNames();
  // The server's address and path from its configuration (its object must exist); with fromRegistry, the
  // last ones the user key's settings recorded otherwise. TRUE when both texts are non-empty.
  BOOL GetServerAddress(int index, std::string& server, std::string& path, BOOL fromRegistry) const;

  // ---- Connection states --------------------------------------------------------------------------------------
  // The server's state as its proxy object keeps it; 0 for a bad index or a server without an object.
  int TradeConnState(int index);
  // Sets the state in the server's object (unless it has it already and force is FALSE), tells the login service
  // in a trade edition and the frame manager.
  void SetTradeConnState(int index, int state, BOOL force);
  BOOL IsTradeConnected(int index) { return TradeConnState(index) != 0; }

  // ---- Connect and disconnect ---------------------------------------------------------------------------------
  // The manager slot: the indexed Connect of server 0.
  BOOL Connect(BOOL connect, int silent) override;
  int Connect(int index, BOOL connect, BOOL silent);
  int DoTradeConnect(int index, BOOL silent);
  int DoTradeDisconnect(int index, BOOL silent);
  // The local end of a disconnect: the login service, state 0, the logout, the service's identities.
  void DisconnectServer(int index);
  BOOL SendLogoutRequest(int index);
  // A dialog re-login that must keep the server's trade UID.
  int ReLoginServer(const std::string& tsid, int index, CWnd* owner, int kind);

  // ---- Login --------------------------------------------------------------------------------------------------
  // Sends the server's trade login and waits for it; non-zero on success. fresh: 1 for a connect, 0 for a
  // re-login. kind and flag -1: taken from the settings.
  int HandleConn(int index, CWnd* owner, int fresh, int kind, int flag);
  // Takes a successful answer in; 1 on success, 0 with the last error text set.
  int HandleConnResult(int index, ITSResultLogin* result, int flag, CWnd* owner, int fresh);
  // Fills the login record from the user's trade-login settings as HandleConn sends it; FALSE for an explicit
  // kind outside 0 to 4 and 9.
  BOOL BuildLoginInfo(int kind, int flag, HVP_LOGIN_INFO& record) const;

  // Appends one pop-up per server with an object (under its display name): connect 1950 + k, disconnect
  // 1975 + k; the ids are kept in the server object. TRUE.
  BOOL BuildServerMenu(CMenu* menu);

  // ---- Certificates -------------------------------------------------------------------------------------------
  // After a login: the certificate records of the server's accounts; 1.
  int SetupCA(int index);
  // At a disconnect: the certificates' plug-ins forget their last errors.
  void ResetCA(int index);
  // The certificate service's message about the certificate of an account type and owner, in that
  // certificate's message window (made once and kept until the bridge ends).
  BOOL ShowCAMessage(int type, const std::string& owner, const std::string& html);
  CMsgCADlg* GetCAMessageWindow(int type, const std::string& owner) const;
  // One certificate record after a login: its message shown; *signCheck and *expiryCheck set when it asks for a
  // sign check or allows the expiry check. FALSE when the record cannot be read.
  BOOL SetupAccountCA(ITSObject* object, int type, const std::string& owner, bool* signCheck, bool* expiryCheck);
  // The certificate of the active service's account type for a login id, as the identity list sets it up: the
  // record's plug-in takes the id's certificate file and password from the certificate settings manager. TRUE
  // when the plug-in was opened and the id has a setting.
  BOOL SetupAccountCA(int type, const std::string& uid);
  // Hands each distinct certificate (signer, key and plug-in) of the service's accounts of the type (or of every
  // type) to handle, with the account's certificate owner; the number handed. unit starts the failure lines.
  // An account without a certificate record (one whose kind needs none) is a failure line only where
  // reportMissing: the login's set-up reports it, the walks that follow it skip such an account quietly.
  int ForEachCertificateOf(ITSObject* object, int type, const char* unit,
                           const std::function<void(const HVP_CAINFO& record, const std::string& owner)>& handle,
                           bool reportMissing = true);
  // Signs the record's text with its plug-in and has the broker check it; TRUE when the broker accepted it. The
  // last error text then holds the broker's answer, on FALSE the reason.
  BOOL SignCheck(ITSObject* object, const HVP_CAINFO& record);
  LRESULT OnSignCheckRequest(WPARAM wParam, LPARAM lParam);
  // The plug-in of the active service's certificate of the type and owner is loaded, initialised and accepts
  // the certificate.
  BOOL InitActiveCAPlugin(int type, const std::string& owner);
  // Asks the plug-in when the active service's certificate of the type and owner expires; TRUE when it answered.
  BOOL CheckCertExpiry(int type, const std::string& owner, CertExpiry* out);
  // The expiry state of an expiry text of the plug-in at now, warned warnDays ahead.
  static CertExpiry ExpiryOfText(const std::string& text, std::time_t now, int warnDays);
  // The expiry notice of each distinct certificate of the active service's accounts of the type (every type for
  // kAllAccountTypes); TRUE when the active service exists.
  BOOL NotifyCertExpiry(int type);
  // Asks, for each distinct certificate that expires soon, has expired or whose state is unknown, whether to open
  // the broker's certificate page; 1.
  int PromptCertRenewal(int type);
  // The text of the expiry notice of a state (empty for a state that shows none).
  static std::string CertNoticeText(const CertExpiry& expiry, const std::string& displayName,
                                    const std::string& owner);

  // ---- Secondary identities -------------------------------------------------------------------------------------
  // Logs an identity of the service in; 1 on success, 0 with the last error text set. *needPwdChange becomes 1
  // when an account of the answer must change its password. caOnly: only the identity's certificate records
  // are taken in.
  int HandleConnUID(const std::string& tsid, const std::string& uid, const std::string& password,
                    int* needPwdChange, CWnd* window, BOOL addToService, BOOL caOnly);
  BOOL HandleDisconnUID(const std::string& tsid, const std::string& uid, CWnd* window);
  int ConnectUID(const std::string& tsid, const std::string& uid, const std::string& password, CWnd* window,
                 BOOL connect, int* needPwdChange);
  // Without a password asks for one (again after each failure, until cancelled).
  int LoginUIDWithPrompt(const std::string& tsid, const std::string& uid, const std::string& password,
                         BOOL connect, CWnd* window);
  int SwitchUID(const std::string& tsid, const std::string& uid);
  // The account manager's identity of the UID (made when missing) takes the login's accounts, each keeping the
  // use flag the identity had for it (0 for a new one); 0 without an account manager.
  int UpdateUIDItems(const std::string& uid, ITSResultLogin* result);

  // ---- The login account ------------------------------------------------------------------------------------
  // Keeps the record as the server's login account of that kind (null: none); the bridge owns and wipes it. The
  // server's disconnect forgets it.
  void SelectLoginAccount(int index, int kind, std::unique_ptr<AccInfo> record);
  // The kept login account of the server; null when none.
  const AccInfo* GetLoginAccount(int index) const;

  // The text for the user of the last failure, the last login's result code and error number.
  const std::string& GetLastError() const { return lastError_; }

  // ---- The trade password -------------------------------------------------------------------------------------
  // Asks the broker to change the trade password of the server's identity (uid empty with kind 0: the server's
  // trade UID); TRUE when changed, which the stored account record and the login service then keep. FALSE with
  // the reason in the last error text (a refused change stores nothing).
  BOOL ChangePwd(int index, const std::string& newPassword, const std::string& branchId, int kind,
                 const std::string& uid);
  void UpdateStoredPassword(int index, const std::string& branchId, const std::string& uid,
                            const std::string& newPassword);
  // The password dialog of the server over the main frame; owner: the window the flow started from, or
  // PasswordFlowMarker() when the bridge's own message opened it, null from the menu. 1, or 0 when another
  // single dialog is open.
  int RunPasswordDialog(int index, CWnd* owner);
  LRESULT OnPasswordFlow(WPARAM action, LPARAM account);
  // After a login (dialog FALSE, no account) or another account's login (dialog TRUE, the account or none): asks
  // for the password dialog when an account must change its password, or removes the secondary identities that
  // must. 1 when it asked or found nothing to do for the given account, else 0.
  int CheckPasswordChange(int index, BOOL dialog, const AccInfo* account);
  // Logging in with another account of the active trade service over the main frame: the securities form runs
  // the re-login dialog, the futures form the futures account dialog; after a login the account is checked for
  // a password change. TRUE when the dialog ran; FALSE when another single dialog is open or the service or its
  // configuration is missing (the user is told).
  enum class OtherAccountForm { Securities, Futures };
  BOOL LoginOtherAccount(OtherAccountForm form);
  // ---- Broker web links -------------------------------------------------------------------------------------
  // The broker's web-login address of server 0: its configured "WebLoginPath" with the login id and the first
  // account's trade id appended, in the page-link scheme; 1 when built, 0 without the server, its configuration
  // or an account.
  int BuildWebLoginURL(std::string& url);
  static std::string ComposeWebLoginURL(const std::string& configured, const std::string& loginId,
                                        const std::string& tradeId);
  // The login service's extra value of a key as plain text (its own key's tags "<key>", "</key>", "<key/>"
  // removed); 1 when the service has a non-empty value, else 0 and the text untouched.
  static int GetExtraValueText(const std::string& key, std::string& text);
  static std::string StripKeyTags(const std::string& value, const std::string& key);
  // The bridge's one web entry (the trade menu's 9980): the web-login address, when the server names a page.
  bool GetWebEntryLink(std::string& link);
  // The trade service's configured web page of an account (view setting 10014 with the alternative flag, else
  // 10003: address and replacement data, the account macros filled from the account), opened through the
  // plain menu handler; nothing opens without an address. 1.
  int OpenAccountWebPage(const AccInfo& account, BOOL alternative);
  // The owner value of a flow the bridge's own message started: never a window.
  static CWnd* PasswordFlowMarker() { return reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(1)); }
  void SetLastError(const std::string& text) { lastError_ = text; }
  int GetLastLoginCode() const { return lastLoginCode_; }
  int GetLastLoginErrNo() const { return lastLoginErrNo_; }
  // Set once a trade-edition login changed the data set while the program ran; never cleared.
  static bool IsRestartNeeded();
  static void ResetRestartNeededForTest();

  // Ends the running wait for a blocking trade request with the code (1: the user's stop); FALSE when none runs.
  BOOL AbortRequest(int code);
  BOOL IsWaitingForRequest() const { return tracker_.IsWaiting(); }
  // The login's permission flag allowed the extended trade functions.
  bool HasExtTradePermission() const { return extTradePermission_; }

  // Where the bridge subscribes and re-binds the trade-message channel (the message-service manager).
  void SetMsgMgr(CMgrMsg* mgr) { msgMgr_ = mgr; }
  // The market-data manager a trade-edition login hands its quote servers, version and pull frequencies.
  void SetDataService(CMgrHq* mgr) { dataService_ = mgr; }

  // ---- Worker signals ----------------------------------------------------------------------------------------
  // The holdings of a market are due at a server: FALSE for a bad index.
  BOOL RefreshHoldings(int index, int marketKind);
  // Hands an action code to the worker of the server with that TSID, or of every server for an empty TSID;
  // FALSE when a TSID names no server.
  BOOL SignalServers(const std::string& tsid, int action);
  // The system time changed: the worker of one server (or of every one) requests its trading dates.
  BOOL SignalDateChange(const std::string& tsid);

  // WM_TRADE_NOTIFY only: appends the window unless it is on the list already.
  void AddNotifyWnd(UINT message, HWND hwnd);
  const std::vector<HWND>& GetNotifyWnds() const { return notifyWnds_; }
  // Hands a pulled notification to every live window of the list, synchronously (receivers copy what they keep).
  LRESULT RelayTradeNotify(UINT message, int type, const void* payload);

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_NOTIFY; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
  BOOL SignCheckFails(UINT reason);
  void ShowCertNotice(const std::string& text, bool appendMessage);
  void DeleteServers();
  // The formatted general failure text of a step.
  std::string FailText(int step) const;
  void FailStep(int step) { lastError_ = FailText(step); }
  // "%s(%s)" of description and code text; empty when both are empty.
  static std::string ResultErrorText(const std::string& description, const std::string& code);
  std::string ChangeFailText(int step) const;
  void FinishPasswordDialog(int result);
  void AfterConnect(int index);
  // Hands each distinct certificate record of the server's accounts to handle; the number handed.
  int ForEachCertificate(int index, const char* unit,
                         const std::function<void(const HVP_CAINFO& record, const std::string& owner)>& handle);
  // Sends a login record and waits; 1 with the typed answer (its code may still be a refusal), else 0 with the
  // last error text set.
  int SendLoginRequest(const char* unit, ITSObject* object, const HVP_LOGIN_INFO& record,
                       CProxyRef<ITSResultLogin>& login);
  // The certificate records of a login answer go to the server's object and the identity, logged.
  void AddCARecords(ITSResultLogin* result, const std::string& uid, ITSObject* object, CTradeSvcAccount* service);
  void TakeQuoteServers(const HVP_QUOTEACCINFO& quote);
  void PassOnUserExtras(const QuoteAccountTexts& quote);
  int TradeEditionLogin(int index, ITSResultLogin* result, const std::string& uid, CWnd* owner);

  int cmdLineFlag_ = 0;
  bool libraryStarted_ = false;
  bool serversStarted_ = false;
  std::vector<std::unique_ptr<CTradeSvcKvc2>> servers_;
  std::vector<HWND> notifyWnds_;
  std::string lastError_;
  // The password flow's owner while its dialog runs (a window or the marker); null otherwise.
  CWnd* flowOwner_ = nullptr;
  int lastLoginCode_ = 0;
  int lastLoginErrNo_ = 0;
  CMgrMsg* msgMgr_ = nullptr;
  CMgrHq* dataService_ = nullptr;
  bool extTradePermission_ = false;
  // The login account of each server index (its kind is that of the record).
  std::map<int, std::unique_ptr<AccInfo>> loginAccounts_;
  // Blocking trade requests are waited for on the main thread while its messages keep being handled.
  CRequestTracker tracker_;
  // The logouts on their way to each service: the next login there waits for them.
  CPendingLogouts pendingLogouts_;
  // The certificate message windows by "type-owner".
  std::map<std::string, std::unique_ptr<CMsgCADlg>> caWindows_;
};
