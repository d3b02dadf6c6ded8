/*
 * Runs the tick pane's time-and-sales list under a mini-quote host. Inside a tick pane, colours
 * and the latest-at-top setting take the base's way; outside one they come from the host and its
 * mode data. The scroll bar is hidden while there is no symbol, and wheel turns become scroll
 * messages to this same window.
 */
#include "tick/miniquote/MQTickTSWnd.h"

#include "platform/ui/FlatScrollbar.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"

// Inside a pane the base is always told not to notify, whatever the caller passed. Outside one the
// mode data is changed directly, or nothing happens when there is none.
void CMQTickTSWnd::ApplyLatestAtTop(BOOL toggle, BOOL /*notify*/) {
  if (FindOwnerPane() != nullptr) {
    CMiniQuoteView<CTickTSWnd>::ApplyLatestAtTop(toggle, FALSE);
    return;
  }
  if (CTickModeData* data = GetModeData()) FollowLatestAtTop(*data, toggle);
}

CColorSet* CMQTickTSWnd::GetColorSet() const {
  if (FindOwnerPane() != nullptr) return CMiniQuoteView<CTickTSWnd>::GetColorSet();
  IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
  return host != nullptr ? host->GetColorSet() : nullptr;
}

void CMQTickTSWnd::DrawArea(CDC* dc, const CRect& rect) {
  if (GetStockKey() == nullptr && GetScrollBar() != nullptr && GetScrollBar()->GetSafeHwnd() != nullptr)
    GetScrollBar()->ShowWindow(SW_HIDE);
  CMiniQuoteView<CTickTSWnd>::DrawArea(dc, rect);
}

void CMQTickTSWnd::OnSymbolChanged() {
  CStockKey* key = GetStockKey();
  if (key != nullptr) key->UpdateTick(kTickFreqTrade, 0, 0);
  CMiniQuoteView<CTickTSWnd>::OnSymbolChanged();
  // Checked after the base call, so the bar ends up hidden whatever that call did to it. The
  // handle test covers a bar whose window is not made yet.
  if (key == nullptr && GetScrollBar() != nullptr && GetScrollBar()->GetSafeHwnd() != nullptr)
    GetScrollBar()->ShowWindow(SW_HIDE);
}

LRESULT CMQTickTSWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEWHEEL: {
      // A page per turn of whole notches, up when the wheel turns away from the user.
      const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      // With WHEEL_DELTA at 120, a delta of 60 is dropped and not added up, and -240 scrolls one
      // page down, not two.
      if (delta == 0 || delta % WHEEL_DELTA != 0) return 0;
      SendMessage(WM_VSCROLL, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
      return 1;
    }
    case WM_LBUTTONDOWN:
    case WM_VSCROLL: {
      // The base handles the message first and its result is kept across the focus change. Wheel
      // turns arrive here too, through the WM_VSCROLL sent above, so they also take the focus.
      const LRESULT result = CMiniQuoteView<CTickTSWnd>::WindowProc(message, wParam, lParam);
      SetFocus();
      return result;
    }
    case WM_MOUSEMOVE:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return 0;
    case WM_SETCURSOR:
      return DefWindowProc(message, wParam, lParam);
    default:
      return CMiniQuoteView<CTickTSWnd>::WindowProc(message, wParam, lParam);
  }
}
