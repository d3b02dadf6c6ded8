/*
 * Adapts the general holding view to Hong Kong accounts by overriding which accounts it accepts,
 * which trade service it uses and which report it creates; the querying and showing stay with the
 * base class.
 */
#include "trade/accounts/ModeViewHKStockHolding.h"

#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "trade/KvtContainerFace.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/HKStockHoldingReport.h"

CModeViewHKStockHolding::CModeViewHKStockHolding(CWnd* parent)
    : CModeViewStockHolding(IDD_MODE_VIEW_HK_HOLDING, kHoldingModeHK, parent) {}

bool CModeViewHKStockHolding::AcceptsAccount(const AccInfo& account) const {
  return account.kind == kAccountKindAny || account.kind == kAccountKindHK;
}

// Without a frame or its pane manager the base class decides. With one, the pane's answer is used
// even if it is empty.
std::string CModeViewHKStockHolding::ServiceTsid() const {
  const CMainFrame* frame = CKvtContainerFace::FrameOf(const_cast<CModeViewHKStockHolding*>(this));
  const CTradePaneManager* panes = frame != nullptr ? frame->GetTradePaneManager() : nullptr;
  return panes != nullptr ? panes->GetCurrentPaneTSID() : CModeViewStockHolding::ServiceTsid();
}

// The requested type is ignored, as this view has a single report.
std::unique_ptr<CStockHoldingReportInterface> CModeViewHKStockHolding::NewReport(int) const {
  auto report = std::make_unique<CHKStockHoldingReport>();
  report->SetType(kHoldingReportHK);
  return report;
}
