/*
 * Sizes a label column from the data, then turns tick values into right-aligned labels and grid
 * lines. CalcLabels fixes the range, width and ticks, but the texts and rectangles are made in
 * Draw, which appends them; CalcLabels therefore has to run before each Draw to empty the lists.
 * DrawGrid reads the rectangles that Draw leaves, so it follows Draw to get a line per label.
 */
#include "ta/objects/LeftLBL.h"

#include <cstdlib>

#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "ta/objects/ScaleSteps.h"

void CLeftLBL::CalcLabels(CDC* dc, const std::vector<double>& values, int* plotLeft, bool* changed) {
  m_rects.clear();
  m_texts.clear();
  m_ticks.clear();
  if (dc == nullptr || m_area.Width() <= 0) return;
  if (values.empty()) {
    m_area.right = m_area.left + dc->GetTextExtent(chartobj::kNoValuesText).cx;
    if (plotLeft != nullptr) *plotLeft = m_area.right + chartobj::kLabelPad;
    if (changed != nullptr) *changed = true;
    return;
  }
  double low = 0;
  double high = 0;
  if (!PresentRange(values, &low, &high)) return;
  m_low = low;
  m_high = high;
  // The widest value is picked by its length with two decimals, the first one winning a tie, but
  // the column is measured from its text without decimals.
  double widest = high;
  size_t widestLength = 0;
  for (double v : values) {
    const size_t length = StrFormat("%.2f", v).size();
    if (v != kMissingDouble && length > widestLength) {
      widest = v;
      widestLength = length;
    }
  }
  m_area.right = m_area.left + dc->GetTextExtent(StrFormat("%.0f", widest)).cx;
  if (plotLeft != nullptr) *plotLeft = m_area.right + chartobj::kLabelPad;
  if (changed != nullptr) *changed = true;
  m_ticks = MakeScaleTicks(values, m_tickUnit, m_tickCount);
}

void CLeftLBL::Draw(CDC* dc, COLORREF color) {
  if (dc == nullptr || m_low >= m_high) return;
  for (double tick : m_ticks) {
    const std::string text = StrFormat("%.0f", tick);
    const int height = dc->GetTextExtent(text).cy;
    const int y = ValueToPos(tick, m_high, m_low, m_area);
    m_texts.push_back(text);
    // The cell is the column shifted left by the pad. Taking the bottom from the top keeps the
    // full height when it is odd: y 100 and height 15 give 93 to 108.
    m_rects.emplace_back(m_area.left - chartobj::kLabelPad, y - height / 2, m_area.right - chartobj::kLabelPad,
                         y - height / 2 + height);
  }
  dc->SetTextColor(color);
  if (m_ticks.empty()) {
    CRect area = m_area;
    dc->DrawText(LoadString(chartobj::kNoDataTextId), &area, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    return;
  }
  if (m_area.Height() <= 0) return;
  ResolveOverlap(dc, m_texts, m_rects);
  for (size_t i = 0; i < m_texts.size(); ++i) {
    CRect cell = m_rects[i];
    // A tick rounded outwards can be wider than the value measured for the column, as 100 is
    // against 99; its text is then left out, though its rectangle still gets a grid line.
    if (cell.Width() >= dc->GetTextExtent(m_texts[i]).cx)
      dc->DrawText(m_texts[i], &cell, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  }
}

void CLeftLBL::DrawGrid(CDC* dc, const CRect& plot, COLORREF color) {
  if (dc == nullptr) return;
  auto line = [&](int y) {
    CDrawFunc::DrawArtLine(dc, CPoint(plot.left, y), CPoint(plot.right, y), kArtPatternDot, color);
  };
  if (m_rects.empty()) {
    line((plot.top + plot.bottom) / 2);
    return;
  }
  for (const CRect& r : m_rects) line((r.top + r.bottom) / 2);
}

void CLeftLBL::SetRect(const CRect& plot) {
  m_area.right = plot.left;
  m_area.top = plot.top;
  m_area.bottom = plot.bottom;
}

bool CLeftLBL::ResolveOverlap(CDC*, std::vector<std::string>& texts, std::vector<CRect>& rects) {
  if (rects.size() < 2 || texts.size() != rects.size()) return false;
  std::vector<std::string> keptTexts = {texts.front()};
  std::vector<CRect> keptRects = {rects.front()};
  for (size_t i = 1; i < rects.size(); ++i) {
    if (!LabelsMeet(rects[i], keptRects.back())) {
      keptTexts.push_back(texts[i]);
      keptRects.push_back(rects[i]);
      continue;
    }
    // With -20 and -10 kept, a 0 that meets -10 replaces it. The last label replaces only when two
    // are kept, so it can't push out the first.
    const bool last = i + 1 == rects.size();
    // The scale's end and its zero are worth more than the label they collide with.
    if ((last && keptRects.size() >= 2) || (!last && std::atof(texts[i].c_str()) == 0)) {
      keptTexts.back() = texts[i];
      keptRects.back() = rects[i];
    }
  }
  texts = std::move(keptTexts);
  rects = std::move(keptRects);
  return false;
}

int CLeftLBL::ValueToPos(double value, double high, double low, const CRect& area) const {
  if (low >= high) return 0;
  // Pixel rows grow downwards, hence the subtraction: in an area from 10 to 110 with range 0 to
  // 50, value 25 lands on 60.
  return area.bottom - static_cast<int>((value - low) / (high - low) * area.Height());
}
