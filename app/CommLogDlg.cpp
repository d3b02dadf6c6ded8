/*
 * Lists the records of one communication log in a three-column report. OnInitDialog builds the
 * report and loads today's records through AddEntries, the same path that later records take. The
 * report has to exist before rows can be added, and it is destroyed before the base class handles
 * the window's end.
 */
#include "app/CommLogDlg.h"

#include <ctime>
#include <memory>
#include <string>

#include "app/CommLog.h"
#include "app/DialogReport.h"
#include "app/ShellConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/Time.h"

namespace {

// The client area of template 239, in pixels: the report above, the buttons along the bottom right.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
// An 8 pixel margin surrounds the content: the report ends at 316 and the buttons start at 324.
// Both buttons measure 80 by 28, with 8 pixels between them.
const CRect kReportRect(8, 8, 632, 316);
const CRect kUnusedRect(464, 324, 544, 352);
const CRect kOkRect(552, 324, 632, 352);

// One row of the window: the record's time, the name of its log and its text.
class CCommLogRecord : public CReportRecord {
 public:
  // The items are added in column order: time, log name, text. They read entry_, since the
  // parameter has been moved from by then.
  explicit CCommLogRecord(CommLogRecord entry) : entry_(std::move(entry)) {
    AddItem(std::make_unique<CReportRecordItemDateTime>(CTime(static_cast<std::time_t>(entry_.time))));
    AddItem(std::make_unique<CReportRecordItemText>(CCommLogDlg::LogName(entry_.kind)));
    AddItem(std::make_unique<CReportRecordItemText>(entry_.text));
  }

 private:
  CommLogRecord entry_;
};

}  // namespace

// The log is borrowed, not owned; it must stay alive until OnInitDialog has read it. Null gives an
// empty window.
CCommLogDlg::CCommLogDlg(int kind, const CCommLog* log, CWnd* parent)
    : CResizeDialog(IDD_COMM_LOG, parent), kind_(kind), log_(log) {}

CCommLogDlg::~CCommLogDlg() = default;

std::string CCommLogDlg::LogName(int kind) {
  return LoadString(kind != 0 ? IDS_COMM_LOG_NAME_ACT : IDS_COMM_LOG_NAME_RT);
}

void CCommLogDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LogName(kind_) + LoadString(IDS_COMM_LOG_CAPTION))
      .Size(kWidth, kHeight)
      .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  // The unused button's command does nothing; it stays hidden and disabled.
  tpl.Button(IDC_COMM_LOG_UNUSED, std::string(), kUnusedRect, WS_DISABLED);
  tpl.Button(IDOK, LoadString(IDS_COMM_LOG_OK), kOkRect, BS_DEFPUSHBUTTON);
}

BOOL CCommLogDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  if (!CreateDialogReport(*this, report_, kReportRect, IDC_COMM_LOG_REPORT)) return FALSE;
  if (CWnd* unused = GetDlgItem(IDC_COMM_LOG_UNUSED)) unused->ShowWindow(SW_HIDE);
  SetResize(IDOK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_COMM_LOG_UNUSED, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  struct ColumnSpec {
    UINT title;
    int width;
    BOOL autoSize, sortable, visible;
  };
  const ColumnSpec columns[] = {
      {IDS_COMM_LOG_COLUMN_TIME, kCommLogTimeWidth, FALSE, TRUE, TRUE},
      {IDS_COMM_LOG_COLUMN_LOG, kCommLogNameWidth, TRUE, TRUE, FALSE},
      {IDS_COMM_LOG_COLUMN_TEXT, kCommLogTextWidth, TRUE, FALSE, TRUE},
  };
  // The loop index is also the column's item index, so this table must keep the order in which
  // CCommLogRecord adds its items.
  for (int i = 0; i < 3; ++i) {
    const ColumnSpec& c = columns[i];
    CReportColumn* column = report_.AddColumn(
        std::make_unique<CReportColumn>(i, LoadString(c.title), c.width, c.autoSize, c.sortable, c.visible));
    column->SetAllowDrag(FALSE);
    column->SetResizable(TRUE);
  }
  report_.SetSortColumn(report_.GetColumn(0), TRUE);

  if (log_ != nullptr) {
    std::vector<CommLogRecord> today = log_->Read(kind_, CommLogDateOf(static_cast<std::int64_t>(std::time(nullptr))));
    if (!today.empty()) AddEntries(today);
  }
  return TRUE;
}

// The texts are moved into the rows, so the list is cleared afterwards. The last row is looked up
// only after Populate has laid the new records out as rows.
BOOL CCommLogDlg::AddEntries(std::vector<CommLogRecord>& entries) {
  if (report_.GetSafeHwnd() == nullptr) return FALSE;
  for (CommLogRecord& entry : entries) report_.AddRecord(std::make_unique<CCommLogRecord>(std::move(entry)));
  entries.clear();
  report_.Populate();
  report_.EnsureVisible(report_.GetRowCount() - 1);
  return TRUE;
}

void CCommLogDlg::OnDestroy() {
  DestroyDialogReport(report_);
  CResizeDialog::OnDestroy();
}
