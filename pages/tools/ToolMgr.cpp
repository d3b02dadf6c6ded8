/*
 * Holds one set of drawing tools per manager and passes the panes' events to whichever tool is
 * current. A routed call looks that tool up afresh through GetCurTool, and without one it does
 * nothing or answers a neutral value. The current key, the current pane and the list of attached
 * panes are the shared state. Panes are held as plain pointers, so a window going away has to come
 * through OnToolPaneDestroyed. SetToolFactories must have filled the table before CreateTools
 * runs.
 */
#include "pages/tools/ToolMgr.h"

#include <algorithm>

#include "data/ToolData.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

namespace {

std::vector<ToolFactory>& Factories() {
  static std::vector<ToolFactory> factories;
  return factories;
}

bool IsButtonMessage(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONDOWN;
}

bool IsLiveWindow(const CToolPaneBase* pane) { return pane != nullptr && ::IsWindow(pane->GetSafeHwnd()); }

}  // namespace

CToolMgr::~CToolMgr() {
  // A pane may outlive the manager; with its back pointer cleared, its destructor does not call
  // into a destroyed manager.
  for (CToolPaneBase* pane : m_panes) pane->m_attachedTo = nullptr;
}

void CToolMgr::SetToolFactories(std::vector<ToolFactory> factories) { Factories() = std::move(factories); }

const std::vector<ToolFactory>& CToolMgr::GetToolFactories() { return Factories(); }

BOOL CToolMgr::CreateTools(IPaneMainFrame* frame) {
  m_pFrame = frame;
  for (const ToolFactory& factory : Factories()) {
    std::shared_ptr<CTool> tool = factory.make ? factory.make() : nullptr;
    if (tool == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CToolMgr::CreateTools no tool made for key %d", factory.key);
      return FALSE;
    }
    m_tools[factory.key] = std::move(tool);
  }
  // A second loop, so that a tool's Reset can already find the other tools through GetTool. On a
  // failure the tools made so far stay in m_tools.
  for (auto& [key, tool] : m_tools) {
    tool->SetToolMgr(this);
    if (!tool->Reset()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CToolMgr::CreateTools the tool of key %d did not reset", key);
      return FALSE;
    }
  }
  return TRUE;
}

// ---- lookup --------------------------------------------------------------------------------------------------------

std::shared_ptr<CTool> CToolMgr::GetTool(int type) const {
  auto found = m_tools.find(type);
  return found != m_tools.end() ? found->second : nullptr;
}

int CToolMgr::GetCurToolType() const {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->GetToolType() : kToolTypeNone;
}

void CToolMgr::RegisterTool(int key, std::shared_ptr<CTool> tool) {
  if (tool == nullptr) return;
  tool->SetToolMgr(this);
  m_tools[key] = std::move(tool);
}

void CToolMgr::RegisterTool(std::shared_ptr<CTool> tool) {
  if (tool == nullptr) return;
  // Read before the call: the order in which arguments are evaluated is not fixed, and the move
  // could empty the pointer first.
  const int key = tool->GetToolType();
  RegisterTool(key, std::move(tool));
}

// ---- selecting -----------------------------------------------------------------------------------------------------

BOOL CToolMgr::SetCurToolType(int type) {
  if (type == m_nCurToolType) return TRUE;
  const int old = m_nCurToolType;
  // The old tool is switched off while its key is still current, and the new one is switched on
  // once its key is, so either finds itself through GetCurTool during Activate. A key without a
  // tool becomes current all the same.
  if (const std::shared_ptr<CTool> tool = GetTool(old)) tool->Activate(FALSE);
  m_nCurToolType = type;
  if (const std::shared_ptr<CTool> tool = GetTool(type)) tool->Activate(TRUE);
  // A copy: a pane may detach itself while it hears the change.
  const std::vector<CToolPaneBase*> panes = m_panes;
  for (CToolPaneBase* pane : panes)
    if (IsAttached(pane)) pane->OnToolChanged(old, type);
  return TRUE;
}

// ---- pane binding --------------------------------------------------------------------------------------------------

void CToolMgr::ActivateOnPane(CToolPaneBase* pane) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  if (tool == nullptr || !IsLiveWindow(pane)) return;
  tool->OnBindPane(pane, TRUE);
  // Only a manager without a current pane takes this one and drops old points. Otherwise the
  // points of a figure in progress are kept, even when the call comes from another pane.
  if (m_pCurPane == nullptr) {
    tool->ClearPoints();
    m_pCurPane = pane;
  }
}

void CToolMgr::BindPane(CToolPaneBase* pane, BOOL bind) {
  if (!IsLiveWindow(pane)) return;
  const std::shared_ptr<CTool> tool = GetCurTool();
  if (tool == nullptr) {
    if (!bind) m_pCurPane = nullptr;
    return;
  }
  if (bind) {
    tool->ClearPoints();
    m_pCurPane = pane;
  }
  tool->OnBindPane(pane, bind);
  tool->Track(pane, nullptr, bind ? FALSE : TRUE);
  // On release the points are cleared last, so OnBindPane and Track still have the figure to work
  // with. On binding they are cleared first, so nothing of an earlier figure carries over.
  if (!bind) {
    m_pCurPane = nullptr;
    tool->ClearPoints();
  }
}

void CToolMgr::EndCurTool(CToolPaneBase* pane) {
  if (pane == nullptr) return;
  if (const std::shared_ptr<CTool> tool = GetCurTool()) {
    BindPane(pane, FALSE);
    if (pane->IsToolCapture() || CWnd::GetCapture() == pane) tool->OnCaptureEnd();
    if (GetCurToolType() == kToolTypeInspector && m_pFrame != nullptr) m_pFrame->HideInspector(FALSE);
  }
  // The pane hears the end before the mouse is let go, because ReleaseCapture makes Windows send
  // WM_CAPTURECHANGED to the window losing it.
  pane->OnToolEnded(m_nCurToolType);
  if (pane->IsToolCapture()) ::ReleaseCapture();
}

