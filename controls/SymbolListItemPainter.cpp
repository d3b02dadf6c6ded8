#include "controls/SymbolListItemPainter.h"

#include "controls/SymbolBoxIds.h"
#include "controls/SymbolSearchTask.h"
#include "controls/TextHelpers.h"
#include "platform/ui/DC.h"

namespace {
constexpr UINT kRowFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

LOGFONT Bold(LOGFONT font, bool underline = false) {
  font.lfWeight = FW_BOLD;
  if (underline) font.lfUnderline = 1;
  return font;
}

// Selects a font for the lifetime of the object.
class FontScope {
 public:
  FontScope(CDC& dc, const LOGFONT& lf) : dc_(dc) {
    font_.CreateFontIndirect(&lf);
    old_ = dc_.SelectObject(&font_);
  }
  ~FontScope() { dc_.SelectObject(old_); }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  CDC& dc_;
  CFont font_;
  CFont* old_ = nullptr;
};

// Draws one run of a row from x and returns the x after it.
int DrawRun(CDC& dc, int x, const CRect& rect, const std::string& text) {
  if (text.empty() || x >= rect.right) return x;
  CRect run(x, rect.top, rect.right, rect.bottom);
  dc.DrawText(DoubleAmpersands(text), &run, kRowFormat);
  return x + dc.GetTextExtent(text).cx;
}
}  // namespace

int CSymbolListItemPainter::NameColumnOffset(CDC& dc) const {
  FontScope font(dc, m_font);
  return dc.GetTextExtent(kSymbolListNameColumnText).cx;
}

int CSymbolListItemPainter::SymbolAndNameWidth(CDC& dc) const {
  FontScope font(dc, m_font);
  const std::string both = std::string(kSymbolListNameColumnText) + " " + kSymbolListNameSampleText;
  return kSymbolListTextIndent + dc.GetTextExtent(both).cx;
}

int CSymbolListItemPainter::ItemHeight(CDC& dc) const {
  FontScope font(dc, m_font);
  return dc.GetTextExtent(kSymbolListMeasureText).cy + kSymbolListItemExtra;
}

int CSymbolListItemPainter::MinimumListHeight(CDC& dc) const {
  FontScope font(dc, m_font);
  return kSymbolListMinimumRows * dc.GetTextExtent(kSymbolListMeasureText).cy + kSymbolListMinimumExtra;
}

bool CSymbolListItemPainter::DrawHighlighted(CDC& dc, int x, const CRect& rect, const std::string& text) const {
  const size_t at = m_searchRows && !m_highlight.empty() ? text.find(m_highlight) : std::string::npos;
  if (at == std::string::npos) {
    FontScope normal(dc, m_font);
    DrawRun(dc, x, rect, text);
    return false;
  }
  {
    FontScope normal(dc, m_font);
    x = DrawRun(dc, x, rect, text.substr(0, at));
  }
  {
    FontScope bold(dc, Bold(m_font));
    x = DrawRun(dc, x, rect, text.substr(at, m_highlight.size()));
  }
  FontScope normal(dc, m_font);
  DrawRun(dc, x, rect, text.substr(at + m_highlight.size()));
  return true;
}

void CSymbolListItemPainter::DrawItem(CDC& dc, const CRect& rect, const std::string& text, bool selected) const {
  const COLORREF oldText = dc.GetTextColor();
  const COLORREF oldBack = dc.GetBkColor();
  const int oldMode = dc.GetBkMode();
  const bool separator = m_searchRows && text == kSymbolListSeparator;
  if (!separator) {
    if (selected) {
      dc.SetTextColor(kSymbolListSelectedText);
      dc.FillSolidRect(rect, kSymbolListSelectedBack);
    } else {
      dc.FillSolidRect(rect, oldBack);
    }
  }
  dc.SetBkMode(TRANSPARENT);
  CRect textRect = rect;
  textRect.left += kSymbolListTextIndent;

  if (separator) {
    dc.FillSolidRect(CRect(rect.left, rect.top + rect.Height() / 2, rect.right, rect.top + rect.Height() / 2 + 1),
                     dc.GetTextColor());
  } else if (m_searchRows && text == kSymbolListMore) {
    FontScope link(dc, Bold(m_font, true));
    dc.SetTextColor(kSymbolListNameColor);
    dc.DrawText(DoubleAmpersands(m_moreText), &textRect, DT_RIGHT | kRowFormat);
  } else {
    const bool symbolHighlighted = DrawHighlighted(dc, textRect.left, textRect, text);
    std::string symbol;
    std::string exchange;
    SplitSymbolId(m_table, text, symbol, exchange);
    const std::string name = !exchange.empty() && m_lookupName ? m_lookupName(symbol, exchange) : std::string();
    if (!name.empty()) {
      const int x = textRect.left + NameColumnOffset(dc);
      const COLORREF rowText = dc.SetTextColor(kSymbolListNameColor);
      if (symbolHighlighted) {
        FontScope normal(dc, m_font);
        DrawRun(dc, x, textRect, name);
      } else {
        DrawHighlighted(dc, x, textRect, name);
      }
      dc.SetTextColor(rowText);
    }
  }
  dc.SetTextColor(oldText);
  dc.SetBkColor(oldBack);
  dc.SetBkMode(oldMode);
}
