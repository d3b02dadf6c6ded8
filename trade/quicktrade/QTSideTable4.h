#pragma once
// CQTSideTable4: a table of the quick-trade side bars: a report control whose rows take the heights its
// CQTPaintMgr4 gives them from their cells' fonts.

#include "platform/ui/ReportControl.h"

class CQTPaintMgr4;

class CQTSideTable4 : public CReportControl {
 public:
  // Made with a CQTPaintMgr4 and rows of varying height; FALSE when the control cannot be made.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) override;
  CQTPaintMgr4* GetQTPaintMgr() const;
  // The sum of the rows' heights, as they are drawn.
  int GetRowsHeight() const;
  int GetRowHeight(CDC& dc, int row, int width, int standardHeight) const override;
};
