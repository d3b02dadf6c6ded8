#pragma once
// The docking panes inside a strategy view: each part window (summary, analysis, index chart, the track view's
// detail and positions) in a pane of the view that the user cannot close, hide, float or move, only size at the
// edges between them. The view plans the panes from its size; the summary keeps its own height.

#include <functional>
#include <vector>

#include "platform/ui/DockingPane.h"
#include "platform/ui/Rect.h"

class CWnd;

class CStrategyPaneDock {
 public:
  // One pane: its id, the side it docks at (of the view, or of its neighbour), the neighbour's pane id (0: a
  // side of the view), the width and height it asks for, and a height it keeps (0: none). The part window comes
  // when the pane first shows, from the view's answer to the manager's notification.
  struct Part {
    int id = 0;
    DockingPaneDirection side = dockBottom;
    int neighbour = 0;
    int width = 0;
    int height = 0;
    int fixedHeight = 0;
    // A height the user's dragging of edges leaves it at least (0: none).
    int minHeight = 0;
  };

  // A K-line chart below this height shows no usable bars.
  static constexpr int kMinChartHeight = 100;
  // The height of the views' band of panes that holds the summary above the chart: the height the view asks,
  // but at least the summary's height and kMinChartHeight and at most what leaves the rest of the area `keep`
  // high. An area too low for both gives the summary its height and shares what remains between the chart and
  // the rest in proportion to their least heights.
  static int BandHeight(int asked, int area, int summary, int keep);

  // The panes fill the whole view (none of the view's own area is left to other windows).
  explicit CStrategyPaneDock(bool fillView) : m_fillView(fillView) {}

  // Makes the panes in the plan's order on their first call and answers TRUE then; later calls with an area of
  // another size give the panes the sizes the plan asks for now; with the same size (a pane edge dragged) the
  // user's sizes stay. FALSE without a view window or when a pane cannot be made.
  BOOL Arrange(CWnd* view, const std::vector<Part>& plan, CSize area);
  // Places the panes in the area (view coordinates) and answers what is left of it.
  CRect Layout(const CRect& area);
  CDockingPane* FindPane(int id) const { return m_manager.FindPane(id); }
  // The view's answer to XTPWM_DOCKINGPANE_NOTIFY: a pane shown without a window gets the part window partOf
  // names for its id (none: the pane stays empty); every action of the user on a pane is cancelled, so the
  // panes stay where the plan put them. Other notifications are not handled (0).
  LRESULT OnDockingPaneNotify(WPARAM what, LPARAM data, const std::function<CWnd*(int)>& partOf);
  BOOL IsArranged() const { return m_arranged ? TRUE : FALSE; }
  // Before the part windows go: the panes and their windows go first.
  void Destroy();

 private:
  CDockingPaneManager m_manager;
  bool m_fillView;
  bool m_arranged = false;
  CSize m_area{0, 0};
};
