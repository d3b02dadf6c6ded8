// The chart object's main chart: coordinate conversions, the frame with its dotted grids and price-scale texts,
// and the bars in each chart style.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/StockAttr.h"
#include "pages/model/ModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KValueAxis.h"
#include "ta/kchart/KScaleMath.h"
#include "ta/kchart/KSignalFeature.h"
#include "ta/kchart/TAObj.h"

namespace {

// Colour indexes of the main chart.
constexpr int kClrMixBase = 0;
constexpr int kClrGridGap = 20;
constexpr int kClrText = 21;
constexpr int kClrGridDot = 73;
constexpr int kClrRising = 265;
constexpr int kClrFalling = 285;
constexpr int kClrHighLowBar = 283;
// A candle wider than this gets a filled wick, a tenth-and-a-bit of its width on each side of the centre.
constexpr int kLineWickMaxWidth = 10;
constexpr int kWickWidthDivisor = 11;
// A rising candle's body gets a half-tone inside when both its sides exceed this.
constexpr int kHollowMinSide = 2;
// Symbols of this type and sub type draw nothing at adjusted weekly and monthly frequencies.
constexpr int kRestrictedSymbolType = 6;
constexpr int kRestrictedSubType = 1;
constexpr int kAdjustedWeekly = 12;
constexpr int kAdjustedMonthly = 13;

// The natural logarithm where it is above 0; 0 for values up to 1 (so a minimum below 1 maps to logarithm 0).
// Each channel the mean of the two colours, the remainder dropped.
COLORREF MixHalf(COLORREF a, COLORREF b) {
  COLORREF out = 0;
  // The channels are taken apart before adding, so a sum such as 255 + 255 = 510 halves back to
  // 255 in its own byte instead of carrying into the next channel.
  for (int shift = 0; shift <= 16; shift += 8) {
    const COLORREF ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= ((ca + cb) / 2) << shift;
  }
  return out;
}

bool HasValidPrices(const KBar& bar, const CStockAttr* attr) {
  return HasValidBarPrices(bar, attr->GetSymbolType(), attr->GetSubType());
}

bool Meets(const CRect& a, const CRect& b) {
  CRect overlap;
  return overlap.IntersectRect(a, b) != 0;
}

}  // namespace

// Delegates to the conversion of the indicators' base class, so that bars and whatever else is
// placed through it agree on the x of a slot.
int CTAObj::BarToX(const CRect& rect, int index, int first, int last) {
  return CTASubBase::BarToX(rect, index, first, last);
}

int CTAObj::ValueToY(double value, int top, int bottom, double maximum, double minimum, bool logScale) {
  return CKValueAxis(top, bottom, maximum, minimum, logScale).ValueToY(value);
}

double CTAObj::YToValue(int top, int bottom, int y, double maximum, double minimum, bool logScale) {
  return CKValueAxis(top, bottom, maximum, minimum, logScale).YToValue(y);
}

bool CTAObj::IsType6Sub1(const CStockAttr* attr) {
  return attr != nullptr && attr->GetSymbolType() == kRestrictedSymbolType &&
         attr->GetSubType() == kRestrictedSubType;
}

bool CTAObj::IsAdjustedWeekOrMonth(int frequency) {
  return frequency == kAdjustedWeekly || frequency == kAdjustedMonthly;
}

int CTAObj::GetChartFrequency() const { return m_modeData != nullptr ? m_modeData->GetFreqType() : 0; }

// The gate of the drawing methods. Once it passes, the device context, symbol and main data set
// are non-null and first to last spans at least one slot, so last - first + 1 can be handed to
// CalcBarBodyWidth. It does not compare last with the loaded bars; the bar loops stop at their own
// end.
bool CTAObj::CanDrawChart(const KChartDrawArgs& args, const CRect& rect) const {
  if (args.dc == nullptr || args.attr == nullptr || m_modeData == nullptr || rect.IsRectEmpty()) return false;
  if (IsType6Sub1(args.attr) && IsAdjustedWeekOrMonth(GetChartFrequency())) return false;
  if (args.first < 0 || args.last < args.first || m_barCount <= 0) return false;
  return GetMainDataSet() != nullptr;
}

void CTAObj::DrawFrame(CDC* dc, const CRect& rect, COLORREF colour) {
  if (dc != nullptr) dc->Draw3dRect(rect, colour, colour);
}

