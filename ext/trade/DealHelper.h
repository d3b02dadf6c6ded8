#pragma once
// CDealHelper: what the order-entry bar's trade dialog knows besides its controls: the trade service it deals
// on and whether dealing is on, the order being entered, the accounts of the service that suit the bar's
// market, and the check an order passes before the bar hands it on. It has no window, so the hosts (views,
// containers, panes) and the tests drive it directly; the dialog shows its state and is told of changes.

#include <functional>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"

class CDealMgr;

class CDealHelper {
 public:
  // One account the bar offers: its id, second id and name.
  struct Account {
    std::string id;
    std::string id2;
    std::string name;
  };

  CDealHelper() = default;
  CDealHelper(const CDealHelper&) = delete;
  CDealHelper& operator=(const CDealHelper&) = delete;

  // The deal manager the accounts come from (not owned; null: none).
  void SetDealMgr(CDealMgr* deal) { m_deal = deal; }

  // Dealing on or off for a service: the service becomes the helper's, its accounts are read again, and the
  // dialog is told. flag is the host's reset flag, kept for it.
  void EnableDeal(const std::string& tsid, BOOL enable, int flag);
  BOOL IsDealEnabled() const { return m_enabled ? TRUE : FALSE; }
  const std::string& GetTSID() const { return m_tsid; }
  int GetResetFlag() const { return m_flag; }
  // Reads the service's accounts of the bar's market again and tells the dialog.
  void Refresh();

  // The market (deal type) of the bar: orders entered are of it, and the accounts offered are of its kind.
  void SetDealType(int dealType);
  int GetDealType() const { return m_order.dealType; }

  // Takes an order into the bar (mode 1: the order replaces what is entered; any other mode keeps the account
  // already chosen when the order names none). FALSE without an order.
  BOOL TakeOrder(int mode, const COrder* order);
  // The order as entered.
  const COrder& GetOrder() const { return m_order; }
  COrder& EditOrder() { return m_order; }

  const std::vector<Account>& GetAccounts() const { return m_accounts; }
  // Chooses the account at index of GetAccounts for the order; FALSE out of range.
  BOOL SelectAccount(int index);

  // Whether the order as entered can be handed on: kOrderValid, else the COrder::IsValid code of what is
  // missing (the price limits are the broker's to check), or kOrderCheckBadVolume for a quantity that is no
  // whole number of the symbol's trading units.
  int CheckOrder() const;

  // The answer to the last hand-over: the order as it came back and the send's result.
  void SetLastSent(const COrder& order, LRESULT result);
  const COrder& GetLastSent() const { return m_lastSent; }
  LRESULT GetLastResult() const { return m_lastResult; }

  // The account kind (securities, futures and options, overseas) whose accounts suit a deal type.
  static int AccountKindOf(int dealType);

  // Called after every change the dialog shows (accounts, order, dealing state).
  void SetChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }

 private:
  void ReadAccounts();
  void Changed() const;

  CDealMgr* m_deal = nullptr;
  std::string m_tsid;
  bool m_enabled = false;
  int m_flag = 0;
  COrder m_order;
  std::vector<Account> m_accounts;
  COrder m_lastSent;
  LRESULT m_lastResult = 0;
  std::function<void()> m_listener;
};
