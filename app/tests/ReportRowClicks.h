#pragma once
// What the end-to-end tests of the order reports do with a report's rows as a user would: find the row of an
// order number, and click a row's button of a command where the button is drawn.

#include <string>

#include "app/tests/ReportColumnIndex.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

// The row that shows an order number (its first line); -1 for none.
inline int RowOfOrder(CTradeAuthMatchReportInterface* report, CKvtReportCtrl& control, const std::string& orderNo) {
  if (report == nullptr) return -1;
  for (int r = 0; r < control.GetRowCount(); ++r) {
    const ReportRowOrderPtr row = report->GetRowOrder(r);
    if (row != nullptr && row->line == 0 && row->order.orderNo == orderNo) return r;
  }
  return -1;
}

// The user clicks the row's button of a command in the securities order report's button column; false when the
// row shows no such button enabled.
inline bool ClickRowButton(CKvtReportCtrl& report, int row, UINT command) {
  const int buttons = ColumnOf(report, CQuickStockAuthQuery::kButtons);
  const CReportColumn* column = report.GetColumn(buttons);
  // A virtual report shares one cell among its rows and sets it up for the row it is asked of: measuring the
  // cell's place may ask of other rows, so the row's own set-up (its metrics) comes last, right before reading.
  CRect rect;
  if (!report.GetCellRect(row, buttons, &rect)) return false;
  ReportItemMetrics metrics;
  report.GetItemMetrics(row, column, &metrics);
  const auto* cell = dynamic_cast<const CRecordItemVirtualButton*>(report.GetCellItem(row, column));
  if (cell == nullptr || cell->GetActions() == nullptr) return false;
  for (int i = 0; i < cell->GetActions()->GetCount(); ++i) {
    const CArgs* button = cell->GetActions()->GetAt(i);
    if (button->GetCommandId() != command || !button->IsEnabled()) continue;
    const CPoint point(rect.left + (button->GetExtentLeft() + button->GetExtentRight()) / 2, rect.CenterPoint().y);
    return report.ClickRowAsUser(row, column, point) != FALSE;
  }
  return false;
}
