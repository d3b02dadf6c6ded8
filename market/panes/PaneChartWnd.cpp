/*
 * Draws the minute chart in two stages: a rebuild computes the price range, grid prices and label
 * width, and painting lays out the window and draws from those stored results. A symbol change or
 * a quote rebuilds the scale and repaints the whole window. New minutes go through UpdateForTicks,
 * which, while the range holds, returns a narrow strip and caches the minute from which
 * FirstTickToDraw lets the line start. RebuildScale binds the calculators to the owner's key and
 * mode data and reads the sessions before it computes the range. Paint records what it drew in
 * m_drawn.
 */
#include "market/panes/PaneChartWnd.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/PriceGrid.h"
#include "tick/hkchart/TickChartHKLines.h"

namespace {

constexpr int kColorBack = 20, kColorChart = 41, kColorFrame = 70, kColorGrid = 73, kColorHour = 74;
constexpr int kColorReference = 90, kColorRising = 76, kColorFalling = 77, kColorFlat = 78;
// The chart setting that leaves out the flat piece at the reference before the first session.
constexpr int kChartNoStub = 3;
// A grid row this close to the price area's top, or to the reference row, is left out.
constexpr int kGridTopGap = 3, kGridReferenceGap = 2;
// The strip a new minute repaints reaches this far right of its column, and the column before it is found this
// far left of it.
constexpr int kStripRightReach = 2, kStripLeftReach = 2;

// Minutes without a valid time can occur, so the loops that walk backwards test the result with
// IsValidDaySeconds before they turn it into a column.
int MinuteTime(const CStockKey& key, int i) {
  return key.GetTickField(chartcalc::kFreqMinutes, i, kTickFieldTime);
}

}  // namespace

// ---- The scale ---------------------------------------------------------------------------------------------------

void CPaneChartWnd::ResetScale() {
  // A range of 0 to 0 means there is none: DrawPriceScale and DrawPriceData both return early on
  // it. The cached minute goes too, because its column belonged to the old scale.
  m_top = m_bottom = 0;
  m_cacheIndex = -1;
  m_cacheX = 0;
}

void CPaneChartWnd::BindHelpers(CStockKey* key, CTickModeData* data) {
  m_time.SetData(key, data);
  m_price.SetData(key, data);
  m_rect.SetData(key, data);
  m_font.SetData(key, data);
}

void CPaneChartWnd::ReadSessions() {
  int start[3] = {-1, -1, -1}, end[3] = {-1, -1, -1};
  // When the sessions can't be read, whatever was partly filled in is set back to -1, so the map
  // never receives a mix of known and unknown times.
  if (!m_time.GetSessions3(start, end))
    for (int i = 0; i < 3; ++i) start[i] = end[i] = -1;
  for (int i = 0; i < 3; ++i) {
    m_start[i] = start[i];
    m_end[i] = end[i];
  }
  m_map.SetSessions3(start[0], start[1], start[2], end[0], end[1], end[2]);
  // The price calculator is handed the map again after each change of sessions, so its range is
  // worked out over the same sessions that place the minutes.
  m_price.SetMap(m_map);
}

void CPaneChartWnd::RebuildScale() {
  ResetScale();
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  BindHelpers(key, data);
  ReadSessions();
  // Without a key or mode data the range stays 0 to 0. Old label prices and width may remain, but
  // Paint stops before using them.
  if (key == nullptr || data == nullptr) return;
  int changed = 0;
  m_price.CalcRange(changed, nullptr);
  m_price.CalcLabels(nullptr, this);
  m_price.CalcLabelWidth(nullptr);
  m_price.GetRange(m_top, m_bottom);
  m_price.GetLabels(m_labels);
  m_labelWidth = m_price.GetLabelWidth();
}

// ---- The owner's calls -------------------------------------------------------------------------------------------

void CPaneChartWnd::OnSymbolChanged() {
  // Outside a tick pane (the mini-trade quote window) nobody else brings the key's minutes.
  if (CStockKey* key = GetStockKey()) key->UpdateTick(chartcalc::kFreqMinutes, 0, 0);
  // Must follow the tick request above, as the rebuild takes its range from the minutes the key
  // holds at this moment.
  RebuildScale();
  Invalidate();
}

void CPaneChartWnd::OnActivateChild(int flag) {
  // Becoming active is treated like a new symbol, so the minutes are requested and the scale
  // rebuilt; a zero flag does nothing.
  if (flag != 0) OnSymbolChanged();
}

