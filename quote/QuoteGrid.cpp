/*
 * Paints one table of quote rows and keeps its view state: columns, top row, cursor and sort mark.
 * Row numbers passed between the methods count from the top row; RowAt turns them into elements of
 * the shared row vector, and an element's entry then leads through the owner to the symbol's key,
 * buffered cells and alert text. The owner supplies columns, rows, row count and top row; with any
 * of these unset, the methods find no row and draw nothing for it. Cell drawing ends in PaintCell,
 * which GetCellText also runs, so the text reported and the text painted come from one path. Ticks
 * of the server clock take expired change marks off the buffer's cells and repaint them.
 */
#include "ext/symbols/FieldNumbers.h"
#include "quote/QuoteGrid.h"

#include <algorithm>
#include <ctime>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "controls/QuoteCellSource.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "data/StockList.h"
#include "ext/base/RcFile.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/KBar.h"
#include "quote/QuoteGridOwner.h"
#include "quote/QuoteListSource.h"
#include "util/TitleList.h"

namespace {

// One clock for the whole process, not one a grid: setting it changes the expiry in every pane.
std::int64_t (*g_quoteGridClock)() = nullptr;

std::int64_t QuoteGridNow() {
  return g_quoteGridClock != nullptr ? g_quoteGridClock() : static_cast<std::int64_t>(std::time(nullptr));
}

// The width of this text decides whether a header title is shown whole.
constexpr const char* kHeaderMinText = "國...";
constexpr const char* kHeaderMinTextKBar = "K棒";
constexpr const char* kHeaderEllipsis = "...";
constexpr const char* kRowHeightText = "國";

// LineTo leaves out the end point, so callers can pass the exclusive right or bottom of a
// rectangle. The old pen goes back before the local one is destroyed, since a pen must not be
// deleted while a DC holds it.
void DrawLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  CPen pen(PS_SOLID, 1, colour);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  dc.SelectObject(old);
}

// 1 draws horizontal and vertical lines, 2 vertical lines only; any other value, and the 0 used
// without system parameters, draws none.
int GridLineType() { return g_pSysParam != nullptr ? g_pSysParam->GetGridLineType() : 0; }

}  // namespace

void CQuoteGrid::SetClock(std::int64_t (*clock)()) { g_quoteGridClock = clock; }

// The sink list holds a pointer to this grid, so it must leave the list before it dies, also when
// no WM_DESTROY came first.
CQuoteGrid::~CQuoteGrid() { AttachServerTime(FALSE); }

BOOL CQuoteGrid::Create(IQuoteGridOwner* owner, CWnd* pane, const CRect& rect, UINT id) {
  // Set before the window is made, so that overrides called during creation can already reach the
  // owner.
  m_owner = owner;
  if (!CGrid::Create(pane, rect, id)) return FALSE;
  AttachServerTime(TRUE);
  return TRUE;
}

// m_attached makes repeated calls harmless: attaching twice adds one sink, and the destructor's
// detach after WM_DESTROY does nothing.
void CQuoteGrid::AttachServerTime(BOOL attach) {
  if (attach && !m_attached) GetServerTimeSinks().Add(this);
  if (!attach && m_attached) GetServerTimeSinks().Remove(this);
  m_attached = attach != FALSE;
}

LRESULT CQuoteGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSELEAVE) {
    OnMouseLeave();
    return 0;
  }
  // Without an action under the mouse the message goes on to CGrid, which then decides on the
  // cursor.
  if (message == WM_SETCURSOR && OnSetCursorMessage()) return TRUE;
  if (message == WM_CONTEXTMENU) {
    OnContextMenuMessage(wParam, lParam);
    return 0;
  }
  // The window handle is still valid here, so both registrations end before it goes. The message
  // then continues to CGrid.
  if (message == WM_DESTROY) {
    AttachServerTime(FALSE);
    UnregisterAlertMarks();
  }
  return CGrid::WindowProc(message, wParam, lParam);
}

// ---- columns ------------------------------------------------------------------------------------------------------

