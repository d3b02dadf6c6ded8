#pragma once
// CFontSizeCombo: the combo box that offers the fifteen font sizes of the size table (system parameters, the
// mode settings sheets and wizards, the fills bar); each entry carries its size as item data.

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Rect.h"

class CFontSizeCombo : public CComboBox {
 public:
  // Creates the combo as a drop-down list child of parent with that id and rectangle.
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);
  using CWnd::Create;
  // Empties the list and adds one entry per table size, smallest first, its text from string 44194.
  void InitSizes();
  // Selects the first entry whose size is `size`; the first entry when none is.
  void SelectSize(int size);
  // The selected entry's size; the user's default size when nothing is selected.
  int GetSelSize() const;
};
