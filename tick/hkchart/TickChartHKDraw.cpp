// The Hong Kong module chart's painting: the background and chart area, the hour marks of the time axis, the
// price scale with its reference line, the volume scale, the minute volume bars, the benchmark lines and the price
// line, then the drawing tools, into the panes' off-screen picture and one copy to the screen.

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/PriceGrid.h"
#include "tick/hkchart/HKChartConstants.h"
#include "tick/hkchart/TickChartHKLines.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/hkchart/TickChartHKPaint.h"

using namespace hkchart;

namespace {

// Without a colour set every index gives 0, which is black, so callers can paint without testing
// the pointer themselves.
COLORREF Colour(const CColorSet* colours, int index) { return colours != nullptr ? colours->GetColor(index) : 0; }

// A dotted line across a panel at a row, from its left edge + 1.
void DottedRow(CDC* dc, const CRect& panel, int y, BYTE pattern, COLORREF line, COLORREF back) {
  CDrawFunc::DrawArtLine(dc, CPoint(panel.left + 1, y), CPoint(panel.right, y), pattern, line, back);
}

}  // namespace

// Works on a copy of m_rect, so the label widths put in for this calculation do not reach the
// member. The widths come from m_shown and must be up to date there before the layout is asked
// for. An empty chart area counts as failure, like a failed calculation.
bool CTickChartHKModuleWnd::GetLayout(CTickChartCalcRect::Rects& rects) const {
  CTickChartCalcRect layout = m_rect;
  layout.SetPriceLabelWidth(m_shown.priceLabelWidth);
  layout.SetVolumeLabelWidth(m_shown.volumeLabelWidth);
  CRect client;
  GetClientRect(&client);
  return layout.CalcRects(nullptr, client, rects) && !rects.chart.IsRectEmpty();
}

bool CTickChartHKModuleWnd::PriceMapping(const CRect& panel, HKPriceMapping& mapping) const {
  // Top and bottom both zero stand for no price range; the mapping is then left unfilled, so
  // callers must test the result before using it.
  if (m_shown.top == 0 && m_shown.bottom == 0) return false;
  return m_price.GetPriceMapping(panel, mapping.upper, mapping.lower, mapping.top, mapping.bottom, mapping.reference,
                                 mapping.single);
}

// Gives the text of a price label: the change against the reference price in percent mode,
// otherwise the price in index or stock format. Percent mode returns an empty string when either
// price is missing or zero, since there is no ratio to show.
std::string CTickChartHKModuleWnd::PriceLabelText(int price) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  bool percent = false;
  m_price.IsPercentLabel(percent);
  if (percent) {
    const int r = CTickChartCalcPrice::GetRefPrice(key);
    if (IsMissingOrZero(r) || IsMissingOrZero(price)) return std::string();
    return chartcalc::PriceChangeRatioText(price, r);
  }
  std::string text;
  if (m_price.IsIndexLike()) m_price.FormatIndexPrice(price, text, false);
  else text = chartcalc::PriceText(key->GetAttr(), price, 0);
  return text;
}

std::string CTickChartHKModuleWnd::VolumeText(int volume) const {
  const CStockKey* key = GetStockKey();
  std::string text;
  if (key == nullptr) return text;
  const CStockAttr& attr = key->GetAttr();
  double shown = 0;
  FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), text, volume, kTickFieldVolume,
                   key->GetField(kFieldPriceBase), key->GetField(kFieldTradeUnit), &shown, TRUE);
  return text;
}

void CTickChartHKModuleWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [this](CDC* target, const CRect&, const CRect&) { PaintAll(target, true); });
}

void CTickChartHKModuleWnd::DrawBackground(CDC* dc, int) { PaintAll(dc, false); }

