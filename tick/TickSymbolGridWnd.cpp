/*
 * Runs a grid of quotes for a list of symbols that belongs to the current key. RebuildList reads
 * the key's database items into m_list, subscribes the symbols' quotes in m_pool, loads a quote
 * buffer from it and hands that buffer to the grid. Quote and tick notifications then update
 * single rows of the buffer through OnDataNotify, while FitColumns and Relayout turn texts and
 * window size into column widths and a scroll position. m_selRow counts displayed rows from the
 * top of the list, but the grid's selection counts from m_topRow, so the scrolling code converts
 * between them.
 */
#include "tick/TickSymbolGridWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "config/ColorSet.h"
#include "controls/GridConstants.h"
#include "controls/StockValueFormat.h"
#include "data/FieldTextMap.h"
#include "data/QuoteDataBuf.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickConstants.h"
#include "tick/TickGrid.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/related/RelatedListConstants.h"

namespace {

// The data notifications: the symbol table and a symbol changed, a database item arrived (the list is read
// again); the quote and tick kinds, whose payload starts with the symbol's id.
constexpr int kNotifyTable = 1;
constexpr int kNotifyTableChange = 2;
constexpr int kNotifyDBItem = 8;
// A tick notification lists its 22 tick kinds as 16-bit values from byte 24.
constexpr int kTickKindsOffset = 24;
// With 2 bytes for each kind the list covers bytes 24 to 67, so a tick payload must be at least 68
// bytes long.
constexpr int kTickKindsCount = 22;
constexpr int kTickKindTrades = 1;
// The base-attribute query answers with the records of the known ids.
constexpr int kBaseAttrFlag = 1;
// The subscription's kind and flags.
constexpr int kQuoteListKind = 1;
constexpr int kQuoteListFlag = 0;
constexpr int kQuoteListRequest = 1;
// The key's quotes requested again by Redraw now.
constexpr int kStocksDataKind = 1;
// The grid's notifications: it scrolled itself to keep the selection in view, a header click, a cell click.
constexpr UINT kGridScrolled = kTickGridSelNotify;
// The fonts of the settings: text and digits.
constexpr int kTextFont = 0;
constexpr int kDigitFont = 1;
// The room a title takes beyond its text: 8/10 of a CJK character.
constexpr int kTitleRoomTenths = 8;
constexpr int kTenths = 10;
constexpr const char* kCJKSample = "國";
// A number cell of a row without a key: twice the width of "0".
constexpr int kMissingDigits = 2;
// Login-service notifications passed on by the pane: a state change has the kind at byte 72.
constexpr int kKvsRecheckKind = kTickKvsKindLoginState;
constexpr int kKvsRepaintFirst = kTickKvsKindPassFirst;
constexpr int kKvsRepaintLast = kTickKvsKindPassFirst + 1;

// The payload carries no length to check against, so the caller must pass a tick notification. The
// values are copied out with memcpy because nothing guarantees that the pointer is aligned for
// 16-bit reads.
BOOL HasKindOneTick(const void* payload) {
  const auto* bytes = static_cast<const unsigned char*>(payload);
  for (int i = 0; i < kTickKindsCount; ++i) {
    std::uint16_t kind = 0;
    std::memcpy(&kind, bytes + kTickKindsOffset + 2 * i, sizeof kind);
    if (kind == kTickKindTrades) return TRUE;
  }
  return FALSE;
}

BOOL IsBareFullScreen(const CWnd* window) {
  const IPaneMainFrame* main = GetPaneMainFrame(window);
  return main != nullptr && main->IsBareFullScreen() ? TRUE : FALSE;
}

}  // namespace

CTickSymbolGridWnd::CTickSymbolGridWnd(TickSymbolGridSpec spec)
    : m_spec(std::move(spec)),
      m_grid(std::make_unique<CTickGrid>()),
      m_scrollBar(std::make_unique<CFlatScrollbar>()),
      m_widths(m_spec.fields.size(), 0) {}

// The grid was given a raw pointer to the buffer, so it is detached before the buffer is cleared.
// The subscription is removed here unless deactivation has done so already and set m_quoteList to
// 0.
CTickSymbolGridWnd::~CTickSymbolGridWnd() {
  m_grid->SetSymbolList(nullptr, m_spec.kind, FALSE);
  if (m_buffer) m_buffer->Clear();
  if (m_quoteList != 0) m_pool.RemoveQuoteListWithData(m_quoteList);
}

// ---- widths and scrolling, as numbers -----------------------------------------------------------------------------

