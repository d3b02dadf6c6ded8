#pragma once
// CVertTool: the vertical line (type 2), through the whole chart and its time-axis strip at its one stored bar,
// with the bar's time in the strip. There is one vertical line per bar and frequency, whatever area it was set in.

#include "ta/tools/LineToolBase.h"

class CVertTool : public CLineToolBase {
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
