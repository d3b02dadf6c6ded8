// The intraday chart's layout: the time axis, the band above it and the price, volume and indicator areas inside
// the band with their scale strips, the CDP column, the areas as the drawing tools see them, and the numbers
// derived from the window width. Nothing is cached: every caller asks afresh from the client rectangle.

#include <algorithm>
#include <string>

#include "config/FontRef.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// A label width as the strip reserves it: never narrower than two pixels.
int StripWidth(int width) { return width < kChartAreaMargin ? kChartMinLabelWidth : width; }

CRect MakeRect(int left, int top, int right, int bottom) { return CRect(left, top, right, bottom); }

// The text extent in the chart font; text is measured on a screen-compatible DC when the caller has none.
CSize ChartTextSize(CFontRefObject* font, CDC* dc, const std::string& text) {
  if (dc != nullptr) return font->CalcTextSizeCached(dc, text);
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  return font->CalcTextSizeCached(&screen, text);
}

// The extent of this sample drives the whole vertical layout: its height sizes the time axis and
// the padding around the band, and half its width lets the axis reach out to the left.
const char kLayoutTimeText[] = "00:00";
const char kLayoutCdpText[] = "*";

}  // namespace

// Returns null without mode data, which makes CalcLayout and CalcAreaLayout fail, so nothing is
// laid out before the settings exist. The DC argument has no influence on the choice of font.
CFontRefObject* CTickChartWnd::GetChartFont(CDC* /*dc*/) const {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return nullptr;
  CFontRef font = data->GetSmallerFontRef(1);
  // The mode data keeps the font it hands out, so the pointer lives as long as the settings.
  return font.get();
}

unsigned CTickChartWnd::GetToolFlags() const { return kChartToolFlags; }

// Cuts the CDP column off the right side first, lays out the areas in what remains, and then gives
// the column the height of the price area. The order matters because the price area is not known
// until CalcAreaLayout has run.
bool CTickChartWnd::CalcLayout(CDC* dc, const CRect& client, TickChartLayout& out) const {
  out.cdp.SetRectEmpty();
  CFontRefObject* font = GetChartFont(dc);
  if (font == nullptr) return false;
  // One and a half times the width of the sample, in whole pixels: a sample 7 wide gives a column
  // of 10.
  const int column = ChartTextSize(font, dc, kLayoutCdpText).cx * 3 / 2;
  const bool showCdp = ShowsCdpLevels() != FALSE;
  CRect rest = client;
  if (showCdp) {
    out.cdp = client;
    rest.right -= column;
  }
  if (!CalcAreaLayout(dc, rest, out)) return false;
  if (showCdp) {
    // The right edge is still that of the client, so the column begins exactly where the rest
    // ended: with a client 400 wide and a column of 10, the areas get 0 to 390 and the column 390
    // to 400.
    out.cdp.top = out.price.top;
    out.cdp.bottom = out.price.bottom;
    out.cdp.left = out.cdp.right - column;
  }
  return true;
}

