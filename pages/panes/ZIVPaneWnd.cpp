/*
 * Runs the pane window that shows a stock list's trades, either as match grids, as a marquee or as
 * a monitor grid. BuildView is the centre: it opens the list named by the mode data, subscribes
 * its quotes in the pool, makes the view class that fits the data and ends in RecalcLayout. Market
 * and list notifications arrive through WindowProc and go to the view, and those that change the
 * list's content lead to RebuildOnDemand, which replaces m_view; pointers into the view taken
 * earlier are then dead. Scroll bar and arrow buttons belong to the pane and are placed by
 * LayOutMonitor, so they serve the monitor grid alone. The list is held by a reference that
 * ReleaseList gives back, while quotes are dropped in OnDestroy.
 */
#include "pages/panes/ZIVPaneWnd.h"

#include <algorithm>
#include <cstring>

#include "config/ColorSet.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/ZIVArrowButton.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVViewInterface.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/WindowPlacement.h"
#include "controls/GridConstants.h"
#include "controls/Grid.h"
#include "platform/ui/Messages.h"

namespace {

// The pool's name, as every pane of the list kind names its pool.
constexpr const char* kPoolName = "ZIVPane";
// The quote-list arguments of the pool (kind, flag, request).
constexpr int kQuoteListKind = 1;
constexpr int kQuoteListFlag = 0;
constexpr int kQuoteListRequest = 1;
// The relayout kind handed to the view's move.
constexpr int kMoveRelayout = 2;
// The text font kind of the mode data (the title takes it one size larger).
constexpr int kZIVTextFont = 0;

// Copies the bytes out because the offset need not be aligned for a 16-bit read. The caller has to
// be sure the payload reaches offset + 2 bytes.
int ReadInt16(const void* payload, size_t offset) {
  std::int16_t value = 0;
  std::memcpy(&value, static_cast<const char*>(payload) + offset, sizeof(value));
  return value;
}

}  // namespace

ZIVPaneWnd::ZIVPaneWnd() = default;

// OnDestroy takes down the view and the quotes but keeps the list, so its reference is given back
// here.
ZIVPaneWnd::~ZIVPaneWnd() { ReleaseList(); }

bool ZIVPaneWnd::Register() { return RegisterPaneWndClass(PM_TS, RUNTIME_CLASS(ZIVPaneWnd)); }

// Null when the pane has no mode data for PM_TS or when it is of another class; callers test for
// it.
ZIVModeData* ZIVPaneWnd::GetZIVModeData() const { return dynamic_cast<ZIVModeData*>(GetModeData(PM_TS)); }

// Null unless the mode data ask for a monitor and the current view really has the grid interface.
// A result that is not null therefore also means that GetZIVModeData gives data.
IZIVMonitorGrid* ZIVPaneWnd::GetMonitor() const {
  return IsMonitor() ? dynamic_cast<IZIVMonitorGrid*>(m_view.get()) : nullptr;
}

BOOL ZIVPaneWnd::IsMonitor() const {
  ZIVModeData* data = GetZIVModeData();
  return data != nullptr && data->GetUIType() == kZIVUITypeMonitor;
}

// ---- the column vocabulary ------------------------------------------------------------------------------------

int ZIVPaneWnd::GetColumnCode(int column) const { return ZIVColumnCode(GetZIVModeData(), column, IsMonitor() != FALSE); }

int ZIVPaneWnd::GetColumnField(int column) const {
  const int code = GetColumnCode(column);
  // A column's code is looked up first and then turned into a field; a column without a code
  // passes kZIVMissing through.
  return code == kZIVMissing ? kZIVMissing : ZIVColumnField(GetZIVModeData(), code);
}

std::string ZIVPaneWnd::GetColumnTitle(int code) const { return LoadString(ZIVColumnTitleId(code)); }

CFontRef ZIVPaneWnd::GetTitleFont() const {
  ZIVModeData* data = GetZIVModeData();
  return data != nullptr ? data->GetLargerFont(kZIVTextFont) : CFontRef();
}

CListID* ZIVPaneWnd::GetListID() {
  ZIVModeData* data = GetZIVModeData();
  return data != nullptr ? data->GetListID(0) : nullptr;
}

// ---- the list and its quotes ----------------------------------------------------------------------------------

void ZIVPaneWnd::ReleaseList() {
  // The pointer is cleared after the release, so a second call, such as the destructor's after a
  // failed BuildView, gives back nothing twice.
  if (m_list == nullptr) return;
  m_list->Release();
  m_list = nullptr;
}

// Rebuilds the two lookups made from the list: m_listSymbols for the subscription and for matching
// change texts, and the list's own table from symbol to entry for FindTradeEntry.
void ZIVPaneWnd::JoinListSymbols() {
  m_listSymbols.clear();
  if (m_list == nullptr) return;
  m_list->GetTable().RemoveAll();
  for (int entry = 0; entry < m_list->GetCount(); ++entry) {
    std::string symbol;
    // An entry without a symbol is skipped, so positions in m_listSymbols need not match entry
    // numbers. With entry 1 of three skipped, m_listSymbols has two symbols, and the table gives
    // entry 2 for the second.
    if (!m_list->GetSymbolID(entry, symbol, FALSE)) continue;
    m_listSymbols.push_back(symbol);
    m_list->GetTable().Add(symbol, entry);
  }
}

