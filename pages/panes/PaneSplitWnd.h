#pragma once
// CPaneSplitWnd: the split window a pane makes its own parts in (the news pane's list and story, the bid/ask
// pane's two sides), one window per area of the pane's CPaneLayout; the panes derive their own from it.

#include "platform/ui/SplitWnd.h"

class CPaneSplitWnd : public CKVSplitWnd {
  DECLARE_DYNCREATE(CPaneSplitWnd, CKVSplitWnd)
  CPaneSplitWnd() = default;
};
