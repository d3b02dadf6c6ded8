#pragma once
// The trade library's trade centre: it keeps the user's orders and fills of the day, hands copies of them out by
// query kind, account, deal type and symbol, and tells the windows registered with it when they changed
// (WM_TRADECENTER_NOTIFY, sent on each window's own thread; posted when a day's query answered). Orders and
// fills come in through the day's query (SetQueryData), UpdateOrder and AddFill; the records, the
// registrations and the notifications may be touched from any thread.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ext/trade/GenAPIChannel.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeDayQuery.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class CStockKey;
class ITSParam;

class CTradeCenter {
 public:
  CTradeCenter() = default;
  CTradeCenter(const CTradeCenter&) = delete;
  CTradeCenter& operator=(const CTradeCenter&) = delete;

  // ---- notifications ----
  // FALSE for a null window or one registered already.
  BOOL AddNotifyWnd(HWND wnd);
  // FALSE when the window was not registered.
  BOOL RemoveNotifyWnd(HWND wnd);
  int GetNotifyWndCount() const;

  // ---- the user's orders and fills ----
  // The deal type of the key's symbol (DealConstants.h); kDealTypeNone without a key or for a symbol type the
  // trade library does not trade.
  int GetDealType(const CStockKey* key) const;
  // The deal type of a symbol type and sub-type; kDealTypeNone for one the trade library does not trade.
  static int DealTypeOf(int symbolType, int subType);
  // Replaces out with copies of the records of a query kind (kTradeQueryOrders, kTradeQueryFills) of the deal
  // type whose account and symbol match (an empty account or symbol matches any; symbols without case), in the
  // order they came. The caller owns the copies. Returns their number.
  int GetQueryData(const std::string& account, int dealType, int kind, const std::string& symbolId,
                   std::vector<std::unique_ptr<COrder>>& out) const;
  // An order's new state: replaces the order of the same number and account, or adds it; the windows are told.
  void UpdateOrder(const COrder& order);
  // A fill: added after the others; the windows are told.
  void AddFill(const COrder& fill);
  // A cancellation the broker reported: the kept order of the same number and account is cancelled for what
  // still worked of it (status kOrderStatusCancelled, the report's status text); the windows are told. FALSE
  // when the centre keeps no such order.
  BOOL MarkCancelled(const std::string& orderNo, const std::string& account, const std::string& stateText);
  // Forgets every order and fill (a new trading day, a logout); the windows are told of both kinds. A day's
  // query under way is stopped.
  void ClearQueryData();
  // 1: asks the trade servers the user is logged in to for the day's orders and fills of each securities and
  // futures account (on a thread of its own; the windows are told as each account's answer comes in). 0: stops
  // a query under way.
  void SetQueryData(int start);
  // TRUE once no day's query runs, FALSE after timeoutMs.
  BOOL WaitQueryData(DWORD timeoutMs) { return dayQuery_.WaitIdle(timeoutMs); }
  // The answer of an account's day query: its orders and fills of the market (securities, or futures and
  // options) replace those the centre kept of it; the windows are told of both kinds.
  void TakeDayData(const std::string& account, bool futures, std::vector<COrder> orders, std::vector<COrder> fills);
  // Re-query on order and fill events: a trade notification of type 4 (an order changed) or 5 (a fill) makes
  // the centre ask the servers for the day's orders and fills again, without waiting: while a day's query runs
  // one more is left to follow it (at most one, however many notifications come); other types change nothing.
  // TRUE when it asked.
  BOOL OnTradeNotify(int type, const HVP_NOTIFY* payload);

  // ---- the general API ----
  // Sends a request of the broker's general API for an account of the active trade service without waiting:
  // apiText is "name#sub-command", the values are those of the parameter set (read at once; the caller keeps
  // its reference). The answer comes to the owner window as WM_ORDER_STATE_NOTIFY, kOrderStateGenAPI and a
  // CGenAPIResult the window takes (TakeGenAPIResult) and deletes. The request's id, at least 1; 0 when nothing
  // was sent (no window, no parameter set, no active service, an account it does not hold, a name that cannot be
  // a page). May be called from any thread.
  int QueryGenAPI(HWND owner, const std::string& apiText, ITSParam* params, int accountKind, const std::string& uid,
                  const std::string& accountId);

 private:
  // Sends to each registered window, or posts (post) when the caller is not a window's thread.
  void Notify(int kind, bool post = false);

  mutable std::mutex mutex_;
  std::vector<HWND> windows_;
  std::vector<COrder> orders_;
  std::vector<COrder> fills_;
  // Last: their threads end before the records go.
  CGenAPIChannel genApi_;
  CTradeDayQuery dayQuery_{this};
};
