#include "trade/strategy/StrategyPaneDock.h"

#include <algorithm>
#include <climits>

#include "ext/base/KVLog.h"
#include "platform/ui/DockingPanePaint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

namespace {

// The panes cannot be closed, hidden, floated or moved; they have no caption.
constexpr DWORD kFixedPaneOptions =
    xtpPaneNoCloseable | xtpPaneNoHideable | xtpPaneNoFloatable | xtpPaneNoDockable | xtpPaneNoCaption;

int AskedSize(const CStrategyPaneDock::Part& part) {
  return part.side == dockLeft || part.side == dockRight ? part.width : part.height;
}

void KeepHeight(CDockingPane* pane, const CStrategyPaneDock::Part& part) {
  if (part.fixedHeight > 0) {
    pane->SetMinTrackSize(CSize(1, part.fixedHeight));
    pane->SetMaxTrackSize(CSize(INT_MAX, part.fixedHeight));
  } else if (part.minHeight > 0) {
    pane->SetMinTrackSize(CSize(1, part.minHeight));
  }
}

}  // namespace

BOOL CStrategyPaneDock::Arrange(CWnd* view, const std::vector<Part>& plan, CSize area) {
  if (view == nullptr || view->GetSafeHwnd() == nullptr) return FALSE;
  if (m_arranged) {
    if (area == m_area) return FALSE;
    m_area = area;
    for (const Part& part : plan) {
      if (CDockingPane* pane = m_manager.FindPane(part.id)) {
        pane->SetDockSize(AskedSize(part));
        KeepHeight(pane, part);
      }
    }
    return FALSE;
  }
  if (m_manager.GetSite() == nullptr && !m_manager.InstallDockingPanes(view)) return FALSE;
  // The flat look with raised edges; a dragged edge moves a tracker line and the parts, which redraw slowly
  // (the analysis's curves, the chart), take their sizes once, on release. The panes are never dragged to
  // another place, so no docking context is drawn at all.
  m_manager.SetTheme(kPaneThemeFlat);
  m_manager.UseSplitterTracker(TRUE);
  m_manager.SetShowContentsWhileDragging(FALSE);
  m_manager.SetSplitterStyle(kPaneSplitterRaised);
  m_manager.HideClient(m_fillView ? TRUE : FALSE);
  for (const Part& part : plan) {
    CDockingPane* neighbour = part.neighbour != 0 ? m_manager.FindPane(part.neighbour) : nullptr;
    CDockingPane* pane = m_manager.CreatePane(part.id, CRect(0, 0, part.width, part.height), part.side, neighbour);
    if (pane == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyPaneDock: pane %d cannot be made", part.id);
      Destroy();
      return FALSE;
    }
    pane->SetOptions(kFixedPaneOptions);
    KeepHeight(pane, part);
  }
  m_arranged = true;
  m_area = area;
  return TRUE;
}

int CStrategyPaneDock::BandHeight(int asked, int area, int summary, int keep) {
  area = std::max(0, area);
  summary = std::max(0, summary);
  keep = std::max(0, keep);
  const int least = summary + kMinChartHeight;
  if (area >= least + keep) return std::clamp(asked, least, area - keep);
  const int rest = std::max(0, area - summary);
  return std::min(area, summary + rest * kMinChartHeight / (kMinChartHeight + keep));
}

CRect CStrategyPaneDock::Layout(const CRect& area) {
  if (!m_arranged) return area;
  return m_manager.Layout(area);
}

void CStrategyPaneDock::Destroy() {
  m_manager.DestroyAll();
  m_arranged = false;
  m_area = CSize(0, 0);
}

LRESULT CStrategyPaneDock::OnDockingPaneNotify(WPARAM what, LPARAM data, const std::function<CWnd*(int)>& partOf) {
  if (what == XTP_DPN_SHOWWINDOW) {
    auto* pane = reinterpret_cast<CDockingPane*>(data);
    if (pane == nullptr || m_manager.FindPane(pane->GetID()) != pane) return 0;
    if (pane->GetChild() != nullptr) return TRUE;
    CWnd* part = partOf ? partOf(pane->GetID()) : nullptr;
    if (part == nullptr || part->GetSafeHwnd() == nullptr) return TRUE;
    pane->Attach(part);
    // The part is the view's child like the pane's own window, made before it: it must lie above it.
    RaiseChildWindow(part->GetSafeHwnd());
    return TRUE;
  }
  if (what == XTP_DPN_ACTION) {
    if (auto* action = reinterpret_cast<DockingPaneAction*>(data)) action->cancel = TRUE;
    return TRUE;
  }
  return 0;
}
