#include "trade/accounts/ModeViewHKStockHolding.h"

#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/HKStockHoldingReport.h"

CModeViewHKStockHolding::CModeViewHKStockHolding(CWnd* parent)
    : CModeViewStockHolding(IDD_MODE_VIEW_HK_HOLDING, kHoldingModeHK, parent) {}

bool CModeViewHKStockHolding::AcceptsAccount(const AccInfo& account) const {
  return account.kind == kAccountKindAny || account.kind == kAccountKindHK;
}

std::unique_ptr<CStockHoldingReportInterface> CModeViewHKStockHolding::NewReport(int) const {
  auto report = std::make_unique<CHKStockHoldingReport>();
  report->SetType(kHoldingReportHK);
  return report;
}
