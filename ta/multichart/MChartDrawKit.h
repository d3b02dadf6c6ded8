#pragma once
// What every part of the multi-chart grid draws and measures with: the checks of a minute's price
// and time, a colour of the pane's colour set, and a text's extent in a font.

#include <string>

#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace multichart {

inline bool IsValidPrice(int price) { return price != kMissingInt && price > 0; }
inline bool IsValidTime(int seconds) { return seconds != kMissingInt && seconds > 0; }

// Black without a colour set.
inline COLORREF Colour(const CColorSet* colours, int index) { return colours != nullptr ? colours->GetColor(index) : 0; }

// The extent of a single-line text in a font (the DC's own font without one); the DC's font is put back.
inline CSize TextExtent(CDC* dc, CFont* font, const std::string& text) {
  if (dc == nullptr || text.empty()) return CSize(0, 0);
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const CSize size = dc->GetTextExtent(text);
  if (font != nullptr) dc->SelectObject(old);
  return size;
}

}  // namespace multichart