void ZIVPaneWnd::Subscribe(BOOL on) {
  std::string joined;
  if (on && m_list != nullptr) {
    // Each symbol is followed by a comma and the last comma is dropped again: "A" and "B" become
    // "A,B". With the subscription off or no symbols, the string stays empty.
    for (const std::string& symbol : m_listSymbols) joined += StrFormat("%s%c", symbol.c_str(), ',');
    if (!joined.empty()) joined.pop_back();
  }
  // The pool's quote list is made once and then updated in place. An empty string sent to an
  // existing one clears its symbols while keeping its number; without one, nothing is created for
  // an empty string.
  if (m_quoteList != 0)
    m_pool.UpdateQuoteListWithData(m_quoteList, joined, kQuoteListKind, kQuoteListFlag);
  else if (!joined.empty())
    m_quoteList = m_pool.AddQuoteListWithData(joined, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
  // True only when symbols were really asked for. An empty list stays unsubscribed, so a later
  // notification may try again.
  m_subscribed = on && !joined.empty();
}

std::unique_ptr<IZRRTMonitortUI> ZIVPaneWnd::MakeView() const {
  ZIVModeData* data = GetZIVModeData();
  if (data == nullptr) return nullptr;
  // The monitor type wins over the view type; only for the match view does GetType choose between
  // the grids and the marquee.
  const char* name = data->GetUIType() == kZIVUITypeMonitor      ? kZIVViewMonitor
                     : data->GetType() == kZIVTypeMatchGrids ? kZIVViewMatchGrids
                                                                 : kZIVViewMarquee;
  std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(name));
  auto* view = dynamic_cast<IZRRTMonitortUI*>(object.get());
  if (view == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZIVPaneWnd: no view of class %s", name);
    return nullptr;
  }
  // Ownership moves from the CObject pointer to the interface pointer, and only after the cast has
  // succeeded. On a failed cast the object is still owned above and is deleted on return.
  object.release();
  return std::unique_ptr<IZRRTMonitortUI>(view);
}

void ZIVPaneWnd::BuildView() {
  ZIVModeData* data = GetZIVModeData();
  if (data == nullptr) return;
  ++m_builds;
  // The old list goes before the new one opens, while the old view is still there; the view is
  // replaced further down, before anything here calls it with the new list.
  ReleaseList();
  CListID* id = data->GetListID(1);
  // A copy is kept because the view, the menus and OnKvsNotify need the ID after this call, when
  // the data may already point to another list.
  if (id != nullptr) m_listId = *id;
  CStockList* list = nullptr;
  // A list that does not open is logged and treated as no list. The view is built all the same,
  // since the alert list works without one.
  if (id == nullptr || g_pStockMgr == nullptr || !g_pStockMgr->CreateStockList(id, &list, 0) || list == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZIVPaneWnd: the list %s does not open",
              id != nullptr ? id->ToString().c_str() : "");
    list = nullptr;
  }
  m_list = list;
  if (m_view) m_view->DestroyView();
  m_view = MakeView();
  data->SetColumnWidthCount(kZIVColumnWidthCount);
  // The symbols have to be collected before Subscribe, which joins m_listSymbols into its request.
  JoinListSymbols();
  if (m_list != nullptr) Subscribe(TRUE);
  else Subscribe(FALSE);
  if (m_view) {
    CRect client;
    GetClientRect(&client);
    // The stored column count is limited to the range the views support. The rectangles are still
    // those of the last layout; RecalcLayout at the end corrects them.
    m_view->CreateView(this, GetViewRect(), m_titleRect, std::clamp(data->GetColumn(), kZIVMinColumns, kZIVMaxColumns));
    m_view->BindList(m_listId);
    // The leading symbol columns stay; the others scroll from the first after them.
    if (IZIVMonitorGrid* grid = GetMonitor()) {
      const int leading = ZIVLeadingColumns(data);
      grid->GetMonitorGrid()->SetFixedColumnCount(leading);
      grid->GetMonitorGrid()->SetFirstScrollColumn(leading);
    }
  }
  RecalcLayout();
  if (id != nullptr) data->AttachListID(*id);
}

// Replaces the view and carries the frozen state over, so a menu open above a frozen view does not
// find a running one after the rebuild.
void ZIVPaneWnd::RebuildOnDemand() {
  const BOOL frozen = m_view ? m_view->Freeze(TRUE) : FALSE;
  BuildView();
  Invalidate(FALSE);
  if (m_view) m_view->Freeze(frozen);
  m_freeze = frozen;
}

// Quotes are asked for while the pane's data are active and withdrawn when they are not; the list
// and the view stay in both cases.
void ZIVPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  Subscribe(active && m_list != nullptr);
}

// ---- layout and drawing ---------------------------------------------------------------------------------------

