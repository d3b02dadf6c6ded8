#include "trade/minitrade/MiniTradeBaseWnd.h"

#include "pages/panes/PaneHost.h"

BOOL CMiniTradeBaseWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(std::string(), std::string(), style, rect, parent, id);
}

CColorSet* CMiniTradeBaseWnd::GetColorSet() const { return GetSafeHwnd() != nullptr ? GetWndColorSet(this) : nullptr; }
