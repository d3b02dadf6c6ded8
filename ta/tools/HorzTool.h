#pragma once
// CHorzTool: the horizontal line (type 3), across its area at its one stored price, with the price's label right
// of the area. A second line at the same price or pixel row of the same area and frequency is not stored.

#include "ta/tools/LineToolBase.h"

class CHorzTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;
  BOOL IsAlreadyStored(CToolPaneBase* pane, const ToolData* record) override;

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;

  CPoint m_ptPoint;
};
