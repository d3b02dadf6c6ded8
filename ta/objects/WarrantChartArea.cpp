/*
 * Divides a rectangle into title column, plot and label band, and passes work on to the chart and
 * labels of the current mode. The mode and titles are set before Layout, which depends on both.
 * The label calculations come next: they may move the plot's edges, and they store the ranges that
 * later drawing reads. The plot rectangle is the shared state, copied into the labels by
 * FollowPlot and into the chart by PlaceChart.
 */
#include "ta/objects/WarrantChartArea.h"

#include <algorithm>

#include "config/ValueTests.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"

namespace {

constexpr size_t kValueRange = 0;
constexpr size_t kXRange = 2;
constexpr size_t kXTitle = 0;
constexpr size_t kValueTitle = 1;

CSize WideExtent(CDC* dc) { return dc->GetTextExtent(chartobj::kWideText); }

}  // namespace

// Starts in line mode. Members are initialised in the order of their declaration, so m_labelList
// must stay declared after the two label pointers it copies.
CWarrantChartArea::CWarrantChartArea()
    : m_currentRange(&m_ranges[kValueRange]),
      m_chart(&m_lineChartObj),
      m_xLabels(&m_oneLineLabels),
      m_valueLabels(&m_leftLabels),
      m_labelList{m_valueLabels, m_xLabels} {
  // The ranges count as missing until a label calculation fills them.
  m_ranges.fill(Range(kMissingDouble, kMissingDouble));
}

void CWarrantChartArea::SetMode(int mode) {
  if (mode == chartobj::kBarMode) {
    m_chart = &m_barChartObj;
    m_xLabels = &m_twoLineLabels;
  } else if (mode == chartobj::kLineMode) {
    m_chart = &m_lineChartObj;
    m_xLabels = &m_oneLineLabels;
  }
  // The list holds copies of the pointers, so without this it would still place the previous
  // mode's labels.
  m_labelList = {m_valueLabels, m_xLabels};
}

void CWarrantChartArea::SetTitle(const std::string& title, int index) {
  if (index >= 0 && static_cast<size_t>(index) < m_titles.size()) m_titles[static_cast<size_t>(index)] = title;
}

void CWarrantChartArea::PlaceChart() {
  // This copies the rectangle, so it is repeated whenever the plot may have moved.
  m_chart->SetChartRect(m_plotRect);
}

void CWarrantChartArea::Layout(CDC* dc, const CRect& rect) {
  if (dc == nullptr) return;
  const int h = dc->GetTextExtent(chartobj::kDigitText).cy;
  const int inner = rect.left + chartobj::kLabelPad;
  // The column has no width unless there is a value title; its left edge also serves as the plot's
  // fallback edge.
  m_titleColumn = CRect(inner, rect.top, inner, rect.bottom);
  CRect band(inner, rect.top, rect.right - chartobj::kBandRightMargin, rect.bottom);
  if (!m_titles[kValueTitle].empty()) {
    m_titleColumn.right = m_titleColumn.left + chartobj::kLabelPad + WideExtent(dc).cx;
    band.left = m_titleColumn.right + chartobj::kLabelPad;
  }
  // With h = 12, a margin of 4 and no top offset, the plot starts 6 below the band's top and ends
  // 22 above its bottom (4 + 18).
  m_plotRect = CRect(band.left + chartobj::kLabelPad, band.top + m_topOffset + std::max(m_margin, h / 2), band.right,
                     band.bottom - m_margin - static_cast<int>(1.5 * h));
  if (m_plotRect.Width() <= 0) m_plotRect.left = m_titleColumn.left;
  PlaceChart();
  m_valueLabels->SetArea(band);
  m_xLabels->SetArea(band);
  for (CLabelOBJ* label : m_labelList) label->SetRect(m_plotRect);
}

void CWarrantChartArea::Clear() {
  // Only the current mode's chart and labels are cleared; the other mode's data, the titles and
  // the ranges stay.
  m_chart->Clear();
  m_xLabels->Clear();
  m_valueLabels->Clear();
}

void CWarrantChartArea::SetData(const std::vector<CWarrantSeries>& series, int selected, const COLORREF* color) {
  // The data goes to the current mode's chart alone, so the mode has to be chosen first.
  m_chart->SetData(series, selected, color);
}

void CWarrantChartArea::GetValueRange(double* low, double* high) const { m_chart->GetValueRange(low, high); }

void CWarrantChartArea::FollowPlot(bool changed) {
  if (!changed) return;
  if (m_plotRect.Width() < 1) m_plotRect.left = m_titleColumn.left;
  for (CLabelOBJ* label : m_labelList) label->SetRect(m_plotRect);
}

void CWarrantChartArea::CalcValueLabels(CDC* dc, const std::vector<double>& values) {
  bool changed = false;
  int plotLeft = m_plotRect.left;
  m_valueLabels->CalcLabels(dc, values, &plotLeft, &changed);
  m_plotRect.left = plotLeft;
  FollowPlot(changed);
  // m_currentRange points at this pair, so DrawBars scales to what is stored here.
  m_valueLabels->GetRange(&m_ranges[kValueRange].first, &m_ranges[kValueRange].second);
}

void CWarrantChartArea::CalcXLabels(CDC* dc, const std::vector<double>& values) {
  bool changed = false;
  int edge = m_plotRect.bottom;
  m_xLabels->CalcLabels(dc, values, &edge, &changed);
  FollowPlot(changed);
  m_xLabels->GetRange(&m_ranges[kXRange].first, &m_ranges[kXRange].second);
}

