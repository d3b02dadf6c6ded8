/*
 * Keeps the columns of a grid, lays them out, finds what lies under the mouse and drives painting,
 * while the drawing of cells and the font height are left to overrides of methods that do nothing
 * here. CalcColumnRects is the centre: it writes each column's rectangle and visibility flags, and
 * hit tests, invalidation and painting only read them, so a changed width or column set needs a
 * new layout before it shows. A mouse press starts a border drag or a header press, the release
 * ends it, and the parent hears of the result through Notify. Buffered grids share one memory
 * bitmap, and each grid asks the common source for its colour set once, on creation.
 */
#include "controls/Grid.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/OpaquePaint.h"

namespace {

// State common to the grids of the process. The width and height are those of the bitmap, which
// only grows.
struct Shared {
  std::mutex mutex;
  std::function<CColorSet*(CWnd*)> colorSets;
  std::unique_ptr<CDC> memDC;
  std::unique_ptr<CBitmap> memBitmap;
  int width = 0;
  int height = 0;
};

Shared& GetShared() {
  static Shared shared;
  return shared;
}

}  // namespace

// Grids created earlier keep the colour set they have; only later calls of Create ask the new
// source.
void CGrid::SetColorSetSource(std::function<CColorSet*(CWnd*)> source) {
  std::lock_guard lock(GetShared().mutex);
  GetShared().colorSets = std::move(source);
}

