#pragma once
// CWarrantBar: the warrant chart in bar mode: one bar per symbol on a value axis symmetric around zero, drawn
// with a bottom-up bar chart, with a spacer between bars; its hit rectangles are the bars'.

#include "ta/objects/BarBottomUp.h"
#include "ta/objects/BarChartData.h"
#include "ta/objects/WarrantChart.h"

class CWarrantBar : public CWarrantChart {
 public:
  void Draw(CDC* dc) override;
  // Series k owns the index range [2k + 1, 2k + 2]; the value range is 10% beyond the largest magnitude, in tens.
  void SetData(const std::vector<CWarrantSeries>& series, int selected, const COLORREF* color) override;
  void DrawHighlight(CDC*, const COLORREF*) override {}
  void Clear() override { m_barData.Clear(); }

  void SetNames(const std::vector<std::string>& names);
  const CBarChartData& GetBarData() const { return m_barData; }
  const std::vector<std::string>& GetNames() const { return m_names; }

 private:
  CBarChartData m_barData;
  CBarBottomUp m_barChart;
};
