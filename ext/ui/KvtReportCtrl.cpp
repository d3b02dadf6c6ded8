/*
 * Handles the trade reports' rows, ticks, clicks and colours on top of CReportControl, and tells
 * the parent window of them by synchronous messages. In virtual mode one record stands for all
 * rows, so GetItemMetrics and RowClicked have the parent set up its items for the row at hand
 * before they use them. SetColorSet stores the buy and sell colours that GetItemMetrics later puts
 * in place of the trade library's.
 */
#include "ext/ui/KvtReportCtrl.h"

#include <algorithm>

#include "ext/trade/TradeColors.h"
#include "ext/ui/RecordItemVirtualButton.h"
#include "ext/ui/RecordItemVirtualCheck.h"
#include "ext/ui/RecordItemVirtualText.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"

namespace {

// Items a virtual report's parent sets up for each row before the cell is drawn or clicked.
bool IsRowPreparedItem(const CReportRecordItem* item) {
  // A null item gives false, since dynamic_cast of a null pointer is null; callers need not test
  // for it first.
  return dynamic_cast<const CRecordItemVirtualCheck*>(item) != nullptr ||
         dynamic_cast<const CRecordItemVirtualButton*>(item) != nullptr ||
         dynamic_cast<const CRecordItemVirtualText*>(item) != nullptr;
}

// Cells a click on reaches the parent as a button click.
bool IsButtonItem(const CReportRecordItem* item) {
  return dynamic_cast<const CRecordItemVirtualButton*>(item) != nullptr ||
         dynamic_cast<const CKvtRecordItemCheck*>(item) != nullptr;
}

}  // namespace

CKvtReportCtrl::CKvtReportCtrl() = default;

void CKvtReportCtrl::SetColorSet(const Colors* colors) {
  CReportPaintManager* paint = GetPaintManager();
  if (paint == nullptr) return;
  paint->SetControlBackColor(colors != nullptr ? colors->back : kReportColorDefault);
  paint->SetControlTextColor(colors != nullptr ? colors->text : kReportColorDefault);
  // kReportColorDefault here also switches off the colour exchange in GetItemMetrics, so a null
  // set brings the trade library's own colours back.
  m_buyColor = colors != nullptr ? colors->buy : kReportColorDefault;
  m_sellColor = colors != nullptr ? colors->sell : kReportColorDefault;
  RedrawControl();
}

CKvtReportCtrl::~CKvtReportCtrl() {
  // The window goes while this class's members and overrides still exist; in the base destructor,
  // virtual calls would no longer reach them.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

CStockTradeRec* CKvtReportCtrl::AddRecord2(std::unique_ptr<CStockTradeRec> record, BOOL populate) {
  auto* added = static_cast<CStockTradeRec*>(AddRecord(std::move(record)));
  // With populate FALSE the caller has to call Populate itself, which lets a batch of rows be
  // added with one rebuild at the end.
  if (added != nullptr && populate) Populate();
  return added;
}

CStockTradeRec* CKvtReportCtrl::InsertRecord2(int index, std::unique_ptr<CStockTradeRec> record, BOOL populate) {
  auto* added = static_cast<CStockTradeRec*>(InsertRecord(index, std::move(record)));
  if (added != nullptr && populate) Populate();
  return added;
}

int CKvtReportCtrl::CheckAllItems(BOOL check, int itemIndex) {
  // Virtual rows keep their ticks in the model behind them.
  if (IsVirtualMode()) return 0;
  int count = 0;
  // This walks the records, while ToggleCheckItem and GetFirstCheckedItem take display rows; under
  // a sort the same number may mean different rows in the two.
  for (int i = 0; i < GetRecordCount(); ++i) {
    auto* record = dynamic_cast<CStockTradeRec*>(GetRecord(i));
    // The count takes in each row whose item accepts the tick, whether or not its state changes.
    if (record != nullptr && record->SetItemChecked(itemIndex, check)) ++count;
  }
  Populate();
  return count;
}

BOOL CKvtReportCtrl::ToggleCheckItem(int row, int itemIndex) {
  if (IsVirtualMode()) return FALSE;
  auto* record = dynamic_cast<CStockTradeRec*>(GetRowRecord(row));
  if (record == nullptr || !record->SetItemChecked(itemIndex, !record->IsItemChecked(itemIndex))) return FALSE;
  Populate();
  return TRUE;
}

int CKvtReportCtrl::GetFirstCheckedItem(int itemIndex) const {
  if (IsVirtualMode()) return -1;
  for (int row = 0; row < GetRowCount(); ++row) {
    const auto* record = dynamic_cast<const CStockTradeRec*>(GetRowRecord(row));
    if (record != nullptr && record->IsItemChecked(itemIndex)) return row;
  }
  return -1;
}

BOOL CKvtReportCtrl::HandleFocusRow(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  SetFocusedRow(row);
  EnsureVisible(row);
  if (GetSafeHwnd() != nullptr) SetFocus();
  return TRUE;
}

void CKvtReportCtrl::ResetSort() {
  SetSortColumn(nullptr, TRUE);
  Populate();
}

void CKvtReportCtrl::SetVirtualMode(std::unique_ptr<CStockTradeRec> row, int count) {
  // The control lets go of the old row object before it goes.
  std::unique_ptr<CStockTradeRec> old = std::move(m_virtualRow);
  m_virtualRow = std::move(row);
  SetVirtualRecord(m_virtualRow.get(), count);
}

std::string CKvtReportCtrl::GetItemText(int row, int column) const {
  return GetCellText(row, GetColumn(column));
}

std::string CKvtReportCtrl::QueryToolTip(const CPoint& point, KvtReportTip* tip) {
  KvtReportTip answer;
  CWnd* parent = GetParent();
  if (parent == nullptr) return std::string();
  const CPoint* where = &point;
  // The parent gets the address of the local pointer, not of the point itself. Both locals outlive
  // the call because SendMessage returns only after the parent has answered.
  const LRESULT id = parent->SendMessage(WM_REPORT_TIP, reinterpret_cast<WPARAM>(&where),
                                         reinterpret_cast<LPARAM>(&answer));
  // On -1 whatever the parent wrote is dropped and the caller's tip stays untouched.
  if (id == -1) return std::string();
  if (tip != nullptr) *tip = answer;
  return answer.text;
}

LRESULT CKvtReportCtrl::SendRowCommand(int code, const CPoint& point) {
  // lParam carries the address of the caller's point, so the message must be sent and not posted.
  // Without a parent the answer is 0, the same as a parent answering 0.
  CWnd* parent = GetParent();
  return parent != nullptr
             ? parent->SendMessage(WM_REPORT_ROW_COMMAND, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&point))
             : 0;
}

