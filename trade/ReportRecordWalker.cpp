/*
 * Collects the record pointers once, in the constructor, and then steps through that list with an
 * index. Later changes of the rows do not reach a walk already begun, and the records must outlive
 * it.
 */
#include "trade/ReportRecordWalker.h"

#include <unordered_set>

#include "platform/ui/ReportControl.h"

CReportRecordWalker::CReportRecordWalker(const CReportControl& control) {
  std::unordered_set<const CReportRecord*> topLevel;
  for (int r = 0; r < control.GetRecordCount(); ++r) topLevel.insert(control.GetRecord(r));
  if (control.GetRowCount() == 0) {
    for (int r = 0; r < control.GetRecordCount(); ++r) m_records.push_back(control.GetRecord(r));
    return;
  }
  for (int row = 0; row < control.GetRowCount(); ++row) {
    CReportRecord* record = control.GetRowRecord(row);
    // A group row has no record; a child row's record is not among the report's own.
    if (record == nullptr || topLevel.count(record) == 0) continue;
    // Neighbouring rows of one record count once, also when only its child rows or a group row lie
    // between them.
    if (m_records.empty() || m_records.back() != record) m_records.push_back(record);
  }
}

CReportRecord* CReportRecordWalker::GetRecord() const { return m_at < m_records.size() ? m_records[m_at] : nullptr; }

// The walk starts on the first record, so read it before the first step. After the last record the
// index stops at the end, and further calls keep returning false.
bool CReportRecordWalker::Next() {
  if (m_at < m_records.size()) ++m_at;
  return m_at < m_records.size();
}
