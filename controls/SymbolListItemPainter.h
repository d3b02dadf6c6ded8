#pragma once
// Paints one row of a symbol box's drop-down list: the typed text in bold where it occurs, the "-" separator
// as a line, the more-results row as a blue bold underlined link, and the symbol's name in a blue column.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

class CDC;
class CSymbolTableMgr;

class CSymbolListItemPainter {
 public:
  // The symbol's name (empty when unknown), from the stock manager's look-up.
  using NameLookup = std::function<std::string(const std::string& symbol, const std::string& exchange)>;

  void SetFont(const LOGFONT& font) { m_font = font; }
  const LOGFONT& GetFont() const { return m_font; }
  void SetHighlight(const std::string& text) { m_highlight = text; }
  const std::string& GetHighlight() const { return m_highlight; }
  // The text the ">" row shows (string 60560).
  void SetMoreText(const std::string& text) { m_moreText = text; }
  void SetTable(const CSymbolTableMgr* table) { m_table = table; }
  void SetNameLookup(NameLookup lookup) { m_lookupName = std::move(lookup); }
  // Whether search text is drawn bold and "-" and ">" are special rows; the plain box draws neither.
  void SetSearchRows(bool on) { m_searchRows = on; }

  // Draws the row text into rect; the DC's text and background colours are kept.
  void DrawItem(CDC& dc, const CRect& rect, const std::string& text, bool selected) const;
  // The left edge of the name column relative to the row's text: the width of "XXXXXXXXXXX.XX".
  int NameColumnOffset(CDC& dc) const;
  // The width a list needs to show a long symbol id and a ten-character name beside it: the texts
  // "XXXXXXXXXXX.XX" and "國國國國國國國國國國" joined by a blank, after the row's indent.
  int SymbolAndNameWidth(CDC& dc) const;
  // The row height a list of this font needs: the height of "國" plus 2.
  int ItemHeight(CDC& dc) const;
  // The list's least height: five times the height of "國" plus 6.
  int MinimumListHeight(CDC& dc) const;


 private:
  // Draws text from x with the first occurrence of the highlight in bold; returns whether there was one.
  bool DrawHighlighted(CDC& dc, int x, const CRect& rect, const std::string& text) const;

  LOGFONT m_font;
  std::string m_highlight;
  std::string m_moreText = ">";
  const CSymbolTableMgr* m_table = nullptr;
  NameLookup m_lookupName;
  bool m_searchRows = true;
};
