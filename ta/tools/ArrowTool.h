#pragma once
// CArrowTool: the arrow mark (type 15 pointing up, 16 pointing down) at one point, the junction of its head and
// shaft, sized by the chart's bar width and always in its direction's colour.

#include <array>

#include "ta/tools/LineToolBase.h"

class CArrowTool : public CLineToolBase {
 public:
  // up: 1 the up arrow, 0 the down arrow.
  explicit CArrowTool(int up = 1);

  int GetToolType() const override;
  BOOL Reset() override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;
  // Whatever index is asked: the up arrow's colour or the down arrow's.
  COLORREF GetToolColor(CToolPaneBase* pane, int index) override;

  // The seven corners of an arrow at a point of a size (2 for none).
  static std::array<CPoint, 7> GetArrowPolygon(int x, int y, int size, bool up);
  // The bar width of the pane's chart; 0 without one.
  static int GetArrowSize(CToolPaneBase* pane);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;

 private:
  int m_nUp;
};
