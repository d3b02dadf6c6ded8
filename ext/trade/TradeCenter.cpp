/*
 * Keeps orders, fills and registered windows in three vectors behind one mutex, and tells the
 * windows when the records change. Each change to the records follows the same path: edit under
 * the lock, leave the lock's scope, then call Notify, which takes the lock again for itself.
 * Readers get their own copies from GetQueryData, so they never hold pointers into the vectors.
 * The day's query runs on another thread and delivers through TakeDayData, which posts its
 * notifications instead of sending them. General API requests bypass the records and go to their
 * own channel.
 */
#include "ext/trade/TradeCenter.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"

BOOL CTradeCenter::AddNotifyWnd(HWND wnd) {
  std::lock_guard lock(mutex_);
  // The duplicate check and the insertion share one lock, so two threads registering the same
  // window cannot both add it, and one RemoveNotifyWnd is enough to undo it.
  if (wnd == nullptr || std::find(windows_.begin(), windows_.end(), wnd) != windows_.end()) return FALSE;
  windows_.push_back(wnd);
  return TRUE;
}

BOOL CTradeCenter::RemoveNotifyWnd(HWND wnd) {
  std::lock_guard lock(mutex_);
  auto it = std::find(windows_.begin(), windows_.end(), wnd);
  if (it == windows_.end()) return FALSE;
  windows_.erase(it);
  return TRUE;
}

int CTradeCenter::GetNotifyWndCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(windows_.size());
}

int CTradeCenter::GetDealType(const CStockKey* key) const {
  if (key == nullptr) return kDealTypeNone;
  const CStockAttr& attr = key->GetAttr();
  return DealTypeOf(attr.GetSymbolType(), attr.GetSubType());
}

int CTradeCenter::DealTypeOf(int symbolType, int subType) {
  switch (symbolType) {
    case kDealSymbolTypeStock:
      return kDealTypeStock;
    case kDealSymbolTypeFutures:
      // Only futures look at the sub-type; for the other symbol types it has no effect.
      return subType == kDealFuturesComboSubType ? kDealTypeFuturesCombo : kDealTypeFutures;
    case kDealSymbolTypeOption:
      return kDealTypeOption;
    case kDealSymbolTypeEmerging:
      return kDealTypeEmerging;
    case kDealSymbolTypeHongKong:
      return kDealTypeHongKong;
    default:
      return kDealTypeNone;
  }
}

int CTradeCenter::GetQueryData(const std::string& account, int dealType, int kind, const std::string& symbolId,
                               std::vector<std::unique_ptr<COrder>>& out) const {
  // Cleared before the kind is checked, so an unknown kind leaves an empty result and not the
  // caller's old records.
  out.clear();
  std::lock_guard lock(mutex_);
  const std::vector<COrder>* records = kind == kTradeQueryOrders ? &orders_ : kind == kTradeQueryFills ? &fills_ : nullptr;
  if (records == nullptr) return 0;
  for (const COrder& r : *records) {
    if (r.dealType != dealType) continue;
    if (!account.empty() && r.account != account) continue;
    if (!symbolId.empty() && !EqualsNoCase(r.symbolId, symbolId)) continue;
    out.push_back(std::make_unique<COrder>(r));
  }
  return static_cast<int>(out.size());
}

void CTradeCenter::UpdateOrder(const COrder& order) {
  {
    std::lock_guard lock(mutex_);
    auto same = std::find_if(orders_.begin(), orders_.end(), [&](const COrder& o) {
      // Both fields form the key: the same order number under two accounts stands for two orders.
      return o.orderNo == order.orderNo && o.account == order.account;
    });
    if (same == orders_.end())
      orders_.push_back(order);
    else
      *same = order;
  }
  // The lock must be gone by here: the mutex is not recursive, and a window's handler may call
  // GetQueryData. The message is sent, so this returns only after the handlers have run.
  Notify(kTradeQueryOrders);
}

BOOL CTradeCenter::MarkCancelled(const std::string& orderNo, const std::string& account,
                                 const std::string& stateText) {
  {
    std::lock_guard lock(mutex_);
    auto same = std::find_if(orders_.begin(), orders_.end(), [&](const COrder& o) {
      return o.orderNo == orderNo && o.account == account;
    });
    if (same == orders_.end()) return FALSE;
    // With 10 ordered and 4 filled, 6 are cancelled. The maximum keeps a larger figure already
    // recorded, and a repeated report changes nothing.
    same->cancelled = std::max(same->cancelled, same->quantity - same->filled);
    same->remaining = 0;
    same->status = kOrderStatusCancelled;
    if (!stateText.empty()) same->stateText = stateText;
  }
  Notify(kTradeQueryOrders);
  return TRUE;
}

