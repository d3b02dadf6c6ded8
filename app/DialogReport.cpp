#include "app/DialogReport.h"

#include "platform/ui/ReportControl.h"
#include "platform/ui/ResizeDialog.h"

BOOL CreateDialogReport(CResizeDialog& dialog, CReportControl& report, const CRect& rect, int id) {
  if (!report.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, &dialog, static_cast<UINT>(id))) {
    dialog.EndDialog(IDCANCEL);
    return FALSE;
  }
  dialog.SetResize(&report, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  report.SetGridStyle(FALSE, xtpReportGridSolid);
  report.SetMultipleSelection(FALSE);
  report.EnableToolTips(TRUE);
  return TRUE;
}

void DestroyDialogReport(CReportControl& report) {
  if (report.GetSafeHwnd() != nullptr) report.DestroyWindow();
}
