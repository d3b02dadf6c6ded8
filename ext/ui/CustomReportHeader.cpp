#include "ext/ui/CustomReportHeader.h"

#include <memory>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtReportCtrl.h"

CCustomReportHeader::CCustomReportHeader(CKvtReportCtrl* control, int height) : m_control(control), m_height(height) {}

BOOL CCustomReportHeader::InitHeader(const VeskaFieldReport* table, int count) {
  if (m_control == nullptr || table == nullptr || count < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCustomReportHeader::InitHeader: no control or table (%d columns)", count);
    return FALSE;
  }
  m_control->RemoveAllColumns();
  for (int i = 0; i < count; ++i) {
    const VeskaFieldReport& field = table[i];
    const std::string title = LoadString(field.titleId);
    std::unique_ptr<CKvtReportCol> column;
    if (field.columnClass == ReportColumnClass::kCheckCol)
      column = std::make_unique<CKvtRepColCheck>(field.itemIndex, title, field.width, field.image, field.sortable != 0,
                                                 field.visible != 0);
    else
      column = std::make_unique<CKvtReportCol>(field.itemIndex, title, field.width, field.image, field.sortable != 0,
                                               field.visible != 0);
    column->SetAlignment(field.alignment);
    column->SetResizable(field.resizable != 0);
    m_control->AddColumn(std::move(column));
  }
  return TRUE;
}

int CCustomReportHeader::GetSortStatus() const {
  if (m_control == nullptr || m_control->GetSortColumn() == nullptr) return 0;
  return m_control->IsSortAscending() ? 1 : -1;
}

void CCustomReportHeader::DoSortReset() {
  if (m_control != nullptr) m_control->SetSortColumn(nullptr, TRUE);
}

void CCustomReportHeader::DoSortPre() {
  m_preColumn = m_control != nullptr ? m_control->GetSortColumn() : nullptr;
  m_preAscending = m_control != nullptr && m_control->IsSortAscending() != FALSE;
}

BOOL CCustomReportHeader::DoSortPos() {
  if (m_control == nullptr || m_preColumn == nullptr) return FALSE;
  const bool backToAscending =
      m_control->GetSortColumn() == m_preColumn && !m_preAscending && m_control->IsSortAscending() != FALSE;
  m_preColumn = nullptr;
  if (!backToAscending) return FALSE;
  DoSortReset();
  m_control->Populate();
  return TRUE;
}
