/*
 * Hosts the headline grid and its scroll bar as child windows and keeps the two in step. The last
 * query is stored here, so a data notification can repeat it for just the half of the news that
 * changed. Whatever may alter the row count or row height goes through LayoutChildren, which
 * decides whether the bar shows and how wide the grid is. Scrolling runs the other way: a key or
 * bar message moves the grid first, then SyncScrollBar copies the grid's position back to the bar.
 */
#include "news/TANewsWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "news/ChildPrint.h"
#include "news/NewsPaneConstants.h"
#include "news/TANewsGrid.h"
#include "news/TANewsHost.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

CTANewsWnd::CTANewsWnd() = default;

CTANewsWnd::~CTANewsWnd() {
  if (m_grid) m_grid->ReleaseLists();
}

BOOL CTANewsWnd::CreateNewsWnd(CWnd* parent, UINT id) {
  return Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id);
}

// The cast gives null when there is no parent or the parent is no ITANewsHost.
ITANewsHost* CTANewsWnd::GetHost() const { return dynamic_cast<ITANewsHost*>(GetParent()); }

// Both children are built in locals and moved into the members together, so after a failure both
// members stay null, and a non-null grid means there is a bar too.
int CTANewsWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  auto grid = std::make_unique<CTANewsGrid>();
  if (grid->Create(this, kGridId) == -1) return -1;
  auto bar = std::make_unique<CFlatScrollbar>();
  if (!bar->Create(WS_CHILD | WS_VISIBLE | kScrollBarStyle, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTANewsWnd: the scroll bar cannot be made");
    return -1;
  }
  bar->SetHorizontal(FALSE);
  if (CColorSet* colors = GetWndColorSet(this)) bar->SetColorStyle(colors->GetActiveStyle());
  m_grid = std::move(grid);
  m_scrollBar = std::move(bar);
  m_grid->SetupColumns();
  return 0;
}

// Only the windows go here; the grid and bar objects live on until the destructor, which releases
// the lists again for a strip that never got this message.
void CTANewsWnd::OnDestroy() {
  if (m_grid) m_grid->ReleaseLists();
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  if (m_grid && m_grid->GetSafeHwnd() != nullptr) m_grid->DestroyWindow();
  CWnd::OnDestroy();
}

void CTANewsWnd::OnSize(UINT type, int cx, int cy) {
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  LayoutChildren(cx, cy);
  Invalidate(FALSE);
}

void CTANewsWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetWndColor(this, CLR_BACKGROUND));
}

// ---- layout --------------------------------------------------------------------------------------------------

void CTANewsWnd::SyncScrollBar() {
  if (!m_grid || !m_scrollBar) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_DISABLENOSCROLL | SIF_RANGE | SIF_POS | SIF_PAGE;
  info.nMin = 0;
  // The range counts items, not scroll stops: 50 items with 10 visible rows give 0 to 49 and a
  // page of 10. An empty list gives 0 to 0.
  info.nMax = std::max(0, m_grid->GetCount() - 1);
  info.nPos = m_grid->GetTopIndex();
  info.nPage = static_cast<UINT>(std::max(0, m_grid->GetPageRows()));
  m_scrollBar->SetScrollInfo(&info, TRUE);
}

void CTANewsWnd::LayoutChildren(int cx, int cy) {
  if (!m_grid || !m_scrollBar) return;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  const bool bare = frame != nullptr && frame->IsBareFullScreen();
  // The grid is asked about the full width, before the bar takes its share. At cx 400 the grid
  // then gets 384 and the bar starts at x 384; below 16 the grid's width stops at 0.
  if (m_grid->NeedsScrollBar(cx, cy) && !bare) {
    m_grid->MoveWindow(0, 0, std::max(0, cx - kScrollBarWidth), cy, TRUE);
    m_scrollBar->MoveWindow(cx - kScrollBarWidth, 0, kScrollBarWidth, cy, TRUE);
    m_scrollBar->ShowWindow(SW_SHOW);
    // Must follow the grid's move, so that the page size is asked for at the new height.
    SyncScrollBar();
    if (CColorSet* colors = GetWndColorSet(this)) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  } else {
    m_grid->MoveWindow(0, 0, cx, cy, TRUE);
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

void CTANewsWnd::Relayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client.Width(), client.Height());
}

void CTANewsWnd::RepaintAll() {
  if (GetSafeHwnd() == nullptr) return;
  Invalidate(FALSE);
  if (m_grid) m_grid->Invalidate(FALSE);
}

// ---- what the chart calls ------------------------------------------------------------------------------------