void CQuoteGrid::SetupColumns(const std::vector<UINT>& widths) {
  RemoveAllColumns();
  CTitleList* titles = m_owner != nullptr ? m_owner->GetQuoteTitleList() : nullptr;
  const int count = titles != nullptr ? titles->GetCount() : 0;
  const int n = std::max(count, static_cast<int>(widths.size()));
  if (!widths.empty()) {
    // The last width serves all columns after it, and the alert column (i == count) comes only
    // when there are more widths than titles. With 3 titles, widths 60, 40 give columns of 60, 40,
    // 40; widths 60, 40, 40, 80 add an alert column of 80. Widths after that are ignored.
    for (int i = 0; i < n && i <= count; ++i) {
      const int width = static_cast<int>(widths[std::min(static_cast<size_t>(i), widths.size() - 1)]);
      // Titles come from field row 0 here, whichever row is current; RefreshColumnTitles puts in
      // those of another row.
      std::string title;
      if (i < count)
        titles->GetFieldText(0, i, title);
      else
        title = LoadString(IDS_QUOTE_ALERT_COLUMN);
      AddColumn(title, width);
    }
  }
  CFontRef font = m_owner != nullptr ? m_owner->GetQuoteTextFont() : nullptr;
  if (font) {
    // A DC made from null matches the screen, so the row height can be measured before the grid
    // has a window.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    const int height = font->CalcTextSizeCached(&measure, kRowHeightText).cy;
    SetFixedRowHeight(height > 0 ? height : font->GetHeight());
  }
  UpdateLayout();
}

void CQuoteGrid::RefreshColumnTitles(int fieldRow) {
  CTitleList* titles = m_owner != nullptr ? m_owner->GetQuoteTitleList() : nullptr;
  if (titles == nullptr) return;
  // The title list has no entry for the alert column, so the smaller count keeps that column's
  // title untouched.
  const int count = std::min(titles->GetCount(), GetColumnCount());
  for (int c = 0; c < count; ++c) {
    // Columns between the fixed ones and the first scrolled one are out of sight. With 1 fixed
    // column and first scroll column 4, columns 1 to 3 are passed over.
    if (c >= GetFixedColumnCount() && c < GetFirstScrollColumn()) continue;
    std::string title;
    titles->GetFieldText(fieldRow, c, title);
    CGridColumn info;
    // An unchanged title is skipped, which saves its repaint and avoids flicker.
    if (!GetColumnInfo(c, &info) || info.title == title) continue;
    SetColumnTitle(c, title);
    if (GetSafeHwnd() != nullptr) InvalidateRect(&m_columns[c].rect, FALSE);
  }
}

// The result depends on m_nFieldRow, so the same column can stand for another field after
// SetFieldRow. Without a title list count is 0 and column 0 is the alert column.
int CQuoteGrid::GetColumnField(int column) {
  CTitleList* titles = m_owner != nullptr ? m_owner->GetQuoteTitleList() : nullptr;
  const int count = titles != nullptr ? titles->GetCount() : 0;
  if (column < 0) return -1;
  if (column < count) return titles->GetFieldID(m_nFieldRow, column);
  return column == count ? kQuoteFieldAlert : -1;
}

void CQuoteGrid::SetFixedColumns(int count) {
  SetFixedColumnCount(count == 2 ? 2 : 1);
  if (GetSafeHwnd() != nullptr) {
    UpdateLayout();
    Invalidate(FALSE);
  }
}

bool CQuoteGrid::HasColumnSet() const { return m_owner != nullptr && m_owner->GetQuoteTitleList() != nullptr; }

int CQuoteGrid::CalcColumnRects() {
  if (!HasColumnSet()) return 0;
  // With exactly one scrolling column, layout mode 1 places it right after the fixed columns.
  const int fixed = std::min(GetFixedColumnCount(), GetColumnCount());
  // Must precede the base call, which lays out from m_firstScroll. With 1 fixed column out of 2 it
  // becomes 1, whatever scroll position was left from before.
  if (GetLayoutMode() != 2 && GetColumnCount() - fixed == 1) m_firstScroll = fixed;
  return CGrid::CalcColumnRects();
}

// ---- rows -----------------------------------------------------------------------------------------------------------

void CQuoteGrid::SetRows(const std::vector<QuoteRow>& rows, int validRows) {
  // This overload copies the vector, so later changes to the caller's rows don't reach the grid.
  SetRows(std::make_shared<const std::vector<QuoteRow>>(rows), validRows);
}

void CQuoteGrid::SetRows(std::shared_ptr<const std::vector<QuoteRow>> rows, int validRows) {
  m_rows = std::move(rows);
  // Keeps m_nValidRows within the vector, and 0 without one; RowAt indexes without a further check
  // on the strength of this. For 30 rows, 50 becomes 30 and -5 becomes 0.
  m_nValidRows = m_rows ? std::clamp(validRows, 0, static_cast<int>(m_rows->size())) : 0;
}