CRect ZIVPaneWnd::GetViewRect() const {
  CRect client;
  GetClientRect(&client);
  // The view starts below the title, or at the top when there is none. In a client area 10 high
  // with a title ending at 20, top becomes 10 and the height 0 rather than negative. The result
  // depends on m_titleRect, so that has to be set first.
  client.top = std::min(client.bottom, m_titleRect.IsRectEmpty() ? client.top : m_titleRect.bottom);
  return client;
}

void ZIVPaneWnd::RecalcLayout() {
  ZIVModeData* data = GetZIVModeData();
  CRect client;
  GetClientRect(&client);
  // Both rectangles start empty, and an empty one means "not shown" to GetViewRect, OnDraw and the
  // mouse handlers.
  m_titleRect = CRect();
  m_titleButton = CRect();
  CFontRef font = GetTitleFont();
  if (data != nullptr && data->GetShowTitle() && font)
    m_titleRect = CRect(client.left, client.top, client.right, client.top + font->GetHeight() + kZIVTitlePad);
  if (!m_view) return;
  auto* rows = IsMonitor() ? dynamic_cast<IZIVMonitorRows*>(m_view.get()) : nullptr;
  const CRect view = GetViewRect();
  const BOOL scroll = rows != nullptr && m_scroll && rows->NeedsVScroll(view.Height());
  CRect area = client;
  // The bar's width is taken off the right side before the view is moved, so that LayOutMonitor
  // can put the bar at area.right.
  if (scroll) area.right = std::max(area.left, area.right - kZIVScrollWidth);
  // The view is moved before the monitor's controls are placed: whether the columns overflow and
  // where the header lies are read from the grid at its new size.
  m_view->MoveView(area, m_titleRect, kMoveRelayout);
  if (IZIVMonitorGrid* grid = GetMonitor()) {
    LayOutMonitor(*grid, area, view);
    return;
  }
  // The other views page themselves: no scroll bar, no column arrows.
  if (m_scroll) m_scroll->ShowWindow(SW_HIDE);
  if (m_left) m_left->ShowWindow(SW_HIDE);
  if (m_right) m_right->ShowWindow(SW_HIDE);
}

void ZIVPaneWnd::LayOutMonitor(IZIVMonitorGrid& grid, const CRect& area, const CRect& view) {
  ZIVModeData* data = GetZIVModeData();
  auto* rows = dynamic_cast<IZIVMonitorRows*>(m_view.get());
  CGrid* cells = grid.GetMonitorGrid();
  // All three child controls are needed below; without one of them the layout stops before
  // anything is placed.
  if (data == nullptr || rows == nullptr || cells == nullptr || !m_scroll || !m_left || !m_right) return;
  CFontRef font = GetTitleFont();
  if (!m_titleRect.IsRectEmpty() && font) {
    CDC measure;
    // The button is as wide as its text and sits at the right end of the title. In a title
    // narrower than the text it starts at the title's left edge.
    const int width = static_cast<int>(font->CalcTextSizeCached(&measure, LoadString(kIdsZIVTitleButton)).cx);
    m_titleButton = CRect(std::max(m_titleRect.left, m_titleRect.right - width), m_titleRect.top, m_titleRect.right,
                          m_titleRect.top + font->GetHeight() + kZIVTitlePad);
  }
  const BOOL arrows = grid.ColumnsOverflow();
  const CRect header = grid.GetHeaderRect();
  if (rows->NeedsVScroll(view.Height())) {
    // When the arrows are shown, the bar starts below the header row instead of beside it.
    const int top = view.top + (arrows ? header.Height() : 0);
    // The bar runs beside the grid's window, which may leave room below itself (the alert list's tabs).
    CRect placed;
    cells->GetWindowRect(&placed);
    ScreenToClient(GetSafeHwnd(), &placed);
    const int bottom = placed.IsRectEmpty() ? view.bottom : std::min(view.bottom, placed.bottom);
    m_scroll->SetColorStyle(m_colors != nullptr ? m_colors->GetActiveStyle() : 0);
    m_scroll->MoveWindow(area.right, top, kZIVScrollWidth, std::max(0, bottom - top), TRUE);
    m_scroll->ShowWindow(SW_SHOW);
    const int visible = rows->GetVisibleRows(view.Height());
    const int last = rows->GetLastRow();
    // last is an index, so there are last + 1 rows. With last 9 and 10 visible rows everything
    // fits, and the range and position go back to 0.
    if (last + 1 <= visible) {
      m_scroll->SetScrollRange(0, 0, FALSE);
      m_scroll->SetScrollPos(0, TRUE);
      rows->SetFirstRow(0);
    } else {
      // The position stays as far as the last page stays full.
      const int position = std::clamp(rows->GetFirstRow(), 0, last + 1 - visible);
      m_scroll->SetScrollRange(0, last, FALSE);
      m_scroll->SetPageSize(visible, FALSE);
      m_scroll->SetScrollPos(position, TRUE);
      rows->SetFirstRow(position);
    }
  } else {
    m_scroll->ShowWindow(SW_HIDE);
    rows->SetFirstRow(0);
  }
  const int leading = ZIVLeadingColumns(data);
  if (arrows) {
    // A 16-pixel cell at the right end of the grid header: the left arrow above, the right one below.
    const int right = area.right;
    // The lower arrow takes what is left of the header, so an odd height leaves no gap: 21 gives
    // 10 above and 11 below.
    const int half = header.Height() / 2;
    m_left->MoveWindow(right - kZIVArrowCell, view.top + header.top, kZIVArrowCell, half, TRUE);
    m_right->MoveWindow(right - kZIVArrowCell, view.top + header.top + half, kZIVArrowCell, header.Height() - half,
                        TRUE);
    m_left->ShowWindow(SW_SHOW);
    m_right->ShowWindow(SW_SHOW);
    // The arrows lie over the grid's header, which was made after them.
    RaiseChildWindow(m_left->GetSafeHwnd());
    RaiseChildWindow(m_right->GetSafeHwnd());
    m_left->EnableWindow(data->GetFirstCol() > 0 ? TRUE : FALSE);
    UpdateArrows();
  } else {
    // With all columns in view there is nothing to scroll, so the scrolling part starts right
    // after the leading columns again.
    cells->SetFirstScrollColumn(leading);
    m_left->ShowWindow(SW_HIDE);
    m_right->ShowWindow(SW_HIDE);
  }
  grid.FinishLayout();
}