void CWarrantChartArea::CalcNameLabels(CDC* dc, const std::vector<std::string>& names) {
  bool changed = false;
  // The plot itself is passed because names on two rows raise its bottom edge; FollowPlot then
  // hands the shorter plot to the value labels too.
  m_xLabels->CalcTextLabels(dc, names, &m_plotRect, &changed);
  FollowPlot(changed);
  m_xLabels->GetRange(&m_ranges[kXRange].first, &m_ranges[kXRange].second);
}

void CWarrantChartArea::FillBackground(CDC* dc, COLORREF color) {
  if (dc == nullptr || m_plotRect.IsRectEmpty()) return;
  CBrush brush(color);
  CBrush* earlier = dc->SelectObject(&brush);
  dc->Rectangle(m_plotRect);
  // The brush is local, so the earlier one goes back into the DC before it is destroyed.
  dc->SelectObject(earlier);
}

void CWarrantChartArea::DrawValueLabels(CDC* dc, COLORREF color) {
  if (dc == nullptr) return;
  m_valueLabels->SetTickSettings(chartobj::kTickUnit, chartobj::kTickCount);
  const CRect area = m_valueLabels->GetRect();
  // An empty label area leaves out the title as well as the labels.
  if (area.IsRectEmpty()) return;
  m_valueLabels->Draw(dc, color);
  // The value axis's title, one character a line down its column, evenly spread over the labels' height.
  const std::vector<std::string> characters = SplitUtf8Characters(m_titles[kValueTitle]);
  const int n = static_cast<int>(characters.size());
  // Spreading needs two characters, since the pitch divides by n - 1; a single one is not drawn.
  if (n < 2) return;
  const int h = WideExtent(dc).cy;
  const int room = area.Height();
  // A title too tall for the labels' height is left out whole rather than squeezed.
  if (n * h > room) return;
  // Four characters of height 12 in a room of 100 get a pitch of 12 + 52 / 3 = 29, so the last
  // ends at 99.
  const int pitch = h + (room - n * h) / (n - 1);
  dc->SetTextColor(color);
  for (int i = 0; i < n; ++i) {
    CRect cell(m_titleColumn.left, area.top + i * pitch, m_titleColumn.right, area.top + i * pitch + h);
    dc->DrawText(characters[static_cast<size_t>(i)], &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}

void CWarrantChartArea::DrawValueGrid(CDC* dc, COLORREF color) {
  if (m_plotRect.Width() > 0) m_valueLabels->DrawGrid(dc, m_plotRect, color);
}

void CWarrantChartArea::DrawXLabels(CDC* dc, COLORREF color) {
  if (dc == nullptr) return;
  const CRect band = m_xLabels->GetRect();
  if (band.IsRectEmpty()) return;
  m_xLabels->Draw(dc, color);
  const std::string& title = m_titles[kXTitle];
  if (title.empty()) return;
  int after = m_plotRect.right;
  const std::vector<CRect> rects = m_xLabels->GetLabelRects();
  // The last label may reach past the plot, so the title starts beyond whichever ends further
  // right. With the plot ending at 300, the label at 310 and a wide text of 12, it starts at 322.
  if (!rects.empty()) after = std::max(after, rects.back().right);
  const int left = after + WideExtent(dc).cx;
  CRect cell(left, band.top, left + dc->GetTextExtent(title).cx, band.bottom);
  dc->SetTextColor(color);
  dc->DrawText(title, &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void CWarrantChartArea::DrawXGrid(CDC* dc, COLORREF color) {
  if (m_plotRect.Height() > 0) m_xLabels->DrawGrid(dc, m_plotRect, color);
}

void CWarrantChartArea::DrawChart(CDC* dc) {
  if (m_plotRect.Width() <= 0) return;
  // The label calculations may have moved the plot since Layout placed the chart.
  PlaceChart();
  m_chart->Draw(dc);
}

void CWarrantChartArea::DrawBorder(CDC* dc, COLORREF color) {
  if (!m_plotRect.IsRectEmpty()) CDrawFunc::DrawChartBorder(dc, m_plotRect, color);
}

// In line mode this fills the markers that the chart's last drawing recorded, so it follows
// DrawChart; in bar mode it does nothing.
void CWarrantChartArea::DrawHighlight(CDC* dc, COLORREF color) { m_chart->DrawHighlight(dc, &color); }

void CWarrantChartArea::DrawBars(CDC* dc, const CBarChartData& data, bool showLabels) {
  if (dc == nullptr) return;
  m_barChart.Layout(dc, m_plotRect, data);
  // CalcValueLabels has to run first, as the range is missing until then.
  m_barChart.SetScaleRange(m_currentRange->first, m_currentRange->second);
  m_barChart.Draw(dc, m_plotRect, data, nullptr, showLabels);
}

void CWarrantChartArea::DrawCrossLines(CDC* dc, CPoint point, COLORREF color) {
  if (dc == nullptr) return;
  CPen pen(PS_SOLID, chartobj::kLinePen, color);
  CPen* earlier = dc->SelectObject(&pen);
  // The point is not checked against the plot here; HitTest gives the owner that answer.
  dc->MoveTo(m_plotRect.left, point.y);
  dc->LineTo(m_plotRect.right, point.y);
  dc->MoveTo(point.x, m_plotRect.top);
  dc->LineTo(point.x, m_plotRect.bottom);
  dc->SelectObject(earlier);
}

void CWarrantChartArea::DrawPolyline(CDC* dc, const std::vector<CPoint>& points, COLORREF color, int width) {
  if (!m_plotRect.IsRectEmpty()) CWarrantLine::DrawPolyline(dc, points, width, color);
}
