// The layers the chart object draws under and over the main chart's bars (the overlay indicators in two passes,
// the y positions of a background band) and an indicator area drawn wholly through its indicator (the volume
// area of the small K windows, the sub charts of the chart window).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockAttr.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/ChartOverlays.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KValueTags.h"
#include "ta/kchart/MABackInfo.h"
#include "ta/kchart/TAObj.h"

namespace {

// The moving averages, whose value labels only the all-overlays switch shows.
constexpr int kFirstMAId = 3001;
constexpr int kLastMAId = 3008;
// Pixels of room around a value label's text.
constexpr int kValueLabelPadding = 2;
// A moving-average back marker is a tent this high on the main chart's bottom edge.
constexpr int kMarkerHeight = 8;
// The highest and lowest price labels: their text 2 pixels below the placed rectangle, on a halo of colour 0 in
// colour 21.
constexpr int kMarkTextDrop = 2;
constexpr int kClrMarkBack = 0;
constexpr int kClrMarkText = 21;
// The volume indicator: the one area a type-6 sub-type-1 symbol shows.
constexpr int kVolumeIndicatorId = 2001;

// Lines drawn over the bars are one pixel thinner than the setting; a width of 1 stays 1.
int ThinnerWidth(int width) { return std::max(width - 1, 1); }

bool AreaMeets(const CRect& a, const CRect& b) {
  CRect overlap;
  return overlap.IntersectRect(a, b) != 0;
}

}  // namespace

// The block borrows rather than copies: attr and klines point at this object's members and
// dataCount is fixed here, so it must not outlive the object or a change of m_taInput. The fields
// second, upper and lower are left for the caller to set.
TADrawBlock CTAObj::MakeDrawBlock(CDC* dc, const CRect& chart, const CRect& scale, const CRect& clip, int first,
                                  int last, int bodyWidth, CFont* font, int penWidth) const {
  TADrawBlock block;
  block.dc = dc;
  block.attr = &m_symbolInfo;
  block.klines = &m_taInput;
  block.dataCount = static_cast<int>(m_taInput.size());
  block.hasData = !m_taInput.empty();
  block.chart = chart;
  block.scale = scale;
  block.clip = clip;
  block.first = first;
  block.last = last;
  block.barWidth = bodyWidth;
  block.font = font;
  block.penWidth = penWidth;
  return block;
}

// Runs once before the bars, for the overlays that have their own pass, and once after them, for
// the others, so an overlay is drawn in exactly one of the two. The first run uses the full line
// width, the second ThinnerWidth: a setting of 3 gives 3 and 2.
void CTAObj::DrawOverlayPass(const KChartDrawArgs& args, bool underBars) {
  if (!CanDrawChart(args, args.main)) return;
  CRect inner;
  GetBarInnerRect(args.main, args.gap, inner);
  const int body = CalcBarBodyWidth(inner.Width(), args.last - args.first + 1);
  CFont* oldFont = args.font != nullptr ? args.dc->SelectObject(args.font) : nullptr;
  for (const std::shared_ptr<CTASubBase>& overlay : m_mainIndicators) {
    if (overlay->HasOwnDrawPass() != underBars) continue;
    // The overlays draw when the main chart meets the repaint; the price scale is where they put their texts.
    TADrawBlock block = MakeDrawBlock(args.dc, inner, args.main, args.clip, args.first, args.last, body, args.font,
                                      underBars ? args.lineWidth : ThinnerWidth(args.lineWidth));
    block.second = args.scale;
    block.upper = m_areaMax[0];
    block.lower = m_areaMin[0];
    overlay->Draw(block);
  }
  if (oldFont != nullptr) args.dc->SelectObject(oldFont);
}

void CTAObj::DrawBackgroundOverlays(const KChartDrawArgs& args) { DrawOverlayPass(args, true); }

void CTAObj::DrawOverlays(const KChartDrawArgs& args) { DrawOverlayPass(args, false); }