void CPaneChartWnd::RedrawNow() {
  RebuildScale();
  Invalidate();
  // Paints at once instead of waiting for the next paint message.
  UpdateWindow();
}

void CPaneChartWnd::OnSize(UINT type, int cx, int cy) {
  CPaneChildWnd::OnSize(type, cx, cy);
  // The owner repaints the grid after a size change.
  RebuildScale();
}

void CPaneChartWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0 || GetStockKey() == nullptr) return;
  const CRect dirty = ApplyNotify(type);
  // FALSE skips erasing the background, since Paint fills the whole client area itself.
  if (!dirty.IsRectEmpty()) InvalidateRect(&dirty, FALSE);
}

// Expects a non-null key, which OnDataNotify has checked. An empty result means that nothing is
// repainted.
CRect CPaneChartWnd::ApplyNotify(int type) {
  CStockKey* key = GetStockKey();
  CRect client;
  GetClientRect(&client);
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
      RebuildScale();
      return client;
    case kHqsQuote:
      if (GetModeData() == nullptr) return CRect();
      RebuildScale();
      return client;
    case kHqsQuoteOrTick:
    case kHqsTick:
      // Ticks are the one case that can end in a partial repaint; the list quote below rebuilds
      // everything even for the same minute update.
      return key->IsTickUpdated(chartcalc::kFreqMinutes) ? UpdateForTicks() : CRect();
    case kHqsListQuote:
      if (!key->IsTickUpdated(chartcalc::kFreqMinutes)) return CRect();
      RebuildScale();
      return client;
    default:
      return CRect();
  }
}

CRect CPaneChartWnd::UpdateForTicks() {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr) return CRect();
  // The sessions are not read again here, so columns are computed with the map as the last rebuild
  // or paint left it.
  BindHelpers(key, data);
  int changed = 0;
  if (!m_price.CalcRange(changed, nullptr)) return CRect();
  CRect client;
  GetClientRect(&client);
  // A changed range moves the rows of the whole line, so labels and their width are computed anew
  // and the full client area is returned.
  if (changed != 0) {
    m_price.CalcLabels(nullptr, this);
    m_price.CalcLabelWidth(nullptr);
    m_price.GetRange(m_top, m_bottom);
    m_price.GetLabels(m_labels);
    m_labelWidth = m_price.GetLabelWidth();
    return client;
  }
  CTickChartCalcRect::Rects r;
  if (!Layout(nullptr, r)) return CRect();
  const CRect plot = PlotArea(r.chart);
  const int n = key->GetTickCurrentIndex(chartcalc::kFreqMinutes);
  // The current index is used as a count: the newest minute is n - 1, and with none there is no
  // strip.
  if (n <= 0) return CRect();
  const int last = MinuteX(*key, plot, n - 1);
  // The column before the newest one starts the strip; the one before that is where the repaint's walk begins.
  int left = -1;
  int i = n - 1;
  for (; i >= 0; --i) {
    if (!IsValidDaySeconds(MinuteTime(*key, i))) continue;
    const int x = MinuteX(*key, plot, i);
    // Minutes in the newest column or the one directly beside it are passed over. With the newest
    // at x = 200, a minute at 199 is skipped and one at 198 starts the strip.
    if (x < last - 1) {
      left = x;
      break;
    }
  }
  // Cleared first, so that when no earlier minute qualifies below, the next paint walks from
  // minute 0.
  m_cacheIndex = -1;
  m_cacheX = plot.left;
  if (left < 0) {
    left = plot.left;
  } else {
    for (int j = i - 1; j >= 0; --j) {
      if (!IsValidDaySeconds(MinuteTime(*key, j))) continue;
      const int x = MinuteX(*key, plot, j);
      // The walk has to begin outside the strip, or the segment that enters it from the left would
      // be missing. With the strip starting at 198, a minute at 196 is still too close and one at
      // 195 is cached.
      if (x < left - kStripLeftReach) {
        m_cacheIndex = j;
        m_cacheX = x;
        break;
      }
    }
  }
  return CRect(std::max(static_cast<int>(plot.left), left), plot.top,
               std::min(last + kStripRightReach, static_cast<int>(plot.right)), plot.bottom);
}

// ---- Layout ------------------------------------------------------------------------------------------------------