// Works from the outside in: border and left margin, time axis at the bottom, band above it, and
// then the split of the band by volume mode and indicator. A false result means no usable layout,
// and out may then be partly written.
bool CTickChartWnd::CalcAreaLayout(CDC* dc, const CRect& client, TickChartLayout& out) const {
  CFontRefObject* font = GetChartFont(dc);
  if (client.IsRectEmpty() || font == nullptr) return false;
  CRect r = client;
  r.DeflateRect(1, 1);
  r.left += kChartLeftMargin;
  // The two insets can push the left edge past the right one in a very narrow window; equal edges
  // still pass and are caught by the size test below.
  if (r.right < r.left) return false;
  const CSize text = ChartTextSize(font, dc, kLayoutTimeText);
  const int th = text.cy;
  const int tw = text.cx;
  out.timeAxis = r;
  out.timeAxis.top = r.bottom - th;
  const int L = r.left;
  const int R = r.right;
  // Half a text line is kept free above and below the band because the scale strips overhang it by
  // that much. With r from 1 to 299 and a text height of 12, the axis starts at 287, T is 7 plus
  // the margin and B is 281 less the margin, so the overhanging strips still end above the axis.
  const int T = r.top + th / 2 + kChartAreaMargin;
  const int B = out.timeAxis.top - th / 2 - kChartAreaMargin;
  if (B < T) return false;
  // The areas need at least three text heights of width and one of height, so 36 by 12 pixels for
  // a text height of 12. Anything smaller still counts as a successful layout, but one with a band
  // and nothing else.
  if (R - L < 3 * th || B - T < th) {
    // Too small for areas: the band alone, no time axis.
    out.timeAxis.SetRectEmpty();
    out.chart = MakeRect(L, T, R, B);
    return true;
  }
  // Each case below sets just the rectangles it has, and the readers take an empty rectangle as an
  // area that is not shown, so all of them must be cleared first.
  out.price.SetRectEmpty();
  out.priceScale.SetRectEmpty();
  out.volume.SetRectEmpty();
  out.volumeScale.SetRectEmpty();
  out.volumeMark.SetRectEmpty();
  out.indicator.SetRectEmpty();
  out.indicatorScale.SetRectEmpty();

  const int H = B - T;
  const int d = th / 2;
  const int g = H * kChartIndicatorPercent / 100;
  const int P = StripWidth(m_nPriceLabelWidth);
  const int V = StripWidth(m_nVolumeLabelWidth);
  const int I = StripWidth(m_nIndLabelWidth);
  // E is the common right edge of the scale strips. The lambda reads it by reference, so each case
  // has to set E before it asks for its first area.
  int E = L;
  auto areaRect = [&](int top, int bottom) { return MakeRect(E + kChartAreaMargin, top, R - kChartAreaMargin, bottom); };

  switch (m_nVolumeMode) {
    case kVolumeModeNone:
      if (!m_bShowInd) {
        E = L + P;
        out.price = areaRect(T, B);
        out.priceScale = MakeRect(E - P, T - d, E, B + d);
      } else {
        // The widest label decides where the areas begin, and narrower strips stay aligned to the
        // right at E. With P 40 and I 30, the price strip starts at L and the indicator strip at L
        // + 10.
        E = L + std::max(P, I);
        out.price = areaRect(T, B - g);
        out.indicator = areaRect(B - g, B);
        // The strips meet half a text line below the line where the areas meet, so a label centred
        // on the bottom of the price area still lies wholly in the price strip.
        out.priceScale = MakeRect(E - P, T - d, E, B - g + d);
        out.indicatorScale = MakeRect(E - I, B - g + d, E, B + d);
      }
      break;
    case kVolumeModeSeparate:
      if (!m_bShowInd) {
        // The price height is what the volume share leaves over, so the rounding loss goes to the
        // price area: a share of 25 percent would take 50 of 203 pixels and leave 153.
        const int f = H - H * kChartVolumePercent / 100;
        E = L + std::max(P, V);
        out.price = areaRect(T, T + f);
        out.volume = areaRect(T + f, B);
        out.priceScale = MakeRect(E - P, T - d, E, T + f + d);
        out.volumeScale = MakeRect(E - V, T + f + d, E, B + d);
      } else {
        const int widest = std::max({P, V, I});
        // With three strips side by side in the comparison, a label wider than the whole width
        // makes the layout fail instead of pushing the areas out past R.
        if (R - L < widest) return false;
        E = L + widest;
        // Volume and indicator get the same height g, and the price area takes the rest: H 200
        // with g 40 leaves 120 for the prices.
        out.price = areaRect(T, B - 2 * g);
        out.volume = areaRect(B - 2 * g, B - g);
        out.indicator = areaRect(B - g, B);
        const int priceBottom = B - 2 * g + d;
        out.priceScale = MakeRect(E - P, T - d, E, priceBottom);
        out.volumeScale = MakeRect(E - V, priceBottom, E, priceBottom + g);
        out.indicatorScale = MakeRect(E - I, out.volumeScale.bottom, E, B + d);
      }
      break;
    case kVolumeModeOverlay:
      if (!m_bShowInd) {
        E = L + P;
        // A split of -1 means that no split line has been set; the volume then covers the lower
        // half of the band.
        const int split = m_nVolumeSplitY != -1 ? m_nVolumeSplitY : B - H / 2;
        out.price = areaRect(T, B);
        // In this mode the volume lies on top of the lower part of the price area instead of below
        // it, so the two rectangles overlap on purpose and code that tests points must choose an
        // order.
        out.volume = areaRect(split, B);
        out.priceScale = MakeRect(E - P, T - d, E, B + d);
        out.volumeMark = MakeRect(R, split - d, R, B + d);
      } else {
        E = L + std::max(P, I);
        // The default split is the middle of the price area, not of the band, because the
        // indicator has already taken g pixels from the bottom.
        const int split = m_nVolumeSplitY != -1 ? m_nVolumeSplitY : T + (B - g - T) / 2;
        out.price = areaRect(T, B - g);
        out.volume = areaRect(split, B - g);
        out.indicator = areaRect(B - g, B);
        out.priceScale = MakeRect(E - P, T - d, E, B - g + d);
        out.indicatorScale = MakeRect(E - I, B - g + d, E, B + d);
        // Without a split line the mark stays empty; the volume label then goes to the middle of the price area.
        if (m_nVolumeSplitY != -1) out.volumeMark = MakeRect(R, m_nVolumeSplitY - d, R, B - g + d);
      }
      break;
    default:
      // An unknown volume mode draws no areas.
      out.chart = MakeRect(L, T, R, B);
      out.timeAxis.left = out.chart.left - tw / 2;
      out.timeAxis.right = out.chart.right;
      return true;
  }
  // The band gets the same left and right edges as the areas, so an x means the same time or tick
  // in each of them.
  out.chart = MakeRect(E + kChartAreaMargin, T, R - kChartAreaMargin, B);
  // The axis starts half a label to the left of the band so that a label centred on the first x is
  // not cut off: a band at 50 and a label 30 wide give 35.
  out.timeAxis.left = out.chart.left - tw / 2;
  out.timeAxis.right = out.chart.right;
  return true;
}

