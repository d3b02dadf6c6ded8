/*
 * Gives the drawing tools their shared behaviour: clearing snap and capture state, wiping the
 * feedback left on the current pane, letting go of the mouse and storing a figure in the pane's
 * data. Wiping sets m_ptLastScreen to kToolNoPoint and calls Track with a null second argument;
 * tools of type kToolTypeModify skip it. Storing takes its colours from the pane's colour set and
 * falls back to kToolDefaultColor.
 */
#include "pages/tools/BaseTool.h"

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Wnd.h"

CBaseTool::CBaseTool() {
  m_ptStart = CPoint(0, 0);
  m_ptEnd = CPoint(0, 0);
  m_bNeedsCapture = FALSE;
}

int CBaseTool::GetKindFlags() const { return static_cast<int>(kToolKindModify); }

BOOL CBaseTool::Reset() {
  m_bSnapped = FALSE;
  m_ptSnap = CPoint(kToolNoPoint, kToolNoPoint);
  m_bNeedsCapture = FALSE;
  return TRUE;
}

void CBaseTool::Activate(BOOL on) {
  if (on || GetToolType() == kToolTypeModify || m_pToolMgr == nullptr) return;
  CToolPaneBase* pane = m_pToolMgr->GetCurPane();
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return;
  // Tracking to no point wipes the cross-hair the tool left on the pane.
  pane->UpdateWindow();
  CPoint none(kToolNoPoint, kToolNoPoint);
  m_ptLastScreen = none;
  Track(pane, nullptr, FALSE);
}

void CBaseTool::OnBindPane(CToolPaneBase* /*pane*/, BOOL bind) {
  if (bind) m_ptLastScreen = CPoint(kToolNoPoint, kToolNoPoint);
}

// Answers TRUE even when there was no pane or window to wipe.
BOOL CBaseTool::EraseFeedback() {
  CToolPaneBase* pane = m_pToolMgr != nullptr ? m_pToolMgr->GetCurPane() : nullptr;
  if (GetToolType() != kToolTypeModify && pane != nullptr && pane->GetSafeHwnd() != nullptr) {
    pane->UpdateWindow();
    m_ptLastScreen = CPoint(kToolNoPoint, kToolNoPoint);
    Track(pane, nullptr, FALSE);
  }
  return TRUE;
}

void CBaseTool::Deactivate(CToolPaneBase* pane, int /*value*/) {
  OnCancelMode(pane);
  // Capture is released only if this pane holds it, so another window's capture is left alone.
  if (pane != nullptr && CWnd::GetCapture() == pane) ::ReleaseCapture();
}

COLORREF CBaseTool::GetToolColor(CToolPaneBase* pane, int index) {
  CColorSet* colors = pane != nullptr ? GetWndColorSet(pane) : nullptr;
  return colors != nullptr ? colors->GetColor(index) : kToolDefaultColor;
}

// Both colours start as the default, so a type outside the three groups gets defaults, and a line
// type changes only its line colour.
void CBaseTool::GetTypeColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill) {
  line = kToolDefaultColor;
  fill = kToolDefaultColor;
  if (type >= kToolTypeLineFirst && type <= kToolTypeLineLast) line = GetToolColor(pane, kToolLineColorBase + type);
  if (type == kToolTypeRectangle) {
    line = GetToolColor(pane, kToolRectangleLineColor);
    fill = GetToolColor(pane, kToolRectangleFillColor);
  }
  if (type == kToolTypeCircle) {
    line = GetToolColor(pane, kToolCircleLineColor);
    fill = GetToolColor(pane, kToolCircleFillColor);
  }
}

BOOL CBaseTool::SaveFigure(CToolPaneBase* pane, const ToolData& record) {
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBaseTool::SaveFigure the pane has no page data");
    return FALSE;
  }
  ToolData copy = record;
  const int type = copy.nType;
  if ((type >= kToolTypeLineFirst && type <= kToolTypeLineLast) || type == kToolTypeRectangle ||
      type == kToolTypeCircle) {
    COLORREF line = kToolDefaultColor;
    COLORREF fill = kToolDefaultColor;
    GetTypeColors(pane, type, line, fill);
    copy.line.crLine = line;
    // A line type keeps the fill colour its record came with; types outside the condition above
    // keep both colours.
    if (type == kToolTypeRectangle || type == kToolTypeCircle) copy.line.crFill = fill;
  }
  data->AddToolRecord(copy);
  return TRUE;
}
