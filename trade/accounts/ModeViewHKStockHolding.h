#pragma once
// CModeViewHKStockHolding: the account report view of the Hong Kong accounts' holdings: one report of its own
// (CHKStockHoldingReport), no report kinds or column switch, the Hong Kong group of views.

#include <memory>

#include "trade/accounts/ModeViewStockHolding.h"

class CModeViewHKStockHolding : public CModeViewStockHolding {
 public:
  explicit CModeViewHKStockHolding(CWnd* parent = nullptr);

 protected:
  bool AcceptsAccount(const AccInfo& account) const override;
  const char* LogName() const override { return "CModeViewHKStockHolding"; }
  std::unique_ptr<CStockHoldingReportInterface> NewReport(int type) const override;
  bool HasVariants() const override { return false; }
};
