// The quote board's mouse: a double-clicked value hands its price to the order panes (and the symbol to the
// page's other panes when they took it), and the cursor over a value tells whether the order panes would.
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/QuoteBoardWnd.h"

BOOL CTickQuoteWnd::SendItemPrice(CPoint point, BOOL checkOnly) {
  const int item = HitTestItem(point);
  CStockKey* key = GetStockKey();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (item == 0 || key == nullptr || main == nullptr || !IsPriceClickEnabled()) return FALSE;
  return main->SendPriceToOrderPane(key, item, checkOnly, -1);
}

LRESULT CTickQuoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDBLCLK) {
    if (SendItemPrice(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), FALSE))
      if (auto* pane = dynamic_cast<CPaneWnd*>(GetOwnerPane())) pane->SyncSymbol(GetStockKey()->GetSymbolID());
  } else if (message == WM_SETCURSOR) {
    CPoint point;
    if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && SendItemPrice(point, TRUE)) return TRUE;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
