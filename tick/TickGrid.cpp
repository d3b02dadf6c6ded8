// The tick grid's model: set-up, the row cache and its order, sorting, another grid's order, the selection and
// the expiry of changed marks.
#include "ext/symbols/FieldNumbers.h"
#include "tick/TickGrid.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>

#include "config/ColorRules.h"
#include "config/SysParam.h"
#include "controls/StockValueFormat.h"
#include "data/QuoteDataBuf.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

std::int64_t (*g_tickGridClock)() = nullptr;
// One column sorted last for every grid of the process; -1 until the first sort.
int g_tickGridLastSorted = -1;

// Counts in seconds because OnTimer compares the result with the expiry that a quote item carries
// in GetExtra; a clock given to SetClock has to use the same unit.
std::int64_t TickGridNow() {
  return g_tickGridClock != nullptr ? g_tickGridClock() : static_cast<std::int64_t>(std::time(nullptr));
}

// "--" is the missing value; any other text is read as a number.
double TickNumberFromText(const std::string& text) {
  // strtod stops at the first character that cannot belong to a number, so "12.5%" reads as 12.5,
  // and an empty text reads as 0, not as missing.
  return text == "--" ? kTickGridMissing : std::strtod(text.c_str(), nullptr);
}

// Empty pieces are kept, so there is one piece more than there are commas: "A,,C" gives three
// pieces and an empty text gives one. SetSortedSymbols compares this count with the number of
// rows.
std::vector<std::string> SplitTickSymbols(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(',', start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pieces;
}

}  // namespace

// Defined here because m_tips is a unique_ptr to CToolTipCtrl, which the header only declares;
// destroying it needs the complete type.
CTickGrid::~CTickGrid() = default;

bool CTickGrid::IsLinkField(int field) { return field == kFieldSymbolID || field == kFieldName; }

void CTickGrid::SetClock(std::int64_t (*clock)()) { g_tickGridClock = clock; }
void CTickGrid::ResetLastSortedColumn() { g_tickGridLastSorted = -1; }

int CTickGrid::Create(CWnd* parent, const CRect& rect, UINT id, int columnCount) {
  if (!CGrid::Create(parent, rect, id)) return -1;
  EnableColumnResize(FALSE);
  // The limit is the size of m_fields and m_sortStates. RebuildRowCache reads m_fields up to this
  // count without a check of its own, and each cached row gets this many columns, however many are
  // added later.
  m_columnCountGiven = std::clamp(columnCount, 0, kTickGridMaxColumns);
  std::fill(std::begin(m_fields), std::end(m_fields), 0);
  // Every column fixed: the grid never scrolls sideways.
  SetFixedColumnCount(m_columnCountGiven);
  SetFirstScrollColumn(m_columnCountGiven + 1);
  SetTimer(kTickGridTimer, kTickGridTimerMs);
  CreateTips();
  return 0;
}

void CTickGrid::SetColumnWidth(int column, int width) {
  // The base keeps a least width; the tick grid hides a column by a width of 0.
  if (column >= 0 && column < GetColumnCount()) m_columns[column].width = std::max(width, 0);
}

void CTickGrid::SetColumnField(int column, int field) {
  if (column >= 0 && column < kTickGridMaxColumns) m_fields[column] = field;
}

int CTickGrid::GetColumnField(int column) const {
  return column >= 0 && column < kTickGridMaxColumns ? m_fields[column] : 0;
}

// The buffer is a plain pointer that the grid does not own, so it must stay alive until another
// call replaces it. The old cache goes because its indexes belong to the previous buffer. With
// resort FALSE there is no cache until the next rebuild; until then GetRowItem gives 0 and the
// timer expires nothing. Row keys and pool must be set before a call with resort TRUE, as the
// rebuild finds each row's symbol through them.
void CTickGrid::SetSymbolList(CQuoteDataBuf* buffer, int sortKey, BOOL resort) {
  m_buffer = buffer;
  m_sortKey = sortKey;
  m_cache.reset();
  if (resort) Resort();
}

