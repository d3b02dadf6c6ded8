/*
 * Shows the trades of a symbol list as rows spread over one or more grids standing side by side.
 * Trades enter through TakeTrade, either as one seed per symbol when BindList runs or one at a
 * time from the data notifications, and each is stored with its cell texts and colours already
 * made. The grids hold no data: they turn a row into an index of the view's trade vector and draw
 * what is stored there. CreateView must come first, since it sets the pane, the column codes and
 * the grids the rest relies on, and BindList then fills in the trades. Selection and scroll
 * position belong to the view, so the grids share them.
 */
#include "pages/panes/ZIVTradeView.h"

#include <algorithm>
#include <cstring>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/QuoteCell.h"
#include "data/StockList.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVMonitorView.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The width of a column in characters of the digit font, by what it shows.
constexpr int kNameChars = 7;
constexpr int kNameWideBytes = 10;
constexpr int kSymbolChars = 8;
constexpr int kTimeChars = 8;
constexpr int kValueChars = 7;
constexpr int kCellMargin = 3;
constexpr int kFallbackFontHeight = 14;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// The font of the grids: the mode's digit font.
constexpr int kDigitFont = kFontKindDigit;

// The stand-in under the monitor grid's name; a real class registered first keeps it.
const CRuntimeClass kStandIns[] = {
    {kZIVViewMonitor, &CZIVMonitorView::CreateNewObject, &CObject::GetThisClass},
};

// Splits a count of seconds into a clock time: 34205 gives 09:30:05. A missing or negative value
// gives an empty cell.
std::string TimeText(int seconds) {
  if (seconds == kMissingInt || seconds < 0) return std::string();
  return StrFormat("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds / kSecondsPerMinute % kSecondsPerMinute,
                   seconds % kSecondsPerMinute);
}

bool IsTextColumn(int code) { return code == kZIVCodeSymbolID || code == kZIVCodeName; }

}  // namespace

// ---- the grids ------------------------------------------------------------------------------------------------

int CZIVTradeGrid::TradeOfRow(int row) {
  // The rows run on from one grid to the next. With first row 5 and 20 rows per grid, row 3 of the
  // second grid (index 1) is position 5 + 20 + 3 = 28.
  const int position = m_view->GetFirstRow() + m_index * m_view->RowsPerGrid() + row;
  if (position < 0 || position >= m_view->GetRowCount()) return -1;
  const int trade = m_view->TradeAt(position);
  return trade >= 0 && trade < static_cast<int>(m_view->GetTrades().size()) ? trade : -1;
}

int CZIVTradeGrid::GetFontHeight() {
  // Without the mode's font (no font manager yet) the rows keep a readable height.
  CFontRef font = m_view->GetFont();
  return font && font->GetHeight() > 0 ? font->GetHeight() : kFallbackFontHeight;
}

void CZIVTradeGrid::DrawBackground(CDC& dc, const CRect& rect) {
  CColorSet* colors = m_view->GetPane()->GetColorSet();
  dc.FillSolidRect(rect, colors != nullptr ? colors->GetColor(kZIVClrBackground) : RGB(0, 0, 0));
}

void CZIVTradeGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = m_view->GetPane()->GetColorSet();
  CFontRef font = m_view->GetFont();
  if (colors == nullptr || !font) return;
  dc.FillSolidRect(rect, colors->GetColor(kZIVClrHeaderBack));
  dc.Draw3dRect(rect, colors->GetColor(kZIVClrGridLine), colors->GetColor(kZIVClrGridLine));
  CGridColumn info;
  if (!GetColumnInfo(column, &info)) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kZIVClrHeaderText));
  CRect text = rect;
  dc.DrawText(info.title, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SelectObject(old);
}

void CZIVTradeGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  const int trade = TradeOfRow(row);
  CColorSet* colors = m_view->GetPane()->GetColorSet();
  CFontRef font = m_view->GetFont();
  // A row without a trade draws nothing here, so the grid's background shows through.
  if (trade < 0 || colors == nullptr || !font) return;
  const CZIVTradeView::Trade& t = m_view->GetTrades()[static_cast<size_t>(trade)];
  // The bound is the trade's own cell count, because the cells were made when the trade was taken
  // and not when it is drawn.
  if (column < 0 || column >= static_cast<int>(t.cells.size())) return;
  if (trade == m_view->GetSelected()) dc.FillSolidRect(rect, colors->GetColor(kZIVClrSelectBack));
  const int code = m_view->GetColumnCode(column);
  COLORREF colour = t.colours[static_cast<size_t>(column)];
  // The time takes the trade's direction, as the price beside it does.
  if (ZIVColumnField(m_view->GetPane()->GetZIVModeData(), code) == kTickFieldTime && t.direction != 0)
    colour = colors->GetColor(t.direction > 0 ? kZIVClrUp : kZIVClrDown);
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colour);
  CRect text = rect;
  text.DeflateRect(kCellMargin, 0);
  dc.DrawText(t.cells[static_cast<size_t>(column)], text,
              (IsTextColumn(code) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE);
  dc.SelectObject(old);
}

void CZIVTradeGrid::OnLButtonDown(UINT flags, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  // A click on a row without a trade passes -1 to Select and so clears the selection.
  if (HitTest(point.x, point.y, &row, &column, &cell)) m_view->Select(TradeOfRow(row));
  CGrid::OnLButtonDown(flags, point);
}

void CZIVTradeGrid::OnRButtonUp(UINT, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  const int trade = HitTest(point.x, point.y, &row, &column, &cell) ? TradeOfRow(row) : -1;
  CPoint screen = point;
  ClientToScreen(GetSafeHwnd(), &screen);
  // Away from a trade the pane's own menu opens; on a trade its symbol's menu does, after the row
  // is selected.
  if (trade < 0) {
    m_view->GetPane()->OnPaneContextMenu(screen);
    return;
  }
  m_view->Select(trade);
  m_view->GetPane()->ShowListSymbolMenu(screen, m_view->GetTrades()[static_cast<size_t>(trade)].entry);
}

// ---- the view -------------------------------------------------------------------------------------------------

CZIVTradeView::~CZIVTradeView() { DestroyView(); }

void CZIVTradeView::RegisterStandIns() {
  // The registry is handed the address of each entry, which is why the table has static storage
  // and is not a local.
  for (const CRuntimeClass& cls : kStandIns) CRuntimeClass::Register(&cls);
}

CZIVTradeGrid* CZIVTradeView::GetGrid(int index) const {
  return index >= 0 && index < GetGridCount() ? m_grids[static_cast<size_t>(index)].get() : nullptr;
}

// Beyond the last column the answer is kZIVMissing, the same end mark BuildColumns looks for when
// it asks the pane.
int CZIVTradeView::GetColumnCode(int column) const {
  return column >= 0 && column < GetColumnCount() ? m_codes[static_cast<size_t>(column)] : kZIVMissing;
}

// The result is empty without a pane or settings, so callers test it before use.
CFontRef CZIVTradeView::GetFont() const {
  ZIVModeData* data = m_pane != nullptr ? m_pane->GetZIVModeData() : nullptr;
  return data != nullptr ? data->GetFontRef(kDigitFont) : CFontRef();
}

// At least 1 once grids exist: with 0, TradeOfRow would start all the grids at the same position
// and repeat the same trades.
int CZIVTradeView::RowsPerGrid() { return m_grids.empty() ? 0 : std::max(1, m_grids.front()->GetVisibleRowCount(0)); }

BOOL CZIVTradeView::CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect&, int columns) {
  // Makes a second call possible: the old grids and trades go before new ones are built.
  DestroyView();
  if (pane == nullptr) return FALSE;
  m_pane = pane;
  m_view = view;
  // Must follow the assignment of m_pane, which it reads, and precede OnFontsChanged, which makes
  // the grid columns from the codes.
  BuildColumns();
  const int count = std::clamp(columns, kZIVMinColumns, kZIVMaxColumns);
  for (int i = 0; i < count; ++i) {
    auto grid = std::make_unique<CZIVTradeGrid>(this, i);
    // The grids start with an empty rectangle and get their place from LayOut below. If one fails,
    // those already made stay in m_grids until DestroyView.
    if (!grid->Create(pane, CRect(), kZIVGridFirstId + static_cast<UINT>(i))) return FALSE;
    m_grids.push_back(std::move(grid));
  }
  OnFontsChanged();
  LayOut(view);
  return TRUE;
}

