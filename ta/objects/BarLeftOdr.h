#pragma once
// CBarLeftOdr: bars on a vertical category axis, starting at the plot's left edge and growing right with their
// labels after them. The price-volume histogram over the K-line chart draws through it.

#include "ta/objects/BarChart.h"

class CBarLeftOdr : public CBarChart {
 public:
  void LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data, const std::vector<std::string>&,
                        const std::vector<std::string>&) override;
  // The plot rectangle and one measurement along its height; no gap.
  void Layout(CDC* dc, const CRect& rect, const CBarChartData& data) override;
  void GetBarRect(const CBarChartData&, const BarRange&, double, CRect*) override {}
  void CalcScale(std::vector<std::string>&) override {}
  // The bars' heights follow the rectangle given here, their lengths the plot's width less the widest label.
  void DrawBars(CDC* dc, const CRect& rect, const CBarChartData& data, bool showLabels) override;
};