std::vector<int> CTickSymbolGridWnd::FitWidths(std::vector<int> wanted, int width, const std::vector<int>& dropOrder) {
  const auto sum = [&wanted] { return std::accumulate(wanted.begin(), wanted.end(), 0); };
  // Spreads the spare room evenly over the shown columns; a width of 0 means hidden and stays 0.
  // With widths 30, 20 and 10 in a room of 100, each is 40 / 3 = 13, so the first two become 43
  // and 33 and the last gets 100 - 76 = 24.
  const auto share = [&wanted, width](int total) {
    std::vector<size_t> shown;
    for (size_t c = 0; c < wanted.size(); ++c)
      if (wanted[c] > 0) shown.push_back(c);
    if (shown.empty()) return;
    const int each = (width - total) / static_cast<int>(shown.size());
    int before = 0;
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
      wanted[shown[i]] += each;
      before += wanted[shown[i]];
    }
    // The last shown column takes what the division left, so the columns fill the width exactly.
    wanted[shown.back()] = width - before;
  };
  if (sum() < width) {
    share(sum());
    return wanted;
  }
  if (sum() == width) return wanted;
  // Columns are hidden in the given order until the rest is narrower than the room. Widths 50, 40
  // and 30 in a room of 100 with column 2 first in the order leave 90, and sharing the spare 10
  // gives 55, 45 and 0. Indexes outside the table are skipped.
  for (int column : dropOrder) {
    if (sum() < width) break;
    if (column >= 0 && column < static_cast<int>(wanted.size())) wanted[static_cast<size_t>(column)] = 0;
  }
  if (sum() < width) {
    share(sum());
    return wanted;
  }
  // Even the columns that always stay are wider than the room: the last of them takes what the others leave.
  int others = 0;
  // The table's size stands for "no shown column yet". Widths 80 and 50 in a room of 100 with
  // nothing to drop end as 80 and 20; if the others alone exceed the room, the last becomes 0 and
  // not negative.
  size_t last = wanted.size();
  for (size_t c = 0; c < wanted.size(); ++c)
    if (wanted[c] > 0) {
      if (last < wanted.size()) others += wanted[last];
      last = c;
    }
  if (last < wanted.size()) wanted[last] = std::max(0, width - others);
  return wanted;
}

int CTickSymbolGridWnd::ScrollTarget(UINT code, int position, int first, int visible, int count) {
  return ListScrollTarget(code, position, first, visible, count);
}

// ---- the list ---------------------------------------------------------------------------------------------------

BOOL CTickSymbolGridWnd::AppendBaseAttrSymbols(const std::string& query) {
  HQBaseAttr* records = nullptr;
  int count = 0;
  std::vector<std::string> ids;
  if (HQGetBaseAttrs(query, &records, &count, kBaseAttrFlag) && records != nullptr)
    for (int i = 0; i < count; ++i) {
      const SymbolInfo& info = records[i].info;
      // The length is bounded because an id that fills its field has no terminating zero.
      const std::string id(info.id, strnlen(info.id, sizeof info.id));
      if (!id.empty()) ids.push_back(id);
    }
  delete[] records;
  // An answer without ids leaves the list an earlier item gave.
  if (ids.empty()) return FALSE;
  m_list = std::move(ids);
  m_rowOf.clear();
  // emplace keeps the first entry, so an id listed twice maps to its first row. FindRows uses the
  // map just to learn whether an id is known and looks for the rows itself.
  for (size_t row = 0; row < m_list.size(); ++row) m_rowOf.emplace(m_list[row], static_cast<int>(row));
  return TRUE;
}

std::string CTickSymbolGridWnd::JoinSymbols() const {
  std::string text;
  for (const std::string& id : m_list) text += (text.empty() ? "" : ",") + id;
  return text;
}

// The steps build on each other: the subscription comes before the buffer, which is loaded from
// m_pool, and the grid gets the buffer last. The list is read even while the grid has no window,
// so m_list is current by the time one exists.
void CTickSymbolGridWnd::RebuildList() {
  // What a window keeps of the old list (a server's sort of it) goes before the list is read again.
  OnListReset();
  m_list.clear();
  m_rowOf.clear();
  if (CStockKey* key = GetStockKey()) {
    key->UpdateDBData(m_spec.dbItems, std::string());
    const int items = key->GetDBItemCount(m_spec.dbItems);
    for (int i = 0; i < items; ++i) {
      const std::vector<std::string>* texts = key->GetDBItemStringArrayAt(m_spec.dbItems, i);
      if (texts != nullptr && !texts->empty() && EqualsNoCase(texts->front(), m_spec.itemKind))
        AppendBaseAttrSymbols(texts->back());
    }
  }
  // Without a key the grid is emptied as for a symbol without futures, so it never shows an earlier symbol's.
  if (m_grid->GetSafeHwnd() == nullptr) return;
  m_grid->SetFirstRow(m_topRow);
  m_grid->SetRowKeys(m_list);
  if (m_list.empty()) {
    m_grid->SetSymbolList(nullptr, m_spec.kind, TRUE);
    return;
  }
  SubscribeQuotes();
  RebuildQuoteBuffer();
  OnListLoaded();
  for (int c = 0; c < ColumnCount(); ++c) m_grid->SetColumnField(c, m_spec.fields[static_cast<size_t>(c)]);
  // The grid gets a raw pointer while m_buffer keeps ownership. RebuildQuoteBuffer destroys the
  // earlier buffer, so a rebuild has to be followed by this call before the grid reads its data
  // again.
  m_grid->SetSymbolList(m_buffer.get(), m_spec.kind, TRUE);
  m_grid->SetFirstRow(m_topRow);
}

