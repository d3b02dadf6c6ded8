/*
 * Paints one side of the option chain, calls or puts by m_id, and turns mouse input into header
 * highlights and trades. The owner holds the contracts, column fields, settings and scroll
 * position, and the grid asks it afresh when it draws a cell or sends a trade. DataRowOf and
 * FieldPositionOf translate a grid cell into contract and field, so that drawing and trading agree
 * on what a cell holds. CalcColumnRects sets the visibility flags that the shown-column queries
 * and OnSize read. A double click leads through SendCellToTrade to the frame, with ready orders
 * for an arbitrage cell where they can be built.
 */
#include "quote/option/OptGrid.h"

#include <algorithm>
#include <memory>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "controls/QuoteCellSource.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "data/QuoteFieldRules.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/trade/Order.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/option/OptArbitrageOrders.h"
#include "quote/option/OptionChain.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"

namespace {

using namespace option;

// The header's sort arrow: 3 pixels in from the right edge, from 2 below the top to 5 (pressed) or 7 above the
// bottom; the title gives way by the arrow's width and 6 (pressed) or 8 pixels.
constexpr int kArrowInset = 3;
constexpr int kArrowTop = 2;
constexpr int kArrowBottomPressed = 5;
constexpr int kArrowBottom = 7;
constexpr int kArrowRoomPressed = 6;
constexpr int kArrowRoom = 8;
// The font height the grid adds to its text face for header and rows.
constexpr int kFontHeightPadding = 4;

// The shown contracts as the quote cells read their symbols: row numbers of the grid's own side.
class RowSymbols : public IQuoteSymbolList {
 public:
  // The list is held by reference, so it must outlive this object. Rows are matched by the
  // record's index, not by position in the list, because DrawCell passes record->index as the row.
  explicit RowSymbols(const std::vector<OptionContract*>& rows) : m_rows(rows) {}
  BOOL GetSymbolIDBuf(int row, std::string& id) const override {
    for (const OptionContract* record : m_rows)
      if (record != nullptr && record->index == row && !record->symbol.empty()) {
        id = record->symbol;
        return TRUE;
      }
    return FALSE;
  }

 private:
  const std::vector<OptionContract*>& m_rows;
};

// The right end is exclusive: 10 to 20 fills pixels 10 to 19, and an empty span draws nothing.
void HorizontalLine(CDC& dc, int left, int right, int y) {
  if (right > left) dc.FillSolidRect(left, y, right - left, 1, kGridLineColour);
}
void VerticalLine(CDC& dc, int x, int top, int bottom) {
  if (bottom > top) dc.FillSolidRect(x, top, 1, bottom - top, kGridLineColour);
}

}  // namespace

int COptGrid::GridLineType() { return g_pSysParam != nullptr ? g_pSysParam->GetGridLineType() : 0; }
int COptGrid::ChangedStyle() { return g_pSysParam != nullptr ? g_pSysParam->GetShowDataUpdateBkClr() : 0; }

// ---- columns ------------------------------------------------------------------------------------------------------

void COptGrid::SetColumns(const std::vector<std::string>& titles, const std::vector<UINT>& widths,
                          const std::vector<UINT>& fallback) {
  // The old columns go before the check, so lists of unequal length leave the grid with no
  // columns. An empty title list is a plain clearing and is not logged.
  ClearColumns();
  if (titles.size() != widths.size() || titles.size() != fallback.size()) {
    if (!titles.empty())
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptGrid %u: %zu titles, %zu widths, %zu stored widths", m_id,
                titles.size(), widths.size(), fallback.size());
    return;
  }
  // Set before the loop because GetCurrentWidths cuts its answer to the length of this list, and
  // the loop lets the owner save widths. It holds the requested widths even when the fallback ones
  // are used.
  m_requestedWidths = widths;
  for (size_t c = 0; c < titles.size(); ++c) {
    const UINT width = m_widthSource != 0 ? widths[c] : fallback[c];
    AddColumn(titles[c], 0);
    // The base rule raises a narrow width to its least.
    SetColumnWidth(static_cast<int>(c), static_cast<int>(width), FALSE);
    m_currentWidths.push_back(static_cast<UINT>(m_columns[c].width));
    if (m_owner != nullptr) m_owner->SaveColumnWidths();
  }
  UpdateLayout();
}

