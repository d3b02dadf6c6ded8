#pragma once
// CBarRightOdr: the mirror of the left-ordered chart: bars growing leftwards from the plot's right edge, stacked
// downwards with gaps that follow the gaps between their ranges, labels to the left of each bar.

#include "ta/objects/BarChart.h"

class CBarRightOdr : public CBarChart {
 public:
  void LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data, const std::vector<std::string>&,
                        const std::vector<std::string>&) override;
  void Layout(CDC* dc, const CRect& rect, const CBarChartData& data) override;
  void GetBarRect(const CBarChartData&, const BarRange&, double, CRect*) override {}
  void CalcScale(std::vector<std::string>&) override {}
  void DrawBars(CDC* dc, const CRect& rect, const CBarChartData& data, bool showLabels) override;
};
