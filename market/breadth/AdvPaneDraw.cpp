// The market-breadth pane's layout and painting: the title line, the breadth chart with its labels on the right,
// the index chart with its labels on the left, their grids, reference lines, series, bars and time labels,
// double-buffered on screen and through the page's print road.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "market/breadth/AdvPaneWnd.h"
#include "pages/model/AdvModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"

using namespace adv;

namespace {

constexpr int kDrawTextFont = 0;
constexpr int kDrawDigitFont = 1;
// The model glyph of text heights.
constexpr const char* kModelGlyph = "國";
constexpr int kEdge = 4;              // the charts' and the title's distance from the client's edges
constexpr int kTitleExtra = 2;        // the title line's height beyond 108 % of its glyph
constexpr int kTitleScale = 108;
constexpr int kAdvLabelPad = 8;          // a label width's room beside its text
// The thresholds below fit together. At a shared span of 304 the breadth chart takes 100 pixels,
// the gap 4 and the index chart 200; at 305 the index chart stays at 200 and the breadth chart
// grows to 101. Changing one value without the others makes the charts jump as the pane is
// resized.
constexpr int kIndexChartWidth = 200;  // Type 2: the index chart's width beside a wide breadth chart
constexpr int kChartGap = 4;
constexpr int kWideSpan = 305;
// At this span the index chart gets 125 - 100 - 4 = 21 pixels, one more than kMinSeriesWidth needs
// for drawing its series.
constexpr int kMiddleSpan = 125;
constexpr int kMiddleBreadthWidth = 100;
constexpr int kMinSeriesWidth = 20;   // an area smaller than this draws no series
constexpr int kMinSeriesHeight = 10;
constexpr int kMinFrame = 5;          // a chart this small or smaller draws no frame
// A percentage of the model glyph's height, kept free under the minute chart for its time labels:
// a 20-pixel glyph reserves 30 pixels, plus kMinuteBottomGap.
constexpr int kMinuteBottomScale = 150;
constexpr int kMinuteBottomGap = 6;
constexpr int kMinuteRightGap = 5;
constexpr int kTimeLabelBottom = 4;
constexpr int kTimeLabelGap = 5;
constexpr int kPercentRightGap = 4;
constexpr int kTypeBoth = 2;
// The index chart's time axis runs five minutes past the session's end.
constexpr int kSessionTail = 300;
constexpr int kStrengthScale = 5;
constexpr int kDrawSecondsPerMinute = 60;
constexpr int kDrawMinutesPerHour = 60;
constexpr int kDrawSecondsPerHour = 3600;
constexpr double kDrawHundredths = 100.0;
constexpr double kDrawTenThousandths = 10000.0;
constexpr double kDrawHalf = 0.5;
constexpr int kMaxGap = 8;
constexpr int kColourStyleOne = 1;
constexpr int kColourStyleTwo = 2;

// A session of GetTradeTime (HHMMhhmm) as minutes of the day; false for none or an empty one.
bool SessionMinutes(const CStockKey* key, int index, int* start, int* end) {
  if (key == nullptr) return false;
  const int v = key->GetTradeTime(index);
  // Missing, zero and negative values all mean no session; on this path start and end are left
  // untouched.
  if (v == kMissingInt || v <= 0) return false;
  // 9001330 splits into 900 and 1330, which become minutes 540 and 810 of the day.
  const int s = v / 10000, e = v % 10000;
  *start = s / 100 * kDrawMinutesPerHour + s % 100;
  *end = e / 100 * kDrawMinutesPerHour + e % 100;
  return *start != *end;
}

// Takes seconds of the day and pads each part to two digits: 32705 gives 09:05:05.
std::string TimeText(int seconds) {
  return StrFormat("%.2d:%.2d:%.2d", seconds / kDrawSecondsPerHour, seconds / kDrawSecondsPerMinute % kDrawMinutesPerHour,
                   seconds % kDrawSecondsPerMinute);
}

}  // namespace

// ---- scales -------------------------------------------------------------------------------------------------------

void CAdvPaneWnd::CalcScales() {
  // Rounds the value ranges in m_ranges to the level count that the chart heights allow. DrawAxis,
  // the label widths and the series all read m_ranges afterwards, so this has to run before any of
  // them in a paint.
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return;
  CFontRef font = data->GetFontRef(kDrawTextFont);
  const int h = font ? font->GetHeight() : 0;
  const int advId = data->GetAdvID();
  // Without a valid index quote the reference is 0, and the same rule is applied again in
  // DrawFramesAndAxes, so both roundings start from the same number.
  const int reference = m_indexKey != nullptr && m_indexKey->IsQuoteValid() ? IndexReference() : 0;
  std::vector<MinuteLines> lines;
  for (const AdvMinute& m : m_minutes) lines.push_back({m.line0, m.line1});
  const int bh = m_breadthRect.Height(), ih = m_indexRect.Height();
  auto index = [&](int height, int part) {
    RoundIndexScale(m_ranges, advId, LevelCount(height, h), part, reference, lines, &m_percentSpan);
  };
  auto breadth = [&](int height, int part) { RoundBreadthScale(m_ranges, advId, LevelCount(height, h), part); };
  if (advId == kFirstAdvID) {
    // With overlap the main series use the full chart height; otherwise they get two thirds. The
    // bars are scaled for one third either way, so a 300-pixel chart rounds its main axis for 200
    // or 300 pixels and its bar axis for 100.
    const bool overlap = data->GetOverlap() != FALSE;
    breadth(overlap ? bh : bh * 2 / 3, kPartMain);
    breadth(bh / 3, kPartBars);
    index(overlap ? ih : ih * 2 / 3, kPartMain);
    index(ih / 3, kPartBars);
  } else if (IsMinuteView(advId)) {
    // The minute views have no breadth chart, so m_breadthRect plays no part in their scales.
    index(ih * 2 / 3, kPartMain);
    index(ih / 3, kPartBars);
  } else {
    breadth(bh, kPartMain);
    index(ih, kPartMain);
  }
}

// ---- areas --------------------------------------------------------------------------------------------------------

CRect CAdvPaneWnd::MainArea(const CRect& chart, bool minute) const {
  CAdvModeData* data = GetAdvModeData();
  // The caller asks for the split directly for a minute chart; for the other views it depends on
  // the view and its overlap setting. Without mode data a chart that is not a minute chart stays
  // whole.
  const bool split = minute || (data != nullptr && data->GetAdvID() == kFirstAdvID && !data->GetOverlap());
  CRect area = chart;
  // The same integer division as in BarArea, so the two areas meet without a gap or a shared row.
  // The main part keeps the remainder: a height of 100 gives 67 and 33.
  if (split) area.bottom = chart.bottom - chart.Height() / 3;
  return area;
}

