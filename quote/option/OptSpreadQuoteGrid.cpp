/*
 * Draws a scrolled list of option spreads under a header of several levels and turns a
 * double-clicked entry price into a two-legged order. Unlike the chain grids, it paints from its
 * own rows, filled through SetRow and SetCell; the pane still supplies settings and the
 * at-the-money strike, and the key pool resolves the legs. Layout runs the base grid's column pass
 * first and then fits the header groups, which may widen, shift or hide columns. Drawing and
 * pointer handling both turn a shown line into a stored row through RowAt, so they agree on the
 * row under the pointer. Double clicks skip the chain grid's own trading.
 */
#include "quote/option/OptSpreadQuoteGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/CellText.h"
#include "controls/QuoteCell.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "frame/TradePaneManager.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "quote/option/OptGridOwner.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"

namespace {

using namespace option;

// The header's least row height over the font height.
constexpr int kHeaderRowPadding = 6;

}  // namespace

COptSpreadQuoteGrid::COptSpreadQuoteGrid() {
  m_widthSource = 1;
  m_hotColumn = -1;
  m_leftAligned = 1;
  m_sortArrows = TRUE;
  m_transposed = FALSE;
}

// Replaces a stored row and ignores an index outside the list, so the list must already have its
// size. Neither this nor SetCell invalidates anything; the caller has to ask for the repaint.
void COptSpreadQuoteGrid::SetRow(int index, const SpreadRow& row) {
  if (index >= 0 && index < static_cast<int>(m_rows.size())) m_rows[static_cast<size_t>(index)] = row;
}

// The row's cell list is not grown here: a cell index beyond it is dropped silently, so a row
// needs its full set of cells before single cells are updated.
void COptSpreadQuoteGrid::SetCell(int row, int cell, const SpreadCell& value) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
  std::vector<SpreadCell>& cells = m_rows[static_cast<size_t>(row)].cells;
  if (cell >= 0 && cell < static_cast<int>(cells.size())) cells[static_cast<size_t>(cell)] = value;
}

// Reads the stored width, not the rectangle. WidenGroupColumns alters only rectangles and
// visibility flags, so a column stretched to fit a header window still reports its unstretched
// width.
int COptSpreadQuoteGrid::GetColumnWidth(int column) const {
  if (column < 0 || column >= kSpreadMaxColumns || column >= m_columnCount) return 0;
  return m_columns[column].width;
}

// ---- layout -------------------------------------------------------------------------------------------------------

int COptSpreadQuoteGrid::CalcColumnRects() {
  // The base pass has to come first, because PlaceHeaderGroups edits the rectangles it leaves. The
  // returned count is taken before that, so columns hidden while a group is widened do not change
  // it.
  const int count = COptGrid::CalcColumnRects();
  PlaceHeaderGroups();
  return count;
}

BOOL COptSpreadQuoteGrid::GetHeaderRect(CRect* rect) {
  if (rect != nullptr) *rect = CRect(0, 0, ClientWidth(), GetHeaderHeight());
  return TRUE;
}

int COptSpreadQuoteGrid::GetHeaderHeight() {
  // One tall group raises every level, since the largest height is multiplied by the level count.
  // With a font height of 14 the least row is 20; a group 26 high on a two-level header gives 26 *
  // 2 = 52.
  int height = GetFontHeight() + kHeaderRowPadding;
  for (const SpreadHeaderItem& group : m_groups) height = std::max(height, group.height);
  return height * m_headerLevels;
}

