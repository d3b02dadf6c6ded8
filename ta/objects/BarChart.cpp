/*
 * Turns bar data and a rectangle into the pixel sizes the derived bar charts draw by, and draws
 * the value scale's lines and labels. A layout first cuts the label areas off the rectangle, then
 * measures the bars along one side of what is left and stores sizes, gap, label width and font in
 * the members. Draw selects a font and hands over to the derived DrawBars, which relies on those
 * members. A layout therefore comes before a draw, and again whenever the data or the rectangle
 * changes.
 */
#include "ta/objects/BarChart.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"

int DigitHeight(CDC* dc) { return dc != nullptr ? dc->GetTextExtent(chartobj::kDigitText).cy : 0; }
int DigitWidth(CDC* dc) { return dc != nullptr ? dc->GetTextExtent(chartobj::kDigitText).cx : 0; }

CBarChart::CBarChart() = default;
CBarChart::~CBarChart() = default;

CBarChart::CBarChart(const CBarChart& other)
    : m_borderRect(other.m_borderRect),
      m_valueLabelArea(other.m_valueLabelArea),
      m_categoryLabelArea(other.m_categoryLabelArea),
      m_plotRect(other.m_plotRect),
      m_baseValue(other.m_baseValue),
      m_color(other.m_color),
      m_labelWidth(other.m_labelWidth),
      m_gap(other.m_gap),
      m_scaleLow(other.m_scaleLow),
      m_scaleHigh(other.m_scaleHigh) {}

CBarChart& CBarChart::operator=(const CBarChart& other) {
  // Without this test a self-assignment would clear the bar sizes below and lose the layout.
  if (this == &other) return *this;
  m_borderRect = other.m_borderRect;
  m_valueLabelArea = other.m_valueLabelArea;
  m_categoryLabelArea = other.m_categoryLabelArea;
  m_plotRect = other.m_plotRect;
  m_baseValue = other.m_baseValue;
  m_color = other.m_color;
  m_barSizes.clear();
  m_labelWidth = other.m_labelWidth;
  m_gap = other.m_gap;
  m_scaleLow = other.m_scaleLow;
  m_scaleHigh = other.m_scaleHigh;
  return *this;
}

void CBarChart::Reset() {
  m_borderRect = CRect();
  m_valueLabelArea = CRect();
  m_categoryLabelArea = CRect();
  m_plotRect = CRect();
  m_baseValue = 0.0;
  m_color = chartobj::kDefaultChartColor;
  m_barSizes.clear();
  m_gap = 0;
  m_scaleLow = 0.0;
  m_scaleHigh = 0.0;
}

void CBarChart::Draw(CDC* dc, const CRect& rect, const CBarChartData& data, CFont* font, bool showLabels) {
  if (dc == nullptr || data.IsEmpty()) return;
  // The measured font gives labels the size their width was measured at; before a first layout
  // there is none, and the DC's font stays.
  CFont* chosen = font != nullptr ? font : m_barFont.get();
  CFont* earlier = chosen != nullptr ? dc->SelectObject(chosen) : nullptr;
  DrawBars(dc, rect, data, showLabels);
  if (chosen != nullptr) dc->SelectObject(earlier);
}

void CBarChart::DrawBorder(CDC* dc, COLORREF color) { CDrawFunc::DrawChartBorder(dc, m_borderRect, color); }

// The set scale can only widen: with 0 to 0 set, the texts 5 and 10 give 0 to 10. A text that does
// not start with a number counts as 0.
void CBarChart::TextRange(const std::vector<std::string>& texts, double* high, double* low) const {
  *high = m_scaleHigh;
  *low = m_scaleLow;
  if (texts.empty()) return;
  double largest = std::atof(texts.front().c_str());
  double smallest = largest;
  for (const std::string& text : texts) {
    const double v = std::atof(text.c_str());
    largest = std::max(largest, v);
    smallest = std::min(smallest, v);
  }
  if (largest >= *high) *high = largest;
  if (smallest <= *low) *low = smallest;
}

// A scale of -10 to 10 with data from 3 to 25 gives -10 to 25; data inside the scale leave it as
// it is.
void CBarChart::ScaledRange(const CBarChartData& data, double* high, double* low) const {
  *high = m_scaleHigh;
  *low = m_scaleLow;
  const double largest = data.GetMaxValue();
  const double smallest = data.GetMinValue();
  if (largest >= *high) *high = largest;
  if (smallest <= *low) *low = smallest;
}

int CBarChart::DrawScaleLines(CDC* dc, const std::vector<std::string>& texts, COLORREF color) {
  const int count = static_cast<int>(texts.size());
  if (dc == nullptr || texts.empty() || m_borderRect.left > m_borderRect.right ||
      m_borderRect.top > m_borderRect.bottom)
    return count;
  double high = 0;
  double low = 0;
  // DrawScaleLabels takes its range from the same function, so with the same texts each label
  // stands at its line.
  TextRange(texts, &high, &low);
  for (const std::string& text : texts) {
    const int y = MapY(std::atof(text.c_str()), m_plotRect, high, low);
    CDrawFunc::DrawArtLine(dc, CPoint(m_borderRect.left, y), CPoint(m_borderRect.right, y), kArtPatternDot, color);
  }
  return count;
}

