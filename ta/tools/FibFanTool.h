#pragma once
// CFibFanTool: the Fibonacci fan (type 8), three rays from the left-hand point of two through 0.382, 0.5 and 0.618
// of the height between them at the right-hand point's bar, to the area's edge. CRateBlockTool (type 10) is the
// same figure with rays at 0, 1/3 and 2/3 and no dotted base line.

#include <vector>

#include "ta/tools/LineToolBase.h"


class CFibFanTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  struct Ray {
    CPoint from, to;
  };
  // The rays between two ends over an area (ordered by x inside); none when they share an x.
  std::vector<Ray> RaysOf(CPoint a, CPoint b, const CRect& area) const;

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
  // The ratios of the rays, in the order they are drawn.
  virtual std::vector<double> Ratios() const;
  // Whether the two points are joined by a dotted line.
  virtual bool DrawsBaseLine() const { return true; }
  // A flat segment: the fan draws no rays; the rate lines one horizontal ray to the right edge.
  virtual bool FlatRay() const { return false; }
};

class CRateBlockTool : public CFibFanTool {
 public:
  int GetToolType() const override;

 protected:
  std::vector<double> Ratios() const override;
  bool DrawsBaseLine() const override { return false; }
  bool FlatRay() const override { return true; }
};