void ZIVPaneWnd::UpdateArrows() {
  IZIVMonitorGrid* grid = GetMonitor();
  if (grid == nullptr || !m_left || !m_right) return;
  // Both arrows start disabled and are enabled only by the tests below, so an early return leaves
  // neither of them usable.
  m_left->EnableWindow(FALSE);
  m_right->EnableWindow(FALSE);
  CGrid* cells = grid->GetMonitorGrid();
  if (cells == nullptr || cells->GetFixedColumnCount() < 1) return;
  const int first = cells->GetFirstScrollColumn();
  CGridColumn info;
  if (!cells->GetColumnInfo(first, &info)) return;
  // Adds the widths of the shown columns after the first scrolling one to that column's right
  // edge. If it ends at 120 and columns of 80 and 100 follow, the total is 300, and a client width
  // of 250 enables the right arrow.
  int right = info.rect.right;
  for (int column = first + 1; column < cells->GetColumnCount(); ++column) {
    CGridColumn next;
    if (cells->IsColumnShown(column) && cells->GetColumnInfo(column, &next)) right += next.width;
  }
  CRect client;
  cells->GetClientRect(&client);
  // Besides the overflow there has to be a further column to move to; a single last column wider
  // than the grid can't be scrolled to the right.
  if (right > client.Width() && first + 1 < cells->GetColumnCount()) m_right->EnableWindow(TRUE);
  // Shown at its full width: its place on the grid is as wide as the column.
  const bool whole = info.rect.Width() == info.width;
  // Left stays disabled only at the very start: the first scrolling column is the one after the
  // leading columns and is shown in full. If it is partly cut off, one step left can still bring
  // it out.
  if (!(first == ZIVLeadingColumns(GetZIVModeData()) && whole)) m_left->EnableWindow(TRUE);
  m_left->Invalidate(FALSE);
  m_right->Invalidate(FALSE);
}

void ZIVPaneWnd::ScrollGridColumns(UINT id) {
  ZIVModeData* data = GetZIVModeData();
  IZIVMonitorGrid* grid = GetMonitor();
  if (data == nullptr || grid == nullptr) return;
  CGrid* cells = grid->GetMonitorGrid();
  const bool left = id == kZIVArrowLeftId;
  // The layout mode goes with the direction and has to be set before the scroll: moving left lines
  // up from the first column, moving right lines up to the last.
  cells->SetLayoutMode(left ? kZIVLayoutFromFirst : kZIVLayoutToLast);
  cells->ScrollColumns(left ? ID_GRID_SCROLL_LEFT : ID_GRID_SCROLL_RIGHT);
  RecalcLayout();
  // Stored after RecalcLayout, because the layout may set the first scrolling column back when the
  // columns fit.
  data->SetFirstCol(cells->GetFirstScrollColumn());
  UpdateArrows();
  SetModified(2, TRUE, FALSE);
  Invalidate(FALSE);
}

BOOL ZIVPaneWnd::OnGridNotify(WPARAM kind, const NMHDR* header) {
  IZIVMonitorGrid* grid = GetMonitor();
  // Notices from child windows other than the monitor's grid are refused, so a scroll bar or arrow
  // notice is not read as a column change.
  if (grid == nullptr || header == nullptr || header->hwndFrom != grid->GetMonitorGrid()->GetSafeHwnd()) return FALSE;
  if (kind != GRID_NOTIFY_RESIZE_STATE && kind != GRID_NOTIFY_COLUMN_WIDTH && kind != GRID_NOTIFY_BORDER_DBLCLK)
    return FALSE;
  // The column comes in the notice's code, the width in its identifier.
  grid->OnHeaderNotify(static_cast<UINT>(kind), static_cast<int>(header->code), static_cast<int>(header->idFrom));
  // The resize state alone does not change a width, so it needs no new layout.
  if (kind != GRID_NOTIFY_RESIZE_STATE) RecalcLayout();
  return TRUE;
}

