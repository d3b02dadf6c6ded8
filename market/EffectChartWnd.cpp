#include "market/EffectChartWnd.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace {

constexpr COLORREF kChartBackground = RGB(0, 0, 0);
constexpr COLORREF kChartCurve = RGB(0xC0, 0xC0, 0xC0);

}  // namespace

BOOL CEffectChartWnd::CreateView(CWnd* parent, UINT id) {
  return CWnd::Create("EffectChartWnd", "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent, id);
}

void CEffectChartWnd::SetTitleText(const std::string& text) {
  m_title = text;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CEffectChartWnd::ClearCurves() {
  m_curves.clear();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CEffectChartWnd::SetCurve(const std::string& symbol, const std::vector<double>& values) {
  auto it = std::find_if(m_curves.begin(), m_curves.end(), [&](const auto& c) { return c.first == symbol; });
  if (it != m_curves.end())
    it->second = values;
  else
    m_curves.emplace_back(symbol, values);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

std::vector<double> CEffectChartWnd::GetCurve(const std::string& symbol) const {
  auto it = std::find_if(m_curves.begin(), m_curves.end(), [&](const auto& c) { return c.first == symbol; });
  return it != m_curves.end() ? it->second : std::vector<double>();
}

void CEffectChartWnd::SetCaptions(const std::string& first, const std::string& second) {
  m_captions[0] = first;
  m_captions[1] = second;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CEffectChartWnd::SetChartType(int type) {
  m_chartType = type;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CEffectChartWnd::MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) {
  m_marked = symbol;
  m_markColors[0] = first;
  m_markColors[1] = second;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CEffectChartWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kChartBackground);
  double low = 0, high = 0;
  bool any = false;
  for (const auto& [symbol, values] : m_curves)
    for (double v : values) {
      low = any ? std::min(low, v) : v;
      high = any ? std::max(high, v) : v;
      any = true;
    }
  if (!any || client.Width() < 2 || client.Height() < 2) return;
  const double span = high > low ? high - low : 1.0;
  // Each curve a row of points across the width, the marked one in its first colour.
  for (const auto& [symbol, values] : m_curves) {
    const COLORREF colour = symbol == m_marked ? m_markColors[0] : kChartCurve;
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) {
      const int x = client.left + (n > 1 ? i * (client.Width() - 1) / (n - 1) : 0);
      const int y = client.bottom - 1 - static_cast<int>((values[static_cast<size_t>(i)] - low) / span * (client.Height() - 1));
      dc.FillSolidRect(x, y, 1, 1, colour);
    }
  }
}