// A handle of 0 means that nothing is subscribed yet. Later lists update the same subscription, so
// one window holds one at a time and a single removal ends it.
void CTickSymbolGridWnd::SubscribeQuotes() {
  const std::string text = JoinSymbols();
  if (m_quoteList != 0)
    m_pool.UpdateQuoteListWithData(m_quoteList, text, kQuoteListKind, kQuoteListFlag);
  else
    m_quoteList = m_pool.AddQuoteListWithData(text, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
  MapReadIDs();
  m_grid->SetStockPool(&m_pool);
}

// Quotes may arrive under a symbol's read id and not the id in the list, so both lead to the row.
// An entry made from the list is not overwritten by an equal read id.
void CTickSymbolGridWnd::MapReadIDs() {
  for (size_t row = 0; row < m_list.size(); ++row) {
    const CStockKey* key = m_pool.GetPoolStockKey(m_list[row]);
    if (key == nullptr) continue;
    const std::string& read = key->GetAttr().GetReadID();
    if (!read.empty()) m_rowOf.emplace(read, static_cast<int>(row));
  }
}

void CTickSymbolGridWnd::RebuildQuoteBuffer() {
  if (m_buffer) m_buffer->Clear();
  m_buffer = std::make_unique<CQuoteDataBuf>(nullptr, false);
  std::vector<int> rows(m_list.size());
  std::iota(rows.begin(), rows.end(), 0);
  m_buffer->LoadRows(m_pool, m_list, m_spec.fields, rows);
}

// The map answers first, which spares a scan of the list for unknown ids. The scan is still needed
// because one id can stand on several rows: with the list A, B, A the id A gives rows 0 and 2,
// though the map knows only row 0.
std::vector<int> CTickSymbolGridWnd::FindRows(const std::string& id) const {
  std::vector<int> rows;
  if (m_rowOf.count(id) == 0) return rows;
  for (size_t row = 0; row < m_list.size(); ++row) {
    if (m_list[row] == id) {
      rows.push_back(static_cast<int>(row));
      continue;
    }
    const CStockKey* key = m_pool.FindPoolStockKey(m_list[row]);
    if (key != nullptr && key->GetAttr().GetReadID() == id) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

// With request set, the quotes are asked for with the list as it stood before the rebuild, and the
// grid is painted at once from the reset buffer. Without it the list is just read again, as after
// a table or database notification.
void CTickSymbolGridWnd::Refresh(BOOL request) {
  if (m_buffer) m_buffer->ResetRows();
  if (request && !m_list.empty()) {
    m_pool.UpdateStocksData(kStocksDataKind, JoinSymbols());
    if (m_grid->GetSafeHwnd() != nullptr) {
      m_grid->Invalidate();
      m_grid->UpdateWindow();
    }
  }
  RebuildList();
  if (m_grid->GetSafeHwnd() == nullptr) return;
  m_grid->SetRowCount(static_cast<int>(m_list.size()));
  CRect client;
  GetClientRect(&client);
  Relayout(client.Width(), client.Height());
  FitColumns();
  m_columnsSet = TRUE;
}

// ---- columns ------------------------------------------------------------------------------------------------------

int CTickSymbolGridWnd::CharWidth() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return GetTextWidth(&dc, kTextFont, kCJKSample, FALSE);
}

int CTickSymbolGridWnd::RowHeight() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int height = GetFontHeight(&dc, kTextFont, FALSE, FALSE);
  // The grid's own font height stands in when the settings' font yields none, so that the rows
  // don't get a height of 0 from it.
  return height > 0 ? height : m_grid->GetFontHeight();
}

std::vector<int> CTickSymbolGridWnd::MeasureColumnTitles() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // Multiplied before dividing, so the integer division costs less than a pixel: a character 16
  // wide gives 128 / 10 = 12, where 8 / 10 taken first would give 0.
  const int room = CharWidth() * kTitleRoomTenths / kTenths;
  std::vector<int> widths(m_spec.fields.size(), 0);
  for (int c = 0; c < ColumnCount(); ++c)
    widths[static_cast<size_t>(c)] =
        GetTextWidth(&dc, kTextFont, LoadString(m_spec.firstTitle + static_cast<UINT>(c)), FALSE) + room;
  return widths;
}

int CTickSymbolGridWnd::ZeroWidth() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return GetTextWidth(&dc, kDigitFont, "0", FALSE);
}

// The caller must make sure that m_buffer exists and that the row is in the list. A text from
// GetRowText goes before the buffer's value, and an empty symbol id is measured as the id in the
// list. A row without a key gets room for two zeros, except in the name column, which is measured
// as usual.
int CTickSymbolGridWnd::MeasureCell(size_t row, int field, int zero) {
  if (field != kFieldName && m_pool.FindPoolStockKey(m_list[row]) == nullptr) return kMissingDigits * zero;
  std::string text;
  if (!GetRowText(static_cast<int>(row), field, text)) m_buffer->GetFieldValue(static_cast<int>(row), field, text);
  if (field == kFieldSymbolID && text.empty()) text = m_list[row];
  return m_grid->CalcCellWidth(field, text);
}

