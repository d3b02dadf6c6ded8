// The quote pane's column-scroll arrow buttons: created with the pane, placed in the side column's top corner
// while the columns overflow a grid, and enabled from the first grid's scrolled columns.
#include <algorithm>
#include <numeric>
#include <vector>

#include "config/ColorRules.h"
#include "ext/base/RcFile.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "quote/QuoteArrowButton.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneGeometry.h"
#include "quote/QuotePaneWnd.h"
#include "util/TitleList.h"

BOOL CQuotePaneWnd::CreateColumnArrows() {
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  m_btnColLeft = std::make_unique<CQuoteArrowButton>();
  m_btnColRight = std::make_unique<CQuoteArrowButton>();
  if (!m_btnColLeft->Create(style, CRect(0, 0, 0, 0), this, ID_QUOTE_COLUMNS_LEFT) ||
      !m_btnColRight->Create(style, CRect(0, 0, 0, 0), this, ID_QUOTE_COLUMNS_RIGHT))
    return FALSE;
  // The pane's tips name each button by its control id (the tool-tip control's own hit test finds the child).
  if (m_pToolTip) {
    m_pToolTip->AddTool(ID_QUOTE_COLUMNS_LEFT, LoadString(IDS_QUOTE_TIP_COLUMNS_LEFT));
    m_pToolTip->AddTool(ID_QUOTE_COLUMNS_RIGHT, LoadString(IDS_QUOTE_TIP_COLUMNS_RIGHT));
  }
  return TRUE;
}

BOOL CQuotePaneWnd::ColumnsOverflow(int width) {
  CQuoteModeData* data = GetQuoteModeData();
  CQuoteGrid* grid = GetGrid(0);
  if (data == nullptr || !m_pTitleList || grid == nullptr) return FALSE;
  // The settings' widths: none while they wait for their first fit.
  return QuotePaneGeometry::ColumnsOverflow(data->GetColumnWidths(), width, data->GetColumn(),
                                           NeedsScrollBar() != FALSE)
             ? TRUE
             : FALSE;
}

void CQuotePaneWnd::PlaceColumnArrows(int top, int width, BOOL overflow) {
  if (!m_btnColLeft || m_btnColLeft->GetSafeHwnd() == nullptr || !m_btnColRight) return;
  CQuoteGrid* grid = GetGrid(0);
  if (!overflow || grid == nullptr) {
    m_btnColLeft->ShowWindow(SW_HIDE);
    m_btnColRight->ShowWindow(SW_HIDE);
    return;
  }
  // In bare full screen the side column lies just right of the grid area.
  const int x = GetOwnerFrameState(this) == OwnerFrameState::kBareFullScreen ? width : width - kQuoteArrowButtonWidth;
  const int half = grid->GetHeaderHeight() / 2;
  m_btnColLeft->MoveWindow(x, top, kQuoteArrowButtonWidth, half, TRUE);
  m_btnColRight->MoveWindow(x, top + half, kQuoteArrowButtonWidth, grid->GetHeaderHeight() - half, TRUE);
  m_btnColLeft->ShowWindow(SW_SHOW);
  m_btnColRight->ShowWindow(SW_SHOW);
}

void CQuotePaneWnd::CalcColumnArrows(const ColumnArrowGeometry& g, BOOL& left, BOOL& right) {
  left = right = FALSE;
  if (g.columns == g.defaultFirst || g.columns <= g.base) return;
  const int count = static_cast<int>(g.widths.size());
  if (g.first < 0 || g.first >= count) return;
  const int after = std::accumulate(g.widths.begin() + g.first + 1, g.widths.end(), 0);
  right = g.clientWidth < g.firstRight + after ? TRUE : FALSE;
  const int leading =
      std::accumulate(g.widths.begin(), g.widths.begin() + std::clamp(g.defaultFirst, 0, count), 0);
  const int firstWidth = g.widths[static_cast<size_t>(g.first)];
  const bool scrolled = g.first != g.defaultFirst;
  const bool startsEarly = g.firstRight - firstWidth < leading && leading + firstWidth < g.clientWidth;
  left = scrolled || startsEarly ? TRUE : FALSE;
}

void CQuotePaneWnd::UpdateColumnArrows() {
  if (!m_btnColLeft || m_btnColLeft->GetSafeHwnd() == nullptr || !m_btnColRight) return;
  CQuoteModeData* data = GetQuoteModeData();
  CQuoteGrid* grid = GetGrid(0);
  BOOL left = FALSE, right = FALSE;
  if (data != nullptr && grid != nullptr && m_pTitleList) {
    ColumnArrowGeometry g;
    g.columns = m_pTitleList->GetCount();
    g.base = data->GetShowMessageField() ? m_nFixedCols : m_nFixedCols + 1;
    g.defaultFirst = GetDefaultFirstCol();
    g.first = grid->GetFirstScrollColumn();
    CRect client;
    grid->GetClientRect(&client);
    g.clientWidth = client.Width();
    std::vector<UINT> widths;
    grid->GetColumnWidths(widths);
    g.widths.assign(widths.begin(), widths.end());
    CGridColumn column;
    if (grid->GetColumnInfo(g.first, &column)) g.firstRight = column.rect.right;
    CalcColumnArrows(g, left, right);
  }
  if (m_btnColLeft->IsWindowEnabled() != left) m_btnColLeft->EnableWindow(left);
  if (m_btnColRight->IsWindowEnabled() != right) m_btnColRight->EnableWindow(right);
}

void CQuotePaneWnd::ResetColumnScrollWhileColumnsFit() {
  CQuoteModeData* data = GetQuoteModeData();
  CQuoteGrid* first = GetGrid(0);
  if (data == nullptr || first == nullptr || !m_pTitleList) return;
  const int defaultFirst = GetDefaultFirstCol();
  if (m_pTitleList->GetCount() == defaultFirst || ColumnsOverflow(GridArea().Width())) return;
  // Columns that all fit show from the default first column on; a grid left scrolled, or whose first scrolled
  // column is drawn shifted left over the column before it (its right edge less its width), goes back there.
  const int current = first->GetFirstScrollColumn();
  bool reset = current != defaultFirst;
  if (!reset) {
    const std::vector<UINT> widths = data->GetColumnWidths();
    CGridColumn column, before;
    if (current > 0 && current < static_cast<int>(widths.size()) && first->GetColumnInfo(current, &column) &&
        first->GetColumnInfo(current - 1, &before))
      reset = column.rect.right - static_cast<int>(widths[static_cast<size_t>(current)]) < before.rect.right;
  }
  if (!reset) return;
  data->SetGridAlign(kQuoteGridAlignLeft);
  for (auto& grid : m_grids) {
    grid->SetLayoutMode(kQuoteGridAlignLeft);
    grid->SetFirstScrollColumn(defaultFirst);
  }
  data->SetFirstCol(defaultFirst);
}