// Moves the left edges of the band and the areas inwards, except on the tick-index chart or when
// there is no mode data or stock. Time axis, scale strips and CDP column keep their places. Each
// pointer may be null.
void CTickChartWnd::ApplyLeftInset(CRect* chart, CRect* price, CRect* volume, CRect* indicator) const {
  const CTickModeData* data = GetModeData();
  if (data == nullptr || GetStockKey() == nullptr || data->GetChart() == kChartKindTickIndex) return;
  for (CRect* rect : {chart, price, volume, indicator}) {
    if (rect != nullptr && !rect->IsRectEmpty()) rect->left += kChartLeftMargin;
  }
}

// The layout used by hit testing, area descriptions and repaint strips. It differs from the
// GetXxxAreaRect family by the left inset, so x values from the two must not be mixed without
// care.
bool CTickChartWnd::CalcInsetLayout(CDC* dc, TickChartLayout& out) const {
  if (GetSafeHwnd() == nullptr) return false;
  CRect client;
  GetClientRect(&client);
  // CalcAreaLayout does not touch the area rectangles when it yields the band alone, so old ones
  // in a reused struct would survive without this reset.
  out = TickChartLayout{};
  if (client.IsRectEmpty() || !CalcLayout(dc, client, out)) return false;
  ApplyLeftInset(&out.chart, &out.price, &out.volume, &out.indicator);
  return true;
}