// Paints back to front, so later steps cover earlier ones: scales and grids first, then the volume
// bars, the benchmark lines, the price line and the tools. With withTools the calculators are
// bound to the current key before the layout is taken; without it the picture uses whatever was
// bound and kept in m_shown before.
void CTickChartHKModuleWnd::PaintAll(CDC* dc, bool withTools) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const CColorSet* colours = GetColorSet();
  dc->FillSolidRect(client, Colour(colours, kColorBackground));
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (withTools) BindCalculators(key, data);
  CTickChartCalcRect::Rects r;
  if (data == nullptr || m_font.GetChartFont() == nullptr || !GetLayout(r)) {
    // Without a layout m_chartRect is emptied, so it does not keep the place of an earlier paint.
    m_chartRect.SetRectEmpty();
    return;
  }
  m_chartRect = r.chart;
  dc->FillSolidRect(r.chart, Colour(colours, kColorChart));
  const CFontRef font = m_font.GetChartFont();
  CFont* old = dc->SelectObject(&font->GetFont());
  DrawTimeAxis(dc, r);
  DrawPriceScale(dc, r);
  DrawVolumeScale(dc, r);
  DrawVolumeBars(dc, r);
  // The lines need a usable range: -1 in either bound rules it out, and so do two zeros. A top of
  // 500 with a bottom of 0 still passes.
  const bool ranged = !(m_shown.top == -1 || m_shown.bottom == -1) && !(m_shown.top == 0 && m_shown.bottom == 0);
  if (ranged && !r.price.IsRectEmpty()) {
    DrawBenchmarkLines(dc, r);
    DrawPriceLine(dc, r);
  }
  // The chart font goes out of the DC before the tools draw, so they start with the caller's font.
  dc->SelectObject(old);
  if (!withTools) return;
  if (CToolMgr* tools = GetToolMgr()) {
    // Keeps the tools' drawing inside the client; RestoreDC then drops the clip and whatever else
    // the tools changed in the DC's state.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(client);
    tools->TrackCurTool(this, dc, FALSE);
    dc->RestoreDC(saved);
  }
}

void CTickChartHKModuleWnd::DrawTimeAxis(CDC* dc, const CTickChartCalcRect::Rects& r) {
  const CColorSet* colours = GetColorSet();
  CSize zero;
  // The height of the sample digit sets the height of the hour marks, so the axis is left out when
  // it cannot be measured.
  if (!m_font.MeasureText(dc, chartcalc::kSampleDigit, zero)) return;
  auto width = [&](const std::string& text) {
    CSize size;
    // A text that cannot be measured counts as 0 wide.
    return m_font.MeasureText(dc, text, size) ? static_cast<int>(size.cx) : 0;
  };
  CTickChartHKPaint::DrawHourMarks(
      dc, CTickChartHKPaint::HourMarks(m_map, r.chart, r.timeAxis, zero.cy, width), r.chart, zero.cy,
      {Colour(colours, kColorHour), Colour(colours, kColorBackground), Colour(colours, kColorGrid)});
}