void ZIVPaneWnd::OnMouseMove(UINT flags, CPoint point) {
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  // Windows ends the tracking once it has sent WM_MOUSELEAVE, so it is requested again on each
  // move.
  TrackMouseEvent(&track);
  ZIVModeData* data = GetZIVModeData();
  IZIVMonitorGrid* grid = GetMonitor();
  if (grid != nullptr && data != nullptr && data->GetShowTitle() && !m_titleButton.IsRectEmpty()) {
    const BOOL inside = m_titleButton.PtInRect(point);
    ::SetCursor(::LoadCursor(nullptr, inside ? IDC_HAND : IDC_ARROW));
    // Only the button's rectangle is repainted, and only when the grid reports it for the new
    // hover state; a repaint on each mouse move is avoided.
    if (grid->SetTitleButtonHover(inside)) InvalidateRect(&m_titleButton, FALSE);
  }
  CPaneWnd::OnMouseMove(flags, point);
}

void ZIVPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  ZIVModeData* data = GetZIVModeData();
  IZIVMonitorGrid* grid = GetMonitor();
  // The order of the tests matters: OnTitleButtonClick acts on the click, so it is reached only
  // when the title is shown and the point lies in the button.
  if (grid != nullptr && data != nullptr && data->GetShowTitle() && m_titleButton.PtInRect(point) &&
      grid->OnTitleButtonClick() == 1) {
    // The choice changes what the grid shows: it starts again from its first row.
    if (auto* rows = dynamic_cast<IZIVMonitorRows*>(m_view.get())) rows->SetFirstRow(0);
    SetModified(2, TRUE, FALSE);
    // The rebuild replaces the view, so grid and rows must not be used after this line.
    RebuildOnDemand();
    if (m_scroll) {
      m_scroll->SetScrollRange(0, 0, FALSE);
      m_scroll->SetScrollPos(0, TRUE);
    }
    Invalidate(FALSE);
  }
  CPaneWnd::OnLButtonDown(flags, point);
}

void ZIVPaneWnd::SetScrollRange(int maximum, int position, int page) {
  if (!m_scroll) return;
  // -1 leaves a value as it is. The range and page are set without a repaint and come before the
  // position, which repaints the bar.
  if (maximum != -1) m_scroll->SetScrollRange(0, maximum, FALSE);
  if (page != -1) m_scroll->SetPageSize(page, FALSE);
  if (position != -1) m_scroll->SetScrollPos(position, TRUE);
}

void ZIVPaneWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Black is the background until a colour set is known. The fill covers the whole client area,
  // title included, before the view draws the title on it.
  dc->FillSolidRect(client, m_colors != nullptr ? m_colors->GetColor(kZIVClrBackground) : RGB(0, 0, 0));
  ZIVModeData* data = GetZIVModeData();
  if (data == nullptr || !data->GetShowTitle() || !m_view || m_titleRect.IsRectEmpty()) return;
  CRect title = m_titleRect;
  title.left += 1;
  m_view->DrawTitle(dc, title, GetTitleFont());
  if (IZIVMonitorGrid* grid = GetMonitor()) grid->DrawTitleButton(dc, GetTitleFont(), m_titleButton);
}

void ZIVPaneWnd::PrintContent(CDC* dc, int scale) {
  ZIVModeData* data = GetZIVModeData();
  if (dc == nullptr || data == nullptr) return;
  // A marquee prints without the pane's background and title; its view does all the printing.
  if (data->GetType() != kZIVTypeMarquee) OnDraw(dc);
  if (m_view) m_view->Print(dc, scale);
  IZIVMonitorGrid* grid = GetMonitor();
  if (grid == nullptr || !m_scroll || !m_left || !m_right) return;
  // The monitor grid's arrows (when its columns overflow) and scroll bar (when shown) where they stand.
  const int factor = std::max(1, scale);
  // Gives a child's rectangle in the pane's client coordinates, which are then multiplied for the
  // printer: an arrow at 300 is printed at 600 with a factor of 2.
  auto place = [this](CWnd& child) {
    CRect rect;
    child.GetWindowRect(&rect);
    ScreenToClient(GetSafeHwnd(), &rect);
    return rect;
  };
  if (grid->ColumnsOverflow()) {
    for (ZIVArrowButton* arrow : {m_left.get(), m_right.get()}) {
      const CRect rect = place(*arrow);
      arrow->Printing(dc, factor, rect.left * factor, rect.top * factor);
    }
  }
  if (m_scroll->IsWindowVisible()) {
    const CRect rect = place(*m_scroll);
    m_scroll->Printing(dc, factor, rect.left * factor, rect.top * factor);
  }
}

void ZIVPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimized or empty window keeps its last layout, so the column position is not reset by a
  // width of 0.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_view) return;
  // The grid takes its new width first: whether its columns fit is a question of that width.
  RecalcLayout();
  IZIVMonitorGrid* grid = GetMonitor();
  if (grid != nullptr && !grid->ColumnsOverflow()) {
    // Every column fits: the scrolling columns start right after the symbol columns again.
    const int leading = ZIVLeadingColumns(GetZIVModeData());
    grid->GetMonitorGrid()->SetLayoutMode(kZIVLayoutFromFirst);
    grid->GetMonitorGrid()->SetFirstScrollColumn(leading);
    // The mode data exist here because GetMonitor gave a grid. The second layout is needed since
    // the first one ran with the old scroll column.
    GetZIVModeData()->SetFirstCol(leading);
    RecalcLayout();
  }
  Invalidate(FALSE);
}

// ---- creation and the initial update --------------------------------------------------------------------------

int ZIVPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  m_colors = GetWndColorSet(this);
  m_left = std::make_unique<ZIVArrowButton>();
  m_right = std::make_unique<ZIVArrowButton>();
  m_scroll = std::make_unique<CFlatScrollbar>();
  const DWORD arrowStyle = WS_CHILD | WS_CLIPSIBLINGS;
  // The controls are created without WS_VISIBLE and with empty rectangles; the layout places and
  // shows them when the monitor needs them. Returning -1 makes the creation of the window fail.
  if (!m_left->Create(arrowStyle, CRect(), this, kZIVArrowLeftId) ||
      !m_right->Create(arrowStyle, CRect(), this, kZIVArrowRightId) ||
      !m_scroll->Create(WS_CHILD, CRect(), this, kZIVScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZIVPaneWnd: the arrows or the scroll bar could not be made");
    return -1;
  }
  if (m_colors != nullptr) m_scroll->SetColorStyle(m_colors->GetActiveStyle());
  return 0;
}

void ZIVPaneWnd::OnDestroy() {
  // Set before anything is taken down, so that a menu still being tracked leaves the view alone
  // when it returns.
  m_closing = TRUE;
  if (m_view) {
    m_view->DestroyView();
    m_view.reset();
  }
  // The quotes end after the view has gone, and the number is set to 0 so that Subscribe would not
  // update a removed quote list.
  if (m_quoteList != 0) m_pool.RemoveQuoteListWithData(m_quoteList);
  m_quoteList = 0;
  m_subscribed = FALSE;
  // A control may be missing or have no window, for example when OnCreate stopped halfway; those
  // are skipped.
  for (CWnd* child : {static_cast<CWnd*>(m_scroll.get()), static_cast<CWnd*>(m_left.get()),
                      static_cast<CWnd*>(m_right.get())})
    if (child != nullptr && child->GetSafeHwnd() != nullptr) child->DestroyWindow();
  CPaneWnd::OnDestroy();
}

void ZIVPaneWnd::InitialUpdate() {
  if (GetZIVModeData() != nullptr) {
    if (!m_poolNamed) {
      // The pool gets its name once, before BuildView makes the first subscription through it. A
      // later initial update builds the view again but keeps the pool.
      m_pool.Init(kPoolName);
      m_poolNamed = TRUE;
    }
    BuildView();
    Invalidate(FALSE);
  }
  CPaneWnd::InitialUpdate();
}

// ---- notifications --------------------------------------------------------------------------------------------

LRESULT ZIVPaneWnd::OnDataNotify(int type, const void* payload) {
  // Notifications before the pane is ready are dropped; there is no complete view to receive them.
  if (!IsReady()) return 0;
  if (type == kZIVNotifyStatus && payload != nullptr) {
    std::int32_t status = 0;
    std::memcpy(&status, payload, sizeof(status));
    // m_subscribed guards both directions, so a repeated status does not send the same request
    // again. On reconnection the quotes are asked for from the symbols already collected.
    if (status == kZIVStatusConnected && !m_subscribed) Subscribe(m_list != nullptr);
    if (status == kZIVStatusLost && m_subscribed) Subscribe(FALSE);
    return 0;
  }
  if (type == kZIVNotifySymbolTable) {
    // A view keeping what it read of the symbols reads them again.
    if (m_view) m_view->OnDataNotify(type, payload);
    RebuildOnDemand();
    return 1;
  }
  // The tick tables concern a view with a list or without (the alert list has none).
  if (type == kZIVNotifySpreadTables) return m_view ? m_view->OnDataNotify(type, payload) : 0;
  if (type == kZIVNotifyGroup && payload != nullptr && GetPaneFrame() != nullptr) {
    HqsGroupPayload group;
    std::memcpy(&group, payload, sizeof(group));
    // The text is ended by force before it is passed on as a string, because the payload need not
    // contain a terminator.
    group.text[sizeof(group.text) - 1] = '\0';
    // After a rename the list's ID is attached again, and the notification then goes on to the
    // view and to the up-to-date check below.
    if (GetPaneFrame()->OnSymbolListRenamed(group.groupType, group.text))
      if (ZIVModeData* data = GetZIVModeData())
        if (CListID* id = data->GetListID(0)) data->AttachListID(*id);
  }
  if (m_list == nullptr || !m_view) return 0;
  // A symbol's quote or trade reaches the pool's key before the view reads it.
  if (!m_subscribed && type != kZIVNotifySymbolChange) Subscribe(TRUE);
  // The view comes first, and 0 from it ends the handling: the rebuild cases below run only for
  // notifications the view has taken.
  const int taken = m_view->OnDataNotify(type, payload);
  if (taken == 0 || payload == nullptr) return taken;
  switch (type) {
    case kZIVNotifySymbolChange: {
      const char* text = static_cast<const char*>(payload) + kZIVChangeTextOffset;
      const std::string symbol(text, strnlen(text, kZIVPayloadIdBytes));
      // Symbols gather under their change code, separated by blanks: "A" and then "B" under code 7
      // give "A B". An unknown code gets a new entry here.
      std::string& entry = m_changeTexts[ReadInt16(payload, kZIVChangeCodeOffset)];
      entry = entry.empty() ? symbol : StrFormat("%s %s", entry.c_str(), symbol.c_str());
      break;
    }
    case kZIVNotifyListState:
    case kZIVNotifyGroup:
      // The list itself knows whether it is out of date, so a notice about some other list does
      // not cost a rebuild.
      if (!m_list->IsUpToDate()) RebuildOnDemand();
      break;
    case kZIVNotifyChangeCode:
      // emplace leaves an existing entry alone, so text already gathered under this code is kept.
      m_changeTexts.emplace(ReadInt16(payload, 0), std::string());
      break;
    case kZIVNotifyChangeText: {
      auto it = m_changeTexts.find(ReadInt16(payload, 0));
      if (it == m_changeTexts.end() || it->second.empty()) break;
      const std::string& text = it->second;
      // Rebuilds when one of the list's symbols occurs in the gathered text. The search is by
      // substring, so a listed "AB" is also found in a changed "ABC".
      if (std::any_of(m_listSymbols.begin(), m_listSymbols.end(),
                      [&](const std::string& symbol) { return text.find(symbol) != std::string::npos; }))
        RebuildOnDemand();
      break;
    }
    default:
      break;
  }
  return taken;
}