void COptGrid::ClearColumns() {
  RemoveAllColumns();
  m_requestedWidths.clear();
  m_currentWidths.clear();
}

void COptGrid::SetColumnWidthAndSave(int column, int width, BOOL repaint) {
  if (column < 0 || column >= m_columnCount) return;
  SetColumnWidth(column, width, repaint);
  if (static_cast<size_t>(column) < m_currentWidths.size())
    m_currentWidths[static_cast<size_t>(column)] = static_cast<UINT>(m_columns[column].width);
  if (m_owner != nullptr) m_owner->SaveColumnWidths();
}

void COptGrid::GetCurrentWidths(std::vector<UINT>& widths) const {
  widths.assign(m_currentWidths.begin(),
                m_currentWidths.begin() + static_cast<long>(std::min(m_currentWidths.size(), m_requestedWidths.size())));
}

void COptGrid::ResetColumnScroll() {
  m_fixedCount = 0;
  SetFirstScrollColumn(0);
}

int COptGrid::CalcColumnRects() {
  CRect header;
  GetHeaderRect(&header);
  // Cleared first: a column that the passes below do not reach must not keep the visibility of the
  // last layout.
  for (int i = 0; i < m_columnCount; ++i) m_columns[i].partlyVisible = m_columns[i].fullyVisible = FALSE;
  if (m_columnCount == 0) return 0;
  const int width = header.Width();
  const int first = std::clamp(m_firstScroll, 0, m_columnCount - 1);
  int x = header.left;
  // Columns that do not fill the header are pushed to the right, free being the empty space left
  // of them.
  if (m_leftAligned == 0) {
    int sum = 0;
    for (int i = first; i < m_columnCount; ++i) sum += m_columns[i].shown ? m_columns[i].width : 0;
    int free = 0;
    if (sum < width) {
      if (m_layoutMode == kLayoutFromFirst) {
        free = width - sum;
      } else {
        // The hidden columns before the first scrolled one come back while they fit.
        bool allFit = true;
        // With a header 300 wide, three columns of 80 and first at 1, the sum 160 grows to 240
        // with column 0, and free is 60. At 120 each, 240 + 120 passes 300, so no space stays
        // free.
        for (int i = first - 1; i >= 0; --i) {
          const int w = m_columns[i].shown ? m_columns[i].width : 0;
          if (sum + w >= width) {
            allFit = false;
            break;
          }
          sum += w;
        }
        free = allFit ? width - sum : 0;
      }
    }
    x += free;
  }
  const int h = header.Height();
  if (m_layoutMode == kLayoutFromLast) {
    const ColumnCut cut = LayColumnsLeftward(m_columnCount - 1, 0, header.right, h, x);
    // The first column shown: the cut one when part of it shows; none cut, the first of all.
    const int shownFirst = cut.column < 0 ? 0 : cut.shows ? cut.column : -1;
    // A column cut away entirely gives -1, and the scroll position then stays as it was. Otherwise
    // the grid and its owner take the same first column.
    if (shownFirst >= 0) {
      m_firstScroll = shownFirst;
      if (m_owner != nullptr) m_owner->SetFirstColumn(shownFirst);
    }
    return m_columnCount;
  }
  const int edge = header.right + 1;
  const ColumnCut cut = LayColumnsRightward(first, x, h, edge);
  if (cut.column >= 0) {
    CGridColumn& c = m_columns[cut.column];
    // The cut column keeps only the part up to the edge, so its rect no longer matches its width;
    // IsShownWhole compares the two.
    c.rect.right = edge;
    c.fullyVisible = FALSE;
    c.partlyVisible = cut.shows;
  }
  return m_columnCount;
}

// A shown column is whole when it is drawn as wide as it is (while the layout holds), else when it is at least
// as wide as it was asked to be.
BOOL COptGrid::IsShownWhole(int i) const {
  if (m_layoutValid) return m_columns[i].rect.Width() == m_columns[i].width;
  return i < static_cast<int>(m_requestedWidths.size()) &&
         m_columns[i].width >= static_cast<int>(m_requestedWidths[static_cast<size_t>(i)]);
}

