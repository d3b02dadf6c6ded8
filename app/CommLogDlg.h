#pragma once
// CCommLogDlg: the window listing one communication log of today (the real-time log or the order and fill report
// log), oldest record first with the newest in view. The frame manager creates it modeless on first show; while
// it exists it takes each new record of its log as a row.

#include <vector>

#include "app/CommLogFile.h"
#include "platform/ui/ReportControl.h"
#include "platform/ui/ResizeDialog.h"

class CCommLog;

class CCommLogDlg : public CResizeDialog {
 public:
  // kind 0: the real-time log; any other kind: the order and fill report log. The day's records are read from
  // log when the window is created. Creates no window.
  CCommLogDlg(int kind, const CCommLog* log, CWnd* parent = nullptr);
  ~CCommLogDlg() override;

  // Adds a row per record, takes them (the list is emptied), lays the rows out again and scrolls the last row
  // into view; FALSE, the list left as it was, while the window does not exist.
  BOOL AddEntries(std::vector<CommLogRecord>& entries);
  int GetKind() const { return kind_; }
  CReportControl& GetReport() { return report_; }

  // The name of the log a record of the kind belongs to.
  static std::string LogName(int kind);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnDestroy() override;

 private:
  int kind_;
  const CCommLog* log_;
  CReportControl report_;
};
