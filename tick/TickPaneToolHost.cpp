// The tick pane's drawing-tool host: which of its children takes drawing-tool input.
#include <cstring>

#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Messages.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/HKPageWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickHKWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// The tool window of the page a kind-38 window shows: the chart the page shows; null before the page is made.
CToolPaneBase* HKPageToolPane(const CTickHKWnd& hk) {
  // The page object can exist before its window does, so both the pointer and its handle are
  // tested before the chart is asked for.
  CHKPageWnd* page = hk.GetModuleView() != nullptr ? hk.GetModuleView()->GetPage() : nullptr;
  return page != nullptr && page->GetSafeHwnd() != nullptr ? page->GetToolPane() : nullptr;
}

}  // namespace

// The test goes by class name, so kinds that share a window class get the same answer. An empty
// place has kind -1, for which GetKindClassName returns an empty name instead of indexing its
// table.
BOOL CTickPaneWnd::IsToolHostKind(int kind) {
  const char* name = GetKindClassName(kind);
  for (const char* chart : kTickToolHostClasses)
    if (std::strcmp(name, chart) == 0) return TRUE;
  return FALSE;
}

// Layout 1 looks only at place 0 and ignores m_toolHost. In other layouts the recorded host wins
// while its window exists; failing that, the first place with a live chart window of a tool-host
// kind answers.
CToolPaneBase* CTickPaneWnd::GetToolPane() const {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return nullptr;
  if (data->GetLayout() == 1) {
    CTickChildWnd* child = GetPlaceChild(0);
    // The Hong Kong page answers with the chart its own page shows, so the tools reach that chart.
    if (auto* hk = dynamic_cast<CTickHKWnd*>(child)) return HKPageToolPane(*hk);
    // The window handle is not tested on this path, so a caller that needs a live window checks
    // it, as RouteToolKey does.
    return child != nullptr && IsToolHostKind(GetPlaceKind(0)) ? child : nullptr;
  }
  if (m_toolHost != nullptr && m_toolHost->GetSafeHwnd() != nullptr) return m_toolHost;
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child != nullptr && child->GetSafeHwnd() != nullptr && IsToolHostKind(GetPlaceKind(place)) &&
        child->IsChartWnd())
      return child;
  }
  return nullptr;
}

void CTickPaneWnd::SetToolHostChild(CTickChildWnd* child) {
  if (child == m_toolHost) return;
  // The old host gets the cancel message while it is still the recorded one, so a mouse capture or
  // drag can end before the tools move on. Choosing the same child again returns earlier and
  // interrupts nothing.
  if (m_toolHost != nullptr && m_toolHost->GetSafeHwnd() != nullptr) m_toolHost->SendMessage(WM_CANCELMODE);
  m_toolHost = child;
}

BOOL HasActiveChild(const CTickPaneWnd* pane) { return pane != nullptr && pane->GetToolPane() != nullptr; }

BOOL CTickPaneWnd::IsToolCapableKind(int kind) { return IsToolHostKind(kind) || kind == kTickKindHongKong; }

void CTickPaneWnd::ShowToolPane(BOOL show) {
  CPaneWnd::ShowToolPane(show);
  if (m_editBarInTitle) ReleaseEditBar();
  // The inspector marks every shown window: they all repaint.
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr || mgr->GetCurToolType() != kToolTypeInspector) return;
  for (int place = 0; place < kTickPlaceCount; ++place)
    if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr)
      child->Invalidate();
}

void CTickPaneWnd::OnViewShow(BOOL shown) {
  for (int place = 0; place < kTickPlaceCount; ++place)
    if (CTickChildWnd* child = GetPlaceChild(place);
        child != nullptr && child->GetSafeHwnd() != nullptr && child->IsWindowVisible())
      child->OnPaneShow(shown);
}

BOOL CTickPaneWnd::IsToolCapableChild(const CTickChildWnd* child) const {
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* held = GetPlaceChild(place);
    if (held == nullptr) continue;
    if (held == child) return IsToolCapableKind(GetPlaceKind(place));
    // The chart inside a Hong Kong page occupies no place of this pane, so it is recognised
    // through the page window that holds it.
    if (auto* hk = dynamic_cast<CTickHKWnd*>(held); hk != nullptr && HKPageToolPane(*hk) == child) return TRUE;
  }
  return FALSE;
}

