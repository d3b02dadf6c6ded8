#pragma once
// Manager of the trade-message channel and the message service: it owns the message subscriptions (one
// CMsgSymbol per message id and key) and connections, pulls every WM_TRADE_MSG_NOTIFY the channel posts, updates
// the subscription it names and sends it on to the registered windows, relays WM_MSG_SERVICE_NOTIFY to its one
// target, and hands dynamic data to the registered listeners.
//
// Dynamic data arrives on the channel's thread: it is only queued there; the manager's worker pulls the queued
// texts from the channel and posts each to the manager's window, so the symbol lookup, its update and the
// listener calls all run on the main thread, where the symbols are changed and freed.

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ext/messaging/MsgConnInfo.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/messaging/TradeDataUpdateEvent.h"
#include "ext/trade/TradeMsgProxy.h"
#include "platform/core/Event.h"
#include "services/MgrObj.h"
#include "services/ServiceConstants.h"
#include "util/ReadWriteLock.h"

class CMgrHV2;
class ITSObject;
struct AccInfo;

class CMgrMsg : public CMgrObj, public ITradeMsgEvent {
 public:
  CMgrMsg();
  ~CMgrMsg() override;

  BOOL InitPre(int* keepRunning) override;
  BOOL InitPos(CWnd* parent) override;
  BOOL TermPre() override;
  BOOL TermPos() override;
  // index -1: the message service's servers (after the login, at logout); 0 or more: a trade service's
  // accounts, when the "ConnMsg" setting is on.
  BOOL Connect(BOOL connect, int index) override;
  LRESULT OnNotify(WPARAM type, LPARAM handle) override;

  // The trade services the account connections and subscriptions are made for; given once at start-up.
  void SetBridge(CMgrHV2* bridge) { bridge_ = bridge; }

  // WM_TRADE_MSG_NOTIFY: appends the window to the notify list unless it is there; WM_MSG_SERVICE_NOTIFY: makes
  // it the service target. Other messages are ignored.
  void AddNotifyWnd(UINT message, HWND hwnd);
  // WM_TRADE_MSG_NOTIFY: removes the window from the list; WM_MSG_SERVICE_NOTIFY: clears the service target
  // (whatever window is given).
  void RemoveNotifyWnd(UINT message, HWND hwnd);
  const std::vector<HWND>& GetNotifyWnds() const { return notifyWnds_; }
  HWND GetServiceTarget() const { return serviceTarget_; }
  LRESULT SendNotify(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL StartThread();
  BOOL StopThread();
  BOOL IsWorkerRunning() const { return worker_.joinable() ? TRUE : FALSE; }
  void AddTradeDataListener(ITradeDataUpdateEvent* listener);
  void RemoveTradeDataListener(ITradeDataUpdateEvent* listener);
  // The channel's thread: queues dynamic data (type 10) for the worker; any other type is refused.
  BOOL TradeMsgNotify(int type, int handle) override;

  // ---- subscriptions and connections (main thread) ----
  // Unsubscribe (non-zero): the service's subscriptions go, then its connections; zero: the other way round.
  // The text is the identity (kept for GetSubscribedUID). FALSE for an unknown service.
  BOOL SubscribeTradeService(const std::string& tsid, const std::string& text, int unsubscribe);
  BOOL RefreshTradeService(const std::string& tsid);
  BOOL AddMsgRef(const std::string& msgId, const std::string& msgKey, int tradeServerIndex);
  void RemoveMsgRef(const std::string& msgId, const std::string& msgKey);
  // The fills views' subscription of an order-report channel and account of trade service index: the channel's
  // connection is opened with that account's session (else the service's first account's) unless it is open,
  // then the subscription is counted as AddMsgRef does. FALSE for an empty channel or account, an unknown
  // service or one without accounts. RemoveMsgRef ends it; the channel's connection closes with the service's.
  BOOL AddReportRef(const std::string& channel, const std::string& account, int index);
  void ClearMsgData(const std::string& msgId, const std::string& msgKey);
  CMsgConnInfo* FindConnection(const std::string& key) const;
  CMsgSymbol* FindMsgSymbol(const std::string& msgId, const std::string& msgKey) const;
  int GetConnectionCount() const { return static_cast<int>(connections_.size()); }
  int GetSymbolCount() const { return static_cast<int>(symbols_.size()); }
  // The connections kept now (accounts' and message servers'), in key order; valid until the next change.
  std::vector<const CMsgConnInfo*> GetConnections() const;
  // The connection names (UID_key) opened through the trade proxy.
  std::vector<std::string> GetConnectionNames() const;
  // Whether a trade service's channel was last asked open (Connect TRUE) rather than closed.
  BOOL IsTradeChannelWanted(int index) const;
  // The identity a service's connections were last made again for (SubscribeTradeService 0), empty once they
  // were dropped or never made.
  std::string GetSubscribedUID(const std::string& tsid) const;

 protected:
  UINT ServiceMessage() const override { return WM_TRADE_MSG_NOTIFY; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct QueuedItem {
    int type = 0;
    int handle = 0;
  };
  // A connection opened through the trade proxy: its key and the trade service it belongs to.
  struct ConnName {
    std::string key;
    std::string tsid;
  };

  BOOL ConnectMsgService(BOOL connect);
  BOOL UpdateConnections(int index, BOOL connect, bool specialRef = true);
  // Opens (or asks again for) the channel connection of key with the account's session.
  void OpenConnection(const AccInfo& account, const std::string& key, const std::string& tsid);
  BOOL UpdateAccountRefs(int index, BOOL add, bool keepExisting = false);
  BOOL AddConnections(int index) { return UpdateConnections(index, TRUE, false); }
  BOOL AddAccountRefs(int index) { return UpdateAccountRefs(index, TRUE, true); }
  int DataMode() const;
  void NotifyConnState(const std::string& key, int code);
  // The worker's side: pulls one queued item's text; the main thread's: finds its symbol and tells the
  // listeners.
  void WorkerRun();
  bool PullDynamic(int handle, std::string* text);
  BOOL TakeDynamic(const std::string& text, bool fromWorker);
  BOOL FireTradeDataUpdate(int type, CMsgSymbol* symbol);
  ITSObject* ServiceObject(int index) const;
  static std::string SymbolKey(const std::string& msgId, const std::string& msgKey) { return msgId + msgKey; }
  void FreeSymbol(const std::string& mapKey);

  std::map<std::string, std::unique_ptr<CMsgConnInfo>> connections_;
  std::map<std::string, std::unique_ptr<CMsgSymbol>> symbols_;
  std::vector<HWND> notifyWnds_;
  HWND serviceTarget_ = nullptr;
  const int connKind_ = 1;
  std::map<std::string, ConnName> connNames_;
  CMgrHV2* bridge_ = nullptr;
  std::map<int, bool> tradeChannels_;
  std::map<std::string, std::string> subscribed_;

  std::atomic<HWND> window_{nullptr};  // the hidden window, for the worker
  std::thread worker_;
  CReadWriteLock quitLock_;
  bool quit_ = false;
  CReadWriteLock queueLock_;
  CEvent queueEvent_;
  std::deque<QueuedItem> queue_;
  CReadWriteLock listenerLock_;
  std::vector<ITradeDataUpdateEvent*> listeners_;
};
