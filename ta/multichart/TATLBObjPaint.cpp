// The line-break chart's boxes and price axis, drawn from the model's boxes and area 0's scale.
#include <algorithm>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "ta/multichart/TATLBObj.h"
#include "ta/multichart/TLBChartConstants.h"

// Turns box numbers and prices into pixels and colours on a device context. DrawBoxes takes each
// rectangle from BoxRect and its colour from GetBoxColor, which the caption uses too, so both
// agree on a box. The drawing methods change no member: the boxes, the scale of area 0 and the
// price labels must be worked out before they run. Without a colour set, each colour is 0.
COLORREF CTATLBObj::GetColor(int index) const { return m_pColorSet != nullptr ? m_pColorSet->GetColor(index) : 0; }

// An index outside the boxes or a direction that is neither up nor down gives the text colour, so
// the caption can ask for a box that isn't there.
COLORREF CTATLBObj::GetBoxColor(int index) const {
  if (index < 0 || index >= GetBoxCount()) return GetColor(tlbchart::kColorText);
  const double direction = m_vecBoxes[static_cast<size_t>(index)].Direction();
  if (direction == tlbchart::kDirectionUp) return GetColor(tlbchart::kColorUp);
  if (direction == tlbchart::kDirectionDown) return GetColor(tlbchart::kColorDown);
  return GetColor(tlbchart::kColorText);
}

// Averages each channel on its own, since halving the packed value would let bits run into the
// next channel. Channels of 255 and 0 give 127, the fraction being dropped.
COLORREF CTATLBObj::MixCore(COLORREF box, COLORREF background) {
  const auto half = [&](int shift) { return (((box >> shift) & 0xFF) + ((background >> shift) & 0xFF)) / 2; };
  return RGB(half(0), half(8), half(16));
}

bool CTATLBObj::IsChartSuppressed(const CStockKey* key) {
  return key != nullptr && key->GetAttr().GetSymbolType() == tlbchart::kExcludedType &&
         key->GetAttr().GetSubType() == tlbchart::kExcludedSubType;
}

// The index must be valid, as it isn't checked here. The right edge is counted from the left one,
// so odd widths stay whole: centre 50 and width 5 give 48 to 53.
CRect CTATLBObj::BoxRect(int i, const CRect& drawing, int first, int last, int boxWidth) const {
  const TLBBox& box = m_vecBoxes[static_cast<size_t>(i)];
  const int x = SlotCenterX(drawing, i, first, last);
  CRect r(x - boxWidth / 2, PriceToY(box.Top(), drawing, m_dScaleMax[0], m_dScaleMin[0], m_bLogScale),
          x - boxWidth / 2 + boxWidth, PriceToY(box.Bottom(), drawing, m_dScaleMax[0], m_dScaleMin[0], m_bLogScale));
  r.NormalizeRect();
  // A box whose top and bottom fall on one pixel row still shows.
  if (r.top == r.bottom) r.bottom = r.top + 1;
  return r;
}

void CTATLBObj::DrawBoxes(CDC* dc, const CRect& drawing, int first, int last, int boxWidth) const {
  if (dc == nullptr || !GetMainDataSet() || m_vecPrices.empty()) return;
  const COLORREF background = GetColor(tlbchart::kColorBackground);
  for (int i = std::max(first, 0); i <= last && i < GetBoxCount(); ++i) {
    const TLBBox& box = m_vecBoxes[static_cast<size_t>(i)];
    if (box.Top() == tlbchart::kMissingValue || box.Bottom() == tlbchart::kMissingValue || box.Direction() == tlbchart::kMissingValue) continue;
    const CRect r = BoxRect(i, drawing, first, last, boxWidth);
    const COLORREF colour = GetBoxColor(i);
    dc->FillSolidRect(r, colour);
    // A one-pixel border of the full colour stays around the mixed core. A box two pixels high or
    // wide has no room for a core and stays solid.
    if (r.Height() > 2 && r.Width() > 2) {
      CRect core = r;
      core.DeflateRect(1, 1);
      dc->FillSolidRect(core, MixCore(colour, background));
    }
  }
}