// Draws the reference line first, then for each price in m_shown.labels its text and, where there
// is room, a dotted grid line. The reference line needs only the split, so it appears even when
// the price mapping fails and the labels are left out.
void CTickChartHKModuleWnd::DrawPriceScale(CDC* dc, const CTickChartCalcRect::Rects& r) {
  const CStockKey* key = GetStockKey();
  const CColorSet* colours = GetColorSet();
  int split = 0, rule = 0;
  const int reference = CTickChartCalcPrice::GetRefPrice(key);
  if (key == nullptr || (m_shown.top == 0 && m_shown.bottom == 0) || !m_price.GetSplitKind(split, rule) ||
      IsMissingOrZero(reference) || r.price.IsRectEmpty())
    return;
  const COLORREF back = Colour(colours, kColorBackground);
  CRect upper, lower;
  int row = 0;
  if (!m_price.CalcSplit(reference, r.price, upper, lower, row)) return;
  DottedRow(dc, r.price, row, kPatternReference, Colour(colours, kColorReference), back);

  HKPriceMapping mapping;
  if (!PriceMapping(r.price, mapping)) return;
  const int limitUp = key->GetField(kFieldLimitUp);
  const int limitDown = key->GetField(kFieldLimitDown);
  // Used for the limits and for each label, so both sides of the comparison are formatted alike. A
  // missing limit gives an empty text.
  auto limitText = [&](int price) {
    if (IsMissingOrZero(price)) return std::string();
    std::string text;
    if (m_price.IsIndexLike()) m_price.FormatIndexPrice(price, text, false);
    else text = chartcalc::PriceText(key->GetAttr(), price, 0);
    return text;
  };
  const std::string upText = limitText(limitUp);
  const std::string downText = limitText(limitDown);
  bool percent = false;
  m_price.IsPercentLabel(percent);
  CSize zero;
  m_font.MeasureText(dc, chartcalc::kSampleDigit, zero);
  const bool indexLike = m_price.IsIndexLike();
  for (int price : m_shown.labels) {
    // A zero price is passed over as an empty entry, and a label outside the shown range would
    // land outside the scale.
    if (price == 0 || price < m_shown.bottom || price > m_shown.top) continue;
    const int y = CTickChartMap::ValueToY(price, mapping.upper, mapping.lower, mapping.reference, mapping.top,
                                          mapping.bottom, mapping.single);
    const std::string text = PriceLabelText(price);
    // The limit prices are told by their price text, also where the label shows the change in percent.
    const std::string priceText = limitText(price);
    const CTickChartHKPaint::LabelColours c =
        CTickChartHKPaint::PriceLabelColours(priceText, upText, downText, price, reference);
    // Centres a cell of one digit's height on the price's row. With a height of 13 and y at 100 it
    // runs from 94 to 107; adding the full height to the top keeps the odd pixel that halving
    // drops.
    CRect cell(r.priceLabels.left, y - zero.cy / 2, r.priceLabels.right, y - zero.cy / 2 + zero.cy);
    dc->SetTextColor(Colour(colours, c.text));
    dc->SetBkColor(Colour(colours, c.back));
    if (!text.empty()) {
      CSize size;
      m_font.MeasureText(dc, text, size);
      // Only the strip behind the right-aligned text is filled, so a limit price's back colour
      // does not run across the whole column. With the cell's right edge at 50 and a text 30 wide
      // the strip starts at 20; a text wider than the cell is held to the cell's left edge.
      CRect box(std::max(cell.left, cell.right - static_cast<int>(size.cx)), cell.top, cell.right, cell.bottom);
      dc->FillSolidRect(box, Colour(colours, c.back));
      dc->DrawText(text, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    // Keeps a grid line off the reference line. An index-like symbol only needs a different row;
    // others need more than 2 pixels, so with the split at row 100 a line at 102 is dropped and
    // one at 103 is drawn. The test below also drops lines within 3 pixels of the panel's top.
    const bool farFromSplit = indexLike ? y != row : std::abs(y - row) > 2;
    if (price != reference && farFromSplit && y > r.price.top + 3)
      DottedRow(dc, r.price, y, kPatternGrid, Colour(colours, kColorGrid), back);
  }
  (void)percent;
}

void CTickChartHKModuleWnd::DrawVolumeScale(CDC* dc, const CTickChartCalcRect::Rects& r) {
  bool shown = false;
  int max = 0, step = 0;
  if (!m_vol.IsVolumeShown(shown) || !m_vol.GetVolumeScale(shown, max, step) || r.volume.IsRectEmpty()) return;
  const CColorSet* colours = GetColorSet();
  const COLORREF back = Colour(colours, kColorBackground);
  CSize zero;
  if (!m_font.MeasureText(dc, chartcalc::kSampleDigit, zero)) return;
  const int labelHeight = static_cast<int>(zero.cy) * chartcalc::kLabelHeightPercent / 100;
  const std::string zeroText = VolumeText(0);
  int previous = 0;
  for (int i = 0; i < chartcalc::kVolumeLabelSlots; ++i) {
    const int value = m_shown.volumeLabels[i];
    const std::string text = i == 0 ? zeroText : VolumeText(value);
    // A small volume can round to the same text as zero, and slots can repeat a value; either
    // would print a label twice. A slot skipped here does not change previous.
    if (i > 0 && (text == zeroText || value == previous)) continue;
    previous = value;
    const int y = CTickChartMap::VolumeToY(value, r.volume, m_shown.maxVolume);
    // Ends the loop rather than skipping one label: once a label comes too near the panel's top,
    // the remaining slots are not drawn either.
    if (y < r.volume.top + labelHeight) break;
    CRect cell(r.volumeLabels.left, y - zero.cy / 2, r.volumeLabels.right, y - zero.cy / 2 + zero.cy);
    dc->SetTextColor(Colour(colours, kColorVolumeText));
    dc->SetBkColor(back);
    dc->DrawText(text, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // Slot 0 has a label but no grid line.
    if (i > 0) DottedRow(dc, r.volume, y, kPatternGrid, Colour(colours, kColorGrid), back);
  }
}

void CTickChartHKModuleWnd::DrawVolumeBars(CDC* dc, const CTickChartCalcRect::Rects& r) {
  bool shown = false;
  int max = 0, step = 0;
  if (!m_vol.IsVolumeShown(shown) || !m_vol.GetVolumeScale(shown, max, step) || m_shown.maxVolume <= 0 ||
      r.volume.IsRectEmpty())
    return;
  CPen pen(PS_SOLID, 1, Colour(GetColorSet(), kColorVolumeBar));
  CPen* old = dc->SelectObject(&pen);
  // The times and volumes are parallel arrays; the shorter one sets the count, so neither is read
  // past its end.
  const size_t n = std::min(m_shown.minuteTimes.size(), m_shown.minuteVolumes.size());
  for (size_t i = 0; i < n; ++i) {
    if (m_shown.minuteVolumes[i] == 0) continue;
    const int x = m_map.TimeToX(r.volume, static_cast<int>(m_shown.minuteTimes[i]));
    dc->MoveTo(x, CTickChartMap::VolumeToY(m_shown.minuteVolumes[i], r.volume, m_shown.maxVolume));
    dc->LineTo(x, r.volume.bottom - 1);
  }
  // The local pen must leave the DC before it is destroyed at the end of the function.
  dc->SelectObject(old);
}

void CTickChartHKModuleWnd::DrawBenchmarkLines(CDC* dc, const CTickChartCalcRect::Rects& r) {
  const CStockKey* key = GetStockKey();
  const CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  HKPriceMapping mapping;
  if (key == nullptr || data == nullptr || colours == nullptr || !ShowBenchmarks() || !PriceMapping(r.price, mapping))
    return;
  const int reference = CTickChartCalcPrice::GetRefPrice(key);
  // Without a positive reference price of the page's own symbol there is nothing to place the
  // benchmarks against.
  if (IsMissingOrZero(reference) || reference < 0) return;
  std::vector<CPoint> points;
  std::vector<DWORD> counts;
  for (size_t i = 0; i < m_benchKeys.size(); ++i) {
    const CStockKey* bench = m_benchKeys[i].get();
    if (bench == nullptr || !IsBenchmarkDrawn(*key, *bench)) continue;
    const double scale = CTickChartHKLines::BenchmarkScale(*key, *bench);
    if (scale <= 0) continue;
    // Benchmarks are drawn one pixel thinner than the price line but never below 1: a width of 3
    // gives 2, and a width of 1 stays 1. The colour goes by the slot i, so a benchmark keeps its
    // colour when one before it is not drawn.
    CPen pen(PS_SOLID, std::max(1, data->GetLineWidth() - 1), colours->GetLineColor(static_cast<int>(i)));
    CPen* old = dc->SelectObject(&pen);
    points.clear();
    counts.clear();
    // The same i picks the cache entry, so each slot extends its own kept line. All pieces are
    // gathered into one point list with a count for each stroke and drawn in a single call, which
    // leaves the breaks between pieces open.
    for (const std::vector<CPoint>& piece : m_lines.BenchmarkLine(
             i, *bench, m_map, CTickChartHKLineCache::MakeGeometry(m_map, r.price, mapping, reference, scale)))
      CTickChartHKPaint::AppendStrokes(piece, points, counts);
    if (!counts.empty()) dc->PolyPolyline(points.data(), counts.data(), static_cast<int>(counts.size()));
    dc->SelectObject(old);
  }
}

void CTickChartHKModuleWnd::DrawPriceLine(CDC* dc, const CTickChartCalcRect::Rects& r) {
  const CStockKey* key = GetStockKey();
  const CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  HKPriceMapping mapping;
  if (key == nullptr || data == nullptr || !PriceMapping(r.price, mapping)) return;
  const int reference = CTickChartCalcPrice::GetRefPrice(key);
  if (IsMissingOrZero(reference) || reference < 0) return;
  // When the line is not coloured by direction, all three pens take the flat colour, so the loop
  // below needs no second case.
  const bool directed = m_price.IsDirectionColored();
  const int width = data->GetLineWidth();
  CPen flat(PS_SOLID, width, Colour(colours, kColorFlat));
  CPen rising(PS_SOLID, width, Colour(colours, directed ? kColorRising : kColorFlat));
  CPen falling(PS_SOLID, width, Colour(colours, directed ? kColorFalling : kColorFlat));
  CPen* old = dc->SelectObject(&flat);
  // The price line is the symbol's own, so its scale is 1.0. The cache gives back the whole line
  // on each paint, not only the segments added since the last one.
  for (const CTickChartHKPaint::Segment& s :
       m_lines.PriceLine(*key, m_map, CTickChartHKLineCache::MakeGeometry(m_map, r.price, mapping, reference, 1.0))) {
    dc->SelectObject(s.pen == CTickChartHKPaint::Pen::Rising    ? &rising
                     : s.pen == CTickChartHKPaint::Pen::Falling ? &falling
                                                                 : &flat);
    dc->MoveTo(s.from);
    dc->LineTo(s.to);
  }
  dc->SelectObject(old);
}