void CZIVTradeView::DestroyView() {
  for (auto& grid : m_grids)
    if (grid->GetSafeHwnd() != nullptr) grid->DestroyWindow();
  m_grids.clear();
  m_trades.clear();
  // The version moves with each change of m_trades, here as in BindList and TakeTrade.
  ++m_version;
  m_lastVolume.clear();
  m_selected = -1;
  m_firstRow = 0;
}

void CZIVTradeView::BuildColumns() {
  m_codes.clear();
  for (int column = 0;; ++column) {
    const int code = m_pane->GetColumnCode(column);
    if (code == kZIVMissing) break;
    m_codes.push_back(code);
  }
}

// Rebuilds the columns of each grid, since their widths are measured in digit widths. With a digit
// width of 7 the time column is 8 * 7 + 2 * 3 = 62 wide. Without a font a digit counts as 8.
void CZIVTradeView::OnFontsChanged() {
  CFontRef font = GetFont();
  const int digit = font ? std::max(1, font->GetDigitWidth()) : 8;
  for (auto& grid : m_grids) {
    grid->RemoveAllColumns();
    for (int code : m_codes) {
      const int field = ZIVColumnField(m_pane->GetZIVModeData(), code);
      const int chars = code == kZIVCodeName       ? kNameChars
                        : code == kZIVCodeSymbolID ? kSymbolChars
                        : field == kTickFieldTime  ? kTimeChars
                                                   : kValueChars;
      int width = chars * digit;
      // A name of five double-byte characters shows whole.
      if (code == kZIVCodeName && font) width = std::max(width, kNameWideBytes * font->GetChineseWidth());
      grid->AddColumn(m_pane->GetColumnTitle(code), width + 2 * kCellMargin);
    }
    grid->UpdateLayout();
  }
  Repaint();
}

void CZIVTradeView::OnColorsChanged() { Repaint(); }

void CZIVTradeView::Reload(const CRect& view, const CRect&) {
  LayOut(view);
  // The identifier is ignored by BindList, which reads the list from the pane, so an empty one is
  // enough. Selection and scroll position start afresh.
  BindList(CListID());
}

void CZIVTradeView::MoveView(const CRect& client, const CRect& title, int) {
  CRect view = client;
  // The view begins under the title strip, or at the client's top when the strip is empty. The
  // minimum keeps the top from passing the bottom in a pane lower than its title, which would give
  // a negative height.
  view.top = std::min(client.bottom, title.IsRectEmpty() ? client.top : title.bottom);
  LayOut(view);
}

void CZIVTradeView::LayOut(const CRect& view) {
  m_view = view;
  const int count = GetGridCount();
  if (count == 0) return;
  const int width = view.Width() / count;
  for (int i = 0; i < count; ++i) {
    const int left = view.left + i * width;
    // The last grid takes the remainder of the division: a width of 100 over three grids gives 33,
    // 33 and 34.
    const int right = i == count - 1 ? view.right : left + width;
    m_grids[static_cast<size_t>(i)]->MoveWindow(left, view.top, std::max(0, right - left), view.Height(), TRUE);
  }
}

// Starts the trade store again from the pane's bound list. Forgetting the last volumes matters as
// much as clearing the trades: otherwise TakeTrade would take a symbol with an unchanged volume as
// already shown and skip it. Seeds are appended, so they stand in list order and not by time.
// Without a list the view is left empty.
void CZIVTradeView::BindList(const CListID&) {
  m_trades.clear();
  ++m_version;
  m_lastVolume.clear();
  m_selected = -1;
  m_firstRow = 0;
  CStockList* list = m_pane != nullptr ? m_pane->GetBoundList() : nullptr;
  if (list != nullptr) {
    // Every symbol's last trade of the day so far, so the view opens with the list's latest trades.
    for (int entry = 0; entry < list->GetCount(); ++entry) {
      std::string symbol;
      if (list->GetSymbolID(entry, symbol, FALSE)) TakeTrade(symbol, entry, TRUE);
    }
  }
  Repaint();
}

