#include "tick/hk/TickHKModulePVHTableWnd1.h"

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "tick/HKPageWnd.h"
#include "tick/TickNoToolChildWnd.h"
#include "tick/hk/HKTabPageRules.h"

void CTickHKModulePVHTableWnd1::Repaint() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHKModulePVHTableWnd1::RequestDailyData() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  key->UpdateDBData(HQ_DB_PRICE_VOLUME_DAYS, std::string());
  key->UpdateDBData(HQ_DB_PRICE_VOLUME_DATED, std::string());
}

BOOL CTickHKModulePVHTableWnd1::PageTicksUpdated() const {
  const auto* page = dynamic_cast<const CHKPageWnd*>(FindOwnerPane());
  return page != nullptr && page->IsTickUpdated() ? TRUE : FALSE;
}

void CTickHKModulePVHTableWnd1::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = GetStockKey();
  if (concerned == 0 || key == nullptr) return;
  switch (type) {
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
      // The page's flag, not the key's; the limit prices are not compared here.
      if (PageTicksUpdated() && m_sessions.AcceptsTickUpdate(key) && m_sessions.AddTickSessions(key, FALSE)) {
        Rebuild(FALSE, FALSE);
        Repaint();
      }
      break;
    case HQ_NOTIFY_LIST_QUOTE:
      if (PageTicksUpdated() && m_sessions.AcceptsTickUpdate(key) && m_sessions.AddTickSessions(key, TRUE)) {
        Rebuild(FALSE, TRUE);
        Repaint();
      }
      break;
    default:
      // The symbol table, a quote and the daily data as the table's, with both kinds of daily data asked and
      // the window's own repaint.
      CTickPVHTableWnd1::OnDataNotify(type, payload, concerned);
      break;
  }
}

LRESULT CTickHKModulePVHTableWnd1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TAB_PAGE_REFRESH:
      if (IsWindowVisible()) {
        Invalidate();
        UpdateWindow();
      }
      return 0;
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return CWnd::DefWindowProc(message, wParam, lParam);
    default: break;
  }
  LRESULT result = 0;
  // The click ends a tool operation; the other mouse messages never reach the tools.
  if (CTickNoToolChildWnd::NoToolWindowProc(*this, message, wParam, lParam, result)) return result;
  if (hktabpage::WindowProc(*this, message, wParam, lParam, result)) return result;
  return CTickPVHTableWnd1::WindowProc(message, wParam, lParam);
}
