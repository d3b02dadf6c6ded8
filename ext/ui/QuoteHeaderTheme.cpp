#include "ext/ui/QuoteHeaderTheme.h"

#include "ext/trade/TradeColors.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

namespace {

void Line(CDC* dc, COLORREF colour, int x1, int y1, int x2, int y2) {
  CPen pen(PS_SOLID, 1, colour);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  dc->SelectObject(old);
}

}  // namespace

void CQuoteHeaderTheme::OnDrawBackground(CDC* dc, const CRect& header) {
  FillVerticalGradient(*dc, header, GetColor(kTradeColorHeaderTop), GetColor(kTradeColorHeaderBottom));
  Line(dc, GetSysColor(COLOR_WINDOWFRAME), header.left, header.top, header.right, header.top);
  Line(dc, GetColor(kTradeColorHeaderBottomLine), header.left, header.bottom - 1, header.right, header.bottom - 1);
}

// The header's gradient is the items' ground.
void CQuoteHeaderTheme::OnDrawItemBackground(CDC*, const HeaderThemeItem&) {}

void CQuoteHeaderTheme::OnDrawItemText(CDC* dc, const HeaderThemeItem& item) {
  DrawSeparator(dc, item.rect, item.rect.top);
  DrawItemTitle(dc, item.text, item.rect, item.align);
}

void CQuoteHeaderTheme::DrawSeparator(CDC* dc, const CRect& item, int top) const {
  Line(dc, GetColor(kTradeColorHeaderSeparator), item.right - 1, item.bottom - 3, item.right - 1, top + 2);
  Line(dc, GetHighlightColor(), item.right, item.bottom - 2, item.right, top + 3);
}

void CQuoteHeaderTheme::DrawRule(CDC* dc, const CRect& item, int y) const {
  Line(dc, GetColor(kTradeColorHeaderSeparator), item.left, y, item.right, y);
  Line(dc, GetHighlightColor(), item.left, y + 1, item.right, y + 1);
}

void CNumericalHeaderTheme::OnDrawItemText(CDC* dc, const HeaderThemeItem& item) {
  if (item.index < kFirstCaptionedItem) {
    CQuoteHeaderTheme::OnDrawItemText(dc, item);
    return;
  }
  const int middle = item.rect.top + item.rect.Height() / 2;
  DrawRule(dc, item.rect, middle);
  if (item.IsLast()) {
    // Once, as the last item is drawn: the caption over every captioned item, in the upper row.
    const int left = (*item.items)[kFirstCaptionedItem].left;
    DrawItemTitle(dc, item.caption, CRect(left, item.rect.top, item.rect.right, middle), DT_CENTER);
  }
  // The upper row stays open under the caption but at the last item's right edge.
  DrawSeparator(dc, item.rect, item.IsLast() ? item.rect.top : middle);
  DrawItemTitle(dc, item.text, CRect(item.rect.left, middle, item.rect.right, item.rect.bottom), item.align);
}
