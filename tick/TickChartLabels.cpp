// Around and over the intraday chart's series: the area frames, the price labels with their dotted grid and the
// reference line, the hour grid of the time chart and the time grid of the tick-index chart, the texts of the
// day's extremes and of the largest minute volume, the CDP marks and the alert-price lines.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// The colour of a colour-set index; black without a colour set.
COLORREF LabelColor(const CColorSet* colours, int index) { return colours != nullptr ? colours->GetColor(index) : 0; }

// The time axis's colours: its labels' and marks', the grid's dotted lines', and the label background.
struct TimeAxisColourSet {
  COLORREF hour;
  COLORREF grid;
  COLORREF back;
};
// The brace order must match the field order of TimeAxisColourSet: both grids unpack the result by
// position as hour, grid, back, so swapping two fields would swap colours without a compile error.
TimeAxisColourSet TimeAxisColours(const CColorSet* colours) {
  return {LabelColor(colours, kChartColorHour), LabelColor(colours, kChartColorGrid),
          LabelColor(colours, kChartColorLabelBack)};
}

// A vertical one-pixel mark of the hour and time grids.
void LabelTickMark(CDC* dc, int x, int top, int height, COLORREF colour) {
  // A height of 1 halved by the callers gives 0; the lower bound still leaves a mark one pixel
  // tall.
  dc->FillSolidRect(CRect(x, top, x + 1, top + std::max(1, height)), colour);
}

// The width the grids keep between two time labels.
int LabelGap(CFontRefObject* font, CDC* dc) { return std::max(3, font->CalcTextSizeCached(dc, "0").cx); }

}  // namespace

// ---- Frames and price labels ---------------------------------------------------------------------------------------

void CTickChartWnd::DrawAreaBorders(CDC* dc, const TickChartLayout& layout) {
  if (dc == nullptr) return;
  const COLORREF frame = LabelColor(GetColorSet(), kChartColorFrame);
  // With an empty price rectangle the frame goes around the whole chart rectangle instead.
  const CRect& price = layout.price.IsRectEmpty() ? layout.chart : layout.price;
  if (!price.IsRectEmpty()) CDrawFunc::DrawChartBorder(dc, price, frame);
  const CTickModeData* data = GetModeData();
  // Volume gets its own frame only under the separate setting; under any other setting the volume
  // rectangle is ignored here, even when it is not empty.
  if (data != nullptr && data->GetVolume() == kVolumeSettingSeparate && !layout.volume.IsRectEmpty())
    CDrawFunc::DrawChartBorder(dc, layout.volume, frame);
  if (!layout.indicator.IsRectEmpty()) CDrawFunc::DrawChartBorder(dc, layout.indicator, frame);
}

// Reads the reference from the window's own key and tests it against the scale itself, so it does
// not depend on the checks DrawPriceLevels makes with the key it was handed.
void CTickChartWnd::DrawRefLine(CDC* dc, const CRect& priceArea, const PriceScaleParams& scale) {
  BOOL found = FALSE;
  const int reference = GetRefPrice(GetStockKey(), &found);
  if (dc == nullptr || !found || reference > scale.maximum || reference < scale.minimum) return;
  const int y = PriceToY(reference, scale);
  const CColorSet* colours = GetColorSet();
  CDrawFunc::DrawArtLine(dc, CPoint(priceArea.left + 1, y), CPoint(priceArea.right, y), kArtPatternDash,
                         LabelColor(colours, kChartColorRefLine), LabelColor(colours, kChartColorLabelBack));
}

// Passes split as FALSE, which leaves m_arPriceLabelResults as it was.
void CTickChartWnd::DrawPriceLabels(CDC* dc, CStockKey* key, const CRect& upper, const CRect& lower,
                                    const PriceScaleParams& scale) {
  DrawPriceLevels(dc, key, upper, lower, scale, FALSE);
}

// Passes split as TRUE, which also rewrites m_arPriceLabelResults and lets the grid lines span
// both parts of a two-part scale.
void CTickChartWnd::DrawPriceLabelsSplit(CDC* dc, CStockKey* key, const CRect& upper, const CRect& lower,
                                         const PriceScaleParams& scale) {
  DrawPriceLevels(dc, key, upper, lower, scale, TRUE);
}