// Looks at the first overlay with its own pass; ys is emptied beforehand, so it stays empty when
// there is none. A run of n bands gives n + 1 positions, the first edge of each and then the far
// edge of the last: 3 bands give 4.
void CTAObj::GetBackgroundBandYs(const CRect& rect, bool logScale, std::vector<UINT>& ys) const {
  ys.clear();
  const auto band = std::find_if(m_mainIndicators.begin(), m_mainIndicators.end(),
                                 [](const std::shared_ptr<CTASubBase>& o) { return o->HasOwnDrawPass(); });
  if (band == m_mainIndicators.end()) return;
  const CTASubBase& overlay = **band;
  const auto y = [&](double value) {
    return static_cast<UINT>(ValueToY(value, rect.top, rect.bottom, m_areaMax[0], m_areaMin[0], logScale));
  };
  // The price-volume histogram keeps its bands as bins (low and high of each) rather than as output records.
  if (const auto* histogram = dynamic_cast<const CTADataPVHAccum*>(&overlay)) {
    const std::vector<TAPriceBin>& bins = histogram->GetBins();
    // The parameter is raised to 0 before the cast, because a negative int would become a huge
    // size_t and let every bin through.
    const size_t n = std::min(static_cast<size_t>(std::max(overlay.GetParam(0), 0)), bins.size());
    for (size_t i = 0; i < n; ++i) ys.push_back(y(bins[i].low));
    if (n > 0) ys.push_back(y(bins[n - 1].high));
    return;
  }
  const int n = std::min(overlay.GetParam(0), overlay.GetOutputCount());
  for (int i = 0; i < n; ++i) {
    const CTAOutput& record = overlay.GetOutputAt(i);
    ys.push_back(y(record.GetValue(0)));
    if (i == n - 1) ys.push_back(y(record.GetValue(1)));
  }
}

