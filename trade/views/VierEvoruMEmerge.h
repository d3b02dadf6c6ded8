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
  // The list is emptied, then takes copies of the orders of the account the box shows (all of them for the
  // all-accounts item), checked; FALSE at the first that makes no row.
  BOOL AddOrders(const std::vector<COrder*>& orders) override;
  BOOL CreateColumns() override;
  // The brokers a row can name: code and name of each broker the market data lists for emerging stocks.
  static std::vector<std::pair<std::string, std::string>> BrokerEntries();

 protected:
  bool OffersSpecialPrices() const override { return false; }
  bool HasAccountBox() const override { return true; }
  int OnCreate(LPCREATESTRUCT createStruct) override;
  // A row's broker cell offers the brokers and "none".
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void PickBroker(int row);
};
