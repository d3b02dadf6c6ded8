#pragma once
// Manager of the market-data service: starts and stops it, connects its RT and DB channels, keeps the pushed
// exchanges in line with the user's rights, and pulls, filters and relays its notifications to the event sinks,
// the DDE, alert and RTD managers and the stock managers.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ext/login/KvsRecords.h"
#include "services/HqSystemMsg.h"
#include "services/MgrHqConstants.h"
#include "services/MgrHqPush.h"
#include "services/MgrObj.h"
#include "services/MsgRecords.h"
#include "services/ServiceConstants.h"

class CTaskQueue;

class CMgrHq : public CMgrObj {
 public:
  // What the system messages ask of the rest of the program; the start-up wires these. Unset, a re-login or a
  // notice only leaves its log line.
  struct NoticeLinks {
    // The login-service manager logs in again.
    std::function<void()> relogin;
    // The frame manager's service notice (the text a forced logout kept).
    std::function<void(const std::string& text)> showServiceNotice;
    // A new notice: the pushed-message pop-up shows it.
    std::function<void(const HqPushedPopup& popup)> showPushedMessage;
    // A new notice's record for the message board, which takes it (the list emptied) when it can.
    std::function<bool(std::vector<MsgRecordData>& records)> offerToBoard;
  };

  CMgrHq();
  ~CMgrHq() override;

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  BOOL TermPre() override;
  BOOL TermPos() override;
  // flags: kHqChannelRT, kHqChannelDB or both.
  BOOL Connect(BOOL connect, int flags) override;
  int GetConnState() override { return connState_; }
  void SetConnState(int state) override { connState_ = state; }
  LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override;

  // Adds the user's push exchanges (TRUE) or removes every added one (FALSE).
  void SyncExchanges(BOOL add);
  BOOL SetPullFrequencies(const std::string& exchanges, const std::string& frequencies);
  void SetDetectTime(int seconds) { detectTime_ = seconds; }
  void SetRTVersion(int version) { rtVersion_ = version; }
  int GetRTVersion() const { return rtVersion_; }
  void SetConnectedFlag(int flag) { connectedSinceLogin_ = flag; }
  int GetConnectedFlag() const { return connectedSinceLogin_; }
  // The language the data service answers in: an empty text means "TW"; kept upper-cased.
  void SetLang(const char* lang) { SetLanguage(lang ? lang : ""); }
  void SetLanguage(const std::string& lang);
  const std::string& GetLanguage() const { return language_; }
  // Refreshes every held-back symbol in one call.
  void FlushPendingUpdates();
  BOOL SwapServer(BOOL toDefault, const char* group);
  // The exchange ids of DefExch.xml in the program folder, joined with ","; "1,2,3,4,5,6,7,8,9" when the file
  // is missing, holds none or cannot be read.
  std::string GetDefaultExchanges();
  static std::string GetDefaultExchangesFrom(const std::string& folder);
  // A re-login the service asked for (type 30 or a system message): date YYYYMMDD, time hhmmss. Unless a login
  // dialog is up, the login service is logged out, the login is later than the asked time or a re-login is
  // already pending, the re-login runs after a delay of the tick count modulo a minute.
  void ScheduleRelogin(const char* date, const char* time);
  void SetNoticeLinks(NoticeLinks links) { noticeLinks_ = std::move(links); }
  // The folder the new notices are kept in, one file a day (empty: they are not kept).
  void SetMsgRecFolder(const std::string& folder) { msgRecFolder_ = folder; }
  // The delays of a pending re-login and forced logout (timers 1 and 2); -1 when none is pending.
  int GetReloginDelay() const { return reloginTimer_ != 0 ? reloginDelay_ : -1; }
  int GetForceLogoutDelay() const { return forceLogoutTimer_ != 0 ? forceLogoutDelay_ : -1; }
  // The keys of the notices received, oldest first (kept in "RTMsgReaded").
  const std::vector<std::string>& GetReadNotices() const { return readNotices_; }

  // The data-server block the login-service manager fills (the 518-byte layout of KVSGetHQSInfo).
  KVS_HQSINFO* GetHqsBlock() { return block_.get(); }
  // Exchange slots: entry n-1 holds the text of exchange n while it is added.
  const std::vector<std::string>& GetExchangeSlots() const { return exchangeSlots_; }
  // Symbols held back since the last refresh, in order.
  std::vector<std::string> GetPendingUpdates() const;
  int GetStatus105Count() const { return status105Count_; }
  // The connection mode of the RT channel: 0 automatic, 1 HTTP (with the HTTP kind: 0 pulling, 1 streaming),
  // 2 HTTP automatic. Status 102 before the first good connection switches it to 1.
  int GetConnectionMode() const { return connectionMode_; }
  void SetConnectionMode(int mode, int httpKind = 0) {
    connectionMode_ = mode;
    httpKind_ = httpKind;
  }
  // The last re-login the service asked for ("date time"), empty when none.
  const std::string& GetReloginRequest() const { return reloginRequest_; }