// The title sets the least width, so an empty list still gives readable columns. The cap comes
// last and therefore limits a wide title too.
int CTickSymbolGridWnd::MeasureColumnData(int field, int titleWidth) {
  int widest = 0;
  if (!m_list.empty() && m_buffer) {
    const int zero = ZeroWidth();
    for (size_t row = 0; row < m_list.size(); ++row) widest = std::max(widest, MeasureCell(row, field, zero));
  }
  return CapColumnWidth(field, std::max(widest, titleWidth));
}

// Tells whether a changed row is worth a new fit. For a column squeezed to 40 that was measured at
// 60, a text needing 55 changes nothing, since a new fit would start from 60 again, but one
// needing 70 does. Before the first fit m_measured is empty, and the size check answers FALSE.
BOOL CTickSymbolGridWnd::RowOutgrowsColumns(int row) {
  if (!m_buffer || row < 0 || row >= static_cast<int>(m_list.size()) || m_measured.size() != m_spec.fields.size() ||
      m_widths.size() != m_spec.fields.size())
    return FALSE;
  const int zero = ZeroWidth();
  for (size_t c = 0; c < m_spec.fields.size(); ++c) {
    if (m_widths[c] <= 0) continue;
    const int field = m_spec.fields[c];
    // Capped like the values in m_measured; otherwise a text beyond the cap would ask for a new
    // fit at each update.
    const int needed = CapColumnWidth(field, MeasureCell(static_cast<size_t>(row), field, zero));
    // A text that fits its column as it stands changes nothing; one the last fit already knew would only be
    // fitted again to the same widths.
    if (needed > m_widths[c] && needed > m_measured[c]) return TRUE;
  }
  return FALSE;
}

// With titles the grid's columns are made anew, which is needed after deactivation has removed
// them; without, the existing ones just get their fields again. Either way the view returns to the
// first row. If a column cannot be added, it leaves early and m_columnsSet keeps its value.
void CTickSymbolGridWnd::SetupColumns(BOOL titles) {
  const std::vector<int> measured = MeasureColumnTitles();
  for (int c = 0; c < ColumnCount(); ++c) m_grid->SetColumnField(c, m_spec.fields[static_cast<size_t>(c)]);
  if (titles) {
    m_grid->RemoveAllColumns();
    for (int c = 0; c < ColumnCount(); ++c)
      if (m_grid->AddColumn(LoadString(m_spec.firstTitle + static_cast<UINT>(c)), measured[static_cast<size_t>(c)]) < 0) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickSymbolGridWnd: column %d cannot be added", c);
        return;
      }
  }
  m_grid->SetRowCount(static_cast<int>(m_list.size()));
  m_grid->SetFixedRowHeight(RowHeight());
  m_grid->SetSelRow(0);
  m_grid->SetFirstRow(0);
  m_topRow = 0;
  m_selRow = 0;
  m_columnsSet = TRUE;
}

int CTickSymbolGridWnd::AvailableWidth() {
  CRect client;
  GetClientRect(&client);
  return client.Width() - (NeedsScrollBar() ? kScrollBarWidth : 0);
}

void CTickSymbolGridWnd::ApplyWidths() {
  // Both counts bound the loop because the grid can have fewer columns than the spec, for instance
  // after deactivation has removed them.
  for (int c = 0; c < ColumnCount() && c < m_grid->GetColumnCount(); ++c)
    m_grid->SetColumnWidth(c, m_widths[static_cast<size_t>(c)]);
  m_grid->CalcColumnRects();
}

void CTickSymbolGridWnd::FitColumns() {
  if (m_grid->GetSafeHwnd() == nullptr) return;
  const std::vector<int> titles = MeasureColumnTitles();
  std::vector<int> wanted(m_spec.fields.size(), 0);
  for (size_t c = 0; c < wanted.size(); ++c) wanted[c] = MeasureColumnData(m_spec.fields[c], titles[c]);
  // Kept as measured, before FitWidths stretches or hides columns, because RowOutgrowsColumns
  // needs to know what this fit was based on.
  m_measured = wanted;
  m_widths = FitWidths(wanted, AvailableWidth(), m_spec.dropOrder);
  ApplyWidths();
}

// Adds up what the shown columns need with the texts noted in the map. With widths 60 and 50 in a
// room of 120, a noted text of 65 for the first makes 115 and a repaint is enough; one of 75 makes
// 125 and everything is fitted again.
void CTickSymbolGridWnd::CheckColumnWidths() {
  if (m_textMap == nullptr || !m_textMap->IsValid()) return;
  int needed = 0;
  for (size_t c = 0; c < m_spec.fields.size() && c < m_widths.size(); ++c) {
    const int width = m_widths[c];
    const int field = m_spec.fields[c];
    if (width <= 0) continue;
    std::string text;
    needed += m_textMap->Lookup(field, text) ? std::max(width, m_grid->CalcCellWidth(field, text)) : width;
  }
  m_textMap->SetChanged(0);
  if (needed > AvailableWidth()) {
    OnSettingsChanged();
    return;
  }
  m_grid->CalcColumnRects();
  m_grid->Invalidate();
}