BOOL CToolMgr::CurToolBelongsTo(CToolPaneBase* pane) const {
  if (pane == nullptr || !pane->IsActiveDocPane()) return FALSE;
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->BelongsTo(pane) : FALSE;
}

// ---- routing -------------------------------------------------------------------------------------------------------

int CToolMgr::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  if (tool == nullptr) return kToolResultNone;
  if (IsButtonMessage(message)) {
    for (int key : kToolHeldKeys) {
      // The high bit says the key is down now. The first key down in table order wins, so with two
      // held the later one is ignored.
      if ((::GetAsyncKeyState(key) & 0x8000) == 0) continue;
      tool->SetHeldKey(key);
      break;
    }
  }
  const int result = tool->OnMouseMessage(pane, message, wParam, x, y);
  if (CWnd::GetCapture() == nullptr) tool->UpdateCursor(pane, kToolHitClient, message);
  // Cleared on the same tool object that was given the key, even if the message made another tool
  // current; the shared pointer keeps that object alive. UpdateCursor runs before this and still
  // sees the held key.
  tool->SetHeldKey(0);
  return result;
}

int CToolMgr::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->OnKeyMessage(pane, message, wParam, lParam, unused) : kToolResultNone;
}

void CToolMgr::OnCancelMode(CToolPaneBase* pane) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->OnCancelMode(pane);
}

BOOL CToolMgr::UpdateCursor(CToolPaneBase* pane, UINT hitTest, UINT message) {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->UpdateCursor(pane, hitTest, message) : FALSE;
}

void CToolMgr::TrackCurTool(CToolPaneBase* pane, CDC* dc, BOOL recordOnly) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->Track(pane, dc, recordOnly);
}

void CToolMgr::DeactivateCurTool(CToolPaneBase* pane, int value) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->Deactivate(pane, value);
}

void CToolMgr::NotifyCurToolValue(CToolPaneBase* pane, int index, int64_t value, void* data, int flag) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->OnToolValue(pane, index, value, data, flag);
}

int CToolMgr::GetCurArea(CToolPaneBase* pane) const {
  const std::shared_ptr<CTool> tool = GetCurTool();
  return tool != nullptr ? tool->GetArea(pane) : -1;
}

void CToolMgr::GetInspectPoint(CToolPaneBase* pane, ToolPoint* out) {
  if (const std::shared_ptr<CTool> tool = GetCurTool()) tool->GetInspectPoint(pane, out);
}

void CToolMgr::DrawRecord(int type, CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) {
  if (const std::shared_ptr<CTool> tool = GetTool(type)) tool->Draw(pane, dc, record, clip);
}

void CToolMgr::OnIdle() {
  const std::shared_ptr<CTool> tool = GetCurTool();
  CPaneWnd* pane = tool != nullptr && m_pFrame != nullptr ? m_pFrame->GetActivePagePane() : nullptr;
  CToolPaneBase* tools = pane != nullptr ? pane->GetToolPane() : nullptr;
  // IsLiveWindow also refuses null, and tools can be set only when a current tool was found, so
  // the call below needs no null check of tool.
  if (!IsLiveWindow(tools) || tools->IsToolCapture()) return;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(tools->GetSafeHwnd(), &cursor);
  tool->OnIdle(tools, &cursor);
}

// ---- attached tool panes -------------------------------------------------------------------------------------------

BOOL CToolMgr::DispatchToolMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_nCurToolType == kToolTypeNone || wnd == nullptr) return FALSE;
  // Only the first matching pane is asked, and its answer is final. Returning at once also means
  // that a handler which attaches or detaches panes cannot upset this loop.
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
    // A pane belongs to one manager at a time. The detach clears m_attachedTo, so it has to run
    // before the new owner is written.
    if (pane->m_attachedTo != nullptr && pane->m_attachedTo != this) pane->m_attachedTo->AttachToolPane(pane, FALSE);
    m_panes.push_back(pane);
    pane->m_attachedTo = this;
    return;
  }
  if (it == m_panes.end()) return;
  m_panes.erase(it);
  pane->m_attachedTo = nullptr;
  if (m_pCurPane == pane) m_pCurPane = nullptr;
}

void CToolMgr::OnToolPaneDestroyed(CToolPaneBase* pane) {
  AttachToolPane(pane, FALSE);
  // A tool activated on a pane it was never attached to still works there: the window going away is let go too.
  if (m_pCurPane == pane) m_pCurPane = nullptr;
  for (auto& [key, tool] : m_tools)
    if (tool != nullptr) tool->OnPaneDestroyed(pane);
}

BOOL CToolMgr::IsAttached(const CToolPaneBase* pane) const {
  return std::find(m_panes.begin(), m_panes.end(), pane) != m_panes.end() ? TRUE : FALSE;
}

void CToolMgr::OnToolPaneActive(CToolPaneBase* pane, BOOL active) {
  if (pane == nullptr) return;
  // This detaches as well: an active pane that cannot use the current tool drops off the list,
  // just as an inactive one does. With no tool selected, an active pane is attached without
  // asking.
  AttachToolPane(pane, active && (m_nCurToolType == kToolTypeNone || pane->IsToolUsable(m_nCurToolType)));
}

void CToolMgr::OnToolCaptureLost(CToolPaneBase* pane) {
  if (pane != nullptr && IsAttached(pane)) pane->OnToolEnded(m_nCurToolType);
}
