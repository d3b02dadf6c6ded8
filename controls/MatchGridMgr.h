#pragma once
// CMatchGridMgr: the window that owns the match grids a time-and-sales pane can show side by side. The grids are
// made with it and go with it, so a pane that shows the grids anew starts from grids no earlier layout touched;
// the owner creates as many of them as windows as it shows.

#include <array>

#include "controls/MatchGrid.h"
#include "platform/ui/Wnd.h"

class CMatchGridMgr : public CWnd {
 public:
  static constexpr int kGridCount = 5;

  // The grid of that index, 0 to kGridCount - 1; null outside.
  CMatchGrid* GetGrid(int index);

 private:
  std::array<CMatchGrid, kGridCount> m_grids;
};