void CQuoteGrid::ClearRows() {
  // Gives up this grid's share only; other grids holding the same vector keep it. The count must
  // drop to 0 along with it, or RowAt would read through a null pointer.
  m_rows.reset();
  m_nValidRows = 0;
}

BOOL CQuoteGrid::SetRowCount(int count) {
  // A negative count is refused and the old one stays. The count is the number of lines in this
  // grid, independent of how many valid rows the vector holds.
  if (count < 0) return FALSE;
  m_nRowCount = count;
  return TRUE;
}

BOOL CQuoteGrid::SetTopRow(int row) {
  if (IsResizingColumn()) return FALSE;
  // The squares belong to the lines as they were, so they are handed back before the top row
  // moves.
  DropAlertSquares();
  m_nTopRow = row;
  if (GetSafeHwnd() != nullptr) {
    CRect client;
    GetClientRect(&client);
    // The header doesn't depend on the top row, so only the area below it is repainted.
    client.top = GetHeaderHeight();
    InvalidateRect(&client, FALSE);
  }
  return TRUE;
}

int CQuoteGrid::RowIndex(int row) const {
  if (row < 0 || row >= m_nRowCount || m_nTopRow < 0) return -1;
  const int index = m_nTopRow + row;
  return index < m_nValidRows ? index : -1;
}

// The pointer leads into the shared vector; don't keep it across SetRows or ClearRows.
const QuoteRow* CQuoteGrid::RowAt(int row) const {
  const int index = RowIndex(row);
  return index < 0 ? nullptr : &(*m_rows)[static_cast<size_t>(index)];
}

// Entries from kSubTitleEntryBase up are no list positions. The rest are checked against the
// list's present count, as the list may have become shorter than the rows assume.
bool CQuoteGrid::IsListEntry(int entry) const {
  return entry >= 0 && entry < kSubTitleEntryBase && m_pList != nullptr && entry < m_pList->GetCount();
}

BOOL CQuoteGrid::HasSymbolRows() {
  const int shown = std::min(GetVisibleRowCount(0), m_nRowCount);
  for (int r = 0; r < shown; ++r) {
    const QuoteRow* data = RowAt(r);
    if (data != nullptr && IsListEntry(data->entry)) return TRUE;
  }
  return FALSE;
}

// With a header of 20 and rows of 18, row 3 starts at 20 + 3 * 18 = 74, or at 73 in the bare full
// screen.
int CQuoteGrid::GetRowTop(int row) {
  if (row <= 0 || GetSafeHwnd() == nullptr) return 0;
  int top = GetHeaderHeight() + GetRowHeight() * row;
  if (GetOwnerFrameState(this) == OwnerFrameState::kBareFullScreen) --top;
  return top;
}

void CQuoteGrid::RepaintRow(int row) { InvalidateRow(row, TRUE); }

void CQuoteGrid::RepaintCell(int row, int column) {
  if (GetSafeHwnd() != nullptr) InvalidateCell(row, column);
}

// ---- cursor ---------------------------------------------------------------------------------------------------------

BOOL CQuoteGrid::SetCursorRow(int row) {
  const int shown = std::min(GetVisibleRowCount(0), m_nRowCount);
  if (row < 0 || row >= shown) {
    // A row outside the page hides the cursor but leaves m_nCursorRow as it was; the repaint takes
    // the old highlight away.
    m_bCursorShown = FALSE;
    RepaintRow(m_nCursorRow);
    return FALSE;
  }
  // With a hidden cursor nothing moves; TRUE then means only that the row is visible.
  if (!m_bCursorShown) return TRUE;
  // The search first goes on in the direction of travel, then turns back from the requested row.
  // With 10 lines shown, 6 of them valid symbol rows, and the cursor on 2, a request for 9 runs
  // off the end, then comes back over 8, 7 and 6 to land on 5.
  const int direction = row >= m_nCursorRow ? 1 : -1;
  auto isSymbol = [this](int r) {
    const QuoteRow* data = RowAt(r);
    return data != nullptr && !data->IsSubTitle();
  };
  int target = row;
  while (target >= 0 && target < shown && !isSymbol(target)) target += direction;
  if (target < 0 || target >= shown) {
    target = row;
    while (target >= 0 && target < shown && !isSymbol(target)) target -= direction;
  }
  if (target < 0 || target >= shown) return FALSE;
  m_nPrevCursorRow = m_nCursorRow;
  m_nCursorRow = target;
  // Both rows are repainted, the old one to lose the highlight and the new one to get it.
  RepaintRow(m_nPrevCursorRow);
  RepaintRow(m_nCursorRow);
  return TRUE;
}