bool CPaneChartWnd::Layout(CDC* dc, CTickChartCalcRect::Rects& r) const {
  // Works on a copy, so the label width can be set in a const method. UpdateForTicks calls this
  // without a device context, Paint with one.
  CTickChartCalcRect layout = m_rect;
  layout.SetPriceLabelWidth(m_labelWidth);
  CRect client;
  GetClientRect(&client);
  if (!layout.CalcRects(dc, client, r) || r.chart.IsRectEmpty()) return false;
  // No volume here: the price area takes the whole chart and its labels reach down to the time axis.
  r.volume.SetRectEmpty();
  r.volumeLabels.SetRectEmpty();
  r.price = r.chart;
  if (!r.priceLabels.IsRectEmpty() && !r.timeAxis.IsRectEmpty()) r.priceLabels.bottom = r.timeAxis.top;
  return true;
}

CRect CPaneChartWnd::PlotArea(const CRect& chart) const {
  CRect plot = chart;
  const CTickModeData* data = GetModeData();
  // The hour marks, the strip and the line take their columns from this same inset, which keeps
  // them aligned. A chart area from 0 to 300 gives a plot from 10 to 300.
  if (data == nullptr || data->GetChart() != kChartNoStub) plot.left += kStubWidth;
  return plot;
}

int CPaneChartWnd::MinuteX(const CStockKey& key, const CRect& plot, int index) const {
  return m_map.TimeToX(plot, MinuteTime(key, index));
}

int CPaneChartWnd::FirstTickToDraw(const CStockKey& key, const CRect& clip, const CRect& plot) const {
  // Without a cached minute, or when the clip is at least as wide as the plot, the line is walked
  // from the first minute.
  if (m_cacheIndex < 0 || clip.Width() >= plot.Width()) return 0;
  // The cached minute lies left of the clip, so starting there still covers the segment that
  // crosses the clip's left edge.
  if (m_cacheX < clip.left) return m_cacheIndex;
  // The clip reaches further left than the strip the cache was made for, so the walk goes back
  // from the cached minute until one lies outside it.
  for (int i = m_cacheIndex - 1; i >= 0; --i) {
    if (!IsValidDaySeconds(MinuteTime(key, i))) continue;
    if (MinuteX(key, plot, i) < clip.left - kStripLeftReach) return i;
  }
  return 0;
}

// ---- Painting ----------------------------------------------------------------------------------------------------

void CPaneChartWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || GetColorSet() == nullptr) return;
  PaintThroughHostDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    // An empty clip stands for the whole window; passed on unchanged, it would make DrawPriceData
    // leave out the line.
    Paint(target, client, clip.IsRectEmpty() ? client : clip);
  });
}

void CPaneChartWnd::DrawBackground(CDC* dc, int /*scale*/) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // With the client area as clip, a cached minute is ignored and the line is drawn from its
  // beginning.
  Paint(dc, client, client);
}

void CPaneChartWnd::Paint(CDC* dc, const CRect& client, const CRect& clip) {
  // Cleared before the early returns, so a paint that stops halfway doesn't leave the previous
  // paint's labels and line on record.
  m_drawn = Drawn{};
  m_drawn.clip = clip;
  CColorSet* colours = GetColorSet();
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (colours == nullptr) return;
  dc->FillSolidRect(client, colours->GetColor(kColorBack));
  if (key == nullptr || data == nullptr) return;
  // The helpers follow the owner's symbol; the range and the labels stay as the last rebuild left them.
  BindHelpers(key, data);
  ReadSessions();
  CTickChartCalcRect::Rects r;
  if (!Layout(dc, r)) return;
  m_drawn.rects = r;
  dc->FillSolidRect(r.chart, colours->GetColor(kColorChart));
  const CFontRef font = m_font.GetChartFont();
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  DrawTimeAxis(dc, r);
  DrawPriceScale(dc, r);
  DrawFrames(dc, r);
  // Drawn last, so the price line lies over the grid, the reference line and the frame. The clip
  // shortens just this step; the others draw in full.
  DrawPriceData(dc, r, clip);
  if (old != nullptr) dc->SelectObject(old);
}

void CPaneChartWnd::DrawFrames(CDC* dc, const CTickChartCalcRect::Rects& r) {
  const COLORREF frame = GetColorSet()->GetColor(kColorFrame);
  // The same colour for both edge pairs gives a plain frame instead of a raised one.
  dc->Draw3dRect(r.price.IsRectEmpty() ? r.chart : r.price, frame, frame);
  m_drawn.framed = true;
}

