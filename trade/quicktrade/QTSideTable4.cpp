/*
 * Lets the table's CQTPaintMgr4 decide the row heights, both for single rows and for their sum.
 */
#include "trade/quicktrade/QTSideTable4.h"

#include <memory>

#include "trade/quicktrade/QTPaintMgr4.h"

BOOL CQTSideTable4::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CReportControl::Create(style, rect, parent, id)) return FALSE;
  SetPaintManager(std::make_unique<CQTPaintMgr4>());
  SetRowHeightsVary(TRUE);
  return TRUE;
}

CQTPaintMgr4* CQTSideTable4::GetQTPaintMgr() const { return dynamic_cast<CQTPaintMgr4*>(GetPaintManager()); }

int CQTSideTable4::GetRowsHeight() const {
  const CQTPaintMgr4* paint = GetQTPaintMgr();
  return paint != nullptr ? paint->GetRowsHeight(*this) : 0;
}

int CQTSideTable4::GetRowHeight(CDC&, int row, int, int standardHeight) const {
  const CQTPaintMgr4* paint = GetQTPaintMgr();
  // The paint manager's own standard height replaces the caller's, which serves only when no
  // CQTPaintMgr4 is set.
  return paint != nullptr ? paint->GetRowHeight(*this, row, paint->StandardRowHeight()) : standardHeight;
}
