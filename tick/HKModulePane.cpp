#include "tick/HKModulePane.h"

#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickHKWnd.h"
#include "tick/TickPaneWnd.h"

CWnd* FindPaneAboveHKPage(const CTickChildWnd& wnd) {
  CWnd* owner = wnd.GetOwnerPane();
  CWnd* ownerParent = owner != nullptr ? owner->GetParent() : nullptr;
  CWnd* reached = ownerParent != nullptr ? ownerParent->GetParent() : nullptr;
  if (reached != nullptr && reached->IsKindOf(RUNTIME_CLASS(CHKModuleViewWnd))) reached = reached->GetParent();
  if (reached != nullptr && reached->IsKindOf(RUNTIME_CLASS(CTickHKWnd))) reached = reached->GetParent();
  if (reached != nullptr && reached->GetSafeHwnd() != nullptr && reached->IsKindOf(RUNTIME_CLASS(CTickPaneWnd)))
    return reached;
  return ownerParent;
}

BOOL IsHKModuleFrameWithPage(const CWnd& chart) {
  auto* main = dynamic_cast<CMainFrame*>(GetPaneMainFrame(&chart));
  CkvView* view = main != nullptr && main->GetActiveDocument() != nullptr ? main->GetActiveView() : nullptr;
  CWnd* content = view != nullptr ? view->GetContentWnd() : nullptr;
  return content != nullptr && content->GetSafeHwnd() != nullptr ? TRUE : FALSE;
}

namespace hkmodulepane {

// WM_PANE_CHILD_CMD's command that tells the pane a module chart was shown.
constexpr WPARAM kPaneChildShown = 13;

// The tick pane the chart's walk reaches (the pane above the page), else the pane that owns it.
CTickPaneWnd* ToolPaneOf(const CTickChildWnd& chart) {
  if (auto* pane = dynamic_cast<CTickPaneWnd*>(chart.GetParentPane())) return pane;
  return chart.FindOwnerPane();
}

}  // namespace hkmodulepane

BOOL OnHKModuleChartPress(CTickChildWnd& chart) {
  CToolMgr* mgr = chart.GetToolMgr();
  if (mgr == nullptr) return FALSE;
  CTickPaneWnd* pane = hkmodulepane::ToolPaneOf(chart);
  CToolPaneBase* host = pane != nullptr ? pane->GetToolPane() : nullptr;
  const bool inspector = mgr->GetCurToolType() == kToolTypeInspector;
  if (host != &chart && host != nullptr && inspector) {
    const bool belonged = mgr->CurToolBelongsTo(host) != FALSE;
    host->ReleaseToolCapture();
    if (belonged) host->Invalidate();
  }
  if (pane != nullptr) pane->SetToolHostChild(&chart);
  if (inspector) {
    chart.ActivateTools();
    mgr->SetCurToolType(kToolTypeInspector);
    chart.Invalidate();
  }
  return TRUE;
}

BOOL HKModuleChartTakesMoves(const CTickChildWnd& chart) {
  CTickPaneWnd* pane = hkmodulepane::ToolPaneOf(chart);
  return pane == nullptr || pane->GetToolPane() == &chart ? TRUE : FALSE;
}

void OnHKModuleChartShown(CTickChildWnd& chart, BOOL shown) {
  CTickPaneWnd* parent = hkmodulepane::ToolPaneOf(chart);
  CTickPaneWnd* owner = chart.FindOwnerPane();
  if (parent == nullptr || owner == nullptr) return;
  if (parent == owner) {
    // A container straight in a tick pane: the chart shown is that pane's host.
    if (owner->GetToolPane() != &chart) owner->SetToolHostChild(&chart);
  } else if (parent->GetToolPane() != owner->GetToolPane()) {
    // On the page: the pane above takes the chart as its host while its host is not the page's.
    parent->SetToolHostChild(&chart);
  }
  // The page (or the pane) that holds the container hands the tools on to the chart it shows.
  if (shown) ::SendMessage(owner->GetSafeHwnd(), WM_PANE_CHILD_CMD, hkmodulepane::kPaneChildShown, 1);
  if (owner->GetToolPane() == nullptr) chart.ReleaseToolCapture();
}
