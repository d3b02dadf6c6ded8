#pragma once
// CSectorCSTab: the tab strip under an index-information view of the sector pane. Its tabs choose the set of quote
// columns the view lists: three for the lower view (quotes, bid and ask, ratios), two for the upper one (change
// rates, weights). It has no rotation.

#include "controls/RoraraTabCtrl.h"

class CSectorCSTab : public CRoraraTabCtrl {
 public:
  CSectorCSTab() = default;
  ~CSectorCSTab() override;

  // Three tabs or two; the first is selected afterwards, whatever was before, and the view is not told.
  void ResetTabs(BOOL three);
};