void CPaneChartWnd::DrawTimeAxis(CDC* dc, const CTickChartCalcRect::Rects& r) {
  CSize zero;
  // The height of a sample digit sets the size of the hour marks, so without a measurement the
  // axis is left out.
  if (r.timeAxis.IsRectEmpty() || !m_font.MeasureText(dc, chartcalc::kSampleDigit, zero)) return;
  const CColorSet* colours = GetColorSet();
  auto width = [&](const std::string& s) {
    CSize size;
    return m_font.MeasureText(dc, s, size) ? static_cast<int>(size.cx) : 0;
  };
  const std::vector<CTickChartHKPaint::HourMark> marks =
      CTickChartHKPaint::HourMarks(m_map, PlotArea(r.chart), r.timeAxis, zero.cy, width, chartcalc::kMaxSessions);
  CTickChartHKPaint::DrawHourMarks(dc, marks, r.chart, zero.cy,
                                   {colours->GetColor(kColorHour), colours->GetColor(kColorBack),
                                    colours->GetColor(kColorGrid)});
  for (const CTickChartHKPaint::HourMark& mark : marks)
    if (mark.labelled) m_drawn.hours.push_back(mark.hour);
}

std::string CPaneChartWnd::LabelText(int price, bool percent) const {
  const CStockKey* key = GetStockKey();
  if (percent) {
    const int reference = CTickChartCalcPrice::GetRefPrice(key);
    // The empty text makes DrawPriceScale skip the label, while its grid line can still be drawn.
    if (IsMissingOrZero(reference) || IsMissingOrZero(price)) return std::string();
    return chartcalc::PriceChangeRatioText(price, reference);
  }
  if (price == kMissingInt) return "--";
  std::string text;
  if (m_price.IsIndexLike()) m_price.FormatIndexPrice(price, text, false);
  else text = chartcalc::PriceText(key->GetAttr(), price, 0);
  return text;
}

