/*
 * Lays out one report under the query bar. Init() and Rebuild() hand the shared steps of the base
 * class the combined caption, and Layout() gives the space left by the bar to the report that
 * LaidOutReport() names, which a derived style can replace. The column methods touch the order
 * report alone.
 */
#include "trade/reportpane/TradeReportCombineStyle.h"

#include "ext/ui/KvtReportCtrl.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"

void CTradeReportCombineStyle::BuildControlRows() { BuildQueryBarRows(false); }

void CTradeReportCombineStyle::Init() { InitWith(IDS_TRADE_REPORT_CAPTION_COMBINED, IDC_TRADE_REPORT_QUERY_BAR); }

void CTradeReportCombineStyle::Rebuild() {
  RebuildWith(IDS_TRADE_REPORT_CAPTION_COMBINED, IDC_TRADE_REPORT_QUERY_BAR);
}

CKvtReportCtrl& CTradeReportCombineStyle::LaidOutReport() { return GetOwner()->GetOrderReportCtrl(); }

CRect CTradeReportCombineStyle::Layout(const CRect& client) {
  CRect r = PlaceQueryBar(client);
  CKvtReportCtrl& report = LaidOutReport();
  if (report.GetSafeHwnd() != nullptr) {
    m_report = r;
    MoveReport(report, m_report);
    // The empty rectangle tells the caller that no space is left; without a created report the
    // free area is returned instead.
    r = CRect(0, 0, 0, 0);
  }
  return r;
}

void CTradeReportCombineStyle::ApplyStockColumns() {
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {2, 3, 4, 13, 0, 5, 6, 7, 8, 15, 11, 12, 17, 14, 18});
  // Runs last, since ShowColumns() has just made the column visible that this may hide.
  ShowStockSimColumn(orders);
}

void CTradeReportCombineStyle::ApplyFutOptColumns() {
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {1, 2, 3, 11, 0, 4, 5, 6, 13, 9, 15, 16, 12, 17});
}

void CTradeReportCombineStyle::ApplyOverseasColumns() {
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15});
}