int COptGrid::GetFirstShownColumn(BOOL* whole) const {
  for (int i = 0; i < m_columnCount; ++i) {
    if (!m_columns[i].partlyVisible) continue;
    if (whole != nullptr) *whole = IsShownWhole(i);
    return i;
  }
  if (whole != nullptr) *whole = FALSE;
  return -1;
}

int COptGrid::GetLastShownColumn(BOOL* whole) const {
  for (int i = m_columnCount - 1; i >= std::max(m_firstScroll, 0); --i) {
    if (!m_columns[i].partlyVisible) continue;
    if (whole != nullptr) *whole = IsShownWhole(i);
    return i;
  }
  if (whole != nullptr) *whole = FALSE;
  // Unlike GetFirstShownColumn, this gives 0 when nothing shows and the scroll is at the start, so
  // 0 with whole FALSE can mean a cut column 0 or no column at all.
  return m_firstScroll == 0 ? 0 : -1;
}

BOOL COptGrid::HitTestHeaderScreen(CPoint screen, int* column, UINT* gridId) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  CPoint client = screen;
  ::ScreenToClient(GetSafeHwnd(), &client);
  int hit = -1;
  CRect rect;
  if (!HitTestHeaderColumn(client.x, client.y, &hit, &rect)) return FALSE;
  if (column != nullptr) *column = hit;
  if (gridId != nullptr) *gridId = m_id;
  return TRUE;
}

void COptGrid::InvalidateCellArea(int row, int column) {
  CRect cell;
  if (GetSafeHwnd() != nullptr && GetCellRect(row, column, &cell)) InvalidateRect(&cell, TRUE);
}

void COptGrid::InvalidateRowArea(int row) {
  CRect rect;
  if (GetSafeHwnd() != nullptr && GetRowRect(row, &rect)) InvalidateRect(&rect, TRUE);
}

// ---- rows ---------------------------------------------------------------------------------------------------------

BOOL COptGrid::IsDataRow(int row) const {
  // With 25 rows, the top at 20 and 10 visible, rows 0 to 4 hold data and 5 to 9 are blank. A TRUE
  // answer also proves that m_owner is set, which DrawCell relies on.
  if (m_owner == nullptr || row < 0 || row >= m_owner->GetVisibleRows()) return FALSE;
  const int count = m_owner->GetRowCount();
  const int top = m_owner->GetTopRow();
  return count > 0 && top >= 0 && row + top < count;
}

// The top row scrolls contracts in the normal layout and fields in the transposed one. With the
// top at 5, the cell at row 2, column 3 is contract 7 and field 3, or, transposed, contract 3 and
// field 7.
int COptGrid::DataRowOf(int row, int column) const {
  return m_transposed ? column : row + (m_owner != nullptr ? m_owner->GetTopRow() : 0);
}

int COptGrid::FieldPositionOf(int row, int column) const {
  return m_transposed ? row + (m_owner != nullptr ? m_owner->GetTopRow() : 0) : column;
}

std::string COptGrid::GetRowSymbol(int row) const {
  // A transposed row runs across the contracts, so it has no one symbol.
  if (m_owner == nullptr || m_transposed) return std::string();
  return GetCellSymbol(row, 0);
}

std::string COptGrid::GetCellSymbol(int row, int column) const {
  if (m_owner == nullptr) return std::string();
  std::vector<OptionContract*> own, other;
  CStockkeyPoolMgr* pool = nullptr;
  if (!m_owner->GetGridRows(m_id, own, other, pool)) return std::string();
  const int index = DataRowOf(row, column);
  if (index < 0 || index >= static_cast<int>(own.size())) return std::string();
  const OptionContract* record = own[static_cast<size_t>(index)];
  // A record with a negative index gives no symbol even when its text is set; DrawCell skips its
  // quote fields likewise.
  return record != nullptr && record->index >= 0 ? record->symbol : std::string();
}

// ---- drawing ------------------------------------------------------------------------------------------------------

