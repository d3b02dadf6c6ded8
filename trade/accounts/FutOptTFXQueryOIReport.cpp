#include "trade/accounts/FutOptTFXQueryOIReport.h"

#include <memory>

#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/ModeViewFutOptOIRec.h"

namespace {
// The columns shown when not all are: product, side, quantity, average price.
constexpr int kOIShortColumns = 4;
}  // namespace

BOOL CFutOptTFXQueryOIReport::ShowColumns(BOOL all) {
  CKvtReportCtrl* report = GetReportControl();
  if (report == nullptr) return FALSE;
  for (int c = 0; c < report->GetColumnCount(); ++c) report->GetColumn(c)->SetVisible(all || c < kOIShortColumns);
  report->Populate();
  return TRUE;
}

bool CFutOptTFXQueryOIReport::AddPosition(std::vector<COrder>& list, const COrder& order) {
  list.push_back(order);
  return true;
}

bool CFutOptTFXQueryOIReport::AddRecord(std::shared_ptr<COrder> order) {
  CKvtReportCtrl* report = GetReportControl();
  // A closed position shows no row.
  if (order == nullptr || report == nullptr || order->quantity < 1) return false;
  report->AddRecord(std::make_unique<CModeViewFutOptOIRec>(*order));
  return true;
}