CRect CAdvPaneWnd::BarArea(const CRect& chart) const {
  CRect area = chart;
  area.top = chart.bottom - chart.Height() / 3;
  return area;
}

// ---- painting -----------------------------------------------------------------------------------------------------

void CAdvPaneWnd::EnsureBitmap() {
  CRect client;
  GetClientRect(&client);
  // A bitmap that is large enough is reused, so shrinking the pane allocates nothing. OnPaint
  // copies just the client's part of it.
  if (m_bitmap && m_bitmapWidth >= client.Width() && m_bitmapHeight >= client.Height()) return;
  m_bitmap = std::make_unique<CBitmap>();
  // The sizes are cleared before the attempt, so after a failed creation the next paint tries
  // again instead of trusting old dimensions.
  m_bitmapWidth = m_bitmapHeight = 0;
  if (client.Width() <= 0 || client.Height() <= 0 || !m_bitmap->CreateScreenBitmap(client.Width(), client.Height())) {
    m_bitmap.reset();
    return;
  }
  m_bitmapWidth = client.Width();
  m_bitmapHeight = client.Height();
}

// Paints through the memory bitmap to avoid flicker. When there is no memory DC or the bitmap
// could not be created, it draws straight to the given DC, with the same content.
void CAdvPaneWnd::OnPaint(CDC& dc) {
  EnsureBitmap();
  if (m_memDC && m_bitmap) {
    CBitmap* old = m_memDC->SelectObject(m_bitmap.get());
    CRect client;
    GetClientRect(&client);
    OnDraw(m_memDC.get());
    dc.BitBlt(0, 0, client.Width(), client.Height(), m_memDC.get(), 0, 0, SRCCOPY);
    // The bitmap has to be deselected before returning, because EnsureBitmap may destroy it on a
    // later paint and GDI does not delete a bitmap that is still selected into a DC.
    m_memDC->SelectObject(old);
    return;
  }
  OnDraw(&dc);
}

// The drawing code works in the pane's own client coordinates, so the viewport origin is shifted
// by dx and dy to place it on the page. The earlier origin is put back for whatever is printed
// next.
void CAdvPaneWnd::PrintPane(CDC* dc, int scale, int /*page*/, const CRect& /*area*/, int dx, int dy) {
  if (dc == nullptr) return;
  const CPoint before = dc->OffsetViewportOrg(dx, dy);
  PrintContent(dc, scale);
  dc->SetViewportOrg(before.x, before.y);
}

void CAdvPaneWnd::PrintContent(CDC* dc, int /*scale*/) {
  if (dc == nullptr) return;
  // Drawn off screen and copied in tiles, cleared unless the page is previewed.
  DrawBuffered(dc);
}

void CAdvPaneWnd::DrawBackground(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, Color(CLR_BACKGROUND));
}

// The order matters: background, title, scales, layout, frames with their grids, then the series
// on top. Screen and print both depend on this one method, and it leaves the DC's font as it found
// it.
void CAdvPaneWnd::OnDraw(CDC* dc) {
  CAdvModeData* data = GetAdvModeData();
  // A pane that is not ready paints nothing at all, not even its background.
  if (data == nullptr || dc == nullptr || !IsReady()) return;
  CFontRef font0 = data->GetFontRef(kDrawTextFont);
  CFontRef large0 = data->GetLargerFontRef(kDrawTextFont);
  if (!font0 || !large0) return;
  DrawBackground(dc);
  AdvKinds kinds;
  const BOOL valid = GetTickKinds(&kinds);
  CRect client;
  GetClientRect(&client);
  const int h = large0->CalcTextSize(dc, kModelGlyph).cy;
  // With the title switched off this rectangle keeps a height of 0, and the charts below move up
  // by the title's height without a separate case.
  CRect title(client.left, client.top, client.right, client.top);
  if (data->GetShowTitle()) {
    // A glyph height of 20 gives 2 + 20 * 108 / 100 = 23 pixels, starting 4 pixels below the
    // client's top.
    title = CRect(client.left, client.top + kEdge, client.right, client.top + kEdge + kTitleExtra + h * kTitleScale / 100);
    if (valid) DrawTitle(dc, title);
  }
  // Without tick kinds the pane stays an empty background.
  if (!valid) return;
  const int advId = data->GetAdvID();
  // The scales come before the layout because RightLabelWidth and LeftLabelWidth measure texts
  // built from m_ranges. The chart heights used here are therefore the ones the rectangles hold
  // before they are set below.
  CalcScales();
  if (!IsMinuteView(advId)) {
    // title.Height() leaves out the title's own offset from the top, which kEdge makes up for. The
    // extra half line gives room to the label centred on the chart's top edge: a title of 23 and a
    // font height of 20 put the top at 23 + 4 + 10 = 37.
    m_breadthRect = CRect(kEdge, title.Height() + kEdge + large0->GetHeight() / 2, client.right - RightLabelWidth(dc),
                          client.bottom - font0->GetHeight());
    if (m_breadthRect.Height() > 0 && m_breadthRect.Width() > 0 && data->GetType() == kTypeBoth) {
      m_indexRect = m_breadthRect;
      m_indexRect.left = LeftLabelWidth(dc);
      // The index rectangle still reaches to the breadth chart's right edge here, so this width is
      // the whole span that the two charts and their gap have to share.
      const int w = m_indexRect.Width();
      if (w >= kWideSpan) {
        m_indexRect.right = m_indexRect.left + kIndexChartWidth;
        m_breadthRect.left = m_indexRect.left + kIndexChartWidth + kChartGap;
      } else if (w >= kMiddleSpan) {
        // Both rectangles still have the same right edge, so this gives the breadth chart the last
        // 100 pixels and leaves the index chart the rest less the gap.
        m_breadthRect.left = m_indexRect.right - kMiddleBreadthWidth;
        m_indexRect.right = m_breadthRect.left - kChartGap;
      } else {
        // In a narrow pane the breadth chart takes half of the distance from the left margin, not
        // half of the shared span. With a right edge of 164 it starts at 84 and the index chart
        // ends at 80. The index chart may become too small this way; the size checks further down
        // then leave it out.
        m_breadthRect.left = m_breadthRect.right - (m_breadthRect.right - kEdge) / 2;
        m_indexRect.right = m_breadthRect.left - kChartGap;
      }
    }
    DrawFramesAndAxes(dc, kinds);
    CFont* old = dc->SelectObject(&font0->GetFont());
    // The sizes are checked separately for each chart, so one chart can show its series while the
    // other shows just its frame.
    if (m_breadthRect.Width() >= kMinSeriesWidth && m_breadthRect.Height() >= kMinSeriesHeight)
      DrawSeries(dc, true, kinds);
    if (data->GetType() == kTypeBoth && m_indexKey != nullptr && m_indexRect.Width() >= kMinSeriesWidth &&
        m_indexRect.Height() >= kMinSeriesHeight)
      DrawSeries(dc, false, kinds);
    dc->SelectObject(old);
    return;
  }
  // This view has one chart with labels on both sides. LeftLabelWidth adds no padding for minute
  // views, hence the kEdge here. With h = 20 the bottom leaves 30 + 6 = 36 pixels for the time
  // labels.
  m_indexRect = CRect(LeftLabelWidth(dc) + kEdge, title.Height() + h / 2 + kEdge,
                      client.right - RightLabelWidth(dc) - kMinuteRightGap,
                      client.bottom - h * kMinuteBottomScale / 100 - kMinuteBottomGap);
  if (m_indexRect.Height() <= 0 || m_indexRect.Width() < 1) return;
  DrawMinuteFrame(dc);
  // Without an index key the sessions are unknown, so the frame and its value axes are all that
  // can be drawn.
  if (m_indexKey == nullptr) return;
  // Goes before the lines, because it also draws the vertical hour grid, which has to lie beneath
  // them.
  DrawTimeLabels(dc);
  CFont* old = dc->SelectObject(&font0->GetFont());
  if (m_indexRect.Width() >= kMinSeriesWidth && m_indexRect.Height() >= kMinSeriesHeight) DrawMinuteLines(dc);
  dc->SelectObject(old);
}