  // Where the stock managers stand: by default the program's stock manager (ready once its symbol table is
  // there; a symbol's integer property from that table). ready: the stock manager is ready and has a symbol
  // table; lookUp: a symbol's integer property.
  void SetSymbolTable(std::function<bool()> ready, std::function<int(const std::string&, int)> lookUp);
  // The windows the notifications are relayed to, in order (the program's stock manager, then the trading
  // library's); by default the program's stock manager's window.
  void SetRelayTargets(std::function<std::vector<HWND>()> targets);
  // The managers that see every notification before the relay (the DDE, alert and spreadsheet managers), in
  // order; their owner sets them.
  void SetQuoteListeners(std::vector<CMgrObj*> listeners) { quoteListeners_ = std::move(listeners); }
  // The trading library's stock manager window (relayed to after the program's; null: none). The market's
  // trade data reach it through the program's stock manager when that one hands them to the same window.
  void SetTradeStockMgrWnd(HWND hwnd) { tradeStockMgrWnd_ = hwnd; }
  // The parsers and the symbol-alert data the pushes of kinds 1 and 2 go to (null: the pushes are dropped once
  // parsed). Set before connecting; the object outlives the manager's worker.
  void SetPushServices(IHqPushServices* services) { pushServices_.store(services); }
  // A push of the message-event callback, from any thread: kind 0 goes to the window, kinds 1 and 2 to the
  // worker "PushMsgNotify", where they run one at a time in arrival order; other kinds are dropped.
  void OnMessageEvent(int kind, std::vector<BYTE> data);

 protected:
  UINT ServiceMessage() const override { return WM_HQ_DATA_NOTIFY; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;

 private:
  BOOL Filter(int type, const BYTE* payload);
  bool SymbolTableReady() const;
  int LookUpSymbolInt(const std::string& symbol, int property) const;
  void OnSystemStatus(int code);
  void ReportConnState(int state);
  std::vector<HWND> RelayTargets(int type) const;
  // Worker thread: a pushed-message record and a symbol-alert trigger.
  void HandlePushText(const std::vector<BYTE>& data);
  void HandleAlertPush(const std::vector<BYTE>& data);
  // Window thread: the front alert record goes to the symbol-alert data.
  LRESULT OnPushMsg(WPARAM pushType);
  LRESULT OnTradeMsgNotify(WPARAM wParam, LPARAM lParam);
  // Window thread: a system message (kind 0).
  LRESULT OnSystemMsg(const std::vector<BYTE>& bytes);
  bool IsAddressee(const HqSystemMsg& msg) const;
  // The frame time is a stamp later than the login service's login time.
  bool AfterLogin(const std::string& frameTime) const;
  void OnForceLogoutMsg(const HqSystemMsg& msg);
  void OnNoticeMsg(const HqSystemMsg& msg);
  void OnServerGroupMsg(const HqSystemMsg& msg);
  // Starts timer 1 or 2 with the spread delay; the delay. When it fires: the re-login or the forced logout.
  int StartSpreadTimer(UINT_PTR id, UINT_PTR* pending);
  void OnSpreadTimer(UINT_PTR id);

  std::vector<std::string> exchangeSlots_;
  std::string language_ = "TW";
  std::map<std::string, BYTE> pendingUpdates_;
  std::unique_ptr<CTaskQueue> worker_;
  int cmdLineOut_ = 0;
  std::unique_ptr<KVS_HQSINFO> block_;
  int rtVersion_ = 0;
  int detectTime_ = kHqDefaultDetectTime;
  int connState_ = kConnDisconnected;
  int status105Count_ = 0;
  int connectedSinceLogin_ = 0;
  UINT_PTR reloginTimer_ = 0;
  UINT_PTR forceLogoutTimer_ = 0;
  int connectionMode_ = 0;
  int httpKind_ = 0;
  std::string reloginRequest_;
  int reloginDelay_ = 0;
  int forceLogoutDelay_ = 0;
  std::string forceLogoutText_;
  std::vector<std::string> readNotices_;
  NoticeLinks noticeLinks_;
  std::string msgRecFolder_;
  std::function<bool()> symbolTableReady_;
  std::function<int(const std::string&, int)> lookUpSymbolInt_;
  std::function<std::vector<HWND>()> relayTargets_;
  std::vector<CMgrObj*> quoteListeners_;
  HWND tradeStockMgrWnd_ = nullptr;
  // Read on the push worker too; the services outlive the manager.
  std::atomic<IHqPushServices*> pushServices_{nullptr};
  // Alert records the worker parsed, each announced by one WM_HQ_PUSH_MSG.
  std::mutex alertMutex_;
  std::deque<HqAlertPush> alertQueue_;
};