void COptSpreadQuoteGrid::PlaceHeaderGroups() {
  CRect header;
  GetHeaderRect(&header);
  // The height of one level, with a pixel taken off for each boundary between levels: a 52-pixel
  // header with two levels gives (52 - 2 + 1) / 2 = 25. The level count is a divisor and must be
  // at least 1.
  const int h = (header.Height() - m_headerLevels + 1) / m_headerLevels;
  const int clientRight = header.right;
  for (SpreadHeaderItem& group : m_groups) {
    // A group without columns, or whose first column is out of range, is skipped and keeps the
    // rectangle it had. Widening a group moves the columns to its right, so groups later in this
    // loop read the moved positions, while groups already placed are not revisited.
    if (group.columns.empty()) continue;
    const int first = group.columns.front();
    if (first < 0 || first >= m_columnCount) continue;
    int left = m_columns[first].rect.left;
    int right = left;
    for (int c : group.columns) {
      if (c < 0 || c >= m_columnCount || !m_columns[c].partlyVisible) continue;
      // The span adds up only the columns that show: two shown columns of 60 and 50 put the right
      // edge at left + 110, and a hidden third adds nothing.
      right += m_columns[c].rect.Width();
      // The group's columns keep the lowest header row for their titles.
      m_columns[c].rect.top = m_columns[c].rect.bottom - h;
    }
    if (group.kind == kHeaderItemWindow) {
      const int span = right - left;
      if (right < clientRight) {
        // With space left on the right, the columns adapt to the window or the window is centred
        // over them. A 140-wide window over a span of 100 widens the columns by 40 in total; over
        // a span of 200 it moves in by 30 and keeps its width.
        if (span < group.width) {
          WidenGroupColumns(group, group.width - span);
          right = left + group.width;
        } else {
          left += (span - group.width) / 2;
          right = left + group.width;
        }
      } else {
        // The group already reaches the client edge, so its columns are not widened. The window is
        // centred in the room that remains, or starts at the group's left and runs past the edge
        // when it is wider than that room.
        const int room = clientRight - left;
        if (group.width < room) left += (room - group.width) / 2;
        right = left + group.width;
      }
    }
    const int top = std::max(group.level * h, 0);
    group.rect = CRect(left, top, right, top + h);
    // The child may not have been created yet; the group's rectangle is set all the same, and the
    // window is moved by a later layout. Its window rectangle is in screen coordinates, so only
    // the height is taken from it.
    if (group.kind == kHeaderItemWindow && group.child != nullptr && group.child->GetSafeHwnd() != nullptr) {
      CRect window;
      group.child->GetWindowRect(&window);
      // A window not placed yet takes the header row's height.
      const int height = window.Height() > 0 ? window.Height() : h;
      group.child->MoveWindow(CRect(left, top, right, top + height), TRUE);
      group.child->Invalidate(TRUE);
    }
  }
}

void COptSpreadQuoteGrid::WidenGroupColumns(const SpreadHeaderItem& group, int extra) {
  // The column list must not be empty, as its size is the divisor; PlaceHeaderGroups skips empty
  // groups beforehand. An extra of 12 over three columns gives each 4: they shift by 0, 4 and 8,
  // and the columns after the group shift by 12. An extra smaller than the number of columns
  // changes nothing.
  const int share = extra / static_cast<int>(group.columns.size());
  if (share <= 0) return;
  for (size_t k = 0; k < group.columns.size(); ++k) {
    const int c = group.columns[k];
    if (c < 0 || c >= m_columnCount) continue;
    m_columns[c].rect.right += share;
    for (size_t later = k + 1; later < group.columns.size(); ++later) {
      const int next = group.columns[later];
      if (next >= 0 && next < m_columnCount) m_columns[next].rect.OffsetRect(share, 0);
    }
  }
  const int last = group.columns.back();
  if (last < kSpreadMaxColumns - 1)
    for (int c = last + 1; c < m_columnCount; ++c) m_columns[c].rect.OffsetRect(extra, 0);
  CRect header;
  GetHeaderRect(&header);
  // Shifting can push columns over the client edge, so visibility is settled again from the
  // group's first column on. Flags are only cleared here, never set: a column wholly outside is
  // hidden, and one cut at the right stays partly visible with its rectangle trimmed.
  for (int c = std::max(group.columns.front(), 0); c < m_columnCount; ++c) {
    CGridColumn& column = m_columns[c];
    if (!column.partlyVisible) continue;
    if (column.rect.left > header.right + 1 || column.rect.right < header.left) {
      column.partlyVisible = column.fullyVisible = FALSE;
      continue;
    }
    column.rect.left = std::max(column.rect.left, header.left);
    if (column.rect.right > header.right + 1) {
      column.rect.right = header.right + 1;
      column.fullyVisible = FALSE;
    }
  }
}

// Replaces the chain grid's reset without calling it. Besides returning to column 0 with no fixed
// columns, it switches off column resizing and the sort arrows, and it does not turn either back
// on.
void COptSpreadQuoteGrid::ResetColumnScroll() {
  m_fixedCount = 0;
  SetFirstScrollColumn(0);
  EnableColumnResize(FALSE);
  m_sortArrows = FALSE;
}

