/*
 * Keeps the list of quick-trade listeners, passes each event on to them and answers whether
 * accounts carry the quick-trade flag. CreateWnd adds a hidden window that the stock manager
 * notifies, and CleanUp, which the destructor also runs, undoes it. The listener list is touched
 * only under listenersMutex_; that lock does not cover the window or the owner.
 */
#include "app/ZRQTHelperImp.h"

#include <algorithm>

#include "ext/marketdata/HQConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "services/AccountMgr.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"

namespace {
constexpr const char* kQTHelperClass = "CZRQTHelperImp";
}  // namespace

CZRQTHelperImp::CZRQTHelperImp(std::function<CAccountMgr*()> accountMgr) : accountMgr_(std::move(accountMgr)) {}

CZRQTHelperImp::~CZRQTHelperImp() { CleanUp(); }

BOOL CZRQTHelperImp::CreateWnd(CWnd* frameManager) {
  if (GetSafeHwnd() == nullptr && !CreateHidden(kQTHelperClass, std::string(), frameManager)) return FALSE;
  SetDlgCtrlID(kWindowId);
  if (StockMgr() != nullptr) StockMgr()->AddNotifyWnd(GetSafeHwnd());
  return TRUE;
}

void CZRQTHelperImp::CleanUp() {
  owner_ = nullptr;
  {
    std::lock_guard lock(listenersMutex_);
    listeners_.clear();
  }
  // The listeners are gone by now even when no window was made. With one, the stock manager drops
  // it first, while the handle it was registered by still exists.
  if (GetSafeHwnd() == nullptr) return;
  if (StockMgr() != nullptr) StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
  DestroyWindow();
}

// 1 when added, 0 when already listed, -1 for null. The list holds plain pointers and owns
// nothing, so a listener must be removed before it is destroyed.
int CZRQTHelperImp::AddListener(IZRQTEvent* listener) {
  if (listener == nullptr) return -1;
  std::lock_guard lock(listenersMutex_);
  if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return 0;
  listeners_.push_back(listener);
  return 1;
}

BOOL CZRQTHelperImp::RemoveListener(IZRQTEvent* listener) {
  if (listener == nullptr) return FALSE;
  std::lock_guard lock(listenersMutex_);
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it != listeners_.end()) listeners_.erase(it);
  return TRUE;
}

BOOL CZRQTHelperImp::IsAccountEnabled(const AccInfo* account) {
  CAccountMgr* accounts = accountMgr_ ? accountMgr_() : nullptr;
  if (account == nullptr || accounts == nullptr) return FALSE;
  return accounts->GetAccountFlag(account->uid, account->uid, account->tradeId, account->kind, kEnableFlag) == 1
             ? TRUE
             : FALSE;
}

BOOL CZRQTHelperImp::IsAnyAccountEnabled() {
  CAccountMgr* accounts = accountMgr_ ? accountMgr_() : nullptr;
  if (accounts == nullptr || g_pTradeSvcAccounts == nullptr || DealMgr() == nullptr) return FALSE;
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID());
  if (service == nullptr) return FALSE;
  CUserAcc* user = service->FindUserAcc(service->GetMainUID());
  // A user that is not found skips the loop and counts as not enabled; the first enabled account
  // ends it.
  for (int n = 0; user != nullptr && n < user->GetAccountCount(); ++n) {
    if (IsAccountEnabled(user->GetAccount(n))) return TRUE;
  }
  return FALSE;
}

// Takes over items and its records: both are deleted once the listeners have returned, so a
// listener must copy what it wants to keep. Null items reach the listeners as an empty list. The
// lock is held for the whole round, so a RemoveListener from another thread waits until it is
// over.
BOOL CZRQTHelperImp::FireEvent(int event, ZRQTRecords* items) {
  static const ZRQTRecords kNone;
  {
    std::lock_guard lock(listenersMutex_);
    // A copy: a listener removed while the others are told is still told this once, and none is skipped.
    const std::vector<IZRQTEvent*> listeners = listeners_;
    for (IZRQTEvent* listener : listeners) listener->OnQTEvent(event, items != nullptr ? *items : kNone);
  }
  if (items != nullptr) {
    for (IZRQTRecord* item : *items) delete item;
    delete items;
  }
  return TRUE;
}

// Null is refused with 0 and the old owner stays; only CleanUp clears it.
int CZRQTHelperImp::SetOwner(void* owner) {
  if (owner == nullptr) return 0;
  owner_ = owner;
  return 1;
}

size_t CZRQTHelperImp::ListenerCount() const {
  std::lock_guard lock(listenersMutex_);
  return listeners_.size();
}

LRESULT CZRQTHelperImp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The stock manager's notifications need no answer from this window.
  if (message == WM_HQ_DATA_NOTIFY) return 1;
  return CWnd::WindowProc(message, wParam, lParam);
}
