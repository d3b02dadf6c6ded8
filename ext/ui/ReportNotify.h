#pragma once
// What the trade report control tells the window that holds it about its cells: a click on a cell's buttons or
// check box, a cell about to be drawn or clicked in a virtual report (its items set up for that row), a click
// on a cell's link and the colours of a cell; beside the heading's sort change and its clicks.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ReportControl.h"

// A click in a cell that holds buttons, an icon button or a check box (NMREPORTRECORDITEM).
constexpr UINT KVT_NM_REPORT_ITEMBUTTONCLICK = 1376;
// A virtual report's cell is about to be drawn or clicked: the parent sets its item up for the row
// (NMREPORTRECORDITEM).
constexpr UINT KVT_NM_REPORT_PREPAREITEM = 1383;
// A click on a cell's link (NMREPORTRECORDITEM).
constexpr UINT XTP_NM_REPORT_HYPERLINK = 0u - 54u;
// The colours of a cell, which the parent may change (KvtReportMetricsNotify).
constexpr UINT XTP_NM_REPORT_ITEMMETRICS = 0u - 61u;

// To the parent, before the heading sorts by a column the user clicked: wParam the control's id, lParam the
// CReportColumn.
constexpr UINT WM_REPORT_SORT_COLUMN = WM_USER + 664;

// The cell of an item notification (NMREPORTRECORDITEM): the display row, the record (a virtual report's one
// record), its item and the column; for a click its pt lies in the cell's own coordinates (x from its left
// edge), and the parent's hit test of a button cell writes the hit button's command id into pt.x and 0 into
// pt.y. The colours of a cell come with the same cell and the metrics the parent may change.
struct KvtReportMetricsNotify : NMREPORTRECORDITEM {
  ReportItemMetrics* pMetrics = nullptr;
};
