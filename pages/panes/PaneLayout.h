#pragma once
// CPaneLayout: the one or two stacked parts a pane divides its own client area into (the news pane's list and
// story, the bid/ask pane's bid and ask), each inside a one-pixel margin; the pane's split window makes one
// window per area.

#include "controls/Layout.h"
#include "pages/panes/PaneConstants.h"

class CArea;

class CPaneLayout : public CLayout {
 public:
  CPaneLayout() = default;

  // Over the layout's size (set first to the pane's): both parts shown, the first takes the height in the
  // proportion weightFirst : weightSecond (all of it with no weights or a share of 0); one part, the whole.
  void SetAreas(BOOL showFirst, BOOL showSecond, const int* weightFirst, const int* weightSecond);
  // The areas in the form a split window makes its panes from.
  void ToArea(CArea& area) const;
  int GetMargin() const { return m_margin; }

 private:
  int m_margin = kPaneLayoutMargin;
};
