/*
 * Climbs the parent chain from the given window to find who takes the symbol, falling back to the
 * routing frame.
 */
#include "tick/HKPageSymbol.h"

#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wnd.h"

void SendSymbolFromHKPage(CWnd* window, const std::string& symbol, BOOL flag) {
  if (window == nullptr || symbol.empty()) return;
  for (CWnd* wnd = window; wnd != nullptr; wnd = wnd->GetParent()) {
    auto* pane = dynamic_cast<CPaneWnd*>(wnd);
    if (pane == nullptr) continue;
    // A pane without a page view does not end the climb; an outer pane may still have one.
    if (IPaneFrameSite* site = pane->GetPageView()) {
      site->SyncSymbol(pane, symbol, std::string(), flag);
      return;
    }
  }
  CPageViewWnd::IRoutingFrame* frame = CPageViewWnd::GetRoutingFrame(window);
  if (frame == nullptr) return;
  frame->ShowInSymbolEdit(symbol, FALSE, FALSE, 0);
  if (flag) frame->SetActiveSymbol(symbol, TRUE);
}
