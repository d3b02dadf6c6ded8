#pragma once
// CTrendTool: the trend line (type 1), the infinite line through its two stored points, cut at the edges of its
// area. CLineTool (type 12) draws only the segment between them.

#include "ta/tools/LineToolBase.h"

class CTrendTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
  // The two ends drawn: the line cut at the area's edges (the segment tool: the segment itself).
  virtual void DrawEnds(CDC* dc, CPoint first, CPoint second, const CRect& areaRect);

  CPoint m_ptFirst;
  CPoint m_ptSecond;
};

class CLineTool : public CTrendTool {
 public:
  int GetToolType() const override;

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
  void DrawEnds(CDC* dc, CPoint first, CPoint second, const CRect& areaRect) override;
};
