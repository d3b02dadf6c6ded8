/*
 * Holds the state the axis classes share (the label area, range, tick settings and the texts with
 * their rectangles) and maps a value left to right, which a vertical axis overrides.
 */
#include "ta/objects/LabelOBJ.h"

#include <algorithm>

#include "config/ValueTests.h"

bool LabelsMeet(const CRect& a, const CRect& b) {
  CRect common;
  return common.IntersectRect(a, b) != FALSE;
}

// The outputs are written only once a present value turns up, so on false the caller's variables
// keep what they held.
bool PresentRange(const std::vector<double>& values, double* low, double* high) {
  bool any = false;
  for (double v : values) {
    if (v == kMissingDouble) continue;
    *low = any ? std::min(*low, v) : v;
    *high = any ? std::max(*high, v) : v;
    any = true;
  }
  return any;
}

void CLabelOBJ::SetRect(const CRect& plot) {
  m_area.left = plot.left;
  // The bottom edge stays as it was, so moving the plot's bottom changes the band's height.
  m_area.top = plot.bottom;
  m_area.right = plot.right;
}

int CLabelOBJ::ValueToPos(double value, double high, double low, const CRect& area) const {
  if (low >= high) return 0;
  return area.left + static_cast<int>((value - low) / (high - low) * area.Width());
}

void CLabelOBJ::Clear() {
  m_rects.clear();
  m_texts.clear();
}

void CLabelOBJ::GetRange(double* low, double* high) const {
  if (low != nullptr) *low = m_low;
  if (high != nullptr) *high = m_high;
}

void CLabelOBJ::SetRange(double low, double high) {
  m_low = low;
  m_high = high;
}

void CLabelOBJ::GetTickSettings(double* unit, int* count) const {
  if (unit != nullptr) *unit = m_tickUnit;
  if (count != nullptr) *count = m_tickCount;
}

void CLabelOBJ::SetTickSettings(double unit, int count) {
  m_tickUnit = unit;
  m_tickCount = count;
}
