/*
 * Adds a by-symbol order, adjustable column widths and a title button to the trade view. The order
 * is a list of trade indexes in m_order, rebuilt when the version of the trades differs from
 * m_orderedVersion; -1 marks it stale. Row count and row lookup both go through Order, so they
 * agree on the same list. Column widths come from the settings or, where none is kept, from
 * m_measured, and ApplyWidths puts them on the grid after each change.
 */
#include "pages/panes/ZIVMonitorView.h"

#include <algorithm>
#include <numeric>

#include "config/ColorSet.h"
#include "config/ZRTriggerAuth.h"
#include "controls/GridConstants.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/panes/ZIVSourceDlg.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

// The sort by symbol: one row per symbol, its latest trade.
constexpr int kSortBySymbol = 1;
// The monitor grid is one grid.
constexpr int kMonitorGrids = 1;

}  // namespace

BOOL CZIVMonitorView::CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int) {
  ZIVModeData* data = pane != nullptr ? pane->GetZIVModeData() : nullptr;
  // Read before the base class builds the view, so rows asked for meanwhile already follow the
  // stored sort. Without a pane or settings it is 0, arrival order.
  m_sort = data != nullptr ? data->GetSortField() : 0;
  return CZIVTradeView::CreateView(pane, view, title, kMonitorGrids);
}

void CZIVMonitorView::BindList(const CListID& id) {
  CZIVTradeView::BindList(id);
  // The indexes belong to the previous list's trades, so they are dropped even if the new list's
  // version number happens to be the same.
  m_orderedVersion = -1;
}

void CZIVMonitorView::OnFontsChanged() {
  CZIVTradeView::OnFontsChanged();
  CGrid* grid = GetMonitorGrid();
  if (grid == nullptr) return;
  // The widths are read after the base class has handled the fonts and before ApplyWidths sets the
  // kept ones. Read later, a width the user dragged would pass for a measured one.
  m_measured.clear();
  for (int column = 0; column < grid->GetColumnCount(); ++column) {
    CGridColumn info;
    m_measured.push_back(grid->GetColumnInfo(column, &info) ? info.width : 0);
  }
  const int leading = ZIVLeadingColumns(GetPane()->GetZIVModeData());
  grid->SetFixedColumnCount(leading);
  // Scrolling must not start inside the fixed columns: with two of them a first column of 0
  // becomes 2, while 5 stays 5.
  grid->SetFirstScrollColumn(std::max(leading, grid->GetFirstScrollColumn()));
  ApplyWidths();
}

void CZIVMonitorView::ApplyWidths() {
  CGrid* grid = GetMonitorGrid();
  ZIVModeData* data = GetPane() != nullptr ? GetPane()->GetZIVModeData() : nullptr;
  if (grid == nullptr || data == nullptr) return;
  const std::vector<UINT>& kept = data->GetColumnWidths();
  for (int column = 0; column < grid->GetColumnCount() && column < static_cast<int>(m_measured.size()); ++column) {
    const UINT width = column < static_cast<int>(kept.size()) ? kept[static_cast<size_t>(column)] : 0;
    // A kept width of 0 means none is set. Kept widths leave out the header padding, so 60 becomes
    // 66 on the grid.
    grid->SetColumnWidth(column, width > 0 ? static_cast<int>(width) + kZIVHeaderPadding : m_measured[column], FALSE);
  }
  grid->UpdateLayout();
}

// ---- rows ---------------------------------------------------------------------------------------------------

void CZIVMonitorView::Order() {
  if (m_orderedVersion == GetTradesVersion()) return;
  m_orderedVersion = GetTradesVersion();
  m_order.clear();
  const std::vector<Trade>& trades = GetTrades();
  // The newest trade of each symbol (the trades are newest first), then by symbol.
  std::vector<std::string> seen;
  for (int i = 0; i < static_cast<int>(trades.size()); ++i) {
    const std::string& symbol = trades[static_cast<size_t>(i)].symbol;
    if (std::find(seen.begin(), seen.end(), symbol) != seen.end()) continue;
    seen.push_back(symbol);
    m_order.push_back(i);
  }
  // For trades of B, A, B the scan keeps indexes 0 and 1; sorting makes them 1, 0, so A's row
  // comes before B's newest trade.
  std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
    return trades[static_cast<size_t>(a)].symbol < trades[static_cast<size_t>(b)].symbol;
  });
}

