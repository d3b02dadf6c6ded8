#pragma once
// CViewZEPTradeMFutOpt: the broker's grid of futures and options orders (two-leg spreads among them), on the
// futures list with the broker grids' account box: the bucket tab keeps every futures account's orders, the box
// picks whose the grid shows, and the Delete key asks before it takes a row and its bucket order away.

#include <memory>
#include <vector>

#include "trade/views/VierEvoruM.h"

class CViewZEPTradeMFutOpt : public CVierEvoruMFutOpt {
  DECLARE_DYNCREATE(CViewZEPTradeMFutOpt, CVierEvoruMFutOpt)

 public:
  CViewZEPTradeMFutOpt();
  ~CViewZEPTradeMFutOpt() override;

  BOOL AddOrders(const std::vector<COrder*>& orders) override;
  const CMultiOrderLayout& Layout() const override;
  BOOL CreateColumns() override;

 protected:
  bool HasAccountBox() const override { return true; }
  bool IsBrokerGrid() const override { return true; }
  std::unique_ptr<CMultiOrderRec> MakeRow(std::unique_ptr<COrder> order) const override;
  // The broker's rule (FitBrokerFutOptCondition), under the active service's trade-bar setting of the futures
  // combinations where it gives one.
  void FitRowCondition(COrder* order) const override;
};
