#include "tick/PaneItemWnd.h"

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Messages.h"

namespace {

constexpr int kColorLimitUpBack = 31, kColorLimitUpText = 347, kColorLimitDownBack = 33, kColorLimitDownText = 348;

}  // namespace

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
    back = kColorLimitUpBack;
    text = kColorLimitUpText;
    return true;
  }
  if (price == key.GetField(kFieldLimitDown)) {
    back = kColorLimitDownBack;
    text = kColorLimitDownText;
    return true;
  }
  return false;
}
