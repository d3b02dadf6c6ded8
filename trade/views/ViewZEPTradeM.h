#pragma once
// CViewZEPTradeM: the broker's grid of stock orders. The user types orders as rows, ticks some and sends them
// together; the rows are the orders of the view's bucket tab, so every window on the tab follows, and an account
// box above the grid shows the orders of one account or of all. A row leaves the grid only with its bucket order:
// the Delete key asks as the row's delete button does, so a deleted row does not come back at the next reload.

#include <string>
#include <memory>
#include <vector>

#include "trade/views/VierEvoruM.h"

class CViewZEPTradeM : public CVierEvoruM {
  DECLARE_DYNCREATE(CViewZEPTradeM, CVierEvoruM)

 public:
  CViewZEPTradeM();
  ~CViewZEPTradeM() override;

  BOOL AddOrders(const std::vector<COrder*>& orders) override;
  const CMultiOrderLayout& Layout() const override;
  BOOL CreateColumns() override;
  // The condition column shows in real trading only: the simulated market takes every order as ROD.
  void EnableDeal(const std::string& tsid, int flag) override;

 protected:
  bool HasAccountBox() const override { return true; }
  bool IsBrokerGrid() const override { return true; }
  std::unique_ptr<CMultiOrderRec> MakeRow(std::unique_ptr<COrder> order) const override;
};
