#include "ta/tools/LineToolBase.h"

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"

CLineToolBase::CLineToolBase() { m_bNeedsCapture = TRUE; }

int CLineToolBase::GetKindFlags() const { return static_cast<int>(kToolKindDrawing); }

BOOL CLineToolBase::Reset() {
  m_bNeedsCapture = TRUE;
  return TRUE;
}

BOOL CLineToolBase::FindArea(CToolPaneBase* pane, const ToolData& record, BOOL wide, int& area, CRect& rect) {
  if (pane == nullptr) return FALSE;
  area = pane->ParseAreaKey(record.strAreaKey, wide);
  if (area < 0 || !pane->GetAreaInfo(area, nullptr)) return FALSE;
  return pane->GetChartRect(&rect, area);
}

BOOL CLineToolBase::HitTest(CToolPaneBase* pane, CPoint* point, const ToolData* record, BOOL anyFreq, BOOL wide) {
  if (point == nullptr || record == nullptr) return FALSE;
  int area = -1;
  CRect rect;
  if (!FindArea(pane, *record, wide, area, rect)) return FALSE;
  // The removal notice of the eraser: every record it names goes.
  if (point->x == -1 && point->y == -1) return TRUE;
  if (!anyFreq && pane->GetAreaFreq(area) != record->nFreq) return FALSE;
  return HitFigure(pane, *point, *record, area, rect);
}
