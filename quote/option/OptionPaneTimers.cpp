// COptionPaneWnd: automatic paging and the expiry of change marks. With CycleMode on and more rows than fit, the
// cycle button (1101, below the scroll bar) is pressed and timer 9160 turns one page every CycleSec seconds,
// wrapping to the top after the last. Timer 9161 clears, every 500 ms, the change marks of the shown quote cells,
// arbitrage cells and spread cells once they have lasted their time, and repaints only those cells.

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "data/QuoteDataBuf.h"
#include "ext/base/KVLog.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"
#include "quote/option/ShiftArrowButton.h"
#include "platform/ui/Cursor.h"

using namespace option;

namespace {

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

BOOL COptionPaneWnd::CreateCycleButton() {
  m_cycleButton = std::make_unique<CKVTwoStateBtn>();
  if (!m_cycleButton->Create(WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, kCycleButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the cycle button could not be made");
    return FALSE;
  }
  return TRUE;
}

void COptionPaneWnd::UpdateCycleButton() {
  const bool pages = m_page && m_nVisibleRows > 0 && m_nVisibleRows < GetRowCount();
  if (pages && m_bCycle) {
    // The page stays where the cycle puts it: no centring while the pages turn.
    m_bPositioned = TRUE;
    // A running timer of the same period keeps its phase: a layout pass between two pages does not put the
    // next page off.
    const UINT period = static_cast<UINT>(m_nCycleSec) * kMsPerSecond;
    if (!m_bCycleTimer || period != m_nCyclePeriod) SetTimer(kCycleTimerId, period);
    m_nCyclePeriod = period;
    m_bCycleTimer = TRUE;
  } else if (m_bCycleTimer) {
    KillTimer(kCycleTimerId);
    m_bCycleTimer = FALSE;
  }
  if (!m_cycleButton || m_cycleButton->GetSafeHwnd() == nullptr) return;
  m_cycleButton->EnableWindow(pages ? TRUE : FALSE);
  m_cycleButton->SetState(pages && m_bCycle ? 1 : 0);
  m_cycleButton->Invalidate(FALSE);
}

void COptionPaneWnd::OnCycleButton() {
  COptionModeData* data = GetOptionModeData();
  const bool usable = m_cycleButton && m_cycleButton->GetSafeHwnd() != nullptr && m_cycleButton->IsWindowEnabled() &&
                      m_cycleButton->IsWindowVisible();
  if (data == nullptr || !m_page || !usable || m_nVisibleRows >= GetRowCount()) {
    // The button turned its own face on the click; it shows the pane's state again.
    if (m_cycleButton && m_cycleButton->GetSafeHwnd() != nullptr) m_cycleButton->SetState(m_bCycle && usable ? 1 : 0);
    return;
  }
  m_bCycle = m_bCycle ? 0 : 1;
  data->SetCycleMode(m_bCycle);
  UpdateCycleButton();
  SetModified(2, TRUE, FALSE);
  if (CWnd* parent = GetParent()) parent->SetFocus();
}

void COptionPaneWnd::StartMarkTimer() {
  if (GetSafeHwnd() == nullptr) return;
  SetTimer(kMarkTimerId, kMarkTimerMs);
  m_bMarkTimer = TRUE;
}

void COptionPaneWnd::StopMarkTimer() {
  if (m_bMarkTimer && GetSafeHwnd() != nullptr) KillTimer(kMarkTimerId);
  m_bMarkTimer = FALSE;
}

void COptionPaneWnd::StartShiftHoverTimer() {
  if (GetSafeHwnd() == nullptr) return;
  SetTimer(kShiftHoverTimerId, kShiftHoverTimerMs);
  m_bShiftHoverTimer = TRUE;
}

void COptionPaneWnd::StopShiftHoverTimer() {
  if (m_bShiftHoverTimer && GetSafeHwnd() != nullptr) KillTimer(kShiftHoverTimerId);
  m_bShiftHoverTimer = FALSE;
}

void COptionPaneWnd::UpdateHotShiftButton() {
  CPoint cursor;
  if (!GetCursorPos(&cursor)) return;
  for (UINT id = kShiftCallRightId; id <= kShiftPutLeftId; ++id) {
    CShiftArrowButton* button = GetShiftButton(id);
    if (button == nullptr || button->GetSafeHwnd() == nullptr || !button->IsWindowVisible()) continue;
    CRect rect;
    button->GetWindowRect(&rect);
    if (rect.PtInRect(cursor)) {
      m_nHotShiftButton = static_cast<int>(id);
      return;
    }
  }
  // Off the buttons a button's id stays until the pointer is over another; anything else is cleared.
  if (m_nHotShiftButton < static_cast<int>(kShiftCallRightId) || m_nHotShiftButton > static_cast<int>(kShiftPutLeftId))
    m_nHotShiftButton = -1;
}

void COptionPaneWnd::OnTimer(UINT_PTR id) {
  if (id != kCycleTimerId && id != kMarkTimerId && id != kShiftHoverTimerId) return CPaneWnd::OnTimer(id);
  // A pane of a workspace not on show keeps its page and its marks until it is shown.
  if (!IsInActiveWorkspace() || m_bMenuUp) return;
  if (id == kCycleTimerId)
    TurnCyclePage();
  else if (id == kMarkTimerId)
    ExpireChangeMarks();
  else
    UpdateHotShiftButton();
}

void COptionPaneWnd::TurnCyclePage() {
  // A border being dragged keeps the page until it is let go.
  const bool dragging = (m_callGrid && m_callGrid->IsResizingColumn()) || (m_putGrid && m_putGrid->IsResizingColumn());
  const int rows = GetRowCount();
  if (!m_page || dragging || m_nVisibleRows >= rows) return;
  const int next = COptionChain::NextCyclePosition(rows, m_nVisibleRows, PagePosition());
  SetPagePosition(next);
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetScrollPos(next, TRUE);
  RefreshVisibleRows();
  if (m_nViewType == kViewSpread) return;
  for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()})
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  // The summary and the strip between the grids name the rows on show.
  InvalidateRect(&m_rcSummary, FALSE);
  InvalidateRect(&m_rcStrikes, FALSE);
}

