/*
 * Draws a header's ground, its item separators and its titles in colours asked from GetSysColor at
 * each call. OnDrawItemText hands its item to DrawItemTitle, which draws either one centred line
 * or a centred block of lines.
 */
#include "platform/ui/HeaderTheme.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

void CHeaderTheme::OnDrawBackground(CDC* dc, const CRect& header) { dc->FillSolidRect(header, GetSysColor(COLOR_BTNFACE)); }

void CHeaderTheme::OnDrawItemBackground(CDC* dc, const HeaderThemeItem& item) {
  CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  CPen* old = dc->SelectObject(&shadow);
  dc->MoveTo(item.rect.right - 1, item.rect.top + 2);
  dc->LineTo(item.rect.right - 1, item.rect.bottom - 2);
  // The pen is a local, so the old one goes back before it is destroyed.
  dc->SelectObject(old);
}

void CHeaderTheme::OnDrawItemText(CDC* dc, const HeaderThemeItem& item) { DrawItemTitle(dc, item.text, item.rect, item.align); }

COLORREF CHeaderTheme::GetHighlightColor() const { return GetSysColor(COLOR_BTNHIGHLIGHT); }

void CHeaderTheme::DrawItemTitle(CDC* dc, const std::string& text, CRect rect, UINT align) const {
  rect.DeflateRect(kTextMargin, 0);
  // With 6 pixels taken from each side, an item 12 wide or less draws no title.
  if (rect.Width() <= 0 || text.empty()) return;
  const UINT place = (align & DT_CENTER) != 0 ? DT_CENTER : (align & DT_RIGHT) != 0 ? DT_RIGHT : DT_LEFT;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
  if (text.find('\n') == std::string::npos) {
    dc->DrawText(text, &rect, place | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    return;
  }
  // Lines are centred as a block: measured first, then drawn from the top that centres them.
  CRect measured = rect;
  dc->DrawText(text, &measured, place | DT_CALCRECT);
  // DT_VCENTER works on single lines only, hence the sum: a block 26 high in a rectangle 40 high
  // starts 7 lower, and one higher than the rectangle starts at its top.
  rect.top += std::max(0, (rect.Height() - measured.Height()) / 2);
  dc->DrawText(text, &rect, place | DT_END_ELLIPSIS);
}
