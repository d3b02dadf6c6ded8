#pragma once
// CInspectorTool: the inspector (type 13). It follows a bar of a chart (and a price there) with a cross-hair marker
// and shows the values of every indicator of the chart's area at that bar in the main frame's inspector bar. The
// point follows the mouse (with Shift, or always while the page shows its cross line), is dragged with the left
// button, moved with the arrow keys, and follows the chart's own keyboard cursor through the pane's value
// notification. It stores no figure.

#include <vector>

#include "pages/tools/BaseTool.h"

class CInspector;

class CInspectorTool : public CBaseTool {
 public:
  // usePaneOption: the inspector bar is shown beside a chart as the chart's inspector option says; the tool
  // manager's inspector uses it. Without it the bar is shown always.
  explicit CInspectorTool(BOOL usePaneOption);

  int GetKindFlags() const override;
  int GetToolType() const override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void OnCancelMode(CToolPaneBase* pane) override;
  void Track(CToolPaneBase* pane, CDC* dc, BOOL recordOnly) override;
  void OnIdle(CToolPaneBase* pane, CPoint* cursor) override;
  void Activate(BOOL on) override;
  void OnBindPane(CToolPaneBase* pane, BOOL bind) override;
  BOOL BelongsTo(CToolPaneBase* pane) override;
  int GetArea(CToolPaneBase* pane) override;
  void GetInspectPoint(CToolPaneBase* pane, ToolPoint* out) override;
  // The chart's keyboard cursor moved (index non-zero: the point moves to price value at the date data and the
  // time key flag) or only reports where it is (index 0).
  void OnToolValue(CToolPaneBase* pane, int index, int64_t value, void* data, int flag) override;
  void Deactivate(CToolPaneBase* pane, int value) override;
  void RefreshInspector(CToolPaneBase* pane) override;
  void OnCaptureEnd() override;
  void OnPaneDestroyed(CToolPaneBase* pane) override;

  // Shows the lines of the inspected bar in the frame's inspector bar (show FALSE hides it); FALSE when no line
  // was shown.
  BOOL ShowValues(CToolPaneBase* pane, BOOL show, BOOL option);
  // Forgets the pane and hides the frame's inspector bar.
  void Hide();
  // The pane the inspector works in (null when idle) and the record of the bar it inspects: the first point the
  // inspected point, the second where the marker was last drawn (date -1: no marker).
  CToolPaneBase* GetInspectPane() const { return m_pane; }
  const ToolData& GetInspected() const { return m_inspected; }

 private:
  // The cursor at a pixel taken as the inspected point (the tool takes the pane); FALSE when it is at no bar. An
  // arrow key moves the point first; pixel takes where it ended.
  BOOL TakePoint(CToolPaneBase* pane, int x, int y, UINT message, int key = 0, CPoint* pixel = nullptr);
  // Hide; unmark: the pane is asked to take its mark of the inspected bar away.
  void HideOn(bool unmark);
  // The marker leaves the old record's place for the inspected point: both cross-hairs are repainted.
  void MoveMarker(CToolPaneBase* pane, const ToolData& old);
  // Draws the cross-hair through a pixel of the chart; FALSE when the pixel lies outside the chart.
  BOOL DrawMarker(CToolPaneBase* pane, CDC* dc, CPoint point);
  // Asks the pane to repaint the two strips a cross-hair through the pixel covers.
  void InvalidateMarker(CToolPaneBase* pane, CPoint point);
  // Tells the pane the inspected position (it knows then whether it shows its newest bar).
  void TellPane(CToolPaneBase* pane);
  BOOL PaneOption(CToolPaneBase* pane) const;
  // The frame's inspector bar: the manager's frame, else that of the pane (a pane being destroyed is still a
  // window while the tool forgets it).
  CInspector* GetBar(CToolPaneBase* pane) const;

  ToolData m_inspected;
  CToolPaneBase* m_pane = nullptr;
  int m_downArea = 0;
  int m_notified = 0;
  CPoint m_pending{kToolNoPoint, kToolNoPoint};
  ToolData m_previous;
  bool m_usePaneOption;
};
