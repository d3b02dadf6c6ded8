#pragma once
// CKvLineStyleComboBox: the pen-style choice of the drawing-property dialog. A drop-down list whose items "0" to
// "4" are drawn as lines in the pen styles they stand for (solid, dash, dot, dash-dot, dash-dot-dot); the item's
// index is the style.

#include "platform/core/WinTypes.h"
#include "platform/ui/OwnerDrawComboBox.h"
#include "platform/ui/Rect.h"

class CKvLineStyleComboBox : public COwnerDrawComboBox {
 public:
  static constexpr int kStyleCount = 5;
  // The line keeps this many pixels free at each end of the item.
  static constexpr int kLineMargin = 4;

  // Adds the items "0" to "4" when the list is empty.
  void InitStyles();
  // Selects the style (0 to 4); CB_ERR and no selection outside.
  int SelectStyle(int style);
  // The selected style; -1 when nothing is selected.
  int GetSelStyle() const;

 protected:
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
};
