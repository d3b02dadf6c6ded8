#pragma once
// CRectTool: the rectangle (type 17) in the box of two opposite corners, outlined in its line colour and filled in
// its fill colour. CCircleTool (type 18) draws the ellipse in the same box.

#include "ta/tools/LineToolBase.h"

class CRectTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;
  BOOL DrawFeedback(CToolPaneBase* pane, ToolData* record, CDC* dc, int x1, int y1, int x2, int y2,
                    const CRect* area, BOOL erase, BOOL draw) override;

  // The shape between two corners, clipped; with a record its style and colours, without one the default line
  // colour's one-pixel outline. FALSE (nothing drawn) for a box the shape cannot be drawn in.
  BOOL DrawRect(CToolPaneBase* pane, CDC* dc, CPoint a, CPoint b, const CRect& clip, const ToolData* record);
  // The colours a record is drawn in: its own, else the type's defaults (the fill colour-set index 0).
  void ShapeColors(CToolPaneBase* pane, const ToolData& record, COLORREF& line, COLORREF& fill);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
  // The colour-set index of the default line colour.
  virtual int DefaultLineIndex() const;
  // Whether the box can hold the shape: the rectangle needs width and height, the ellipse only two corners.
  virtual bool Drawable(CPoint a, CPoint b) const;
  virtual void DrawShape(CDC* dc, const CRect& box);
  // Whether a pixel lies in the shape of a normalised box (in its region).
  virtual BOOL PtInShape(const CRect& box, CPoint point);
};

class CCircleTool : public CRectTool {
 public:
  int GetToolType() const override;
  BOOL IsPlaceable(CToolPaneBase* pane, BOOL dragging) override;

 protected:
  int DefaultLineIndex() const override;
  bool Drawable(CPoint a, CPoint b) const override;
  void DrawShape(CDC* dc, const CRect& box) override;
  BOOL PtInShape(const CRect& box, CPoint point) override;
};
