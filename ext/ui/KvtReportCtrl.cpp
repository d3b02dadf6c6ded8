#include "ext/ui/KvtReportCtrl.h"

#include <algorithm>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"

namespace {

// A cell of a virtual row: it asks the report's one row object for its text.
class VirtualCellItem : public CReportRecordItem {
 public:
  VirtualCellItem(const CKvtReportCtrl* report, int row, int itemIndex)
      : m_report(report), m_row(row), m_itemIndex(itemIndex) {}
  std::string GetCaption() const override {
    const CStockTradeRec* source = m_report->GetVirtualRow();
    return source != nullptr ? source->GetItemString(m_report->GetParent(), m_row, m_itemIndex) : std::string();
  }

 private:
  const CKvtReportCtrl* m_report;
  int m_row;
  int m_itemIndex;
};

}  // namespace

CKvtReportCtrl::CKvtReportCtrl() = default;

CKvtReportCtrl::~CKvtReportCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

CStockTradeRec* CKvtReportCtrl::AddRecord2(std::unique_ptr<CStockTradeRec> record, BOOL populate) {
  auto* added = static_cast<CStockTradeRec*>(AddRecord(std::move(record)));
  if (added != nullptr && populate) Populate();
  return added;
}

int CKvtReportCtrl::CheckAllItems(BOOL check, int itemIndex) {
  int count = 0;
  for (int i = 0; i < GetRecordCount(); ++i) {
    auto* record = dynamic_cast<CStockTradeRec*>(GetRecord(i));
    if (record != nullptr && record->SetItemChecked(itemIndex, check)) ++count;
  }
  Populate();
  return count;
}

BOOL CKvtReportCtrl::ToggleCheckItem(int row, int itemIndex) {
  auto* record = dynamic_cast<CStockTradeRec*>(GetRowRecord(row));
  if (record == nullptr || !record->SetItemChecked(itemIndex, !record->IsItemChecked(itemIndex))) return FALSE;
  Populate();
  return TRUE;
}

int CKvtReportCtrl::GetFirstCheckedItem(int itemIndex) const {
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
  RemoveAllRecords();
  m_virtualRow = std::move(row);
  if (m_virtualRow != nullptr) {
    int items = 0;
    for (int c = 0; c < GetColumnCount(); ++c) items = std::max(items, GetColumn(c)->GetItemIndex() + 1);
    for (int r = 0; r < count; ++r) {
      auto record = std::make_unique<CReportRecord>();
      for (int i = 0; i < items; ++i) record->AddItem(std::make_unique<VirtualCellItem>(this, r, i));
      AddRecord(std::move(record));
    }
  }
  Populate();
}

std::string CKvtReportCtrl::GetItemText(int row, int column) const {
  return GetCellText(row, GetColumn(column));
}

std::string CKvtReportCtrl::QueryToolTip(const CPoint& point, KvtReportTip* tip) {
  KvtReportTip answer;
  CWnd* parent = GetParent();
  if (parent == nullptr) return std::string();
  const CPoint* where = &point;
  const LRESULT id = parent->SendMessage(WM_REPORT_TIP, reinterpret_cast<WPARAM>(&where),
                                         reinterpret_cast<LPARAM>(&answer));
  if (id == -1) return std::string();
  if (tip != nullptr) *tip = answer;
  return answer.text;
}

LRESULT CKvtReportCtrl::SendRowCommand(int code, const CPoint& point) {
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
  if (index < 0 || column->IsSortable()) return CReportControl::ClickHeaderAsUser(column);
  if (!IsWindowEnabled()) return FALSE;
  CRect rect;
  if (!GetHeaderItemRect(index, &rect)) return FALSE;
  NMREPORTRECORDITEM nm;
  nm.pColumn = GetColumn(index);
  nm.pt = rect.CenterPoint();
  SendNotifyToParent(this, NM_CLICK, &nm.hdr);
  return TRUE;
}