// Draws the reference line first, then for each usable entry of m_arPriceLabels its text and,
// where nothing else marks the row, a dotted line. The texts go into the rectangle passed as
// lower; the one passed as upper serves only when the scale brings no upper rectangle of its own.
void CTickChartWnd::DrawPriceLevels(CDC* dc, CStockKey* key, const CRect& upper, const CRect& lower,
                                    const PriceScaleParams& scale, BOOL split) {
  if (dc == nullptr || key == nullptr || GetChartFont(dc) == nullptr || scale.maximum < scale.minimum) return;
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  const CRect& area = scale.upper.IsRectEmpty() ? upper : scale.upper;
  // A split scale with two parts gives one rectangle from the top of the upper part to the bottom
  // of the lower part; in all other cases it is just the area.
  const CRect whole(area.left, area.top, area.right,
                    split && !scale.onePart && !scale.lower.IsRectEmpty() ? scale.lower.bottom : area.bottom);
  if (found && reference <= scale.maximum && reference >= scale.minimum) DrawRefLine(dc, whole, scale);
  // The row is worked out even for a reference outside the scale, which gets no line, because the
  // split branch below still sorts the labels by it.
  const int referenceY = found ? PriceToY(reference, scale) : kChartMissing;
  const CColorSet* colours = GetColorSet();
  // Cleared before the loop, since the entries grow by maximum and would otherwise keep rows of an
  // earlier drawing.
  if (split) m_arPriceLabelResults.fill(kChartMissing);
  // Half the text height, rounded up: a height of 13 gives 7.
  const int half = (GetChartFont(dc)->GetHeight() + 1) / 2;
  for (int level : m_arPriceLabels) {
    if (level == kChartMissing || level > scale.maximum || level < scale.minimum) continue;
    const int y = PriceToY(level, scale);
    DrawPriceLabel(dc, key, lower, y, level, scale);
    bool atReference = found && level == reference;
    // With the reference at row 100, labels at rows 40 and 60 leave 60 in entry 0. A label at row
    // 130 with a half height of 7 offers 137 to entry 1. A label exactly on the reference row also
    // counts for entry 1, and so does each label when there is no reference.
    if (split) {
      // The volume inside the price area keeps clear of the labels: the lowest label above the reference and
      // the lowest extent of a label below it.
      if (referenceY != kChartMissing && y < referenceY)
        m_arPriceLabelResults[0] =
            m_arPriceLabelResults[0] == kChartMissing ? y : std::max(m_arPriceLabelResults[0], y);
      else
        m_arPriceLabelResults[1] = std::max(m_arPriceLabelResults[1], y + half);
      // In split mode the match is made by row, not by price. On a two-part scale two pixels of
      // difference still count: with the reference at row 100, a level at row 102 gets no dotted
      // line and one at row 103 can get it. A one-part scale needs the same row.
      atReference = referenceY != kChartMissing && (scale.onePart ? y == referenceY : std::abs(y - referenceY) <= 2);
    }
    // The label text is already drawn at this point; only the dotted line is left out, where it
    // would run over the reference line or within three pixels of the top edge.
    if (atReference || y - whole.top <= 3) continue;
    CDrawFunc::DrawArtLine(dc, CPoint(whole.left + 1, y), CPoint(whole.right, y), kArtPatternDot,
                           LabelColor(colours, kChartColorGrid), LabelColor(colours, kChartColorLabelBack));
  }
}

