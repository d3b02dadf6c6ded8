#pragma once
// CPaneSplitWnd: the split window a pane makes its own parts in (the news pane's list and story, the bid/ask
// pane's two sides), one window per area of the pane's CPaneLayout; the panes derive their own from it.

#include "platform/ui/Rect.h"
#include "platform/ui/SplitWnd.h"

class CDC;

class CPaneSplitWnd : public CKVSplitWnd {
  DECLARE_DYNCREATE(CPaneSplitWnd, CKVSplitWnd)
  CPaneSplitWnd() = default;

  // The frame of one part, so the parts stand apart like the panes of the page: a 3-D rectangle just outside
  // it (the pane's background colour top and left, the button highlight bottom and right), a wide line of the
  // background colour along its right edge, and along its bottom too when it reaches the split's bottom.
  void DrawPartFrame(CDC* dc, const CRect& paneRect, COLORREF background) const;
};

// The width of the line along a part's right edge and the split's bottom.
inline constexpr int kPartFrameLineWidth = 3;
