#include "pages/tools/ToolPaneBase.h"

#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolMgr.h"

CToolPaneBase::~CToolPaneBase() {
  if (m_attachedTo != nullptr) m_attachedTo->AttachToolPane(this, FALSE);
}

CToolMgr* CToolPaneBase::GetToolMgr() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->GetToolMgr() : nullptr;
}

void CToolPaneBase::SetToolActive(BOOL active) {
  m_active = active;
  if (CToolMgr* mgr = GetToolMgr()) mgr->OnToolPaneActive(this, active);
}

void CToolPaneBase::ReleaseToolCapture() {
  if (CToolMgr* mgr = GetToolMgr()) mgr->OnToolCaptureLost(this);
  if (IsToolCapture()) ::ReleaseCapture();
}

BOOL CToolPaneBase::IsToolCapture() const {
  return GetSafeHwnd() != nullptr && CWnd::GetCapture() == this ? TRUE : FALSE;
}

void CToolPaneBase::BroadcastToolChange(const std::string& key) {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr) return;
  main->SendToDescendants(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(key.c_str()), reinterpret_cast<LPARAM>(this));
}

void CToolPaneBase::OnDestroy() {
  if (m_attachedTo != nullptr) m_attachedTo->AttachToolPane(this, FALSE);
  CWnd::OnDestroy();
}
