// The quote pane's columns: the column set in force, its fixed columns and default first scrolled column,
// field rows, and edits of the set's field list from the column menu.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ext/login/KvsProxy.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/StrFormat.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"
#include "util/TitleList.h"

namespace {

// The name fields: the symbol's name variants that may stand beside the symbol code.
bool IsQuoteNameField(int field) {
  switch (field) {
    case kFieldName:
    case kFieldSpecialTitle:
    case kQuoteFieldNameAlt2:
    case kQuoteFieldNameAlt3:
    case kQuoteFieldNameAlt4:
      return true;
    default:
      return false;
  }
}

}  // namespace

BOOL CQuotePaneWnd::HasNameColumnPair() {
  if (!m_pTitleList || m_pTitleList->GetCount() < 2) return FALSE;
  return m_pTitleList->GetFieldID(0, 0) == kFieldSymbolID && IsQuoteNameField(m_pTitleList->GetFieldID(0, 1))
             ? TRUE
             : FALSE;
}

int CQuotePaneWnd::GetDefaultFirstCol() {
  if (!m_pTitleList || m_pTitleList->GetCount() < 2) return 0;
  return HasNameColumnPair() ? 2 : 1;
}

void CQuotePaneWnd::UpdateFixedColumns() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_pTitleList) return;
  const int count = m_pTitleList->GetCount();
  m_nFixedCols = count > 1 && HasNameColumnPair() ? 2 : 1;
  const int first = data->GetFirstCol();
  if (first == -1 || first < m_nFixedCols || first >= count - 1) data->SetFirstCol(GetDefaultFirstCol());
}

BOOL CQuotePaneWnd::IsFieldShown(int field, BOOL reset) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return FALSE;
  BOOL shown = FALSE;
  if (field == kQuoteFieldAlert) {
    shown = data->GetShowMessageField() != 0;
  } else if (m_pTitleList) {
    for (int row = 0; row < std::max(1, m_pTitleList->GetFieldRowCount()) && !shown; ++row)
      for (int column = 0; column < m_pTitleList->GetCount() && !shown; ++column)
        shown = m_pTitleList->GetFieldID(row, column) == field;
  }
  if (!shown && reset && field == m_nSortField) {
    m_nSortField = -1;
    m_nSortDir = QuoteRowOrder::kSortOff;
    data->SetSort(-1, QuoteRowOrder::kSortOff);
  }
  return shown;
}

void CQuotePaneWnd::ResetFieldRow() {
  m_nFieldRow = 0;
  for (auto& grid : m_grids) grid->SetSortDir(m_nSortDir);
  PushListToGrids(TRUE);
  const CRect area = GridArea();
  Relayout(area.Width(), area.Height(), TRUE);
}

void CQuotePaneWnd::ApplyColumnSet(BOOL reset) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  if (reset) {
    m_nFieldRow = 0;
    m_nSortField = -1;
  }
  if (!LoadTitleList()) return;
  // One width per column (and the alert column); a changed count starts every column unfitted.
  const int columns = m_pTitleList->GetCount() + (data->GetShowMessageField() ? 1 : 0);
  if (static_cast<int>(data->GetColumnWidths().size()) != columns) data->SetColumnWidthCount(columns);
  m_nFieldRow = std::min(m_nFieldRow, std::max(0, m_pTitleList->GetFieldRowCount() - 1));
  data->SetFirstCol(GetDefaultFirstCol());
  data->SetGridAlign(1);
  UpdateFixedColumns();
  if (m_pList != nullptr && reset) {
    BuildRows();
    QuoteRowOrder::RestoreNaturalOrder(m_rows, data->GetShowSubTitle() && data->GetPartialSort());
    SelectActiveSymbolRow();
  }
  PushListToGrids(TRUE);
  for (auto& grid : m_grids) {
    grid->SetSortDir(m_nSortDir);
    grid->Invalidate(FALSE);
  }
  const CRect area = GridArea();
  Relayout(area.Width(), area.Height(), TRUE);
  SetTimer(kQuoteFieldRowTimer, static_cast<UINT>(std::max(1, m_pTitleList->GetCycleTime()) * kQuoteMsPerSecond));
}

// ---- field-list edits -----------------------------------------------------------------------------------------

BOOL CQuotePaneWnd::RemoveColumnFromText(std::string& text, int column, int count) {
  if (count < 2 || text.empty()) return FALSE;
  // The comma before the column: one comma per column passed, at most count - 1 of them.
  size_t comma = std::string::npos;
  for (int passed = 0; passed < std::min(column, count - 1); ++passed) {
    const size_t next = text.find(',', comma == std::string::npos ? 0 : comma + 1);
    if (next == std::string::npos) break;
    comma = next;
  }
  // No comma passed: the first column stays.
  if (comma == std::string::npos) return FALSE;
  const size_t end = text.find(',', comma + 1);
  text.erase(comma, end == std::string::npos ? std::string::npos : end - comma);
  return TRUE;
}

BOOL CQuotePaneWnd::InsertColumnInText(std::string& text, int column, UINT id, int count) {
  if (count < 1 || text.empty()) return FALSE;
  const std::string item = StrFormat("%u", id);
  // The comma after the column, at most count - 1 commas along.
  size_t comma = std::string::npos;
  for (int passed = 0; passed < std::min(column + 1, count - 1); ++passed) {
    const size_t next = text.find(',', comma == std::string::npos ? 0 : comma + 1);
    if (next == std::string::npos) break;
    comma = next;
  }
  const bool lastComma = comma != std::string::npos && text.find(',', comma + 1) == std::string::npos;
  if (comma == std::string::npos || (lastComma && column >= count - 1))
    text += "," + item;
  else
    text.insert(comma + 1, item + ",");
  return TRUE;
}

BOOL CQuotePaneWnd::EditColumnSet(int column, int field, BOOL insert) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_pTitleList || m_pTitleList->GetTitleMgr() == nullptr) return FALSE;
  CKVTitleMgr* titles = m_pTitleList->GetTitleMgr();
  const std::string id = m_pTitleList->GetID();
  CKVTitle* raw = nullptr;
  if (!titles->GetTitle(id, &raw, 0) || raw == nullptr) return FALSE;
  std::unique_ptr<CKVTitle> title(raw);
  std::string text = title->GetColumnFieldList();
  const BOOL edited = insert ? InsertColumnInText(text, column, static_cast<UINT>(field), title->GetCount())
                             : RemoveColumnFromText(text, column, title->GetCount());
  if (!edited || !titles->ChangeTitleField(id, text)) return FALSE;
  // A shipped set is kept as the user's copy; the user's own sets in the user's file.
  if (titles->IsSysTitle(id))
    titles->SaveSysTitleList();
  else
    titles->SaveTitleList();
  // Every other pane showing the set reloads it when the service hands the announcement back.
  KVSCall("", -1, kQuoteKvsKindColumnSets, "");
  ApplyColumnSet(FALSE);
  SetModified(2, TRUE, FALSE);
  return TRUE;
}

BOOL CQuotePaneWnd::InsertColumn(int column, int field) {
  return field > 0 ? EditColumnSet(column, field, TRUE) : FALSE;
}

BOOL CQuotePaneWnd::RemoveColumn(int column) { return EditColumnSet(column, 0, FALSE); }