BOOL CTickGrid::SetRowCount(int count) {
  if (count < 0) return FALSE;
  m_rowCount = count;
  return TRUE;
}

void CTickGrid::EnableRefreshTimer(BOOL on) {
  if (GetSafeHwnd() == nullptr) return;
  if (on)
    SetTimer(kTickGridTimer, kTickGridTimerMs);
  else
    KillTimer(kTickGridTimer);
}

CTickModeData* CTickGrid::GetOwnerModeData() const {
  CTickPaneWnd* pane = OwnerTickPane();
  return pane != nullptr ? pane->GetTickModeData() : nullptr;
}

int CTickGrid::BufferRowKey(int bufferRow) const {
  if (m_buffer == nullptr || bufferRow < 0 || bufferRow >= m_buffer->GetRowCount()) return -1;
  return m_buffer->GetRowKey(bufferRow);
}

// m_rowKeys must be in the order of the buffer's rows, because one index picks the symbol here and
// the quote data in BufferRowKey. Without a pool or an entry for the row the result is null, which
// callers have to check.
CStockKey* CTickGrid::RowKey(int bufferRow) const {
  if (m_pool == nullptr || bufferRow < 0 || bufferRow >= static_cast<int>(m_rowKeys.size())) return nullptr;
  return m_pool->GetPoolStockKey(m_rowKeys[static_cast<size_t>(bufferRow)]);
}

// Turns a display position into a buffer row through the sorted cache. The fallback 0 is also the
// index of the first buffer row, so a caller that must tell them apart checks the cache and the
// range first, as OnTimer does.
int CTickGrid::GetRowItem(int display) const {
  if (!m_cache || display < 0 || display >= static_cast<int>(m_cache->size())) return 0;
  return (*m_cache)[static_cast<size_t>(display)].index;
}

int CTickGrid::GetSortField() const { return m_sortColumn >= 0 ? GetColumnField(m_sortColumn) : -1; }

std::string CTickGrid::GetCachedText(int display, int column) const {
  if (!m_cache || display < 0 || display >= static_cast<int>(m_cache->size())) return std::string();
  const CachedRow& row = (*m_cache)[static_cast<size_t>(display)];
  return column >= 0 && column < static_cast<int>(row.columns.size()) ? row.columns[static_cast<size_t>(column)].text
                                                                      : std::string();
}

// ---- row cache and sorting ----------------------------------------------------------------------------------------

double CTickGrid::CellValue(CStockKey* key, int bufferRow, int field, std::string& text) const {
  const bool volumeField = field == kFieldTotalVolume || field == kTickFieldVolume;
  if (volumeField && key->GetAttr().GetSymbolType() == kTickFractionSymbolType) {
    // A fraction-priced symbol's shares: whole + fraction / denominator.
    const int whole = key->GetField(field);
    const int fraction = key->GetField(field == kFieldTotalVolume ? kTickFieldTotalFraction : kTickFieldVolumeFraction);
    const int denominator = key->GetField(kFieldEmergingDenominator);
    m_buffer->GetFieldValue(BufferRowKey(bufferRow), field, text);
    if (whole == kMissingInt || fraction == kMissingInt || denominator == kMissingInt || denominator == 0)
      return kTickGridMissing;
    // Whole 3, fraction 1 and denominator 4 give (1 + 4 * 3) / 4 = 3.25. The checks above rule out
    // a division by 0.
    return (static_cast<double>(fraction) + static_cast<double>(denominator) * whole) / denominator;
  }
  double value = m_buffer->GetFieldDouble(BufferRowKey(bufferRow), field, GetTradeUnit(key), text);
  // The symbol's id and name are the key's own when the buffer keeps no text for them.
  if (field == kFieldSymbolID && (text.empty() || text == "--")) text = key->GetSymbolID();
  if (field == kFieldName && (text.empty() || text == "--"))
    text = GetSymbolDisplayName(key->GetSymbolID(), std::string(), FALSE, FALSE);
  switch (field) {
    case kFieldLast:
    case kFieldChangeRatio:
    case kFieldStockValue:
      return TickNumberFromText(text);
    case kFieldChange:
      // The change's text carries no sign; the value does.
      if (text == "--") return kTickGridMissing;
      // A value of -1.5 with the text "1.50" gives -1.5. The abs keeps the result negative even if
      // the text has a minus of its own.
      return value < 0 ? -std::abs(std::strtod(text.c_str(), nullptr)) : std::strtod(text.c_str(), nullptr);
    case kTickFieldAmount:
      return value <= 0 ? 0 : value;
    default:
      return value;
  }
}

