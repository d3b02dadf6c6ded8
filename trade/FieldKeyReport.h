#pragma once
// CFieldKeyReport: the report interface of one field-key table: its columns are the table's keys, and a refresh
// fills the control with the rows it was handed since the last one (the rows a query's answer built). No window
// shows these reports yet: the tests and their pictures host them.

#include <memory>
#include <vector>

#include "trade/ReportAuthMatchInterface.h"

class CAuthMatchReportRec;

class CFieldKeyReport : public CReportAuthMatchInterface {
 public:
  // table: one of the field-key tables (GetReportFieldKeyTables), which outlives the report.
  CFieldKeyReport(CAuthMatchReportCtrl* control, const ReportFieldKeyTable& table);

  const ReportFieldKeyTable& GetTable() const { return m_table; }
  // The control's columns: one per key of the table, captioned by the key.
  void BuildColumns();
  // Rows for the next refresh.
  void Hand(std::unique_ptr<CAuthMatchReportRec> row) { m_pending.push_back(std::move(row)); }

  // Ready while the control has the table's columns.
  BOOL IsReady() const override;
  // Moves the rows handed over into the control; FALSE when none were.
  BOOL FillRecords(WPARAM request, LPARAM detail, CAuthMatchReportCtrl& control,
                   const std::shared_ptr<void>& data) override;

 private:
  const ReportFieldKeyTable& m_table;
  std::vector<std::unique_ptr<CAuthMatchReportRec>> m_pending;
};
