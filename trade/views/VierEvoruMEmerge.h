#pragma once
// CVierEvoruMEmerge: the multi-order list of emerging stocks. Its trade bar and the orders it takes from files
// are of that market; an account box above the grid shows the orders of one account or of all of them (the
// bucket tab keeps every account's); a row is regular or odd-share, and names the quoting broker it trades with.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"
#include "platform/ui/DlgControls.h"
#include "trade/views/VierEvoruM.h"

class CVierEvoruMEmerge : public CVierEvoruM {
  DECLARE_DYNCREATE(CVierEvoruMEmerge, CVierEvoruM)

 public:
  CVierEvoruMEmerge();
  ~CVierEvoruMEmerge() override;

  int ListDealType() const override { return kDealTypeEmerging; }
  // The account box first, then the list's own steps; a login reloads the rows from the bucket tab.
  void EnableDeal(const std::string& tsid, int flag) override;
  // The list is emptied, then takes copies of the orders of the account the box shows (all of them for the
  // all-accounts item), checked; FALSE at the first that makes no row.
  BOOL AddOrders(const std::vector<COrder*>& orders) override;
  BOOL CreateColumns() override;
  // Fills the account box with the service's accounts of this list (the all-accounts item on top when there is
  // more than one) and selects the first; disabling leaves it empty.
  virtual void FillAccountBox(const std::string& tsid, int enable);
  // Lists the orders of the list's bucket tab again for the account the box shows; nothing without the tab.
  void Reload();

  CComboBox* GetAccountBox() { return &m_accountBox; }
  // The account the box shows; null for all accounts (or none).
  const AccInfo* SelectedAccount() const;
  // The brokers a row can name: code and name of each broker the market data lists for emerging stocks.
  static std::vector<std::pair<std::string, std::string>> BrokerEntries();

 protected:
  bool OffersSpecialPrices() const override { return false; }
  void PlaceRowControls(int left, int top, int height) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // A row's broker cell offers the brokers and "none".
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void PickBroker(int row);

  CComboBox m_accountBox;
  // The accounts the box's items point to (copies: the service's list is read afresh at each login).
  std::vector<std::unique_ptr<AccInfo>> m_accounts;
};