// ---- layout and scrolling -----------------------------------------------------------------------------------------

int CTickSymbolGridWnd::VisibleRows() { return m_grid->GetSafeHwnd() != nullptr ? m_grid->GetVisibleRowCount(0) : 0; }

// A window too low for even one row gets no bar. AvailableWidth relies on this answer, and
// Relayout tests the same condition, so the room left for the columns matches the bar shown.
BOOL CTickSymbolGridWnd::NeedsScrollBar() {
  if (m_grid->GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  const int rows = m_grid->GetVisibleRowCount(client.Height());
  return static_cast<int>(m_list.size()) > rows && rows >= 1 ? TRUE : FALSE;
}

// Keeps the last page full. With 10 rows, 4 of them visible and a top row of 8, the top becomes 9
// + 1 - 4 = 6. With 3 rows and 4 visible the sum is -1, which the lower bound turns into 0.
void CTickSymbolGridWnd::ClampTopRow() {
  const int last = static_cast<int>(m_list.size()) - 1;
  const int visible = VisibleRows();
  if (last < m_topRow + visible) m_topRow = last + 1 - visible;
  m_topRow = std::max(0, m_topRow);
}

// A negative position leaves the bar where it is. For 10 rows the range is 0 to 9, and by the
// Win32 rule a page of 4 makes 6 the highest position, the same limit as in ClampTopRow.
void CTickSymbolGridWnd::SetScrollRange(int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = std::max(0, static_cast<int>(m_list.size()) - 1);
  const int page = VisibleRows();
  if (position >= 0) {
    info.fMask |= SIF_POS;
    info.nPos = position;
  }
  // A page of -1 would become a huge number in the unsigned field, so it is left out like 0.
  if (page != 0 && page != -1) {
    info.fMask |= SIF_PAGE;
    info.nPage = static_cast<UINT>(page);
  }
  m_scrollBar->SetScrollInfo(&info);
}

void CTickSymbolGridWnd::SyncGridTop() {
  const int visible = VisibleRows();
  if (visible <= 0 || m_list.empty()) return;
  if (m_grid->GetFirstRow() != m_topRow) m_grid->SetFirstRow(m_topRow);
  m_selRow = std::min(m_selRow, static_cast<int>(m_list.size()) - 1);
  // The grid counts its selection from the first visible row: list row 12 with a top row of 10 is
  // grid row 2.
  m_grid->SetSelRow(m_selRow - m_topRow);
}

// The top row is clamped before it becomes the bar's position, since a shorter list or a taller
// window can put the old one out of range. If the rows fit, the top goes back to 0 and the bar is
// hidden. The grid's new top row and selection are set last, after it has been moved.
void CTickSymbolGridWnd::Relayout(int width, int height) {
  if (m_grid->GetSafeHwnd() == nullptr || m_scrollBar->GetSafeHwnd() == nullptr) return;
  if (m_textMap) m_textMap->Reset();
  ClampTopRow();
  const int rows = m_grid->GetVisibleRowCount(height);
  if (static_cast<int>(m_list.size()) > rows && rows >= 1) {
    if (GetModeData() == nullptr) return;
    // In bare full screen the grid keeps the whole width and the bar lies beyond it.
    const int gridWidth = IsBareFullScreen(this) ? width : std::max(0, width - kScrollBarWidth);
    m_scrollBar->MoveWindow(CRect(gridWidth, 0, gridWidth + kScrollBarWidth, height));
    m_scrollBar->ShowWindow(SW_SHOW);
    m_grid->MoveWindow(CRect(0, GridTop(), gridWidth, GridTop() + height));
    SetScrollRange(m_topRow);
  } else {
    m_topRow = 0;
    m_grid->MoveWindow(CRect(0, GridTop(), width, GridTop() + height));
    m_scrollBar->ShowWindow(SW_HIDE);
  }
  SyncGridTop();
}

void CTickSymbolGridWnd::OnVScroll(UINT code, int position) {
  if (m_list.empty()) return;
  const int count = static_cast<int>(m_list.size());
  const int target = ScrollTarget(code, position, m_topRow, VisibleRows(), count);
  // Tested before the sign, so that the "no scroll" answer is not taken for a jump to the top.
  // Other negative targets stop at row 0, and one at or past the end of the list leaves the view
  // as it is.
  if (target == kNoScroll) return;
  if (target < 0)
    m_topRow = 0;
  else if (target < count)
    m_topRow = target;
  else
    return;
  SyncGridTop();
  m_scrollBar->SetScrollPos(m_topRow);
}

// Takes a row counted from the top of the view, as a click reports it, and stores the displayed
// row: row 2 under a top row of 10 becomes 12. A click below the last row is ignored.
void CTickSymbolGridWnd::SelectRow(int row) {
  if (row < 0 || m_topRow + row >= static_cast<int>(m_list.size())) return;
  m_grid->SetSelRow(row);
  m_grid->InvalidateRow(row, TRUE);
  m_selRow = m_topRow + row;
}

void CTickSymbolGridWnd::PassSelection(BOOL enter) {
  if (IsBareFullScreen(this) || m_list.empty()) return;
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane == nullptr) return;
  std::string symbol;
  // The grid can be sorted, so the displayed row is first turned into the list's item; using
  // m_selRow directly would pick a wrong symbol after a sort.
  GetListSymbol(symbol, m_list, m_grid->GetRowItem(m_selRow), TRUE);
  if (!symbol.empty()) pane->SyncSymbol(symbol, std::string(), enter);
}

