/*
 * Holds the state of one order entry: the service, the accounts that match the market and the
 * order being filled in. EnableDeal, Refresh and SetDealType each rebuild the account list through
 * ReadAccounts, which also brings the order's account in line with that list. Changed runs last,
 * so the listener sees finished state. SelectAccount does not call the listener itself.
 */
#include "ext/trade/DealHelper.h"

#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"

int CDealHelper::AccountKindOf(int dealType) {
  switch (dealType) {
    case kDealTypeFutures:
    case kDealTypeOption:
    case kDealTypeOptionPair:
    case kDealTypeFuturesCombo: return kAccountKindFutures;
    case kDealTypeHongKong: return kAccountKindOverseas;
    default: return kAccountKindStock;
  }
}

void CDealHelper::EnableDeal(const std::string& tsid, BOOL enable, int flag) {
  m_tsid = tsid;
  m_enabled = enable != FALSE;
  m_flag = flag;
  ReadAccounts();
  Changed();
}

void CDealHelper::Refresh() {
  ReadAccounts();
  Changed();
}

void CDealHelper::SetDealType(int dealType) {
  // Choosing the same market again keeps what was entered and calls no listener; another market
  // discards the whole order before accounts are read.
  if (m_order.dealType == dealType) return;
  m_order = COrder();
  m_order.dealType = dealType;
  ReadAccounts();
  Changed();
}

void CDealHelper::ReadAccounts() {
  m_accounts.clear();
  // Without a manager, a service id or a known service the list stays empty, and the order's
  // account is cleared below.
  const TradeServiceData* service = m_deal != nullptr && !m_tsid.empty() ? m_deal->GetTradeService(m_tsid) : nullptr;
  if (service != nullptr) {
    const int kind = AccountKindOf(m_order.dealType);
    for (const AccInfo& info : service->accounts) {
      if (info.kind != kind) continue;
      m_accounts.push_back({info.tradeId, info.tradeKey, info.name});
    }
  }
  // The account entered stays while the service still has it; else the first one suits.
  for (const Account& account : m_accounts) {
    // Returning here leaves account2 and accountName as they were too.
    if (account.id == m_order.account) return;
  }
  if (m_accounts.empty()) {
    m_order.account.clear();
    m_order.account2.clear();
    m_order.accountName.clear();
  } else {
    SelectAccount(0);
  }
}

BOOL CDealHelper::SelectAccount(int index) {
  if (index < 0 || index >= static_cast<int>(m_accounts.size())) return FALSE;
  const Account& account = m_accounts[static_cast<std::size_t>(index)];
  m_order.account = account.id;
  m_order.account2 = account.id2;
  m_order.accountName = account.name;
  return TRUE;
}

BOOL CDealHelper::TakeOrder(int mode, const COrder* order) {
  if (order == nullptr) return FALSE;
  const COrder before = m_order;
  m_order = *order;
  // What the broker wrote into an order before is no part of a new entry.
  m_order.orderNo.clear();
  m_order.oid.clear();
  m_order.bookNo.clear();
  m_order.message.clear();
  m_order.flag = 0;
  m_order.status = kOrderStatusPending;
  m_order.filled = 0;
  m_order.cancelled = 0;
  // The three account fields are carried over together because they describe one account. Mode 1
  // skips this, so an order without an account gets the first one listed below.
  if (mode != 1 && m_order.account.empty()) {
    m_order.account = before.account;
    m_order.account2 = before.account2;
    m_order.accountName = before.accountName;
  }
  if (m_order.tsid.empty()) m_order.tsid = m_tsid;
  // Another market offers other accounts; an order without one takes the first that suits.
  if (m_order.dealType != before.dealType)
    ReadAccounts();
  else if (m_order.account.empty())
    SelectAccount(0);
  Changed();
  return TRUE;
}

int CDealHelper::CheckOrder() const {
  // The first failure wins: the quantity is tested only once IsValid has passed.
  const int valid = m_order.IsValid(nullptr, nullptr, kOrderActionNew);
  if (valid != kOrderValid) return valid;
  return m_order.CheckVolValid(nullptr) ? kOrderValid : kOrderCheckBadVolume;
}

void CDealHelper::SetLastSent(const COrder& order, LRESULT result) {
  m_lastSent = order;
  m_lastResult = result;
  Changed();
}

void CDealHelper::Changed() const {
  if (m_listener) m_listener();
}