LRESULT ZIVPaneWnd::OnKvsNotify(WPARAM wParam, LPARAM lParam) {
  if (!IsReady()) return 0;
  // The view sees the message in any case; the pane's own part below concerns the match view with
  // an open list.
  if (m_view) m_view->OnKvsNotify(wParam, lParam);
  ZIVModeData* data = GetZIVModeData();
  if (wParam != kZIVKvsConfig || lParam == 0 || m_list == nullptr || !m_view || data == nullptr ||
      data->GetUIType() != 0)
    return 0;
  std::int32_t kind = 0;
  std::memcpy(&kind, reinterpret_cast<const char*>(lParam) + kZIVKvsKindOffset, sizeof(kind));
  if (kind != kZIVKvsListKind || m_list->IsUpToDate()) return 0;
  // Taken before the rebuild, because BuildView overwrites m_listId from the mode data. The data
  // are updated only if the list really became another one.
  const CListID before = m_listId;
  RebuildOnDemand();
  if (!(m_listId == before)) {
    data->SetListID(m_listId);
    data->AttachListID(m_listId);
    SetModified(1, TRUE, FALSE);
  }
  return 0;
}

LRESULT ZIVPaneWnd::OnPaneListID(const CListID* id) {
  ZIVModeData* data = GetZIVModeData();
  // A locked pane keeps its list, and special lists are not accepted from other panes.
  if (data == nullptr || id == nullptr || id->GetType() == kListSpecial || data->IsSymbolLocked()) return 0;
  CListID* current = data->GetListID(0);
  if (current == nullptr || !(*current == *id)) {
    // The received ID belongs to the sender, so the data are filled from a local copy.
    CListID copy = *id;
    data->SetListID(copy);
    data->AttachListID(copy);
    SetModified(1, TRUE, FALSE);
    // A monitor that does not filter by the list shows the same rows as before; it stores the new
    // list without a rebuild.
    if (data->GetUIType() == 0 || data->GetFilterProd()) RebuildOnDemand();
  }
  UpdateFrameTabs();
  return 0;
}

void ZIVPaneWnd::OnVScroll(int code, int position) {
  auto* rows = IsMonitor() ? dynamic_cast<IZIVMonitorRows*>(m_view.get()) : nullptr;
  if (rows == nullptr || !m_scroll) return;
  const int last = rows->GetLastRow();
  const int visible = rows->GetVisibleRows(GetViewRect().Height());
  int pos = m_scroll->GetScrollPos();
  switch (code) {
    case SB_LINEUP: pos = std::max(0, pos - 1); break;
    // With last 25 and 10 visible rows, position 15 may still move to 16, showing rows 16 to 25;
    // at 16 the last row is in view and the position stays.
    case SB_LINEDOWN: if (last >= pos + visible) ++pos; break;
    case SB_PAGEUP: pos = std::max(0, pos - visible); break;
    // A full page is taken only if it leaves a full page to show. With last 25 and 10 visible, 5
    // moves to 15, while 6 goes to the last page at 16.
    case SB_PAGEDOWN: pos = 2 * visible + pos - 1 < last ? pos + visible : last + 1 - visible; break;
    case SB_THUMBPOSITION: pos = position; break;
    // Other codes, such as the thumb being dragged, change nothing until the final position
    // arrives.
    default: return;
  }
  // With fewer rows than fit, page down computes a negative position, which becomes 0 here.
  pos = std::max(0, pos);
  m_scroll->SetScrollPos(pos, TRUE);
  rows->SetFirstRow(pos);
  // Paints at once, so that quick repeated scrolling shows each step.
  UpdateWindow();
}

