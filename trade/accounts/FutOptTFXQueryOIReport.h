#pragma once
// CFutOptTFXQueryOIReport: the open-interest view's query that shows its positions in the view's report: each
// merged position with a quantity becomes a CModeViewFutOptOIRec row.

#include "trade/accounts/FutOptTFXQueryOIInterface.h"

class CFutOptTFXQueryOIReport : public CFutOptTFXQueryOIInterface {
 public:
  using CFutOptTFXQueryOIInterface::CFutOptTFXQueryOIInterface;

  BOOL ShowColumns(BOOL all) override;
  bool AddPosition(std::vector<COrder>& list, const COrder& order) override;
  bool AddRecord(std::shared_ptr<COrder> order) override;
};