void COptionPaneWnd::ShownRows(int& first, int& end) const {
  first = end = 0;
  if (!m_page) return;
  const int n = static_cast<int>(std::min(m_page->calls.size(), m_page->puts.size()));
  if (m_bTransposed) {
    end = n;
    return;
  }
  first = std::max(m_page->topRow, 0);
  end = std::min(first + m_nVisibleRows, n);
}

void COptionPaneWnd::GridCellOf(int dataRow, int position, int& line, int& column) const {
  if (m_bTransposed) {
    line = position - m_nFieldTop;
    column = dataRow;
  } else {
    line = dataRow - (m_page ? m_page->topRow : 0);
    column = position;
  }
}

void COptionPaneWnd::ExpireChangeMarks() {
  const bool dragging = (m_callGrid && m_callGrid->IsResizingColumn()) || (m_putGrid && m_putGrid->IsResizingColumn());
  if (dragging) return;
  if (m_nViewType == kViewSpread) {
    ExpireSpreadMarks();
    return;
  }
  int first = 0, end = 0;
  ShownRows(first, end);
  const std::int64_t now = Now();
  for (int side = 0; side < 2; ++side) {
    CQuoteDataBuf* buffer = (side == 0 ? m_pCallQuoteBuf : m_pPutQuoteBuf).get();
    COptGrid* grid = side == 0 ? m_callGrid.get() : m_putGrid.get();
    if (buffer == nullptr || grid == nullptr) continue;
    const std::vector<OptionContract*>& rows = side == 0 ? m_page->calls : m_page->puts;
    for (int r = first; r < end; ++r) {
      const OptionContract* record = rows[static_cast<size_t>(r)];
      CQuoteDataArray* cells = record->index >= 0 ? buffer->FindRow(record->index) : nullptr;
      if (cells == nullptr) continue;
      for (CQuoteDataItem& item : cells->Items()) {
        if (item.GetFlag() == 0 || !COptionChain::IsMarkExpired(item.GetExtra(), now)) continue;
        item.SetFlag(0);
        for (size_t c = 0; c < m_arrColumnIDs.size(); ++c) {
          if (static_cast<int>(m_arrColumnIDs[c]) != item.GetValue2()) continue;
          int line = 0, column = 0;
          GridCellOf(r, static_cast<int>(c), line, column);
          grid->InvalidateCellArea(line, column);
        }
      }
    }
  }
  // The arbitrage cells keep their marks on the put row; every expired one goes, a column off screen too, so that
  // scrolling back shows no stale mark.
  if (!m_bShowArbitrage || !m_putGrid || m_arrColumnIDs.empty()) return;
  for (int r = first; r < end; ++r) {
    OptionContract& call = *m_page->calls[static_cast<size_t>(r)];
    OptionContract& put = *m_page->puts[static_cast<size_t>(r)];
    for (size_t c : COptionChain::ExpireArbitrageMarks(call, put, 0, m_arrColumnIDs.size() - 1, now)) {
      int line = 0, column = 0;
      GridCellOf(r, static_cast<int>(c), line, column);
      m_putGrid->InvalidateCellArea(line, column);
    }
  }
}