namespace {

// The layout of the client rectangle, or false; the requested rectangle must not be empty.
template <class Wnd>
bool LayoutPart(const Wnd& wnd, CDC* dc, CRect TickChartLayout::*part, CRect& out) {
  if (wnd.GetSafeHwnd() == nullptr) return false;
  CRect client;
  wnd.GetClientRect(&client);
  TickChartLayout layout;
  if (client.IsRectEmpty() || !wnd.CalcLayout(dc, client, layout)) return false;
  // The result is written before the test, so a caller gets an empty rectangle together with false
  // for an area that is not shown; on the earlier exits out stays untouched.
  out = layout.*part;
  return !out.IsRectEmpty();
}

}  // namespace

// This and the three getters below return rectangles without the left inset, and each call
// computes the complete layout for one part of it.
BOOL CTickChartWnd::GetChartAreaRect(CDC* dc, CRect& out) const {
  return LayoutPart(*this, dc, &TickChartLayout::chart, out) ? TRUE : FALSE;
}

BOOL CTickChartWnd::GetPriceAreaRect(CDC* dc, CRect& out) const {
  return LayoutPart(*this, dc, &TickChartLayout::price, out) ? TRUE : FALSE;
}

BOOL CTickChartWnd::GetVolumeAreaRect(CDC* dc, CRect& out) const {
  return LayoutPart(*this, dc, &TickChartLayout::volume, out) ? TRUE : FALSE;
}

BOOL CTickChartWnd::GetIndicatorAreaRect(CDC* dc, CRect& out) const {
  return LayoutPart(*this, dc, &TickChartLayout::indicator, out) ? TRUE : FALSE;
}