// Picks the colours by comparing the label with the limit prices and the reference, then leaves
// the placing to DrawPriceLabelText. The axis colours stay when no case applies, as in range mode
// 4 or without a reference.
void CTickChartWnd::DrawPriceLabel(CDC* dc, CStockKey* key, const CRect& strip, int y, int price,
                                   const PriceScaleParams& /*scale*/) {
  CFontRefObject* font = GetChartFont(dc);
  if (dc == nullptr || font == nullptr) return;
  const CColorSet* colours = GetColorSet();
  int text = kChartColorAxisText;
  int back = kChartColorLabelBack;
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  const std::string label = PriceLabelText(key, price);
  // On the percent scale a chart without a reference has no change to show.
  if (label.empty()) return;
  if (price == kChartMissing) {
    text = kChartColorUnchanged;
  } else if (!IsRangeMode4(key)) {
    const int limitUp = GetKeyField(key, kFieldLimitUp);
    const int limitDown = GetKeyField(key, kFieldLimitDown);
    // The limits are compared as formatted texts, not as numbers, so a level that reads the same
    // as the limit takes the limit's colours even if the two prices differ slightly. These tests
    // come before the comparison with the reference, so limit colours win over the up and down
    // colours.
    if (limitUp != kChartMissing && label == PriceLabelText(key, limitUp)) {
      text = kChartColorLimitUpText;
      back = kChartColorLimitUpBack;
    } else if (limitDown != kChartMissing && label == PriceLabelText(key, limitDown)) {
      text = kChartColorLimitDownText;
      back = kChartColorLimitDownBack;
    } else if (found) {
      // With a reference of 1000, a price of 1010 takes the up colour, 990 the down colour and
      // 1000 the unchanged one.
      text = price > reference ? kChartColorUp : price < reference ? kChartColorDown : kChartColorUnchanged;
    }
  }
  DrawPriceLabelText(dc, *font, strip, y, label, LabelColor(colours, text), LabelColor(colours, back));
}

void CTickChartWnd::DrawPriceLabelText(CDC* dc, CFontRefObject& font, const CRect& strip, int y,
                                       const std::string& label, COLORREF text, COLORREF back) const {
  CFont* old = dc->SelectObject(&font.GetFont());
  const CSize size = dc->GetTextExtent(label);
  // Right-aligned, but a text wider than the strip starts at the strip's left edge and loses its
  // end instead of its first digits. The bottom is built from the top so that odd heights survive
  // the halving: y 100 and height 15 give rows 93 to 108.
  const CRect box(std::max(strip.left, strip.right - size.cx), y - size.cy / 2, strip.right, y - size.cy / 2 + size.cy);
  dc->SetTextColor(text);
  dc->SetBkColor(back);
  dc->SetBkMode(OPAQUE);
  // The clip rectangle spans the full strip, and ETO_OPAQUE fills it, so the background colour
  // covers the whole row and not just the text.
  const CRect clip(strip.left, box.top, strip.right, box.bottom);
  dc->ExtTextOut(box.left, box.top, ETO_CLIPPED | ETO_OPAQUE, &clip, label);
  // The font belongs to the font object, so the device context must not keep it selected after the
  // call.
  dc->SelectObject(old);
}

// ---- Time grids ----------------------------------------------------------------------------------------------------

