// The two links of the quote pane's header strip: the list-edit link (a user list only) opens the list editor
// over the pane's list, the column link opens the column-set editor on the pane's set. Both underline under the
// mouse, which then shows the colour set's link cursor; both run only under the single-database guard.

#include <algorithm>
#include <string>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"

namespace {

bool IsBareFullScreenPane(CWnd* wnd) { return GetOwnerFrameState(wnd) == OwnerFrameState::kBareFullScreen; }

}  // namespace

void CQuotePaneWnd::PlaceHeaderLinks(int width, int header) {
  // The old places are invalidated before the rectangles are cleared; afterwards their position
  // would be lost and the old text could stay on screen. Leaving early keeps both rectangles
  // empty, so neither link is drawn or hit.
  InvalidateRect(&m_rcEditList, FALSE);
  InvalidateRect(&m_rcEditColumns, FALSE);
  m_rcEditList = CRect();
  m_rcEditColumns = CRect();
  if (!m_textFont || header <= 0) return;
  // The links take the right end of the strip.
  const int right = width - kQuoteHeaderLinkGap;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int columnsWidth = m_textFont->CalcTextSizeCached(&dc, LoadString(IDS_QUOTE_EDIT_COLUMNS)).cx;
  const int listWidth = m_textFont->CalcTextSizeCached(&dc, LoadString(IDS_QUOTE_EDIT_LIST)).cx;
  // Laid out from the right: with a gap of 10, width 300 and texts 60 and 50 wide, the column link
  // spans 230 to 290 and the list link 170 to 220.
  m_rcEditColumns = CRect(right - columnsWidth, 0, right, header);
  const int listRight = static_cast<int>(m_rcEditColumns.left) - kQuoteHeaderLinkGap;
  m_rcEditList = CRect(listRight - listWidth, 0, listRight, header);
  // The list link is placed from the column rectangle before this line can clear it. As the pane
  // narrows, the list link therefore goes first, and a cleared column link does not let the list
  // link jump to another place.
  if (m_rcEditColumns.left < 0) m_rcEditColumns = CRect();
  if (m_rcEditList.left < 0 || !IsUserList()) m_rcEditList = CRect();
  InvalidateRect(&m_rcEditList, FALSE);
  InvalidateRect(&m_rcEditColumns, FALSE);
}

BOOL CQuotePaneWnd::IsUserList() {
  CQuoteModeData* data = GetQuoteModeData();
  // A missing list counts as no user list, which hides the list link.
  return data != nullptr && data->GetListID(1) != nullptr && data->GetListID(1)->GetType() == kListUser;
}

void CQuotePaneWnd::DrawHeaderLinks(CDC* dc) {
  CQuoteModeData* data = GetQuoteModeData();
  CColorSet* colours = GetWndColorSet(this);
  // The list can change type after the links were placed, so the type is asked again at each
  // drawing. Clearing the rectangle also takes the link out of the hit tests for hover and click.
  if (!IsUserList()) m_rcEditList = CRect();
  if (data == nullptr || colours == nullptr || !m_textFont || IsBareFullScreenPane(this) || GetHeaderHeight(FALSE) == 0)
    return;
  const COLORREF text = colours->GetColor(kQuoteClrLinkText);
  CFont* old = dc->SelectObject(&m_textFont->GetFont());
  dc->SetBkMode(TRANSPARENT);
  // A link the list combo covers (a narrow pane) is not drawn.
  CRect combo;
  if (m_cbGroup && m_cbGroup->IsWindowVisible()) {
    m_cbGroup->GetWindowRect(&combo);
    ScreenToClient(GetSafeHwnd(), &combo);
  }
  for (int i = 0; i < 2; ++i) {
    const CRect& rect = i == 0 ? m_rcEditList : m_rcEditColumns;
    CRect overlap;
    // Without a visible combo its rectangle stays empty, the intersection is empty too, and the
    // link is drawn.
    if (rect.IsRectEmpty() || overlap.IntersectRect(rect, combo)) continue;
    const BOOL hover = i == 0 ? m_bEditListHover : m_bEditColumnsHover;
    dc->FillSolidRect(rect, colours->GetColor(kQuoteClrBackground));
    dc->SetTextColor(text);
    CRect room = rect;
    dc->DrawText(LoadString(i == 0 ? IDS_QUOTE_EDIT_LIST : IDS_QUOTE_EDIT_COLUMNS), &room,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (hover) dc->FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), text);
    // The list link is parted from the column link by a short vertical line.
    if (i == 0)
      dc->FillSolidRect(CRect(rect.right + 2, rect.top + 1, rect.right + 3, rect.bottom - 1), text);
  }
  dc->SelectObject(old);
}