// ---- the tick window ----------------------------------------------------------------------------------------------

void CTickSymbolGridWnd::OnSymbolChanged() {
  m_columnsSet = FALSE;
  m_grid->ClearSortStates();
  m_grid->SetSort(-1, 0);
  RebuildList();
  m_tick = kFirstTick;
  m_recheck = TRUE;
  if (m_textMap) m_textMap->Reset();
  if (m_grid->GetSafeHwnd() == nullptr) return;
  if (m_list.empty()) {
    m_grid->SetRowCount(0);
    m_grid->SetSelRow(0);
    m_grid->SetFirstRow(0);
    m_topRow = m_selRow = 0;
  }
  m_grid->ShowWindow(ShowsList() ? SW_SHOW : SW_HIDE);
  SetupColumns(FALSE);
  FitColumns();
  CRect client;
  GetClientRect(&client);
  Relayout(client.Width(), client.Height());
  m_grid->Invalidate();
  m_grid->SetSelRow(0);
  Invalidate();
}

void CTickSymbolGridWnd::OnDataNotify(int type, const void* payload, int concerned) {
  if (type == kNotifyTable || type == kNotifyTableChange || type == kNotifyDBItem) {
    Refresh(FALSE);
    return;
  }
  if (type < kHqsQuote || type > kHqsListQuote || payload == nullptr) return;
  const char* text = static_cast<const char*>(payload);
  // The id ends before byte 24, where the tick kinds begin, so the search for its end stops there.
  const std::string id(text, strnlen(text, kTickKindsOffset));
  if (AsksItemsOn(type, id, concerned))
    if (CStockKey* key = GetStockKey()) key->UpdateDBData(m_spec.dbItems, std::string());
  if (id.empty() || !m_buffer) return;
  const BOOL kindOne = type == kHqsTick ? HasKindOneTick(payload) : FALSE;
  // One notification can concern several rows. The key's quote is brought up to date before the
  // buffer is updated from that key, and the row is handed to OnRowUpdated before its width is
  // checked.
  for (int row : FindRows(id)) {
    CStockKey* key = m_pool.FindPoolStockKey(m_list[static_cast<size_t>(row)]);
    if (key == nullptr) return;
    key->UpdateQuote();
    // A trade (tick kind 1) marks the last price changed even at the same price.
    const int changed = m_buffer->UpdateField(key, nullptr, nullptr, {}, row, m_textMap.get(), kindOne, 0);
    OnRowUpdated(row);
    const BOOL longer = m_textMap == nullptr || m_textMap->IsValid();
    if (m_textMap && m_textMap->IsValid()) m_recheck = TRUE;
    // The columns were measured when the list was read, mostly before the first quotes filled its cells: a text
    // wider than its column was measured for is fitted at once, not shown cut off until the column timer.
    if (changed != 0 && longer && m_grid->GetSafeHwnd() != nullptr && RowOutgrowsColumns(row)) {
      FitColumns();
      m_grid->Invalidate();
    }
    if (FindOwnerPane() == nullptr) return;
    // While the parent pane is active the repaint is only marked as pending, so a burst of quotes
    // can share one; otherwise the row is redrawn directly.
    if (IsParentPaneActive())
      SetRedrawPending(TRUE);
    else
      m_grid->RedrawRowIfChanged(row);
  }
}

void CTickSymbolGridWnd::OnSettingsChanged() {
  if (m_grid->GetSafeHwnd() == nullptr) return;
  m_grid->SetFixedRowHeight(RowHeight());
  CRect client;
  GetClientRect(&client);
  Relayout(client.Width(), client.Height());
  FitColumns();
  m_grid->Invalidate();
  Invalidate();
}

void CTickSymbolGridWnd::OnPaneRefresh() {
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (m_grid->GetSafeHwnd() != nullptr) m_grid->Invalidate();
  Invalidate();
}