void CTAObj::DrawIndicatorArea(const KIndicatorAreaArgs& args) {
  CDC* dc = args.dc;
  if (dc == nullptr || args.area.IsRectEmpty() || args.attr == nullptr) return;
  // Moves in by about half the gap plus a pixel on each side. A gap of 6 gives left + 4 and right
  // - 4; a gap of 5 gives left + 3 and right - 4, the odd pixel going to the right.
  CRect bars(args.area.left + args.gap / 2 + 1, args.area.top, args.area.right + args.gap / 2 - args.gap - 1,
             args.area.bottom);
  DrawFrame(dc, args.area, args.frameColor);
  const int frequency = GetChartFrequency();
  // The frame is already drawn, so a restricted symbol still shows an empty framed area rather
  // than nothing.
  if (IsType6Sub1(args.attr) && (args.indicatorId != kVolumeIndicatorId || IsAdjustedWeekOrMonth(frequency))) return;
  if (args.last < args.first || m_barCount <= 0) return;
  BuildChartTimeLabels(dc, bars, args.first, args.last);
  CFont* oldFont = args.font != nullptr ? dc->SelectObject(args.font) : nullptr;
  if (args.timeGrid && AreaMeets(bars, args.clip)) DrawTimeGrid(dc, bars);
  const bool inList = args.index >= 0 && args.index < static_cast<int>(m_subIndicators.size());
  if (inList && (AreaMeets(args.area, args.clip) || AreaMeets(args.scale, args.clip))) {
    CTASubBase& indicator = *m_subIndicators[static_cast<size_t>(args.index)];
    // Narrowed after the time grid, so the grid is placed in the full height while the indicator
    // keeps a pixel clear of the frame at top and bottom. The value labels further down use the
    // same narrowed rectangle, so their y positions agree with it.
    bars.top += 1;
    bars.bottom -= 1;
    double maximum = 0, minimum = 0;
    indicator.CalcValueRange(args.first, args.last, maximum, minimum);
    if (args.grid) indicator.DrawScaleGrid(dc, args.area.left, args.area.top, args.area.right, args.area.bottom, true);
    // The scale texts are redrawn when the indicator reports a changed scale or their strip meets
    // scaleUpdate; otherwise those on screen are left as they are.
    if (indicator.IsScaleChanged() || AreaMeets(args.scale, args.scaleUpdate)) {
      indicator.DrawScaleLabels(dc, args.scale.left, args.scale.top, args.scale.right, args.scale.bottom,
                                args.font);
    }
    const int body = CalcBarBodyWidth(bars.Width(), args.last - args.first + 1);
    TADrawBlock block = MakeDrawBlock(dc, bars, args.scale, args.clip, args.first, args.last, body, args.font,
                                      ThinnerWidth(args.lineWidth));
    // Here the block's scale is the scale strip and second the whole area; in DrawOverlayPass
    // scale is the main chart and second the price scale.
    block.second = args.area;
    indicator.Draw(block);
  }
  if (inList && args.valueLabels && AreaMeets(args.area, args.clip)) {
    // The last loaded bar's values at the indicator's own scale.
    CTASubBase& indicator = *m_subIndicators[static_cast<size_t>(args.index)];
    const std::shared_ptr<CHistData> set = GetMainDataSet();
    const int lastLoaded = set ? std::min(set->GetEnd(), set->GetFilledCount()) - 1 : -1;
    std::vector<ValueLabel> labels;
    CollectValueLabels(indicator, lastLoaded,
                       {bars, args.scale, indicator.GetScaleMaximum(), indicator.GetScaleMinimum(), false, 0}, labels);
    DrawValueLabels(dc, labels, args.scale);
  }
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CTAObj::DrawOverlayValueLabels(const KChartDrawArgs& args) {
  if (!CanDrawChart(args, args.main)) return;
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  // Counted from the loaded bars, not from args.last, so the labels keep showing the newest values
  // when the window is scrolled back.
  const int lastLoaded = std::min(set->GetEnd(), set->GetFilledCount()) - 1;
  CFont* oldFont = args.font != nullptr ? args.dc->SelectObject(args.font) : nullptr;
  CRect inner;
  GetBarInnerRect(args.main, args.gap, inner);
  // Every overlay's labels share the price scale: they are placed together.
  std::vector<ValueLabel> labels;
  for (const std::shared_ptr<CTASubBase>& overlay : m_mainIndicators) {
    const int id = overlay->GetIndexID();
    // Ids 3001 to 3008 are left out unless the switch is on; other overlays, 3010 for instance,
    // are labelled either way.
    if (!args.allOverlayLabels && id >= kFirstMAId && id <= kLastMAId) continue;
    CollectValueLabels(*overlay, lastLoaded,
                       {inner, args.scale, m_areaMax[0], m_areaMin[0], args.logScale, args.modeValue}, labels);
  }
  DrawValueLabels(args.dc, labels, args.scale);
  if (oldFont != nullptr) args.dc->SelectObject(oldFont);
}

// Adds to labels without clearing, which lets DrawOverlayValueLabels collect several overlays into
// one list. A line whose value is invalid or whose y falls off the scale gets no label.
void CTAObj::CollectValueLabels(const CTASubBase& overlay, int barIndex, const ValueLabelPlace& place,
                                std::vector<ValueLabel>& labels) const {
  for (int line = 0; line < overlay.GetLineCount(); ++line) {
    const double value = overlay.GetOutputAt(barIndex).GetValue(static_cast<unsigned>(line));
    if (!overlay.IsValidValue(value, line)) continue;
    const CRect& values = place.values;
    const int y = ValueToY(value, values.top, values.bottom, place.maximum, place.minimum, place.logScale);
    if (y < place.scale.top || y >= place.scale.bottom) continue;
    std::string text;
    overlay.FormatValueText(&m_symbolInfo, place.modeValue, text, value, line, m_symbolInfo.decimals, true);
    labels.push_back({text, overlay.GetLineColor(line), y});
  }
}

void CTAObj::DrawValueLabels(CDC* dc, const std::vector<ValueLabel>& labels, const CRect& scale) const {
  if (labels.empty()) return;
  const int h = dc->GetTextExtent("9").cy;
  // The lists wanted, tops and labels run in parallel: entry i of each belongs to the same label,
  // so none may be removed between these steps. Labels without room are marked by kValueTagNoRoom
  // and skipped while drawing.
  std::vector<int> wanted;
  wanted.reserve(labels.size());
  for (const ValueLabel& label : labels) wanted.push_back(label.y - h / 2);
  const std::vector<int> tops = StackValueTags(wanted, h, scale.top, scale.bottom);
  // One width for the stack: a short label's box still hides the whole scale text under it.
  int width = 0;
  for (const ValueLabel& label : labels) width = std::max(width, dc->GetTextExtent(label.text).cx);
  // Texts 30 and 42 pixels wide give both boxes 42 + 4 = 46 pixels, cut at the scale's right edge
  // if the scale is narrower.
  width += 2 * kValueLabelPadding;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(GetColor(0));
  for (size_t i = 0; i < labels.size(); ++i) {
    if (tops[i] == kValueTagNoRoom) continue;
    CRect box(scale.left, tops[i], std::min(scale.left + width, static_cast<int>(scale.right)), tops[i] + h);
    dc->FillSolidRect(box, labels[i].colour);
    box.left += kValueLabelPadding;
    dc->DrawText(labels[i].text, box, DT_SINGLELINE | DT_VCENTER);
  }
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
}

// Draws what CalcMABackInfo last put in m_maBackInfos, so that has to run first for the current
// window; the x values are taken as they are.
void CTAObj::DrawMABackInfo(const KChartDrawArgs& args) {
  if (!CanDrawChart(args, args.main)) return;
  CDC* dc = args.dc;
  // SaveDC and RestoreDC(-1) enclose the loop so that the clip set here does not reach later
  // drawing. The clip keeps a marker near a side edge from spilling out of the main chart.
  dc->SaveDC();
  dc->IntersectClipRect(args.main);
  const int bottom = args.main.bottom;
  for (const std::shared_ptr<MABackInfo>& marker : m_maBackInfos) {
    if (!marker) break;  // the list ends at its first empty entry
    CPen pen(PS_SOLID, 1, marker->colour);
    CPen* oldPen = dc->SelectObject(&pen);
    // Two legs from one peak: with x = 100, a half body of 3 and bottom = 400 they go from (100,
    // 392) to (97, 400) and to (103, 400).
    dc->MoveTo(marker->x, bottom - kMarkerHeight);
    dc->LineTo(marker->leftX, bottom);
    dc->MoveTo(marker->x, bottom - kMarkerHeight);
    dc->LineTo(marker->rightX, bottom);
    dc->SelectObject(oldPen);
  }
  dc->RestoreDC(-1);
}

void CTAObj::DrawHighLowMarks(const KChartDrawArgs& args) {
  if (!CanDrawChart(args, args.main)) return;
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  const int style = args.chartStyle;
  if (!FindHighLowBars(set.get(), args.attr, args.first, 0, args.last + 1, style)) return;
  // Both bars must be in the window; if either is outside, neither price is marked. This also
  // keeps the indexes into bars below within first to last.
  if (m_highBarIndex < args.first || m_highBarIndex > args.last || m_lowBarIndex < args.first ||
      m_lowBarIndex > args.last) {
    return;
  }
  const KBar* bars = static_cast<const KBar*>(set->GetDataArray());
  CRect inner;
  GetBarInnerRect(args.main, args.gap, inner);
  const int body = CalcBarBodyWidth(inner.Width(), args.last - args.first + 1);
  CFont* oldFont = args.font != nullptr ? args.dc->SelectObject(args.font) : nullptr;
  for (const bool high : {true, false}) {
    const int index = high ? m_highBarIndex : m_lowBarIndex;
    const KBar& bar = bars[index];
    const int x = BarToX(inner, index, args.first, args.last);
    PriceLabelPlace place;
    place.dc = args.dc;
    place.attr = args.attr;
    place.bars = bars;
    place.visibleLeft = inner.left;
    place.visibleRight = inner.right;
    place.areaTop = inner.top;
    place.areaBottom = inner.bottom;
    place.chartType = style;
    if (style == kchart::kStyleCloseLine || style == kchart::kStyleCandlesAtClose) {
      // In the styles marked at the close the label hangs on a point, so the bar is given no width
      // and both y positions are the close.
      place.barLeft = place.barRight = x;
      place.y = place.fallbackY =
          ValueToY(bar.close, inner.top, inner.bottom, m_areaMax[0], m_areaMin[0], args.logScale);
    } else {
      // The same column as in DrawBars. Taking body / 2 off body keeps the full width for odd
      // bodies: x = 100 and body = 5 give 98 to 103.
      CRect slot(x - body / 2, inner.top, x + body - body / 2, inner.bottom);
      CRect candle;
      int wickTop = 0, wickBottom = 0;
      CalcCandleGeometry(bar, slot, m_areaMax[0], m_areaMin[0], args.logScale, candle, wickTop, wickBottom);
      place.barLeft = slot.left;
      place.barRight = slot.right;
      // The pixel at wickBottom belongs to the candle, so the low label starts from the one below
      // it.
      place.y = place.fallbackY = high ? wickTop : wickBottom + 1;
    }
    if (high) {
      DrawHighMark(args, place, bar);
    } else {
      DrawLowMark(args, place, bar);
    }
  }
  if (oldFont != nullptr) args.dc->SelectObject(oldFont);
}

void CTAObj::DrawHighMark(const KChartDrawArgs& args, const PriceLabelPlace& place, const KBar& bar) {
  if (PlaceHighLabel(place) == 0) return;
  // The text has to agree with the point marked: the close in the two close styles, the high
  // otherwise.
  const bool atClose = place.chartType == kchart::kStyleCloseLine || place.chartType == kchart::kStyleCandlesAtClose;
  DrawPriceMarkText(args.dc, m_highLabelRect, args.attr->GetPriceString(atClose ? bar.close : bar.high));
}

void CTAObj::DrawLowMark(const KChartDrawArgs& args, const PriceLabelPlace& place, const KBar& bar) {
  if (PlaceLowLabel(place) == 0) return;
  const bool atClose = place.chartType == kchart::kStyleCloseLine || place.chartType == kchart::kStyleCandlesAtClose;
  DrawPriceMarkText(args.dc, m_lowLabelRect, args.attr->GetPriceString(atClose ? bar.close : bar.low));
}

void CTAObj::DrawPriceMarkText(CDC* dc, const CRect& placed, const std::string& text) const {
  // Works on a copy, so the stored label rectangle keeps its placed position and repeated draws do
  // not creep downward by 2 pixels.
  CRect box = placed;
  box.OffsetRect(0, kMarkTextDrop);
  CDrawFunc::DrawAdumbrate(dc, box, GetColor(kClrMarkBack));
  const COLORREF oldBack = dc->SetBkColor(GetColor(kClrMarkBack));
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->SetTextColor(GetColor(kClrMarkText));
  dc->DrawText(text, box, DT_SINGLELINE | DT_VCENTER);
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  dc->SetBkColor(oldBack);
}
