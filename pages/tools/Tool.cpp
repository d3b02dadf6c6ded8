#include "pages/tools/Tool.h"

#include "pages/tools/ToolMgr.h"

BOOL CTool::BelongsTo(CToolPaneBase* pane) {
  return m_pToolMgr != nullptr && m_pToolMgr->GetCurPane() != nullptr && m_pToolMgr->GetCurPane() == pane ? TRUE
                                                                                                          : FALSE;
}

void CTool::ClearPoints() {
  m_ptStart = CPoint(kToolNoPoint, kToolNoPoint);
  m_ptEnd = CPoint(kToolNoPoint, kToolNoPoint);
}
