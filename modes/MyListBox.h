#pragma once
// CMyListBox: the plain list of the mode pages whose entries are coloured by their records' marks, each entry
// twice as high as its text.

#include "modes/ModeListRecord.h"
#include "platform/ui/ListBox.h"

class CMyListBox : public CListBox {
 public:
  CMyListBox() = default;

  // The entry's text on one line, vertically centred from the left edge; a selected entry is highlighted also in
  // a disabled list. The empty list's row (index -1) is drawn empty in the normal colours.
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
  // Twice the height of the entry's text on the list's own surface.
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override;
  // The second entry's item data against the first's as zero-ended byte strings: a list sorted by it runs in
  // descending byte order.
  int CompareItem(LPCOMPAREITEMSTRUCT compare) override;
};