LRESULT CKvtReportCtrl::SendReportCommand(int code) {
  CWnd* parent = GetParent();
  return parent != nullptr ? parent->SendMessage(WM_REPORT_COMMAND, static_cast<WPARAM>(code), 0) : 0;
}

BOOL CKvtReportCtrl::ClickHeaderAsUser(const CReportColumn* column) {
  int index = -1;
  for (int c = 0; c < GetColumnCount(); ++c)
    if (GetColumn(c) == column) index = c;
  // The column is looked up by pointer before it is used, so null or a column of another report
  // ends here without being dereferenced.
  if (index < 0) return FALSE;
  if (column->IsSortable()) {
    // Without a custom heading the base class handles the whole click, and the NM_CLICK below is
    // not sent from here.
    if (m_header == nullptr) return CReportControl::ClickHeaderAsUser(column);
    if (!IsWindowEnabled()) return FALSE;
    if (CWnd* parent = GetParent())
      parent->SendMessage(WM_REPORT_SORT_COLUMN, GetDlgCtrlID(), reinterpret_cast<LPARAM>(GetColumn(index)));
    // The parent's answer may have changed the columns.
    if (GetColumn(index) != column || !CReportControl::ClickHeaderAsUser(column)) return FALSE;
  }
  // A column that does not sort has not had this test yet; for a sorted one the parent may have
  // disabled the window while handling the messages above.
  if (!IsWindowEnabled()) return FALSE;
  CRect rect;
  if (!GetHeaderItemRect(index, &rect)) return FALSE;
  NMREPORTRECORDITEM nm;
  nm.pColumn = GetColumn(index);
  nm.pt = rect.CenterPoint();
  SendNotifyToParent(this, NM_CLICK, &nm.hdr);
  return TRUE;
}

// With 30 rows and 12 to a page the limit is 18; with 5 rows the difference is negative and
// becomes 0.
int CKvtReportCtrl::GetScrollLimit() const { return std::max(GetRowCount() - GetRowsPerPage(), 0); }

CReportRecord* CKvtReportCtrl::GetCellRecord(int row) const { return GetRowRecord(row); }

CReportRecordItem* CKvtReportCtrl::GetCellItem(int row, const CReportColumn* column) const {
  const CReportRecord* record = GetCellRecord(row);
  // The item is found by the column's item index, not by its position in the heading, so the two
  // numbers must not be mixed.
  return record != nullptr && column != nullptr ? record->GetItem(column->GetItemIndex()) : nullptr;
}

