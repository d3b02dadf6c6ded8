#pragma once
// COneLineLBL: the numeric horizontal axis under the line chart: whole numbers at a step that suits the span,
// each with a tick mark, spaced so that no two texts touch, the last value's label kept.

#include "ta/objects/LabelOBJ.h"

class COneLineLBL : public CLabelOBJ {
 public:
  void CalcLabels(CDC* dc, const std::vector<double>& values, int* plotEdge, bool* changed) override;
  void Draw(CDC* dc, COLORREF color) override;
  // Dotted vertical lines through the plot at each label's tick.
  void DrawGrid(CDC* dc, const CRect& plot, COLORREF color) override;
  // Reports only whether two neighbouring labels touch.
  bool ResolveOverlap(CDC* dc, std::vector<std::string>& texts, std::vector<CRect>& rects) override;
};
