#pragma once
// The width of a cell's text in the tick tables, measured as the cells draw it.

#include <string>

#include "config/FontRef.h"
#include "platform/ui/DC.h"

// The font selected into the very DC, and a pixel more: a real display's glyph advances are fractional, the
// extent rounds them, and a cell exactly as wide as the rounded extent would end its text in an ellipsis.
inline int CellTextWidth(CDC* dc, const CFontRef& font, const std::string& text) {
  if (dc == nullptr || font == nullptr || text.empty()) return 0;
  CFont* old = dc->SelectObject(&font->GetFont());
  const int width = dc->GetTextExtent(text).cx;
  dc->SelectObject(old);
  return width + 1;
}
