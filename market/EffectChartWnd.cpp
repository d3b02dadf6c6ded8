#include "market/EffectChartWnd.h"

#include <algorithm>
#include <cmath>

#include "market/MarketConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace {

bool IsMissing(double value) { return value == kEffectMissing; }

// The decimals a mark needs to tell it from its neighbours a step away.
int MarkDecimals(double step) {
  int decimals = 0;
  while (decimals < kEffectMaxDecimals && step * std::pow(10.0, decimals) < 1 - 1e-9) ++decimals;
  return decimals;
}

}  // namespace

BOOL CEffectChartWnd::CreateView(CWnd* parent, UINT id) {
  return CWnd::Create("EffectChartWnd", "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent, id);
}

void CEffectChartWnd::SetTitleText(const std::string& text) { m_title = text; }

void CEffectChartWnd::ClearCurves() { m_curves.clear(); }

void CEffectChartWnd::SetCurve(const WarrantCurve& curve) {
  auto it = std::find_if(m_curves.begin(), m_curves.end(),
                         [&](const WarrantCurve& c) { return EqualsNoCase(c.symbol, curve.symbol); });
  if (it != m_curves.end())
    *it = curve;
  else
    m_curves.push_back(curve);
}

const WarrantCurve* CEffectChartWnd::FindCurve(const std::string& symbol) const {
  auto it = std::find_if(m_curves.begin(), m_curves.end(),
                         [&](const WarrantCurve& c) { return EqualsNoCase(c.symbol, symbol); });
  return it != m_curves.end() ? &*it : nullptr;
}

void CEffectChartWnd::SetCaptions(const std::string& first, const std::string& second) {
  m_captions[0] = first;
  m_captions[1] = second;
  Repaint();
}

void CEffectChartWnd::Repaint() {
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CEffectChartWnd::SetChartType(int type) {
  m_chartType = type;
  Repaint();
}

void CEffectChartWnd::MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) {
  m_marked = symbol;
  m_markColors[0] = first;
  m_markColors[1] = second;
  Repaint();
}

std::vector<double> CEffectChartWnd::ValueMarks(double low, double high) {
  std::vector<double> marks;
  if (!(high >= low)) return marks;
  double span = high - low;
  if (span <= 0) span = std::max(std::fabs(high), 1.0) * kEffectFlatSpan;
  const double raw = span / kEffectValueMarks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power * 10;
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (power * factor >= raw * (1 - 1e-9)) {
      step = power * factor;
      break;
    }
  const double first = std::floor(low / step + 1e-9) * step;
  for (double mark = first; marks.empty() || marks.back() < high - step * 1e-9; mark += step) marks.push_back(mark);
  if (marks.size() < 2) marks.push_back(first + step);
  return marks;
}

void CEffectChartWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kEffectBackground);
  dc.FillSolidRect(client.left, client.top, client.Width(), 1, kEffectAxisColour);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kEffectTextColour);
  const int textHeight = std::max(dc.GetTextExtent("9").cy, 1);
  // The caption and the unit of the values above the plot.
  const std::string caption = m_captions[1] + (m_captions[0].empty() ? "" : " (" + m_captions[0] + ")");
  CRect captionRect(client.left + kEffectMargin, client.top + kEffectMargin, client.right - kEffectMargin,
                    client.top + kEffectMargin + textHeight);
  dc.DrawText(caption, &captionRect, DT_NOPREFIX | DT_SINGLELINE | DT_LEFT);

  double low = 0, high = 0;
  bool any = false;
  const WarrantCurve* scenario = nullptr;
  for (const WarrantCurve& curve : m_curves) {
    for (const auto& [x, y] : curve.points) {
      if (IsMissing(x) || IsMissing(y)) continue;
      low = any ? std::min(low, y) : y;
      high = any ? std::max(high, y) : y;
      any = true;
      if (scenario == nullptr) scenario = &curve;
    }
  }
  if (!any) return;
  // The underlying prices of the first curve with points span the horizontal axis.
  std::vector<double> xs;
  for (const auto& [x, y] : scenario->points)
    if (!IsMissing(x)) xs.push_back(x);
  std::sort(xs.begin(), xs.end());
  const std::vector<double> marks = ValueMarks(low, high);
  const int decimals = MarkDecimals(marks.size() > 1 ? marks[1] - marks[0] : 1);
  int labelWidth = 0;
  for (double mark : marks) labelWidth = std::max(labelWidth, dc.GetTextExtent(StrFormat("%.*f", decimals, mark)).cx);
  // Which colour is which warrant: their symbols in their colours after the caption, as many as fit.
  int legendLeft = captionRect.left + dc.GetTextExtent(caption).cx + kEffectLegendGap;
  for (const WarrantCurve& curve : m_curves) {
    const int width = dc.GetTextExtent(curve.symbol).cx;
    if (legendLeft + width > captionRect.right) break;
    dc.SetTextColor(EqualsNoCase(curve.symbol, m_marked) ? m_markColors[0] : curve.colour);
    CRect entry(legendLeft, captionRect.top, legendLeft + width + 1, captionRect.bottom);
    dc.DrawText(curve.symbol, &entry, DT_NOPREFIX | DT_SINGLELINE | DT_LEFT);
    legendLeft += width + kEffectLegendGap;
  }
  dc.SetTextColor(kEffectTextColour);
  // The highest mark's label stands half above its line: the plot starts below the caption by that much.
  const CRect plot(client.left + kEffectMargin * 2 + labelWidth, captionRect.bottom + kEffectMargin + textHeight / 2,
                   client.right - kEffectMargin * 3, client.bottom - kEffectMargin * 2 - textHeight);
  if (plot.Width() < kEffectMinPlot || plot.Height() < kEffectMinPlot || xs.empty()) return;
  const double yLow = marks.front();
  const double ySpan = std::max(marks.back() - yLow, 1e-12);
  const double xLow = xs.front();
  const double xSpan = xs.back() > xLow ? xs.back() - xLow : 1.0;
  auto toX = [&](double x) { return plot.left + static_cast<int>(std::lround((x - xLow) / xSpan * (plot.Width() - 1))); };
  auto toY = [&](double y) {
    return plot.bottom - 1 - static_cast<int>(std::lround((y - yLow) / ySpan * (plot.Height() - 1)));
  };

  // The value axis: a dotted line and a label at each mark.
  CPen gridPen(PS_DOT, 1, kEffectGridColour);
  CPen* oldPen = dc.SelectObject(&gridPen);
  for (double mark : marks) {
    const int y = toY(mark);
    dc.MoveTo(plot.left, y);
    dc.LineTo(plot.right, y);
    CRect label(client.left + kEffectMargin, y - textHeight / 2, plot.left - kEffectMargin, y + textHeight / 2 + 1);
    dc.DrawText(StrFormat("%.*f", decimals, mark), &label, DT_NOPREFIX | DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
  }
  // The underlying prices: the lowest, the analysis's own price in the middle and the highest, with a line at
  // the middle one.
  const int xDecimals = MarkDecimals(xs.size() > 1 ? (xs.back() - xs.front()) / static_cast<double>(xs.size() - 1) : 1);
  const double middle = xs[xs.size() / 2];
  dc.MoveTo(toX(middle), plot.top);
  dc.LineTo(toX(middle), plot.bottom);
  CPen axisPen(PS_SOLID, 1, kEffectAxisColour);
  dc.SelectObject(&axisPen);
  dc.MoveTo(plot.left, plot.top);
  dc.LineTo(plot.left, plot.bottom - 1);
  dc.LineTo(plot.right, plot.bottom - 1);
  for (double x : {xs.front(), middle, xs.back()}) {
    const std::string text = StrFormat("%.*f", xDecimals, x);
    const int width = dc.GetTextExtent(text).cx;
    const int left = std::clamp(toX(x) - width / 2, client.left, std::max(client.left, client.right - width));
    CRect label(left, plot.bottom + kEffectMargin, left + width + 1, plot.bottom + kEffectMargin + textHeight);
    dc.DrawText(text, &label, DT_NOPREFIX | DT_SINGLELINE | DT_LEFT);
  }

  // The curves in their colours, each over its prices in order; the chosen one last and wider, in its colour.
  const WarrantCurve* marked = FindCurve(m_marked);
  auto drawCurve = [&](const WarrantCurve& curve, COLORREF colour, int width) {
    std::vector<std::pair<double, double>> points;
    for (const auto& point : curve.points)
      if (!IsMissing(point.first) && !IsMissing(point.second)) points.push_back(point);
    std::sort(points.begin(), points.end());
    std::vector<CPoint> line;
    for (const auto& [x, y] : points) line.emplace_back(toX(x), toY(y));
    CPen pen(PS_SOLID, width, colour);
    dc.SelectObject(&pen);
    if (line.size() > 1) dc.Polyline(line.data(), static_cast<int>(line.size()));
    if (line.size() == 1) dc.FillSolidRect(line[0].x - 1, line[0].y - 1, 3, 3, colour);
  };
  for (const WarrantCurve& curve : m_curves)
    if (&curve != marked) drawCurve(curve, curve.colour, 1);
  if (marked != nullptr) drawCurve(*marked, m_markColors[0], kEffectMarkedWidth);
  dc.SelectObject(oldPen);
}
