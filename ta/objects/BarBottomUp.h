#pragma once
// CBarBottomUp: bars standing on a horizontal category axis, rising above or hanging below a base value on a
// vertical value axis, with optional value-scale and category label areas (the warrant comparison's bars).

#include "ta/objects/BarChart.h"

class CBarBottomUp : public CBarChart {
 public:
  void LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data,
                        const std::vector<std::string>& valueLabels,
                        const std::vector<std::string>& categoryLabels) override;
  void Layout(CDC* dc, const CRect& rect, const CBarChartData& data) override;
  // With no visibility test, a missing value standing at the base (the hit rectangles of every bar).
  void GetBarRect(const CBarChartData& data, const BarRange& range, double value, CRect* rect) override;
  // A scale symmetric around the base: the larger distance of the texts from it, raised to the next multiple of
  // four, split into four steps each way.
  void CalcScale(std::vector<std::string>& texts) override;
  void DrawBars(CDC* dc, const CRect& rect, const CBarChartData& data, bool showLabels) override;

  // The column for the value labels (the widest label and one digit) and the row for the category labels.
  void CalcValueLabelArea(CDC* dc, const CRect& rect, const std::vector<std::string>& labels);
  void CalcCategoryLabelArea(CDC* dc, const CRect& rect, const std::vector<std::string>& labels);

 private:
  // A bar's top and bottom from the base to its value, at least the least bar length tall.
  void BarSpan(double value, double high, double low, int* top, int* bottom) const;
};
