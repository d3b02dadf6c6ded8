#include "pages/tools/ToolMgr.h"

#include <algorithm>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Wnd.h"

CToolMgr::~CToolMgr() {
  for (CToolPaneBase* pane : m_panes) pane->m_attachedTo = nullptr;
}

BOOL CToolMgr::SetCurToolType(int type) {
  const int old = m_curType;
  m_curType = type;
  // A copy: a pane may detach itself while it hears the change.
  const std::vector<CToolPaneBase*> panes = m_panes;
  for (CToolPaneBase* pane : panes)
    if (IsAttached(pane)) pane->OnToolChanged(old, type);
  return TRUE;
}

void CToolMgr::EndCurTool(CToolPaneBase* pane) {
  if (pane == nullptr) return;
  pane->OnToolEnded(m_curType);
  if (pane->IsToolCapture()) ::ReleaseCapture();
  if (m_curType == kToolTypeInspector && m_clearInspector) m_clearInspector();
}

BOOL CToolMgr::DispatchToolMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_curType == kToolTypeNone || wnd == nullptr) return FALSE;
  for (CToolPaneBase* pane : m_panes) {
    if (pane != wnd && pane->GetParentPane() != wnd) continue;
    return pane->OnToolMouse(message, wParam, lParam) != 0 ? TRUE : FALSE;
  }
  return FALSE;
}

void CToolMgr::AttachToolPane(CToolPaneBase* pane, BOOL attach) {
  if (pane == nullptr) return;
  auto it = std::find(m_panes.begin(), m_panes.end(), pane);
  if (attach) {
    if (it != m_panes.end()) return;
    if (pane->m_attachedTo != nullptr && pane->m_attachedTo != this) pane->m_attachedTo->AttachToolPane(pane, FALSE);
    m_panes.push_back(pane);
    pane->m_attachedTo = this;
    return;
  }
  if (it == m_panes.end()) return;
  m_panes.erase(it);
  pane->m_attachedTo = nullptr;
  if (m_target == pane) m_target = nullptr;
}

BOOL CToolMgr::IsAttached(const CToolPaneBase* pane) const {
  return std::find(m_panes.begin(), m_panes.end(), pane) != m_panes.end() ? TRUE : FALSE;
}

void CToolMgr::OnToolPaneActive(CToolPaneBase* pane, BOOL active) {
  if (pane == nullptr) return;
  AttachToolPane(pane, active && (m_curType == kToolTypeNone || pane->IsToolUsable(m_curType)));
}

void CToolMgr::OnToolCaptureLost(CToolPaneBase* pane) {
  if (pane != nullptr && IsAttached(pane)) pane->OnToolEnded(m_curType);
}
