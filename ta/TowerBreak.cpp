/*
 * Turns closing prices into two kinds of block chart and draws them: CalcTWR fills the tower's
 * rows, CalcTLB and RecalcTLB those of the line break. Both write a row per bar and read earlier
 * rows back as their memory, so rows must be filled in ascending order and a ranged run needs
 * finished rows before its start. CTADataTWR takes colours, trend words and blocks from those
 * rows, and CTADataTLB reuses its drawing through IsBreak while supplying its own trend text.
 * BuildValueScale has to run before Draw, because Draw maps prices with the m_scaleMax and
 * m_scaleMin stored there.
 */
#include "ta/TowerBreak.h"

#include <algorithm>
#include <cmath>

#include "controls/ValueFormat.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/TARoutines.h"
#include "ta/CalcSupport.h"

namespace {

constexpr unsigned IDS_TREND_UP_STILL = 41196;
constexpr unsigned IDS_TREND_DOWN_STILL = 41197;
constexpr unsigned IDS_TREND_TURNED_UP = 41198;
constexpr unsigned IDS_TREND_TURNED_DOWN = 41199;
constexpr int CLR_NO_STATE = 267;
constexpr double kFarHigh = 100000000;

using tacalc::P;

// The arguments land in slots 0 to 5 in this order; the readers below fetch them by those numbers.
void Write(CTAOutput& out, double a, double b, double c, double d, double e, double f) {
  out.SetValues({a, b, c, d, e, f});
}

}  // namespace

// With n = 3 and closes 10, 12, 11, 13, bar 3 compares 13 with the range 10 to 12 of the three
// bars before it. It breaks out upwards, so its row becomes 11, 13, state 1.
bool CalcTWR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  if (bars.empty()) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  for (int i = std::max(start, 0); i < last; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    // An absent bar leaves its row untouched, and later bars read that row as it stands.
    if (!IsBarPresent(bar)) continue;
    const double c = bar.GetClose();
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    // Too little history, or no usable period: start and close coincide and no trend is claimed.
    // This also keeps i - n and i - 1 from going below zero further down.
    if (i < n || n <= 0) {
      out.SetValue(c, 0);
      out.SetValue(c, 1);
      out.SetValue(3, 2);
      continue;
    }
    // The oldest row counts with both ends of its block. Its start is the close one bar earlier
    // once that row is past the warm-up; a warm-up row holds its own close twice.
    const CTAOutput& base = outputs[static_cast<size_t>(i - n)];
    double hi = std::max(base.GetValue(0), base.GetValue(1));
    double lo = std::min(base.GetValue(0), base.GetValue(1));
    if (hi < -1) hi = -1;
    if (lo > kFarHigh) lo = kFarHigh;
    for (int j = i - n + 1; j <= i - 1; ++j) {
      const double v = outputs[static_cast<size_t>(j)].GetValue(1);
      if (!(hi > v)) hi = v;
      if (!(lo < v)) lo = v;
    }
    const CTAOutput& prev = outputs[static_cast<size_t>(i - 1)];
    // A close inside the range, or exactly on its edge, inherits the previous state, which is what
    // keeps a trend alive until a real breakout.
    const double state = c > hi ? 1 : (c < lo ? 2 : prev.GetValue(2));
    out.SetValue(prev.GetValue(1), 0);
    out.SetValue(c, 1);
    out.SetValue(state, 2);
  }
  return true;
}

