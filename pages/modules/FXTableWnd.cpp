/*
 * Shows a square table of rates between a base currency and the symbols of a configured map, with
 * index 0 for the base currency and 1 to n for the symbols. LoadSymbols makes the stock keys,
 * m_buf computes the cells from them, and the drawing code reads the cells by row and column. Data
 * notices and a timer report which cells changed, and only those are invalidated. Font, size and
 * scroll changes go through RecalcTableRect, whose rectangle places the title, grid and cells.
 * Screen and print share Draw and one memory DC for the class.
 */
#include "pages/modules/FXTableWnd.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ZRMemDC.h"
#include "util/TileBlit.h"

namespace {

// One source serves all the tables. Being a local static, it is constructed at the first call, so
// it can be set at any point of the program's start; a table picks it up when it next loads its
// symbols.
CFXTableWnd::MapSource& MapSourceSlot() {
  static CFXTableWnd::MapSource source;
  return source;
}

// The column width is the width of ten digits; a cell too narrow for "0..." shows "...".
constexpr const char* kColumnMeasure = "0000000000";
constexpr const char* kCellShortest = "0...";
constexpr const char* kHeaderShortest = "中...";
// The keys' trade ticks, which every quote of a rate adds to.
constexpr int kTradeTicks = 1;
constexpr int kTickHistoryFrequency = 2;
// Print bands, in the units of the page mapping (twice the client size).
constexpr int kPrintBandLeft = 75;
constexpr int kPrintHeaderHeight = 100;
constexpr int kPrintCentredTop = 200;
// The two reserves come off the page's resolution before the picture's scale is worked out. On a
// page 3300 high, 2900 remain for the picture.
constexpr int kPrintVertReserve = 400;
constexpr int kPrintHorzReserve = 300;

// The text of a cell or header, or "..." when the cell is narrower than the shortest text it could show.
std::string Fitted(CDC& dc, const std::string& text, int width, const char* shortest) {
  // Only the choice between the whole text and "..." is made here. If "0..." measures 28, a cell
  // 20 wide gets "...", while a cell 30 wide gets the full text, which DrawText then clips to the
  // cell.
  return width < dc.GetTextExtent(shortest).cx ? std::string(kEllipsis) : text;
}

}  // namespace

// The box between the two scroll bars, in the table's background colour.
class CFXTableWnd::CCornerBox : public CWnd {
 public:
  explicit CCornerBox(CFXTableWnd& table) : m_table(table) {}

 protected:
  void OnPaint(CDC& dc) override {
    // The colour is looked up at each paint, so the box keeps no copy that could become outdated
    // when the colours change.
    CColorSet* colors = m_table.Colors();
    if (colors == nullptr) return;
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, colors->GetColor(kColorBack));
  }

 private:
  CFXTableWnd& m_table;
};

CFXTableWnd::CFXTableWnd() = default;
CFXTableWnd::~CFXTableWnd() = default;

void CFXTableWnd::SetMapSource(MapSource source) { MapSourceSlot() = std::move(source); }

// Marking changed cells and expiring the marks must use the same clock, so both take their time
// from here. A clock set in m_now replaces the system time, which counts in seconds.
std::int64_t CFXTableWnd::Now() const {
  return m_now ? m_now() : static_cast<std::int64_t>(std::time(nullptr));
}

CColorSet* CFXTableWnd::Colors() const { return GetWndColorSet(this); }

FXTableGeometry CFXTableWnd::Geometry() const {
  CRect client;
  GetClientRect(&client);
  FXTableGeometry g;
  g.clientWidth = client.Width();
  g.clientHeight = client.Height();
  g.symbols = m_buf.GetSymbolCount();
  // The layout functions get a width and height of at least 1, so a table not measured yet cannot
  // lead to a division by zero.
  g.columnWidth = std::max(1, m_columnWidth);
  g.rowHeight = std::max(1, m_rowHeight);
  g.firstRow = m_firstRow;
  g.firstColumn = m_firstColumn;
  return g;
}

// ---- Creation and the symbols ---------------------------------------------------------------------------------

int CFXTableWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFXTableWnd::OnCreate() the stock manager does not take the notifications");
    return -1;
  }
  // Set as soon as the registration succeeds, so that OnDestroy removes this window from the stock
  // manager only if it was added.
  m_registered = true;
  m_corner = std::make_unique<CCornerBox>(*this);
  if (!m_vScroll.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, kVScrollId) ||
      !m_hScroll.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, kHScrollId) ||
      !m_corner->Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kCornerId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFXTableWnd::OnCreate() the scroll bars cannot be made");
    return -1;
  }
  m_hScroll.SetHorizontal(TRUE);
  // The table sets the position itself when a dragged thumb is let go.
  m_vScroll.SetKeepPosWhileTracking(TRUE);
  m_hScroll.SetKeepPosWhileTracking(TRUE);
  ApplyColorStyle();
  m_fontSize.ResetSize();
  m_fitSize.ResetSize();
  // The order matters: the buffer is built from the keys that LoadSymbols hands over. The timer
  // starts last, when there are cells whose marks can expire.
  LoadSymbols();
  BuildBuffer();
  ComputeColumnWidth();
  SetTimer(kMarkTimer, kMarkTimerMs, nullptr);
  return 0;
}

void CFXTableWnd::OnDestroy() {
  m_keys.ClearPoolStockKey();
  // The buffer holds plain pointers to keys owned by the pool, so its list is emptied together
  // with the pool and no later call can reach a key that is gone.
  m_buf.SetSymbols({}, {});
  m_buf.Clear();
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = false;
  KillTimer(kMarkTimer);
  CWnd::OnDestroy();
}

// Returns -1 when the parent is no module window or has no document, and LoadSymbols then asks for
// no map. A parameter that does not start with a number gives 0 through atoi, which counts as a
// map id.
int CFXTableWnd::MapIdOfDocument() const {
  auto* view = dynamic_cast<CChildViewWnd*>(GetParent());
  CkvDoc* document = view != nullptr ? view->GetDocument() : nullptr;
  if (document == nullptr) return -1;
  return std::atoi(document->GetParam().c_str());
}

// Can be called again at any time: ids, flags and keys are all replaced. The buffer still points
// to the old keys until SetSymbols at the end, so nothing in between may read them through it.
// Afterwards the caller has to build the buffer again.
void CFXTableWnd::LoadSymbols() {
  m_ids.clear();
  m_flags.clear();
  const int mapId = MapIdOfDocument();
  const MapSource& source = MapSourceSlot();
  if (mapId >= 0 && source && !source(mapId, m_ids, m_flags)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CFXTableWnd::LoadSymbols() no module map %d", mapId);
    m_ids.clear();
  }
  // Ids and flags are matched by position. With 6 ids and 4 flags the last two symbols get a zero
  // flag, and surplus flags are dropped.
  m_flags.resize(m_ids.size());
  m_keys.ClearPoolStockKey();
  // Each symbol keeps its place and its flag: one whose key cannot be made leaves its row and column empty.
  std::vector<const CStockKey*> keys;
  for (const std::string& id : m_ids) {
    // A symbol listed twice shares its key.
    CStockKey* key = m_keys.FindPoolStockKey(id);
    CStockKey* made = nullptr;
    if (key == nullptr && g_pStockMgr != nullptr && g_pStockMgr->CreateStockKey(id, &made, 0) && made != nullptr) {
      // The pool takes ownership of the new key here; the lookup after it gives the borrowed
      // pointer that goes into the list.
      m_keys.AddPoolStockKey(id, std::unique_ptr<CStockKey>(made));
      key = m_keys.FindPoolStockKey(id);
    }
    if (key == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CFXTableWnd::LoadSymbols() no stock key for %s", id.c_str());
    } else {
      key->UpdateQuote();
      key->UpdateTick(kTickHistoryFrequency, 0, 0);
      key->UpdateTick(kTradeTicks, 0, 0);
    }
    // Null is pushed as well, so that entry i of the list stays symbol i + 1 of the table and
    // matches its flag.
    keys.push_back(key);
  }
  m_buf.SetSymbols(std::move(keys), m_flags);
}