// Makes the texts and colours once, from the quote as it stands now, so an older row keeps its
// values while the symbol's quote moves on. Each code adds exactly one text and one colour, even
// an empty one, which keeps both vectors in step with m_codes.
CZIVTradeView::Trade CZIVTradeView::MakeTrade(const std::string& symbol, int entry, CStockKey& key) const {
  Trade trade;
  trade.symbol = symbol;
  trade.entry = entry;
  const int change = key.GetField(kFieldChange);
  // The sign of the change field: missing or 0 gives 0, otherwise 1 or -1. DrawCell colours the
  // time by it.
  trade.direction = change == kMissingInt || change == 0 ? 0 : change > 0 ? 1 : -1;
  CColorSet* colors = m_pane->GetColorSet();
  const COLORREF plain = colors != nullptr ? colors->GetColor(kZIVClrText) : RGB(255, 255, 255);
  for (int code : m_codes) {
    const int field = ZIVColumnField(m_pane->GetZIVModeData(), code);
    std::string text;
    COLORREF colour = plain;
    if (field == kFieldSymbolID) {
      text = symbol;
    } else if (field == kTickFieldTime) {
      text = TimeText(key.GetField(field));
    } else if (field != kZIVMissing && field > 0) {
      // The quote cells' own text and colour of the field, as the quote tables show it.
      int value = 0;
      GetTickQuoteCellText(m_pane, nullptr, &key, nullptr, nullptr, CFontRef(), 0, field, text, colour, value, colors,
                           nullptr);
      // A name the quote cell leaves empty is read straight from the key.
      if (code == kZIVCodeName && text.empty()) key.GetFieldString(kFieldName, text, 0);
    }
    trade.cells.push_back(text);
    trade.colours.push_back(colour);
  }
  return trade;
}

// Adds a trade if the symbol's day volume differs from the last one seen, and tells whether it
// did. After 1200, another 1200 is refused, while 1500 and a fall to 300 are both taken. This also
// filters out notifications in which something other than the volume changed. Several trades
// between two calls make one row, as just the latest quote is read.
BOOL CZIVTradeView::TakeTrade(const std::string& symbol, int entry, BOOL seed) {
  CStockKey* key = m_pane->GetPool().GetPoolStockKey(symbol);
  if (key == nullptr) return FALSE;
  // The key is refreshed first, as the volume and all the cells are read from it.
  key->UpdateQuote();
  const int volume = key->GetField(kFieldTotalVolume);
  // No volume yet means no trade; nothing is remembered, so the first real volume is still taken.
  if (volume == kMissingInt || volume <= 0) return FALSE;
  // A new day volume is a trade; a smaller one a new trading day, whose first trade it is.
  auto seen = m_lastVolume.find(symbol);
  if (seen != m_lastVolume.end() && seen->second == volume) return FALSE;
  m_lastVolume[symbol] = volume;
  Trade trade = MakeTrade(symbol, entry, *key);
  ++m_version;
  // Seeds go to the end in list order, live trades to the front so that the newest is on top.
  if (seed) {
    m_trades.push_back(std::move(trade));
  } else {
    m_trades.insert(m_trades.begin(), std::move(trade));
    // The insertion moves each older trade down by one, so index 2 becomes 3 and the same trade
    // stays selected.
    if (m_selected >= 0) ++m_selected;
  }
  // Cuts from the end: the oldest rows when live trades arrive, the later list entries while
  // seeding.
  if (static_cast<int>(m_trades.size()) > kZIVMaxTrades) m_trades.resize(kZIVMaxTrades);
  // The selected trade may just have been cut off; GetSelectedSymbols indexes with this value
  // unchecked.
  if (m_selected >= static_cast<int>(m_trades.size())) m_selected = -1;
  return TRUE;
}