void CTickPaneWnd::OnChildShowTools(CTickChildWnd* child, BOOL shown) {
  // Only the child that GetToolPane names at this moment may change the tool manager; a notice
  // from another child is ignored.
  if (child == nullptr || static_cast<CToolPaneBase*>(child) != GetToolPane()) return;
  CToolMgr* mgr = GetToolMgr();
  if (!IsToolCapableChild(child) || mgr == nullptr) return;
  if (!shown) {
    mgr->BindPane(child, FALSE);
    mgr->AttachToolPane(child, FALSE);
    mgr->SetCurToolType(kToolTypeNone);
    return;
  }
  // The inspector survives the switch if the new child can use it. With a different tool selected,
  // or a child that cannot use the inspector, the choice falls back to kToolTypeNone.
  const int tool = mgr->GetCurToolType() == kToolTypeInspector && child->IsToolUsable(kToolTypeInspector)
                       ? kToolTypeInspector
                       : kToolTypeNone;
  mgr->SetCurToolType(tool);
  mgr->AttachToolPane(child, TRUE);
  mgr->ActivateOnPane(child);
  // The 1 in lParam is the value OnPaneChildCmd reads as activation.
  if (CWnd* top = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) top->SendMessage(WM_PANE_CHILD_CMD, tool, 1);
}

LRESULT CTickPaneWnd::OnPaneChildCmd(WPARAM wParam, LPARAM lParam) {
  if (lParam != 1) {
    // Deactivation keeps m_toolHost, so outside layout 1 GetToolPane still finds the same child
    // afterwards.
    if (m_toolHost != nullptr && m_toolHost->GetSafeHwnd() != nullptr) {
      m_toolHost->SetToolActive(FALSE);
      m_toolHost->OnToolLayerActivate(FALSE);
    }
    return 0;
  }
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    const int kind = GetPlaceKind(place);
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible() || !IsToolCapableKind(kind))
      continue;
    // The host is recorded before it is activated, so outside layout 1 GetToolPane already answers
    // with this child during the calls below.
    SetToolHostChild(child);
    child->SetToolActive(TRUE);
    child->OnToolLayerActivate(TRUE);
    // The Hong Kong page hands the tools on to its own inner window.
    if (kind == kTickKindHongKong) child->SendMessage(WM_PANE_CHILD_CMD, wParam, lParam);
    break;
  }
  return 0;
}

BOOL CTickPaneWnd::RouteToolKey(UINT message, WPARAM wParam, LPARAM lParam) {
  CToolPaneBase* host = GetToolPane();
  const UINT key = static_cast<UINT>(wParam);
  // The tool layer sees the message before any branch below. For key messages the low word of
  // lParam is the repeat count and the high word holds the scan code and flags.
  const BOOL taken = host != nullptr && host->GetSafeHwnd() != nullptr &&
                     host->OnToolKeyMessage(message, key, LOWORD(lParam), HIWORD(lParam));
  if (message == WM_KEYDOWN) {
    if (!taken) return FALSE;
    // The key the tool layer took still reaches the window of place 0, unless that window is the host that took it.
    if (CTickChildWnd* first = GetPlaceChild(0);
        first != nullptr && first->GetSafeHwnd() != nullptr && static_cast<CToolPaneBase*>(first) != host)
      first->SendMessage(WM_KEYDOWN, wParam, lParam);
    return TRUE;
  }
  if (message == WM_CHAR && !taken) {
    // Typed characters are dropped while a drawing tool other than the modify tool is chosen.
    CToolMgr* mgr = GetToolMgr();
    return mgr == nullptr || mgr->GetCurToolType() != kToolTypeModify;
  }
  return taken;
}

void CTickPaneWnd::NotifyDetailChildren(int value) {
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) continue;
    // Charts are skipped by their class, not by their place, because in layout 1 the chart can be
    // the selected kind while in layouts 2 to 5 it sits in place 0.
    if (child->IsKindOf(GetKindClassName(kTickKindChart))) continue;
    child->SyncToTick(value);
  }
}