BOOL CGrid::Create(CWnd* parent, const CRect& rect, UINT id) {
  // Stored before the window exists, so messages handled during creation already find it.
  m_id = id;
  if (!CWnd::Create("VkGrid", "", WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  std::function<CColorSet*(CWnd*)> source;
  {
    // The source is copied under the lock and called outside it, because a source that came back
    // to SetColorSetSource would otherwise lock the same mutex twice.
    std::lock_guard lock(GetShared().mutex);
    source = GetShared().colorSets;
  }
  if (source) m_colorSet = source(this);
  return TRUE;
}

// Returns the new number of columns, not the index: the first column added is index 0 and gives 1.
// A full grid gives -1. The column has no rectangle until the next layout.
int CGrid::AddColumn(const std::string& title, int width, BOOL shown) {
  if (m_columnCount >= kGridMaxColumns) return -1;
  CGridColumn& c = m_columns[m_columnCount];
  // The slot may still hold the title and flags of a removed column, since RemoveAllColumns clears
  // only width and rectangle.
  c = CGridColumn();
  c.title = title;
  c.width = width;
  c.shown = shown;
  c.partlyVisible = TRUE;
  c.fullyVisible = TRUE;
  return ++m_columnCount;
}

BOOL CGrid::RemoveAllColumns() {
  for (int i = 0; i < m_columnCount; ++i) {
    m_columns[i].width = 0;
    m_columns[i].rect = CRect();
  }
  m_columnCount = 0;
  m_layoutValid = FALSE;
  return TRUE;
}

int CGrid::SetColumnTitle(int column, const std::string& title) {
  // Tested against the capacity, not the count, so a slot beyond the last column can be written;
  // AddColumn resets it when it takes the slot. The index comes back even when it was refused.
  if (column >= 0 && column < kGridMaxColumns) m_columns[column].title = title;
  return column;
}

BOOL CGrid::SetColumnWidth(int column, int width, BOOL repaint) {
  if (column < 0 || column >= kGridMaxColumns) return FALSE;
  // A width below the minimum is raised to it and repainted whatever `repaint` says. The column's
  // rectangle stays as it is until the next layout.
  if (width < kGridMinColumnWidth) {
    m_columns[column].width = kGridMinColumnWidth;
    if (GetSafeHwnd()) Invalidate(TRUE);
    return TRUE;
  }
  m_columns[column].width = width;
  if (repaint && GetSafeHwnd()) Invalidate(TRUE);
  return TRUE;
}

void CGrid::ShowColumn(int column, BOOL shown) {
  if (column >= 0 && column < kGridMaxColumns) m_columns[column].shown = shown;
}

BOOL CGrid::IsColumnShown(int column) const {
  return column >= 0 && column < kGridMaxColumns && m_columns[column].shown;
}

void CGrid::GetColumnWidths(std::vector<UINT>& widths) const {
  widths.resize(static_cast<size_t>(m_columnCount));
  for (int i = 0; i < m_columnCount; ++i) widths[static_cast<size_t>(i)] = static_cast<UINT>(m_columns[i].width);
}

// Hidden columns do not count, and a total equal to the client width still fits.
BOOL CGrid::ColumnsExceedClient() const {
  if (GetSafeHwnd() == nullptr) return FALSE;
  int total = 0;
  for (int column = 0; column < m_columnCount; ++column)
    if (m_columns[column].shown) total += m_columns[column].width;
  return total > ClientWidth() ? TRUE : FALSE;
}

BOOL CGrid::GetColumnInfo(int column, CGridColumn* out) const {
  if (out == nullptr || column < 0 || column >= m_columnCount) return FALSE;
  // Only these four fields are written; the rest of the caller's structure stays as it was.
  out->width = m_columns[column].width;
  out->title = m_columns[column].title;
  out->partlyVisible = m_columns[column].partlyVisible;
  out->rect = m_columns[column].rect;
  return TRUE;
}

int CGrid::UpdateLayout() {
  const int result = CalcColumnRects();
  m_layoutValid = TRUE;
  return result;
}

BOOL CGrid::SetFixedColumnCount(int count) {
  if (count < 0) return FALSE;
  m_fixedCount = count;
  return TRUE;
}

// Drops a press without a click notification: OnLButtonUp finds neither the flag nor a column. The
// range test covers the -1 of no press.
void CGrid::ResetHeaderPress() {
  m_headerPressed = FALSE;
  if (m_pressedColumn >= 0 && m_pressedColumn < kGridMaxColumns) m_columns[m_pressedColumn].pressed = FALSE;
  m_pressedColumn = -1;
}

int CGrid::ClientWidth() const {
  CRect r;
  if (GetSafeHwnd()) GetClientRect(&r);
  return r.Width();
}

int CGrid::ClientHeight() const {
  CRect r;
  if (GetSafeHwnd()) GetClientRect(&r);
  return r.Height();
}

// Reads a rectangle, so it is right only once the fixed columns are laid out. CalcColumnRects
// calls it just after that loop. Without fixed columns it is 0.
int CGrid::FixedRight() const {
  const int last = std::min(m_fixedCount, m_columnCount) - 1;
  return last >= 0 ? m_columns[last].rect.right : 0;
}

int CGrid::GetHeaderHeight() { return m_headerShown ? GetFontHeight() + kGridHeaderPadding : 0; }

int CGrid::GetRowHeight() {
  // A fixed height of -1 stands for the font's height. A font height of 14 with spacing 2 gives 14
  // + 4 + 1 = 19 pixels.
  return (m_fixedRowHeight == -1 ? GetFontHeight() : m_fixedRowHeight) + 2 * m_rowSpacing + 1;
}

BOOL CGrid::GetHeaderRect(CRect* rect) {
  if (rect != nullptr) *rect = CRect(0, 0, ClientWidth(), GetHeaderHeight());
  return TRUE;
}

BOOL CGrid::GetColumnRect(int column, CRect* rect) {
  if (column < 0 || column >= m_columnCount) return FALSE;
  if (rect != nullptr) *rect = m_columns[column].rect;
  return TRUE;
}

// Lays the fixed columns from the left edge and then the scrolling ones by mode. Mode 2 sets
// m_lastVisible against the right edge and works leftward, mode 3 goes right from m_firstScroll
// and records the last visible column, and the other modes go right and trim the column at the
// edge.
int CGrid::CalcColumnRects() {
  CRect header;
  GetHeaderRect(&header);
  const int h = header.Height();
  const int w = header.right;
  int x = 0;
  const int fixed = std::min(m_fixedCount, m_columnCount);
  for (int i = 0; i < fixed; ++i) {
    CGridColumn& c = m_columns[i];
    if (!c.shown) {
      c.rect = CRect();
      continue;
    }
    const int start = x;
    if (c.width > 0) x += c.width;
    c.fullyVisible = x <= w;
    c.partlyVisible = start < w;
    // The flags above use the true edge, the rectangle the clamped one. In a client 100 wide, two
    // columns of 60 become 0 to 60 and 60 to 100, the second only partly visible, and a third
    // would be empty and invisible.
    x = std::min(x, w);
    c.rect = CRect(start, 0, x, h);
  }
  // The layouts below set flags only on columns they reach, so the others must start out
  // invisible. Their old rectangles remain, which is why readers test partlyVisible before they
  // trust one.
  for (int i = fixed; i < m_columnCount; ++i) m_columns[i].partlyVisible = m_columns[i].fullyVisible = FALSE;
  const int f = FixedRight();

  if (m_layoutMode == 2) {
    // The cut column needs no work here: the leftward pass trims it itself.
    if (m_lastVisible < m_columnCount) LayColumnsLeftward(m_lastVisible, m_firstScroll, w, h, f);
    return m_columnCount;
  }
  if (m_layoutMode == 3) {
    if (m_firstScroll < 0 || m_firstScroll >= m_columnCount) return m_columnCount;
    m_columns[m_firstScroll].partlyVisible = m_columns[m_firstScroll].fullyVisible = TRUE;
    // A first scroll column that an earlier leftward layout cut at its left keeps its rectangle,
    // and the layout goes on from its right edge. Otherwise the layout starts at that column,
    // directly after the fixed ones.
    const int start = m_firstScroll + 1 < m_columnCount - 1 && m_lastVisible > m_firstScroll ? m_firstScroll + 1
                                                                                             : m_firstScroll;
    int left = start == m_firstScroll ? f : m_columns[m_firstScroll].rect.right;
    for (int i = start; i < m_columnCount; ++i) {
      CGridColumn& c = m_columns[i];
      const int right = left + c.width;
      c.rect = CRect(left, 0, right, h);
      c.partlyVisible = c.fullyVisible = TRUE;
      // One pixel beyond the client is allowed: a column ending at w + 1 still counts as fully
      // visible. A longer one is trimmed there and ends the layout.
      if (right > w + 1) {
        c.rect.right = w + 1;
        c.fullyVisible = FALSE;
        c.partlyVisible = left <= w + 1;
        m_lastVisible = i;
        break;
      }
      left = right;
    }
    return m_columnCount;
  }
  if (m_columnCount < 2) return m_columnCount;
  // Starts no earlier than the first column after the fixed ones, so a small m_firstScroll cannot
  // lay a fixed column a second time.
  const ColumnCut cut = LayColumnsRightward(std::max(m_firstScroll, fixed), x, h, w + 1);
  if (cut.column >= 0) {
    CGridColumn& c = m_columns[cut.column];
    if (cut.shows) {
      c.rect.right = w + 1;
    } else {
      c.partlyVisible = c.fullyVisible = FALSE;
    }
  }
  return m_columnCount;
}

// Lays out in the current mode, so in mode 2 the column is the leftward stop rather than the
// column placed first. The index is stored as given; the caller keeps it in range.
BOOL CGrid::SetFirstScrollColumn(int column) {
  m_firstScroll = column;
  CalcColumnRects();
  if (GetSafeHwnd()) Invalidate(TRUE);
  return TRUE;
}

// TRUE means the command was handled, not that something moved: scrolling right when the columns
// already fit changes nothing, and scrolling left at the first scrolling column only lays out
// again.
BOOL CGrid::ScrollColumns(UINT command) {
  CRect header;
  GetHeaderRect(&header);
  const int w = header.right;
  const int f = FixedRight();
  if (command == ID_GRID_SCROLL_RIGHT) {
    if (!(m_firstScroll + 1 < m_columnCount)) return FALSE;
    int sum = f;
    int i = m_firstScroll;
    for (; i < m_columnCount; ++i) {
      // The first scroll column may be shown cut, so its width on screen counts; the later ones
      // count in full.
      sum += i == m_firstScroll ? m_columns[i].rect.Width() : m_columns[i].width;
      if (sum > w) break;
    }
    if (i >= m_columnCount) return TRUE;  // every column fits
    // When the first scroll column alone passes the right edge, the next column becomes the
    // target, or the scroll would not advance.
    if (i == m_firstScroll) ++i;
    m_lastVisible = i;
    // Going left from i, the columns that still fit between the fixed ones and the right edge stay; the first
    // scroll column becomes the leftmost of them (the column after the one that no longer fits).
    int newFirst = m_firstScroll;
    // With w 300, one fixed column of 50 and scrolling columns 1 to 5 of 100, column 3 is the
    // first to pass the edge. Going left, columns 3 and 2 fit, but 1 would need 300 - 300 = 0 <
    // 50, so column 2 becomes the first.
    int widths = 0;
    for (int j = i; j >= m_firstScroll; --j) {
      widths += m_columns[j].width;
      if (w - widths < f) {
        // The minimum matters when column i alone is too wide for the space: j + 1 would then lie
        // beyond i.
        newFirst = std::min(j + 1, i);
        break;
      }
    }
    return SetFirstScrollColumn(newFirst);
  }
  if (command == ID_GRID_SCROLL_LEFT) {
    if (m_firstScroll < m_fixedCount) return FALSE;
    int column = m_firstScroll;
    if (m_firstScroll != m_fixedCount) {
      const CGridColumn& c = m_columns[m_firstScroll];
      // Steps back only when the column is shown at full width or could not fit beside the fixed
      // ones anyway. A column that is cut but would fit stays first and is laid out again.
      if (c.rect.Width() == c.width || w < f + c.width) --column;
    }
    return SetFirstScrollColumn(column);
  }
  return FALSE;
}

// Stops at the first column whose right edge passes `edge` and tells whether it begins before
// that. Its rectangle keeps the full width; trimming or hiding it is left to the caller.
CGrid::ColumnCut CGrid::LayColumnsRightward(int first, int x, int height, int edge) {
  for (int i = first; i < m_columnCount; ++i) {
    CGridColumn& c = m_columns[i];
    if (!c.shown) {
      c.rect = CRect();
      continue;
    }
    const int start = x;
    x += c.width;
    c.rect = CRect(start, 0, x, height);
    c.partlyVisible = c.fullyVisible = TRUE;
    if (x > edge) return ColumnCut{i, start <= edge};
  }
  return ColumnCut();
}

CGrid::ColumnCut CGrid::LayColumnsLeftward(int last, int stop, int right, int height, int edge) {
  for (int i = last; i >= stop; --i) {
    CGridColumn& c = m_columns[i];
    if (!c.shown) {
      c.rect = CRect();
      continue;
    }
    const int left = right - c.width;
    // With the edge at 50, a column of 100 ending at 120 would begin at 20, so it is set to 50 to
    // 120. Its rectangle is then narrower than its width, which ScrollColumns takes as the sign of
    // a cut column.
    if (left < edge) {
      if (right < edge) return ColumnCut{i, false};
      c.rect = CRect(edge, 0, right, height);
      c.partlyVisible = c.fullyVisible = TRUE;
      return ColumnCut{i, true};
    }
    c.rect = CRect(left, 0, right, height);
    c.partlyVisible = c.fullyVisible = TRUE;
    right = left;
  }
  return ColumnCut();
}

// A height of 0 asks for the client's own height; another value answers for a window of that
// height. Only whole rows count.
int CGrid::GetVisibleRowCount(int height) {
  if (!GetSafeHwnd()) return 0;
  const OwnerFrameState frame = GetOwnerFrameState(this);
  if (frame == OwnerFrameState::kNone) return 0;
  int dividend = (height != 0 ? height : ClientHeight()) - GetHeaderHeight();
  // Lets a last row count that lacks a single pixel. With a header of 20 and rows of 19, a client
  // of 399 gives 379 / 19 = 19 rows, but here 380 / 19 = 20.
  if (frame == OwnerFrameState::kBareFullScreen) ++dividend;
  const int rowHeight = GetRowHeight();
  if (rowHeight <= 0) return 0;
  return std::max(0, dividend / rowHeight);
}

BOOL CGrid::GetRowRect(int row, CRect* rect) {
  CRect empty;
  if (rect != nullptr) *rect = empty;
  if (row < 0 || row >= GetVisibleRowCount(0) || m_columnCount < 1) return FALSE;
  CRect header;
  GetHeaderRect(&header);
  const int top = header.bottom + row * GetRowHeight();
  const int height = ClientHeight();
  if (top < 0 || top >= height) return FALSE;
  const CRect r(0, top, header.right, top + GetRowHeight());
  if (rect != nullptr) *rect = r;
  // The row that GetVisibleRowCount gains from its extra pixel ends one pixel below the client and
  // still counts as shown.
  if (r.bottom <= height || GetOwnerFrameState(this) == OwnerFrameState::kBareFullScreen) return TRUE;
  return FALSE;
}

BOOL CGrid::GetCellRect(int row, int column, CRect* rect) {
  CRect rowRect;
  const BOOL haveRow = GetRowRect(row, &rowRect);
  if (!haveRow || column < 0 || column >= m_columnCount) {
    if (rect != nullptr) *rect = CRect();
    return FALSE;
  }
  // The horizontal edges are those of the last layout, even for a column that is not visible now.
  if (rect != nullptr) *rect = CRect(m_columns[column].rect.left, rowRect.top, m_columns[column].rect.right, rowRect.bottom);
  return TRUE;
}

// Rows are found by their top edges below the header, so a point in the header misses. A miss sets
// the outputs to -1 and an empty rectangle; each output may be null.
BOOL CGrid::HitTest(int x, int y, int* row, int* column, CRect* cell) {
  int hitRow = -1, hitColumn = -1;
  CRect header;
  GetHeaderRect(&header);
  const int rows = GetVisibleRowCount(0);
  const int rowHeight = GetRowHeight();
  for (int r = 0; r < rows; ++r) {
    const int top = header.bottom + r * rowHeight;
    if (y >= top && y < top + rowHeight) {
      hitRow = r;
      break;
    }
  }
  for (int c = 0; c < m_columnCount; ++c) {
    // A column scrolled out of view may still hold the rectangle of an earlier layout and would be
    // hit without the flag.
    if (m_columns[c].partlyVisible && x >= m_columns[c].rect.left && x < m_columns[c].rect.right) {
      hitColumn = c;
      break;
    }
  }
  if (hitRow < 0 || hitColumn < 0) {
    if (row != nullptr) *row = -1;
    if (column != nullptr) *column = -1;
    if (cell != nullptr) *cell = CRect();
    return FALSE;
  }
  if (row != nullptr) *row = hitRow;
  if (column != nullptr) *column = hitColumn;
  if (cell != nullptr) {
    const int top = header.bottom + hitRow * rowHeight;
    *cell = CRect(m_columns[hitColumn].rect.left, top, m_columns[hitColumn].rect.right, top + rowHeight);
  }
  return TRUE;
}

BOOL CGrid::HitTestHeader(int x, int y) {
  CRect header;
  GetHeaderRect(&header);
  return header.PtInRect(CPoint(x, y));
}

// Unlike HitTest, a miss leaves the outputs as the caller set them.
BOOL CGrid::HitTestHeaderColumn(int x, int y, int* column, CRect* rect) {
  for (int c = 0; c < m_columnCount; ++c) {
    if (m_columns[c].partlyVisible && m_columns[c].rect.PtInRect(CPoint(x, y))) {
      if (column != nullptr) *column = c;
      if (rect != nullptr) *rect = m_columns[c].rect;
      return TRUE;
    }
  }
  return FALSE;
}

// A hit also stores the column in m_dragColumn, which the drag and its end work on. It must
// therefore not be called while a border is being dragged.
BOOL CGrid::HitTestColumnBorder(int x, int y, int* column) {
  if (m_columnCount == 0 || !HitTestHeader(x, y)) return FALSE;
  int hit = -1;
  for (int c = 0; c < m_columnCount && hit < 0; ++c) {
    const CGridColumn& col = m_columns[c];
    // For a right edge at 100 this accepts x from 99 to 101.
    if (col.partlyVisible && col.fullyVisible && x > col.rect.right - 2 && x < col.rect.right + 2) hit = c;
  }
  const int right = ClientWidth();
  // The border of a column cut at the right lies outside the window, so one pixel near the
  // client's edge stands for it. With a client of 300 and visible widths 50, 100, 100 and 100 the
  // sum first passes 300 at column 3, which x = 298 then grabs.
  if (hit < 0 && x == right - 2) {
    int sum = 0;
    for (int c = 0; c < m_columnCount; ++c) {
      if (!m_columns[c].partlyVisible) continue;
      sum += m_columns[c].width;
      if (sum > right) {
        hit = c;
        break;
      }
    }
  }
  if (hit < 0) return FALSE;
  m_dragColumn = hit;
  if (column != nullptr) *column = hit;
  return TRUE;
}

void CGrid::InvalidateHeader(BOOL erase) {
  if (!GetSafeHwnd()) return;
  CRect header;
  GetHeaderRect(&header);
  InvalidateRect(&header, erase);
}

void CGrid::InvalidateCell(int row, int column) {
  if (row < 0 || row >= GetVisibleRowCount(0) || column < 0 || column >= m_columnCount || !GetSafeHwnd()) return;
  CRect rowRect;
  GetRowRect(row, &rowRect);
  // The rectangle decides, not the result of GetRowRect, which can fill it and still return FALSE.
  if (rowRect.IsRectEmpty()) return;
  const CRect cell(m_columns[column].rect.left, rowRect.top, m_columns[column].rect.right, rowRect.bottom);
  InvalidateRect(&cell, FALSE);
}

void CGrid::InvalidateColumn(int column) {
  if (column < 0 || column >= m_columnCount || !GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  const CRect strip(m_columns[column].rect.left, client.top, m_columns[column].rect.right, client.bottom);
  InvalidateRect(&strip, FALSE);
}

void CGrid::InvalidateColumnStrip(int column) { InvalidateColumn(column); }

void CGrid::InvalidateRow(int row, BOOL wholeRow) {
  if (row < 0 || row >= GetVisibleRowCount(0) || !GetSafeHwnd()) return;
  CRect rowRect;
  GetRowRect(row, &rowRect);
  if (rowRect.IsRectEmpty()) return;
  if (wholeRow) {
    CRect client;
    GetClientRect(&client);
    rowRect.left = client.left;
    rowRect.right = client.right;
  }
  // A whole row is repainted without erasing its background first; the other form erases.
  InvalidateRect(&rowRect, wholeRow ? FALSE : TRUE);
}

void CGrid::Paint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawBackground(dc, client);
  PaintContent(dc, client);
}

void CGrid::PaintContent(CDC& dc, const CRect& clip) {
  CRect header, meet;
  GetHeaderRect(&header);
  if (meet.IntersectRect(header, clip)) DrawHeader(header, dc, clip);
  const int rows = GetVisibleRowCount(0);
  for (int r = 0; r < rows; ++r) {
    CRect rowRect;
    if (!GetRowRect(r, &rowRect)) break;
    if (meet.IntersectRect(rowRect, clip)) DrawRow(r, rowRect, dc);
  }
}

// The buffer's content lasts only until the next buffered grid paints, so a caller must copy it
// out within the same paint. The lock covers making and growing the buffer, not the drawing.
CDC* CGrid::GetMemDC(int width, int height, BOOL) {
  Shared& s = GetShared();
  std::lock_guard lock(s.mutex);
  if (!s.memDC) {
    s.memDC = std::make_unique<CDC>();
    s.memDC->CreateCompatibleDC(nullptr);
  }
  // Each dimension keeps its largest request: 800 by 600 followed by 400 by 900 makes a bitmap of
  // 800 by 900, and smaller windows then use its top left part.
  if (!s.memBitmap || width > s.width || height > s.height) {
    s.width = std::max(width, s.width);
    s.height = std::max(height, s.height);
    auto bitmap = std::make_unique<CBitmap>();
    // In the windows' own opaque format: a buffer with alpha is converted at every copy to a window, which costs
    // about ten times the plain copy of its rows.
    bitmap->CreateScreenBitmap(std::max(1, s.width), std::max(1, s.height));
    // The new bitmap goes into the DC before the assignment below frees the old one, which must
    // not be deleted while still selected.
    s.memDC->SelectObject(bitmap.get());
    s.memBitmap = std::move(bitmap);
  }
  return s.memDC.get();
}

void CGrid::DrawHeaderCell(int, const CRect&, CDC&) {}

void CGrid::DrawDragLine(int x, int) {
  // The window can only be drawn on while it paints: the strips under the old and the new line are repainted
  // and the paint puts the XOR line over the fresh content, which looks as erasing and drawing it here would.
  CRect client;
  GetClientRect(&client);
  if (m_dragLineDrawn && m_dragLineX >= 0) {
    const CRect old(m_dragLineX, client.top, m_dragLineX + 1, client.bottom);
    InvalidateRect(&old, FALSE);
  }
  m_dragLineDrawn = TRUE;
  m_dragLineX = x;
  const CRect line(x, client.top, x + 1, client.bottom);
  InvalidateRect(&line, FALSE);
}

// XOR with white inverts the pixels below, so the line shows on dark and light cells alike.
// OnPaint calls this last and on the window's DC, which keeps the line out of the shared buffer.
void CGrid::DrawDragLineOver(CDC& dc, const CRect& client) {
  if (!m_dragLineDrawn || m_dragLineX < 0) return;
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&pen);
  const int oldRop = dc.SetROP2(R2_XORPEN);
  dc.MoveTo(m_dragLineX, client.top);
  dc.LineTo(m_dragLineX, client.bottom);
  dc.SetROP2(oldRop);
  // The pen is a local object and must leave the DC before it is destroyed.
  dc.SelectObject(oldPen);
}

void CGrid::ForgetDragLine() {
  // The strip is invalidated while m_dragLineX still holds the position; the paint that follows
  // finds no line to draw.
  if (m_dragLineDrawn && m_dragLineX >= 0 && GetSafeHwnd()) {
    CRect client;
    GetClientRect(&client);
    const CRect old(m_dragLineX, client.top, m_dragLineX + 1, client.bottom);
    InvalidateRect(&old, FALSE);
  }
  m_dragLineX = -1;
  m_dragLineDrawn = FALSE;
}

void CGrid::OnColumnDragBegin(int) { Notify(GRID_NOTIFY_RESIZE_STATE, m_id, 1); }
void CGrid::OnColumnDragEnd(int) { Notify(GRID_NOTIFY_RESIZE_STATE, m_id, 0); }
void CGrid::DrawBackground(CDC&, const CRect&) {}
int CGrid::GetFontHeight() { return 0; }

void CGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  for (int c = 0; c < m_columnCount; ++c) {
    // Columns between the fixed ones and the first scroll column are scrolled away and skipped,
    // whatever their old rectangles say.
    if (!(c < m_fixedCount || c >= m_firstScroll) || !m_columns[c].partlyVisible) continue;
    const CRect cell(m_columns[c].rect.left, rect.top, m_columns[c].rect.right, rect.bottom);
    if (cell.left > rect.right) break;
    DrawCell(row, c, cell, dc);
  }
}

