#include "ext/ui/StockTradeRec.h"

#include "ext/ui/ReportItems.h"

std::string CStockTradeRec::GetItemString(CWnd*, int, int itemIndex) const {
  const CReportRecordItem* item = GetItem(itemIndex);
  return item != nullptr ? item->GetCaption() : std::string();
}

BOOL CStockTradeRec::IsItemChecked(int itemIndex) const {
  const auto* check = dynamic_cast<const CKvtRecordItemCheck*>(GetItem(itemIndex));
  return check != nullptr ? check->IsChecked() : FALSE;
}

BOOL CStockTradeRec::SetItemChecked(int itemIndex, BOOL checked) {
  auto* check = dynamic_cast<CKvtRecordItemCheck*>(GetItem(itemIndex));
  if (check == nullptr) return FALSE;
  check->SetChecked(checked);
  return TRUE;
}
