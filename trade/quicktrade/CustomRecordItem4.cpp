/*
 * Draws a cell in one pass: ground first, then the text, centred, in a font and colour worked out
 * anew from the cell's switches. DrawingFont and DrawingColor change nothing in the cell, so a
 * switch set between two drawings takes effect at the next one. Colours left at the default fall
 * back to the paint manager's and then to black on white.
 */
#include "trade/quicktrade/CustomRecordItem4.h"

#include "ext/trade/TradeColors.h"
#include "platform/ui/DC.h"
#include "trade/quicktrade/QTSideBarIds4.h"
#include "trade/views/ViewGradient.h"

namespace {

constexpr COLORREF kPlainText = RGB(0, 0, 0);
constexpr COLORREF kPlainGround = RGB(255, 255, 255);

}  // namespace

void CCustomRecordItem4::SetFont(const LOGFONT& font) {
  m_font = font;
  m_hasFont = true;
}

LOGFONT CCustomRecordItem4::DrawingFont(const LOGFONT& base) const {
  // Only height, width and face come from the base; its weight and italics are not carried over.
  LOGFONT font;
  font.lfHeight = base.lfHeight;
  font.lfWidth = base.lfWidth;
  font.lfFaceName = base.lfFaceName;
  if (m_link) font.lfUnderline = 1;
  if (m_smallFont) {
    font.lfWeight = kEmphasisWeight;
    // With negative heights, subtracting enlarges the text: -12 becomes -17.
    font.lfHeight = base.lfHeight - kSmallFontStep;
  }
  if (m_colorFlag) font.lfWeight = kEmphasisWeight;
  return font;
}

COLORREF CCustomRecordItem4::DrawingColor(COLORREF rowColor) const {
  // The role counts only while the colour flag is on.
  if (!m_colorFlag) return rowColor;
  switch (m_role) {
    case kRoleBuy:
      return GetColor(kQTBarBuyColor);
    case kRoleSell:
      return GetColor(kQTBarSellColor);
    case kRoleCaption:
      return GetColor(kQTBarCaptionColor);
    default:
      return rowColor;
  }
}

BOOL CCustomRecordItem4::Draw(CDC& dc, const ReportItemDrawArgs& args) {
  m_rect = args.rect;
  ReportItemMetrics metrics;
  CReportPaintManager* paint = args.control != nullptr ? args.control->GetPaintManager() : nullptr;
  if (args.control != nullptr) args.control->GetItemMetrics(args.row, args.column, &metrics);
  if (!m_noGradient) {
    FillViewGradient(dc, m_rect, kGradientTop, kGradientBottom);
  } else {
    COLORREF ground = metrics.background;
    if (ground == kReportColorDefault && paint != nullptr) ground = paint->GetControlBackColor();
    dc.FillSolidRect(m_rect, ground == kReportColorDefault ? kPlainGround : ground);
  }
  COLORREF rowColor = metrics.foreground;
  if (rowColor == kReportColorDefault && paint != nullptr) rowColor = paint->GetControlTextColor();
  if (rowColor == kReportColorDefault) rowColor = kPlainText;

  LOGFONT base;
  // The cell's own font wins over the table's; with neither, base stays as it was constructed.
  if (m_hasFont)
    base = m_font;
  else if (paint != nullptr && paint->GetTextFont().IsCreated())
    paint->GetTextFont().GetLogFont(&base);
  CFont font;
  LOGFONT drawing = DrawingFont(base);
  font.CreateFontIndirect(&drawing);
  CFont* oldFont = dc.SelectObject(&font);
  // The metrics' text is what the control shows of the cell (its caption unless the control says otherwise).
  const COLORREF oldColor = dc.SetTextColor(DrawingColor(rowColor));
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  CRect text = m_rect;
  const CSize extent = dc.GetTextExtent(metrics.text);
  // A 24-pixel cell with 14-pixel text starts the text 5 pixels down; text taller than the cell
  // starts at its top.
  if (text.Height() > extent.cy) text.top += (text.Height() - extent.cy) / 2;
  dc.DrawText(metrics.text, &text, DT_CENTER | DT_SINGLELINE);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColor);
  // The old font must go back before the local font is destroyed at the end of the method, since a
  // font still selected cannot be deleted properly.
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  return TRUE;
}