int CZIVMonitorView::GetRowCount() {
  if (m_sort != kSortBySymbol) return CZIVTradeView::GetRowCount();
  Order();
  return static_cast<int>(m_order.size());
}

// In arrival order the position is the trade index and comes back unchecked; in symbol order a
// position outside the rows gives -1.
int CZIVMonitorView::TradeAt(int position) {
  if (m_sort != kSortBySymbol) return position;
  Order();
  return position >= 0 && position < static_cast<int>(m_order.size()) ? m_order[static_cast<size_t>(position)] : -1;
}

// Changes the view's sort but not the settings. The view returns to the top because the old first
// row means another trade in the new order.
void CZIVMonitorView::SortBy(int sortField) {
  m_sort = sortField;
  m_orderedVersion = -1;
  SetFirstRow(0);
}

// ---- columns ------------------------------------------------------------------------------------------------

BOOL CZIVMonitorView::ColumnsOverflow() {
  CGrid* grid = GetMonitorGrid();
  return grid != nullptr ? grid->ColumnsExceedClient() : FALSE;
}

CRect CZIVMonitorView::GetHeaderRect() {
  CRect header;
  if (CGrid* grid = GetMonitorGrid()) grid->GetHeaderRect(&header);
  return header;
}

void CZIVMonitorView::FinishLayout() {
  CGrid* grid = GetMonitorGrid();
  if (grid == nullptr) return;
  grid->CalcColumnRects();
  Repaint();
}

void CZIVMonitorView::OnGridCommand(UINT id) {
  if (id != kZIVCmdGridColumns) return;  // the stand-in has no tabs (8426)
  // Every column back to the width its texts need: the kept widths are forgotten.
  if (ZIVModeData* data = GetPane()->GetZIVModeData()) {
    for (int column = 0; column < data->GetColumnWidthCount(); ++column) data->SetColumnWidth(column, 0, FALSE);
    ApplyWidths();
  }
}

void CZIVMonitorView::OnHeaderNotify(UINT kind, int column, int width) {
  CGrid* grid = GetMonitorGrid();
  ZIVModeData* data = GetPane()->GetZIVModeData();
  if (grid == nullptr || data == nullptr || column < 0 || column >= grid->GetColumnCount()) return;
  if (kind == GRID_NOTIFY_RESIZE_STATE) return;  // the base grid tracks its own border drag
  // Makes room for at least 21 widths before one is stored, and never shortens a longer list.
  data->SetColumnWidthCount(std::max(data->GetColumnWidthCount(), kZIVColumnWidthCount));
  if (kind == GRID_NOTIFY_COLUMN_WIDTH && width > 0) {
    // The reverse of ApplyWidths: 66 on the grid is kept as 60. A width of 6 or less is kept as 0,
    // which gives the column its measured width again.
    data->SetColumnWidth(column, std::max(0, width - kZIVHeaderPadding), FALSE);
  } else if (kind == GRID_NOTIFY_BORDER_DBLCLK) {
    // A double click on a border gives the column back the width its texts need.
    data->SetColumnWidth(column, 0, FALSE);
  } else {
    return;
  }
  ApplyWidths();
  grid->Invalidate(FALSE);
}

// ---- the title button -----------------------------------------------------------------------------------------

void CZIVMonitorView::DrawTitleButton(CDC* dc, const CFontRef& font, const CRect& rect) {
  ZIVDrawSourceButton(GetPane(), dc, font, rect, m_hover);
}

// TRUE reports a real change, so the caller can skip the redraw while the mouse moves within the
// button.
BOOL CZIVMonitorView::SetTitleButtonHover(BOOL hover) {
  if (m_hover == hover) return FALSE;
  m_hover = hover;
  return TRUE;
}

int CZIVMonitorView::OnTitleButtonClick() { return ZIVChooseSources(GetPane()); }