void CTickChartWnd::DrawHourGrid(CDC* dc, const CRect& timeAxis, const CRect& chart) {
  CFontRefObject* font = GetChartFont(dc);
  const CTickModeData* data = GetModeData();
  if (dc == nullptr || font == nullptr || data == nullptr || font->GetHeight() <= 0) return;
  const int zeroWidth = font->CalcTextSizeCached(dc, "0").cx;
  // An area narrower than two digits gets no grid at all.
  if (chart.Width() < 2 * zeroWidth) return;
  // The inset is applied to a copy, so the caller's rectangle keeps its full width.
  CRect area(chart);
  ApplyLeftInset(&area, nullptr, nullptr, nullptr);
  const auto [hour, grid, back] = TimeAxisColours(GetColorSet());
  const int gap = LabelGap(font, dc);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(hour);
  dc->SetBkColor(back);
  dc->SetBkMode(TRANSPARENT);
  // Kept across the sessions, so the first label of one session also keeps its distance from the
  // last label of the one before.
  int lastRight = kChartMissing;
  // The loop is bounded by the session count and by the sizes of both arrays, so a count larger
  // than the arrays reads nothing past their ends.
  const int sessions = std::min<int>(m_nSessionCount, static_cast<int>(m_arSessionStart.size()));
  for (int s = 0; s < sessions && s < static_cast<int>(m_arSessionEnd.size()); ++s) {
    const int start = static_cast<int>(m_arSessionStart[static_cast<size_t>(s)]);
    const int end = static_cast<int>(m_arSessionEnd[static_cast<size_t>(s)]);
    if (end == start) continue;
    // Rounds up to the first full hour in the session: a start of 34200 (9:30) gives 10, while
    // 32400 (9:00) stays at 9.
    int first = (start + 3599) / 3600;
    // A session that starts where the one before ended has its first hour labelled already.
    if (s > 0 && start % kChartSecondsPerDay == static_cast<int>(m_arSessionEnd[static_cast<size_t>(s - 1)]) %
                                                 kChartSecondsPerDay && start % 3600 == 0)
      ++first;
    // The closing hour is included when the session ends on it. Hours may run past 24 for a
    // session that crosses midnight; the label takes them modulo 24, so 25 reads 1:00.
    for (int h = first; h <= end / 3600; ++h) {
      const int x = TimeToX(area, h * 3600, FALSE);
      const std::string label = StrFormat("%d:00", h % 24);
      const CSize size = dc->GetTextExtent(label);
      const int left = x - size.cx / 2;
      // Only the text and its mark depend on the free space. The dotted line below is drawn even
      // for an hour whose label is left out.
      if ((lastRight == kChartMissing || left >= lastRight + gap) && left + size.cx <= area.right) {
        dc->TextOut(left, timeAxis.top, label);
        LabelTickMark(dc, x, timeAxis.top, font->GetHeight() / 2, hour);
        lastRight = left + size.cx;
      }
      // Lines on the first and last column of the area are left out.
      if (x != area.left && x != area.right - 1)
        CDrawFunc::DrawArtLine(dc, CPoint(x, area.top + 1), CPoint(x, area.bottom), kArtPatternDot, grid, back);
    }
  }
  dc->SelectObject(old);
}

// Walks the ticks from m_nStartIndex and places a label where the minute changes. The column comes
// from the tick's index, not from its time, so equal spans of time can have different widths.
void CTickChartWnd::DrawTickTimeGrid(CDC* dc, const CRect& timeAxis, const CRect& chart) {
  CFontRefObject* font = GetChartFont(dc);
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || font == nullptr || key == nullptr || m_nStartIndex < 0) return;
  const auto [hour, grid, back] = TimeAxisColours(GetColorSet());
  const int gap = LabelGap(font, dc);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(hour);
  dc->SetBkMode(TRANSPARENT);
  std::string previous;
  int lastRight = kChartMissing;
  const int count = GetTickCount(key, m_nTickFreq);
  for (int i = m_nStartIndex; i < count; ++i) {
    std::string text;
    // The returned seconds are what counts; the text filled in by the call is overwritten below.
    const int time = GetTickFieldText(key, m_nTickFreq, i, kTickFieldTime, text, 0);
    if (time == kChartMissing) continue;
    // A time of 34215 seconds gives 9 hours and 570 % 60 = 30 minutes, so 09:30.
    text = StrFormat("%02d:%02d", time / 3600 % 24, time / 60 % 60);
    if (text == previous) continue;
    // Stored before the space checks, so a minute whose first tick finds no room is not tried
    // again at its later ticks.
    previous = text;
    const int x = IndexToX(chart, i);
    const CSize size = dc->GetTextExtent(text);
    const int left = x - size.cx / 2;
    // A label that would cross the right edge ends the whole loop, whereas one too close to its
    // neighbour is merely skipped.
    if (left + size.cx > chart.right) break;
    // Unlike in the hour grid, a skipped label takes its dotted line and mark with it.
    if (lastRight != kChartMissing && left < lastRight + gap) continue;
    dc->TextOut(left, timeAxis.top, text);
    lastRight = left + size.cx;
    // The first tick shown gets its label only, without a line or mark.
    if (i == m_nStartIndex) continue;
    CDrawFunc::DrawArtLine(dc, CPoint(x, chart.top + 1), CPoint(x, chart.bottom), kArtPatternDot, grid, back);
    LabelTickMark(dc, x, timeAxis.top, font->GetHeight() / 2, hour);
  }
  dc->SelectObject(old);
}