void CTickSymbolGridWnd::OnActivateChild(int flag) {
  if (m_grid->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Activation sets up the pool before RebuildList subscribes in it. Column titles are added just
  // when m_columnsSet is FALSE, as deactivation leaves it, and the widths are fitted once the
  // columns exist.
  if (flag != 0) {
    m_pool.Init(std::string());
    if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
    m_grid->ClearSortStates();
    m_grid->SetSort(-1, 0);
    m_grid->ShowWindow(ShowsList() ? SW_SHOW : SW_HIDE);
    RebuildList();
    m_widths.assign(m_spec.fields.size(), 0);
    if (!m_columnsSet) SetupColumns(TRUE);
    FitColumns();
    Relayout(client.Width(), client.Height());
    m_recheck = TRUE;
    m_tick = kFirstTick;
    SetTimer(kColumnTimer, kColumnTimerMs);
    Invalidate();
    return;
  }
  m_topRow = m_selRow = 0;
  m_columnsSet = FALSE;
  m_grid->SetFirstRow(0);
  m_grid->SetSelRow(0);
  m_grid->SetRowCount(0);
  m_grid->RemoveAllColumns();
  if (m_textMap) m_textMap->Reset();
  KillTimer(kColumnTimer);
  OnListReset();
  if (m_quoteList != 0) m_pool.RemoveQuoteListWithData(m_quoteList);
  // Set to 0 so that the next activation adds a new subscription instead of updating the removed
  // one, and the destructor does not remove it twice.
  m_quoteList = 0;
}

void CTickSymbolGridWnd::RedrawNow() {
  m_columnsSet = FALSE;
  Refresh(TRUE);
}

void CTickSymbolGridWnd::EnableAutoRefresh(BOOL enable) { m_grid->EnableRefreshTimer(enable); }

// With a list on show there is nothing to draw, since the grid and the bar are windows that paint
// themselves. Otherwise both are hidden first so that they don't cover what DrawNoList draws.
void CTickSymbolGridWnd::OnDraw(CDC* dc) {
  if (ShowsList()) return;
  if (m_grid->GetSafeHwnd() != nullptr && m_grid->IsWindowVisible()) m_grid->ShowWindow(SW_HIDE);
  if (m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->IsWindowVisible()) m_scrollBar->ShowWindow(SW_HIDE);
  CRect client;
  GetClientRect(&client);
  DrawNoList(dc, client);
}

void CTickSymbolGridWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr) return;
  scale = std::max(scale, 1);
  CRect client;
  GetClientRect(&client);
  if (!ShowsList()) {
    DrawNoList(dc, CRect(0, 0, client.Width() * scale, client.Height() * scale));
    return;
  }
  if (m_grid->GetSafeHwnd() == nullptr) return;
  CRect mine, grid;
  GetWindowRect(&mine);
  m_grid->GetWindowRect(&grid);
  const CPoint origin = dc->GetViewportOrg();
  // Moves the origin to the grid's place within this window, in scaled units: a grid 20 pixels
  // below the top at scale 3 is painted 60 units down. The origin is put back before the scroll
  // bar, which gets its offset as arguments.
  dc->SetViewportOrg(origin.x + (grid.left - mine.left) * scale, origin.y + (grid.top - mine.top) * scale);
  m_grid->Paint(*dc);
  dc->SetViewportOrg(origin.x, origin.y);
  if (m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->IsWindowVisible()) {
    CRect bar;
    m_scrollBar->GetWindowRect(&bar);
    m_scrollBar->Printing(dc, scale, (bar.left - mine.left) * scale, (bar.top - mine.top) * scale);
  }
}

// ---- window -------------------------------------------------------------------------------------------------------

int CTickSymbolGridWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  if (m_grid->Create(this, CRect(0, 0, 0, 0), kGridId, ColumnCount()) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickSymbolGridWnd: the grid cannot be made");
    return -1;
  }
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickSymbolGridWnd: the scroll bar cannot be made");
    return -1;
  }
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  m_scrollBar->ShowWindow(SW_HIDE);
  m_textMap = std::make_unique<CFieldTextMap>();
  m_recheck = TRUE;
  m_tick = kFirstTick;
  SetTimer(kColumnTimer, kColumnTimerMs);
  return 0;
}

void CTickSymbolGridWnd::OnDestroy() {
  KillTimer(kColumnTimer);
  // The grid lets go of the buffer before its window is destroyed; the buffer and a remaining
  // subscription live on until the destructor.
  m_grid->SetSymbolList(nullptr, m_spec.kind, FALSE);
  if (m_grid->GetSafeHwnd() != nullptr) m_grid->DestroyWindow();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  CTickChildWnd::OnDestroy();
}

void CTickSymbolGridWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimized or empty window is ignored, as fitting to a width of 0 would lose the current
  // column widths.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  FitColumns();
  Relayout(cx, cy);
}

void CTickSymbolGridWnd::OnTimer(UINT_PTR id) {
  if (id != kColumnTimer) {
    CTickChildWnd::OnTimer(id);
    return;
  }
  ++m_tick;
  // Work is done on one tick in kColumnCheckEvery, and then only if something has asked for it
  // since the last check. A nonzero state of the map, as OnKvsNotify sets it, calls for a full new
  // layout; otherwise the noted texts are checked against the widths.
  if (m_tick % kColumnCheckEvery != 0 || !m_recheck) return;
  if (m_textMap == nullptr || m_textMap->GetState() != 0) {
    OnSettingsChanged();
    if (m_textMap) m_textMap->SetState(0);
  } else {
    CheckColumnWidths();
  }
  m_recheck = FALSE;
}

void CTickSymbolGridWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (GetModeData() == nullptr || m_list.empty()) {
    CTickChildWnd::OnKeyDown(ch, repeat, flags);
    return;
  }
  const int count = static_cast<int>(m_list.size());
  const int visible = VisibleRows();
  BOOL enter = FALSE;
  switch (ch) {
    case VK_RETURN:
      enter = TRUE;
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (ch == VK_PRIOR && m_selRow >= 0) m_selRow = std::max(0, m_selRow - visible);
      if (ch == VK_NEXT && m_selRow < count) m_selRow = std::min(count - 1, m_selRow + visible);
      // The selected row is tried as the top row and then clamped. With 30 rows, 10 visible and
      // row 25 selected, page down selects row 29, the top becomes 20 and the grid's selection is
      // row 9.
      m_topRow = m_selRow;
      ClampTopRow();
      SyncGridTop();
      m_scrollBar->SetScrollPos(m_topRow);
      break;
    case VK_UP:
      if (m_selRow >= 1) {
        const BOOL moved = m_grid->SelectPrevRow();
        // Changed before the scroll, because OnVScroll passes m_selRow on to the grid through
        // SyncGridTop. The scroll is needed just when the grid could not move its own selection
        // within the view.
        --m_selRow;
        if (!moved && m_grid->GetFirstRow() != 0) OnVScroll(SB_LINEUP, 0);
      }
      break;
    case VK_DOWN:
      if (m_selRow + 1 < count) {
        ++m_selRow;
        const BOOL moved = m_grid->SelectNextRow();
        if (!moved && NeedsScrollBar()) OnVScroll(SB_LINEDOWN, 0);
      }
      break;
    default:
      CTickChildWnd::OnKeyDown(ch, repeat, flags);
      return;
  }
  PassSelection(enter);
}

BOOL CTickSymbolGridWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
  // Takes whole wheel steps of 120 and leaves finer ones to the base class. A delta of 240 still
  // moves one page, since a single message is sent whatever the size.
  if (!NeedsScrollBar() || delta == 0 || delta % WHEEL_DELTA != 0) return CTickChildWnd::OnMouseWheel(flags, delta, point);
  SendMessage(WM_VSCROLL, delta < 0 ? SB_PAGEDOWN : SB_PAGEUP, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
  return TRUE;
}

BOOL CTickSymbolGridWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (GetModeData() != nullptr && header != nullptr && m_grid->GetSafeHwnd() != nullptr) {
    const UINT kind = static_cast<UINT>(wParam);
    if (kind == GRID_NOTIFY_HEADER_CLICK) m_grid->SortByColumn();
    // After the sort the selected item stands on another displayed row, so m_selRow is looked up
    // again before OnHeaderSorted runs.
    if (kind == kGridScrolled || kind == GRID_NOTIFY_HEADER_CLICK) FollowGridSelection();
    if (kind == GRID_NOTIFY_HEADER_CLICK) OnHeaderSorted();
    if (kind == GRID_NOTIFY_ROW_CLICK) SelectRow(static_cast<int>(header->code));
  }
  return CTickChildWnd::OnNotify(wParam, lParam, result);
}

// Finds the displayed row of the selected item: if a sort moves item 5 to the top, m_selRow
// becomes 0. Without a match it keeps its value.
void CTickSymbolGridWnd::FollowGridSelection() {
  for (int display = 0; display < static_cast<int>(m_list.size()); ++display)
    if (m_grid->GetRowItem(display) == m_grid->GetSelItem()) m_selRow = display;
}

BOOL CTickSymbolGridWnd::AsksItemsOn(int type, const std::string& /*id*/, int concerned) const {
  // Only a quote of the pane's own symbol may bring a new list (the listed symbols' quotes come far more often
  // and change nothing of it).
  return type == kHqsQuote && concerned != 0 ? TRUE : FALSE;
}

void CTickSymbolGridWnd::OnKvsNotify(int type, const char* buffer) {
  if (type != kTickKvsUpdate || buffer == nullptr) return;
  std::int32_t kind = 0;
  std::memcpy(&kind, buffer + kTickKvsKindOffset, sizeof kind);
  if (kind == kKvsRecheckKind) {
    m_recheck = TRUE;
    // Marks the map so that the next timer check lays everything out anew; nothing is measured
    // here.
    if (m_textMap) m_textMap->SetState(1);
  } else if (kind >= kKvsRepaintFirst && kind <= kKvsRepaintLast) {
    Invalidate();
  }
}

LRESULT CTickSymbolGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      // The position is the upper half of wParam and is read as signed, so it reaches 32767 at
      // most.
      OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_KVS_NOTIFY:
      OnKvsNotify(static_cast<int>(wParam), reinterpret_cast<const char*>(lParam));
      return 0;
    case tickrel::WM_CMDSVC_DONE:
      // The command service's end of a request: answered and otherwise ignored.
      return 1;
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}