void CGrid::DrawCell(int, int, const CRect&, CDC&) {}

void CGrid::DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) {
  // Without a colour set the band is not filled, and only the header cells draw on it.
  if (m_colorSet != nullptr) dc.FillSolidRect(rect, m_colorSet->GetColor(CLR_GRID_TEXT));
  CRect meet;
  for (int c = 0; c < std::min(m_fixedCount, m_columnCount); ++c)
    if (m_columns[c].partlyVisible && meet.IntersectRect(m_columns[c].rect, clip))
      DrawHeaderCell(c, m_columns[c].rect, dc);
  for (int c = std::max(m_firstScroll, m_fixedCount); c < m_columnCount; ++c)
    if (m_columns[c].partlyVisible && meet.IntersectRect(m_columns[c].rect, clip))
      DrawHeaderCell(c, m_columns[c].rect, dc);
}

// The kind travels as the message's wParam, while idFrom and code carry whatever the kind needs: a
// width and a column for GRID_NOTIFY_COLUMN_WIDTH, for instance. SendMessage returns only after
// the parent has handled it, so the header may live on the stack, and the parent may change the
// grid before the caller goes on.
void CGrid::Notify(UINT kind, UINT_PTR id, UINT code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  NMHDR header;
  header.hwndFrom = GetSafeHwnd();
  header.idFrom = id;
  header.code = code;
  parent->SendMessage(WM_NOTIFY, kind, reinterpret_cast<LPARAM>(&header));
}

