#pragma once
// CCheckBox: the check list of the mode pages whose entries are coloured by their records' marks (an alert page's
// alerts, a wizard step's conditions). The list draws each entry's check box; this draws the rest.

#include "modes/ModeListRecord.h"
#include "platform/ui/CheckListBox.h"

class CCheckBox : public CCheckListBox {
 public:
  CCheckBox() = default;

  // The entry's text from 2 pixels right and 3 below the rectangle's corner on an opaque background: highlighted
  // when selected in an enabled list, with the focus frame while the list has the focus. A focus-only action and
  // the empty list's row draw nothing.
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
};