namespace {

// Finds the first bar whose close differs from the first known close and draws the opening line
// there. On return k is the index after the last row written, which is where CalcTLBLines goes on.
// Closes 100, 100, 103 give two rows of kind 3, then a rising line from 100 to 103 with k = 3.
bool FindFirstTLBLine(const TABarList& bars, TAOutputList& outputs, int& k) {
  k = 0;
  if (bars.empty()) return false;
  bool haveReference = false;
  double a = 0;
  const int count = std::min(static_cast<int>(bars.size()), static_cast<int>(outputs.size()));
  for (int i = 0; i < count; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    // An absent bar ends the search with k still at its index; k = 0 then tells CalcTLB that
    // nothing was written.
    if (!IsBarPresent(bar)) return true;
    k = i + 1;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    if (!haveReference) {
      if (bar.GetClose() == MISSING_INT) {
        Write(out, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE);
        continue;
      }
      a = bar.GetClose();
      haveReference = true;
      Write(out, a, a, 3, MISSING_VALUE, MISSING_VALUE, -1);
      continue;
    }
    // A missing close after the reference counts as unchanged, so it can't start a line.
    const double b = bar.GetClose() == MISSING_INT ? a : bar.GetClose();
    if (a < b) {
      Write(out, b, a, 1, a, b, 1);
      return true;
    }
    if (b < a) {
      Write(out, a, b, 2, a, b, 1);
      return true;
    }
    Write(out, b, b, 3, MISSING_VALUE, MISSING_VALUE, -1);
  }
  return true;
}

// The lowest low (wantLow) or highest high of the last n lines before bar i.
double LastLinesExtreme(const TAOutputList& outputs, int i, int n, bool wantLow) {
  double extreme = wantLow ? kFarHigh : -kFarHigh;
  int j = i - 1;
  for (int step = 0; step < n; ++step) {
    if (j < 0) break;
    // Rows that drew nothing repeat the ends of the line before them, so step back to the row
    // flagged 1 to count that line once.
    int line = j;
    while (line > 0 && outputs[static_cast<size_t>(line)].GetValue(5) != 1) --line;
    const CTAOutput& out = outputs[static_cast<size_t>(line)];
    const double a = out.GetValue(3), b = out.GetValue(4);
    if (wantLow) {
      const double low = std::min(a, b);
      if (!(low > extreme)) extreme = low;
    } else {
      const double high = std::max(a, b);
      if (!(high < extreme)) extreme = high;
    }
    // Continue just before the bar that drew this line, so the next step finds an older one.
    j = line - 1;
  }
  return extreme;
}

}  // namespace

// Extends the chart from start, taking the last line's ends from row start - 1; hence start must
// be at least 1.
bool CalcTLBLines(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  const int n = P(params, 0);
  if (start <= 0 || bars.empty() || n <= 0) return false;
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  for (int i = start; i < last; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    // Rows after an absent bar aren't computed, unlike in the tower, which skips the gap and goes
    // on.
    if (!IsBarPresent(bar)) break;
    CTAOutput& out = outputs[static_cast<size_t>(i)];
    if (bar.GetClose() == MISSING_INT) {
      Write(out, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE);
      continue;
    }
    const CTAOutput& prev = outputs[static_cast<size_t>(i - 1)];
    const double o = prev.GetValue(3), m = prev.GetValue(4), u = bar.GetClose();
    // Suppose the last three lines rise 100 to 103, 103 to 106 and 106 to 108, with n = 3. A close
    // of 110 adds a line from 108 to 110. A close of 101 draws nothing, as the lowest low is 100.
    // A close of 99 reverses.
    if (m > o) {
      if (u > m) {
        Write(out, u, m, 1, m, u, 1);
      } else if (LastLinesExtreme(outputs, i, n, true) > u) {
        // A reversal starts from the start of the last line, not its end: in the example it runs
        // from 106 down to 99.
        Write(out, o, u, 2, o, u, 1);
      } else {
        // No line drawn: the row is flat at the last end, but slots 3 and 4 still carry that line
        // for the next bar.
        Write(out, m, m, 3, o, m, -1);
      }
    } else if (m < o) {
      if (u < m) {
        Write(out, m, u, 2, m, u, 1);
      } else if (LastLinesExtreme(outputs, i, n, false) < u) {
        Write(out, u, o, 1, o, u, 1);
      } else {
        Write(out, m, m, 3, o, m, -1);
      }
    } else {
      Write(out, o, o, 3, o, m, -1);
    }
  }
  return true;
}

bool CalcTLB(const TABarList& bars, TAOutputList& outputs, const TAParams& params) {
  int k = 0;
  if (!FindFirstTLBLine(bars, outputs, k) || k <= 0) return false;
  // The search already used up the bars, so there is nothing left to extend.
  if (k >= static_cast<int>(bars.size())) return P(params, 0) > 0;
  return CalcTLBLines(bars, outputs, params, k, static_cast<int>(bars.size()));
}