// Fills the cache afresh in buffer order, so a sorted or imposed order is lost until Resort or
// SetSortedSymbols applies one again. Without a buffer, rows or columns it returns early and
// leaves the old cache and symbol index as they are.
void CTickGrid::RebuildRowCache() {
  if (m_buffer == nullptr || m_buffer->GetRowCount() <= 0 || m_columnCountGiven <= 0) return;
  m_symbolIndex.clear();
  const int rows = m_buffer->GetRowCount();
  if (!m_cache || static_cast<int>(m_cache->size()) != rows)
    m_cache = std::make_unique<std::vector<CachedRow>>(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    CachedRow& record = (*m_cache)[static_cast<size_t>(i)];
    record.index = i;
    record.columns.assign(static_cast<size_t>(m_columnCountGiven), CachedColumn());
    CStockKey* key = RowKey(i);
    if (key == nullptr) continue;
    // If two rows share a symbol, the later one takes the entry. SetSortedSymbols then refuses any
    // order, since no text can name every row once.
    m_symbolIndex[key->GetSymbolID()] = i;
    for (int e = 0; e < m_columnCountGiven; ++e) {
      CachedColumn& column = record.columns[static_cast<size_t>(e)];
      column.field = m_fields[e];
      // FormatComputedCell is asked first, so a derived grid can supply a text of its own; the
      // buffer is read only when it returns FALSE. The computed text also becomes the number the
      // column sorts by.
      column.value = FormatComputedCell(key, column.field, column.text) ? TickNumberFromText(column.text)
                                                                        : CellValue(key, i, column.field, column.text);
    }
  }
}

// m_sortColumn must already hold the column to sort by. Starting unsorted, three calls in a row
// for column 3 give the states 1, 2 and 0: larger first, smaller first, unsorted. A call for
// column 5 after that starts at 1.
void CTickGrid::SortByColumn() {
  RebuildRowCache();
  const int c = m_sortColumn;
  if (c >= 0 && c < kTickGridMaxColumns) {
    // The column sorted last is shared between grids, but m_sortStates belongs to this grid. If
    // another grid last sorted the same column number, the state here moves on from its own value
    // instead of starting at 1.
    if (g_tickGridLastSorted < 0) g_tickGridLastSorted = c;
    if (c == g_tickGridLastSorted) {
      m_sortStates[c] = (m_sortStates[c] + 1) % 3;
    } else {
      g_tickGridLastSorted = c;
      m_sortStates[c] = 1;
    }
    m_sortDir = m_sortStates[c];
    StoreSort(m_sortKey);
  }
  Resort();
}