// ---- label widths -------------------------------------------------------------------------------------------------

int CAdvPaneWnd::RightLabelWidth(CDC* dc) {
  // Measures the widest text expected to the right of a chart, in the font that the axes select
  // for their labels. The formats here have to follow those in DrawAxis, or labels are cut off at
  // the client's edge.
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return 0;
  CFontRef font = data->GetSmallerFontRef(kDrawDigitFont);
  if (!font) return 0;
  const AdvRanges& r = m_ranges;
  const double v = std::max(r.breadthMax, r.breadthBarMax);
  const int advId = data->GetAdvID();
  std::string text;
  if (advId == kFirstAdvID) {
    // The longer text is picked by its character count, not by its pixel width. A maximum of 120.5
    // gives 5 characters and a bar maximum of 23456789 gives 2345.6789 with 9, so the second one
    // sets the width.
    const std::string a = StrFormat("%.1f", r.breadthMax), b = StrFormat("%.4f", r.breadthBarMax / kDrawTenThousandths);
    text = a.size() > b.size() ? a : b;
  } else if (IsRatioView(advId)) {
    text = StrFormat("%.2f%%", v);
  } else if (advId == 7 || advId == 8) {
    text = StrFormat("%.2f", v / kDrawTenThousandths);
  } else if (advId == 9 || advId == 10) {
    text = StrFormat("%.0f", v);
  } else {
    // Estimates the percentage at the edge of a minute chart from half its range: 9800 to 10200
    // gives 200 / 10200, about 1.96 %. The text is measured here and never drawn; a maximum of 0
    // is caught because it is the divisor.
    const double span = r.indexMax != 0 ? (r.indexMax - r.indexMin) * kDrawHalf / r.indexMax * kDrawHundredths : 0;
    text = StrFormat("%.2fD", span);
  }
  return font->CalcTextSize(dc, text).cx + kAdvLabelPad;
}

// The counterpart of RightLabelWidth for the index chart. Its formats differ from the breadth
// side's, whole numbers and whole percentages in place of decimals, and have to match what
// DrawAxis and DrawMinuteAxis print on the left.
int CAdvPaneWnd::LeftLabelWidth(CDC* dc) {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr) return 0;
  CFontRef font = data->GetSmallerFontRef(kDrawDigitFont);
  if (!font) return 0;
  const AdvRanges& r = m_ranges;
  // One width serves both the main and the bar labels, so the larger of the two maxima is
  // measured.
  const double v = std::max(r.indexMax, r.indexBarMax);
  const int advId = data->GetAdvID();
  if (IsMinuteView(advId))
    return std::max(font->CalcTextSize(dc, StrFormat("%.02f", r.indexBarMax)).cx,
                    font->CalcTextSize(dc, StrFormat("%d", static_cast<int>(v))).cx);
  std::string text;
  if (IsRatioView(advId))
    text = StrFormat("%d%%", static_cast<int>(v));
  else if (advId == 7 || advId == 8)
    text = StrFormat("%.2f", v / kDrawTenThousandths);
  else
    text = StrFormat("%d", static_cast<int>(v));
  return font->CalcTextSize(dc, text).cx + kAdvLabelPad;
}

// ---- frames and axes ----------------------------------------------------------------------------------------------

void CAdvPaneWnd::DrawLevelLine(CDC* dc, int left, int right, int y) {
  CDrawFunc::DrawArtLine(dc, CPoint(left, y), CPoint(right, y), kArtPatternDot, Color(adv::kColorGrid), Color(CLR_BACKGROUND));
}

// Rounds the first view's scales again, now for the rectangles just laid out, and takes the level
// counts from the results. The other views take their count directly from the chart height. The
// small digit font is selected for the labels and the old font restored at the end.
void CAdvPaneWnd::DrawFramesAndAxes(CDC* dc, const AdvKinds& /*kinds*/) {
  CAdvModeData* data = GetAdvModeData();
  if (!IsReady() || m_breadthRect.Width() <= kMinFrame || m_breadthRect.Height() <= kMinFrame) return;
  CFontRef small1 = data->GetSmallerFontRef(kDrawDigitFont);
  CFontRef font0 = data->GetFontRef(kDrawTextFont);
  if (!small1 || !font0) return;
  CFont* old = dc->SelectObject(&small1->GetFont());
  const int advId = data->GetAdvID();
  const int h = font0->GetHeight();
  const bool overlap = data->GetOverlap() != FALSE;
  auto axes = [&](bool breadth, const CRect& chart) {
    if (advId == kFirstAdvID) {
      // These heights have to be the ones CalcScales uses, or the level count would not belong to
      // the rounded range.
      const int mainHeight = overlap ? chart.Height() : chart.Height() * 2 / 3;
      const int mainN = breadth ? RoundBreadthScale(m_ranges, advId, LevelCount(mainHeight, h), kPartMain)
                                : RoundIndexScale(m_ranges, advId, LevelCount(mainHeight, h), kPartMain,
                                                  m_indexKey != nullptr && m_indexKey->IsQuoteValid() ? IndexReference() : 0,
                                                  {}, nullptr);
      const int barN = breadth ? RoundBreadthScale(m_ranges, advId, LevelCount(chart.Height() / 3, h), kPartBars)
                               : RoundIndexScale(m_ranges, advId, LevelCount(chart.Height() / 3, h), kPartBars, 0, {},
                                                 nullptr);
      // With overlap the bars share the main area and get no axis of their own, since two sets of
      // labels would land on the same rows.
      if (!overlap) DrawAxis(dc, breadth, kPartBars, chart, BarArea(chart), barN);
      if (!breadth) CDrawFunc::DrawChartBorder(dc, chart, Color(kColorBorder));
      DrawAxis(dc, breadth, kPartMain, chart, MainArea(chart, false), mainN);
      return;
    }
    const int n = LevelCount(chart.Height(), h);
    if (!breadth) CDrawFunc::DrawChartBorder(dc, chart, Color(kColorBorder));
    DrawAxis(dc, breadth, kPartMain, chart, chart, n);
  };
  // The fill comes before the border and the axes, which it would otherwise erase.
  dc->FillSolidRect(m_breadthRect, Color(kColorChartBack));
  dc->SetBkColor(Color(CLR_BACKGROUND));
  CDrawFunc::DrawChartBorder(dc, m_breadthRect, Color(kColorBorder));
  axes(true, m_breadthRect);
  if (data->GetType() == kTypeBoth && m_indexRect.Width() > kChartGap && m_indexRect.Height() > kMinFrame) {
    dc->FillSolidRect(m_indexRect, Color(kColorChartBack));
    axes(false, m_indexRect);
  }
  dc->SelectObject(old);
}

