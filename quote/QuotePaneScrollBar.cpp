// The quote pane's vertical scroll bar: placed right of the grids while the rows overflow the page, its range
// the rows and its position the top row.
#include <algorithm>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/FlatScrollbar.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"

BOOL CQuotePaneWnd::PlaceScrollBar(int top, int width, int height, int arrowCorner) {
  if (!m_scrollBar || m_scrollBar->GetSafeHwnd() == nullptr) return FALSE;
  // The bottom square is the cycle toggle's; in bare full screen the bar lies outside the right edge.
  const int barHeight = height - kQuoteScrollBarWidth - arrowCorner;
  const bool shown = NeedsScrollBar() && GetOwnerFrameState(this) != OwnerFrameState::kBareFullScreen &&
                     barHeight > 0 && width > kQuoteScrollBarWidth;
  if (!shown) {
    m_scrollBar->ShowWindow(SW_HIDE);
    return FALSE;
  }
  CColorSet* colours = GetWndColorSet(this);
  m_scrollBar->SetColorStyle(colours != nullptr ? colours->GetActiveStyle() : 0);
  m_scrollBar->MoveWindow(width - kQuoteScrollBarWidth, top + arrowCorner, kQuoteScrollBarWidth, barHeight, TRUE);
  m_scrollBar->ShowWindow(SW_SHOW);
  return TRUE;
}

void CQuotePaneWnd::SyncScrollBar() {
  CQuoteModeData* data = GetQuoteModeData();
  if (!m_scrollBar || m_scrollBar->GetSafeHwnd() == nullptr || data == nullptr) return;
  m_scrollBar->SetScrollRange(0, GetLastRow(), FALSE);
  m_scrollBar->SetPageSize(std::max(1, GetRowsPerGrid()), FALSE);
  m_scrollBar->SetScrollPos(data->GetScreenStart(), FALSE);
  m_scrollBar->Invalidate(FALSE);
}
