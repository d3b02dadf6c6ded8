#include "tick/PaneItemWnd.h"

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Messages.h"
#include "tick/TickConstants.h"

void CPaneItemWnd::OnSymbolChanged() { ReloadQuoteAndRepaint(); }

void CPaneItemWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

LRESULT CPaneItemWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && SetItemCursor()) return TRUE;
  return CPaneChildWnd::WindowProc(message, wParam, lParam);
}

void CPaneItemWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  HandleItemClick(point, FALSE);
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

bool CPaneItemWnd::LimitColours(const CStockKey& key, int price, int& back, int& text) {
  if (price == key.GetField(kFieldLimitUp)) {
    back = kTickLimitUpBackColor;
    text = kTickLimitUpTextColor;
    return true;
  }
  if (price == key.GetField(kFieldLimitDown)) {
    back = kTickLimitDownBackColor;
    text = kTickLimitDownTextColor;
    return true;
  }
  return false;
}