// Index 0 is the base currency. A symbol without a key shows its configured id, one with a key its
// name, or the key's symbol id while the name is still empty. An index outside the table gives an
// empty text.
std::string CFXTableWnd::GetHeaderText(int index) const {
  if (index == 0) return LoadString(kStrBaseCurrency);
  if (index < 1 || index > static_cast<int>(m_ids.size())) return std::string();
  const CStockKey* key = m_buf.GetKey(index);
  if (key == nullptr) return m_ids[static_cast<size_t>(index - 1)];
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  return name.empty() ? key->GetSymbolID() : name;
}

// ---- Layout ----------------------------------------------------------------------------------------------------

void CFXTableWnd::ComputeColumnWidth() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFontRef digits = m_fontSize.GetCurFontRef(kFontKindBoldDigit, FALSE);
  CFontRef text = m_fontSize.GetCurFontRef(kFontKindText, FALSE);
  CFont* old = digits ? dc.SelectObject(&digits->GetFont()) : nullptr;
  m_columnWidth = std::max(1, static_cast<int>(dc.GetTextExtent(kColumnMeasure).cx));
  // The old font goes back in before the function ends, because digits is released before dc and a
  // font should not go away while it is selected.
  if (old != nullptr) dc.SelectObject(old);
  // A row is twice the text font's height; without a font the height falls back to 1, as later
  // code divides by it.
  m_rowHeight = std::max(1, 2 * (text ? text->GetHeight() : 0));
}

void CFXTableWnd::UpdateScrollBars() {
  const FXTableGeometry g = Geometry();
  for (const BOOL vertical : {TRUE, FALSE}) {
    CFlatScrollbar& bar = GetScrollBar(vertical);
    const bool overflow = vertical ? CFXTableLayout::OverflowsVertically(g) : CFXTableLayout::OverflowsHorizontally(g);
    // A reference to the member, so that the reset further down really moves the table and not
    // just a local copy.
    int& first = vertical ? m_firstRow : m_firstColumn;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (overflow) {
      info.nMin = 0;
      // The positions are the indices 0 to n, with the base currency at 0: 8 symbols give 9 rows
      // and a maximum of 8.
      info.nMax = g.symbols;
      info.nPage = static_cast<UINT>(vertical ? CFXTableLayout::RowsPerPage(g) : CFXTableLayout::ColumnsPerPage(g));
      info.nPos = first;
    } else {
      if (first != 0) {
        // The whole table fits again: it shows from its start.
        first = 0;
        RecalcTableRect();
        Invalidate(FALSE);
      }
      info.nMin = info.nMax = 0;
      info.nPage = 0;
      info.nPos = 0;
    }
    if (bar.GetSafeHwnd() != nullptr) bar.SetScrollInfo(&info, TRUE);
  }
}

// Each step needs the one before: the rectangle depends on the measured column and row sizes, and
// the scroll bars on both.
void CFXTableWnd::RecalcAll() {
  ComputeColumnWidth();
  RecalcTableRect();
  UpdateScrollBars();
}

// Finds the font size at which the whole table fits and stores it in m_fitSize; the size in use is
// put back afterwards. The search begins at the last fitted size and only goes down, until nothing
// overflows or the font cannot shrink. It works on m_fontSize because the measuring reads that
// member, which is why RecalcAll has to run once more at the end.
void CFXTableWnd::FitFontToSize() {
  const int kept = m_fontSize.GetSize();
  m_fontSize.SetSize(m_fitSize.GetSize());
  RecalcAll();
  while ((CFXTableLayout::OverflowsHorizontally(Geometry()) || CFXTableLayout::OverflowsVertically(Geometry())) &&
         m_fontSize.CanShrink()) {
    m_fontSize.Shrink();
    RecalcAll();
  }
  m_fitSize.SetSize(m_fontSize.GetSize());
  m_fontSize.SetSize(kept);
  RecalcAll();
}

void CFXTableWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimised window comes with size 0; the layout and m_lastClient then stay as they were, so
  // the next real size is compared with the last visible one.
  if (cx <= 0 || cy <= 0) return;
  const int bar = CFXTableLayout::kScrollBarSize;
  m_vScroll.MoveWindow(cx - bar, 0, bar, cy - bar);
  m_hScroll.MoveWindow(0, cy - bar, cx - bar, bar);
  if (m_corner) m_corner->MoveWindow(cx - bar, cy - bar, bar, bar);
  RecalcTableRect();
  UpdateScrollBars();
  FitFontToSize();
  UpdateWindow();
  // What the old picture did not cover: right of the last column that fitted the narrower width and, when the
  // height changed, below the last row that fitted the lower height.
  const int left = m_table.left;
  const int narrower = std::min<int>(m_lastClient.cx, cx) - bar;
  // If the narrower width without the bar is 384, the table starts at 0 and columns are 100 wide,
  // 3 columns fitted whole, so everything from x = 300 is painted again. A negative result counts
  // as no column.
  const int columns = std::max(0, (narrower - left) / std::max(1, m_columnWidth));
  CRect strip(left + columns * m_columnWidth, 0, cx, cy);
  InvalidateRect(&strip, FALSE);
  if (m_lastClient.cy != cy) {
    const int lower = std::min<int>(m_lastClient.cy, cy) - bar;
    const int rows = std::max(0, (lower - m_table.top) / std::max(1, m_rowHeight));
    CRect below(0, m_table.top + rows * m_rowHeight, cx, cy);
    InvalidateRect(&below, FALSE);
  }
  // Stored last, since the strips above compare the new size with the previous one.
  m_lastClient = CSize(cx, cy);
}

// Gives the inside of a cell, without its grid lines, or an empty rectangle for a cell scrolled
// off to the left or top or past the last symbol. The + 1 skips the header: with the table at 0, a
// first column of 3 and a width of 80, column 5 starts at 80 * (5 - 3 + 1) = 240, and its inside
// runs from 241 to 319. Cells beyond the right or bottom edge still get a rectangle, which the
// callers or the clipping deal with.
CRect CFXTableWnd::GetCellRect(int row, int column) const {
  if (row < m_firstRow || column < m_firstColumn || row > m_buf.GetSymbolCount() || column > m_buf.GetSymbolCount())
    return CRect();
  const int gridTop = m_table.top + m_rowHeight;
  CRect cell(m_table.left + m_columnWidth * (column - m_firstColumn + 1),
             gridTop + m_rowHeight * (row - m_firstRow + 1), 0, 0);
  cell.right = cell.left + m_columnWidth;
  cell.bottom = cell.top + m_rowHeight;
  cell.DeflateRect(1, 1);
  return cell;
}

// ---- Messages --------------------------------------------------------------------------------------------------

void CFXTableWnd::ApplyColorStyle() {
  CColorSet* colors = Colors();
  const int style = colors != nullptr ? colors->GetActiveStyle() : 0;
  m_vScroll.SetColorStyle(style);
  m_hScroll.SetColorStyle(style);
}

LRESULT CFXTableWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      // The position is the signed upper half of wParam, hence the cast to short before it widens
      // to int.
      OnScroll(message == WM_VSCROLL, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_PANE_COLORS_CHANGED:
      Invalidate(FALSE);
      ApplyColorStyle();
      return 0;
    case WM_PANE_RELOAD:
      LoadSymbols();
      // The emptied cells are painted at once by UpdateWindow, so the old rates are off the screen
      // while the buffer is built again; the second Invalidate then brings in the new ones.
      m_buf.ResetCells();
      Invalidate(FALSE);
      UpdateWindow();
      BuildBuffer();
      RecalcAll();
      Invalidate(FALSE);
      return 0;
    case WM_SECTOR_NOTIFY:
      RecalcAll();
      Invalidate(FALSE);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CFXTableWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case ID_FONT_LARGER: m_fontSize.Enlarge(); break;
    case ID_FONT_SMALLER: m_fontSize.Shrink(); break;
    case ID_FONT_DEFAULT: m_fontSize.ResetSize(); break;
    default: return CWnd::OnCommand(wParam, lParam);
  }
  RecalcAll();
  Invalidate(FALSE);
  return TRUE;
}