BOOL CTickChartWnd::GetChartAndTimeAxisRects(CDC* dc, CRect& chart, CRect& timeAxis) const {
  if (GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  TickChartLayout layout;
  if (client.IsRectEmpty() || !CalcLayout(dc, client, layout)) return FALSE;
  chart = layout.chart;
  timeAxis = layout.timeAxis;
  // Both rectangles are already written here, even when the answer is FALSE. The band-only layout
  // of a small window ends in FALSE because its time axis is empty.
  return !chart.IsRectEmpty() && !timeAxis.IsRectEmpty() ? TRUE : FALSE;
}

BOOL CTickChartWnd::GetChartRect(CRect* rect, int /*unused*/) const {
  CRect chart;
  if (!GetChartAreaRect(nullptr, chart)) return FALSE;
  // A null rect is allowed and turns the call into a plain question whether there is a band.
  if (rect != nullptr) *rect = chart;
  return TRUE;
}

// ---- Areas as the drawing tools see them -------------------------------------------------------------------------

int CTickChartWnd::GetAreaCount() const {
  // Counts from the settings, not from the layout, so a window too small to show areas gives the
  // same number: volume plus indicator makes 3.
  return (m_nVolumeMode == kVolumeModeNone ? 1 : 2) + (m_bShowInd ? 1 : 0);
}

int CTickChartWnd::GetAreaKey(int area, std::string& key) const {
  // An area the chart does not have gets the price area's key.
  const bool known = area >= kChartAreaPrice && area <= kChartAreaLast;
  // The key is the area number plus one as text, which ParseAreaKey turns back. Known depends on
  // the number range alone, so a hidden indicator area still has its own key.
  key = std::to_string((known ? area : kChartAreaPrice) + 1);
  return known ? TRUE : FALSE;
}

int CTickChartWnd::ParseAreaKey(const std::string& key, int /*flag*/) const {
  if (key == "1") return kChartAreaPrice;
  if (key == "2") return kChartAreaVolume;
  if (key == "3") return kChartAreaIndicator;
  return -1;
}

int CTickChartWnd::HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const {
  auto* info = static_cast<TickChartAreaInfo*>(areaInfo);
  TickChartLayout layout;
  if (!CalcInsetLayout(nullptr, layout)) return -1;
  // Set as soon as there is a layout, so it does not say that the point hit something; the area
  // field is filled only for a hit inside the band.
  if (info != nullptr) info->valid = TRUE;
  // The order must follow the area constants, since they serve as indexes into this array.
  const CRect* areas[] = {&layout.price, &layout.volume, &layout.indicator};
  if (layout.chart.PtInRect(point)) {
    // Price comes first, so a point in the overlaid volume belongs to the price area.
    for (int area = kChartAreaPrice; area <= kChartAreaLast; ++area) {
      if (!areas[area]->PtInRect(point)) continue;
      if (info != nullptr) info->area = *areas[area];
      return area;
    }
    return -1;
  }
  if (!allowOutside) return -1;
  // Outside the band only the height counts (bounds inclusive), so a drag may leave the areas sideways.
  const int y = point.y;
  auto within = [y](const CRect& r) { return !r.IsRectEmpty() && y >= r.top && y <= r.bottom; };
  if (y < layout.chart.top) return kChartAreaPrice;
  // On an edge shared by price and volume the inclusive test gives the price area, while inside
  // the band the same height belongs to the volume, because PtInRect leaves out the bottom line.
  // What neither price nor indicator claims goes to the volume.
  if (y <= layout.chart.bottom) {
    if (within(layout.price)) return kChartAreaPrice;
    if (within(layout.indicator)) return kChartAreaIndicator;
    return kChartAreaVolume;
  }
  // Below the band the point goes to the area that reaches its bottom. With overlaid volume and no
  // indicator both price and volume do, and the order picks the price.
  for (int area : {kChartAreaPrice, kChartAreaIndicator, kChartAreaVolume}) {
    if (!areas[area]->IsRectEmpty() && areas[area]->bottom == layout.chart.bottom) return area;
  }
  return -1;
}

BOOL CTickChartWnd::GetAreaInfo(int area, void* areaInfo) const {
  auto* info = static_cast<TickChartAreaInfo*>(areaInfo);
  if (area < kChartAreaPrice || area > kChartAreaLast) return FALSE;
  TickChartLayout layout;
  if (!CalcInsetLayout(nullptr, layout)) return FALSE;
  // Without a place for the description the answer is whether the area exists, as the tools ask it.
  if (info == nullptr) return TRUE;
  const CRect* areas[] = {&layout.price, &layout.volume, &layout.indicator};
  info->area = *areas[area];
  int first = 0;
  int last = -1;
  info->span = GetDataSpanRect(info->area, area, &first, &last);
  info->valid = TRUE;
  return TRUE;
}

// Narrows the area sideways to the stretch that holds data and keeps its height. The indicator
// goes by its own records, the tick-index chart by tick numbers, and the rest by the first and
// last tick with a time. The pointers first and last may be null.
CRect CTickChartWnd::GetDataSpanRect(const CRect& area, int areaIndex, int* first, int* last) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return CRect();
  if (areaIndex > kChartAreaLast) return area;
  const int count = GetTickCount(key, m_nTickFreq);
  if (areaIndex == kChartAreaIndicator) {
    // The indicator's span runs over the shown bars of its series; empty while it has none.
    int from = -1;
    int to = -1;
    GetIndicatorRange(nullptr, nullptr, from, to);
    if (first != nullptr) *first = from;
    if (last != nullptr) *last = to;
    const int left = IndicatorRecordX(area, from);
    const int right = IndicatorRecordX(area, to);
    if ((from < 0 && to < from) || left == kChartMissing || right == kChartMissing) return CRect();
    CRect span = area;
    span.left = left;
    span.right = right;
    return span;
  }
  // Ticks are placed by number here: the first shown one is m_nStartIndex at the left of the area,
  // so only the right edge has to move.
  if (m_bDrawSecs) {
    if (count <= 0) return CRect();
    CRect span = area;
    if (first != nullptr) *first = m_nStartIndex;
    if (last != nullptr) *last = count - 1;
    span.right = IndexToX(area, count - 1);
    return span;
  }
  auto timeAt = [&](int i) { return GetTickField(key, m_nTickFreq, i, kTickFieldTime); };
  auto isSet = [](int t) { return t != 0 && t != kChartMissing; };
  int to = count - 1;
  while (to >= 0 && !isSet(timeAt(to))) --to;
  if (to < 0) {
    // A time chart without ticks spans its whole area.
    if (first != nullptr) *first = 0;
    if (last != nullptr) *last = -1;
    return area;
  }
  // Needs no further bound, because the tick at to is already known to have a time.
  int from = 0;
  while (from < to && !isSet(timeAt(from))) ++from;
  int firstTime = timeAt(from);
  int lastTime = timeAt(to);
  // Volume is placed by whole minutes, as CalcVolumeStrip does too: a time of 34265 becomes 34260.
  // Without the rounding the span would not line up with the bars.
  if (areaIndex == kChartAreaVolume) {
    firstTime = firstTime / 60 * 60;
    lastTime = lastTime / 60 * 60;
  }
  if (first != nullptr) *first = from;
  if (last != nullptr) *last = to;
  CRect span = area;
  span.left = TimeToX(area, firstTime, FALSE);
  span.right = TimeToX(area, lastTime, FALSE);
  return span;
}

