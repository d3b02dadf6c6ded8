#pragma once
// A bar chart anchored at the left edge of its rectangle: each item spans a range of the vertical price axis and
// reaches right in proportion to its value, with a text after the bar. The price-volume histogram of the main
// chart draws through it.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CFont;

struct BarLeftItem {
  double low = 0;
  double high = 0;
  double value = 0;
  COLORREF color1 = 0;  // the bar's fill
  COLORREF color2 = 0;  // the bar's outline
  std::string text;
  COLORREF textColor = 0;
  CRect rect;  // placed by Layout
};

class CBarLeftOdr {
 public:
  void AddItem(double low, double high, double value, COLORREF color1, COLORREF color2, const std::string& text,
               COLORREF textColor);
  void Clear() { m_items.clear(); }
  const std::vector<BarLeftItem>& GetItems() const { return m_items; }

  // Places the items: vertically the rectangle spans the lowest low (bottom) to the highest high (top);
  // horizontally every bar starts at the left edge and the largest value reaches the right edge, less the room
  // the widest text needs. An item of value 0 or below has no width.
  void Layout(CDC* dc, const CRect& rect);
  // Lays the items out in the rectangle and draws them; nothing without items.
  void Draw(CDC* dc, const CRect& rect, CFont* font);

 private:
  std::vector<BarLeftItem> m_items;
};