LRESULT CGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CANCELMODE) {
    OnCancelMode();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CGrid::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  CDC* target = &dc;
  if (m_doubleBuffered) target = GetMemDC(client.Width(), client.Height(), FALSE);
  // Only what the window system asks for is drawn and copied: a grid that repaints a few rows of a notification
  // neither lays out the text of all the others nor moves the whole shared buffer only to have it clipped away.
  CRect update;
  // Without a usable clip box, or with one outside the client, the whole client is painted.
  if (dc.GetClipBox(&update) == 0 || !update.IntersectRect(update, client)) update = client;
  DrawBackground(*target, update);
  if (m_columnCount > 0) PaintContent(*target, update);
  if (target != &dc) {
    // Buffer and window use the same client coordinates, so source and target positions are equal.
    dc.BitBlt(update.left, update.top, update.Width(), update.Height(), target, update.left, update.top, SRCCOPY);
    // The copy covers every pixel asked for: the window system need not fill them with the background first.
    SetPaintsEveryPixel(this);
  }
  DrawDragLineOver(dc, client);
}

void CGrid::OnSize(UINT type, int cx, int cy) {
  // A minimized or empty window keeps its last layout, so a later restore does not start from
  // columns squeezed to nothing.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  // Mode 2 hangs the columns on the right edge, which has just moved; mode 3 keeps the left column
  // in place and lets the right side grow or shrink.
  if (m_layoutMode == 2) m_layoutMode = 3;
  CalcColumnRects();
  Invalidate(TRUE);
  m_lastWidth = cx;
  m_lastHeight = cy;
}