void CTAObj::DrawDottedLine(CDC* dc, CPoint from, CPoint to) const {
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CDrawFunc::DrawArtLine(dc, from, to, kArtPatternDot, GetColor(kClrGridDot), GetColor(kClrGridGap));
  dc->SetBkMode(oldMode);
}

// The order is the stacking: what is painted later covers what is there already, so the grids lie
// under the background overlays and those under the bars.
void CTAObj::DrawKChart(const KChartDrawArgs& args) {
  DrawMainChartFrame(args);
  DrawBackgroundOverlays(args);
  DrawMainChartContent(args);
}

void CTAObj::DrawMainChartFrame(const KChartDrawArgs& args) {
  if (!CanDrawChart(args, args.main)) return;
  CDC* dc = args.dc;
  DrawFrame(dc, args.main, args.frameColor);
  CRect inner;
  GetBarInnerRect(args.main, args.gap, inner);
  BuildChartTimeLabels(dc, inner, args.first, args.last);
  CFont* oldFont = args.font != nullptr ? dc->SelectObject(args.font) : nullptr;
  if (args.timeGrid && Meets(inner, args.clip)) DrawTimeGrid(dc, inner);
  // The price lines lie in the chart and the texts in the scale, so a repaint touching either one
  // redraws both.
  if (Meets(args.main, args.clip) || Meets(args.scale, args.clip)) {
    if (args.priceGrid) DrawPriceGrid(dc, args.main);
    DrawPriceLabels(dc, args.main, args.scale, GetColor(kClrText));
  }
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CTAObj::DrawTimeGrid(CDC* dc, const CRect& inner) const {
  for (int x : m_timeLabelXs) {
    if (x > inner.right) continue;
    DrawDottedLine(dc, CPoint(x, inner.top + 1), CPoint(x, inner.bottom));
  }
}

void CTAObj::DrawPriceGrid(CDC* dc, const CRect& rect) const {
  for (const auto& [y, text] : m_priceAxisLabels) {
    if (y >= rect.bottom) continue;
    DrawDottedLine(dc, CPoint(rect.left, y), CPoint(rect.right, y));
  }
}

// Appends to ys without clearing it, unlike GetBackgroundBandYs, so what the caller already holds
// there stays.
void CTAObj::GetPriceGridYs(std::vector<UINT>& ys) const {
  for (const auto& [y, text] : m_priceAxisLabels) ys.push_back(static_cast<UINT>(y));
}

void CTAObj::DrawPriceLabels(CDC* dc, const CRect& chart, const CRect& scale, COLORREF colour) const {
  const int h = dc->GetTextExtent("9").cy;
  if (chart.Height() < h) return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(colour);
  CRect lastDrawn;
  for (const auto& [y, text] : m_priceAxisLabels) {
    CRect box(scale.left, y - h / 2, scale.right, y - h / 2 + h);
    // Compares with the last label drawn, not the last one listed. With h = 13 and labels at 100,
    // 110 and 120, the boxes start at 94, 104 and 114: the second overlaps the first, which ends
    // at 107, and is dropped, while the third is drawn.
    if (!lastDrawn.IsRectEmpty() && Meets(box, lastDrawn)) continue;
    // Ends the loop instead of skipping the entry, so labels listed after one that runs past the
    // bottom are not drawn; the list has to run from top to bottom.
    if (box.bottom > scale.bottom) break;
    dc->DrawText(text, box, DT_SINGLELINE | DT_VCENTER);
    lastDrawn = box;
  }
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
}

void CTAObj::DrawScaleLabels(CDC* dc, const CStockAttr* attr, const CRect* chart, const CRect& scale,
                             const std::vector<UINT>& ys, double maximum, double minimum, bool logScale,
                             COLORREF colour) const {
  if (dc == nullptr || attr == nullptr) return;
  const int h = dc->GetTextExtent("9").cy;
  // With no chart given, the scale's own height stands for the value range and no grid lines are
  // drawn.
  const CRect& area = chart != nullptr ? *chart : scale;
  if (area.Height() < h) return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc->SetTextColor(colour);
  CRect lastDrawn;
  for (UINT uy : ys) {
    const int y = static_cast<int>(uy);
    // The line comes before the overlap test, so a position whose text is dropped as too close
    // still gets its line.
    if (chart != nullptr) DrawDottedLine(dc, CPoint(chart->left, y), CPoint(chart->right, y));
    CRect box(scale.left, y - h / 2, scale.right, y - h / 2 + h);
    if (!lastDrawn.IsRectEmpty() && Meets(box, lastDrawn)) continue;
    if (box.bottom > scale.bottom) break;
    const double value = YToValue(area.top, area.bottom, y, maximum, minimum, logScale);
    int digits = 0;
    attr->FindSpread(static_cast<int>(value), &digits);
    const std::string text = FormatScaleValue(*attr, value, digits);
    // Moves the left edge so that the text ends at the scale's right edge. The narrower box is
    // then remembered, which still catches the next overlap because a new box starts out across
    // the full scale.
    box.left = box.right - dc->GetTextExtent(text).cx;
    dc->DrawText(text, box, DT_SINGLELINE | DT_VCENTER);
    lastDrawn = box;
  }
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
}

void CTAObj::DrawMainChartContent(const KChartDrawArgs& args) {
  if (!CanDrawChart(args, args.main) || !Meets(args.main, args.clip)) return;
  CKChartModeData* signalData = GetKChartModeData();
  // Comes before the bars, so candles and overlays are painted over the signals.
  if (args.key != nullptr && signalData != nullptr && signalData->IsTickSignalShown() && HasKSignalFeature()) {
    CRect inner;
    GetBarInnerRect(args.main, args.gap, inner);
    DrawKSignals(args.dc, args.key, signalData, inner, args.first, args.last, m_areaMax[0], m_areaMin[0],
                 CalcBarBodyWidth(inner.Width(), args.last - args.first + 1), TRUE);
  }
  switch (args.chartStyle) {
    case kchart::kStyleCloseLine:
      DrawCloseLine(args);
      break;
    case kchart::kStyleCandles:
    case kchart::kStyleCandlesAtClose:
    case kchart::kStyleHighLowBars:
      DrawBars(args, args.chartStyle);
      break;
    default:
      break;
  }
  // From here on things go over the bars: the overlays, then value labels, average markers and
  // last the high and low prices, which nothing here covers.
  DrawOverlays(args);
  if (args.valueLabels) DrawOverlayValueLabels(args);
  if (args.maBackMarkers) DrawMABackInfo(args);
  CKChartModeData* kchartData = GetKChartModeData();
  if (kchartData != nullptr && kchartData->GetShowHighLowPrice()) DrawHighLowMarks(args);
}

void CTAObj::DrawBars(const KChartDrawArgs& args, int style) {
  if (!CanDrawChart(args, args.main)) return;
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  const KBar* bars = static_cast<const KBar*>(set->GetDataArray());
  const int end = std::min(set->GetEnd(), set->GetFilledCount());
  if (bars == nullptr) return;
  CRect inner;
  GetBarInnerRect(args.main, args.gap, inner);
  const int body = CalcBarBodyWidth(inner.Width(), args.last - args.first + 1);
  const double top = m_areaMax[0], bottom = m_areaMin[0];
  for (int i = args.first; i <= args.last && i < end; ++i) {
    const KBar& bar = bars[i];
    if (!HasValidPrices(bar, args.attr)) continue;
    const bool rising = bar.close >= bar.open;
    const COLORREF colour = GetColor(style == kchart::kStyleHighLowBars ? kClrHighLowBar
                                     : bar.open < bar.close             ? kClrRising
                                                                        : kClrFalling);
    // Centres the body on the slot: with body = 5 and a centre of 100 it runs from 98 to 103, the
    // right edge excluded.
    const int left = BarToX(inner, i, args.first, args.last) - body / 2;
    CRect slot(left, inner.top, left + body, inner.bottom);
    int wickTop = 0, wickBottom = 0;
    CalcCandleGeometry(bar, slot, top, bottom, args.logScale, slot, wickTop, wickBottom);
    DrawCandle(args.dc, slot, wickTop, wickBottom, style, colour, rising);
    NoteLatestBar(i, end, left, body, args.main);
  }
}

// Keeps the strip that holds the newest bars. With end = 120, bar 118 sets it from its own left
// edge to the chart's right edge, so bar 119 lies inside. With a single bar it is that bar's
// column. If bar 118 is outside the window or has no valid prices, the earlier strip stays.
void CTAObj::NoteLatestBar(int index, int end, int slotLeft, int bodyWidth, const CRect& main) {
  if (end < 2) {
    m_latestBarRect = CRect(slotLeft, main.top, slotLeft + bodyWidth, main.bottom);
  } else if (index == end - 2) {
    m_latestBarRect = CRect(slotLeft, main.top, main.right, main.bottom);
  }
}

void CTAObj::DrawCandle(CDC* dc, const CRect& body, int wickTop, int wickBottom, int style, COLORREF colour,
                        bool rising) const {
  CPen pen(PS_SOLID, 1, colour);
  CPen* oldPen = dc->SelectObject(&pen);
  const int width = body.right - body.left;
  const int x = (body.left + body.right) / 2;
  if (width > kLineWickMaxWidth) {
    // A width of 22 gives half = 2 and a wick 4 pixels wide; the smallest width to get here, 11,
    // gives 1 and so 2 pixels.
    const int half = width / kWickWidthDivisor;
    dc->FillSolidRect(CRect(x - half, wickTop, x + half, wickBottom + 1), colour);
  } else {
    dc->MoveTo(x, wickTop);
    // LineTo leaves out its end point, so the extra 1 brings in the pixel at wickBottom.
    dc->LineTo(x, wickBottom + 1);
  }
  if (style == kchart::kStyleHighLowBars) {
    // The tick marks the close: the upper edge of the body when the bar rose, the lower one when
    // it fell.
    const int y = rising ? body.top : body.bottom;
    dc->MoveTo(x, y);
    dc->LineTo(body.right, y);
  } else {
    dc->FillSolidRect(CRect(body.left, body.top, body.right, body.bottom + 1), colour);
    if (rising && body.bottom + 1 - body.top > kHollowMinSide && width > kHollowMinSide) {
      // Inset by a pixel on each side, which leaves a border in the full colour. A body of 3 by 3
      // pixels, the smallest to get here, keeps a single mixed pixel.
      dc->FillSolidRect(CRect(body.left + 1, body.top + 1, body.right - 1, body.bottom),
                        MixHalf(colour, GetColor(kClrMixBase)));
    }
  }
  dc->SelectObject(oldPen);
}

void CTAObj::DrawCloseLine(const KChartDrawArgs& args) {
  if (!CanDrawChart(args, args.main)) return;
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  const KBar* bars = static_cast<const KBar*>(set->GetDataArray());
  if (bars == nullptr) return;
  const int end = std::min(set->GetEnd(), set->GetFilledCount());
  CRect inner;
  GetBarInnerRect(args.main, args.gap, inner);
  // Valid bars are gathered first so that the line bridges the others: with 5, 6 and 8 valid, the
  // second segment runs from 6 to 8.
  std::vector<int> valid;
  for (int i = args.first; i <= args.last && i < end; ++i) {
    if (HasValidPrices(bars[i], args.attr)) valid.push_back(i);
  }
  const COLORREF colour = GetColor(kClrText);
  const auto point = [&](int i) {
    return CPoint(BarToX(inner, i, args.first, args.last),
                  ValueToY(bars[i].close, inner.top, inner.bottom, m_areaMax[0], m_areaMin[0], args.logScale));
  };
  const int body = CalcBarBodyWidth(inner.Width(), args.last - args.first + 1);
  for (size_t k = 0; k < valid.size(); ++k) {
    // The first valid bar has no predecessor, so a window with one valid bar draws no line but
    // still reaches NoteLatestBar.
    if (k > 0) DrawLineSegment(args.dc, point(valid[k - 1]), point(valid[k]), colour, args.lineWidth);
    NoteLatestBar(valid[k], end, BarToX(inner, valid[k], args.first, args.last) - body / 2, body, args.main);
  }
}

void CTAObj::DrawLineSegment(CDC* dc, CPoint from, CPoint to, COLORREF colour, int width) {
  CTASubBase::DrawSegment(dc, from.x, from.y, to.x, to.y, colour, width);
}

std::string CTAObj::FormatScaleValue(const CStockAttr& attr, double value, int spreadDigits) {
  // The value comes in scaled up by a power of ten: 12345 with 2 decimal places is shown from
  // 123.45. A negative digit count is raised to 0.
  return FormatCutValue(value / std::pow(10.0, attr.GetDecimalPt()), std::max(spreadDigits, 0));
}