void CTradeCenter::AddFill(const COrder& fill) {
  {
    std::lock_guard lock(mutex_);
    fills_.push_back(fill);
  }
  Notify(kTradeQueryFills);
}

void CTradeCenter::ClearQueryData() {
  // Stop joins the query's thread, which may itself need mutex_ in TakeDayData, so calling it
  // under the lock could deadlock. Stopping before clearing also keeps that pass from refilling
  // the emptied lists.
  dayQuery_.Stop();
  {
    std::lock_guard lock(mutex_);
    orders_.clear();
    fills_.clear();
  }
  Notify(kTradeQueryOrders);
  Notify(kTradeQueryFills);
}

void CTradeCenter::SetQueryData(int start) {
  if (start == 1) {
    dayQuery_.Start();
  } else {
    dayQuery_.Stop();
  }
}

void CTradeCenter::TakeDayData(const std::string& account, bool futures, std::vector<COrder> orders,
                               std::vector<COrder> fills) {
  auto ofQuery = [&](const COrder& r) {
    const bool futuresRecord =
        r.dealType == kDealTypeFutures || r.dealType == kDealTypeOption || r.dealType == kDealTypeFuturesCombo;
    // A futures answer replaces futures, option and combo records of its account, a securities
    // answer only stock ones. Emerging and Hong Kong records match neither and stay.
    return r.account == account && (futures ? futuresRecord : r.dealType == kDealTypeStock);
  };
  {
    std::lock_guard lock(mutex_);
    // Removal and refill happen under one lock, so no reader sees the gap between them. An empty
    // answer still removes the old records.
    orders_.erase(std::remove_if(orders_.begin(), orders_.end(), ofQuery), orders_.end());
    fills_.erase(std::remove_if(fills_.begin(), fills_.end(), ofQuery), fills_.end());
    for (COrder& order : orders) orders_.push_back(std::move(order));
    for (COrder& fill : fills) fills_.push_back(std::move(fill));
  }
  // The day's query thread posts: a window's thread may be waiting for that thread to stop.
  Notify(kTradeQueryOrders, true);
  Notify(kTradeQueryFills, true);
}

// Sent without the lock (a window's handler reads the records back), to a snapshot of the windows: a window
// that leaves meanwhile is skipped, and no other window is.
void CTradeCenter::Notify(int kind, bool post) {
  std::vector<HWND> windows;
  {
    std::lock_guard lock(mutex_);
    windows = windows_;
  }
  for (HWND wnd : windows) {
    {
      std::lock_guard lock(mutex_);
      // Looked up again for each window, because a handler run earlier in this loop may have
      // unregistered a later one.
      if (std::find(windows_.begin(), windows_.end(), wnd) == windows_.end()) continue;
    }
    if (post) {
      ::PostMessage(wnd, WM_TRADECENTER_NOTIFY, static_cast<WPARAM>(kind), 0);
    } else if (::IsWindow(wnd)) {
      ::SendMessage(wnd, WM_TRADECENTER_NOTIFY, static_cast<WPARAM>(kind), 0);
    }
  }
}

int CTradeCenter::QueryGenAPI(HWND owner, const std::string& apiText, ITSParam* params, int accountKind,
                              const std::string& uid, const std::string& accountId) {
  if (owner == nullptr || params == nullptr) return 0;
  ITSObject* service = CDealMgr::GetTSObject();
  if (service == nullptr) {
    KVLogLine("HV", KVLOG_FAILURE, "QueryGenAPI %s: no active trade service", apiText.c_str());
    return 0;
  }
  // The broker knows the login by the session its login gave the account: an account the service does not
  // hold has none, and nothing is sent for it.
  std::string key = CDealMgr::AccountTradeKey(service, accountId);
  // Only accountId decides the lookup; uid just appears in the log line.
  if (key.empty()) {
    KVLogLine("HV", KVLOG_FAILURE, "QueryGenAPI %s: the service holds no account %s of %s", apiText.c_str(),
              accountId.c_str(), uid.c_str());
    // The service reference is given back on this early exit; on the successful path it travels on
    // with the request.
    service->Release();
    return 0;
  }
  CGenAPIChannel::Request request;
  request.owner = owner;
  request.apiText = apiText;
  for (int i = 0; i < params->GetCount(); ++i) request.values.push_back(params->GetField(i));
  request.accountKind = accountKind;
  request.accountId = accountId;
  request.tradeKey = std::move(key);
  request.service = service;
  return genApi_.Queue(std::move(request));
}