void COptGrid::DrawBackground(CDC& dc, const CRect& rect) {
  if (CColorSet* colors = GetColorSet()) dc.FillSolidRect(rect, colors->GetColor(kClrBackground));
}

int COptGrid::GetFontHeight() {
  COptionModeData* settings = m_owner != nullptr ? m_owner->GetOptionModeData() : nullptr;
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  return font ? font->GetHeight() + kFontHeightPadding : CGrid::GetFontHeight();
}

std::string COptGrid::HeaderText(int column, CDC& dc, int width) const {
  COptionModeData* settings = m_owner != nullptr ? m_owner->GetOptionModeData() : nullptr;
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  if (!font || column < 0 || column >= m_columnCount) return std::string();
  // A column narrower than the probe text shows the ellipsis alone; a title merely too long is cut
  // later by DT_END_ELLIPSIS.
  if (width < font->CalcTextSizeCached(&dc, kHeaderProbe).cx) return kHeaderEllipsis;
  return StrFormat("%s", m_columns[column].title.c_str());
}

void COptGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = GetColorSet();
  COptionModeData* settings = m_owner != nullptr ? m_owner->GetOptionModeData() : nullptr;
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font || column < 0 || column >= m_columnCount) return;
  if (column == m_hotColumn) dc.FillSolidRect(rect, colors->GetColor(kClrHeaderHot));
  // m_owner is not null here, because a font can only have come from its settings.
  const OptionSortMark mark = m_owner->GetSortMark();
  const bool pressed = m_columns[column].pressed != FALSE;
  CRect text = rect;
  if (pressed) {
    dc.Draw3dRect(rect, colors->GetColor(kClrHeaderDark), colors->GetColor(kClrHeaderLight));
  } else if (column == m_hotColumn) {
    dc.Draw3dRect(rect, colors->GetColor(kClrHotLight), colors->GetColor(kClrHotDark));
    text.OffsetRect(-1, -1);
    text.right -= 1;
  } else {
    dc.Draw3dRect(rect, colors->GetColor(kClrHeaderLight), colors->GetColor(kClrHeaderDark));
  }
  // The owner's mark names one grid, so the grid id must match as well as the column. In an
  // unpressed cell 100 wide and 20 high with an 8-pixel arrow, the box runs from 89 to 97 across
  // and from 2 to 13 down, and the title gives up 16 pixels.
  if (m_sortArrows && mark.gridId == m_id && mark.column == column && mark.order != kSortNone) {
    const int w = font->GetEnglishWidth();
    const int right = rect.right - kArrowInset;
    const CRect box(right - w, rect.top + kArrowTop, right, rect.bottom - (pressed ? kArrowBottomPressed : kArrowBottom));
    // An unpressed header too narrow for the arrow goes without it, yet its title still gives way.
    if (pressed || box.left > rect.left)
      CDrawFunc::Draw3DTriangle(&dc, box, mark.order == kSortAscending, colors->GetColor(kClrHeaderLight),
                                colors->GetColor(kClrHeaderDark));
    if (pressed) {
      text.right -= w + kArrowRoomPressed;
      text.bottom += 1;
    } else {
      text.right -= w + kArrowRoom;
      text.top += 2;
      text.bottom -= 1;
    }
  }
  CFont* old = dc.SelectObject(&font->GetFont());
  const std::string title = HeaderText(column, dc, text.Width());
  text.DeflateRect(1, 1);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kClrHeaderText));
  dc.DrawText(title, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SelectObject(old);
}

void COptGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  if (!IsDataRow(row)) return;
  // The even rows' fill has to come before the cells, or it would cover them.
  DrawRowFrame(row, rect, dc);
  CGrid::DrawRow(row, rect, dc);
}

void COptGrid::DrawRowFrame(int row, const CRect& rect, CDC& dc) {
  CColorSet* colors = GetColorSet();
  if (colors != nullptr && row % 2 == 0) dc.FillSolidRect(rect, colors->GetColor(kClrEvenRow));
  if (GridLineType() == kGridLinesRowsAndColumns) {
    // Each row draws its lower line and only row 0 an upper one, so neighbours share a line. Rows
    // 20 high from 0 give lines at 0, 19 and 39.
    if (row == 0) HorizontalLine(dc, rect.left, rect.right, rect.top);
    HorizontalLine(dc, rect.left, rect.right, rect.bottom - 1);
  }
}