void CTickGrid::Resort() {
  RebuildRowCache();
  if (m_buffer == nullptr) {
    if (GetSafeHwnd() != nullptr) Invalidate();
    return;
  }
  // The test against m_columnCountGiven keeps columns[c] below in range, as each cached row has
  // exactly that many columns. Without a sort column the rows stay in buffer order.
  if (m_buffer->GetRowCount() <= 0 || !m_cache || m_sortColumn < 0 || m_sortColumn >= m_columnCountGiven) return;
  const size_t c = static_cast<size_t>(m_sortColumn);
  const bool texts = IsLinkField(GetColumnField(m_sortColumn));
  const int dir = m_sortDir;
  std::sort(m_cache->begin(), m_cache->end(), [&](const CachedRow& a, const CachedRow& b) {
    if (dir == 0) return a.index < b.index;
    const CachedColumn& x = a.columns[c];
    const CachedColumn& y = b.columns[c];
    // The comparisons are strict because std::sort needs equal cells to compare false both ways.
    // The sort is not stable, so rows with equal cells have no guaranteed order among themselves.
    if (texts) return dir == 1 ? x.text > y.text : x.text < y.text;
    return dir == 1 ? x.value > y.value : x.value < y.value;
  });
  RebuildSortedSymbols();
  KeepSelectionVisible();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickGrid::RebuildSortedSymbols() {
  m_sortedSymbols.clear();
  if (!m_cache) return;
  for (const CachedRow& row : *m_cache) {
    CStockKey* key = RowKey(row.index);
    if (!m_sortedSymbols.empty()) m_sortedSymbols += ',';
    if (key != nullptr) m_sortedSymbols += key->GetSymbolID();
  }
}

BOOL CTickGrid::IsServerSortField(int field) {
  return field == kFieldChange || field == kFieldChangeRatio || field == kTickFieldVolume || field == kFieldTotalVolume
             ? TRUE
             : FALSE;
}

BOOL CTickGrid::SetSortedSymbols(const std::string& text) {
  if (text.empty() || text == m_sortedSymbols) return FALSE;
  m_sortedSymbols = text;
  if (m_buffer == nullptr) return FALSE;
  if (!m_cache) RebuildRowCache();
  if (!m_cache) return FALSE;
  const std::vector<std::string> pieces = SplitTickSymbols(text);
  if (static_cast<int>(pieces.size()) != m_buffer->GetRowCount() || pieces.size() != m_cache->size()) return FALSE;
  // Each row must be named exactly once: an unknown or repeated symbol would leave a record on a stale row,
  // showing one row twice and losing another.
  std::vector<int> order;
  std::set<int> seen;
  for (const std::string& piece : pieces) {
    auto it = m_symbolIndex.find(piece);
    if (it == m_symbolIndex.end() || !seen.insert(it->second).second) return FALSE;
    order.push_back(it->second);
  }
  // The records are copied out by buffer index before any is written back, since writing in place
  // would overwrite records still needed. With A, B and C at buffer rows 0, 1 and 2, the text
  // "C,A,B" gives the order 2, 0, 1, and the display then runs C, A, B.
  std::vector<CachedRow> byIndex(m_cache->size());
  for (CachedRow& row : *m_cache)
    if (row.index >= 0 && row.index < static_cast<int>(byIndex.size())) byIndex[static_cast<size_t>(row.index)] = row;
  for (size_t i = 0; i < order.size(); ++i) (*m_cache)[i] = byIndex[static_cast<size_t>(order[i])];
  KeepSelectionVisible();
  if (GetSafeHwnd() != nullptr) Invalidate();
  return TRUE;
}

void CTickGrid::ClearSortStates() { std::fill(std::begin(m_sortStates), std::end(m_sortStates), 0); }

void CTickGrid::StoreSort(int sortKey) {
  if (CTickModeData* data = GetOwnerModeData()) data->SetGridSort(m_sortColumn, m_sortDir, sortKey);
}

void CTickGrid::LoadSort(int* column, int* direction, int sortKey) {
  CTickModeData* data = GetOwnerModeData();
  // For another kind, or outside a tick pane, the caller's values stay untouched, so the caller
  // sets its defaults first.
  if (data == nullptr || (sortKey != kTickKindDerivedGrid && sortKey != kTickKindCompareGrid)) return;
  const CTickModeData::GridSort sort = data->GetGridSort(sortKey);
  if (column != nullptr) *column = sort.column;
  if (direction != nullptr) *direction = sort.state;
}

void CTickGrid::SetSort(int column, int direction) {
  m_sortColumn = column;
  m_sortDir = direction;
  if (column >= 0 && column < kTickGridMaxColumns) m_sortStates[column] = direction;
}

// ---- selection ----------------------------------------------------------------------------------------------------

void CTickGrid::KeepSelectionVisible() {
  // m_selItem names the selected buffer row and does not change with the order; m_selPos is its
  // place in the display order and m_selRow its place on screen. Cache indexes 4, 0, 2 with
  // m_selItem 2 give m_selPos 2.
  if (!m_cache || m_buffer == nullptr || m_selItem < 0 || m_selItem >= m_buffer->GetRowCount()) return;
  auto at = std::find_if(m_cache->begin(), m_cache->end(), [&](const CachedRow& r) { return r.index == m_selItem; });
  if (at == m_cache->end()) return;
  m_selPos = static_cast<int>(at - m_cache->begin());
  const int visible = GetVisibleRowCount(0);
  if (m_selPos >= m_firstRow && m_selPos < m_firstRow + visible) {
    m_selRow = std::clamp(m_selPos - m_firstRow, 0, std::max(visible - 1, 0));
    return;
  }
  const bool fixCursor = m_realTimeSort && CTickPaneWnd::HasUserFeature(kTickFeatureRealTimeSort) &&
                         g_pSysParam != nullptr && g_pSysParam->GetFieldAutoSort() != 0 &&
                         g_pSysParam->GetFixCursorCommodity() != 0;
  if (fixCursor) {
    // The cursor keeps its screen row while the rows sort under it.
    m_selRow = m_selPos - m_firstRow;
    return;
  }
  if (ShowsAlertMarks()) ResetAlertMarks();
  int first = m_firstRow;
  // Scrolls by the least amount that shows the row. With 10 visible rows and the first at 0,
  // position 14 lands on screen row 9 and the first row becomes 5. A position above the window
  // becomes the first row itself.
  if (m_selPos >= m_firstRow + visible) {
    m_selRow = std::max(visible - 1, 0);
    first = m_selPos - visible + 1;
  } else {
    m_selRow = 0;
    first = std::max(m_selPos, 0);
  }
  CWnd* parent = GetParent();
  if (parent == nullptr) {
    m_firstRow = first;
    return;
  }
  // The selected display position travels in the header's code member. The header can live on the
  // stack because SendMessage returns only after the parent has handled it. The first row itself
  // is not set here but asked for with the scroll message.
  NMHDR header{GetSafeHwnd(), static_cast<UINT_PTR>(GetDlgCtrlID()), static_cast<UINT>(m_selPos)};
  parent->SendMessage(WM_NOTIFY, kTickGridSelNotify, reinterpret_cast<LPARAM>(&header));
  parent->SendMessage(WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, first), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CTickGrid::InvalidateLinkCells(int row) {
  if (GetSafeHwnd() == nullptr) return;
  for (int c = 0; c < GetColumnCount(); ++c)
    if (IsLinkColumn(c)) InvalidateCell(row, c);
}

void CTickGrid::SetSelRow(int row) {
  const int old = m_selRow;
  m_selRow = row;
  if (m_cache) m_selItem = GetRowItem(m_firstRow + row);
  InvalidateLinkCells(old);
  InvalidateLinkCells(row);
}

BOOL CTickGrid::SelectPrevRow() {
  // FALSE tells the caller that the row above lies outside the window: m_selItem has already moved
  // to it if it exists, while m_selRow stays. With m_firstRow 5 and m_selRow 0, m_selItem becomes
  // the buffer row at display position 4.
  if (m_selRow - 1 < 0) {
    if (m_cache && m_firstRow - 1 >= 0 && m_firstRow - 1 < static_cast<int>(m_cache->size()))
      m_selItem = GetRowItem(m_firstRow - 1);
    return FALSE;
  }
  SetSelRow(m_selRow - 1);
  return TRUE;
}

BOOL CTickGrid::SelectNextRow() {
  if (m_selRow + 1 >= GetVisibleRowCount(0)) {
    InvalidateLinkCells(m_selRow);
    if (m_cache && m_firstRow + m_selRow + 1 < static_cast<int>(m_cache->size()))
      m_selItem = GetRowItem(m_firstRow + m_selRow + 1);
    return FALSE;
  }
  SetSelRow(m_selRow + 1);
  return TRUE;
}

BOOL CTickGrid::SetFirstRow(int row) {
  if (ShowsAlertMarks()) {
    IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr();
    // An empty square withdraws the symbol from the alert manager; the next painting registers the
    // names at their new places.
    for (auto& [symbol, square] : m_alertMarks) {
      square = CRect();
      if (manager != nullptr && GetSafeHwnd() != nullptr) manager->RegisterSymbol(GetSafeHwnd(), symbol, square);
    }
  }
  m_firstRow = row;
  ClearChangedMarks();
  if (GetSafeHwnd() != nullptr) {
    CRect below;
    GetClientRect(&below);
    below.top = GetHeaderHeight();
    InvalidateRect(&below, FALSE);
  }
  return TRUE;
}

// ---- changed marks ------------------------------------------------------------------------------------------------

BOOL CTickGrid::RedrawRowIfChanged(int bufferRow) {
  if (m_buffer == nullptr || m_columnCountGiven <= 0) return FALSE;
  CQuoteDataArray* cells = m_buffer->FindRow(BufferRowKey(bufferRow));
  if (cells == nullptr || cells->Items().empty()) return FALSE;
  // The screen row is found by its text: the buffer row's first item must equal the cached text of
  // column 0.
  const std::string& first = cells->Items().front().GetText();
  const int visible = GetVisibleRowCount(0);
  for (int r = 0; r < visible; ++r) {
    if (GetCachedText(m_firstRow + r, 0) != first) continue;
    const bool changed = std::any_of(cells->Items().begin(), cells->Items().end(),
                                     [](const CQuoteDataItem& item) { return item.GetFlag() != 0; });
    if (changed) InvalidateRow(r, TRUE);
    return TRUE;
  }
  return FALSE;
}

void CTickGrid::OnTimer(UINT_PTR id) {
  if (id == kTickGridTimer && m_cache && m_buffer != nullptr) {
    const std::int64_t now = TickGridNow();
    const int visible = GetVisibleRowCount(0);
    for (int r = 0; r < visible; ++r) {
      const int display = m_firstRow + r;
      if (display < 0 || display >= static_cast<int>(m_cache->size())) continue;
      CQuoteDataArray* cells = m_buffer->FindRow(BufferRowKey(GetRowItem(display)));
      if (cells == nullptr) continue;
      bool expired = false;
      for (CQuoteDataItem& item : cells->Items()) {
        // A mark lasts through the second of its expiry: with GetExtra 100 it stays at 100 and
        // goes at 101. Rows off screen are not visited here and keep their marks.
        if (item.GetFlag() == 0 || item.GetExtra() >= now) continue;
        item.SetFlag(0);
        expired = true;
      }
      if (expired) InvalidateRow(r, TRUE);
    }
  }
  CGrid::OnTimer(id);
}

void CTickGrid::ClearChangedMarks() {
  if (m_buffer == nullptr || GetSafeHwnd() == nullptr) return;
  const int visible = GetVisibleRowCount(0);
  for (int r = 0; r < visible; ++r) {
    const int display = m_firstRow + r;
    if (!m_cache || display < 0 || display >= static_cast<int>(m_cache->size())) continue;
    CQuoteDataArray* cells = m_buffer->FindRow(BufferRowKey(GetRowItem(display)));
    if (cells == nullptr) continue;
    // Marks go whatever their expiry, unlike in OnTimer, and the row is repainted whether or not
    // it had one.
    for (CQuoteDataItem& item : cells->Items()) item.SetFlag(0);
    InvalidateRow(r, TRUE);
  }
  if (ShowsAlertMarks()) ResetAlertMarks();
}

void CTickGrid::OnSize(UINT type, int cx, int cy) {
  CGrid::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) ClearChangedMarks();
}