// ---- drawing ------------------------------------------------------------------------------------------------------

void COptSpreadQuoteGrid::DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) {
  CColorSet* colors = GetColorSet();
  if (colors != nullptr) dc.FillSolidRect(rect, colors->GetColor(kClrHeaderBack));
  DrawGroupCaptions(dc);
  CRect meet;
  for (int c = 0; c < std::min(m_fixedCount, m_columnCount); ++c)
    if (m_columns[c].partlyVisible && meet.IntersectRect(m_columns[c].rect, clip)) DrawHeaderCell(c, m_columns[c].rect, dc);
  // Starting at the larger of the two indexes keeps a fixed column from being drawn twice and
  // skips those scrolled away: with one fixed column and first scrolled column 3, the cells drawn
  // are 0, 3, 4 and onward.
  for (int c = std::max(m_firstScroll, m_fixedCount); c < m_columnCount; ++c)
    if (m_columns[c].partlyVisible && meet.IntersectRect(m_columns[c].rect, clip)) DrawHeaderCell(c, m_columns[c].rect, dc);
}

void COptSpreadQuoteGrid::DrawGroupCaptions(CDC& dc) {
  CColorSet* colors = GetColorSet();
  COptionModeData* settings = m_owner != nullptr ? m_owner->GetOptionModeData() : nullptr;
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  for (const SpreadHeaderItem& group : m_groups) {
    const auto shown = std::find_if(group.columns.begin(), group.columns.end(), [this](int c) {
      return c >= 0 && c < kSpreadMaxColumns && c < m_columnCount && m_columns[c].partlyVisible;
    });
    // A group with no shown column gets no caption, which also keeps a rectangle left over from an
    // earlier layout from being painted.
    if (shown == group.columns.end()) continue;
    CRect text = group.rect;
    text.DeflateRect(1, 1);
    std::string caption = group.kind == kHeaderItemWindow || group.titleId < 0
                              ? std::string()
                              : LoadString(static_cast<UINT>(group.titleId));
    if (text.Width() < font->CalcTextSizeCached(&dc, kHeaderProbe).cx) caption = kHeaderEllipsis;
    dc.DrawText(caption, &text,
                static_cast<UINT>(group.textFormat) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  dc.SelectObject(old);
}

void COptSpreadQuoteGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  // With the sort arrows on the cell is a chain grid's; the column-scroll reset leaves flat cells.
  if (m_sortArrows) return COptGrid::DrawHeaderCell(column, rect, dc);
  CColorSet* colors = GetColorSet();
  COptionModeData* settings = m_owner != nullptr ? m_owner->GetOptionModeData() : nullptr;
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font || column < 0 || column >= m_columnCount) return;
  CRect text = rect;
  text.DeflateRect(1, 1);
  CFont* old = dc.SelectObject(&font->GetFont());
  const std::string title = HeaderText(column, dc, text.Width());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  dc.DrawText(title, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SelectObject(old);
}

const SpreadRow* COptSpreadQuoteGrid::RowAt(int line) const {
  const long index = static_cast<long>(line) + m_topRow;
  if (line < 0 || index < 0 || index >= static_cast<long>(m_rows.size())) return nullptr;
  return &m_rows[static_cast<size_t>(index)];
}

void COptSpreadQuoteGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  // Fetched once per row for DrawCell to compare strikes with, rather than asking the pane again
  // for each cell.
  m_atTheMoney = m_owner != nullptr ? m_owner->GetAtTheMoneyStrike() : std::string();
  if (RowAt(row) == nullptr) return;
  DrawRowFrame(row, rect, dc);
  // Goes straight to the base grid, past COptGrid::DrawRow, because the rows here are this grid's
  // own and not the pane's chain rows.
  CGrid::DrawRow(row, rect, dc);
}

void COptSpreadQuoteGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = GetColorSet();
  const SpreadRow* line = RowAt(row);
  if (colors == nullptr || line == nullptr || column < 0 || column >= static_cast<int>(line->cells.size()) ||
      rect.IsRectEmpty())
    return;
  COptionModeData* settings = m_owner != nullptr ? m_owner->GetOptionModeData() : nullptr;
  CFontRef font = settings != nullptr ? settings->GetFontRef(kDigitFace) : nullptr;
  if (!font) return;
  const SpreadCell& cell = line->cells[static_cast<size_t>(column)];
  CRect inner = rect;
  inner.DeflateRect(1, 1);
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  if (cell.changed != 0) {
    const int style = ChangedStyle();
    if (style == kChangedStyleFill) {
      FillCellBackground(&dc, colors, inner);
    } else if (style == kChangedStyleFrame) {
      dc.Draw3dRect(inner, colors->GetColor(kClrChangedFrame), colors->GetColor(kClrChangedFrame));
    } else if (style == kChangedStyleUnderline) {
      dc.FillSolidRect(inner.left, inner.bottom - 1, inner.Width(), 1, colors->GetColor(kClrChangedFrame));
    }
  }
  std::string text = cell.text;
  UINT alignment = DT_RIGHT;
  // A spread cell's text is fitted as a price is.
  FitCellText(&dc, font, text, &alignment, inner, kFieldLast);
  COLORREF colour = colors->GetColor(cell.textColour);
  // The empty test matters: without an at-the-money strike, a blank strike cell would otherwise
  // count as a match.
  if ((column == kSpreadBoughtStrikeColumn || column == kSpreadSoldStrikeColumn) && !m_atTheMoney.empty() &&
      text == m_atTheMoney)
    colour = colors->GetColor(kClrAtTheMoney);
  dc.SetTextColor(colour);
  if ((column == kSpreadAskColumn || column == kSpreadBidColumn) && cell.backColour != kClrBackground) {
    // A limit price stands on its colour, a box as wide and as high as the text at the cell's right.
    const CSize size = font->CalcTextSizeCached(&dc, text);
    // A text 30 by 14 in an inner cell 50 by 20 gets a box over the right 30 pixels, 3 below the
    // top. A text wider than the cell is limited to the cell's width.
    const int width = std::min(static_cast<int>(size.cx), inner.Width());
    const int top = inner.top + (inner.Height() - size.cy) / 2;
    CRect box(inner.right - width, top, inner.right, top + size.cy);
    dc.SetBkMode(cell.backMode);
    dc.SetBkColor(colors->GetColor(cell.backColour));
    dc.DrawText(text, &box, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetBkMode(TRANSPARENT);
  } else {
    dc.DrawText(text, &inner, alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  DrawCellLines(column, rect, dc);
  dc.SelectObject(old);
}

// ---- the pointer and trading --------------------------------------------------------------------------------------

BOOL COptSpreadQuoteGrid::IsPriceCell(int line, int column, size_t leastLegs, size_t mostLegs) const {
  // TRUE also promises that RowAt(line) is not null, that the column has a cell and that the row
  // holds at least leastLegs legs. The callers rely on this when they dereference the row and
  // index its legs without checking again.
  const SpreadRow* row = RowAt(line);
  if (row == nullptr || column < 0 || column >= static_cast<int>(row->cells.size()) ||
      column >= static_cast<int>(m_columnItems.size()))
    return FALSE;
  if (row->legs.size() < leastLegs || row->legs.size() > mostLegs) return FALSE;
  return m_columnItems[static_cast<size_t>(column)].titleId == static_cast<int>(IDS_SPREAD_ENTRY_PRICE);
}

void COptSpreadQuoteGrid::MakeSpreadOrder(const std::string& first, const std::string& second, BOOL firstIsCall,
                                          BOOL secondIsCall, const std::string& price, int type, COrder& order) {
  order.symbolId = first;
  order.symbolId2 = second;
  order.dealType = kDealTypeOptionPair;
  order.orderKind = kSpreadOrderKind;
  // Text that does not start with a number becomes 0. For "12.5", the debit spreads, bull call and
  // bear put, carry -12.5, while bear call and bull put carry 12.5.
  double value = std::atof(price.c_str());
  // The order's side is always its second leg's: the trade side names a spread by the leg it closes against.
  switch (type) {
    case kSpreadBullCall:
      order.side = kOrderSideBuy, order.side2 = kOrderSideSell, value = -value;
      break;
    case kSpreadBearCall:
      order.side = kOrderSideSell, order.side2 = kOrderSideBuy;
      break;
    case kSpreadBullPut:
      order.side = kOrderSideBuy, order.side2 = kOrderSideSell;
      break;
    case kSpreadBearPut:
      order.side = kOrderSideSell, order.side2 = kOrderSideBuy, value = -value;
      break;
    default:
      // For other types the sides follow the contracts instead of the spread's direction: a call
      // leg is sold, a put leg is bought, and the price keeps its sign. Only this case uses the
      // two call flags.
      order.side = firstIsCall ? kOrderSideSell : kOrderSideBuy;
      order.side2 = secondIsCall ? kOrderSideSell : kOrderSideBuy;
      break;
  }
  order.price = value;
}

BOOL COptSpreadQuoteGrid::SendSpreadToTrade(int line, int column) {
  if (!IsPriceCell(line, column, kSpreadLegCount, SIZE_MAX) || m_pool == nullptr || m_owner == nullptr) return FALSE;
  const SpreadRow& row = *RowAt(line);
  CStockKey* first = m_pool->FindPoolStockKey(row.legs[kSpreadLegFirst]);
  CStockKey* second = m_pool->FindPoolStockKey(row.legs[kSpreadLegSecond]);
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  // Both legs must be found in the pool; a spread with one unresolved leg sends nothing.
  if (first == nullptr || second == nullptr || frame == nullptr) return FALSE;
  COptionModeData* settings = m_owner->GetOptionModeData();
  const int type = settings != nullptr ? settings->GetSpreadQuoteType() : 0;
  COrder order;
  // The price comes from the stored cell text, not from the fitted copy that DrawCell paints, so a
  // narrow column cannot alter the order.
  MakeSpreadOrder(row.legs[kSpreadLegFirst], row.legs[kSpreadLegSecond],
                  first->GetExtAttrField(kExtAttrContract, "V4") == kCallSideCode,
                  second->GetExtAttrField(kExtAttrContract, "V4") == kCallSideCode,
                  row.cells[static_cast<size_t>(column)].text, type, order);
  // The order is a local object, so the pointer handed to the frame is good only for the length of
  // this call.
  return frame->OpenOrderInTradeBar(kCmdOpenGivenOrder, &order, -1) != 0 ? TRUE : FALSE;
}

void COptSpreadQuoteGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  // A hit on the header has no row of 0 or more and so never trades. The result is not used: the
  // base grid handles the click whether or not an order was opened.
  if (HitTest(point.x, point.y, &row, &column, &cell) && row >= 0) SendSpreadToTrade(row, column);
  // Past the chain grids' own trading: the base grid's handling only.
  CGrid::OnLButtonDblClk(flags, point);
}

BOOL COptSpreadQuoteGrid::OnSetCursor() {
  CPoint point;
  int row = -1, column = -1;
  CRect cell;
  BOOL taken = FALSE;
  if (GetCursorPos(&point)) {
    ::ScreenToClient(GetSafeHwnd(), &point);
    // Asking for at least one leg is what allows the first leg to be read below; only that leg's
    // key is offered to the frame for the test.
    if (HitTest(point.x, point.y, &row, &column, &cell) && row >= 0 && IsPriceCell(row, column, 1, kSpreadLegCount) &&
        m_pool != nullptr) {
      IPaneMainFrame* frame = GetPaneMainFrame(this);
      CStockKey* key = m_pool->FindPoolStockKey(RowAt(row)->legs[kSpreadLegFirst]);
      // In test mode the frame sets the trade cursor itself when its trade panes would take the price.
      taken = frame != nullptr && key != nullptr && frame->SendPriceToOrderPane(key, kFieldLast, TRUE, -1);
    }
  }
  if (!taken) SetCursor(LoadCursor(nullptr, IDC_ARROW));
  // TRUE tells Windows the cursor has been dealt with. Passing the message on to the default
  // handling could replace the cursor just chosen.
  return TRUE;
}

LRESULT COptSpreadQuoteGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) return OnSetCursor();
  // The page selector in the header is the pane's: its choices go on to the pane.
  if (message == WM_COMMAND && LOWORD(wParam) == kSpreadPageSelectorId && GetParent() != nullptr)
    return GetParent()->SendMessage(message, wParam, lParam);
  return COptGrid::WindowProc(message, wParam, lParam);
}