void COptGrid::DrawCellLines(int column, const CRect& rect, CDC& dc) {
  const int type = GridLineType();
  if (type != kGridLinesRowsAndColumns && type != kGridLinesColumns) return;
  if (column == 0) VerticalLine(dc, rect.left, rect.top, rect.bottom);
  // The line of an inner column falls on the first pixel after its cell, while the last column's
  // stays inside. Two cells from 0 to 80 and 80 to 160 get lines at 0, 80 and 159.
  VerticalLine(dc, column == m_columnCount - 1 ? rect.right - 1 : rect.right, rect.top, rect.bottom);
}

CRect COptGrid::CellTextRect(int row, int column, const CRect& rect) const {
  // Keeps the text clear of the grid lines. With row and column lines on, an inner cell (0, 20,
  // 80, 40) in row 1 becomes (1, 20, 80, 39); row 0 also gives up the pixel of its upper line.
  CRect text = rect;
  text.left += 1;
  if (!(GridLineType() == kGridLinesRowsAndColumns && row > 0)) text.top += 1;
  text.bottom -= 1;
  if (column == m_columnCount - 1) text.right -= 1;
  return text;
}

void COptGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  if (!IsDataRow(row) || (rect.left == 0 && rect.Width() <= 1)) return;
  UINT field = 0;
  if (!m_owner->GetColumnField(FieldPositionOf(row, column), field)) return;
  std::vector<OptionContract*> own, other;
  CStockkeyPoolMgr* pool = nullptr;
  if (!m_owner->GetGridRows(m_id, own, other, pool) || pool == nullptr) return;
  const int dataRow = DataRowOf(row, column);
  if (dataRow < 0 || dataRow >= static_cast<int>(own.size())) return;
  const OptionContract* record = own[static_cast<size_t>(dataRow)];
  if (record == nullptr) return;
  const CRect text = CellTextRect(row, column, rect);
  // Arbitrage values are looked up by data row, not by the record's symbol, so they come before
  // the test of its index: a row with a negative index can still show them. The call grid leaves
  // these cells blank, lines included.
  if (field >= kFirstArbitrageId) {
    if (m_id == kCallGridId) return;
    DrawCellLines(column, rect, dc);
    DrawArbitrageCell(dataRow, field, FieldPositionOf(row, column), rect, text, *record, dc);
    return;
  }
  if (record->index < 0) return;
  CStockKey* key = pool->FindPoolStockKey(record->symbol);
  if (key == nullptr) return;
  DrawCellLines(column, rect, dc);
  COptionModeData* settings = m_owner->GetOptionModeData();
  CFontRef font = settings != nullptr ? settings->GetFontRef(kDigitFace) : nullptr;
  if (!font) return;
  QuoteCellOptions options;
  options.flaggedStyle = ChangedStyle();
  RowSymbols symbols(own);
  // The buffer gives the derived values; a plain quote field is read from the key, so that a contract quoted
  // but not traded yet today shows its bid and ask (the buffer blanks the quote fields of a key without a trade).
  // The buffer keeps the change marks of every field of the shown rows.
  CQuoteDataBuf* marks = m_owner->GetGridQuoteBuf(m_id);
  CQuoteDataBuf* buffer = IsWarrantCalcField(static_cast<int>(field)) ? marks : nullptr;
  CQuoteDataBufSource source(buffer);
  CQuoteDataBufSource markSource(marks);
  if (buffer == nullptr && marks != nullptr) options.marks = &markSource;
  std::string drawn;
  dc.SetBkMode(TRANSPARENT);
  DrawQuoteCell(this, &dc, GetColorSet(), static_cast<int>(field), record->index, key, &symbols, text, font, rect,
                drawn, buffer != nullptr ? &source : nullptr, nullptr, options);
}