// ---- Extremes and the largest minute volume ----------------------------------------------------------------------------

void CTickChartWnd::DrawMaxMin(CDC* dc, const CRect& priceArea) {
  // Emptied before the early return, so the rectangles describe only texts drawn in this call.
  // PlaceMaxVolLabel steers around them, so DrawMaxMin has to run before DrawMaxMinVol within one
  // drawing.
  m_rcMaxPrice.SetRectEmpty();
  m_rcMinPrice.SetRectEmpty();
  CTickModeData* data = GetModeData();
  CFontRefObject* font = GetChartFont(dc);
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || data == nullptr || font == nullptr || data->GetShowMaxMinPrice() == 0) return;
  const CColorSet* colours = GetColorSet();
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  for (BOOL maximum : {TRUE, FALSE}) {
    CRect box;
    std::string text;
    if (!CalcExtremePriceLabel(dc, key, data, font, priceArea, maximum, box, text)) continue;
    CRect inside;
    // A text that does not fit completely is dropped rather than cut, and its rectangle stays
    // empty.
    if (!inside.IntersectRect(box, priceArea) || inside != box) continue;
    dc->SetTextColor(LabelColor(colours, maximum ? kChartColorMaxPrice : kChartColorMinPrice));
    dc->DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    (maximum ? m_rcMaxPrice : m_rcMinPrice) = box;
  }
  dc->SelectObject(old);
}

void CTickChartWnd::DrawMaxMinVol(CDC* dc, const CRect& volumeArea) {
  // Emptied first, so it stays empty on each path that draws no text.
  m_rcMaxVol.SetRectEmpty();
  const CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr || data->GetShowMaxMinuteVol() == 0 || !m_bMaxVolFound) return;
  if (data->GetVolume() != kVolumeSettingSeparate && data->GetVolume() != kVolumeSettingOverPrice) return;
  // PtInRect leaves out the right and bottom edges, so a point lying on them gets no label.
  if (!volumeArea.PtInRect(m_ptMaxVol) || m_nMaxVol == kChartMissing || m_nMaxVol < 0) return;
  PlaceMaxVolLabel(dc, volumeArea);
}

// Tries the right side of the point, then the left, then moves the box vertically into the area
// and away from the texts of the extremes. The box is drawn only if it still lies inside the
// volume area after all these moves.
void CTickChartWnd::PlaceMaxVolLabel(CDC* dc, const CRect& volumeArea) {
  CFontRefObject* font = GetChartFont(dc);
  if (dc == nullptr || font == nullptr) return;
  const std::string volume = VolumeLabelText(GetStockKey(), m_nMaxVol);
  CFont* old = dc->SelectObject(&font->GetFont());
  std::string text = LoadString(kChartStrExtremeLead) + volume;
  CSize size = dc->GetTextExtent(text);
  CRect box(m_ptMaxVol.x + 1, m_ptMaxVol.y - size.cy / 2, m_ptMaxVol.x + 1 + size.cx, m_ptMaxVol.y - size.cy / 2 + size.cy);
  // The text changes sides together with its pointer: the lead string is replaced by a trailing
  // one. With the point at 290, a text width of 40 and a right edge of 300, the box 291 to 331
  // becomes 250 to 290.
  if (box.right > volumeArea.right) {
    text = volume + LoadString(kChartStrExtremeTrail);
    size = dc->GetTextExtent(text);
    box = CRect(m_ptMaxVol.x - size.cx, box.top, m_ptMaxVol.x, box.top + size.cy);
  }
  // The vertical clamps come before the tests against the price texts, since those must see the
  // box where it would really be drawn.
  if (box.top < volumeArea.top) box.OffsetRect(0, volumeArea.top - box.top);
  if (box.bottom > volumeArea.bottom) box.OffsetRect(0, volumeArea.bottom - box.bottom);
  CRect meet;
  // Moves the box just below the highest price's text; the next test moves it just above the
  // lowest price's text. Both matter when the volume is drawn over the price area.
  if (!m_rcMaxPrice.IsRectEmpty() && meet.IntersectRect(box, m_rcMaxPrice))
    box.OffsetRect(0, m_rcMaxPrice.bottom - box.top);
  if (!m_rcMinPrice.IsRectEmpty() && meet.IntersectRect(box, m_rcMinPrice))
    box.OffsetRect(0, m_rcMinPrice.top - box.bottom);
  CRect inside;
  // The shifts above can push the box out of the area again; it is then left out and m_rcMaxVol
  // stays empty.
  if (inside.IntersectRect(box, volumeArea) && inside == box) {
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(LabelColor(GetColorSet(), kChartColorMaxVolume));
    dc->DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    m_rcMaxVol = box;
  }
  dc->SelectObject(old);
}