bool RecalcTLB(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end) {
  // Without a row before start to continue from, only a full run can give a result.
  if (start <= 0 || start > static_cast<int>(outputs.size())) return CalcTLB(bars, outputs, params);
  const CTAOutput& prev = outputs[static_cast<size_t>(start - 1)];
  // The previous row carries no line, so the opening line has to be searched for again.
  if (prev.GetValue(3) == MISSING_VALUE || prev.GetValue(4) == MISSING_VALUE) return CalcTLB(bars, outputs, params);
  return CalcTLBLines(bars, outputs, params, start, end);
}

// ---- tower ----

std::string CTADataTWR::GetName(int, int) const { return StrFormat("%s%d", NameText().c_str(), GetParam(0)); }

// The argument is a bar index, not a line number, because the tower's colour changes from block to
// block.
COLORREF CTADataTWR::GetLineColor(int barIndex) const {
  if (barIndex < 0 || barIndex >= static_cast<int>(m_outputs.size())) return GetColor(ta::CLR_TEXT);
  const double state = m_outputs[static_cast<size_t>(barIndex)].GetValue(2);
  if (state == 1) return GetColor(28);
  if (state == 2) return GetColor(29);
  if (state == 3) return GetColor(CLR_NO_STATE);
  return GetColor(ta::CLR_TEXT);
}

// With 1 for rising and 2 for falling, the sign of c - p gives the turn: from 2 to 1 is negative
// and means up, from 1 to 2 is positive and means down. After state 3 the first real state counts
// as a turn.
unsigned CTADataTWR::TrendId(double c, double p) {
  if (p != 3) {
    if (c - p < 0) return IDS_TREND_TURNED_UP;
    if (c - p > 0) return IDS_TREND_TURNED_DOWN;
    return c == 1 ? IDS_TREND_UP_STILL : IDS_TREND_DOWN_STILL;
  }
  if (c == 1) return IDS_TREND_TURNED_UP;
  if (c == 2) return IDS_TREND_TURNED_DOWN;
  return IDS_TREND_DOWN_STILL;
}

void CTADataTWR::GetTrendText(int i, std::string& text) const {
  // An index out of range leaves the caller's text as it was.
  if (i < 0 || i >= static_cast<int>(m_outputs.size())) return;
  const double c = m_outputs[static_cast<size_t>(i)].GetValue(2);
  const double p = i == 0 ? 0 : m_outputs[static_cast<size_t>(i - 1)].GetValue(2);
  if (c == 3) {
    text = LoadString(ta::IDS_MISSING_VALUE);
    return;
  }
  text = LoadString(TrendId(c, p));
}

void CTADataTLB::GetTrendText(int i, std::string& text) const {
  if (i < 0 || i >= static_cast<int>(m_outputs.size())) return;
  const double c = m_outputs[static_cast<size_t>(i)].GetValue(2);
  if (c == MISSING_VALUE) {
    text = LoadString(ta::IDS_MISSING_VALUE);
    return;
  }
  // Bars between lines have kind 3, so the comparison must go back to the last bar that drew a
  // line, not merely to the bar before.
  for (int j = i - 1; j >= 0; --j) {
    const double p = m_outputs[static_cast<size_t>(j)].GetValue(2);
    if (p == MISSING_VALUE || p == 3) continue;
    text = c == 3 ? LoadString(ta::IDS_MISSING_VALUE) : LoadString(TrendId(c, p));
    return;
  }
  // No earlier line exists, so the opening line itself reads as a turn.
  if (c == 1) text = LoadString(IDS_TREND_TURNED_UP);
  else if (c == 2) text = LoadString(IDS_TREND_TURNED_DOWN);
  else if (c == 3) text = LoadString(ta::IDS_MISSING_VALUE);
  else text.clear();
}