// Returns 1 for a notification that concerns the list, even when it adds no trade, and 0 for one
// that does not.
int CZIVTradeView::OnDataNotify(int type, const void* payload) {
  if (m_pane == nullptr || payload == nullptr) return 0;
  if (m_pane->GetBoundList() == nullptr) return 0;
  // Nothing to do here, as the pane answers such a change by rebuilding its views.
  if (ZIVPaneWnd::IsListChangeNotify(type)) return 1;
  // Comes before the payload is read as text, because only a quote or tick notification for a
  // listed symbol is known to begin with its identifier.
  const int entry = m_pane->FindTradeEntry(type, payload);
  if (entry < 0) return 0;
  const char* text = static_cast<const char*>(payload);
  // The length is bounded because an identifier that fills its field need not end in a zero byte.
  const std::string symbol(text, strnlen(text, kZIVPayloadIdBytes));
  if (TakeTrade(symbol, entry, FALSE)) Repaint();
  return 1;
}

BOOL CZIVTradeView::NeedsVScroll(int height) { return GetVisibleRows(height) <= GetLastRow(); }

int CZIVTradeView::GetVisibleRows(int height) {
  return m_grids.empty() ? 0 : m_grids.front()->GetVisibleRowCount(height);
}

std::string CZIVTradeView::GetRowSymbol(int row) {
  if (row < 0 || row >= GetRowCount()) return std::string();
  const int trade = TradeAt(row);
  return trade >= 0 && trade < static_cast<int>(m_trades.size()) ? m_trades[static_cast<size_t>(trade)].symbol
                                                                  : std::string();
}

void CZIVTradeView::SetFirstRow(int row) {
  // Only the lower end is limited. Positions past the last trade give -1 in TradeOfRow, so those
  // rows stay blank.
  m_firstRow = std::max(0, row);
  Repaint();
}

void CZIVTradeView::Repaint() {
  // A request made while frozen is dropped, not queued; Freeze repaints once on release to make up
  // for it. Trades are still collected meanwhile.
  if (m_frozen) return;
  for (auto& grid : m_grids) grid->Invalidate(FALSE);
  // The title strip shows the number of trades, so it is redrawn along with the grids.
  if (m_pane != nullptr && m_pane->GetSafeHwnd() != nullptr) m_pane->InvalidateRect(&m_pane->GetTitleRect(), FALSE);
}

// Returns the former state, so a caller can put it back and leave an outer freeze in force.
BOOL CZIVTradeView::Freeze(BOOL freeze) {
  const BOOL previous = m_frozen;
  m_frozen = freeze;
  if (!freeze && previous) Repaint();
  return previous;
}

void CZIVTradeView::Select(int trade) {
  // An index outside the trades, -1 included, clears the selection.
  m_selected = trade >= 0 && trade < static_cast<int>(m_trades.size()) ? trade : -1;
  Repaint();
}

int CZIVTradeView::GetSelectedSymbols(std::string& symbols) {
  symbols.clear();
  if (m_selected < 0) return 0;
  // Needs no range check: m_selected is either -1 or a valid index, which Select, TakeTrade and
  // the places that clear the trades maintain.
  symbols = m_trades[static_cast<size_t>(m_selected)].symbol;
  return 1;
}

void CZIVTradeView::DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) {
  // The pane is used without a test, so the title can be drawn only after CreateView has set it.
  CColorSet* colors = m_pane->GetColorSet();
  if (dc == nullptr || !font || colors == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colors->GetColor(kZIVClrText));
  CRect text = title;
  const std::string line = FormatResource(LoadString(kIdsZIVTitleTrades),
                                          {m_pane->GetTitle(TRUE), std::to_string(m_trades.size())});
  dc->DrawText(line, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc->SelectObject(old);
}

void CZIVTradeView::Print(CDC* dc, int scale) {
  if (dc == nullptr) return;
  // The pane does the printing because it knows each grid's place within it; the view only
  // supplies its grids from left to right.
  for (auto& grid : m_grids) m_pane->PrintGrid(*dc, *grid, scale);
}
