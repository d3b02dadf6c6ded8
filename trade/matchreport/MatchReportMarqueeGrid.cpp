#include "trade/matchreport/MatchReportMarqueeGrid.h"

#include "ext/base/KVLog.h"

namespace {

// A real marquee registered first keeps the name.
const CRuntimeClass kStandIn{kMatchReportMarqueeClass, &CMatchReportMarqueeGrid::CreateNewObject, &CWnd::GetThisClass};

}  // namespace

void CMatchReportMarqueeGrid::RegisterStandIn() { CRuntimeClass::Register(&kStandIn); }

BOOL CMatchReportMarqueeGrid::CreateMarquee(CWnd* pane, UINT id) {
  if (pane == nullptr || Create(pane, CRect(), id) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportMarqueeGrid: the fills marquee is not made");
    return FALSE;
  }
  ApplyFonts();
  ShowWindow(SW_HIDE);
  return TRUE;
}

void CMatchReportMarqueeGrid::AddRecord(const CMsgSymbol* message) {
  AddMessage(message);
  if (!m_frozen) Invalidate();
}

void CMatchReportMarqueeGrid::ReloadItems(const CMatchReportGrid& grid) {
  TakeFirstItemsOf(grid, grid.GetItems().GetSize());
  if (!m_frozen) Invalidate();
}

BOOL CMatchReportMarqueeGrid::Freeze(BOOL freeze) {
  const BOOL previous = m_frozen;
  m_frozen = freeze;
  if (previous && !freeze) Invalidate();
  return previous;
}

void CMatchReportMarqueeGrid::SetShown(BOOL shown) {
  m_shown = shown;
  ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (shown) Invalidate();
}