void COptGrid::DrawArbitrageCell(int dataRow, UINT field, int column, const CRect& rect, const CRect& text,
                                 const OptionContract& record, CDC& dc) {
  CColorSet* colors = GetColorSet();
  COptionModeData* settings = m_owner->GetOptionModeData();
  CFontRef font = settings != nullptr ? settings->GetFontRef(kDigitFace) : nullptr;
  if (colors == nullptr || !font) return;
  const OptionArbitrageMap& values = m_owner->GetArbitrageValues();
  const auto found = values.find({dataRow, field});
  // A value that is not in the map leaves the cell empty, while one marked missing is drawn as the
  // no-value text.
  if (found == values.end()) return;
  const std::string value = found->second == kMissingArbitrage ? kNoValueText : StrFormat("%.1f", found->second);
  CFont* old = dc.SelectObject(&font->GetFont());
  // The change flags go by column position; the bounds test keeps positions past the arbitrage
  // columns from indexing them.
  const bool changed = column >= 0 && column < static_cast<int>(kArbitrageColumns) &&
                       record.changed[static_cast<size_t>(column)] != 0;
  if (changed) {
    const int style = ChangedStyle();
    const CSize size = font->CalcTextSizeCached(&dc, value);
    // The mark hugs the right-aligned text: with text from 1 to 80 and a value 30 wide it starts
    // at 48. A value wider than the cell starts it at text.left.
    const int left = std::max(text.left, static_cast<int>(text.right - size.cx - 2));
    const int top = text.top + (text.Height() - size.cy) / 2;
    if (style == kChangedStyleFill) {
      // One pixel in on each side spares the grid lines already drawn. The value is drawn after
      // the mark, or this fill would hide it.
      CRect inner = rect;
      inner.DeflateRect(1, 1);
      FillCellBackground(&dc, colors, inner);
    } else if (style == kChangedStyleFrame) {
      dc.Draw3dRect(CRect(left, top, text.right, top + size.cy), colors->GetColor(kClrChangedFrame),
                    colors->GetColor(kClrChangedFrame));
    } else if (style == kChangedStyleUnderline) {
      dc.FillSolidRect(left, top + size.cy, text.right - left, 1, colors->GetColor(kClrChangedFrame));
    }
  }
  CRect area = text;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kClrText));
  dc.DrawText(value, &area, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc.SelectObject(old);
}

// ---- the pointer --------------------------------------------------------------------------------------------------

void COptGrid::SetHotColumn(int column) {
  if (column == m_hotColumn) return;
  const int before = m_hotColumn;
  m_hotColumn = column;
  CRect header;
  GetHeaderRect(&header);
  // Only the header cell left and the one entered are repainted; -1 stands for no column and is
  // skipped.
  for (int c : {before, column}) {
    if (c < 0 || c >= m_columnCount || GetSafeHwnd() == nullptr) continue;
    CRect cell = m_columns[c].rect;
    cell.top = header.top;
    cell.bottom = header.bottom;
    InvalidateRect(&cell, FALSE);
  }
}

void COptGrid::OnMouseMove(UINT flags, CPoint point) {
  if (!m_trackingLeave) {
    TRACKMOUSEEVENT track{};
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    // Windows ends the request when it sends WM_MOUSELEAVE, so the flag keeps one request alive at
    // a time. A failed call leaves it FALSE, and the next move asks again.
    m_trackingLeave = ::TrackMouseEvent(&track);
  }
  if (HitTestHeader(point.x, point.y) && !IsResizingColumn()) {
    int column = -1;
    CRect rect;
    SetHotColumn(HitTestHeaderColumn(point.x, point.y, &column, &rect) ? column : -1);
  } else {
    SetHotColumn(-1);
  }
  CGrid::OnMouseMove(flags, point);
}

void COptGrid::OnSize(UINT type, int cx, int cy) {
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  m_layoutMode = kLayoutResized;
  CalcColumnRects();
  // When every column fits, the grid shows them all from column 0.
  int last = -1;
  for (int i = m_columnCount - 1; i >= 0; --i)
    if (m_columns[i].partlyVisible) {
      last = i;
      break;
    }
  CRect client;
  GetClientRect(&client);
  if (last >= 0) {
    // Counts back from the right edge: in a client 300 wide, a last column drawn 80 wide and two
    // of 100 before it give 220, 120 and 20, which fits. One more of 100 gives -80, and the
    // scrolled layout stays.
    int x = client.right - m_columns[last].rect.Width();
    for (int i = last - 1; i >= 0 && x >= client.left; --i) x -= m_columns[i].width;
    if (x >= client.left) {
      m_layoutMode = kLayoutFromFirst;
      m_firstScroll = 0;
      CalcColumnRects();
      if (m_owner != nullptr) m_owner->SetFirstColumn(0);
    }
  }
  Invalidate(TRUE);
  m_lastWidth = cx;
  m_lastHeight = cy;
}

