/*
 * Places the strip's cells in one row and supplies its caption text and rectangle, taking the
 * bound key and the current font size from the profile view given at construction. Nothing is
 * cached here, so each call measures with the view's fonts as they are at that moment.
 */
#include "web/F10QuoteWnd.h"

#include <string>

#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "config/FontSize.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "web/F10ProfileView.h"

namespace {

// The text whose height gives the caption's height.
constexpr const char* kCaptionMeasureText = "國";

}  // namespace

void CF10QuoteWnd::LayoutCells(CDC* dc, Cells& cells) {
  if (m_view == nullptr || dc == nullptr) return;
  CFontSize& fonts = m_view->GetProfileFontSize();
  CFontRef text = fonts.GetCurFontRef(kFontKindText, FALSE);
  CFontRef digits = fonts.GetCurFontRef(kFontKindDigit, FALSE);
  if (!text || !digits) return;
  CRect client;
  GetClientRect(&client);
  int x = client.left + kCaptionMargin;
  for (Cell& cell : cells) {
    CFontRef& font = cell.fontKind == kFontKindDigit ? digits : text;
    cell.font = &font->GetFont();
    const int width = font->CalcTextSize(dc, cell.text).cx;
    cell.rect = CRect(x, client.top, x + width, client.bottom);
    // An empty text gets a zero-width rectangle and leaves x alone, so it adds no second gap:
    // widths 20, 0 and 30 start at 3, 23 + kCellGap and again 23 + kCellGap.
    if (width > 0) x += width + kCellGap;
  }
}

std::string CF10QuoteWnd::GetCaption() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return std::string();
  return GetSymbolDisplayName(key->GetAttr().GetID(), std::string(), TRUE, FALSE);
}

CStockKey* CF10QuoteWnd::GetStockKey() { return m_view != nullptr ? m_view->GetBoundKey() : nullptr; }

CRect CF10QuoteWnd::GetCaptionRect(CDC* dc) {
  const std::string caption = GetCaption();
  if (m_view == nullptr || dc == nullptr || caption.empty()) return CRect();
  CFontRef font = m_view->GetProfileFontSize().GetCurFontRef(kFontKindText, FALSE);
  if (!font) return CRect();
  // The height comes from the fixed sample, so it does not vary with the characters in the
  // caption.
  const int height = font->CalcTextSize(dc, kCaptionMeasureText).cy;
  const int width = font->CalcTextSize(dc, caption).cx;
  return CRect(kCaptionMargin, kCaptionMargin, kCaptionMargin + width, kCaptionMargin + height);
}
