/*
 * Keeps the bars in six parallel vectors, where one index stands for the same bar in each. Both
 * shorter ways of adding end in the full AddItem, which appends to every vector, and Clear empties
 * them together; a change to only some of them would break the pairing. Element reads go through
 * one checked accessor, and extremes and label lengths are worked out anew at each call.
 */
#include "ta/objects/BarChartData.h"

#include <algorithm>
#include <stdexcept>

#include "ta/objects/ChartObjConstants.h"
#include "ta/objects/ScaleSteps.h"

namespace {

template <class T>
const T& At(const std::vector<T>& items, int index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) throw std::out_of_range("invalid vector<T> subscript");
  return items[static_cast<size_t>(index)];
}

int CharacterCount(const std::string& text) {
  // UTF-8: every byte that is not a continuation byte starts a character.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void CBarChartData::AddItem(const BarRange& range, double value, COLORREF fill, COLORREF edge,
                            const std::string& label, COLORREF textColor) {
  m_ranges.push_back(range);
  m_values.push_back(value);
  m_labels.push_back(label);
  m_fillColors.push_back(fill);
  m_edgeColors.push_back(edge);
  m_textColors.push_back(textColor);
}

void CBarChartData::AddItem(const BarRange& range, double value, const std::string& label) {
  AddItem(range, value, chartobj::kDefaultBarFill, chartobj::kDefaultBarEdge, label, chartobj::kDefaultBarText);
}

void CBarChartData::AddIndexedItem(double value, COLORREF fill, COLORREF edge, const std::string& label,
                                   COLORREF textColor) {
  // Taken before the append, so the third entry spans [2, 3]. Entries added with a range of their
  // own count as well.
  const double n = static_cast<double>(m_ranges.size());
  AddItem(BarRange(n, n + 1), value, fill, edge, label, textColor);
}

void CBarChartData::Clear() {
  m_ranges.clear();
  m_values.clear();
  m_labels.clear();
  m_fillColors.clear();
  m_edgeColors.clear();
  m_textColors.clear();
}

// The reference points into the vector and holds only until the next add or Clear.
const BarRange& CBarChartData::GetRange(int index) const { return At(m_ranges, index); }
double CBarChartData::GetValue(int index) const { return At(m_values, index); }
const std::string& CBarChartData::GetLabel(int index) const { return At(m_labels, index); }
COLORREF CBarChartData::GetFillColor(int index) const { return At(m_fillColors, index); }
COLORREF CBarChartData::GetEdgeColor(int index) const { return At(m_edgeColors, index); }
COLORREF CBarChartData::GetTextColor(int index) const { return At(m_textColors, index); }

double CBarChartData::GetMaxValue() const {
  return MissingAwareMax(m_values);
}

double CBarChartData::GetMinValue() const {
  return MissingAwareMin(m_values);
}

int CBarChartData::GetLongestLabelLength() const {
  int longest = 0;
  for (const std::string& label : m_labels) longest = std::max(longest, CharacterCount(label));
  return longest;
}

int CBarChartData::GetShortestLabelLength() const {
  if (m_labels.empty()) return 0;
  // Starts from the first label because a start of 0 would win against every length.
  int shortest = CharacterCount(m_labels.front());
  for (const std::string& label : m_labels) shortest = std::min(shortest, CharacterCount(label));
  return shortest;
}