// ---- Numbers from the window width ---------------------------------------------------------------------------------

BOOL CTickChartWnd::UpdateStartIndex(const CStockKey* key, BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  CRect price;
  if (key == nullptr || !GetPriceAreaRect(nullptr, price)) return FALSE;
  const int old = m_nStartIndex;
  const int count = GetTickCount(key, m_nTickFreq);
  if (count < m_nStartIndex) m_nStartIndex = -1;
  const int width = price.right - price.left;
  if (width > 0) {
    // A width of 203 with bars of 2 shows 100 ticks, so 150 ticks start at 50; when all of them
    // fit, the start is 0. Widths below 4 count as room for none.
    const int visible = ((width - 2) < 2 ? 0 : width - 3) / m_nBarWidth;
    m_nStartIndex = std::max(count - visible, 0);
  } else {
    m_nStartIndex = -1;
  }
  if (changed != nullptr && m_nStartIndex != old) *changed = TRUE;
  return TRUE;
}

BOOL CTickChartWnd::ScrollToLatest(const CStockKey* key) {
  CRect price;
  if (key == nullptr || !GetPriceAreaRect(nullptr, price)) return FALSE;
  const int count = GetTickCount(key, m_nTickFreq);
  // A start beyond the count stems from a longer list of ticks. The value -1 marks it as unset,
  // and CalcTickPriceStrip then repaints the whole area.
  if (count < m_nStartIndex) m_nStartIndex = -1;
  const int width = price.right - price.left;
  if (width <= 0) {
    m_nStartIndex = -1;
    return TRUE;
  }
  const int visible = (width - 1) / m_nBarWidth;
  // The start moves only when the newest tick would fall off the right edge.
  if (count - m_nStartIndex >= visible) m_nStartIndex = std::max(count - visible, 0);
  return TRUE;
}

// Picks 1, 2 or 4 pixels per tick from the width; a width of 0 means to ask the window.
// UpdateStartIndex and ScrollToLatest divide by the result, so after a change of size it has to be
// brought up to date before them.
void CTickChartWnd::UpdateBarWidth(int width) {
  if (width == 0 && GetSafeHwnd() != nullptr) {
    CRect client;
    GetClientRect(&client);
    width = client.Width();
  }
  if (width <= kChartNarrowBarWidth) {
    m_nBarWidth = 1;
  } else if (width <= kChartMediumBarWidth) {
    m_nBarWidth = 2;
  } else {
    m_nBarWidth = 4;
  }
}