// ---- CDP marks, alert lines and the texts of price lines ---------------------------------------------------------------

void CTickChartWnd::DrawCdpMarks(CDC* dc, const CRect& priceArea, const CRect& cdpColumn) {
  if (dc == nullptr || !ShowsCdpLevels()) return;
  // With all levels missing the method returns before DrawCdpStars, so the labels' rectangles are
  // not reset in that case.
  const bool any = std::any_of(m_cdpLabels.begin(), m_cdpLabels.end(),
                               [](const CdpLabel& label) { return label.value != kChartMissing; });
  if (!any) return;
  const COLORREF line = LabelColor(GetColorSet(), kChartColorCdpLine);
  for (const CdpLabel& label : m_cdpLabels)
    if (label.value != kChartMissing) DrawPriceLine(dc, priceArea, label.value, line, FALSE, label.description);
  DrawCdpStars(dc, cdpColumn);
}

void CTickChartWnd::DrawCdpStars(CDC* dc, const CRect& cdpColumn) {
  // Emptied before any return, so after this method a rectangle is set only for a level whose star
  // was drawn.
  for (CdpLabel& label : m_cdpLabels) label.rect.SetRectEmpty();
  CFontRefObject* font = GetChartFont(dc);
  const CStockKey* key = GetStockKey();
  CRect priceArea;
  PriceScaleParams scale;
  // The price area and scale are fetched here rather than passed in, so the method needs only the
  // column from its caller.
  if (dc == nullptr || font == nullptr || key == nullptr || !GetPriceAreaRect(dc, priceArea) ||
      !GetPriceScaleParams(key, priceArea, scale))
    return;
  const int height = font->GetHeight();
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(LabelColor(GetColorSet(), kChartColorCdpMark));
  for (CdpLabel& label : m_cdpLabels) {
    if (label.value == kChartMissing || label.value > scale.maximum || label.value < scale.minimum) continue;
    const int y = PriceToY(label.value, scale);
    // A box of about two thirds of the text height around the level's row: a height of 12 gives y
    // - 4 to y + 4.
    label.rect = CRect(cdpColumn.left, y - height / 3, cdpColumn.right, y + height * 2 / 3 - height / 3);
    dc->DrawText("*", &label.rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  }
  dc->SelectObject(old);
}

void CTickChartWnd::DrawAlertLines(CDC* dc, const CRect& priceArea) {
  const CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || data == nullptr || key == nullptr || data->GetShowAlertPrice() == 0) return;
  const std::string title = LoadString(kChartStrAlertTitle);
  for (const std::string& text : m_arAlertPrices) {
    // The entries are texts, so each is converted with the stock's number of decimals; one that
    // does not begin with a number yields kChartMissing and draws no line.
    const int price = AlertTextToPrice(text, key->GetAttr().GetDecimalPt());
    if (price != kChartMissing) DrawPriceLine(dc, priceArea, price, kChartAlertLineColor, FALSE, title);
  }
}

