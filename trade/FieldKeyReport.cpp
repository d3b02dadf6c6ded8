/*
 * Ties a report control to one key table: the columns are built first, rows are collected as they
 * are handed over, and a refresh passes them on to the control in that order.
 */
#include "trade/FieldKeyReport.h"

#include "ext/ui/KvtReportCol.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/AuthMatchReportRec.h"
#include "trade/ReportColumnTitles.h"

namespace {

// A column's width before the refresh fits it.
constexpr int kInitialWidth = 60;

}  // namespace

CFieldKeyReport::CFieldKeyReport(CAuthMatchReportCtrl* control, const ReportFieldKeyTable& table)
    : CReportAuthMatchInterface(control, 0), m_table(table) {}

void CFieldKeyReport::BuildColumns() {
  if (GetControl() == nullptr) return;
  GetControl()->RemoveAllColumns();
  // The key's position in the table becomes the column's item index, so a row's cells must be
  // added in key order.
  for (size_t i = 0; i < m_table.keys.size(); ++i)
    GetControl()->AddColumn(
        std::make_unique<CKvtReportCol>(static_cast<int>(i), ReportColumnTitle(m_table.name, m_table.keys[i]), kInitialWidth, -1, TRUE, TRUE));
}

BOOL CFieldKeyReport::IsReady() const {
  return GetControl() != nullptr && GetControl()->GetColumnCount() == static_cast<int>(m_table.keys.size()) ? TRUE
                                                                                                            : FALSE;
}

BOOL CFieldKeyReport::FillRecords(WPARAM /*request*/, LPARAM /*detail*/, CAuthMatchReportCtrl& control,
                                  const std::shared_ptr<void>& /*data*/) {
  if (m_pending.empty()) return FALSE;
  for (auto& row : m_pending) control.AddRecord(std::move(row));
  // The moved pointers are null now; left in place, they would be added as rows by the next
  // refresh.
  m_pending.clear();
  return TRUE;
}
