// CMainFrame's inspector bars: the chart inspector, made hidden with the frame and closed by the user as the end of
// the inspector tool, the tool-layer message the frame hands on to the active page pane and the tool state a
// switch leaves behind; and the alert inspector, made hidden after the other bars and hidden on the frame's ask.
#include "ext/base/KVLog.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "ta/objects/InspConstants.h"

namespace {

AlertInspectorFactory& AlertInspectorMaker() {
  static AlertInspectorFactory factory;
  return factory;
}

}  // namespace

void CMainFrame::SetAlertInspectorFactory(AlertInspectorFactory factory) { AlertInspectorMaker() = std::move(factory); }

void CMainFrame::CreateAlertInspector() {
  if (!AlertInspectorMaker() || alertInspector_ != nullptr) return;
  alertInspector_ = AlertInspectorMaker()(this);
  if (alertInspector_ == nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateAlertInspector() the alert inspector was not made");
}

CWnd* CMainFrame::GetAlertInspector() const {
  return alertInspector_ != nullptr ? alertInspector_->GetInspectorWnd() : nullptr;
}

void CMainFrame::HideAlertInspector() {
  CWnd* wnd = GetAlertInspector();
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return;
  alertInspector_->Show(false);
}

BOOL CMainFrame::CreateInspector() {
  auto bar = std::make_unique<CInspector>();
  if (!bar->Create(this, LoadText(inspector::kCaptionId), inspector::kBarId, inspector::kFontSize, &colorSet_)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateInspector() the inspector bar was not created");
    return FALSE;
  }
  // Closing the bar ends the inspector: the modify tool becomes current and the pane hears of it.
  bar->SetCloseHandler([this] {
    if (CToolMgr* tools = GetToolMgr()) tools->SetCurToolType(kToolTypeModify);
    HideInspector(TRUE);
  });
  inspector_ = std::move(bar);
  return TRUE;
}

void CMainFrame::HideInspector(BOOL flag) {
  if (inspector_ == nullptr || inspector_->GetSafeHwnd() == nullptr) return;
  SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, static_cast<LPARAM>(flag ? 1 : 0) << 16);
  inspector_->HideBar();
}

LRESULT CMainFrame::OnPaneChildCmd(WPARAM wParam, LPARAM lParam) {
  CPaneWnd* pane = GetActivePagePane();
  if (pane == nullptr || pane->GetToolPane() == nullptr) return 0;
  pane->SendMessage(WM_PANE_CHILD_CMD, wParam, LOWORD(lParam));
  return 0;
}

void CMainFrame::ApplyToolState(int tool) {
  CPaneWnd* pane = GetActivePagePane();
  CToolPaneBase* toolPane = pane != nullptr ? pane->GetToolPane() : nullptr;
  CToolMgr* tools = GetToolMgr();
  if (toolPane == nullptr || tools == nullptr) return;
  tools->AttachToolPane(toolPane, TRUE);
  if (tool == kToolTypeInspector && toolPane->AcceptsToolType(kToolTypeInspector)) {
    tools->SetCurToolType(kToolTypeInspector);
    pane->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, 1);
    toolPane->Invalidate(FALSE);
    return;
  }
  tools->SetCurToolType(kToolTypeNone);
  pane->SendMessage(WM_PANE_CHILD_CMD, kToolTypeNone, 1);
}