void CTickChartWnd::DrawPriceLineTexts(CDC* dc, const CRect& priceArea) {
  std::vector<PriceLineText> texts;
  // The queue is taken over before any check, so it is empty afterwards even when nothing can be
  // drawn, and no text is carried into the next drawing.
  texts.swap(m_arPriceLineTexts);
  CTickModeData* data = GetModeData();
  CFontRefObject* small = GetChartFont(dc);
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || data == nullptr || small == nullptr || key == nullptr) return;
  // Held in a local reference so that the font stays available for the whole loop.
  CFontRef large = data->GetFontRef(1);
  if (large == nullptr) return;
  // The saved state covers the clip region, colours and font. All early returns lie above this
  // line, which keeps SaveDC and RestoreDC paired.
  dc->SaveDC();
  dc->IntersectClipRect(priceArea);
  dc->SetBkMode(TRANSPARENT);
  const CColorSet* colours = GetColorSet();
  for (const PriceLineText& line : texts) {
    std::string priceText;
    if (line.price != kChartMissing) priceText = key->GetAttr().GetPriceString(line.price);
    const CSize titleSize = large->CalcTextSize(dc, line.title);
    const CSize priceSize = small->CalcTextSize(dc, priceText);
    const int height = titleSize.cy + priceSize.cy;
    const int right = priceArea.right - kChartPriceLineTextGap;
    // Title and price are stacked above the line, or below it when there is no room. With the
    // area's top at 100, a height of 30 and the line at 120, the stack would start at 90, so it
    // starts at 121 instead.
    const int top = line.y - height >= priceArea.top ? line.y - height : line.y + 1;
    const CRect titleBox(right - titleSize.cx, top, right, top + titleSize.cy);
    const CRect priceBox(right - priceSize.cx, top + titleSize.cy, right, top + height);
    CRect inside;
    // Title and price are drawn together or not at all: if either box leaves the area, the entry
    // is skipped.
    if (!inside.IntersectRect(titleBox, priceArea) || inside != titleBox) continue;
    if (!priceText.empty() && (!inside.IntersectRect(priceBox, priceArea) || inside != priceBox)) continue;
    CFont* old = dc->SelectObject(&large->GetFont());
    dc->SetTextColor(LabelColor(colours, kChartColorAxisText));
    dc->TextOut(titleBox.left, titleBox.top, line.title);
    // The result is not kept, because old already holds the font to put back after both texts.
    dc->SelectObject(&small->GetFont());
    if (!priceText.empty()) dc->TextOut(priceBox.left, priceBox.top, priceText);
    dc->SelectObject(old);
  }
  dc->RestoreDC(-1);
}

// Turns a typed price into the integer form used for prices, scaled by the number of decimals:
// "12.5" with two decimals becomes 12.5 * 100 = 1250. Text after the number is ignored.
int CTickChartWnd::AlertTextToPrice(const std::string& text, int decimals) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod leaves end at the start when it finds no number, which tells such a text, or an empty
  // one, from a real 0.
  if (end == text.c_str()) return kChartMissing;
  return static_cast<int>(COrderUtil::Double2Long(value * std::pow(10.0, decimals)));
}

// ---- Volume and indicator labels ---------------------------------------------------------------------------------------

void CTickChartWnd::DrawVolumeLabels(CDC* dc, const CRect& volumeArea, const CRect& strip) {
  DrawVolumeLevels(dc, volumeArea, strip, FALSE);
}

void CTickChartWnd::DrawVolumeLabelsUnit(CDC* dc, const CRect& volumeArea, const CRect& mark) {
  DrawVolumeLevels(dc, volumeArea, mark, TRUE);
}