LRESULT COptGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSELEAVE) {
    // Cleared so that the next OnMouseMove asks for a new leave message.
    m_trackingLeave = FALSE;
    SetHotColumn(-1);
    return 0;
  }
  return CGrid::WindowProc(message, wParam, lParam);
}

void COptGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  if (HitTest(point.x, point.y, &row, &column, &cell) && row >= 0 && SendCellToTrade(row, column, FALSE) &&
      m_owner != nullptr) {
    // Reached only when SendCellToTrade, which does the sending inside the condition above,
    // reports success. The base class gets the double click in either case.
    const std::string symbol = GetCellSymbol(row, column);
    if (!symbol.empty()) m_owner->OnContractTraded(symbol);
  }
  CGrid::OnLButtonDblClk(flags, point);
}

// ---- trading ------------------------------------------------------------------------------------------------------

BOOL COptGrid::SendCellToTrade(int row, int column, BOOL test) {
  // With test set, no notice is shown and no orders are built; the flag is passed on and the
  // frame's answer is returned.
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (frame == nullptr || m_owner == nullptr) return FALSE;
  std::vector<OptionContract*> own, other;
  CStockkeyPoolMgr* pool = nullptr;
  if (!m_owner->GetGridRows(m_id, own, other, pool) || pool == nullptr) return FALSE;
  const int dataRow = DataRowOf(row, column);
  if (dataRow < 0 || dataRow >= static_cast<int>(own.size())) return FALSE;
  const OptionContract* record = own[static_cast<size_t>(dataRow)];
  if (record == nullptr || record->index < 0) return FALSE;
  CStockKey* key = pool->FindPoolStockKey(record->symbol);
  UINT field = 0;
  if (key == nullptr || !m_owner->GetColumnField(FieldPositionOf(row, column), field)) return FALSE;
  if (field != kArbitrageConversion && field != kArbitrageReversal)
    return frame->SendPriceToOrderPane(key, static_cast<int>(field), test, -1);
  // The first arbitrage trade tells what it sends: three market orders at once.
  if (!test && frame->TakeArbitrageNotice()) kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_OPTION_ARBITRAGE_NOTICE), MB_OK);
  const OptionArbitrageMap& values = m_owner->GetArbitrageValues();
  const auto found = values.find({dataRow, field});
  // An arbitrage cell that is blank or shows the no-value text sends nothing.
  if (found == values.end() || found->second == kMissingArbitrage) return FALSE;
  const std::string text = StrFormat("%.1f", found->second);
  std::vector<std::unique_ptr<COrder>> orders;
  if (!test && dataRow < static_cast<int>(other.size()) && other[static_cast<size_t>(dataRow)] != nullptr &&
      other[static_cast<size_t>(dataRow)]->index >= 0) {
    COptArbitrageOrders::Request request;
    request.field = field;
    // The clicked contract serves as the put, and the other grid's contract in the same data row
    // as the call. A null key from the pool is caught by Build, which then refuses.
    request.call = pool->FindPoolStockKey(other[static_cast<size_t>(dataRow)]->symbol);
    request.put = key;
    request.month = record->month;
    request.product = m_owner->GetProductSymbol();
    request.underlying = m_owner->GetUnderlyingID();
    // A failed trade hands the frame no orders: it then decides alone.
    if (!COptArbitrageOrders::Build(request, orders)) orders.clear();
  }
  // The frame is called even without orders: the list is empty for a test, for a row with no
  // usable partner and after a failed Build. Otherwise std::move hands it the ownership of all
  // three.
  return frame->OrderFromQuote(key, static_cast<int>(field), text, test, std::move(orders));
}