void CTADataTWR::LayoutTitle(TATitleBlock& block) {
  // Clear old title cells first, so that a disabled title leaves no stale rectangles or text
  // behind.
  for (unsigned i = 0; i < std::min(3u, m_lineSlots); ++i) {
    m_titleRects[i] = CRect();
    m_titleNames[i].clear();
    m_titleValues[i].clear();
  }
  if (!block.enable || m_lineSlots == 0) return;
  auto width = [&](CFont* font, const std::string& text) {
    if (!block.dc || text.empty()) return 0;
    CFont* old = font ? block.dc->SelectObject(font) : nullptr;
    const int w = block.dc->GetTextExtent(text).cx;
    if (old) block.dc->SelectObject(old);
    return w;
  };
  const int w1 = width(block.digitFont, "9");
  const int w2 = w1;
  std::string trend;
  GetTrendText(block.barIndex, trend);
  const std::string name = GetName(0, block.symbolType);
  CRect item = block.item;
  // Room for trend word and name plus gaps measured in digit widths: a digit 8 wide adds 4 + 2 + 8
  // = 14 to the two texts.
  item.right = item.left + w1 / 2 + width(block.digitFont, trend) + w2 / 4 + width(block.textFont, name) + w2;
  m_titleRects[0] = item;
  m_titleNames[0] = name;
  m_titleValues[0] = trend;
  block.item = item;
  block.total.UnionRect(block.total, item);
}

int CTADataTWR::FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int, int, std::string* cursor, int,
                                 bool) {
  // On failure the cells stay untouched; on success four strings are written, so cursor must point
  // to at least four.
  if (!attr || !cursor || m_outputs.empty() || barIndex < 0 || barIndex >= static_cast<int>(m_outputs.size())) {
    return 0;
  }
  cursor[0] = GetName(0, attr->symbolType);
  GetTrendText(barIndex, cursor[1]);
  cursor[2] = StrFormat("%u", static_cast<unsigned>(GetLineColor(barIndex)));
  cursor[3].clear();
  return 1;
}

void CTADataTWR::BuildValueScale(const CTASymbolInfo* attr, double& maximum, double& minimum, double&,
                                 const CRect& chart, int textHeight, int, int, bool) {
  m_scaleLabels.clear();
  m_scaleLabelPositions.clear();
  if (!attr) return;
  const int d = attr->decimals;
  const int top = chart.top, bottom = chart.bottom;
  // Testing textHeight first keeps the division from being reached with zero.
  const bool tooLow = textHeight <= 0 || (bottom - top) / textHeight == 0;
  if (IsBreak() && (minimum >= maximum || tooLow)) {
    // This placeholder spans exactly 2, which Draw treats as a collapsed scale for the break
    // chart, so no blocks are drawn on it.
    maximum = 1;
    minimum = -1;
    m_scaleMax = maximum;
    m_scaleMin = minimum;
    return;
  }
  if (tooLow) return;
  // The tick size in price units: the symbol's tick decimals below its price decimals.
  const double spread = std::pow(10.0, std::max(0, d - attr->tickDecimals));
  double h;
  if (attr->symbolType == 17) {
    // For this symbol type the limits widen outwards to multiples of ten: 123 becomes 130 as
    // maximum and 120 as minimum.
    if (static_cast<long long>(maximum) % 10 != 0) maximum = (static_cast<long long>(maximum) / 10 + 1) * 10;
    if (static_cast<long long>(minimum) % 10 != 0) minimum = static_cast<double>(static_cast<long long>(minimum) / 10 * 10);
  }
  const double r = maximum - minimum;
  if (r > 0) {
    if (attr->symbolType == 17) {
      // Whole-number arithmetic drops the fraction of the margin: a range of 250 gives 7 here and
      // 7.5 in the other branch.
      const long long ri = static_cast<long long>(r);
      h = static_cast<double>((ri * (r < 10 ? 50 : (r < 40 ? 10 : 3))) / 100);
    } else {
      h = r * (r < 10 ? 50 : (r < 40 ? 10 : 3)) / 100;
    }
  } else {
    // A flat range still needs some height, or the mapping below would divide by zero.
    h = spread;
  }
  maximum += h;
  // The lower margin is dropped when it would push the scale below zero.
  if (minimum - h >= 0) minimum -= h;
  double t = spread;
  // Large prices get coarser ticks: with d = 2, a spread of 1 and a minimum of 150000, the tick
  // grows from 1 to 100, so the labels step in whole units.
  if (attr->symbolType != 6 && minimum / t >= 10000 && minimum / std::pow(10.0, d) > 1000) t *= std::pow(10.0, d);
  const int H = bottom - 1 - top;
  double w = 0;
  if (maximum > minimum && H > 0) {
    // The number of ticks that gives a label its text height plus 4 pixels: at 2 pixels per tick
    // and a height of 12, 16 / 2 = 8 ticks.
    const double g = std::ceil((textHeight + 4) / (H * t / (maximum - minimum)));
    w = t * g;
    if (attr->symbolType == 17 && static_cast<long long>(w) % 10 != 0) w = (static_cast<long long>(w) / 10 + 1) * 10.0;
  }
  std::string tick = StrFormat("%f", t / std::pow(10.0, d));
  TrimTrailingZeros(tick);
  const int k = CountDecimals(tick);
  if (w > 0) {
    // Labels start one step below the highest multiple of w and keep a full step above the
    // minimum. For a scale of 6 to 106 with w = 8 they run from 96 down to 16.
    for (double v = w * std::trunc(maximum / w) - w; v > minimum && v - w >= minimum; v -= w) {
      std::string text;
      FormatPrice(attr, text, v, k);
      m_scaleLabels.push_back(text);
      m_scaleLabelPositions.push_back(static_cast<int>(top + (H * (maximum - v) / (maximum - minimum)) + 0.5));
    }
  }
  m_scaleMax = maximum;
  m_scaleMin = minimum;
}