// Offers the notice to the keys in table order until one takes it. A symbol notice loads the table
// again, a quote or tick updates the cells of that symbol, and other types end the loop at the
// first key that accepts them. Before the buffer is built there is nothing to update.
void CFXTableWnd::OnDataNotify(int type, const void* payload) {
  if (!m_buf.IsBuilt()) return;
  bool reloaded = false;
  // The key a quote was for: a symbol listed twice shares it, and each of its places is computed again.
  const CStockKey* quoted = nullptr;
  for (int index = 1; index <= m_buf.GetSymbolCount(); ++index) {
    auto* key = const_cast<CStockKey*>(m_buf.GetKey(index));
    if (quoted != nullptr) {
      if (key == quoted) InvalidateCells(m_buf.UpdateSymbol(index, Now()));
      continue;
    }
    if (key == nullptr || key->OnHQSDataNotify(type, payload) == 0) continue;
    if (type == kHqsSymbolTable || type == static_cast<int>(kHqsSymbolChange)) {
      // One reload serves every key the notice concerns: they all are made again from the configuration.
      if (reloaded) continue;
      // This replaces the keys in the pool, so key must not be used after it; the loop goes on
      // with the new keys, fetched by index.
      LoadSymbols();
      BuildBuffer();
      RecalcAll();
      Invalidate(FALSE);
      reloaded = true;
      continue;
    }
    if (type != kHqsQuote && type != kHqsTick) return;
    key->UpdateQuote();
    key->UpdateTick(kTradeTicks, 0, 0);
    // A notice that brought neither a new tick nor a new quote leaves the cells and their marks
    // alone.
    if (!key->IsTickUpdated(kTradeTicks) && !key->IsQuoteUpdated()) continue;
    InvalidateCells(m_buf.UpdateSymbol(index, Now()));
    // The notice was this key's: the later keys have nothing to take from it.
    quoted = key;
  }
}

void CFXTableWnd::InvalidateCells(const std::vector<CFXTableBuf::Cell>& cells) {
  for (const CFXTableBuf::Cell& cell : cells) {
    CRect rect = GetCellRect(cell.row, cell.column);
    // Cells scrolled out at the top or left have an empty rectangle and need no painting.
    if (!rect.IsRectEmpty()) InvalidateRect(&rect, FALSE);
  }
}

void CFXTableWnd::OnTimer(UINT_PTR id) {
  if (id != kMarkTimer) {
    CWnd::OnTimer(id);
    return;
  }
  // Only the cells whose mark has run out come back, so a tick of the timer without such cells
  // paints nothing.
  InvalidateCells(m_buf.ExpireMarks(Now()));
}

void CFXTableWnd::OnScroll(BOOL vertical, int code, int position) {
  const FXTableGeometry g = Geometry();
  if (vertical ? !CFXTableLayout::OverflowsVertically(g) : !CFXTableLayout::OverflowsHorizontally(g)) return;
  CFlatScrollbar& bar = GetScrollBar(vertical);
  int& first = vertical ? m_firstRow : m_firstColumn;
  const int page = vertical ? CFXTableLayout::RowsPerPage(g) : CFXTableLayout::ColumnsPerPage(g);
  // One more than the symbols, for the base currency's row and column.
  const int total = g.symbols + 1;
  const int next = CFXTableLayout::ScrollTo(vertical != FALSE, code, position, first, page, total);
  // The scroll bar keeps its position while the thumb is dragged, so a code that leads to the
  // current position stops here without a repaint.
  if (next == bar.GetScrollPos()) return;
  first = std::clamp(next, 0, std::max(0, g.symbols));
  bar.SetScrollPos(first, TRUE);
  // The table rectangle depends on the first row and column, so it is worked out after first has
  // changed and before the repaint.
  RecalcTableRect();
  CRect client;
  GetClientRect(&client);
  CRect area(0, 0, client.right - CFXTableLayout::kScrollBarSize, client.bottom - CFXTableLayout::kScrollBarSize);
  InvalidateRect(&area, FALSE);
}

