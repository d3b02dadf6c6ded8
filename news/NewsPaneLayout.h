#pragma once
// CNewsPaneLayout: the one or two rectangles a news pane's split window starts with, the headline list above
// the story view.

#include "pages/panes/PaneLayout.h"

class CNewsPaneLayout : public CPaneLayout {
 public:
  // Over the layout's size: with both flags two stacked areas whose heights follow top : down (the whole
  // height for the first when the shares give none), else one.
  void Arrange(BOOL first, BOOL two, int top, int down) { SetAreas(first, two, &top, &down); }
};