BOOL CQuoteGrid::StepCursor(int direction) {
  const int shown = std::min(GetVisibleRowCount(0), m_nRowCount);
  // Starts beside the present row, so from the initial -1 a step down tries row 0 and a step up
  // finds nothing. Sub-titles and entries outside the list are stepped over.
  for (int r = m_nCursorRow + direction; r >= 0 && r < shown; r += direction) {
    const QuoteRow* data = RowAt(r);
    if (data == nullptr || !IsListEntry(data->entry)) continue;
    m_nPrevCursorRow = m_nCursorRow;
    m_nCursorRow = r;
    // The position moves even while the cursor is hidden; only the repaint depends on its being
    // shown.
    if (m_bCursorShown) {
      RepaintRow(m_nPrevCursorRow);
      RepaintRow(m_nCursorRow);
    }
    return TRUE;
  }
  return FALSE;
}

BOOL CQuoteGrid::CursorUp() { return StepCursor(-1); }
BOOL CQuoteGrid::CursorDown() { return StepCursor(1); }

// ---- change marks ---------------------------------------------------------------------------------------------------

template <typename Visit>
void CQuoteGrid::ForEachShownCells(CQuoteDataBuf& buffer, Visit visit) {
  // Both limits count: the lines that fit the client height and the row count. The buffer is
  // searched by list entry, while the visitor gets the line number it needs for repainting.
  const int shown = std::min(GetVisibleRowCount(0), m_nRowCount);
  for (int r = 0; r < shown; ++r) {
    const QuoteRow* data = RowAt(r);
    if (data == nullptr || !IsListEntry(data->entry)) continue;
    CQuoteDataArray* cells = buffer.FindRow(data->entry);
    if (cells != nullptr) visit(r, *cells);
  }
}

void CQuoteGrid::OnServerTime() {
  // Every quote pane expires its marks, a pane inside a page as well: nothing else clears them, so a skipped
  // pane would keep a cell that changed once highlighted for good.
  if (IsResizingColumn() || m_owner == nullptr) return;
  CQuoteDataBuf* buffer = m_owner->GetQuoteDataBuffer();
  if (buffer == nullptr) return;
  // A mark set in second 100 stays during 100 (100 > 99) and goes at 101 (100 > 100 is false).
  // Ticks skipped during a column drag lose nothing, since the next one compares times again.
  const std::int64_t now = QuoteGridNow() - 1;
  ForEachShownCells(*buffer, [this, now](int row, CQuoteDataArray& cells) {
    for (CQuoteDataItem& item : cells.Items()) {
      if (item.GetFlag() == 0 || item.GetExtra() > now) continue;
      item.SetFlag(0);
      item.SetHighlight(0);
      // The item's second value is its field number. The loop doesn't stop at the first match,
      // because a field may stand in more than one column.
      for (int c = 0; c < GetColumnCount(); ++c)
        if (GetColumnField(c) == item.GetValue2()) RepaintCell(row, c);
    }
  });
}

void CQuoteGrid::ClearChangeMarks() {
  CQuoteDataBuf* buffer = m_owner != nullptr ? m_owner->GetQuoteDataBuffer() : nullptr;
  if (buffer == nullptr) return;
  ForEachShownCells(*buffer, [this](int row, CQuoteDataArray& cells) {
    // Remembers whether a flag was set before clearing, so that a row is repainted once at most
    // and unmarked rows not at all.
    bool had = false;
    for (CQuoteDataItem& item : cells.Items()) {
      had = had || item.GetFlag() != 0;
      item.SetFlag(0);
    }
    if (had) RepaintRow(row);
  });
}

// ---- drawing --------------------------------------------------------------------------------------------------------

int CQuoteGrid::GetFontHeight() {
  CFontRef font = m_owner != nullptr ? m_owner->GetQuoteTextFont() : nullptr;
  return font ? font->GetHeight() : 0;
}

void CQuoteGrid::DrawBackground(CDC& dc, const CRect& rect) {
  if (GetColorSet() != nullptr) dc.FillSolidRect(rect, GetColorSet()->GetColor(kQuoteClrBackground));
}

void CQuoteGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  const QuoteRow* data = RowAt(row);
  if (data == nullptr || GetColorSet() == nullptr || !HasColumnSet()) return;
  // A hidden sub-title row gets neither stripe nor lines, just the background.
  if (data->IsSubTitle() && !m_bShowSubTitles) return;
  // Stripes follow the line on screen, not the row's place in the list, so they stand still while
  // the rows scroll. The fill must come first, as lines and cells are drawn over it.
  if (row % 2 == 0) dc.FillSolidRect(rect, GetColorSet()->GetColor(kQuoteClrStripe));
  const int lines = GridLineType();
  if (lines == 1) {
    // Each row draws its own bottom line, which also serves as the top line of the next; only the
    // first row needs one above it.
    if (row == 0) DrawLine(dc, rect.left, rect.top, rect.right, rect.top, kQuoteGridLineColor);
    DrawLine(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1, kQuoteGridLineColor);
  }
  if (lines == 1 || lines == 2) DrawLine(dc, rect.right - 1, rect.top, rect.right - 1, rect.bottom, kQuoteGridLineColor);
  CGrid::DrawRow(row, rect, dc);
}

void CQuoteGrid::DrawGridLines(int column, const CRect& cell, CDC& dc) {
  const int lines = GridLineType();
  if (lines != 1 && lines != 2) return;
  if (column == 0) DrawLine(dc, cell.left, cell.top, cell.left, cell.bottom, kQuoteGridLineColor);
  const int last = GetColumnCount() - 1;
  // Inner columns get no line on their right. The last visible column is checked too, because the
  // real last one may be scrolled out of view.
  if (column == last || column == GetLastVisibleColumn())
    DrawLine(dc, cell.right - 1, cell.top, cell.right - 1, cell.bottom, kQuoteGridLineColor);
}

void CQuoteGrid::DrawSubTitle(int row, const QuoteRow& data, const CRect& rect, CDC& dc) {
  CRect header;
  GetHeaderRect(&header);
  // The band spans the whole header width, not just the cell of column 0 from which it is drawn.
  CRect fill(header.left, rect.top, header.right, rect.bottom);
  const int lines = GridLineType();
  // Leaves the last pixel column to the vertical line that DrawRow has already drawn there.
  if (lines == 1 || lines == 2) --fill.right;
  // Reaches one pixel up to cover the line at the bottom of the row above. Row 0 doesn't, since it
  // would paint into the header.
  if (row != 0) --fill.top;
  dc.FillSolidRect(fill, GetColorSet()->GetColor(kQuoteClrSubTitleFill));
  CFontRef font = m_owner->GetQuoteTextFont();
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetColorSet()->GetColor(kQuoteClrSubTitleText));
  CRect text = fill;
  text.DeflateRect(1, 1);
  dc.DrawText(data.name, &text, kSubTitleTextFlags);
  if (font) dc.SelectObject(old);
}

void CQuoteGrid::DrawKBarCell(int entry, const CRect& cell, CDC& dc) {
  int values[4] = {0, 0, 0, 0};
  CStockKey* key = m_owner->GetEntryStockKey(entry);
  if (key == nullptr || !m_owner->GetKBarValues(entry, values)) return;
  // Centres the box: a cell from 20 to 60 and a box 10 wide give 20 + (40 - 10) / 2 = 35.
  const int left = cell.left + (cell.Width() - kKBarBoxWidth) / 2;
  const CRect box(left, cell.top + 1, left + kKBarBoxWidth, cell.bottom - 1);
  // Equal first and last values take the fall colour.
  const COLORREF body = GetColorSet()->GetColor(values[0] < values[3] ? kQuoteClrKBarRise : kQuoteClrKBarFall);
  CKBar::DrawKBar(&dc, box, values[0], values[1], values[2], values[3], key->GetField(kFieldLimitUp),
                  key->GetField(kFieldLimitDown), body, GetColorSet()->GetColor(kQuoteClrKBarOutline));
}

void CQuoteGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) { PaintCell(row, column, rect, dc); }