// ---- Drawing ---------------------------------------------------------------------------------------------------

void CFXTableWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CRect clip;
  dc.GetClipBox(&clip);
  clip.right = std::min<int>(clip.right, client.right - CFXTableLayout::kScrollBarSize);
  clip.bottom = std::min<int>(clip.bottom, client.bottom - CFXTableLayout::kScrollBarSize);
  if (clip.IsRectEmpty()) return;
  // The bitmap is shared by the tables of this class and may hold another one's picture. That does
  // no harm, because Draw fills the whole clip before the copy, and only the clip is copied.
  CDC* memory = CZRMemDC::ForClass<CFXTableWnd>().GetDC(client.Size(), false);
  if (memory == nullptr) {
    Draw(dc, clip);
    return;
  }
  Draw(*memory, clip);
  dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), memory, clip.left, clip.top, SRCCOPY);
}

// Paints the part of the table inside clip, in layers: background, title, grid, headers, cells.
// The later layers leave the grid lines visible because they fill only the inside of their boxes.
// It serves both OnPaint and PrintTable, and does nothing without a colour set.
void CFXTableWnd::Draw(CDC& dc, const CRect& clip) {
  CColorSet* colors = Colors();
  if (colors == nullptr) return;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(clip);
  dc.FillSolidRect(clip, colors->GetColor(kColorBack));
  dc.SetBkMode(TRANSPARENT);
  CRect client;
  GetClientRect(&client);
  const int width = client.Width() - CFXTableLayout::kScrollBarSize;
  const int height = client.Height() - CFXTableLayout::kScrollBarSize;
  const int n = m_buf.GetSymbolCount();

  // The title, one row high at the top of the table.
  CFontRef titleFont = m_fontSize.GetCurFontRef(kFontKindDigit, FALSE);
  CFont* oldFont = titleFont ? dc.SelectObject(&titleFont->GetFont()) : nullptr;
  dc.SetTextColor(colors->GetColor(kColorTitle));
  CRect title(m_table.left, m_table.top, std::max<int>(m_table.right, width), m_table.top + m_rowHeight);
  dc.DrawText(LoadString(kStrTitle), &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

  // The border and the grid lines below the title.
  const int gridTop = m_table.top + m_rowHeight;
  const COLORREF grid = colors->GetColor(kColorGrid);
  CRect body(m_table.left, gridTop, m_table.right, m_table.bottom);
  if (!body.IsRectEmpty()) {
    dc.FillSolidRect(body.left, body.top, body.Width(), 1, grid);
    dc.FillSolidRect(body.left, body.bottom - 1, body.Width(), 1, grid);
    dc.FillSolidRect(body.left, body.top, 1, body.Height(), grid);
    dc.FillSolidRect(body.right - 1, body.top, 1, body.Height(), grid);
  }
  // The n symbols, the base currency and the header make n + 2 columns and as many rows. These
  // lines are their left and top edges; the border above closes the right and bottom.
  for (int i = 0; i < n + 2; ++i) {
    const int x = m_table.left + i * m_columnWidth;
    if (x >= width || x >= m_table.right) break;
    dc.FillSolidRect(x, gridTop, 1, std::min(m_table.bottom, height) - gridTop, grid);
  }
  for (int i = 0; i < n + 2; ++i) {
    const int y = gridTop + i * m_rowHeight;
    if (y >= height || y >= m_table.bottom) break;
    dc.FillSolidRect(m_table.left, y, std::min(m_table.right, width) - m_table.left, 1, grid);
  }

  CFontRef digits = m_fontSize.GetCurFontRef(kFontKindBoldDigit, FALSE);
  if (digits) dc.SelectObject(&digits->GetFont());
  DrawHeaders(dc, *colors, clip);
  DrawCells(dc, *colors, clip);
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  // Also undoes the clip region, text colour and background mode, which matters because the memory
  // DC is used again for the next picture.
  dc.RestoreDC(saved);
}

void CFXTableWnd::DrawHeaders(CDC& dc, const CColorSet& colors, const CRect& clip) {
  CRect client;
  GetClientRect(&client);
  const int width = client.Width() - CFXTableLayout::kScrollBarSize;
  const int height = client.Height() - CFXTableLayout::kScrollBarSize;
  const int n = m_buf.GetSymbolCount();
  const int gridTop = m_table.top + m_rowHeight;
  dc.SetTextColor(colors.GetColor(kColorHeaderText));
  // Index -1 fills the box without a text, as the corner needs. The right side is cut at the
  // scroll bar first, so the text is centred in the visible part of the box.
  auto drawHeader = [&](CRect cell, int index, COLORREF back) {
    cell.DeflateRect(1, 1);
    cell.right = std::min<int>(cell.right, width);
    CRect visible;
    if (!visible.IntersectRect(cell, clip)) return;
    dc.FillSolidRect(cell, back);
    if (index < 0) return;
    dc.DrawText(Fitted(dc, GetHeaderText(index), cell.Width(), kHeaderShortest), &cell,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  // The corner, then the header row and the header column.
  drawHeader(CRect(m_table.left, gridTop, m_table.left + m_columnWidth, gridTop + m_rowHeight), -1,
             colors.GetColor(kColorDiagonal));
  for (int i = 1;; ++i) {
    const int x = m_table.left + i * m_columnWidth;
    // Place 1 beside the corner shows the first scrolled index: with m_firstColumn at 3, place 2
    // shows header 4.
    const int index = i - 1 + m_firstColumn;
    if (x > width || index > n) break;
    drawHeader(CRect(x, gridTop, x + m_columnWidth, gridTop + m_rowHeight), index, colors.GetColor(kColorHeaderBack));
  }
  for (int i = 1;; ++i) {
    const int y = gridTop + i * m_rowHeight;
    const int index = i - 1 + m_firstRow;
    if (y > height || index > n) break;
    drawHeader(CRect(m_table.left, y, m_table.left + m_columnWidth, y + m_rowHeight), index,
               colors.GetColor(kColorHeaderBack));
  }
}

void CFXTableWnd::DrawCells(CDC& dc, const CColorSet& colors, const CRect& clip) {
  CRect client;
  GetClientRect(&client);
  const int width = client.Width() - CFXTableLayout::kScrollBarSize;
  const int height = client.Height() - CFXTableLayout::kScrollBarSize;
  const int n = m_buf.GetSymbolCount();
  dc.SetTextColor(colors.GetColor(kColorCellText));
  for (int row = m_firstRow; row <= n; ++row) {
    for (int column = m_firstColumn; column <= n; ++column) {
      CRect cell = GetCellRect(row, column);
      // Rows run downwards, so the first one below the visible height ends all the drawing, while
      // a column past the right edge ends only its row. The 1 gives back what GetCellRect took
      // off.
      if (cell.top - 1 > height) return;
      if (cell.left - 1 > width) break;
      cell.right = std::min<int>(cell.right, width);
      CRect visible;
      if (!visible.IntersectRect(cell, clip)) continue;
      const CFXTableBufItem* item = m_buf.GetCell(row, column);
      if (item == nullptr) continue;
      const bool diagonal = row == column;
      // The diagonal comes first, then the change mark, then the row stripes, so a marked cell
      // hides its stripe. The diagonal is a currency against itself and always shows 1.
      const int back = diagonal ? kColorDiagonal : item->changed ? kColorChanged : row % 2 == 0 ? kColorEvenRow : kColorOddRow;
      dc.FillSolidRect(cell, colors.GetColor(back));
      dc.DrawText(Fitted(dc, diagonal ? std::string("1") : item->text, cell.Width(), kCellShortest), &cell,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
}

// ---- Printing --------------------------------------------------------------------------------------------------

void CFXTableWnd::DrawPrintBands(CDC& dc, int page, int pageCount, int horzRes, int vertRes) {
  CColorSet* colors = Colors();
  // The bands' units are those of the client size mapped onto twice its size.
  constexpr int kBandScale = 2;
  CFontRef font = CFontMgr2::GetLargestFontRef();
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors != nullptr ? colors->GetColor(kColorPrintText) : 0);
  const int left = kPrintBandLeft * kBandScale;
  const int right = (horzRes - 150) / 2 * kBandScale;
  CRect header(left, 0, right, kPrintHeaderHeight * kBandScale);
  dc.FillSolidRect(header, RGB(255, 255, 255));
  CWnd* frame = GetParent();
  while (frame != nullptr && frame->GetParent() != nullptr) frame = frame->GetParent();
  if (frame != nullptr) dc.DrawText(frame->GetWindowText(), &header, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  const std::string pages = FormatResource(LoadString(kStrPrintedPage), {std::to_string(page), std::to_string(pageCount)});
  dc.DrawText(pages, &header, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  CRect footer(left, (vertRes - 100) / 2 * kBandScale, right, vertRes / 2 * kBandScale);
  dc.FillSolidRect(footer, RGB(255, 255, 255));
  dc.DrawText(CChildViewWnd::FormatPrintTime(CTime::GetCurrentTime()), &footer, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) dc.SelectObject(old);
}

BOOL CFXTableWnd::PrintTable(CDC* dc, int printStyle, int page, int pageCount) {
  if (dc == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  if (w <= 0 || h <= 0) return FALSE;
  const int vr = dc->GetDeviceCaps(VERTRES);
  const int hr = dc->GetDeviceCaps(HORZRES);
  // The axis with less room per pixel sets the scale, compared in floating point but divided in
  // whole numbers. For a window of 800 by 600 on a page of 2400 by 3300, 5.5 vertically is more
  // than 3 horizontally, so the scale is (2400 - 300) / 800 = 2.
  int scale = static_cast<double>(vr) / h < static_cast<double>(hr) / w ? (vr - kPrintVertReserve) / h
                                                                         : (hr - kPrintHorzReserve) / w;
  scale = std::max(scale, 1);
  int dx = 0;
  int dy = 0;
  if (printStyle == 1 || printStyle == 2) {
    // With the numbers above, dx is (2400 - 1600) / 2 = 400. The top of 200 is where the header
    // band ends.
    dx = (hr - w * scale) / 2;
    dy = kPrintCentredTop;
  }
  // A page count of 0 means that there is no print information, and the bands are left out.
  if (pageCount != 0) DrawPrintBands(*dc, page, pageCount, hr, vr);
  auto* view = dynamic_cast<CChildViewWnd*>(GetParent());
  auto* kvView = view != nullptr ? dynamic_cast<CkvView*>(view->GetParent()) : nullptr;
  const bool preview = kvView != nullptr && kvView->IsInPrintPreview();
  CDC* memory = CZRMemDC::ForClass<CFXTableWnd>().GetDC(client.Size(), !preview);
  CRect area(0, 0, w - CFXTableLayout::kScrollBarSize, h - CFXTableLayout::kScrollBarSize);
  if (memory != nullptr) {
    Draw(*memory, area);
    // The copy counts the picture's rows from the bottom of the shared bitmap, which may be larger than the table.
    const int bitmapHeight = static_cast<int>(CZRMemDC::ForClass<CFXTableWnd>().GetBitmapSize().cy);
    // The target is given by its right and bottom edges, not by a size. With a bitmap 700 high and
    // an area of 584, the source rows run from 116 to 700.
    StretchDCBitmap(dc, memory, dx, dy, dx + area.Width() * scale, dy + area.Height() * scale, 0,
                    bitmapHeight - area.Height(), area.Width(), bitmapHeight);
  } else {
    Draw(*dc, area);
  }
  // The bars lie along the right and the bottom edge, as OnSize places them.
  const int bar = CFXTableLayout::kScrollBarSize;
  // The picture leaves out the strips of the scroll bars, so the bars are printed separately, with
  // the same scale and offset, to line up with it.
  m_vScroll.Printing(dc, scale, dx + (w - bar) * scale, dy);
  m_hScroll.Printing(dc, scale, dx, dy + (h - bar) * scale);
  return TRUE;
}
