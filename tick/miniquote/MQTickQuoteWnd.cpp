/*
 * Runs the tick pane's quote board under a mini-quote host and links it to an order entry further
 * up the parents. Double clicks and cursor queries share one path: hit-test the point, find the
 * entry, then send the price or only ask. Painting goes through the host's context and draws the
 * board only while it is active.
 */
#include "tick/miniquote/MQTickQuoteWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/PaneChildWnd.h"
#include "tick/TickConstants.h"

void CMQTickQuoteWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  PaintThroughHost(dc, [this](CDC* target, const CRect& client, const CRect& clip) {
    const CColorSet* colours = GetColorSet();
    target->FillSolidRect(clip, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
    // Comes before the active check, so an inactive board keeps no click areas from an earlier
    // paint.
    ClearClickAreas();
    CRect inner = client, drawn;
    inner.DeflateRect(1, 1);
    // A 200 by 100 client gives an inner area from (1,1) to (199,99). A clip that touches only the
    // one-pixel border gets the background and no board.
    if (IsPaneActive() && drawn.IntersectRect(inner, clip)) DrawAll(target, inner, clip);
  });
}

void CMQTickQuoteWnd::OnSymbolChanged() {
  if (CStockKey* key = GetStockKey()) {
    key->UpdateTick(kTickFreqTrade, 0, 0);
    key->UpdateQuote();
  }
  // Also runs without a symbol, so the board still reacts to losing its key and is repainted.
  CMiniQuoteView<CTickQuoteWnd>::OnSymbolChanged();
  Invalidate();
}

IMiniTradeOrderEntryHost* CMQTickQuoteWnd::FindOrderEntry() const {
  // Starts at the parent, and the nearest window with the interface wins.
  for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent())
    if (auto* entry = dynamic_cast<IMiniTradeOrderEntryHost*>(wnd)) return entry;
  return nullptr;
}

BOOL CMQTickQuoteWnd::SendPriceToEntry(CPoint point, BOOL queryOnly) {
  const int item = HitTestItem(point);
  CStockKey* key = GetStockKey();
  IMiniTradeOrderEntryHost* entry = FindOrderEntry();
  // Item 0 means that no value lies under the point.
  if (item == 0 || key == nullptr || entry == nullptr || !IsPriceClickEnabled()) return FALSE;
  return entry->SendToOrderEntry(key, item, queryOnly);
}

int CMQTickQuoteWnd::OnToolMouse(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return 0;
}

LRESULT CMQTickQuoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDBLCLK:
      SendPriceToEntry(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), FALSE);
      return 0;
    case WM_SETCURSOR: {
      // Over a price the order entry would take, the cursor stays as it is; elsewhere the arrow.
      CPoint point;
      // The lParam of WM_SETCURSOR carries no position, so the cursor is asked for and converted
      // to client coordinates. Passing TRUE keeps mere hovering from sending a price.
      if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && SendPriceToEntry(point, TRUE))
        return DefWindowProc(message, wParam, lParam);
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return TRUE;
    }
    default:
      if (IsMiniQuoteDefaultInput(message)) return DefWindowProc(message, wParam, lParam);
      return CMiniQuoteView<CTickQuoteWnd>::WindowProc(message, wParam, lParam);
  }
}