void CGrid::OnLButtonDown(UINT flags, CPoint point) {
  int column = -1;
  CRect rect;
  int row = -1;
  // The border comes first because it overlaps the header cells on both sides; tested later, a
  // grab there would count as a header press.
  if (m_resizeEnabled && HitTestColumnBorder(point.x, point.y, &column)) {
    if (!m_captured) SetCapture();
    m_captured = TRUE;
    ::SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
    m_resizing = TRUE;
    OnColumnDragBegin(column);
  } else if (HitTestHeaderColumn(point.x, point.y, &column, &rect)) {
    SetCapture();
    m_captured = TRUE;
    m_columns[column].pressed = TRUE;
    m_headerPressed = TRUE;
    m_pressedColumn = column;
    InvalidateHeader(FALSE);
  } else if (HitTest(point.x, point.y, &row, &column, &rect)) {
    Notify(GRID_NOTIFY_ROW_CLICK, m_id, static_cast<UINT>(row));
  } else {
    // A click outside the cells is reported as well, with id 0 and row -1, so the parent can tell
    // it from a row.
    Notify(GRID_NOTIFY_ROW_CLICK, 0, static_cast<UINT>(-1));
  }
  CWnd::OnLButtonDown(flags, point);
}

void CGrid::OnMouseMove(UINT flags, CPoint point) {
  // The flags must be exactly the left button: with Shift or Ctrl held too, the line stays where
  // it is. It cannot come closer to the column's left edge than the minimum width.
  if (flags == MK_LBUTTON && m_resizing && m_dragColumn >= 0 && m_dragColumn < m_columnCount)
    DrawDragLine(std::max(point.x, m_columns[m_dragColumn].rect.left + kGridMinColumnWidth), point.y);
  // The platform has no separate cursor query, so the cursor follows the mouse here; while a border is being
  // dragged it stays the sizing cursor and the drag column must not move.
  if (!m_resizing) {
    int column = -1;
    ::SetCursor(LoadCursor(nullptr, HitTestColumnBorder(point.x, point.y, &column) ? IDC_SIZEWE : IDC_ARROW));
  }
  CWnd::OnMouseMove(flags, point);
}

