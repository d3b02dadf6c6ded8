#pragma once
// CFibArcTool: the Fibonacci arcs (type 7), three half circles around the right-hand point of two, of 0.382, 0.5
// and 0.618 times the distance between them, on the side of the left-hand point.

#include "ta/tools/LineToolBase.h"

class CRgn;

class CFibArcTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  // One arc: its box and the points its rays start and end at (drawn counter-clockwise from start to end).
  struct ArcSpec {
    CRect box;
    CPoint start, end;
  };
  // The arcs between two ends (ordered by x inside); none when they share an x.
  static int ArcsOf(CPoint a, CPoint b, ArcSpec (&arcs)[3]);
  // The hit region: the segment's and a ring one pixel to each side of every arc. FALSE when it cannot be made.
  static BOOL MakeArcsRegion(CPoint a, CPoint b, CRgn& region);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
};
