#include "trade/minitrade/MiniTradeBaseWnd.h"

#include "pages/panes/PaneHost.h"
#include "trade/minitrade/MiniTradeDlg.h"

BOOL CMiniTradeBaseWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(std::string(), std::string(), style, rect, parent, id);
}

CColorSet* CMiniTradeBaseWnd::GetColorSet() const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  if (CColorSet* colours = GetWndColorSet(this)) return colours;
  // Inside the mini trade window, which no main frame owns: the colours of the frame that opened it.
  for (CWnd* up = GetParent(); up != nullptr; up = up->GetParent())
    if (auto* dialog = dynamic_cast<CMiniTradeDlg*>(up)) return dialog->GetFrameColorSet();
  return nullptr;
}
