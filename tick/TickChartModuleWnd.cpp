/*
 * Tests whether the chart lies in a module window of the active workspace, and hands the focus to
 * the owner pane once the base class has handled a left press.
 */
#include "tick/TickChartModuleWnd.h"

#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneHost.h"

CTickChartModuleWnd::CTickChartModuleWnd() = default;
CTickChartModuleWnd::~CTickChartModuleWnd() = default;

BOOL CTickChartModuleWnd::IsInActiveDocument() const {
  CWnd* pane = GetOwnerPane();
  // A pane whose parent is another kind of window gives null here, and the answer is FALSE.
  auto* module = pane != nullptr ? dynamic_cast<CChildViewWnd*>(pane->GetParent()) : nullptr;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return module != nullptr && main != nullptr && module->GetView() != nullptr && main->IsInActiveWorkspace(module);
}

void CTickChartModuleWnd::FocusOwnerPane() {
  CWnd* pane = GetOwnerPane();
  if (pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SetFocus();
}

void CTickChartModuleWnd::OnLButtonDown(UINT flags, CPoint point) {
  CTickChartWnd::OnLButtonDown(flags, point);
  FocusOwnerPane();
}
