/*
 * Supplies neutral defaults for the report models plus three lookups they share. A default does
 * nothing or answers "nothing here" (-1, 0, FALSE, null, empty text), so a model overrides just
 * what it supports. The lookups turn a point or a row count from m_control into rows, then reach
 * the model's data through the virtual GetRowOrder, GetCellText, IsStateLink and IsRowChecked;
 * with the default GetRowOrder there are no tips and no checked orders.
 */
#include "trade/reports/TradeAuthMatchReportInterface.h"

#include "ext/ui/ActionArgs.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/reports/TradeReportHost.h"

CTradeAuthMatchReportInterface::CTradeAuthMatchReportInterface(CKvtReportCtrl* control, CTradeReportHost* host)
    : m_control(control), m_host(host) {}

CTradeAuthMatchReportInterface::~CTradeAuthMatchReportInterface() = default;

int CTradeAuthMatchReportInterface::OnColumnClick(const CReportColumn*) { return -1; }
void CTradeAuthMatchReportInterface::Refresh() {}
BOOL CTradeAuthMatchReportInterface::OnOrderRefresh(const std::shared_ptr<const TSOrderRefreshAnswer>&) { return FALSE; }
void CTradeAuthMatchReportInterface::OnStateLinkClick(const NMREPORTRECORDITEM*) {}
ReportRowOrderPtr CTradeAuthMatchReportInterface::GetRowOrder(int) { return nullptr; }
BOOL CTradeAuthMatchReportInterface::GetRowStamp(int, std::int64_t*) { return FALSE; }
void CTradeAuthMatchReportInterface::OnHeaderClick(int, int) {}
void CTradeAuthMatchReportInterface::PrepareRowItem(const NMREPORTRECORDITEM*) {}
CArgs* CTradeAuthMatchReportInterface::OnItemClick(NMREPORTRECORDITEM*) { return nullptr; }
void CTradeAuthMatchReportInterface::CheckAll(BOOL, BOOL) {}
void CTradeAuthMatchReportInterface::Sort(BOOL) {}
int CTradeAuthMatchReportInterface::GetButtonState(int, int, CArgs*, const ButtonValue&) { return 0; }
// Negative rows become row 0 and others pass unchanged: -1 gives 0, 7 gives 7.
int CTradeAuthMatchReportInterface::GetSortedRow(int row) { return row < 0 ? 0 : row; }
std::string CTradeAuthMatchReportInterface::GetCellText(const COrder*, int, int) { return std::string(); }
BOOL CTradeAuthMatchReportInterface::IsStateLink(int, int) { return FALSE; }
BOOL CTradeAuthMatchReportInterface::IsRowChecked(int) { return FALSE; }

BOOL CTradeAuthMatchReportInterface::IsStateLinkAt(int column, const CPoint& point) {
  if (m_control == nullptr) return FALSE;
  const int row = m_control->HitTestRow(point);
  return row < 0 ? FALSE : IsStateLink(column, row);
}

int CTradeAuthMatchReportInterface::GetCellTip(const CPoint& point, KvtReportTip* tip) {
  if (m_control == nullptr || tip == nullptr) return -1;
  const int row = m_control->HitTestRow(point);
  if (row < 0) return -1;
  for (int c = 0; c < m_control->GetColumnCount(); ++c) {
    CRect cell;
    if (!m_control->GetCellRect(row, c, &cell) || !cell.PtInRect(point)) continue;
    // The loop counter is the column's position in the control, while GetCellText and the caller
    // want the item index, so the two must not be swapped.
    const int item = m_control->GetColumn(c)->GetItemIndex();
    const ReportRowOrderPtr rowOrder = GetRowOrder(row);
    if (rowOrder == nullptr) return -1;
    tip->text = GetCellText(&rowOrder->order, item, rowOrder->line);
    tip->rect = cell;
    return item;
  }
  return -1;
}

// Appends to the vector without clearing it, so the caller passes an empty one. On FALSE the
// orders found before the failing row remain in it; a report with no rows gives TRUE.
BOOL CTradeAuthMatchReportInterface::GetCheckedOrders(std::vector<COrder>* out) {
  if (m_control == nullptr || out == nullptr) return FALSE;
  const int rows = m_control->GetRecordCount();
  for (int row = 0; row < rows; ++row) {
    const ReportRowOrderPtr rowOrder = GetRowOrder(row);
    if (rowOrder == nullptr) return FALSE;
    if (rowOrder->line != 0 || !IsRowChecked(row)) continue;
    out->push_back(rowOrder->order);
    out->back().reportRow = row;
  }
  return TRUE;
}
