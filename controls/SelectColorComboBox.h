#pragma once
// CSelectColorComboBox: a box that shows one colour, framed, and offers the choice of another in its owner's
// colour pop-up: opening it tells the parent (CBN_DROPDOWN) instead of dropping a list.

#include "platform/core/WinTypes.h"
#include "platform/ui/OwnerDrawComboBox.h"
#include "platform/ui/Rect.h"

class CSelectColorComboBox : public COwnerDrawComboBox {
 public:
  // The colour swatch keeps this far from the item's frame, left and right, top and bottom.
  static constexpr int kSwatchInsetX = 2;
  static constexpr int kSwatchInsetY = 3;
  // Each item is this much higher than the height the control proposes.
  static constexpr int kExtraItemHeight = 4;

  explicit CSelectColorComboBox(COLORREF color = RGB(0, 0, 0)) : m_color(color) {}
  COLORREF GetColor() const { return m_color; }
  // Shows the colour (the box is drawn again).
  void SetColor(COLORREF color);
  // The rectangle the swatch fills in an item's rectangle.
  static CRect SwatchRect(const CRect& item);

 protected:
  BOOL OnDropDown() override;
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override;

 private:
  COLORREF m_color;
};
