// What the quote grid does with the mouse: link cells (a symbol's code or name in the fixed columns, the related
// symbol's name anywhere) underline under the mouse and choose their symbol when clicked, the header column
// under the mouse is hot, the symbol-alert manager follows the mouse, and a click on a cell that is no link only
// moves the focus to the pane, sending no row notification.
#include <algorithm>

#include "config/ColorRules.h"
#include "controls/QuoteCell.h"
#include "data/StockList.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuoteGridOwner.h"
#include "quote/QuoteListSource.h"

namespace {

bool IsBareFullScreen(CWnd* wnd) { return GetOwnerFrameState(wnd) == OwnerFrameState::kBareFullScreen; }

}  // namespace

// Both coordinates must be non-negative for a hover cell to exist; on FALSE the output arguments
// stay untouched. Either pointer may be null when the caller needs just one coordinate.
BOOL CQuoteGrid::GetHoverCell(int* row, int* column) const {
  if (m_nHoverRow < 0 || m_nHoverCol < 0) return FALSE;
  if (row != nullptr) *row = m_nHoverRow;
  if (column != nullptr) *column = m_nHoverCol;
  return TRUE;
}

// Rebuilds the rectangle of the cell's text by measuring it, so that OnMouseMove can tell the text
// from the blank rest of the cell. An empty rectangle means there is no link here: no list entry,
// no owner or font, another kind of column, or no text.
CRect CQuoteGrid::GetLinkTextRect(int row, int column) {
  const QuoteRow* data = RowAt(row);
  if (data == nullptr || !IsListEntry(data->entry) || m_owner == nullptr) return CRect();
  const int field = GetColumnField(column);
  // The related symbol is a link in whichever column shows it, while a code or name field counts
  // only inside the fixed columns.
  const bool link = field == kFieldUnderlying || (IsNameField(field) && column < GetFixedColumnCount());
  CRect cell;
  CFontRef font = m_owner->GetQuoteTextFont();
  if (!link || !font || !GetCellRect(row, column, &cell)) return CRect();
  // A memory DC is enough, since the text is measured and not drawn; the font must be selected
  // first because the measurements depend on it.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = dc.SelectObject(&font->GetFont());
  std::string text;
  COLORREF colour = 0;
  int value = 0;
  CQuoteListSource list(m_pList);
  GetQuoteCellText(this, &dc, m_owner->GetEntryStockKey(data->entry), nullptr, &list, font, data->entry, field, text,
                   colour, value, GetColorSet(), nullptr);
  int left = cell.left + 1;
  // Column 0 carries the owner's prefix ahead of the cell text, so the link begins after the
  // prefix's width.
  if (column == 0) {
    const std::string prefix = m_owner->GetCornerText();
    if (!prefix.empty()) left += font->CalcTextSizeCached(&dc, prefix).cx;
  }
  // The text starts after the symbol's market tag in this column.
  CRect tag;
  // The tag's square is the one DrawMarketTag stored for this symbol and column. A cell too narrow
  // for its tag stores an empty square, which shifts nothing.
  if (GetMarketTagRect(data->name, column, &tag) && !tag.IsRectEmpty()) left += tag.Width() + kQuoteTagGap;
  const int width = text.empty() ? 0 : font->CalcTextSizeCached(&dc, text).cx;
  dc.SelectObject(old);
  const int height = font->GetHeight();
  // Centres the text line vertically: a cell with top 100 and height 20 and a font height of 14
  // give 100 + (20 - 14) / 2 = 103, so the link spans 103 to 117.
  const int top = cell.top + (cell.Height() - height) / 2;
  // The right edge is cut at the cell's edge; if prefix and tag already push the left edge past
  // it, the rectangle counts as empty and the cell is no link.
  CRect rect(left, top, std::min<int>(left + width, cell.right), top + height);
  return rect.IsRectEmpty() ? CRect() : rect;
}

// Row -1 stands for no hover cell, so its repaint is skipped. The early return spares repaints
// while the mouse moves within one link.
void CQuoteGrid::SetHoverCell(int row, int column) {
  if (row == m_nHoverRow && column == m_nHoverCol) return;
  if (m_nHoverRow >= 0) RepaintCell(m_nHoverRow, m_nHoverCol);
  m_nHoverRow = row;
  m_nHoverCol = column;
  if (m_nHoverRow >= 0) RepaintCell(m_nHoverRow, m_nHoverCol);
}