// Fills in the row, record, item and column for the parent; the caller sets anything else, such as
// pt, beforehand. The column is searched for to get the control's own pointer instead of casting
// away const.
LRESULT CKvtReportCtrl::NotifyItem(UINT code, int row, const CReportColumn* column, NMREPORTRECORDITEM* nm) const {
  nm->iRow = row;
  nm->pRecord = GetCellRecord(row);
  nm->pItem = GetCellItem(row, column);
  for (int c = 0; c < GetColumnCount(); ++c)
    if (GetColumn(c) == column) nm->pColumn = GetColumn(c);
  // Asking the parent changes nothing of the control itself, so a const caller may ask.
  return SendNotifyToParent(const_cast<CKvtReportCtrl*>(this), code, &nm->hdr);
}

// The steps run from weakest to strongest say: the record's metrics, the colour set's exchange,
// the button faces, then the parent. A null argument or a row outside the report leaves metrics as
// they were.
void CKvtReportCtrl::GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const {
  if (metrics == nullptr || column == nullptr || row < 0 || row >= GetRowCount()) return;
  CReportRecordItem* item = GetCellItem(row, column);
  // This has to come before the record is asked, because the shared item may still hold what was
  // set up for another row.
  if (IsVirtualMode() && IsRowPreparedItem(item)) {
    NMREPORTRECORDITEM prepare;
    NotifyItem(KVT_NM_REPORT_PREPAREITEM, row, column, &prepare);
  }
  if (auto* record = dynamic_cast<CStockTradeRec*>(GetCellRecord(row))) {
    KvtReportDrawArgs args;
    args.control = const_cast<CKvtReportCtrl*>(this);
    args.row = row;
    args.column = column;
    args.item = item;
    record->GetItemMetrics(args, metrics);
  } else {
    CReportControl::GetItemMetrics(row, column, metrics);
  }
  // The trade library's buy and sell colours are meant for its light grounds: on a colour set's ground the
  // set's own rise and fall colours stand for them.
  if (m_buyColor != kReportColorDefault && metrics->foreground == GetColor(kTradeColorBuy))
    metrics->foreground = m_buyColor;
  else if (m_sellColor != kReportColorDefault && metrics->foreground == GetColor(kTradeColorSell))
    metrics->foreground = m_sellColor;
  // A button cell draws its buttons as the row's set-up left them.
  if (const auto* buttons = dynamic_cast<const CRecordItemVirtualButton*>(item)) buttons->GetFaces(&metrics->buttons);
  // Sent last so the parent can override everything above; pMetrics points at the caller's own
  // metrics, so its changes are made in place.
  KvtReportMetricsNotify nm;
  nm.pMetrics = metrics;
  NotifyItem(XTP_NM_REPORT_ITEMMETRICS, row, column, &nm);
}

// A plain click first reports what was hit inside the cell, then goes on to the base class; other
// codes go there directly.
void CKvtReportCtrl::RowClicked(UINT code, int row, const CReportColumn* column, const CPoint& point) {
  CReportRecordItem* item = GetCellItem(row, column);
  if (code == NM_CLICK && item != nullptr) {
    int index = -1;
    for (int c = 0; c < GetColumnCount(); ++c)
      if (GetColumn(c) == column) index = c;
    CRect cell;
    const bool placed = GetCellRect(row, index, &cell) != FALSE;
    // The item may last have been set up for a different row, so it is prepared again before its
    // link state is read or the parent handles its button.
    if (IsVirtualMode() && IsRowPreparedItem(item)) {
      NMREPORTRECORDITEM prepare;
      NotifyItem(KVT_NM_REPORT_PREPAREITEM, row, column, &prepare);
    }
    NMREPORTRECORDITEM nm;
    // The point is told relative to the cell: a click at (130, 45) in a cell whose corner is (100,
    // 40) gives (30, 5). When the cell has no rectangle the report's coordinates are passed on.
    nm.pt = placed ? CPoint(point.x - cell.left, point.y - cell.top) : point;
    // Buttons and check boxes come before links, so a cell sends one of the two notifications at
    // most.
    if (IsButtonItem(item)) {
      NotifyItem(KVT_NM_REPORT_ITEMBUTTONCLICK, row, column, &nm);
    } else if (const auto* text = dynamic_cast<const CRecordItemVirtualText*>(item);
               (text != nullptr && text->IsLink()) || item->GetHyperlinksCount() > 0) {
      NotifyItem(XTP_NM_REPORT_HYPERLINK, row, column, &nm);
    }
  }
  CReportControl::RowClicked(code, row, column, point);
}
