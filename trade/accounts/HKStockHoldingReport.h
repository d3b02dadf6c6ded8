#pragma once
// CHKStockHoldingReport: the report of the Hong Kong holding view: a Hong Kong account's holdings with what is
// left to sell (the held and bought shares less the sold and the cut ones), answering and waking the Hong Kong
// group of views only.

#include "trade/accounts/StockHoldingReports.h"

class CHKStockHoldingReport : public CStockHoldingHKReport {
 public:
  // Rewrites the holding's slots 1 and 2 (what was bought, what is left to sell) and shows the holding when any
  // of slots 0 to 2 is above 0.
  void AddHoldingRow(const std::shared_ptr<COrder>& order) override;
  // Column 7: a sell of what is left at the quote's price.
  void PrepareAction(int column, COrder& order, CStockKey* key) override;
  LPARAM BroadcastGroup() const override;
  // What is left to sell of a holding: slot 3 + slot 0 - slot 4 - the cut shares.
  static int LeftToSell(const COrder& order);
};