void CQuoteGrid::SetHotHeaderColumn(int column) {
  if (column == m_nHotHeaderCol) return;
  m_nHotHeaderCol = column;
  InvalidateHeader(FALSE);
}

// Outside a page view the owner is not asked for a cursor, so the caller's handle stays null and
// OnMouseMove leaves the cursor alone. Without an owner the result is false, and GetLinkTextRect
// then finds no links.
bool CQuoteGrid::SkipsLinkLogic(HCURSOR* toolCursor) {
  if (m_owner == nullptr) return false;
  return !m_owner->IsInPageView() || m_owner->GetToolCursor(toolCursor);
}

// May return null, for instance when the entry has no related symbol, so callers check before use.
CStockKey* CQuoteGrid::LinkKey(const QuoteRow& row, int field) {
  if (m_owner == nullptr) return nullptr;
  return field == kFieldUnderlying ? m_owner->GetEntryRelatedKey(row.entry) : m_owner->GetEntryStockKey(row.entry);
}

void CQuoteGrid::OnMouseMove(UINT flags, CPoint point) {
  CreateToolTip();
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  TrackMouseEvent(&track);
  HCURSOR toolCursor = nullptr;
  if (SkipsLinkLogic(&toolCursor)) {
    if (toolCursor != nullptr) ::SetCursor(toolCursor);
    CGrid::OnMouseMove(flags, point);
    return;
  }
  int row = -1, column = -1;
  CRect cell;
  // A cell and a header column exclude each other: each branch clears the other's highlight, so at
  // most one of them remains after a move.
  if (HitTest(point.x, point.y, &row, &column, &cell)) {
    const CRect link = GetLinkTextRect(row, column);
    if (!link.IsRectEmpty() && link.PtInRect(point))
      SetHoverCell(row, column);
    else
      SetHoverCell(-1, -1);
    SetHotHeaderColumn(-1);
  } else {
    SetHoverCell(-1, -1);
    int header = -1;
    CRect rect;
    SetHotHeaderColumn(HitTestHeaderColumn(point.x, point.y, &header, &rect) ? header : -1);
  }
  if (!IsBareFullScreen(this)) GetIZRSymbolAlertMgr()->OnMouseMove(GetSafeHwnd(), point);
  CGrid::OnMouseMove(flags, point);
}

void CQuoteGrid::OnMouseLeave() {
  SetHoverCell(-1, -1);
  SetHotHeaderColumn(-1);
  GetIZRSymbolAlertMgr()->OnMouseLeave(GetSafeHwnd());
}

void CQuoteGrid::OnLButtonDown(UINT flags, CPoint point) {
  CWnd* pane = GetParent();
  int row = -1, column = -1;
  CRect cell;
  const bool onCell = HitTest(point.x, point.y, &row, &column, &cell) != FALSE;
  const QuoteRow* data = onCell ? RowAt(row) : nullptr;
  // With no owner or no mode data there is no link handling; a subtitle row still bypasses CGrid
  // and goes straight to CWnd.
  if (m_owner == nullptr || m_owner->GetQuoteModeData() == nullptr) {
    if (data != nullptr && data->IsSubTitle())
      CWnd::OnLButtonDown(flags, point);
    else
      CGrid::OnLButtonDown(flags, point);
    return;
  }
  if (!onCell) {
    // Emptying the squares makes DrawAlertMark see a difference at its next paint and register
    // each fitting mark again at its new place.
    DropAlertSquares();
    CGrid::OnLButtonDown(flags, point);
    if (pane != nullptr) pane->SetFocus();
    return;
  }
  if (data != nullptr && data->IsSubTitle()) {
    CWnd::OnLButtonDown(flags, point);
    return;
  }
  const int field = GetColumnField(column);
  // OnMouseMove sets the hover cell just over link text, so this match means the click hit the
  // link and not merely its cell.
  if (data != nullptr && row == m_nHoverRow && column == m_nHoverCol) {
    // The chosen symbol: the row's, and for field 208 its related symbol is named too.
    CStockKey* related = field == kFieldUnderlying ? m_owner->GetEntryRelatedKey(data->entry) : nullptr;
    const std::string relatedId = related != nullptr ? related->GetSymbolID() : std::string();
    // The symbol that the link shows must be known: the related one for a related-name cell,
    // otherwise the row's own. An empty id chooses nothing.
    const std::string& known = field == kFieldUnderlying ? relatedId : data->name;
    if (!known.empty() && CQuoteStore::IsKnown(known) && !IsBareFullScreen(this))
      m_owner->OnSymbolChosen(data->name, relatedId);
    // A related-name link ends here, without CGrid's handling or a focus change; a code or name
    // link goes on to both.
    if (field == kFieldUnderlying) {
      CWnd::OnLButtonDown(flags, point);
      return;
    }
    CGrid::OnLButtonDown(flags, point);
  }
  if (field == kFieldName) GetIZRSymbolAlertMgr()->OnClick(GetSafeHwnd(), point);
  if (pane != nullptr) pane->SetFocus();
}

