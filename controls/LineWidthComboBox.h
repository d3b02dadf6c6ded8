#pragma once
// CKvLineWidthComboBox: the line-width choice of the settings sheets. A drop-down list whose items "1" to "5"
// are drawn as horizontal lines that many pixels thick; the sheets store the selected index + 1 as the width.

#include "platform/core/WinTypes.h"
#include "platform/ui/OwnerDrawComboBox.h"
#include "platform/ui/Rect.h"

class CKvLineWidthComboBox : public COwnerDrawComboBox {
 public:
  static constexpr int kWidthCount = 5;
  // The line keeps this many pixels free at each end of the item.
  static constexpr int kLineMargin = 4;

  // Adds the items "1" to "5" when the list is empty.
  void InitWidths();
  // Selects the width (1 to 5); CB_ERR and no selection outside.
  int SelectWidth(int width);
  // The selected width (index + 1); 0 when nothing is selected.
  int GetSelWidth() const;
  // The rectangle the line of an item with that width takes in an item's rectangle, centred vertically.
  static CRect LineRect(const CRect& item, int width);

 protected:
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
};