BOOL CTANewsWnd::SetQuery(const std::string& symbol, const std::string& date, int days, int kind) {
  // Kept even when there is no grid yet, as OnDataNotify builds its repeat queries from these
  // members.
  m_date = date;
  m_symbol = symbol;
  m_days = days;
  m_kind = kind;
  if (!m_grid) return FALSE;
  m_grid->ReleaseLists();
  const BOOL answer = m_grid->SetQuery(symbol, date, days, kind, TRUE, TRUE);
  Relayout();
  return answer;
}

void CTANewsWnd::ResetNews() {
  if (!m_grid) return;
  m_grid->ClearNews();
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->Invalidate(FALSE);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

BOOL CTANewsWnd::OnDataNotify(int type, const void* payload) {
  if (!m_grid) return FALSE;
  BOOL reloaded = FALSE;
  switch (type) {
    case kNotifyDirectoryChange:
    case HQ_NOTIFY_NEWS:
    case HQ_NOTIFY_NEWS_TICK_LIST:
      if (!m_grid->UsesGeneralNews()) break;
      reloaded = m_grid->SetQuery(m_symbol, m_date, m_days, m_kind, TRUE, FALSE);
      break;
    case HQ_NOTIFY_NEWS_SUNRISE:
      // Returns at once: nothing is read, laid out or repainted for this type.
      return m_grid->UsesGeneralNews();
    case HQ_NOTIFY_NEWS_TICK:
      // For this type the payload must point to an HQNewsKey; a null one is ignored.
      if (m_grid->UsesGeneralNews() && payload != nullptr)
        reloaded = m_grid->InsertGeneralNews(*static_cast<const HQNewsKey*>(payload));
      break;
    case HQ_NOTIFY_STOCK_NEWS:
      reloaded = m_grid->SetQuery(m_symbol, m_date, m_days, m_kind, FALSE, TRUE);
      break;
    default:
      break;
  }
  if (reloaded) {
    // The row count may have crossed the point where the bar is needed, so layout comes before the
    // repaint.
    Relayout();
    RepaintAll();
  }
  return reloaded;
}

BOOL CTANewsWnd::OnKey(UINT key) {
  if (!m_grid) return FALSE;
  switch (key) {
    case VK_RETURN:
      m_grid->OpenSelected();
      return TRUE;
    case VK_UP:
    case VK_DOWN:
      m_grid->Scroll(key == VK_UP ? CTANewsGrid::SelectPrevious : CTANewsGrid::SelectNext);
      SyncScrollBar();
      return TRUE;
    default:
      return FALSE;
  }
}

void CTANewsWnd::OnFontChanged() {
  if (!m_grid) return;
  // The new row height has to be known before Relayout asks whether the bar is needed, and the
  // column widths are applied once the grid has its resulting width.
  m_grid->MeasureRowHeight();
  Relayout();
  Invalidate(FALSE);
  m_grid->ApplyColumnWidths();
  m_grid->Invalidate(FALSE);
}

void CTANewsWnd::OnColorsChanged() {
  if (CColorSet* colors = GetWndColorSet(this); colors != nullptr && m_scrollBar)
    m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  RepaintAll();
}

void CTANewsWnd::OnVScroll(UINT code, int position) {
  if (!m_grid) return;
  CRect client;
  GetClientRect(&client);
  if (!m_grid->NeedsScrollBar(client.Width(), client.Height())) return;
  switch (code) {
    case SB_LINEUP:
      m_grid->Scroll(CTANewsGrid::ScrollLineUp);
      break;
    case SB_LINEDOWN:
      m_grid->Scroll(CTANewsGrid::ScrollLineDown);
      break;
    case SB_PAGEUP:
      m_grid->Scroll(CTANewsGrid::ScrollPageUp);
      break;
    case SB_PAGEDOWN:
      m_grid->Scroll(CTANewsGrid::ScrollPageDown);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      m_grid->Scroll(CTANewsGrid::ScrollTo, position);
      break;
    default:
      // Other codes, such as the end of a scroll, move nothing, so the bar is left as it is.
      return;
  }
  SyncScrollBar();
  m_scrollBar->Invalidate(FALSE);
}

void CTANewsWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr || !m_grid || GetSafeHwnd() == nullptr) return;
  // A zero or negative scale prints at 1.
  scale = std::max(scale, 1);
  PrintChildAtPlace(*this, *m_grid, *dc, scale, [&] { m_grid->Paint(*dc); });
  CRect client;
  GetClientRect(&client);
  if (m_grid->NeedsScrollBar(client.Width(), client.Height()))
    PrintChildAtPlace(*this, *m_scrollBar, *dc, scale, [&] { m_scrollBar->Printing(dc, scale, 0, 0); });
}

LRESULT CTANewsWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The position is the signed high word, so 0xFFFF arrives as -1.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
