#pragma once
// The report of the frame manager's list windows (the communication logs, the message board): one list filling
// the window above its buttons, one row selected at a time, solid lines between the rows, tips on cut texts.

#include "platform/ui/Rect.h"

class CReportControl;
class CResizeDialog;

// Makes the report in the dialog, stretching with it; when it cannot be made the dialog ends with IDCANCEL and
// the answer is FALSE.
BOOL CreateDialogReport(CResizeDialog& dialog, CReportControl& report, const CRect& rect, int id);
// The report goes before the dialog's own windows do.
void DestroyDialogReport(CReportControl& report);
