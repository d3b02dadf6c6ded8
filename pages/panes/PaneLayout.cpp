/*
 * Splits the layout's height between one or two stacked rectangles and copies the result into a
 * split window's area object.
 */
#include "pages/panes/PaneLayout.h"

#include "platform/ui/Area.h"

void CPaneLayout::SetAreas(BOOL showFirst, BOOL showSecond, const int* weightFirst, const int* weightSecond) {
  const CSize size = GetSize();
  const int m = m_margin;
  Clear();
  SetSize(size);
  const int w = size.cx;
  const int h = size.cy;
  if (showFirst && showSecond) {
    const int w1 = weightFirst != nullptr ? *weightFirst : 0;
    const int w2 = weightSecond != nullptr ? *weightSecond : 0;
    // With h = 300 and weights 1 and 2, cut is 300 * 1 / 3 = 100; two zero weights would divide by
    // zero.
    int cut = w1 + w2 != 0 ? h * w1 / (w1 + w2) : h;
    if (cut == 0) cut = h;
    AddArea(CRect(m, m, w - m, cut - m));
    AddArea(CRect(m, cut + m, w - m, h - m));
    return;
  }
  AddArea(CRect(m, m, w - m, h - m));
}

void CPaneLayout::ToArea(CArea& area) const {
  area.SetSize(GetSize().cx, GetSize().cy);
  area.SetAreaCount(GetAreaCount());
  for (int i = 0; i < GetAreaCount(); ++i) area.SetAreaRect(i, GetArea(i));
}
