#pragma once
// CGannTool: the Gann fan (type 6): from its first point, the box the two points span and nine rays whose slopes
// are the box's times 8, 4, 3, 2, 1, 1/8, 1/4, 1/3 and 1/2, each to the edge of the area in the second point's
// quadrant.

#include <vector>

#include "ta/tools/LineToolBase.h"

class CGannTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  // The nine ray directions from the first end towards the second, steepest first.
  static std::vector<CPoint> RayDirections(CPoint first, CPoint second);
  // The area cut at the first end towards the second: where the rays run.
  static CRect RayBox(CPoint first, CPoint second, const CRect& area);
  // The box the two ends span (its bottom one past the lower end).
  static CRect Box(CPoint first, CPoint second);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
};
