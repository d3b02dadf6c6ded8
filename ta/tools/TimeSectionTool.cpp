#include "ta/tools/TimeSectionTool.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/SectionBar.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"

namespace {

// The area's columns from one x to the other (the right one excluded, as a rectangle's right edge is).
CRect BandOf(const CRect& area, int x1, int x2) {
  return CRect(std::max(area.left, std::min(x1, x2)), area.top, std::min(area.right, std::max(x1, x2)), area.bottom);
}

// InvertRect: what is there turns to its inverse, and the same band inverted again is gone.
void Invert(CDC* dc, const CRect& band) {
  if (band.Width() > 0 && band.Height() > 0) dc->PatBlt(band.left, band.top, band.Width(), band.Height(), DSTINVERT);
}

}  // namespace

int CTimeSectionTool::GetToolType() const { return kToolTypeTimeSection; }

BOOL CTimeSectionTool::Reset() {
  m_band = CRect();
  return CLineToolBase::Reset();
}

BOOL CTimeSectionTool::PlacesTwoPoints() const { return TRUE; }

int CTimeSectionTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return IsMainAreaMouse(pane, x, y) ? OnMouseTwoPoint(pane, message, x, y) : kToolResultNone;
}

int CTimeSectionTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/,
                                   int* /*unused*/) {
  return IsMainAreaKey(pane) ? OnKeyTwoPoint(pane, message, wParam, FALSE) : kToolResultNone;
}

BOOL CTimeSectionTool::DrawFeedback(CToolPaneBase* /*pane*/, ToolData* /*record*/, CDC* dc, int x1, int /*y1*/,
                                    int x2, int /*y2*/, const CRect* area, BOOL /*erase*/, BOOL draw) {
  if (dc == nullptr || area == nullptr || !draw) return FALSE;
  m_band = BandOf(*area, x1, x2);
  Invert(dc, m_band);
  return TRUE;
}

void CTimeSectionTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  CPoint first, second;
  if (!DrawnEnds(pane, *record, area, rect, first, second)) return;
  Invert(dc, BandOf(rect, first.x, second.x));
}

BOOL CTimeSectionTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                                 const CRect& areaRect) {
  // A stored section (a page file may carry one) is hit inside its band only, not anywhere in its area, so it
  // never takes the clicks meant for the figures beside it.
  CPoint first, second;
  BOOL anyVisible = FALSE;
  if (!RecordEnds(pane, record, first, second, anyVisible) || !anyVisible) return FALSE;
  const CRect band = BandOf(areaRect, first.x, second.x);
  return point.x >= band.left && point.x <= band.right && point.y >= band.top && point.y < band.bottom ? TRUE : FALSE;
}

std::string CTimeSectionTool::PageDate(int date) {
  if (date <= 0) return std::string();
  return StrFormat("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

BOOL CTimeSectionTool::FinishFigure(CToolPaneBase* pane, ToolData& /*record*/) {
  CRect area;
  if (pane == nullptr || !pane->GetChartRect(&area, m_nArea)) return FALSE;
  const CRect band = BandOf(area, m_ptStart.x, m_ptEnd.x);
  if (band.Width() <= 0) return FALSE;
  // The band's first and last columns name its first and last bars.
  CToolLogicPoint from, to;
  CPoint left(band.left, band.top), right(band.right, band.top);
  const std::string symbol = pane->GetToolSymbol();
  const std::string fromDate = pane->PixelToLogical(m_nArea, &left, &from) ? PageDate(from.nDate) : std::string();
  const std::string toDate = pane->PixelToLogical(m_nArea, &right, &to) ? PageDate(to.nDate) : std::string();
  if (symbol.empty() || fromDate.empty() || toDate.empty()) return FALSE;
  IPaneMainFrame* frame = GetPaneMainFrame(pane);
  ISectionBar* bar = frame != nullptr ? frame->GetSectionBar() : nullptr;
  if (bar == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTimeSectionTool: the frame has no section bar for %s", symbol.c_str());
    return FALSE;
  }
  bar->ShowPeriodPage(symbol, fromDate, toDate);
  return FALSE;
}
