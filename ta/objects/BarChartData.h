#pragma once
// CBarChartData: the bars a chart object draws, one entry per bar in ascending order of their ranges: the span on
// the category axis, the value (the missing value leaves the bar out), the label and the three colours.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

// The span of one bar on the category axis: low, then high.
using BarRange = std::pair<double, double>;

class CBarChartData {
 public:
  void AddItem(const BarRange& range, double value, COLORREF fill, COLORREF edge, const std::string& label,
               COLORREF textColor);
  // The short form: a light grey body, a green lower edge and a black label.
  void AddItem(const BarRange& range, double value, const std::string& label);
  // Bar n (the count so far) spans [n, n + 1], so indexed bars are numbered 0, 1, 2 ...
  void AddIndexedItem(double value, COLORREF fill, COLORREF edge, const std::string& label, COLORREF textColor);
  void Clear();

  int GetCount() const { return static_cast<int>(m_values.size()); }
  bool IsEmpty() const { return m_values.empty(); }
  // Element access: an index outside the set raises std::out_of_range.
  const BarRange& GetRange(int index) const;
  double GetValue(int index) const;
  const std::string& GetLabel(int index) const;
  COLORREF GetFillColor(int index) const;
  COLORREF GetEdgeColor(int index) const;
  COLORREF GetTextColor(int index) const;
  const std::vector<std::string>& GetLabels() const { return m_labels; }

  // One scan in order: a later value replaces the running result when either is missing or it is larger
  // (smaller), so a missing value gives way to the one after it and a missing last value is the result. 0 for no
  // values.
  double GetMaxValue() const;
  double GetMinValue() const;
  // Lengths in characters (not bytes) of the longest and the shortest label; 0 without labels.
  int GetLongestLabelLength() const;
  int GetShortestLabelLength() const;

 private:
  std::vector<BarRange> m_ranges;
  std::vector<double> m_values;
  std::vector<std::string> m_labels;
  std::vector<COLORREF> m_fillColors;
  std::vector<COLORREF> m_edgeColors;
  std::vector<COLORREF> m_textColors;
};
