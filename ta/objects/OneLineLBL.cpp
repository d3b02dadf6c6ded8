/*
 * Chooses whole-number labels for a horizontal axis and draws them with tick marks and grid lines.
 * CalcLabels stores each text with its rectangle, and Draw and DrawGrid only read them. Both
 * recover the tick's x by adding half a digit to the rectangle's left, so they need the same font
 * in the device context as CalcLabels had.
 */
#include "ta/objects/OneLineLBL.h"

#include <cmath>

#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "ta/objects/BarChart.h"
#include "ta/objects/ScaleSteps.h"

void COneLineLBL::CalcLabels(CDC* dc, const std::vector<double>& values, int*, bool*) {
  double low = 0;
  double high = 0;
  // A null context, no present value or a flat range returns before the lists are cleared, so the
  // earlier labels stay.
  if (dc == nullptr || !PresentRange(values, &low, &high) || !(low < high)) return;
  const double step = StepForSpan(low, high);
  m_high = high;
  m_low = low;
  m_rects.clear();
  m_texts.clear();
  const int digit = DigitWidth(dc);
  double last = high;
  RoundToStep(&last, step, kRoundUp);
  std::vector<double> placed;
  // StepForSpan returns whole steps of 1 or more, so the stride is never 0 and the loop ends.
  const auto stride = static_cast<long long>(step);
  for (double candidate = std::trunc(low); candidate <= last; candidate += static_cast<double>(stride)) {
    double c = candidate;
    // The first candidate keeps its own value and later ones snap to multiples: from 3 to 30 the
    // step is 5, and 3, 8, 13 become 3, 5, 10.
    if (c > low) RoundToStep(&c, step, kRoundDown);
    if (c < low || c != std::trunc(c)) continue;
    const std::string text = StrFormat("%.0f", c);
    const int width = dc->GetTextExtent(text).cx;
    const int x = ValueToPos(c, m_high, m_low, m_area) - digit / 2;
    if (x + width > m_area.right) continue;
    const CRect rect(x, m_area.top, x + width + 2 * digit, m_area.bottom);
    // The gap between the two values in pixels must hold the previous text and two digits. At 20
    // pixels apart, a 12-pixel text with 6-pixel digits needs 24, so the label conflicts.
    const bool conflict = !placed.empty() &&
                          static_cast<int>(m_area.Width() * (c - placed.back()) / (high - low)) <
                              dc->GetTextExtent(m_texts.back()).cx + 2 * digit;
    if (!conflict) {
      placed.push_back(c);
      m_texts.push_back(text);
      m_rects.push_back(rect);
    } else if (candidate == static_cast<double>(values.size()) - 1 && m_texts.size() >= 2) {
      // The last index's label takes the place of the one it collides with.
      placed.back() = c;
      m_texts.back() = text;
      m_rects.back() = rect;
    }
  }
}

void COneLineLBL::Draw(CDC* dc, COLORREF color) {
  if (dc == nullptr) return;
  CPen pen(PS_SOLID, chartobj::kLinePen, color);
  CPen* earlier = dc->SelectObject(&pen);
  const int digit = DigitWidth(dc);
  dc->SetTextColor(color);
  for (size_t i = 0; i < m_texts.size(); ++i) {
    const int x = m_rects[i].left + digit / 2;
    const int mark = dc->GetTextExtent(m_texts[i].substr(0, 1)).cy / 2;
    dc->MoveTo(x, m_area.top);
    dc->LineTo(x, m_area.top + mark);
    CRect cell = m_rects[i];
    dc->DrawText(m_texts[i], &cell, DT_SINGLELINE | DT_VCENTER);
  }
  // The pen has to leave the context before its destructor runs at the end of this method.
  dc->SelectObject(earlier);
}

void COneLineLBL::DrawGrid(CDC* dc, const CRect& plot, COLORREF color) {
  if (dc == nullptr) return;
  const int digit = DigitWidth(dc);
  for (const CRect& r : m_rects) {
    const int x = r.left + digit / 2;
    CDrawFunc::DrawArtLine(dc, CPoint(x, plot.top), CPoint(x, plot.bottom), kArtPatternDot, color);
  }
}

bool COneLineLBL::ResolveOverlap(CDC*, std::vector<std::string>&, std::vector<CRect>& rects) {
  for (size_t i = 0; i + 1 < rects.size(); ++i)
    if (LabelsMeet(rects[i], rects[i + 1])) return true;
  return false;
}
