#pragma once
// CLeftLBL: the value axis at the left of the comparison chart: labels at rounded tick values, a column as wide
// as the widest value, dotted grid lines across the plot and the no-data text when there is nothing to scale.

#include "ta/objects/LabelOBJ.h"

class CLeftLBL : public CLabelOBJ {
 public:
  // The column's width from the widest value, the plot's left 4 pixels beyond it, and the ticks.
  void CalcLabels(CDC* dc, const std::vector<double>& values, int* plotLeft, bool* changed) override;
  void Draw(CDC* dc, COLORREF color) override;
  void DrawGrid(CDC* dc, const CRect& plot, COLORREF color) override;
  // The column left of the plot, as tall as the plot.
  void SetRect(const CRect& plot) override;
  // Labels in order, a colliding one dropped, except that the last and a zero label take the place of the one
  // before them.
  bool ResolveOverlap(CDC* dc, std::vector<std::string>& texts, std::vector<CRect>& rects) override;
  // Upwards from the area's bottom.
  int ValueToPos(double value, double high, double low, const CRect& area) const override;

  const std::vector<double>& GetTicks() const { return m_ticks; }

 private:
  std::vector<double> m_ticks;
};