std::string CQuoteGrid::GetCellText(int row, int column) {
  CRect cell;
  if (GetSafeHwnd() == nullptr || !GetCellRect(row, column, &cell) || cell.IsRectEmpty()) return std::string();
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap surface;
  // The cell keeps its client coordinates while painting, so the bitmap must reach from 0 to its
  // right and bottom edges. A bitmap compatible with a new memory DC is monochrome, which is
  // enough as only the text is used.
  if (!surface.CreateCompatibleBitmap(&memory, cell.right, cell.bottom)) return std::string();
  CBitmap* old = memory.SelectObject(&surface);
  std::string text = PaintCell(row, column, cell, memory);
  memory.SelectObject(old);
  return text;
}

std::string CQuoteGrid::PaintCell(int row, int column, const CRect& rect, CDC& dc) {
  if (row >= m_nRowCount || GetColorSet() == nullptr || m_owner == nullptr) return std::string();
  const QuoteRow* data = RowAt(row);
  if (data == nullptr) return std::string();
  if (data->IsSubTitle()) {
    // DrawRow comes here for each cell, but column 0 draws the whole band, so the other columns
    // stay out.
    if (column != 0 || !m_bShowSubTitles) return std::string();
    DrawSubTitle(row, *data, rect, dc);
    return data->name;
  }
  if (!IsListEntry(data->entry)) return std::string();
  int field = GetColumnField(column);
  // Must come before the font choice and the special columns below, which all go by the field
  // found here.
  if (m_owner->IsRowRepaint() && m_owner->IsField51Column(column)) field = kTickFieldVolume;
  const bool textFont = IsTextField(field) || field == kFieldUnderlying || field == kQuoteFieldAlert;
  CFontRef font = textFont ? m_owner->GetQuoteTextFont() : m_owner->GetQuoteDigitFont();
  if (rect.left == 0 && rect.Width() <= 1) return std::string();
  CRect text = rect;
  text.DeflateRect(1, 1);
  // Drawn before the early returns below, so K-bar, alert and empty cells get their lines too.
  DrawGridLines(column, rect, dc);
  const int entry = data->entry;

  if (field == kQuoteFieldKBar) {
    DrawKBarCell(entry, rect, dc);
    return std::string();
  }
  if (field == kQuoteFieldAlert) {
    std::string alert;
    COLORREF colour = 0;
    if (!m_owner->GetAlertText(entry, alert, colour) || !font) return std::string();
    CFont* old = dc.SelectObject(&font->GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.DrawText(alert, &text, kSubTitleTextFlags | DT_END_ELLIPSIS);
    dc.SelectObject(old);
    return alert;
  }
  // Catches columns past the alert column, whose field is -1.
  if (field < 0 || !font) return std::string();

  const OwnerFrameState frame = GetOwnerFrameState(this);
  const bool bare = frame == OwnerFrameState::kBareFullScreen;
  // The prefix is drawn on the cursor row only, but its width is kept free on every row, so the
  // text doesn't jump when the cursor moves. A prefix 12 wide moves a left edge of 1 to 13 on all
  // rows.
  if (column == 0) {
    const std::string prefix = m_owner->GetCornerText();
    if (!prefix.empty()) {
      CFontRef textFace = m_owner->GetQuoteTextFont();
      const int width = textFace ? textFace->CalcTextSizeCached(&dc, prefix).cx : 0;
      if (row == m_nCursorRow && m_bCursorShown && !bare && textFace) {
        CFont* old = dc.SelectObject(&textFace->GetFont());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetColorSet()->GetColor(kQuoteClrCursorPrefix));
        CRect mark(text.left, text.top, text.left + width, text.bottom);
        dc.DrawText(prefix, &mark, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        dc.SelectObject(old);
      }
      text.left += width;
    }
  }
  // Tag and alert mark take their room from the left and right of the text rectangle, so both must
  // run before DrawQuoteCell gets what is left.
  if (IsNameField(field)) DrawMarketTag(*data, m_owner->GetEntryStockKey(entry), column, text, dc);
  if (field == kFieldName) DrawAlertMark(*data, text, dc);
  // Fields in this range describe the related symbol, so they are read from its key instead of the
  // row's own.
  const bool related = field >= kFieldsRelatedFirst && field <= kFieldsRelatedLast;
  CStockKey* key = related ? m_owner->GetEntryRelatedKey(entry) : m_owner->GetEntryStockKey(entry);
  CQuoteModeData* settings = m_owner->GetQuoteModeData();
  QuoteCellOptions options;
  // Without pane settings the triangle and the status mark are shown.
  options.triangle = settings == nullptr || settings->GetShowUpDownSymbol();
  options.statusMark = settings == nullptr || settings->GetShowSuttle();
  options.flaggedStyle = g_pSysParam != nullptr ? g_pSysParam->GetShowDataUpdateBkClr() : 0;
  CQuoteListSource list(m_pList);
  CQuoteDataBuf* buffer = m_owner->GetQuoteDataBuffer();
  // The adapters live on the stack for this one call. With no buffer the wrapper still exists, but
  // null is passed in its place.
  CQuoteDataBufSource bufferSource(buffer);
  std::string drawn;
  dc.SetBkMode(TRANSPARENT);
  DrawQuoteCell(this, &dc, GetColorSet(), field, entry, key, &list, text, font, rect, drawn,
                buffer != nullptr ? &bufferSource : nullptr, nullptr, options);
  return drawn;
}

std::string CQuoteGrid::FitHeaderTitle(CDC& dc, const std::string& title, int field, int width) {
  CFontRef font = m_owner != nullptr ? m_owner->GetQuoteTextFont() : nullptr;
  if (!font) return title;
  // The room must hold the least text even for a shorter title. If that text is 40 wide, a title
  // of 20 in a room of 30 becomes "...", and a title of 60 needs a room of at least 60.
  const int least = font->CalcTextSizeCached(&dc, field == kQuoteFieldKBar ? kHeaderMinTextKBar : kHeaderMinText).cx;
  if (width < least || font->CalcTextSizeCached(&dc, title).cx > width) return kHeaderEllipsis;
  return title;
}

void CQuoteGrid::DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) {
  if (HasColumnSet()) CGrid::DrawHeader(rect, dc, clip);
}

void CQuoteGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr || m_owner == nullptr) return;
  const int field = GetColumnField(column);
  CRect r = rect;
  r.DeflateRect(1, 1);
  const bool hot = column == m_nHotHeaderCol;
  const bool pressed = IsHeaderPressed() && GetPressedColumn() == column;
  if (hot) dc.FillSolidRect(r, colours->GetColor(kQuoteClrHotHeader));
  if (pressed) {
    // The two edge colours change places, which makes the pressed cell look sunken. Pressed wins
    // over hot for the edge, while the hot fill stays.
    dc.Draw3dRect(r, colours->GetColor(kQuoteClrHeaderEdgeB), colours->GetColor(kQuoteClrHeaderEdgeA));
  } else if (hot) {
    // The hot edge is drawn one pixel up and to the left, so the cell seems lifted.
    CRect moved = r;
    moved.OffsetRect(-1, -1);
    dc.Draw3dRect(moved, colours->GetColor(kQuoteClrHotEdgeA), colours->GetColor(kQuoteClrHotEdgeB));
  } else {
    dc.Draw3dRect(r, colours->GetColor(kQuoteClrHeaderEdgeA), colours->GetColor(kQuoteClrHeaderEdgeB));
  }
  CFontRef font = m_owner->GetQuoteTextFont();
  if (!font) return;
  CRect room = r;
  // The test for field >= 0 keeps a column without a field from matching a sort field of -1.
  if (field >= 0 && field == m_owner->GetQuoteSortField() && (m_nSortDir == 1 || m_nSortDir == 2)) {
    const int markWidth = std::max(font->GetEnglishWidth(), 5);
    const int right = r.right - kSortMarkRight;
    const CRect mark(right - markWidth, r.top + kSortMarkTop, right,
                     r.bottom - (pressed ? kSortMarkBottomPressed : kSortMarkBottom));
    if (pressed || mark.left > r.left)
      CDrawFunc::Draw3DTriangle(&dc, mark, m_nSortDir == 2, colours->GetColor(kQuoteClrHeaderEdgeA),
                                colours->GetColor(kQuoteClrHeaderEdgeB));
    // The title gives way to the mark. In a narrow column the room can become negative, and
    // FitHeaderTitle then returns "...".
    room.right = mark.left - (pressed ? kSortTitleGapPressed : kSortTitleGap);
  }
  CGridColumn info;
  if (!GetColumnInfo(column, &info)) return;
  const std::string title = FitHeaderTitle(dc, info.title, field, room.Width());
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colours->GetColor(kQuoteClrHeaderText));
  // Titles of text fields and the alert column stand on the left, those of the other fields on the
  // right.
  const UINT flags = IsTextField(field) || field == kQuoteFieldAlert ? kHeaderLeftFlags : kHeaderRightFlags;
  dc.DrawText(title, &room, flags);
  dc.SelectObject(old);
}
