#pragma once
// CFibSectionTool: the Fibonacci time zones (type 9), vertical lines through the chart at the 1st, 2nd, 3rd, 5th,
// 8th ... bar from its one point on, the even counts labelled. As for the vertical line, one figure per bar and
// frequency is kept.

#include <vector>

#include "ta/tools/VertTool.h"

class CFibSectionTool : public CVertTool {
 public:
  int GetToolType() const override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  struct Zone {
    int x = 0;
    int count = 0;  // the bar count from the point, the point's own bar 1
  };
  // The zone lines from a pixel to the chart's right edge, one bar-width step at a time.
  static std::vector<Zone> ZonesFrom(CToolPaneBase* pane, int area, CPoint at, const CRect& chart);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;

 private:
  BOOL ZonesOf(CToolPaneBase* pane, const ToolData& record, std::vector<Zone>& zones, CRect& chart);
};