void CBarChart::DrawScaleLabels(CDC* dc, const std::vector<std::string>& texts) {
  if (dc == nullptr || texts.empty()) return;
  double high = 0;
  double low = 0;
  TextRange(texts, &high, &low);
  const int digit = DigitHeight(dc);
  for (const std::string& text : texts) {
    const double value = std::atof(text.c_str());
    // Half a digit up centres the text on its value's height.
    const int top = MapY(value, m_plotRect, high, low) - digit / 2;
    CRect cell(m_valueLabelArea.left, top, m_valueLabelArea.right, top + digit);
    dc->DrawText(StrFormat("%.0f ", value), &cell, DT_RIGHT);
  }
}

int CBarChart::MapX(double value, const CRect& rect, double high, double low) {
  // The 0.5 rounds to the nearest pixel: with left 10, width 200 and a range of 0 to 100, value 25
  // gives 50.5 and lands on 60. A flat range cannot be divided by and returns the left edge.
  // Values outside the range are not clamped.
  const double f = high - low > 0 ? (rect.right - rect.left) * (value - low) / (high - low) + 0.5 : 0;
  return static_cast<int>(rect.left + f);
}

int CBarChart::MapY(double value, const CRect& rect, double high, double low) {
  // Measured from the high end because y grows downwards: from top 10 to bottom 110 with a range
  // of 0 to 50, value 20 gives 60.5 and lands on 70.
  const double f = high - low > 0 ? (rect.bottom - rect.top) * (high - value) / (high - low) + 0.5 : 0;
  return static_cast<int>(rect.top + f);
}

// The label areas must be set before this call, since their width and height decide what is cut
// off.
void CBarChart::CalcPlotRect(CDC* dc, const CRect& rect) {
  m_plotRect = rect;
  if (m_valueLabelArea.Width() > 0) {
    m_plotRect.left = m_valueLabelArea.right;
    // The topmost scale label can rise half a digit above its line; this keeps that half inside
    // the rectangle.
    m_plotRect.top += DigitHeight(dc) / 2;
  }
  if (m_categoryLabelArea.Height() > 0) m_plotRect.bottom = m_categoryLabelArea.top;
  m_borderRect = m_plotRect;
  m_categoryLabelArea.left = m_plotRect.left;
  m_categoryLabelArea.right = m_plotRect.right;
  m_valueLabelArea.bottom = m_plotRect.bottom;
}

int CBarChart::SmallestBarSize() const {
  return m_barSizes.empty() ? 0 : *std::min_element(m_barSizes.begin(), m_barSizes.end());
}

void CBarChart::LayoutWithGapSearch(CDC* dc, const CRect& rect, const CBarChartData& data, bool alongWidth) {
  CalcPlotRect(dc, rect);
  const int extent = alongWidth ? m_plotRect.Width() : m_plotRect.Height();
  const int other = alongWidth ? m_plotRect.Height() : m_plotRect.Width();
  // The gap ends one below the thinnest bar, at most 3 and at least 1; a hair-thin bar gets the widest gap.
  m_gap = chartobj::kGapSearchStart;
  // Ends at gap 1 at the latest, which is below any thinnest bar of 2 or more. A thinnest bar of 3
  // rejects gap 3 and stops at 2.
  while (true) {
    --m_gap;
    MeasureBars(dc, data, extent, other);
    const int smallest = SmallestBarSize();
    if (m_barSizes.empty() || smallest < 2 || m_gap < smallest) break;
  }
}

void CBarChart::MeasureBars(CDC* dc, const CBarChartData& data, int extent, int otherExtent) {
  m_barSizes.clear();
  if (data.IsEmpty() || otherExtent <= 0) return;
  const int n = data.GetCount();
  // Relies on ascending ranges: the axis runs from the first low to the last high.
  const double span = data.GetRange(n - 1).second - data.GetRange(0).first;
  if (!(span > 0)) return;
  int inner = extent;
  for (int i = 0; i < n; ++i) {
    const BarRange& range = data.GetRange(i);
    // Cut to whole pixels: three equal adjoining ranges over 100 pixels get 33 each and leave one
    // over.
    const int size = static_cast<int>((range.second - range.first) * extent / span);
    m_barSizes.push_back(size);
    // A narrow bar at either end does not shrink the font; with one or two bars the whole extent
    // counts.
    if (i != 0 && i != n - 1) inner = std::min(inner, size);
  }
  if (dc == nullptr) return;
  CFont* earlier = SelectBarFont(dc, std::min(inner, 2 * DigitHeight(dc)));
  m_labelWidth = 0;
  for (const std::string& label : data.GetLabels())
    if (!label.empty()) m_labelWidth = std::max(m_labelWidth, dc->GetTextExtent(label).cx);
  dc->SelectObject(earlier);
}

CFont* CBarChart::SelectBarFont(CDC* dc, int height) {
  if (dc == nullptr) return nullptr;
  // SelectObject returns the font it replaces, which is how the current one is found; the next
  // line puts it back.
  CFont* current = dc->SelectObject(static_cast<CFont*>(nullptr));
  dc->SelectObject(current);
  LOGFONT lf;
  if (current != nullptr) current->GetLogFont(&lf);
  // A height of 0 would ask for the default font size instead of a tiny one.
  lf.lfHeight = height > 0 ? height : 1;
  // A new font each time: the one selected now may be the one made last.
  auto font = std::make_unique<CFont>();
  font->CreateFontIndirect(&lf);
  CFont* earlier = dc->SelectObject(font.get());
  // The assignment below frees this font, so the caller must not get it back to select again.
  if (earlier == m_barFont.get()) earlier = nullptr;
  m_barFont = std::move(font);
  return earlier;
}