// The strip runs from one pixel left of the box before the newest to the chart's right edge. With
// a centre of 200 and a width of 6 it starts at 196, but never left of the chart.
CRect CTATLBObj::GetLatestSlotRect(const CRect& chart, int gap, int first, int last, int barWidth) const {
  const int newest = std::min(last, GetBoxCount() - 1);
  if (chart.IsRectEmpty() || first > last || newest < first) return CRect();
  const CRect drawing = DeflateChartRect(chart, gap);
  // Only a barWidth of 1 is taken as given; otherwise the width is chosen again from the number of
  // slots in view.
  const int width = barWidth == 1 ? 1 : ChooseBoxWidth(drawing.Width(), last - first + 1);
  CRect column = chart;
  column.left = std::max(chart.left, SlotCenterX(drawing, std::max(first, newest - 1), first, last) - width / 2 - 1);
  return column;
}

void CTATLBObj::DrawPriceAxis(CDC* dc, const CStockKey* key, const CRect& chart, const CRect& axis, bool grid,
                              CFont* font) const {
  if (dc == nullptr || key == nullptr) return;
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const int h = dc->GetTextExtent("9").cy;
  if (chart.Height() >= h && h > 0) {
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetColor(tlbchart::kColorText));
    CRect lastLabel;
    for (const auto& [y, label] : m_vecPriceLabels) {
      // The grid line comes before the overlap test, so a level whose label is skipped still has
      // its line.
      if (grid)
        CDrawFunc::DrawArtLine(dc, CPoint(chart.left, y), CPoint(chart.right, y), kArtPatternDot, GetColor(tlbchart::kColorGrid),
                               GetColor(tlbchart::kColorGridBack));
      CRect r(axis.left, y - h / 2, axis.right, y - h / 2 + h);
      CRect meet;
      if (!lastLabel.IsRectEmpty() && meet.IntersectRect(r, lastLabel)) continue;
      lastLabel = r;
      if (r.bottom > axis.bottom) break;
      std::string text = label;
      // On a log scale the text is worked out again from the pixel row, with one decimal fewer but
      // not below 0.
      if (m_bLogScale)
        text = FormatScaledValue(key, YToPrice(chart, y, m_dScaleMax[0], m_dScaleMin[0], true),
                                 std::max(0, m_nDecimals[0] - 1));
      dc->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER);
    }
    dc->SetBkMode(oldMode);
  }
  if (old != nullptr) dc->SelectObject(old);
}

std::pair<std::string, std::string> CTATLBObj::CaptionTexts(int lastVisible) const {
  const int lines = GetLineCount();
  // A state of 0 means there is no such box, and the second text is then empty.
  const UINT state = GetBoxStateId(lastVisible);
  return {LoadString(tlbchart::kStrLineCount) + std::to_string(std::max(lines, 0)),
          state != 0 ? LoadString(state) : std::string()};
}

void CTATLBObj::DrawTLBCaption(CDC* dc, const CRect& chart, int lastVisible, CFont* font) const {
  if (dc == nullptr || GetKChartModeData() == nullptr) return;
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const CSize nine = dc->GetTextExtent("9");
  const auto [name, state] = CaptionTexts(lastVisible);
  const COLORREF colour = GetBoxColor(lastVisible);
  dc->SetTextColor(colour);
  CRect r(chart.left, chart.top, chart.right, chart.top + nine.cy + 2);
  dc->DrawText(name, &r, DT_SINGLELINE | DT_VCENTER);
  // The state text starts one digit's width after the end of the name.
  r.left += nine.cx + dc->GetTextExtent(name).cx;
  dc->DrawText(state, &r, DT_SINGLELINE | DT_VCENTER);
  dc->SetBkMode(oldMode);
  if (old != nullptr) dc->SelectObject(old);
}