// Serves two callers: a double click performs the action, while the cursor query passes TRUE for
// checkOnly. Any missing piece, from owner to column field, yields FALSE.
BOOL CQuoteGrid::CellAction(int entry, int column, BOOL checkOnly) {
  if (m_owner == nullptr || !IsListEntry(entry)) return FALSE;
  CStockKey* key = m_owner->GetEntryStockKey(entry);
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  const int field = GetColumnField(column);
  if (key == nullptr || frame == nullptr || field < 0) return FALSE;
  return frame->SendPriceToOrderPane(key, field, checkOnly, -1);
}

void CQuoteGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  if (HitTest(point.x, point.y, &row, &column, &cell)) {
    const QuoteRow* data = RowAt(row);
    if (data == nullptr || data->IsSubTitle()) return;
    // The action runs first because its result is handed to OnRowDoubleClicked, where the quote
    // pane uses it to decide whether the symbol is still passed on.
    const BOOL done = CellAction(data->entry, column, FALSE);
    if (m_owner != nullptr && IsListEntry(data->entry)) {
      m_owner->OnRowDoubleClicked(data->name, done);
      if (row == m_nHoverRow && column == m_nHoverCol)
        if (CStockKey* key = LinkKey(*data, GetColumnField(column))) m_owner->OpenSymbolLink(key);
    }
  }
  CGrid::OnLButtonDblClk(flags, point);
}

BOOL CQuoteGrid::OnSetCursorMessage() {
  HCURSOR toolCursor = nullptr;
  CPoint point;
  if (m_owner == nullptr || m_owner->GetToolCursor(&toolCursor) || !::GetCursorPos(&point)) return FALSE;
  // GetCursorPos reports screen coordinates, while HitTest is given client ones as in the mouse
  // handlers.
  ScreenToClient(GetSafeHwnd(), &point);
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell)) return FALSE;
  const QuoteRow* data = RowAt(row);
  return data != nullptr && data->IsSymbol() && CellAction(data->entry, column, TRUE);
}

void CQuoteGrid::OnContextMenuMessage(WPARAM from, LPARAM screen) {
  CPoint point(GET_X_LPARAM(screen), GET_Y_LPARAM(screen));
  ScreenToClient(GetSafeHwnd(), &point);
  int row = -1, column = -1;
  CRect cell;
  // Cleared on every request, so a header column from an earlier menu cannot linger when this one
  // opens over a cell.
  m_bMenuOnHeader = FALSE;
  m_nMenuHeaderCol = -1;
  if (HitTest(point.x, point.y, &row, &column, &cell)) {
    const QuoteRow* data = RowAt(row);
    // A symbol row's hovered link gets the owner's row menu; a click on any other cell falls
    // through to the parent pane.
    if (data != nullptr && data->IsSymbol() && row == m_nHoverRow && column == m_nHoverCol && m_owner != nullptr) {
      CPoint corner(cell.left, cell.bottom);
      ClientToScreen(GetSafeHwnd(), &corner);
      m_owner->OnRowContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(from)), point, RowIndex(row), corner,
                                GetColumnField(column));
      return;
    }
  } else {
    int header = -1;
    CRect rect;
    if (HitTestHeaderColumn(point.x, point.y, &header, &rect)) {
      m_bMenuOnHeader = TRUE;
      m_nMenuHeaderCol = header;
    }
  }
  // SendMessage returns after the pane has handled the message, so the header fields must be set
  // before it. The pane receives the original screen position, not the converted point.
  if (CWnd* pane = GetParent()) pane->SendMessage(WM_CONTEXTMENU, from, screen);
}