void CTADataTWR::Draw(TADrawBlock& block) {
  if (IsBreak()) {
    // The cast relies on IsBreak returning true only in CTADataTLB.
    const auto* self = static_cast<const CTADataTLB*>(this);
    if (!block.klines || !self->HasLines(block.first, block.last)) DrawNoData(block.dc, block.scale, block.font);
  }
  if (!block.attr || !block.klines || !block.dc) return;
  double M = m_scaleMax, m = m_scaleMin;
  if (IsBreak() && M - m <= 2) M = m = 0;
  const int lastBar = std::min(block.last, block.dataCount - 1);
  for (int i = std::max(block.first, 0); i <= lastBar && i < m_barCount && i < static_cast<int>(m_outputs.size());
       ++i) {
    const CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    if (!IsValidValue(out.GetValue(0), 0) || !HasPositivePrices(block, i)) continue;
    if (M == m) continue;  // a collapsed scale maps nothing
    const int x = BarToX(block.chart, i, block.first, block.last) - block.barWidth / 2;
    CRect r(x, ValueToYLinear(out.GetValue(0), block.chart.top, block.chart.bottom, M, m), x + block.barWidth,
            ValueToYLinear(out.GetValue(1), block.chart.top, block.chart.bottom, M, m));
    // Slot 0 may lie above or below slot 1 on the screen, depending on the direction, so the
    // corners are put in order first.
    r.NormalizeRect();
    // A block without height would be invisible, so it gets one pixel.
    if (r.top == r.bottom) r.bottom = r.top + 1;
    const COLORREF colour = GetLineColor(i);
    block.dc->FillSolidRect(r, colour);
    // Only a block larger than 2 pixels both ways has room for a one-pixel border around a mixed
    // fill.
    if (r.Height() > 2 && r.Width() > 2) {
      CRect inner = r;
      inner.DeflateRect(1, 1);
      block.dc->FillSolidRect(inner, MixColour(colour, 0.5));
    }
  }
}

bool CTADataTLB::HasLines(int first, int last) const {
  if (first > last) return true;
  // A range that reaches beyond the rows counts as having no lines, which makes Draw show the N/A
  // mark.
  if (last >= static_cast<int>(m_outputs.size()) || first < 0) return false;
  for (int i = first; i <= last; ++i) {
    const double kind = m_outputs[static_cast<size_t>(i)].GetValue(2);
    if (kind == 1 || kind == 2) return true;
  }
  return false;
}

void CTADataTLB::DrawNoData(CDC* dc, const CRect& rect, CFont* font) {
  if (!dc) return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(GetColor(ta::CLR_TEXT));
  CFont* old = font ? dc->SelectObject(font) : nullptr;
  const CSize size = dc->GetTextExtent("N/A");
  const int mid = rect.top + (rect.bottom - rect.top) / 2;
  // The text sits just right of rect, outside it, which is why the drawing flags turn clipping
  // off.
  CRect box(rect.right + 2, mid - size.cy / 2, rect.right + 2 + size.cx, rect.bottom);
  dc->DrawText("N/A", &box, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  DrawDottedLine(dc, rect.left, rect.right, mid, GetColor(73), GetColor(20));
  if (old) dc->SelectObject(old);
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
}