BOOL ZIVPaneWnd::OnMouseWheel(UINT, short delta, CPoint) {
  auto* rows = IsMonitor() ? dynamic_cast<IZIVMonitorRows*>(m_view.get()) : nullptr;
  // Only whole wheel steps count, and one message moves one page however many steps it carries.
  // FALSE leaves the wheel to others when there is nothing to scroll.
  if (rows == nullptr || !m_scroll || delta == 0 || delta % kZIVWheelDelta != 0 ||
      !rows->NeedsVScroll(GetViewRect().Height()))
    return FALSE;
  // Sent as a scroll message, so the wheel goes through the same limits as the bar in OnVScroll.
  SendMessage(WM_VSCROLL, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, reinterpret_cast<LPARAM>(m_scroll->GetSafeHwnd()));
  return TRUE;
}

LRESULT ZIVPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kZIVMsgRefresh:
      // The views ask for a repaint after every trade; the requests still queued are one repaint.
      RemoveQueuedMessages(GetSafeHwnd(), kZIVMsgRefresh);
      ++m_refreshes;
      Invalidate(FALSE);
      return 1;
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, lParam);
    case WM_PANE_LISTID:
      return OnPaneListID(reinterpret_cast<const CListID*>(wParam));
    case WM_PANE_COLORS_CHANGED:
      // The colour set is fetched again only when there was one before; the view and the controls
      // then take their colours from the new set.
      if (IsReady() && m_colors != nullptr) {
        m_colors = GetWndColorSet(this);
        Invalidate(TRUE);
        if (m_view) m_view->OnColorsChanged();
        if (m_left) m_left->Invalidate(FALSE);
        if (m_right) m_right->Invalidate(FALSE);
        if (m_scroll && m_colors != nullptr) m_scroll->SetColorStyle(m_colors->GetActiveStyle());
      }
      return 0;
    case WM_PANE_RELOAD:
      if (IsReady() && m_view) {
        m_view->Reload(GetViewRect(), m_titleRect);
        Invalidate(FALSE);
      }
      return 0;
    case WM_VSCROLL:
      // The position is read as a signed 16-bit value, so thumb positions in this message reach
      // 32767 at most.
      OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_TIMER:
      return 0;
    case WM_MOUSELEAVE:
      return 1;
    case WM_NOTIFY:
      // The grid's notice is handled first, but its result is not used: the base class gets the
      // message in either case.
      OnGridNotify(wParam, reinterpret_cast<const NMHDR*>(lParam));
      return CPaneWnd::WindowProc(message, wParam, lParam);
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

// Finds the list entry a trade notification belongs to, or -1 when the type, the payload or the
// symbol does not concern this list.
int ZIVPaneWnd::FindTradeEntry(int type, const void* payload) {
  if (m_list == nullptr || payload == nullptr) return -1;
  // A trade may come with any of the symbol's quote and tick notifications; each names the symbol alone.
  if (type != kHqsQuote && type != kHqsQuoteOrTick && type != kHqsTick && type != kHqsListQuote) return -1;
  const char* text = static_cast<const char*>(payload);
  // The symbol is read up to its terminator or to kZIVPayloadIdBytes, whichever comes first, so an
  // ID that fills its field is read correctly.
  const std::string symbol(text, strnlen(text, kZIVPayloadIdBytes));
  int entry = -1;
  // The table filled by JoinListSymbols is tried first; the list's own search is the fallback for
  // a symbol the table lacks.
  if (!m_list->GetTable().Lookup(symbol, entry) && !m_list->FindSymbol(symbol, entry)) return -1;
  // The pool holds the symbol's key (and its subscription of trades) from its first trade on.
  m_pool.GetPoolStockKey(symbol);
  return entry;
}

// The set of notifications after which OnDataNotify may rebuild the list's view; a type added
// there belongs here too.
BOOL ZIVPaneWnd::IsListChangeNotify(int type) {
  return type == kZIVNotifySymbolChange || type == kZIVNotifyListState || type == kZIVNotifyGroup ||
         type == kZIVNotifyChangeCode || type == kZIVNotifyChangeText;
}

void ZIVPaneWnd::PrintGrid(CDC& dc, CGrid& grid, int scale) const {
  CRect place;
  grid.GetWindowRect(&place);
  ScreenToClient(GetSafeHwnd(), &place);
  CRect client;
  grid.GetClientRect(&client);
  // The grid paints in its own client coordinates, so the origin is moved to its scaled place in
  // the pane. The earlier origin is returned by the call and put back after painting, so later
  // drawing on this DC is not shifted.
  const CPoint origin = dc.OffsetViewportOrg(place.left * std::max(1, scale), place.top * std::max(1, scale));
  grid.PaintContent(dc, client);
  dc.SetViewportOrg(origin.x, origin.y);
}
