#pragma once
// CWarrantLine: the warrant chart in line mode: one polyline per symbol over a numeric x axis, the selected one
// twice as wide with a square marker on each point (its hit rectangles).

#include "ta/objects/WarrantChart.h"

class CWarrantLine : public CWarrantChart {
 public:
  void Draw(CDC* dc) override;
  // The ranges of the points that are present; a flat value range widened 5% each way, then rounded out to 5.
  void SetData(const std::vector<CWarrantSeries>& series, int selected, const COLORREF* color) override;
  void Clear() override { m_series.clear(); }

  int MapX(double x) const;
  int MapY(double y) const;
  // One polyline through the points with a solid pen of the width.
  static void DrawPolyline(CDC* dc, const std::vector<CPoint>& points, int width, COLORREF color);

 private:
  std::vector<CWarrantSeries> m_series;
};
