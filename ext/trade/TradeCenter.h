#pragma once
// The trade library's trade centre: it keeps the user's orders and fills of the day, hands copies of them out by
// query kind, account, deal type and symbol, and tells the windows registered with it when they changed
// (WM_TRADECENTER_NOTIFY, sent on each window's own thread). Orders and fills come in through UpdateOrder and
// AddFill; the records, the registrations and the notifications may be touched from any thread.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"

class CStockKey;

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
  // Replaces out with copies of the records of a query kind (kTradeQueryOrders, kTradeQueryFills) of the deal
  // type whose account and symbol match (an empty account or symbol matches any; symbols without case), in the
  // order they came. The caller owns the copies. Returns their number.
  int GetQueryData(const std::string& account, int dealType, int kind, const std::string& symbolId,
                   std::vector<std::unique_ptr<COrder>>& out) const;
  // An order's new state: replaces the order of the same number and account, or adds it; the windows are told.
  void UpdateOrder(const COrder& order);
  // A fill: added after the others; the windows are told.
  void AddFill(const COrder& fill);
  // Forgets every order and fill (a new trading day, a logout); the windows are told of both kinds.
  void ClearQueryData();

 private:
  void Notify(int kind);

  mutable std::mutex mutex_;
  std::vector<HWND> windows_;
  std::vector<COrder> orders_;
  std::vector<COrder> fills_;
};
