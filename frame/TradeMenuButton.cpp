/*
 * Turns a click into a menu command posted to the parent window, or logs a failure without one.
 */
#include "frame/TradeMenuButton.h"

#include "ext/base/KVLog.h"
#include "frame/TradeMenuMaps.h"

void CTradeMenuButton::Clicked() {
  CWnd* parent = GetParent();
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeMenuButton::Clicked() no window to tell");
    return;
  }
  ::PostMessage(parent->GetSafeHwnd(), WM_COMMAND, kTradeServerMenuId, 0);
}
