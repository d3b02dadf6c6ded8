#pragma once
// CParallelTool: the family of parallel lines (type 4): a base line through two points and its copies, shifted
// again and again by the third point's distance from it, in both directions across the area. The one three-point
// tool: press, drag and release place the base line, then the third point follows the cursor until a click.

#include <vector>

#include "ta/tools/LineToolBase.h"

class CParallelTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void OnCancelMode(CToolPaneBase* pane) override;
  void Track(CToolPaneBase* pane, CDC* dc, BOOL recordOnly) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;
  BOOL IsPlaceable(CToolPaneBase* pane, BOOL dragging) override;

  // The horizontal and vertical distances of the third point from the base line through p1 and p2; FALSE when
  // the area is empty, the ends coincide or the third point lies within 2 pixels of the line.
  static BOOL ThirdPointOffsets(CPoint p1, CPoint p2, CPoint third, const CRect& area, int& h, int& v);
  // A point of each line of the family that crosses the area, the base line's second end first.
  static std::vector<CPoint> FamilyAnchors(CPoint p1, CPoint p2, int h, int v, const CRect& area);
  // Whether the third point is being placed (the base line is done).
  BOOL IsPlacingOffset() const { return m_placingOffset; }

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;

 private:
  // The family's lines through the anchors, with the selected pen, clipped to the area.
  static void DrawFamily(CDC* dc, CPoint p1, CPoint p2, int h, int v, const CRect& area);
  // The chart rectangle of the figure's area in screen pixels, which the cursor keeps to while the third point
  // is placed.
  void ConfineCursor(CToolPaneBase* pane);
  void EndPlacing(CToolPaneBase* pane);
  // The third point at a position, the base line's ends left as they were.
  BOOL PlaceThirdPoint(CToolPaneBase* pane, int x, int y, UINT message);

  CPoint m_ptThird{kToolNoPoint, kToolNoPoint};
  BOOL m_placingOffset = FALSE;
};