void CPaneChartWnd::DrawPriceScale(CDC* dc, const CTickChartCalcRect::Rects& r) {
  const CStockKey* key = GetStockKey();
  const int reference = CTickChartCalcPrice::GetRefPrice(key);
  HKPriceMapping m;
  // Labels and grid depend on the reference price, so without one the whole scale is left out.
  if ((m_top == 0 && m_bottom == 0) || r.price.IsRectEmpty() || IsMissingOrZero(reference) ||
      !m_price.GetPriceMapping(r.price, m.upper, m.lower, m.top, m.bottom, m.reference, m.single))
    return;
  const CColorSet* colours = GetColorSet();
  const COLORREF back = colours->GetColor(kColorBack);
  CRect upper, lower;
  int row = 0;
  if (!m_price.CalcSplit(reference, r.price, upper, lower, row)) return;
  CDrawFunc::DrawArtLine(dc, CPoint(r.price.left + 1, row), CPoint(r.price.right, row), kArtPatternDash,
                         colours->GetColor(kColorReference), back);
  m_drawn.referenceY = row;
  bool percent = false;
  m_price.IsPercentLabel(percent);
  // The limit prices are told by their price text, also where the labels show the change in percent.
  auto limitText = [&](int field) {
    const int price = key->GetField(field);
    return IsMissingOrZero(price) ? std::string() : LabelText(price, false);
  };
  const std::string upText = limitText(kFieldLimitUp), downText = limitText(kFieldLimitDown);
  CSize zero;
  m_font.MeasureText(dc, chartcalc::kSampleDigit, zero);
  const bool indexLike = m_price.IsIndexLike();
  for (int price : m_labels) {
    // Skips zero entries and prices outside the current range.
    if (price == 0 || price < m_bottom || price > m_top) continue;
    const int y = CTickChartMap::ValueToY(price, m.upper, m.lower, m.reference, m.top, m.bottom, m.single);
    const CTickChartHKPaint::LabelColours c =
        CTickChartHKPaint::PriceLabelColours(LabelText(price, false), upText, downText, price, reference);
    const std::string text = LabelText(price, percent);
    if (!text.empty() && !r.priceLabels.IsRectEmpty()) {
      // Centres the label on its row and keeps the full text height despite the integer halving: y
      // = 100 with height 11 gives 95 to 106.
      CRect cell(r.priceLabels.left, y - zero.cy / 2, r.priceLabels.right, y - zero.cy / 2 + zero.cy);
      CSize size;
      m_font.MeasureText(dc, text, size);
      // The background is only as wide as the text and is held inside the cell: in a cell from 0
      // to 40, a text 25 wide starts at 15 and one 50 wide at 0.
      const CRect box(std::max(cell.left, cell.right - static_cast<int>(size.cx)), cell.top, cell.right, cell.bottom);
      const int saved = dc->SaveDC();
      dc->IntersectClipRect(r.priceLabels);
      dc->FillSolidRect(box, colours->GetColor(c.back));
      dc->SetTextColor(colours->GetColor(c.text));
      dc->SetBkColor(colours->GetColor(c.back));
      dc->DrawText(text, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
      // Undoes the clip along with the text colours; otherwise the grid line drawn next would be
      // cut to the label area.
      dc->RestoreDC(saved);
      m_drawn.labels.push_back({price, y, c.text, c.back, text});
    }
    // With the reference at row 100, a grid line at 102 is left out and one at 103 is drawn; for
    // index-like symbols 101 is already far enough.
    const bool apart = indexLike ? y != row : std::abs(y - row) > kGridReferenceGap;
    if (price != reference && apart && y > r.price.top + kGridTopGap)
      CDrawFunc::DrawArtLine(dc, CPoint(r.price.left + 1, y), CPoint(r.price.right, y), kArtPatternDot,
                             colours->GetColor(kColorGrid), back);
  }
}

void CPaneChartWnd::DrawPriceData(CDC* dc, const CTickChartCalcRect::Rects& r, const CRect& clip) {
  const CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  HKPriceMapping m;
  if ((m_top == -1 || m_bottom == -1) || (m_top == 0 && m_bottom == 0) || r.price.IsRectEmpty() ||
      clip.IsRectEmpty() || !m_price.GetPriceMapping(r.price, m.upper, m.lower, m.top, m.bottom, m.reference, m.single))
    return;
  const CColorSet* colours = GetColorSet();
  const bool directed = m_price.IsDirectionColored();
  const int width = data->GetLineWidth();
  CPen flat(PS_SOLID, width, colours->GetColor(kColorFlat));
  // Without direction colouring the three pens share one colour, so the segments' directions make
  // no visible difference.
  CPen rising(PS_SOLID, width, colours->GetColor(directed ? kColorRising : kColorFlat));
  CPen falling(PS_SOLID, width, colours->GetColor(directed ? kColorFalling : kColorFlat));
  CPen* old = dc->SelectObject(&flat);
  const CPoint start(m_map.TimeToX(r.price, m_map.GetStart(0)),
                     CTickChartMap::ValueToY(m.reference, m.upper, m.lower, m.reference, m.top, m.bottom, m.single));
  const CRect plot = PlotArea(r.price);
  if (plot.left != r.price.left) {
    const CPoint stubEnd(start.x + kStubWidth, start.y);
    dc->MoveTo(start);
    dc->LineTo(stubEnd);
    m_drawn.line.push_back({start, stubEnd, CTickChartHKPaint::Pen::Flat});
    // The mapping areas move right by the stub's width as well, so that they start where the plot
    // does.
    m.upper.left += kStubWidth;
    m.lower.left += kStubWidth;
  }
  CTickChartHKPaint::PriceLineBuilder line(m_map, plot, m, m.reference, chartcalc::kFreqMinutes, kMinuteFieldClose);
  m_drawn.firstTick = FirstTickToDraw(*key, clip, plot);
  // The skip has to come before Extend, which builds the segments from the key's minutes.
  line.SkipTo(m_drawn.firstTick);
  line.Extend(*key);
  for (const CTickChartHKPaint::Segment& s : line.Segments()) {
    dc->SelectObject(s.pen == CTickChartHKPaint::Pen::Rising    ? &rising
                     : s.pen == CTickChartHKPaint::Pen::Falling ? &falling
                                                                 : &flat);
    // Each segment is drawn from its own start point, so the pen can change between segments.
    dc->MoveTo(s.from);
    dc->LineTo(s.to);
    m_drawn.line.push_back(s);
  }
  // The old pen goes back before the three local pens end with this method, because a pen must not
  // be deleted while selected.
  dc->SelectObject(old);
}