void CQuotePaneWnd::OnHeaderMouseMove(CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  TrackMouseEvent(&track);
  const BOOL overList = m_rcEditList.PtInRect(point);
  const BOOL overColumns = m_rcEditColumns.PtInRect(point);
  // The new state is compared with the stored one before that is overwritten, so a link is
  // repainted only when the mouse enters or leaves it.
  if (overList != m_bEditListHover) InvalidateRect(&m_rcEditList, FALSE);
  if (overColumns != m_bEditColumnsHover) InvalidateRect(&m_rcEditColumns, FALSE);
  m_bEditListHover = overList;
  m_bEditColumnsHover = overColumns;
}

void CQuotePaneWnd::OnHeaderMouseLeave() {
  m_bEditListHover = FALSE;
  m_bEditColumnsHover = FALSE;
  InvalidateRect(&m_rcEditList, FALSE);
  InvalidateRect(&m_rcEditColumns, FALSE);
}

BOOL CQuotePaneWnd::OnHeaderSetCursor() {
  HCURSOR cursor = nullptr;
  // A cursor given by the page goes before the link cursor, even over a link.
  if (GetPageCursor(&cursor)) {
    ::SetCursor(cursor);
    return TRUE;
  }
  CColorSet* colours = GetWndColorSet(this);
  // The choice rests on the hover flags from the last mouse move, not on a fresh hit test.
  if (GetQuoteModeData() == nullptr || IsBareFullScreenPane(this) || colours == nullptr ||
      (!m_bEditListHover && !m_bEditColumnsHover))
    return FALSE;
  cursor = LoadCursorResource(colours->GetCursorID());
  if (cursor == nullptr) return FALSE;
  ::SetCursor(cursor);
  return TRUE;
}

BOOL CQuotePaneWnd::OnHeaderLButtonDown(CPoint point) {
  CQuoteModeData* data = GetQuoteModeData();
  // DrawHeaderLinks skips a bare full-screen pane but leaves the rectangles set, so the click has
  // to be refused here as well.
  if (data == nullptr || IsBareFullScreenPane(this)) return FALSE;
  if (m_rcEditList.PtInRect(point)) {
    EditPaneList(kQuoteKvsKindLists2);
    // The click counts as handled even when EditPaneList returned FALSE because the guard refused
    // or the editor reported no change.
    return TRUE;
  }
  // Every window takes the edited sets over, this pane too: the default handling follows an edit.
  if (m_rcEditColumns.PtInRect(point)) return EditPaneColumns() ? FALSE : TRUE;
  return FALSE;
}

BOOL CQuotePaneWnd::EditPaneList(int announceKind) {
  CQuoteModeData* data = GetQuoteModeData();
  // The guard lives until the method returns, so it spans the editor call and the announcement
  // after it.
  CSingleDBChecker guard;
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  const CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (!guard.Check(this) || lists == nullptr || id == nullptr) return FALSE;
  // A zero result ends here: nothing is logged and other windows are not told.
  if (CKVSymbolListMgr::DoGroupListUI(lists, g_pStockMgr->GetSymbolTableMgr(), this, *id) == 0) return FALSE;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "OnLButtonDown 更動 SymbolList!!");
  KVSCall("", -1, announceKind, "");
  return TRUE;
}

BOOL CQuotePaneWnd::EditPaneColumns() {
  CQuoteModeData* data = GetQuoteModeData();
  CSingleDBChecker guard;
  CKVTitleMgr* titles = g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr;
  if (data == nullptr || !guard.Check(this) || titles == nullptr) return FALSE;
  // The editor gets a local copy of the set's id; this method does not write it back to the pane's
  // settings.
  std::string titleId = data->GetTitleListID();
  if (titles->DoTitleEditUI(this, titleId) == 0) return FALSE;
  KVSCall("", -1, kQuoteKvsKindColumnSets, "");
  return TRUE;
}
