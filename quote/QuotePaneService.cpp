// The quote pane's service events and timers: the market state, the automatic sort's watch and its local
// re-sort. The automatic sort is never armed here; the command-service path it would take when the rows do not
// fit is left out with it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "config/SysParam.h"
#include "pages/model/QuoteModeData.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"

void CQuotePaneWnd::StartDataTimers() {
  if (GetSafeHwnd() != nullptr) SetTimer(kQuoteTimerAutoSortWatch, kQuoteAutoSortWatchMs);
}

void CQuotePaneWnd::StopAutoSort() {
  if (GetSafeHwnd() != nullptr) KillTimer(kQuoteTimerAutoSort);
  m_nSortTimer = 0;
}

BOOL CQuotePaneWnd::IsAutoSortDue() {
  if (g_pSysParam == nullptr || !g_pSysParam->GetFieldAutoSort() || !g_pSysParam->IsRTSortEnabled()) return FALSE;
  if (!m_bAutoSortArmed || m_nSortDir == QuoteRowOrder::kSortOff) return FALSE;
  CQuoteGrid* first = GetGrid(0);
  return first == nullptr || first->GetSafeHwnd() == nullptr || !first->IsWindowVisible() ||
         GetQuoteSortField() != m_nSortField;
}

void CQuotePaneWnd::SetTradingState(BOOL on) {
  m_bTradingOn = on;
  if (on) m_bTradingSeen = TRUE;
  if (!IsAutoSortDue()) StopAutoSort();
}

void CQuotePaneWnd::OnMarketStatus(LPARAM payload) {
  if (payload == 0) return;
  std::int32_t status = 0;
  std::memcpy(&status, reinterpret_cast<const void*>(payload), sizeof(status));
  if (std::find(std::begin(kMarketStatusTradingOn), std::end(kMarketStatusTradingOn), status) !=
      std::end(kMarketStatusTradingOn))
    SetTradingState(TRUE);
  else if (std::find(std::begin(kMarketStatusTradingOff), std::end(kMarketStatusTradingOff), status) !=
           std::end(kMarketStatusTradingOff))
    SetTradingState(FALSE);
}

void CQuotePaneWnd::OnTimer(UINT_PTR id) {
  CQuoteGrid* first = GetGrid(0);
  const bool dragging = first != nullptr && first->IsResizingColumn();
  if (GetQuoteModeData() == nullptr || dragging || !m_pTitleList || !IsInActiveWorkspace() || m_bSuspended) {
    CPaneWnd::OnTimer(id);
    return;
  }
  if (OnCueTimer(id)) return;
  if (id == kQuoteTimerAutoSortWatch && IsAutoSortDue() && m_bTradingOn) {
    // The local re-sort runs while every row fits; otherwise the sort would come from the command service.
    if (!NeedsScrollBar() && m_nSortTimer == 0 && g_pSysParam != nullptr) {
      const UINT period = static_cast<UINT>(std::max(1, g_pSysParam->GetFieldAutoSortSecs())) * kQuoteMsPerSecond;
      m_nSortTimer = SetTimer(kQuoteTimerAutoSort, period);
    }
  } else if (id == kQuoteTimerAutoSort) {
    OnSortColumn(m_nSortField, FALSE);
  } else if (id == kQuoteTimerWidths) {
    OnWidthTimer();
  }
  CPaneWnd::OnTimer(id);
}
