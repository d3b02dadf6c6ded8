#pragma once
// CLRATool: the linear regression channel (type 11): the least-squares line of the closes of the bars between two
// points across the main chart, and two lines parallel to it through the farthest bars on either side (the
// closes on a chart of closes, else the highest high and the lowest low). It is started in the main chart only.

#include <vector>

#include "ta/tools/LineToolBase.h"

class CLRATool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  // The three lines across the area (regression, upper, lower) and the x of the first and last bar of the range.
  struct Channel {
    CPoint lines[3][2];
    int firstX = 0;
    int lastX = 0;
  };
  // FALSE when the pane has no bars of its width, the range holds fewer than two bars or all share one x.
  BOOL ComputeChannel(CToolPaneBase* pane, const ToolData& record, const CRect& area, Channel& out);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;

 private:
  // Both ends visible and inside the area's width.
  BOOL InRange(CToolPaneBase* pane, const ToolData& record, const CRect& area);
};
