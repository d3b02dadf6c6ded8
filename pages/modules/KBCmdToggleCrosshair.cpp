#include "pages/modules/KBCmdToggleCrosshair.h"

#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Wnd.h"

void CKBCmdToggleInspectorTool::Execute(CWnd* target) {
  auto* pane = dynamic_cast<CPaneWnd*>(target);
  if (pane == nullptr) return;
  CToolMgr* mgr = pane->GetToolMgr();
  CToolPaneBase* toolPane = pane->GetToolPane();
  if (mgr == nullptr || toolPane == nullptr) return;
  const int old = mgr->GetCurToolType();
  mgr->EndCurTool(toolPane);
  const int type = old == kToolTypeInspector ? kToolTypeModify : kToolTypeInspector;
  mgr->SetCurToolType(type);
  if (auto* top = dynamic_cast<CWnd*>(GetPaneMainFrame(pane))) top->SendMessage(WM_PANE_CHILD_CMD, type, 1);
}
