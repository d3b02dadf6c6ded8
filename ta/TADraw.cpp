// Drawing of an indicator into the chart object's device context: lines, bars, sticks, candles, the no-data
// mark and the value-scale grid and labels. Lines are rasterised here over filled pixels, so the painters need
// only the fills of the drawing context.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Font.h"
#include "ta/TAOwner.h"
#include "ta/TASubBase.h"

namespace {

// Blends each 8-bit channel on its own: weight 0 gives the background, weight 1 the colour. The
// result is truncated, so a background of 255 and a colour of 0 at weight 0.5 give 127.
COLORREF Mix(COLORREF background, COLORREF colour, double weight) {
  auto channel = [&](int shift) {
    const double b = (background >> shift) & 0xFF;
    const double c = (colour >> shift) & 0xFF;
    return static_cast<COLORREF>(static_cast<int>((1 - weight) * b + weight * c) & 0xFF) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

// Accepts rectangles with swapped edges by normalising its own copy. An empty one paints nothing,
// so callers that want a mark for a zero value must give it at least one row.
void FillRect(CDC* dc, CRect r, COLORREF colour) {
  r.NormalizeRect();
  if (r.right > r.left && r.bottom > r.top) dc->FillSolidRect(r, colour);
}

}  // namespace

// Colour 0 of the chart's set serves as the background, so a lower weight fades the colour further
// towards it.
COLORREF CTASubBase::MixColour(COLORREF colour, double weight) const { return Mix(GetColor(0), colour, weight); }

// Gives the centre of a bar's slot. Slots have a whole-pixel width: a rect from 0 to 100 with bars
// 10 to 19 gives w = 10, and bar 12 lands at 2 * 10 + 5 = 25. The remainder of the division stays
// free at the right edge. With more bars than pixels w is 0 and every bar falls on rect.left. An
// invalid range gives 0, whatever the rect.
int CTASubBase::BarToX(const CRect& rect, int index, int first, int last) {
  if (first < 0 || last < 0 || first > last) return 0;
  const int w = (rect.right - rect.left) / (last - first + 1);
  return static_cast<int>((index - first) * w + rect.left + w * 0.5);
}

void CTASubBase::DrawSegment(CDC* dc, int x1, int y1, int x2, int y2, COLORREF colour, int width) {
  if (!dc) return;
  // A pen's line from the first point up to, not including, the second.
  CPen pen(PS_SOLID, std::max(width, 1), colour);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  // The previous pen has to go back before the local one is destroyed at the end of the scope, as
  // a GDI object must not be deleted while selected.
  dc->SelectObject(old);
}

void CTASubBase::DrawDottedLine(CDC* dc, int x1, int x2, int y, COLORREF on, COLORREF off) {
  if (!dc || x2 <= x1) return;
  CDrawFunc::DrawArtLine(dc, CPoint(x1, y), CPoint(x2, y), kArtPatternDot, on, off);
}

// Marks an empty chart with a dotted line at half height and a "0" just right of the rect, which
// is why the text is drawn with DT_NOCLIP.
void CTASubBase::DrawNoData(CDC* dc, const CRect& rect, CFont* font) {
  if (!dc) return;
  dc->SetBkMode(TRANSPARENT);
  CFont* old = font ? dc->SelectObject(font) : nullptr;
  const int y = rect.top + (rect.bottom - rect.top) / 2;
  const CSize size = dc->GetTextExtent("0");
  dc->SetTextColor(GetColor(21));
  // Subtracting half the height and then adding the whole keeps the box exactly size.cy high for
  // odd heights too: y = 150 and cy = 13 give 144 to 157.
  CRect box(rect.right + 2, y - size.cy / 2, rect.right + 2 + size.cx, y - size.cy / 2 + size.cy);
  dc->DrawText("0", &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  DrawDottedLine(dc, rect.left, rect.right, y, GetColor(73), GetColor(20));
  if (old) dc->SelectObject(old);
}

// Background mode and text colour are set before the flag is tested, so the context carries them
// even when no grid line is drawn.
void CTASubBase::DrawScaleGrid(CDC* dc, int left, int, int right, int lowestY, bool flag) const {
  if (!dc) return;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetColor(21));
  if (!flag) return;
  for (int y : m_scaleLabelPositions) {
    // Y grows downwards, so this drops the lines that would lie beneath lowestY.
    if (y <= lowestY) DrawDottedLine(dc, left, right, y, GetColor(73), GetColor(20));
  }
}

// Needs a position for each label, since both lists are read with the same index. The font is put
// back only if one was selected.
void CTASubBase::DrawScaleLabels(CDC* dc, int left, int, int right, int, CFont* font) {
  if (!dc) return;
  dc->SetBkMode(TRANSPARENT);
  CFont* old = font ? dc->SelectObject(font) : nullptr;
  dc->SetTextColor(GetColor(21));
  if (!m_scaleLabels.empty()) {
    const int h = dc->GetTextExtent("9").cy;
    for (size_t i = 0; i < m_scaleLabels.size(); ++i) {
      const int y = m_scaleLabelPositions[i];
      CRect box(left, y - h / 2, right, y - h / 2 + h);
      dc->DrawText(m_scaleLabels[i], &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // Remembers what is now on screen for IsScaleChanged. With no labels the earlier pair is kept.
    m_lastDrawnFirst = m_scaleLabels.front();
    m_lastDrawnLast = m_scaleLabels.back();
  }
  if (old) dc->SelectObject(old);
}

// Compares just the two end labels with those last drawn, so it answers true until DrawScaleLabels
// has run with the new ones. An empty scale counts as unchanged.
bool CTASubBase::IsScaleChanged() const {
  if (m_scaleLabels.empty()) return false;
  return m_scaleLabels.front() != m_lastDrawnFirst || m_scaleLabels.back() != m_lastDrawnLast;
}

// Joins neighbouring entries of two parallel lists, bar indexes and their values, which must have
// equal length. Callers leave out missing values beforehand; nothing here tests for them.
void CTASubBase::DrawPolyline(const std::vector<int>& indexes, const std::vector<double>& values, int first,
                              int last, double maximum, double minimum, CDC* dc, const CRect& rect, COLORREF colour,
                              int penWidth, bool logScale) const {
  if (!dc || indexes.empty()) return;
  const int oldMode = dc->SetBkMode(OPAQUE);
  auto yOf = [&](double v) {
    // The bounds go in as logarithms while v goes in as it is, so a log scale needs a maximum and
    // minimum above 0.
    if (logScale) return ValueToYRatio(v, rect.top, rect.bottom, std::log(maximum), std::log(minimum));
    return ValueToYLinear(v, rect.top, rect.bottom, maximum, minimum);
  };
  const int p = std::max(penWidth, 1);
  // One point has no segment to draw, so it becomes a square of side 2p + 1, 3 pixels for a pen of
  // 1.
  if (indexes.size() == 1) {
    const int x = BarToX(rect, indexes[0], first, last);
    const int y = yOf(values[0]);
    dc->FillSolidRect(x - p, y - p, 2 * p + 1, 2 * p + 1, colour);
  } else {
    for (size_t i = 1; i < indexes.size(); ++i) {
      const int x1 = BarToX(rect, indexes[i - 1], first, last);
      const int x2 = BarToX(rect, indexes[i], first, last);
      // Clamping moves the end point itself, so a segment towards a value outside the range ends
      // on the edge with a changed slope.
      const int y1 = std::clamp(yOf(values[i - 1]), rect.top, rect.bottom);
      const int y2 = std::clamp(yOf(values[i]), rect.top, rect.bottom);
      DrawSegment(dc, x1, y1, x2, y2, colour, p);
    }
  }
  dc->SetBkMode(oldMode);
}

void CTASubBase::DrawLine(const TADrawBlock& block, double maximum, double minimum, const CRect& rect,
                          int line) const {
  if (!block.klines || block.klines->empty()) return;
  const int lastBar = std::min(block.last, block.dataCount - 1);
  std::vector<int> indexes;
  std::vector<double> values;
  // The smallest of four limits keeps the index inside m_outputs. If one of the counts is 0, end
  // is -1 and the loop does not run.
  const int end = std::min({lastBar, m_barCount - 1, static_cast<int>(m_outputs.size()) - 1});
  for (int b = std::max(block.first, 0); b <= end; ++b) {
    const double v = m_outputs[static_cast<size_t>(b)].GetValue(static_cast<unsigned>(line));
    // A skipped bar leaves no gap: with bars 5, 6 and 8 valid and 7 missing, the line runs
    // straight from 6 to 8.
    if (!IsValidValue(v, line)) continue;
    indexes.push_back(b);
    values.push_back(v);
  }
  int index = 224;
  if (line == 0) index = 223;
  if (line == 2) index = GetChartKind() == 16 ? 264 : 225;
  if (line == 3) index = 226;
  // Passes the block's full bar range, not the shortened end, because BarToX derives the slot
  // width from it and the line must meet the bars drawn for the same block.
  DrawPolyline(indexes, values, block.first, block.last, maximum, minimum, block.dc, rect, GetColor(index),
               block.penWidth, IsLogScale());
}

// Draws a bar from the zero line towards v. With a rect from 0 to 100, M = 30 and m = -10, zero
// lies at y0 = 75; v = 15 spans 38 to 75, and v = -5 spans 76 to 89. M and m must differ, and the
// bound on v's side of zero must not be 0, as both are divisors.
void CTASubBase::DrawSignedBar(CDC* dc, double v, const CRect& rect, int index, int first, int last, double M,
                               double m, int w, COLORREF colour) const {
  const int x0 = BarToX(rect, index, first, last) - w / 2;
  const int y0 = static_cast<int>((rect.bottom - rect.top) * M / (M - m) + 0.5 + rect.top);
  int yTop, yBottom;
  if (v < 0) {
    yTop = y0;
    yBottom = y0 + static_cast<int>((rect.bottom - y0) * (0 - v) / (0 - m) + 0.5);
    // A positive bar ends just above row y0, so moving a negative one down by a row leaves y0
    // itself free between them.
    if (M > 0) {
      ++yTop;
      ++yBottom;
    }
  } else {
    yTop = rect.top + static_cast<int>((y0 - rect.top) * (M - v) / M + 0.5);
    yBottom = y0;
  }
  CRect bar(x0, yTop, x0 + w, yBottom);
  // A value too small for a full row still shows as a line one pixel high.
  if (bar.Height() <= 0) {
    FillRect(dc, CRect(x0, yBottom, x0 + w, yBottom + 1), colour);
    return;
  }
  FillRect(dc, bar, colour);
  // The fill leaves a one-pixel border in the full colour. Below 3 by 3 pixels there would be no
  // interior left.
  if (bar.Height() >= 3 && bar.Width() >= 3) {
    CRect inner = bar;
    inner.DeflateRect(1, 1);
    FillRect(dc, inner, MixColour(colour, 0.6));
  }
}

// Uses the same zero-line arithmetic as DrawSignedBar, with no shifted row for negative values.
void CTASubBase::DrawStick(CDC* dc, double v, const CRect& rect, int index, int first, int last, double M, double m,
                           int w, COLORREF colour, bool clampZeroToBottom) const {
  const int x0 = BarToX(rect, index, first, last) - w / 2;
  int y0 = static_cast<int>((rect.bottom - rect.top) * M / (M - m) + 0.5 + rect.top);
  // When m is above 0 the zero line falls beneath the rect: 0 to 100 with M = 40 and m = 20 gives
  // y0 = 200. Clamped to 100, the bar is measured from zero at the bottom, so v = 30 reaches y =
  // 25, three quarters of the height.
  if (clampZeroToBottom) y0 = std::min(y0, static_cast<int>(rect.bottom));
  int y1 = v < 0 ? y0 + static_cast<int>((rect.bottom - y0) * (0 - v) / (0 - m) + 0.5)
                 : rect.top + static_cast<int>((y0 - rect.top) * (M - v) / M + 0.5);
  // Gives the stick at least one row, on the side of its sign; zero goes upwards.
  if (y1 == y0) y1 = v < 0 ? y0 + 1 : y0 - 1;
  CRect bar(x0, y0, x0 + w, y1);
  bar.NormalizeRect();
  FillRect(dc, bar, colour);
  if (bar.Height() >= 3 && bar.Width() >= 3) {
    CRect inner = bar;
    inner.DeflateRect(1, 1);
    FillRect(dc, inner, MixColour(colour, 0.5));
  }
}

// Lets the bar painters skip a position whose K-bar lacks a usable price. Missing bars and indexes
// outside the list count as not positive, so callers need no bounds check of their own.
bool CTASubBase::HasPositivePrices(const TADrawBlock& block, int index) {
  if (!block.klines || index < 0 || index >= static_cast<int>(block.klines->size())) return false;
  const CTABar& bar = (*block.klines)[static_cast<size_t>(index)];
  return bar.GetClose() > 0 && bar.GetOpen() > 0 && bar.GetHigh() > 0 && bar.GetLow() > 0;
}

void CTASubBase::DrawSticks(const TADrawBlock& block, double M, double m, const CRect& rect, int line) const {
  // A series of zeros makes DrawByKind pass 0 for both bounds, and DrawStick would then divide by
  // M - m = 0.
  if (M == 0 && m == 0) return;
  const int lastBar = std::min(block.last, block.dataCount - 1);
  const int end = std::min({lastBar, m_barCount - 1, static_cast<int>(m_outputs.size()) - 1});
  for (int b = std::max(block.first, 0); b <= end; ++b) {
    const double v = m_outputs[static_cast<size_t>(b)].GetValue(static_cast<unsigned>(line));
    if (!IsValidValue(v, line) || !HasPositivePrices(block, b)) continue;
    DrawStick(block.dc, v, rect, b, block.first, block.last, M, m, block.barWidth, GetColor(v > 0 ? 28 : 29));
  }
}

void CTASubBase::DrawUpDownBars(const TADrawBlock& block, const CRect& rect, double M, double m) {
  const int end = std::min(block.last, std::min(m_barCount, static_cast<int>(m_outputs.size())) - 1);
  for (int line = 0; line < 2; ++line) {
    for (int b = std::max(block.first, 0); b <= end; ++b) {
      const double v = m_outputs[static_cast<size_t>(b)].GetValue(static_cast<unsigned>(line));
      if (!IsValidValue(v, line) || !HasPositivePrices(block, b)) continue;
      DrawStick(block.dc, line == 0 ? v : -v, rect, b, block.first, block.last, M, m, block.barWidth,
                GetColor(line == 0 ? 265 : 266));
    }
  }
  DrawLine(block, M, m, rect, 2);
}

void CTASubBase::DrawPairBars(const TADrawBlock& block, const CRect& rect, double M, double m) {
  const int end = std::min(block.last, std::min(m_barCount, static_cast<int>(m_outputs.size())) - 1);
  for (int line = 0; line < 2; ++line) {
    for (int b = std::max(block.first, 0); b <= end; ++b) {
      const double v = m_outputs[static_cast<size_t>(b)].GetValue(static_cast<unsigned>(line));
      if (!IsValidValue(v, line) || !HasPositivePrices(block, b)) continue;
      DrawStick(block.dc, v, rect, b, block.first, block.last, M, m, block.barWidth, GetColor(line == 0 ? 265 : 266),
                true);
    }
  }
}

void CTASubBase::DrawStackedBars(const TADrawBlock& block, const CRect& rect, double upper, double lower) {
  const int end = std::min(block.last, std::min(m_barCount, static_cast<int>(m_outputs.size())) - 1);
  for (int b = std::max(block.first, 0); b <= end; ++b) {
    const CTAOutput& out = m_outputs[static_cast<size_t>(b)];
    // A missing first part drops the whole stack, while a missing second or third part is skipped
    // and leaves the base where it was.
    if (out.GetValue(0) == MISSING_VALUE) continue;
    const int x0 = BarToX(rect, b, block.first, block.last) - block.barWidth / 2;
    // Each part starts where the previous one ended: with lower = 0, the values 10, 20 and 5 fill
    // 0 to 10, 10 to 30 and 30 to 35.
    double base = lower;
    for (unsigned j = 0; j < 3; ++j) {
      const double v = out.GetValue(j);
      if (v == MISSING_VALUE) continue;
      CRect seg(x0, ValueToYLinear(base + v, rect.top, rect.bottom, upper, lower), x0 + block.barWidth,
                ValueToYLinear(base, rect.top, rect.bottom, upper, lower));
      seg.NormalizeRect();
      const COLORREF colour = GetColor(223 + static_cast<int>(j));
      FillRect(block.dc, seg, colour);
      if (seg.Height() >= 3 && seg.Width() >= 3) {
        CRect inner = seg;
        inner.DeflateRect(1, 1);
        FillRect(block.dc, inner, MixColour(colour, 0.6));
      }
      base += v;
    }
  }
}

void CTASubBase::DrawCandle(CDC* dc, CRect body, int wickTop, int wickBottom, COLORREF colour, bool hollow) const {
  const int c = (body.left + body.right) / 2;
  const int w = body.Width();
  // The wide wick measures 2 * (w / 11) pixels, 2 for w = 11 and 4 for w = 22. At 10 or less the
  // integer division gives 0, hence the fixed single pixel.
  if (w > 10) {
    FillRect(dc, CRect(c - w / 11, wickTop, c + w / 11, wickBottom + 1), colour);
  } else {
    FillRect(dc, CRect(c, wickTop, c + 1, wickBottom + 1), colour);
  }
  // Rectangles exclude their bottom row, so the extra one keeps a body with equal ends visible. It
  // is painted after the wick and covers its middle.
  body.bottom += 1;
  FillRect(dc, body, colour);
  if (hollow && body.Width() > 2 && body.Height() > 2) {
    CRect inner = body;
    inner.DeflateRect(1, 1);
    FillRect(dc, inner, MixColour(colour, 0.5));
  }
}

void CTASubBase::DrawCandles(const TADrawBlock& block, const CRect& rect, double M, double m) const {
  const int lastBar = std::min(block.last, block.dataCount - 1);
  const int end = std::min({lastBar, m_barCount - 1, static_cast<int>(m_outputs.size()) - 1});
  for (int b = std::max(block.first, 0); b <= end; ++b) {
    const CTAOutput& out = m_outputs[static_cast<size_t>(b)];
    bool valid = true;
    // A candle needs all four values; one invalid value drops the bar.
    for (int j = 0; j < 4; ++j) valid = valid && IsValidValue(out.GetValue(static_cast<unsigned>(j)), j);
    if (!valid) continue;
    const int x0 = BarToX(rect, b, block.first, block.last) - block.barWidth / 2;
    // Values 0 and 1 bound the body, 2 and 3 the wick. Either order works, because the body is
    // normalised and the wick ends go through min and max.
    CRect body(x0, ValueToYLinear(out.GetValue(0), rect.top, rect.bottom, M, m), x0 + block.barWidth,
               ValueToYLinear(out.GetValue(1), rect.top, rect.bottom, M, m));
    body.NormalizeRect();
    const int w1 = ValueToYLinear(out.GetValue(2), rect.top, rect.bottom, M, m);
    const int w2 = ValueToYLinear(out.GetValue(3), rect.top, rect.bottom, M, m);
    // Equal body values count as not up, giving a solid body in colour 285.
    const bool up = out.GetValue(0) > out.GetValue(1);
    DrawCandle(block.dc, body, std::min(w1, w2), std::max(w1, w2), GetColor(up ? 265 : 285), up);
  }
}

// Grows from the minimum m at the bottom of the rect, not from a zero line. The mix argument sets
// how much of the colour the interior keeps.
void CTASubBase::DrawVolumeBar(CDC* dc, double v, const CRect& rect, int index, int first, int last, double M,
                               double m, int w, COLORREF colour, double mix) const {
  const int x0 = BarToX(rect, index, first, last) - w / 2;
  CRect bar(x0, ValueToYLinear(v, rect.top, rect.bottom, M, m), x0 + w,
            ValueToYLinear(m, rect.top, rect.bottom, M, m));
  if (bar.Height() == 0) bar.top -= 1;
  FillRect(dc, bar, colour);
  if (bar.Height() >= 3 && bar.Width() >= 3) {
    CRect inner = bar;
    inner.DeflateRect(1, 1);
    FillRect(dc, inner, MixColour(colour, mix));
  }
}

// Decides whether the chart needs painting and sets chart only when it returns true. The no-data
// mark appears if either the scale or the second area touches the clip, but painting goes on only
// if the scale area does.
bool CTASubBase::DrawEntryChecks(TADrawBlock& block, CRect& chart) {
  CRect tmp;
  const bool scaleHit = tmp.IntersectRect(block.scale, block.clip) != 0;
  const bool secondHit = tmp.IntersectRect(block.second, block.clip) != 0;
  if (scaleHit || secondHit) {
    if (!block.hasData || !HasValidOutput(block.first, block.last)) {
      DrawNoData(block.dc, block.scale, block.font);
      return false;
    }
    if (block.chart.Height() < 30) return false;
  }
  if (!block.klines || !scaleHit || !block.dc) return false;
  chart = block.chart;
  chart.bottom -= 1;
  return true;
}

void CTASubBase::Draw(TADrawBlock& block) {
  CRect chart;
  if (!DrawEntryChecks(block, chart)) return;
  DrawByKind(block, chart);
}

void CTASubBase::DrawByKind(TADrawBlock& block, const CRect& chart) {
  // This fixed range scales most kinds; 6, 14, 15 and 19 use a range of their own for part of the
  // drawing.
  double M = 0, m = 0;
  GetFixedRangeF(M, m);
  auto lines = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      if (IncludeInTitle(i)) DrawLine(block, M, m, chart, i);
    }
  };
  auto symmetric = [&](int line) {
    const double vmax = GetVisibleMaximum(line), vmin = GetVisibleMinimum(line);
    // Takes the side with the larger magnitude plus a tenth: 40 and -10 give 44, as do 10 and -40.
    // Used as v and -v, it puts zero at mid-height.
    const double v = vmax + vmin > 0 ? 1.1 * vmax : -1.1 * vmin;
    return v;
  };
  switch (GetChartKind()) {
    case 1: lines(0, 1); break;
    case 2: lines(0, 2); break;
    case 3: lines(0, 3); break;
    case 4: lines(0, 4); break;
    case 6: {
      const double upper = 1.1 * std::max(GetVisibleMaximum(0), GetVisibleMaximum(1));
      const double lower = std::min(GetVisibleMinimum(0), GetVisibleMinimum(1));
      DrawLine(block, upper, lower, chart, 0);
      DrawLine(block, upper, lower, chart, 1);
      DrawLine(block, M, m, chart, 2);
      break;
    }
    case 10: lines(0, 1); break;
    case 13: {
      const int end = std::min(block.last, std::min(m_barCount, static_cast<int>(m_outputs.size())) - 1);
      for (int b = std::max(block.first, 0); b <= end; ++b) {
        const double v = m_outputs[static_cast<size_t>(b)].GetValue(2);
        if (!IsValidValue(v, 2)) continue;
        DrawSignedBar(block.dc, v, chart, b, block.first, block.last, M, m, block.barWidth,
                      GetColor(v > 0 ? 265 : 266));
      }
      DrawLine(block, M, m, chart, 0);
      break;
    }
    case 14: {
      const double v = symmetric(2);
      // Sticks go first so that the lines stay visible on top, each group on its own scale.
      DrawSticks(block, v, -v, chart, 2);
      lines(0, 2);
      break;
    }
    case 15: {
      const double v = symmetric(1);
      DrawSticks(block, v, -v, chart, 1);
      lines(0, 1);
      break;
    }
    case 16: DrawUpDownBars(block, chart, M, m); break;
    case 19: {
      // The start values lie at opposite extremes, so the first real value can replace both. If no
      // maximum is found, std::max falls back to M.
      double smax = MISSING_VALUE, smin = UNSET_MINIMUM;
      CalcValueRange(block.first, block.last, smax, smin);
      m_scaleMax = M;
      m_scaleMin = m;
      DrawStackedBars(block, chart, std::max(smax, M), m);
      break;
    }
    case 20: DrawCandles(block, chart, M, m); break;
    case 21: DrawPairBars(block, chart, M, m); break;
    // Kinds without a case here draw nothing.
    default: break;
  }
}