// One routine for both label layouts. The unit flag changes only which repeated labels are
// skipped; the side of the strip decides alignment and grid lines.
void CTickChartWnd::DrawVolumeLevels(CDC* dc, const CRect& volumeArea, const CRect& strip, BOOL unit) {
  CFontRefObject* font = GetChartFont(dc);
  const CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || font == nullptr || data == nullptr || m_nVolumeMode == kVolumeModeNone ||
      (volumeArea.IsRectEmpty() && strip.IsRectEmpty()))
    return;
  const BOOL linear = data->GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
  int top = 0;
  int step = 0;
  if (!GetVolumeScale(dc, volumeArea, linear, top, step)) return;
  const CColorSet* colours = GetColorSet();
  const int height = font->GetHeight();
  // A strip to the left of the volume area gets right-aligned texts and dotted lines; any other
  // strip gets left-aligned texts and no lines.
  const bool leftAxis = strip.right <= volumeArea.left;
  auto text = [&](int value) { return VolumeLabelText(key, value); };
  // Entries 0 and 1 are read without a size check, so m_arVolumeLabels must hold at least two
  // values.
  const std::string first = text(m_arVolumeLabels[0]);
  const std::string second = text(m_arVolumeLabels[1]);
  CFont* old = dc->SelectObject(&font->GetFont());
  // Text and background are swapped against the other labels: the text takes the usual label
  // background colour.
  dc->SetTextColor(LabelColor(colours, kChartColorLabelBack));
  dc->SetBkColor(LabelColor(colours, kChartColorVolumeLabelBack));
  dc->SetBkMode(OPAQUE);
  for (size_t i = 0; i < m_arVolumeLabels.size(); ++i) {
    const int value = m_arVolumeLabels[i];
    const std::string label = text(value);
    // Different values can format to the same text, so the texts are compared as well as the
    // values. Without the unit flag a label is skipped when it reads like the first one or its
    // value equals the entry before.
    if (i > 0 && !unit && (label == first || value == m_arVolumeLabels[i - 1])) continue;
    // With the unit flag the first two labels are kept even if they read the same; later ones are
    // skipped when they repeat the second.
    if (i > 1 && unit && label == second) continue;
    const int y = VolumeToY(value, volumeArea, linear, top);
    // On the left axis, the first label less than a text height below the top ends the loop, so
    // the entries after it are not drawn either.
    if (leftAxis && y - volumeArea.top < height) break;
    const CSize size = dc->GetTextExtent(label);
    const int left = leftAxis ? strip.right - size.cx : strip.left;
    dc->TextOut(left, y - size.cy / 2, label);
    // The zero level gets its label but no dotted line.
    if (value != 0 && leftAxis)
      CDrawFunc::DrawArtLine(dc, CPoint(volumeArea.left + 1, y), CPoint(volumeArea.right, y), kArtPatternDot,
                             LabelColor(colours, kChartColorGrid), LabelColor(colours, kChartColorLabelBack));
  }
  dc->SelectObject(old);
}

void CTickChartWnd::DrawIndicatorLabels(CDC* dc, const CRect& indicatorArea, const CRect& strip) {
  CFontRefObject* font = GetChartFont(dc);
  const CStockKey* key = GetStockKey();
  if (dc == nullptr || font == nullptr || !m_bShowInd || indicatorArea.IsRectEmpty()) return;
  std::string format;
  int kind = 0;
  BOOL isPrice = FALSE;
  // Fills format and kind once for the indicator; the loop formats every label with them.
  GetIndicatorValueKind(GetIndicatorId(), key, format, kind, isPrice, FALSE);
  const CColorSet* colours = GetColorSet();
  const int height = font->GetHeight();
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(LabelColor(colours, kChartColorAxisText));
  dc->SetBkMode(TRANSPARENT);
  int previous = kChartMissing;
  for (double value : m_arIndLabels) {
    if (value > m_dIndMax || value < m_dIndMin) continue;
    const int y = IndValueToY(value, indicatorArea.top, indicatorArea.bottom);
    // Leaves free the top of the area, one text height plus a pixel.
    if (y - indicatorArea.top < height + 1) continue;
    // With a text height of 12 and the last label at row 50, a label at row 40 is skipped and one
    // at row 38 is drawn.
    if (previous != kChartMissing && std::abs(previous - y) < height) continue;
    // The text the strip's width was measured from.
    const std::string label = FormatScaledValue(value, kind, format);
    const CSize size = dc->GetTextExtent(label);
    dc->TextOut(strip.right - size.cx, y - size.cy / 2, label);
    if (y != indicatorArea.top && y != indicatorArea.bottom - 1 && y != previous)
      CDrawFunc::DrawArtLine(dc, CPoint(indicatorArea.left + 1, y), CPoint(indicatorArea.right, y), kArtPatternDot,
                             LabelColor(colours, kChartColorGrid), LabelColor(colours, kChartColorLabelBack));
    // Set only for labels that were drawn, so a skipped one does not push out the next.
    previous = y;
  }
  dc->SelectObject(old);
}
