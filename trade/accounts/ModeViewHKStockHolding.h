#pragma once
// CModeViewHKStockHolding: the account report view of the Hong Kong accounts' holdings: one report of its own
// (CHKStockHoldingReport), no report kinds or column switch, the Hong Kong group of views.

#include <memory>
#include <string>

#include "trade/accounts/ModeViewStockHolding.h"

class CModeViewHKStockHolding : public CModeViewStockHolding {
 public:
  explicit CModeViewHKStockHolding(CWnd* parent = nullptr);

  // The trade service of its main frame's current trade pane (none without a current pane); outside a main
  // frame the active service.
  std::string ServiceTsid() const override;

 protected:
  bool AcceptsAccount(const AccInfo& account) const override;
  const char* LogName() const override { return "CModeViewHKStockHolding"; }
  std::unique_ptr<CStockHoldingReportInterface> NewReport(int type) const override;
  bool HasVariants() const override { return false; }
};
