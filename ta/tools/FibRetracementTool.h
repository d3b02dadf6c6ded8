#pragma once
// CFibRetracementTool: the Fibonacci retracement (type 5), ten horizontal levels between the prices of two points,
// 0 at the later point's price and 1 at the earlier one's, each labelled with its price and ratio.

#include <string>
#include <vector>

#include "ta/tools/LineToolBase.h"

class CFibRetracementTool : public CLineToolBase {
 public:
  int GetToolType() const override;
  int OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, int x, int y) override;
  int OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM lParam, int* unused) override;
  void Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* clip) override;

  // One level as the chart shows it: its row, its ratio's place in the table, its price and the row above which
  // its label may not reach.
  struct Level {
    int y = 0;
    int ratio = 0;
    double price = 0;
    int labelLimit = 0;
  };
  // The levels of a record over an area, top to bottom as they come from the ratio table; edgeStop ends them at
  // the first level clamped onto the area's edge (level 0 there is only skipped). Empty when both prices are equal.
  std::vector<Level> Levels(CToolPaneBase* pane, const ToolData& record, const CRect& area, BOOL edgeStop);
  // The ratio's text: "0", "0.236" ... "1.000", "1.618" ...
  static std::string RatioText(int perMille);
  // A level's label: its price as the chart writes prices of the area at its row, and its ratio.
  static BOOL LabelText(CToolPaneBase* pane, const Level& level, const CRect& area, std::string& text);

 protected:
  BOOL HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int area,
                 const CRect& areaRect) override;
  // A retracement of one price is no figure.
  BOOL FinishFigure(CToolPaneBase* pane, ToolData& record) override;

 private:
  void DrawLabel(CToolPaneBase* pane, CDC* dc, const Level& level, const CRect& area, COLORREF color);
};
