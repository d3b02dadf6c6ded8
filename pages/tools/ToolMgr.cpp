#include "pages/tools/ToolMgr.h"

#include <algorithm>

#include "pages/panes/PaneWnd.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Wnd.h"

CToolMgr::~CToolMgr() {
  for (CToolPaneBase* pane : m_panes) pane->m_attachedTo = nullptr;
}

BOOL CToolMgr::SetCurToolType(int type) {
  const int old = m_curType;
  if (std::shared_ptr<CTool> tool = GetTool(old); tool != nullptr && tool->GetBoundWnd() != nullptr)
    tool->Bind(tool->GetBoundWnd(), FALSE);
  m_curType = type;
  // A copy: a pane may detach itself while it hears the change.
  const std::vector<CToolPaneBase*> panes = m_panes;
  for (CToolPaneBase* pane : panes)
    if (IsAttached(pane)) pane->OnToolChanged(old, type);
  return TRUE;
}

void CToolMgr::EndCurTool(CToolPaneBase* pane) {
  if (pane == nullptr) return;
  if (std::shared_ptr<CTool> tool = GetCurTool()) {
    if (pane->IsToolCapture()) tool->OnCaptureLost(pane);
    tool->End(pane);
  }
  pane->OnToolEnded(m_curType);
  if (pane->IsToolCapture()) ::ReleaseCapture();
  if (m_curType == kToolTypeInspector && m_clearInspector) m_clearInspector();
}

BOOL CToolMgr::DispatchToolMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_curType == kToolTypeNone || wnd == nullptr) return FALSE;
  for (CToolPaneBase* pane : m_panes) {
    // The host itself, or the pane it lies in.
    if (pane != wnd && (dynamic_cast<CPaneWnd*>(pane->GetParentPane()) == nullptr || pane->GetParentPane() != wnd))
      continue;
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

// ---- tools ------------------------------------------------------------------------------------------------------

void CToolMgr::RegisterTool(std::shared_ptr<CTool> tool) {
  if (tool != nullptr) m_tools[tool->GetToolType()] = std::move(tool);
}

std::shared_ptr<CTool> CToolMgr::GetTool(int type) const {
  auto found = m_tools.find(type);
  return found != m_tools.end() ? found->second : nullptr;
}

BOOL CToolMgr::CurToolBelongsTo(const CToolPaneBase* wnd) const {
  if (wnd == nullptr || !wnd->IsActiveDocPane()) return FALSE;
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr && tool->GetBoundWnd() == wnd ? TRUE : FALSE;
}

void CToolMgr::AttachPane(CToolPaneBase* wnd) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  if (tool == nullptr || wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return;
  tool->Bind(wnd, TRUE);
  if (m_target == nullptr) m_target = wnd;
}

void CToolMgr::BindCurTool(CToolPaneBase* wnd, BOOL on) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->Bind(wnd, on);
  if (!on) m_target = nullptr;
}

void CToolMgr::CancelCurTool(CToolPaneBase* wnd) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->Cancel(wnd);
}

void CToolMgr::DeactivateCurTool(CToolPaneBase* wnd, int value) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->Deactivate(wnd, value);
}

int CToolMgr::OnMouseMessage(CToolPaneBase* wnd, UINT message, UINT flags, int x, int y) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->OnMouseMessage(wnd, message, flags, x, y) : kToolResultNone;
}

int CToolMgr::OnKeyMessage(CToolPaneBase* wnd, UINT message, UINT key, UINT repeat, UINT flags) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->OnKeyMessage(wnd, message, key, repeat, flags) : kToolResultNone;
}

BOOL CToolMgr::SetToolCursor(CToolPaneBase* wnd, UINT hitTest, UINT message) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->SetToolCursor(wnd, hitTest, message) : FALSE;
}

int CToolMgr::GetCurToolArea(CToolPaneBase* wnd) const {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->GetArea(wnd) : -1;
}

void CToolMgr::NotifyCurToolValue(CToolPaneBase* wnd, int index, double value, LPARAM data, int flag) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->NotifyValue(wnd, index, value, data, flag);
}

void CToolMgr::TrackCurTool(CToolPaneBase* wnd, CDC* dc, int flag) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->Track(wnd, dc, flag);
}

void CToolMgr::DrawToolData(int type, CToolPaneBase* wnd, CDC* dc, const PaneToolRecord* record, const CRect* clip) {
  if (const std::shared_ptr<CTool> tool = GetTool(type)) tool->DrawData(wnd, dc, record, clip);
}