void CGrid::OnLButtonUp(UINT flags, CPoint point) {
  if (m_captured && CWnd::GetCapture() == this) ReleaseCapture();
  m_captured = FALSE;
  if (m_resizing && m_dragColumn >= 0 && m_dragColumn < m_columnCount) {
    // Cleared before the notifications, so a parent that reacts to them no longer finds the grid
    // in a drag.
    m_resizing = FALSE;
    OnColumnDragEnd(m_dragColumn);
    const int left = m_columns[m_dragColumn].rect.left;
    const int width = point.x < left + kGridMinColumnWidth ? kGridMinColumnWidth : point.x - left;
    // The new width is only reported, not stored: the column keeps its old width until someone
    // sets it. With the left edge at 100, a release at 180 reports 80, and one too close to the
    // edge reports the minimum.
    Notify(GRID_NOTIFY_COLUMN_WIDTH, static_cast<UINT_PTR>(width), static_cast<UINT>(m_dragColumn));
    ForgetDragLine();
    InvalidateHeader(TRUE);
  }
  if (m_headerPressed && m_pressedColumn >= 0 && m_columns[m_pressedColumn].pressed) {
    m_columns[m_pressedColumn].pressed = FALSE;
    // The click counts only when the button is released over the column where it was pressed;
    // elsewhere the header is just repainted without the pressed look.
    if (m_columns[m_pressedColumn].rect.PtInRect(point))
      Notify(GRID_NOTIFY_HEADER_CLICK, m_id, static_cast<UINT>(m_pressedColumn));
    else
      InvalidateHeader(TRUE);
  }
  CWnd::OnLButtonUp(flags, point);
}

void CGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  int column = -1;
  if (HitTestColumnBorder(point.x, point.y, &column)) Notify(GRID_NOTIFY_BORDER_DBLCLK, m_id, static_cast<UINT>(column));
  CWnd::OnLButtonDblClk(flags, point);
}

void CGrid::OnCancelMode() {
  if (!m_captured) return;
  if (CWnd::GetCapture() == this) ReleaseCapture();
  m_captured = FALSE;
  if (m_resizing && m_dragColumn >= 0 && m_dragColumn < m_columnCount) {
    // Unlike a release, this writes the width directly, and only if the mouse had moved a line. It
    // must come before ForgetDragLine, which resets the position to -1. OnMouseMove already held
    // the line at the minimum width or beyond.
    if (m_dragLineX >= 0) m_columns[m_dragColumn].width = m_dragLineX - m_columns[m_dragColumn].rect.left;
    ForgetDragLine();
    OnColumnDragEnd(m_dragColumn);
  }
}