// Draws n levels of one part of a chart, each with its label outside the chart and a dotted line
// inside. The main part of the first view also gets a solid reference line. chart is the whole
// frame and area the part being scaled; the two are the same for an undivided chart.
void CAdvPaneWnd::DrawAxis(CDC* dc, bool breadth, int part, const CRect& chart, const CRect& area, int n) {
  CAdvModeData* data = GetAdvModeData();
  AdvKinds kinds;
  if (!GetTickKinds(&kinds) || area.Width() <= 1 || n <= 0) return;
  const int advId = data->GetAdvID();
  const AdvRanges& r = m_ranges;
  const bool bars = part == kPartBars;
  // Bars stand on a base of 0, whatever the smallest value is.
  const double lo = bars ? 0 : (breadth ? r.breadthMin : r.indexMin);
  const double hi = bars ? (breadth ? r.breadthBarMax : r.indexBarMax) : (breadth ? r.breadthMax : r.indexMax);
  // A range of no height has no levels to place: the frame stays, without labels or grid.
  if (!HasHeight(lo, hi)) return;
  CFontRef font0 = data->GetFontRef(kDrawTextFont);
  const int l = font0 ? font0->GetHeight() : 0;
  CRect client;
  GetClientRect(&client);
  // A label box is one text line high and centred on its level: with l = 16 and y = 100 it runs
  // from 92 to 108. Breadth labels go to the right of their chart, index labels to the left of
  // theirs.
  auto labelBox = [&](int y) {
    return breadth ? CRect(m_breadthRect.right + 2, y - l / 2, client.right - 1, y - l / 2 + l)
                   : CRect(0, y - l / 2, m_indexRect.left - 1, y - l / 2 + l);
  };
  const UINT align = (breadth ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  dc->SetTextColor(Color(CLR_TEXT));
  dc->SetBkColor(Color(CLR_BACKGROUND));
  dc->SetBkMode(OPAQUE);
  CRect referenceBox;
  const double reference = breadth ? r.breadthRef : r.indexRef;
  // The reference line is left out when its value lies outside the rounded range, because it would
  // then fall outside the area.
  if (advId == kFirstAdvID && !bars && reference >= lo && reference <= hi) {
    const int y = ValueToY(reference, lo, hi, area.top, area.bottom);
    CPen pen(PS_SOLID, 1, Color(CLR_TEXT));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(area.left + 1, y);
    dc->LineTo(area.right - 1, y);
    dc->SelectObject(oldPen);
    referenceBox = labelBox(y);
    // Adding one half rounds the index reference to the nearest whole number, so 10234.6 shows as
    // 10235. The level labels below are cut off instead.
    const std::string text = breadth ? StrFormat("%.1f", r.breadthRef) : StrFormat("%d", static_cast<int>(r.indexRef + kDrawHalf));
    dc->DrawText(text, &referenceBox, align);
  }
  // With a chart from 0 to 300 and l = 16 the limit is 200 + 8 = 208, so a bar label's centre has
  // to be at 216 or lower. Ending the loop there relies on the levels climbing as k grows.
  const int barTop = chart.bottom - chart.Height() / 3 + l / 2;
  for (int k = 0; k < n; ++k) {
    const double value = LevelValue(k, n, lo, hi);
    const int y = ValueToY(value, lo, hi, area.top, area.bottom);
    CRect box = labelBox(y);
    // The bar axis stops at the first label that would stand above the bar area, clear of the main axis's.
    if (bars && advId == kFirstAdvID && box.top < barTop) break;
    CRect overlap;
    // A level whose label would touch the reference label is dropped together with its grid line,
    // so the reference stays readable.
    if (!referenceBox.IsRectEmpty() && overlap.IntersectRect(box, referenceBox)) continue;
    std::string text;
    COLORREF colour = Color(CLR_TEXT);
    if (bars) {
      text = breadth ? StrFormat("%.4f", value / kDrawTenThousandths) : StrFormat("%d", static_cast<int>(value));
    } else if (advId == kFirstAdvID) {
      text = breadth ? StrFormat("%.1f", value) : StrFormat("%d", static_cast<int>(value));
      // The colour compares whole numbers, as far as the reader can see them: a reference of 100.7
      // and a level of 100.2 both count as 100 and get the neutral colour.
      const int labelValue = static_cast<int>(value);
      const int ref = static_cast<int>(reference);
      colour = Color(ref > labelValue ? CLR_DOWN : ref < labelValue ? CLR_UP : kColorLevel);
    } else if (advId == 7 || advId == 8) {
      text = StrFormat("%.2f", value / kDrawTenThousandths);
    } else if (advId == 9 || advId == 10) {
      text = StrFormat("%d", static_cast<int>(value));
    } else if (IsRatioView(advId)) {
      // The text comes from RatioLevelValue, while the label and its line stay at the height
      // computed from LevelValue.
      const double ratio = RatioLevelValue(k, n, lo, hi);
      text = breadth ? StrFormat("%.2f%%", ratio) : StrFormat("%d%%", static_cast<int>(ratio));
    }
    dc->SetTextColor(colour);
    dc->DrawText(text, &box, align);
    // A line here would run over the frame's top edge, or over the boundary with the area above.
    if (y <= area.top) continue;
    // The lowest level is skipped only where it coincides with the frame. In a divided chart the
    // main area ends higher up, and its lowest level's line then separates it from the bars.
    if (k == 0 && area.bottom == chart.bottom) continue;
    DrawLevelLine(dc, area.left + 1, area.right - 1, y);
  }
}

void CAdvPaneWnd::DrawMinuteFrame(CDC* dc) {
  CAdvModeData* data = GetAdvModeData();
  if (m_indexRect.Width() <= kChartGap || m_indexRect.Height() <= kMinFrame) return;
  CFontRef small1 = data->GetSmallerFontRef(kDrawDigitFont);
  if (!small1) return;
  CFont* old = dc->SelectObject(&small1->GetFont());
  dc->FillSolidRect(m_indexRect, Color(kColorChartBack));
  dc->SetBkColor(Color(CLR_BACKGROUND));
  CDrawFunc::DrawChartBorder(dc, m_indexRect, Color(kColorBorder));
  CFontRef small0 = data->GetSmallerFontRef(kDrawTextFont);
  const int l = small0 ? small0->CalcTextSize(dc, kModelGlyph).cy : 0;
  const bool overlap = data->GetOverlap() != FALSE;
  if (!overlap) DrawMinuteAxis(dc, kPartBars, BarArea(m_indexRect), LevelCount(m_indexRect.Height() / 3, l));
  // This has to agree with the choice above: a whole chart when the bars overlap, the upper two
  // thirds when they have their own axis.
  const CRect main = overlap ? m_indexRect : MainArea(m_indexRect, true);
  DrawMinuteAxis(dc, kPartMain, main, LevelCount(main.Height(), l));
  dc->SelectObject(old);
}

// Works like DrawAxis for the minute chart, but labels the main part twice: the index value on the
// left and its distance from the reference in percent on the right. The bar part has labels on the
// left alone.
void CAdvPaneWnd::DrawMinuteAxis(CDC* dc, int part, const CRect& area, int n) {
  CAdvModeData* data = GetAdvModeData();
  if (area.Width() <= 1 || n <= 0) return;
  const AdvRanges& r = m_ranges;
  const bool bars = part == kPartBars;
  const double lo = bars ? 0 : r.indexMin, hi = bars ? r.indexBarMax : r.indexMax;
  // The percentages are spread from m_percentSpan, so the main axis needs a positive span as well
  // as a range with some height.
  if (!HasHeight(lo, hi) || (!bars && m_percentSpan <= 0)) return;
  CFontRef small0 = data->GetSmallerFontRef(kDrawTextFont);
  const int l = small0 ? small0->CalcTextSize(dc, kModelGlyph).cy : 0;
  CRect client;
  GetClientRect(&client);
  dc->SetBkColor(Color(CLR_BACKGROUND));
  dc->SetBkMode(OPAQUE);
  const UINT left = DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  const UINT right = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  auto leftBox = [&](int y) { return CRect(0, y - l / 2, m_indexRect.left - 1, y - l / 2 + l); };
  auto rightBox = [&](int y) { return CRect(m_indexRect.right + kPercentRightGap, y - l / 2, client.right, y - l / 2 + l); };
  CRect referenceBox;
  if (!bars) {
    const int y = ValueToY(r.indexRef, lo, hi, area.top, area.bottom);
    CPen pen(PS_SOLID, 1, Color(CLR_TEXT));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(area.left + 1, y);
    dc->LineTo(area.right - 1, y);
    dc->SelectObject(oldPen);
    dc->SetTextColor(Color(CLR_TEXT));
    referenceBox = leftBox(y);
    dc->DrawText(StrFormat("%d", static_cast<int>(r.indexRef + kDrawHalf)), &referenceBox, left);
    CRect percent = rightBox(y);
    dc->DrawText(StrFormat("%.2f%%", 0.0), &percent, right);
  }
  const int barTop = m_indexRect.bottom - m_indexRect.Height() / 3 + l / 2;
  // The level in the middle, from which the percentages are counted in both directions.
  const int m = (n - 1) / 2;
  for (int k = 0; k < n; ++k) {
    const double value = LevelValue(k, n, lo, hi);
    const int y = ValueToY(value, lo, hi, area.top, area.bottom);
    CRect box = leftBox(y);
    if (bars && box.top < barTop) break;
    CRect overlap;
    if (!referenceBox.IsRectEmpty() && overlap.IntersectRect(box, referenceBox)) continue;
    if (bars) {
      dc->SetTextColor(Color(CLR_TEXT));
      dc->DrawText(StrFormat("%.2f", value), &box, left);
    } else {
      const int labelValue = static_cast<int>(value);
      const int ref = static_cast<int>(r.indexRef);
      dc->SetTextColor(Color(ref > labelValue ? CLR_DOWN : ref < labelValue ? CLR_UP : kColorLevel));
      dc->DrawText(StrFormat("%d", labelValue), &box, left);
      // With n = 7, m is 3, and a span of 6 gives 6, 4, 2, 0, 2, 4, 6 from bottom to top. No sign
      // is shown; the colour chosen for the left label also applies here and tells the direction.
      // For n of 1 or 2, m is 0 and the division is avoided.
      const double percent = m > 0 ? std::fabs(static_cast<double>(m_percentSpan) / m * (k - m)) : 0;
      CRect box2 = rightBox(y);
      dc->DrawText(StrFormat("%.2f%%", percent), &box2, right);
    }
    if (y <= area.top || (k == 0 && area.bottom == m_indexRect.bottom)) continue;
    DrawLevelLine(dc, area.left + 1, area.right - 1, y);
  }
}

// ---- series -------------------------------------------------------------------------------------------------------

int CAdvPaneWnd::IndexX(int kind, int t, const CRect& area) const {
  // Places a tick by its time, not by its position in the list, so quiet periods stay visible as
  // gaps. A missing session or time gives -1, which the callers treat as a point to skip.
  int start = 0, end = 0;
  if (!SessionMinutes(m_indexKey, 0, &start, &end)) return -1;
  const int time = m_indexKey->GetTickField(kind, t, kTickFieldTime);
  if (time == kMissingInt) return -1;
  const int first = start * kDrawSecondsPerMinute;
  // For a session from 540 to 810 the axis covers 16200 + 300 = 16500 seconds, and a tick one
  // minute after the start sits at 60 of 16500.
  return PointToX(time - first, 0, end * kDrawSecondsPerMinute + kSessionTail - first, area.left, area.right);
}

// Draws up to two series of one chart, each with its own pen. The breadth series are placed by
// sample number and the index series by tick time; values, ranges and areas are chosen once by the
// breadth flag.
void CAdvPaneWnd::DrawSeries(CDC* dc, bool breadth, const AdvKinds& kinds) {
  CAdvModeData* data = GetAdvModeData();
  const int advId = data->GetAdvID();
  const AdvRanges& r = m_ranges;
  const CRect chart = breadth ? m_breadthRect : m_indexRect;
  const CRect main = MainArea(chart, false);
  const CRect bars = BarArea(chart);
  const double lo = breadth ? r.breadthMin : r.indexMin, hi = breadth ? r.breadthMax : r.indexMax;
  const double barMax = breadth ? r.breadthBarMax : r.indexBarMax;
  const int count = breadth ? m_breadthPoints : m_indexPoints;
  // The breadth chart fills from the left as samples arrive; a chart narrower than its capacity shows the newest.
  int first = 0, span = m_capacity;
  const int width = chart.Width();
  if (breadth && width < m_capacity) {
    // At the wide capacity a 150-pixel chart with 60 samples keeps a span of 150, so the line
    // fills from the left. At another capacity the span is 60 and the samples stretch over the
    // whole width.
    span = m_capacity == kWideCapacity ? std::max(width, count) : std::max(kMinSeriesWidth, count);
    // With 200 samples in 150 pixels, drawing starts at sample 50 and the span is 150, about one
    // pixel for each sample.
    if (width < count) {
      first = count - width;
      span = width;
    }
  }
  auto x = [&](int s, int i) {
    if (breadth) return PointToX(i - first, 0, span, chart.left, chart.right);
    return IndexX(s == 0 ? kinds.index0 : kinds.index1, i, chart);
  };
  for (int s = 0; s < m_seriesCount; ++s) {
    const std::vector<double>& values = breadth ? (s == 0 ? m_breadthA : m_breadthB) : (s == 0 ? m_index0 : m_index1);
    // The point count and the vectors' lengths may differ; an index past the end counts as a
    // missing value instead of being read.
    auto value = [&](int i) { return static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : kAdvMissing; };
    // In the first view the second series is drawn as bars at the foot of the chart; every other
    // series is a line.
    const bool barSeries = advId == kFirstAdvID && s == 1;
    CPen pen(PS_SOLID, barSeries ? 1 : std::max(data->GetLineWidth(), 1), Color(s == 0 ? kColorFirst : kColorSecond));
    CPen* oldPen = dc->SelectObject(&pen);
    if (barSeries) {
      const std::vector<double>& line = breadth ? m_breadthA : m_index0;
      if (HasHeight(0, barMax))
        for (int i = first; i < count; ++i) {
          const double v = value(i);
          const int px = x(s, i);
          // A bar is drawn only where the line series has a value too, so that the bars never run
          // ahead of the line. px < 1 also drops the -1 from IndexX.
          if (static_cast<size_t>(i) >= line.size() || line[static_cast<size_t>(i)] == kAdvMissing || px < 1 ||
              v == kAdvMissing)
            continue;
          dc->MoveTo(px, ValueToY(v, 0, barMax, bars.top, bars.bottom));
          dc->LineTo(px, chart.bottom - 1);
        }
      dc->SelectObject(oldPen);
      continue;
    }
    if (HasHeight(lo, hi)) {
      bool started = false;
      // Remembers the height of the previous point. A segment is drawn if it starts inside the
      // main area, even when it ends outside; after a point outside, the pen is moved without
      // drawing.
      int lastY = 0;
      for (int i = first; i < count; ++i) {
        const double v = value(i);
        const int px = x(s, i);
        // A missing point leaves the pen where it is, so the next valid point is joined to the
        // last one across the gap.
        if (v == kAdvMissing || px < main.left) continue;
        const int py = ValueToY(v, lo, hi, main.top, main.bottom);
        if (!started) {
          if (px <= 0) continue;
          dc->MoveTo(px, py);
          started = true;
        } else if (px >= 0 && lastY >= main.top && lastY <= main.bottom) {
          dc->LineTo(px, py);
        } else {
          dc->MoveTo(px, py);
        }
        lastY = py;
      }
    }
    dc->SelectObject(oldPen);
  }
}

// Counts the minute positions on the time axis, both ends included. Sessions 540 to 720 and 780 to
// 930 give 180 + 150 + 1 = 331; the pause between them takes no room. With no session the result
// is 1, so the last slot is 0.
int CAdvPaneWnd::MinuteSlots() const {
  int slots = 1;
  for (int session = 0; session < 2; ++session) {
    int start = 0, end = 0;
    if (SessionMinutes(m_indexKey, session, &start, &end)) slots += end - start;
  }
  return slots;
}

// The first pass draws the amount bars and the strength strokes along with its line, and the
// second pass draws just a line, which therefore lies on top of them.
void CAdvPaneWnd::DrawMinuteLines(CDC* dc) {
  CAdvModeData* data = GetAdvModeData();
  const AdvRanges& r = m_ranges;
  const CRect main = MainArea(m_indexRect, true);
  const CRect bars = BarArea(m_indexRect);
  const int last = MinuteSlots() - 1;
  // Without a valid index quote the range has no height (no span): nothing to place the lines or bars on.
  if (!HasHeight(r.indexMin, r.indexMax) || m_percentSpan <= 0) return;
  CColorSet* colors = Colors();
  const int style = colors != nullptr ? colors->GetActiveStyle() : 0;
  const int width = std::max(data->GetLineWidth(), 1);
  const int refY = ValueToY(r.indexRef, r.indexMin, r.indexMax, main.top, main.bottom);
  // The reference is held in hundredths, so 1023450 becomes 10234.5. It stands in for the previous
  // minute when the first minute's change is computed.
  const double reference0 = m_indexKey->GetField(kFieldReference) == kMissingInt
                                ? 0
                                : m_indexKey->GetField(kFieldReference) / kDrawHundredths;
  for (int line = 0; line < 2; ++line) {
    const COLORREF colour = line == 0 ? Color(style == kColourStyleOne || style == kColourStyleTwo ? kColorSecond : kColorMinuteLine)
                                      : Color(kColorFirst);
    CPen pen(PS_SOLID, line == 0 ? width : (width > 1 ? width - 1 : width), colour);
    CPen* oldPen = dc->SelectObject(&pen);
    bool started = false;
    int lastY = 0;
    for (int i = 0; i < static_cast<int>(m_minutes.size()); ++i) {
      const AdvMinute& m = m_minutes[static_cast<size_t>(i)];
      const double v = line == 0 ? m.line0 : m.line1;
      // Written as a negated test so that NaN is skipped along with zero and negative values. i
      // still advances, so the later minutes keep their places on the axis.
      if (!(v > 0)) continue;
      const int px = PointToX(i, 0, last, m_indexRect.left, m_indexRect.right);
      if (line == 0) {
        // MoveTo returns the previous pen position, which is where the line has got to. The bars
        // and strokes move the pen, and the position is restored after them so the line continues
        // unbroken.
        const CPoint resume = dc->MoveTo(px, 0);
        CPen bar(PS_SOLID, 1, Color(kColorFirst));
        CPen* oldBar = dc->SelectObject(&bar);
        if (px > 0 && HasHeight(0, r.indexBarMax)) {
          dc->MoveTo(px, ValueToY(m.amount, 0, r.indexBarMax, bars.top, bars.bottom));
          dc->LineTo(px, m_indexRect.bottom - 1);
        }
        const double delta = v - (i == 0 ? reference0 : m_minutes[static_cast<size_t>(i - 1)].line0);
        // The change is measured against the room on its own side of the reference, so rises and
        // falls are scaled separately when the range is uneven.
        const double room = delta > 0 ? r.indexMax - r.indexRef : r.indexRef - r.indexMin;
        if (room > 0 && delta != 0) {
          // The cast cuts off before the multiplication, so lengths come in steps of 5. With a
          // room of 200 and a main height of 200, a change of 6 gives 3 and then 15 pixels, while
          // a change of 1 gives 0 and no stroke.
          int length = kStrengthScale * static_cast<int>(delta / room * (main.Height() / 2));
          // The pixels between the reference line and the area's edge on the side of the change,
          // which keeps the stroke within the main area.
          const int cap = delta > 0 ? refY - main.top - 1 : main.bottom - refY - 1;
          length = std::clamp(length, -cap, cap);
          // Shortens the stroke by one pixel towards zero, whichever its sign: 15 becomes 14 and
          // -5 becomes -4.
          length += length > 0 ? -1 : (length < 0 ? 1 : 0);
          CPen strength(PS_SOLID, 1, Color(delta > 0 ? kColorRise : kColorFall));
          dc->SelectObject(&strength);
          // The stroke starts one pixel off the reference line so as not to cover it. A negative
          // length makes from - length point downwards: with refY = 200, a length of 14 runs from
          // 199 to 185 and -14 from 201 to 215.
          const int from = delta > 0 ? refY - 1 : refY + 1;
          if (length != 0) {
            dc->MoveTo(px, from);
            dc->LineTo(px, from - length);
          }
          // The strength pen is destroyed at the end of this block, so another pen has to be
          // selected first.
          dc->SelectObject(&bar);
        }
        dc->SelectObject(oldBar);
        dc->MoveTo(resume);
      }
      const int py = ValueToY(v, r.indexMin, r.indexMax, main.top, main.bottom);
      if (!started) {
        dc->MoveTo(px, py);
        started = true;
      } else if (lastY >= main.top && lastY <= main.bottom) {
        dc->LineTo(px, py);
      } else {
        dc->MoveTo(px, py);
      }
      lastY = py;
    }
    dc->SelectObject(oldPen);
  }
}

void CAdvPaneWnd::DrawTimeLabels(CDC* dc) {
  CAdvModeData* data = GetAdvModeData();
  CFontRef font0 = data->GetFontRef(kDrawTextFont);
  CFontRef font1 = data->GetFontRef(kDrawDigitFont);
  if (!font0 || !font1) return;
  CRect client;
  GetClientRect(&client);
  const int last = MinuteSlots() - 1;
  int start0 = 0, end0 = 0;
  if (!SessionMinutes(m_indexKey, 0, &start0, &end0)) return;
  int before = 0;  // the minutes of the sessions before this one
  // Chosen so that the first label passes the spacing test even when its box starts at 0.
  int lastRight = -kTimeLabelGap - 1;
  CFont* old = dc->SelectObject(&font0->GetFont());
  dc->SetTextColor(Color(adv::kColorTimeLabel));
  dc->SetBkMode(TRANSPARENT);
  for (int session = 0; session < 2; ++session) {
    int start = 0, end = 0;
    if (!SessionMinutes(m_indexKey, session, &start, &end)) continue;
    // Starts at the first full hour not before the session's start: 525 (8:45) gives 9. An end of
    // 810 (13:30) gives 13 as the last hour.
    for (int hour = (start + kDrawMinutesPerHour - 1) / kDrawMinutesPerHour; hour <= end / kDrawMinutesPerHour; ++hour) {
      // Uses the same slots as MinuteSlots and the minute lines, so 9:00 in a session starting at
      // 8:45 lies at slot 15.
      const int slot = before + hour * kDrawMinutesPerHour - start;
      const int x = PointToX(slot, 0, last, m_indexRect.left, m_indexRect.right);
      const std::string text = StrFormat("%d:00", hour);
      // The wider of the two fonts sets the box, although the text is drawn in the text font.
      const int w = std::max(font0->CalcTextSize(dc, text).cx, font1->CalcTextSize(dc, text).cx);
      CRect box(x - w / 2, client.bottom - kTimeLabelBottom - font0->GetHeight(), x - w / 2 + w,
                client.bottom - kTimeLabelBottom);
      // A label that comes too close to the previous one or passes the chart's right edge is left
      // out, but its grid line is still drawn.
      if (box.left > lastRight + kTimeLabelGap && box.right < m_indexRect.right) {
        dc->DrawText(text, &box, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        lastRight = box.right;
      }
      if (x != m_indexRect.left + 1 && x != m_indexRect.right - 1)
        CDrawFunc::DrawArtLine(dc, CPoint(x, m_indexRect.top + 1), CPoint(x, m_indexRect.bottom - 1), kArtPatternDot,
                               Color(adv::kColorGrid), Color(CLR_BACKGROUND));
    }
    // The next session begins at the slot where this one ends. If one ends at 12:00 and the next
    // starts at 13:00, both hours fall on the same x and the spacing test keeps the first label.
    before += end - start;
  }
  dc->SelectObject(old);
}

// ---- the title line -----------------------------------------------------------------------------------------------

namespace {

// Parts left empty are skipped when the line is put together, so a view fills in just what it
// shows.
struct TitleParts {
  std::string name, time, label1, value1, unit, label2, value2;
};

}  // namespace

// Composes the whole title as one string in a fixed order: name, time, first label, value, unit,
// second label, value. DrawTitle takes this string apart again by the name's length and the
// labels, so a change to the order or the separators has to be made in both.
std::string CAdvPaneWnd::GetTitleLineText() {
  CAdvModeData* data = GetAdvModeData();
  AdvKinds k;
  if (data == nullptr || !GetTickKinds(&k)) return std::string();
  const int advId = data->GetAdvID();
  TitleParts t;
  t.name = LoadString(kIdsViewNameBase + static_cast<UINT>(advId));
  int decimals = 2;
  bool percent = false;
  double divisor = 1;
  if (advId == 2 || advId == 6) {
    t.label1 = LoadString(kIdsLabelBuy);
    t.label2 = LoadString(kIdsLabelSell);
    percent = true;
  } else if (advId >= 3 && advId <= 5) {
    t.label1 = LoadString(kIdsLabelRising);
    t.label2 = LoadString(kIdsLabelFalling);
    percent = true;
  } else if (advId == 7 || advId == 8) {
    t.unit = LoadString(kIdsUnitVolume);
    divisor = kDrawTenThousandths;
  } else if (advId == 9 || advId == 10) {
    t.unit = LoadString(kIdsUnitCount);
    decimals = 0;
  }
  const std::string none = " -- ";
  auto indexTime = [&](int kind) {
    const int n = m_indexKey != nullptr ? m_indexKey->GetTickCurrentIndex(kind) : 0;
    if (n <= 0) return none;
    std::string text;
    m_indexKey->GetTickFieldString(kind, n - 1, kTickFieldTime, text);
    return text.empty() ? none : text;
  };
  // A value that is not positive, or is NaN, shows as dashes without a percent sign. Otherwise the
  // divisor is applied before rounding: 1234567 in a volume view becomes 123.46.
  auto valueText = [&](double v) {
    if (!(v > 0)) return std::string("--");
    return StrFormat(" %.*f", decimals, v / divisor) + (percent ? "%" : "");
  };
  if (m_indexKey == nullptr) {
    t.time = none;
  } else if (IsMinuteView(advId)) {
    // The minute views take time and value from the index's second tick kind; the breadth views
    // below use the first kind for the time.
    t.time = indexTime(k.index1);
    const int n = m_indexKey->GetTickCurrentIndex(k.index1);
    const int v = n > 0 ? m_indexKey->GetTickField(k.index1, n - 1, kFieldLast) : kMissingInt;
    t.value1 = valueText(v == kMissingInt ? 0 : v / kDrawHundredths);
    // An index without ticks of its second kind is read from its newest minute record.
    if (n <= 0 && !m_minutes.empty()) {
      t.time = TimeText(m_minutes.back().time);
      t.value1 = valueText(m_minutes.back().line1);
    }
  } else if (m_breadthKey == nullptr) {
    t.time = none;
  } else {
    const bool noTicks = m_breadthKey->GetTickCurrentIndex(k.breadth0) <= 0 &&
                         m_breadthKey->GetTickCurrentIndex(k.breadth1) <= 0;
    // The newest sample, or index 0 when there are none; the size checks below then turn an empty
    // vector into 0.
    const int point = std::max(m_breadthPoints - 1, 0);
    // Before the open, or while neither breadth kind has ticks, there is no sample time to show,
    // so the index's newest tick supplies it.
    if (noTicks || IsPreOpen())
      t.time = indexTime(k.index0);
    else
      t.time = TimeText(static_cast<size_t>(point) < m_sampleTimes.size() ? m_sampleTimes[static_cast<size_t>(point)] : 0);
    const double a = static_cast<size_t>(point) < m_breadthA.size() ? m_breadthA[static_cast<size_t>(point)] : 0;
    const double b = static_cast<size_t>(point) < m_breadthB.size() ? m_breadthB[static_cast<size_t>(point)] : 0;
    t.value1 = valueText(a);
    if (!t.label2.empty()) t.value2 = valueText(b);
    // Without a positive first value the time would belong to nothing, so it is replaced too,
    // wherever it came from.
    if (!(a > 0)) t.time = none;
  }
  std::string text = t.name + " " + t.time;
  for (const std::string* part : {&t.label1, &t.value1, &t.unit, &t.label2, &t.value2})
    if (!part->empty()) text += " " + *part;
  return text;
}

void CAdvPaneWnd::DrawTitle(CDC* dc, const CRect& rect) {
  CAdvModeData* data = GetAdvModeData();
  CFontRef large0 = data->GetLargerFontRef(kDrawTextFont);
  CFontRef large1 = data->GetLargerFontRef(kDrawDigitFont);
  if (!large0 || !large1) return;
  const int advId = data->GetAdvID();
  // Starts as authorised, so a missing key or stock manager leaves the title in its normal
  // colours.
  int authorised = 1;
  if (m_breadthKey != nullptr && g_pStockMgr != nullptr)
    g_pStockMgr->IsAuthorizedSymbol(m_breadthKey->GetSymbolID(), &authorised);
  // Also true when the two colours are equal: the marking could not be seen then, and the series
  // colours are kept.
  const bool plain = m_breadthKey == nullptr || authorised != 0 || Color(CLR_SYMBOL_NOT_ENTITLED) == Color(CLR_TEXT);
  const COLORREF text = Color(plain ? CLR_TEXT : CLR_SYMBOL_NOT_ENTITLED);
  // The title's parts, as GetTitleLineText composes them: name, time, then label, value and unit of each series.
  const std::string whole = GetTitleLineText();
  std::vector<std::string> words;
  const std::string name = LoadString(kIdsViewNameBase + static_cast<UINT>(advId));
  // Cuts off the name and the one space after it. This works because GetTitleLineText begins with
  // the same resource string; an empty title leaves nothing to draw after the name.
  std::string rest = whole.size() > name.size() ? whole.substr(name.size() + 1) : std::string();
  // A third of the spare width, limited to 0 to 8 pixels: a 400-pixel line with 385 pixels of text
  // gives 5. Text too wide for the line gets no gap.
  const int gap = std::clamp((rect.Width() - large1->CalcTextSize(dc, whole).cx) / 3, 0, kMaxGap);
  dc->SetBkMode(TRANSPARENT);
  int x = rect.left;
  auto draw = [&](const std::string& s, CFontRef& font, COLORREF colour) {
    const int w = font->CalcTextSize(dc, s).cx;
    // A part that does not fit is not drawn at all, and false tells the caller to stop, so later
    // parts cannot appear without the earlier ones.
    if (x + w > rect.right) return false;
    CFont* old = dc->SelectObject(&font->GetFont());
    dc->SetTextColor(colour);
    CRect box(x, rect.top, x + w, rect.bottom);
    dc->DrawText(s, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc->SelectObject(old);
    x += w + gap;
    return true;
  };
  if (!draw(name, large0, text)) return;
  // The time, then the values: the text after the name, each part in its font, while it fits.
  const bool twoLabels = IsRatioView(advId);
  const COLORREF first = plain && twoLabels ? Color(kColorFirst) : text;
  const COLORREF second = plain && twoLabels ? Color(kColorSecond) : text;
  if (twoLabels) {
    const std::string label1 = LoadString(advId == 2 || advId == 6 ? kIdsLabelBuy : kIdsLabelRising);
    const std::string label2 = LoadString(advId == 2 || advId == 6 ? kIdsLabelSell : kIdsLabelFalling);
    // The second label is searched for after the first one, so text shared by the two cannot match
    // at the same place.
    const size_t p1 = rest.find(label1), p2 = rest.find(label2, p1 == std::string::npos ? 0 : p1 + label1.size());
    // If the labels cannot be found, the text is still shown in one piece, without the series
    // colours.
    if (p1 == std::string::npos || p2 == std::string::npos) {
      draw(rest, large1, text);
      return;
    }
    if (!draw(rest.substr(0, p1), large1, text)) return;
    // The two label parts carry the colours of the series they describe, so the title also serves
    // as the chart's legend.
    if (!draw(rest.substr(p1, p2 - p1), large0, first)) return;
    draw(rest.substr(p2), large0, second);
    return;
  }
  draw(rest, large1, text);
}
