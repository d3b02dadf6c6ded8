/*
 * Shows the signals of a CSignalPaneWnd as a scrolled grid, with tips, a hover underline on stock
 * names, and clicks passed to the pane. Rows live in m_buffer, and screen row r shows item
 * m_topRow + r. A column is a position in the mode data's field order; the field number found
 * there picks the title, text and colour, so the two must not be mixed up. Tab 0 lists all sources
 * and tab n the source n - 1. After a change of rows or tab come CalcColumnRects,
 * UpdateScrollState and Invalidate, because default widths are measured on the buffer's texts.
 */
#include "alerts/SignalScrollGrid.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "alerts/AlertConstants.h"
#include "alerts/SignalConstants.h"
#include "alerts/SignalItemTexts.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalPaneWnd.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTip.h"

using namespace signalpane;

namespace {

// The samples a field's default width is measured on: in the digit font, then in the text font.
struct FieldSample {
  // Null where a field is not measured in that font. TextWidth takes a std::string, which cannot
  // be made from null, so SampleWidth handles fields 0, 1 and 7 before it reads both samples.
  const char* digits;
  const char* text;
};
// Indexed by field number, not by column position, so a reordering by the user leaves this table
// valid.
constexpr FieldSample kSamples[kFieldCount] = {{"99:99:990", nullptr}, {nullptr, "股票名.(8888)"},
                                               {"0000.00", "成交..."},   {"+00.00", "漲跌..."},
                                               {"-00.000", "漲幅%..."},  {"9999.", "單量..."},
                                               {"999999.", "總量..."},   {nullptr, "訊息訊息"}};
constexpr const char* kMeasureChar = "國";
// One full-width character and an ellipsis: a cell narrower than this cannot show a character and
// its dots, so the drawing code falls back to the dots alone.
constexpr const char* kNarrowProbe = "國...";
constexpr const char* kEllipsis = "...";
// This and the two below are field numbers; PositionOfField gives the column where such a field
// stands.
constexpr int kColumnOfName = 1;
constexpr int kColumnOfSignal = 7;
constexpr int kColumnOfRatio = 4;
// A tip's tool: row * 1000 + column; its text wraps at 500 pixels.
constexpr int kTipRowStride = 1000;
constexpr int kTipMaxWidth = 500;
// Room beside a sample's text: the cell's text is drawn inset from its edges.
constexpr int kSamplePadding = 6;
// The hover underline: a line this high, this far above the cell's bottom.
constexpr int kUnderlineHeight = 1;
constexpr int kUnderlineLift = 2;

// Alignment goes with the position on screen, not with the field shown there: the first two
// columns and the last are left-aligned.
bool IsRightAligned(int position) { return position >= 2 && position <= 6; }

// A missing font or an empty text measures 0, which GetDefaultWidth passes on as "no width"
// without padding.
int TextWidth(CFontRef& font, const std::string& text) {
  if (!font || text.empty()) return 0;
  CDC dc;
  return static_cast<int>(font->CalcTextSize(&dc, text.c_str()).cx);
}

}  // namespace

CSignalScrollGrid::CSignalScrollGrid() = default;

CSignalScrollGrid::~CSignalScrollGrid() {
  if (m_toolTip) m_toolTip->Destroy();
}

// Returns 0 when the grid and its child controls are made and -1 at the first one that fails.
// m_pane is set first so that it is already there for whatever runs while the window is created.
int CSignalScrollGrid::Create(CSignalPaneWnd* pane, const CRect& rect, UINT id) {
  m_pane = pane;
  if (!CGrid::Create(pane, rect, id)) return -1;
  // Made hidden: the pane shows a scroll bar and a jump button of its own beside the grid.
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (!m_scrollBar->Create(WS_CHILD, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalScrollGrid: the scroll bar cannot be made");
    return -1;
  }
  if (const CColorSet* colors = GetWndColorSet(this)) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  m_jump = std::make_unique<CKVIconButton>();
  if (!m_jump->Create(std::string(), WS_CHILD | BS_CENTER, CRect(), this, kJumpButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalScrollGrid: the jump button cannot be made");
    return -1;
  }
  // Hidden for good: a child not told so would show with the grid.
  m_scrollBar->ShowWindow(SW_HIDE);
  m_jump->ShowWindow(SW_HIDE);
  EnableColumnResize(TRUE);
  SetFixedColumnCount(kFixedColumns);
  // A row's tip: each shown column's title and value; the tool is the row's cell (row * 1000 + column).
  auto tip = std::make_unique<CToolTipCtrl>();
  if (!tip->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSignalScrollGrid: the tool tip cannot be made");
    return -1;
  }
  // The tool number is built from the screen row, so row 3, column 2 gives 3002 and the text
  // handler gets row 3 back by dividing by 1000. Rows below the last item give -1 and show no tip.
  tip->SetHitTest([this](CPoint point, CRect* cell) {
    int row = -1, column = -1;
    CRect hit;
    if (!HitTest(point.x, point.y, &row, &column, &hit) || row < 0 || m_topRow + row >= m_buffer.GetItemCount())
      return -1;
    if (cell != nullptr) *cell = hit;
    return row * kTipRowStride + column;
  });
  tip->SetNeedTextHandler([this](UINT tool, CPoint) { return GetRowToolTip(static_cast<int>(tool) / kTipRowStride); });
  tip->SetMaxTipWidth(kTipMaxWidth);
  m_toolTip = std::move(tip);
  return 0;
}

CSignalModeData* CSignalScrollGrid::GetModeData() const { return m_pane != nullptr ? m_pane->GetSignalModeData() : nullptr; }

// Takes the window's own colour set, then the general one. With neither, the background is black
// and everything else light grey, so text stays readable.
COLORREF CSignalScrollGrid::Color(int index) const {
  const CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) colors = GetColorSet();
  return colors != nullptr ? colors->GetColor(index) : (index == kClrBackground ? RGB(0, 0, 0) : RGB(192, 192, 192));
}

void CSignalScrollGrid::BindModeData() { m_buffer.SetModeData(GetModeData()); }

// The buffer is filled before the columns are built because the name and signal columns are
// measured on its widest texts. The row height comes before the scroll state, which counts visible
// rows with it.
void CSignalScrollGrid::Initialize(const std::vector<std::string>* sources) {
  BindModeData();
  m_buffer.SetSourceList(sources);
  m_buffer.Rebuild(0);
  BuildColumns();
  MeasureRowHeight();
  CalcColumnRects();
  UpdateScrollState();
  Invalidate(FALSE);
}

// Sets the tab and the buffer's filter only. The rows are not rebuilt and nothing is repainted;
// ShowSourceTab does that as well.
void CSignalScrollGrid::SetSourceTab(int tab) {
  m_sourceTab = tab;
  m_buffer.SetSourceFilter(tab);
}

// The columns are laid out again because the signal column is shown only on tab 0 and because each
// tab may have stored widths of its own.
void CSignalScrollGrid::ShowSourceTab(int tab) {
  SetSourceTab(tab);
  m_buffer.Rebuild(tab);
  m_topRow = 0;
  CalcColumnRects();
  UpdateScrollState();
  Invalidate(FALSE);
}

// Empties the grid and detaches it from the source list; Initialize binds a list again. The
// selected tab is kept.
void CSignalScrollGrid::Reset() {
  m_buffer.ClearItems();
  m_buffer.SetSourceList(nullptr);
  m_topRow = 0;
  BuildColumns();
  CalcColumnRects();
  UpdateScrollState();
  Invalidate(FALSE);
}

// Unlike Reset, this keeps the source list and refills the rows for the current tab. The columns
// are built after the refill so that they are measured on the new texts.
void CSignalScrollGrid::ReloadRows() {
  m_buffer.ClearItems();
  m_buffer.Rebuild(m_sourceTab);
  m_topRow = 0;
  BuildColumns();
  CalcColumnRects();
  UpdateScrollState();
  Invalidate(FALSE);
}

// For a changed font. CalcColumnRects also measures the default widths anew, but a tab with stored
// widths keeps those.
void CSignalScrollGrid::RemeasureRows() {
  MeasureRowHeight();
  CalcColumnRects();
  UpdateScrollState();
  Invalidate(FALSE);
}

BOOL CSignalScrollGrid::TakeSourceTicks(int source, int lastIndex, int frequency) {
  const size_t widest = m_buffer.GetWidestText().size();
  const BOOL taken = m_buffer.OnSourceTicks(source, lastIndex, frequency);
  // The name column's default width follows the buffer's widest text, so the columns are laid out
  // again only when that text's length changes.
  if (m_buffer.GetWidestText().size() != widest) CalcColumnRects();
  return taken;
}

// Call it after the buffer holds the new row, since the scroll state reads the item count. Source
// 2 concerns tabs 0 and 3; on another tab nothing happens and the result is FALSE.
BOOL CSignalScrollGrid::OnNewRows(int source) {
  if (m_sourceTab != 0 && m_sourceTab != source + 1) return FALSE;
  // A reader scrolled down keeps the rows in view: the new row arrived above them.
  if (m_topRow != 0) ++m_topRow;
  UpdateScrollState();
  // A reader scrolled down on a single source's tab still sees the same rows, so no repaint is
  // asked for there.
  if (m_topRow == 0 || m_sourceTab == 0) Invalidate(FALSE);
  return TRUE;
}

void CSignalScrollGrid::OnSourceNotify(const std::vector<int>& sources, int frequency, int type) {
  bool shownLast = false;
  for (int c : sources) {
    // Done for a source the current tab does not show, too; only the reload of its rows depends on
    // the tab.
    m_buffer.RefreshSource(c, frequency);
    shownLast = m_sourceTab == 0 || m_sourceTab == c + 1;
    if (shownLast) m_buffer.ReloadSource(c, type);
  }
  if (!shownLast) return;
  CalcColumnRects();
  UpdateScrollState();
  Invalidate(FALSE);
}

int CSignalScrollGrid::GetVisibleRows() { return GetVisibleRowCount(ClientHeight()); }

BOOL CSignalScrollGrid::NeedsVScroll() { return m_buffer.GetItemCount() > GetVisibleRows() ? TRUE : FALSE; }

// Compares the shown columns with the pane's client width, not the grid's own. Columns that fit
// exactly do not count as overflowing.
BOOL CSignalScrollGrid::ColumnsOverflow() {
  int sum = 0;
  for (int c = 0; c < GetColumnCount(); ++c)
    if (IsColumnShown(c)) sum += m_columns[c].width;
  CRect client;
  if (m_pane != nullptr) m_pane->GetClientRect(&client);
  // The side controls take width only when there are more rows than fit and the pane is not in
  // bare full screen.
  const int room = client.Width() - (NeedsVScroll() && !(m_pane != nullptr && m_pane->IsBareFullScreen()) ? kSideControlWidth : 0);
  return sum > room ? TRUE : FALSE;
}

// Pulls the top row back so that the last page is full: with 20 items, 8 visible and top 15, the
// result is 20 - 8 = 12. When all items fit, the top row comes back unchanged, and
// UpdateScrollState sets it to 0 in that case.
int CSignalScrollGrid::ClampedTopRow(int items, int visible, int top) {
  const int maximum = std::max(items - 1, 0);
  return maximum >= visible && maximum + 1 < visible + top ? maximum - visible + 1 : top;
}

void CSignalScrollGrid::UpdateScrollState() {
  if (m_pane != nullptr) m_pane->OnGridLayoutChanged();
  // Without scrolling the list must start at item 0, or a top row left from a longer list would
  // hide the first items.
  if (!NeedsVScroll() || (m_pane != nullptr && m_pane->IsBareFullScreen()))
    m_topRow = 0;
  else
    UpdateGridScrollBar();
}

void CSignalScrollGrid::UpdateGridScrollBar() {
  const int n = m_buffer.GetItemCount();
  const int v = GetVisibleRows();
  m_topRow = ClampedTopRow(n, v, m_topRow);
  if (!m_scrollBar) return;
  // The range ends at the last item's index and the page is the visible rows. With 20 items and 8
  // visible that is 0 to 19 with a page of 8, so the last useful position is 12, the same limit
  // ClampedTopRow keeps.
  m_scrollBar->SetScrollRange(0, std::max(n - 1, 0), FALSE);
  m_scrollBar->SetPageSize(v, FALSE);
  m_scrollBar->SetScrollPos(m_topRow, TRUE);
}

void CSignalScrollGrid::OnColorsChanged() {
  if (const CColorSet* colors = GetWndColorSet(this))
    if (m_scrollBar) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  Invalidate(FALSE);
}

// Translates a key into a code of Scroll. FALSE means the key is not a scrolling key and nothing
// moved.
BOOL CSignalScrollGrid::OnScrollKey(UINT key) {
  int code = 0;
  switch (key) {
    case VK_PRIOR: code = 3; break;
    case VK_NEXT: code = 4; break;
    case VK_END: code = 12; break;
    case VK_HOME: code = 11; break;
    case VK_UP: code = 1; break;
    case VK_DOWN: code = 2; break;
    default: return FALSE;
  }
  Scroll(code, 0);
  return TRUE;
}

void CSignalScrollGrid::OnVScrollCode(UINT code, int position) {
  // SB_LINEUP .. SB_THUMBTRACK: the scroll bar's lines, pages and thumb.
  constexpr int kCodes[] = {7, 8, 5, 6, 9, 9};
  // Codes after SB_THUMBTRACK, such as SB_ENDSCROLL, have no entry and are ignored.
  if (code < std::size(kCodes)) Scroll(kCodes[code], position);
}

// Moves m_topRow and repaints, but leaves the scroll bars alone: WindowProc calls
// UpdateGridScrollBar afterwards, which also clamps the result. Codes 1 to 4 come from the keys, 5
// to 9 from the scroll bar, 11 and 12 mean the first and last page. Only code 9 reads the
// position.
void CSignalScrollGrid::Scroll(int code, int position) {
  if (m_pane == nullptr) return;
  const int v = GetVisibleRows();
  const int n = m_buffer.GetItemCount();
  switch (code) {
    case 1:
    case 7:
      if (m_topRow != 0) --m_topRow;
      break;
    case 2:
    case 8:
      // Stops when the last item stands on the bottom row.
      if (m_topRow + v < n) ++m_topRow;
      break;
    case 3:
      // The page keys count from the cursor row, not from the top row: with the cursor at 10 and 8
      // visible rows, both become 2.
      m_cursorRow = m_topRow = std::max(0, m_cursorRow - v);
      break;
    case 4: {
      const int b = m_cursorRow + v;
      // Less than a full page would remain below the target. With 20 items, 8 visible and the
      // cursor at 10, b is 18, so the top row stops at 12 and the cursor goes to 18; from 13, b is
      // 21 and the cursor ends on 19. From 4, b is 12, a full page remains and both become 12.
      if (n - b < v) {
        if (n < v) {
          m_topRow = 0;
          m_cursorRow = n - 1;
        } else {
          m_topRow = n - v;
          m_cursorRow = b >= n ? n - 1 : b;
        }
      } else {
        m_topRow = m_cursorRow = b;
      }
      break;
    }
    case 5:
      m_topRow = std::max(0, m_topRow - v);
      break;
    case 6:
      // The scroll bar's page moves the top row only. With 20 items and 8 visible, top 3 goes to
      // 11, while top 5 has only 7 rows left below its page and goes to 12.
      if (n - m_topRow - v < v)
        m_topRow = n < v ? 0 : n - v;
      else
        m_topRow += v;
      break;
    case 9: {
      if (position < 0) break;
      int top = position > n ? n - m_cursorRow : position;
      if (top < 0) top = 0;
      // Keeps the last page full: a thumb position of 15 with 20 items and 8 visible rows becomes
      // 12.
      if (n - v > 0 && top > n - v) top = n - v;
      m_topRow = top;
      break;
    }
    case 11:
      m_topRow = 0;
      break;
    case 12:
      if (n > 0) m_topRow = std::max(0, n - v);
      break;
    default:
      break;
  }
  Invalidate(FALSE);
}

// A width of 0 stays 0, so that a missing font or missing mode data does not leave a column of
// bare padding.
int CSignalScrollGrid::GetDefaultWidth(int field) {
  const int width = SampleWidth(field);
  return width > 0 ? width + kSamplePadding : 0;
}

int CSignalScrollGrid::SampleWidth(int field) {
  CSignalModeData* data = GetModeData();
  if (data == nullptr || field < 0 || field >= kFieldCount) return 0;
  CFontRef text = data->GetFontRef(0);
  CFontRef digits = data->GetFontRef(1);
  if (field == kColumnOfName)
    return TextWidth(text, m_buffer.GetWidestText().empty() ? kSamples[field].text : m_buffer.GetWidestText());
  if (field == kColumnOfSignal)
    return TextWidth(text, m_widestSourceName.empty() ? kSamples[field].text : m_widestSourceName);
  if (field == 0) return TextWidth(digits, kSamples[0].digits);
  // The wider of the two samples wins, so the column has room for a value in the digit font as
  // well as for the sample in the text font.
  return std::max(TextWidth(digits, kSamples[field].digits), TextWidth(text, kSamples[field].text));
}

void CSignalScrollGrid::BuildColumns() {
  // Read before the columns are added, because GetDefaultWidth measures the signal column on this
  // kept name. It is refreshed only here, so new source names need BuildColumns, not just
  // CalcColumnRects.
  m_widestSourceName = m_buffer.GetWidestSourceName();
  RemoveAllColumns();
  CSignalModeData* data = GetModeData();
  if (data == nullptr) return;
  for (int p = 0; p < kFieldCount && p < static_cast<int>(data->GetAllFieldSort().size()); ++p) {
    const int field = static_cast<int>(data->GetAllFieldSort()[static_cast<size_t>(p)]);
    // Column p carries field order[p]; the title's resource id counts by field, so titles move
    // with their fields.
    AddColumn(LoadString(IDS_SIGNAL_COLUMN_BASE + static_cast<UINT>(field)), GetDefaultWidth(field), TRUE);
  }
}

// Gives the position even when that column is hidden at present, and -1 when the field is not in
// the order or there is no mode data.
int CSignalScrollGrid::PositionOfField(int field) const {
  CSignalModeData* data = GetModeData();
  if (data == nullptr) return -1;
  const auto& order = data->GetAllFieldSort();
  for (size_t p = 0; p < order.size(); ++p)
    if (static_cast<int>(order[p]) == field) return static_cast<int>(p);
  return -1;
}

bool CSignalScrollGrid::IsPositionShown(int position) const {
  CSignalModeData* data = GetModeData();
  if (data == nullptr || position < 0 || position >= kFieldCount) return false;
  // The fixed columns cannot be hidden, whatever the user's field selection says.
  if (position < kFixedColumns) return true;
  if (position < kFieldCount - 1) return data->IsSelectedFieldAt(position) != FALSE;
  // The signal column names the source: needless on a source's own tab and with one source.
  return m_sourceTab == 0 && data->GetAlertIDs().size() != 1;
}

// Gives each column its visibility and width before the base class computes the rectangles. Stored
// widths count by position, defaults by field.
int CSignalScrollGrid::CalcColumnRects() {
  CSignalModeData* data = GetModeData();
  if (data != nullptr && GetColumnCount() == kFieldCount) {
    const auto& lists = data->GetColumnWidths();
    // A stored list is used only if it has exactly one width per field; a tab without such a list
    // gets the measured defaults.
    const bool stored = m_sourceTab >= 0 && m_sourceTab < static_cast<int>(lists.size()) &&
                        lists[static_cast<size_t>(m_sourceTab)].size() == static_cast<size_t>(kFieldCount);
    for (int p = 0; p < kFieldCount; ++p) {
      const bool shown = IsPositionShown(p);
      ShowColumn(p, shown ? TRUE : FALSE);
      const int field = static_cast<int>(data->GetAllFieldSort()[static_cast<size_t>(p)]);
      const int width = stored ? lists[static_cast<size_t>(m_sourceTab)][static_cast<size_t>(p)] : GetDefaultWidth(field);
      m_columns[p].width = shown ? width : 0;
    }
  }
  return CGrid::CalcColumnRects();
}

// Changes the stored widths only; the grid shows them after the next CalcColumnRects.
void CSignalScrollGrid::ResetColumnWidth(int column) {
  CSignalModeData* data = GetModeData();
  if (data == nullptr || column < 0 || column >= kFieldCount) return;
  std::vector<int> defaults(kFieldCount, 0);
  for (int p = 0; p < kFieldCount; ++p)
    if (IsPositionShown(p)) defaults[static_cast<size_t>(p)] = GetDefaultWidth(static_cast<int>(data->GetAllFieldSort()[static_cast<size_t>(p)]));
  std::vector<std::vector<int>> lists = data->GetColumnWidths();
  if (m_sourceTab >= 0 && m_sourceTab < static_cast<int>(lists.size()) &&
      lists[static_cast<size_t>(m_sourceTab)].size() == static_cast<size_t>(kFieldCount)) {
    // The tab has widths of its own: just this column goes back, the others keep what the user
    // dragged them to. Without such a list, the defaults of all columns are stored for the tab.
    lists[static_cast<size_t>(m_sourceTab)][static_cast<size_t>(column)] = defaults[static_cast<size_t>(column)];
    data->SetColumnWidths(lists);
  } else {
    data->SetTabColumnWidths(m_sourceTab, defaults);
  }
}

// One full-width character of the text font sets the height of all rows; without a font the height
// is set to 0.
void CSignalScrollGrid::MeasureRowHeight() {
  CSignalModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  CDC dc;
  SetFixedRowHeight(font ? static_cast<int>(font->CalcTextSize(&dc, kMeasureChar).cy) : 0);
}

int CSignalScrollGrid::GetFontHeight() {
  CSignalModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  return font ? font->GetHeight() : 0;
}

void CSignalScrollGrid::DrawBackground(CDC& dc, const CRect& rect) { dc.FillSolidRect(rect, Color(kClrBackground)); }

void CSignalScrollGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CSignalModeData* data = GetModeData();
  CRect face = rect;
  face.DeflateRect(1, 1);
  dc.FillSolidRect(face, Color(kClrHeaderFace));
  dc.Draw3dRect(rect, Color(kClrEdgeLight), Color(kClrEdgeDark));
  // Without mode data there is no font to draw with, so the header cell stays a blank face.
  if (data == nullptr || column < 0 || column >= GetColumnCount()) return;
  CFontRef font = data->GetFontRef(0);
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(Color(kClrHeaderText));
  CRect text = rect;
  text.DeflateRect(3, 0);
  std::string title = m_columns[column].title;
  if (text.Width() < TextWidth(font, kNarrowProbe)) title = kEllipsis;
  dc.DrawText(title, text,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | (IsRightAligned(column) ? DT_RIGHT : DT_LEFT));
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
  if (old != nullptr) dc.SelectObject(old);
}

void CSignalScrollGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  // The stripes go by screen row, not by item, so they stay in place while the list scrolls.
  dc.FillSolidRect(rect, Color(row % 2 == 0 ? kClrRowEven : kClrRowOdd));
  CGrid::DrawRow(row, rect, dc);
}

// Fills in an item's missing texts and day limits when it is about to be drawn, so rows that are
// never scrolled into view cost nothing.
void CSignalScrollGrid::CompleteItem(int index) {
  if (index < 0 || index >= m_buffer.GetItemCount()) return;
  const CSignalItem& held = m_buffer.GetItems()[static_cast<size_t>(index)];
  // Nothing to do when the texts are there and the limits are either both known or cannot be
  // looked up for want of a symbol.
  if (!NeedsSignalTexts(held) && ((held.LimitUp != 0 && held.LimitDown != 0) || held.SymbolKey.empty())) return;
  CSignalItem item = m_buffer.GetItem(index);
  const bool texts = CompleteSignalTexts(item);
  // ReadDayLimits must stand on the left of the ||: the other way round, it would be skipped
  // whenever the texts had just been completed, and the limits would stay unread. The copy is
  // written back only if something changed.
  if (ReadDayLimits(item) || texts) m_buffer.SetItem(index, item);
}

void CSignalScrollGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  CSignalModeData* data = GetModeData();
  const int index = m_topRow + row;
  // Screen rows below the last item keep just the background DrawRow has painted.
  if (data == nullptr || index >= m_buffer.GetItemCount() || column < 0 || column >= kFieldCount) return;
  CompleteItem(index);
  // Fetched after CompleteItem, so the copy already has the completed texts and limits.
  const CSignalItem item = m_buffer.GetItem(index);
  const int field = static_cast<int>(data->GetAllFieldSort()[static_cast<size_t>(column)]);
  CFontRef font = data->GetFontRef(column == 1 || column == 7 ? 0 : 1);
  CFontRef textFont = data->GetFontRef(0);
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(Color(kClrText));
  // A price or reference price of 0 counts as not known and is drawn in the neutral colour rather
  // than as a rise or fall.
  const int byPrice = item.Price == 0 || item.RefPrice == 0 ? kClrEven
                      : item.Price > item.RefPrice          ? kClrUp
                      : item.Price < item.RefPrice          ? kClrDown
                                                            : kClrEven;
  std::string text;
  int colour = kClrText;
  switch (field) {
    case 0:
      text = item.TimeText;
      break;
    case 1:
      text = item.NameText;
      break;
    case 2:
      text = item.PriceText;
      colour = byPrice;
      // A price at the day's limit stands on a block of its direction's colour.
      if (item.Price != 0 && item.RefPrice != 0 && (item.Price == item.LimitUp || item.Price == item.LimitDown)) {
        const bool up = item.Price == item.LimitUp;
        // The block is the text's own opaque background, so it covers the text and not the whole
        // cell. The old background mode is put back at the end.
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(Color(up ? kClrUp : kClrDown));
        colour = up ? kAlertClrLimitUpText : kAlertClrLimitDownText;
      }
      break;
    case 3:
      // An empty change text means there is nothing to compare, so dashes in the neutral colour
      // stand in for it.
      text = item.ChangeText.empty() ? "--" : item.ChangeText;
      colour = item.ChangeText.empty() ? kClrEven : byPrice;
      break;
    case 4:
      text = item.ChangeRatioText.empty() ? "--" : item.ChangeRatioText;
      colour = item.ChangeRatioText.empty() ? kClrEven : byPrice;
      break;
    case 5:
      text = item.Tick51Text;
      colour = item.Tick53 == 49 ? kClrDown : item.Tick53 == 50 ? kClrUp : kClrEven;
      break;
    case 6:
      text = item.Tick52Text;
      break;
    case 7:
      text = item.MessageText;
      colour = m_pane != nullptr ? m_pane->GetSourceColor(item.SymbolID) : kClrEven;
      break;
    default:
      break;
  }
  // A stock's name is drawn in its symbol's colour, and underlined in it while the mouse rests on it.
  const COLORREF textColour = field == kColumnOfName ? NameColor(item.SymbolKey) : Color(colour);
  dc.SetTextColor(textColour);
  CRect cell = rect;
  if (IsRightAligned(column)) {
    cell.left += 1;
    cell.right -= 2;
  }
  if (cell.Width() < TextWidth(textFont, kNarrowProbe) && !text.empty()) text = kEllipsis;
  dc.DrawText(text, cell,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | (IsRightAligned(column) ? DT_RIGHT : DT_LEFT));
  if (field == kColumnOfName && row == m_hoverRow) {
    // The underline is as long as the text actually drawn, dots included, and never longer than
    // the cell.
    const int width = std::min(TextWidth(textFont, text), static_cast<int>(rect.Width()));
    // With the cell's bottom at 20 the line fills y 17 up to 18, leaving two pixels free below it.
    dc.FillSolidRect(CRect(rect.left, rect.bottom - kUnderlineLift - kUnderlineHeight, rect.left + width,
                           rect.bottom - kUnderlineLift),
                     textColour);
  }
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
  // The old font goes back before the local font references are released, since a font must not be
  // deleted while a DC has it selected.
  if (old != nullptr) dc.SelectObject(old);
}

// Takes a screen row and adds m_topRow itself. It lists the columns in the user's order and leaves
// out hidden ones; the signal's message is added without a title.
std::string CSignalScrollGrid::GetRowToolTip(int row) const {
  CSignalModeData* data = GetModeData();
  const CSignalItem item = m_buffer.GetItem(m_topRow + row);
  if (data == nullptr || m_topRow + row >= m_buffer.GetItemCount()) return std::string();
  std::string tip;
  for (int p = 0; p < kFieldCount && p < static_cast<int>(data->GetAllFieldSort().size()); ++p) {
    if (!IsPositionShown(p)) continue;
    const int field = static_cast<int>(data->GetAllFieldSort()[static_cast<size_t>(p)]);
    std::string title = LoadString(IDS_SIGNAL_COLUMN_BASE + static_cast<UINT>(field));
    switch (field) {
      case 0: tip += StrFormat("%s :  %s\r", title.c_str(), item.TimeText.c_str()); break;
      // The name is cut before its bracket, so "ABC(8888)" shows as "ABC". Without a bracket, find
      // gives npos and substr keeps the whole name.
      case 1: tip += StrFormat("%s :  %s\r", title.c_str(), item.NameText.substr(0, item.NameText.find('(')).c_str()); break;
      case 2: tip += StrFormat("%s :  %s\r", title.c_str(), item.PriceText.c_str()); break;
      case 3: tip += StrFormat("%s :  %s\r", title.c_str(), item.ChangeText.c_str()); break;
      case kColumnOfRatio:
        // The percent sign moves from the title to the value, where the format's %% puts it.
        title.erase(std::remove(title.begin(), title.end(), '%'), title.end());
        tip += StrFormat("%s :  %s%%\r", title.c_str(), item.ChangeRatioText.c_str());
        break;
      case 5: tip += StrFormat("%s :  %s\r", title.c_str(), item.Tick51Text.c_str()); break;
      case 6: tip += StrFormat("%s :  %s\r", title.c_str(), item.Tick52Text.c_str()); break;
      case 7: tip += item.MessageText; break;
      default: break;
    }
  }
  return tip;
}

COLORREF CSignalScrollGrid::NameColor(const std::string& symbol) const {
  const CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) colors = GetColorSet();
  return colors != nullptr && !symbol.empty() ? GetSymbolColor(symbol, colors) : Color(kClrText);
}

// Only the part of the cell covered by the name counts: in a cell from 0 to 120 with a name 70
// pixels wide, x = 69 is over it and x = 70 is not.
bool CSignalScrollGrid::IsOverName(int row, const CRect& cell, CPoint point) {
  CSignalModeData* data = GetModeData();
  if (data == nullptr || row < 0 || m_topRow + row >= m_buffer.GetItemCount()) return false;
  CFontRef textFont = data->GetFontRef(0);
  CRect name = cell;
  name.right = std::min(cell.right, cell.left + TextWidth(textFont, m_buffer.GetItem(m_topRow + row).NameText));
  return name.PtInRect(point) != FALSE;
}

void CSignalScrollGrid::ClearHover() {
  KillTimer(kHoverTimer);
  if (m_hoverRow < 0) return;
  const int row = m_hoverRow;
  // Must be cleared before the repaint: UpdateWindow paints at once, and DrawCell would draw the
  // underline again for a row still marked as hovered.
  m_hoverRow = -1;
  const int column = PositionOfField(kColumnOfName);
  if (column >= 0) InvalidateCell(row, column);
  UpdateWindow();
}

void CSignalScrollGrid::HoverAt(CPoint point) {
  const int column = PositionOfField(kColumnOfName);
  CRect nameColumn;
  int row = -1, hitColumn = -1;
  CRect cell;
  // The order of the tests matters: GetColumnRect fills nameColumn for the two comparisons, and
  // HitTest fills row and cell for IsOverName.
  const bool over = column >= 0 && GetColumnRect(column, &nameColumn) && point.x >= nameColumn.left &&
                    point.x < nameColumn.right && HitTest(point.x, point.y, &row, &hitColumn, &cell) &&
                    hitColumn == column && IsOverName(row, cell, point);
  if (!over) {
    ClearHover();
    return;
  }
  // Still on the same name: its timer is already running and nothing needs a repaint.
  if (row == m_hoverRow) return;
  // Before the new row is set, since it removes the old underline, resets m_hoverRow and stops the
  // timer started below.
  ClearHover();
  m_hoverRow = row;
  InvalidateCell(row, column);
  SetTimer(kHoverTimer, kHoverTimerMs);
}

void CSignalScrollGrid::OnTimer(UINT_PTR id) {
  if (id != kHoverTimer) {
    CGrid::OnTimer(id);
    return;
  }
  CPoint cursor;
  // While a name is underlined, the timer asks for the cursor's place itself, so the underline
  // also goes away when no mouse message reports that the cursor has left. Here the whole cell
  // counts, not just the name's width.
  if (m_hoverRow < 0 || !GetCursorPos(&cursor)) {
    ClearHover();
    return;
  }
  ::ScreenToClient(GetSafeHwnd(), &cursor);
  CRect cell;
  const int column = PositionOfField(kColumnOfName);
  if (column < 0 || !GetCellRect(m_hoverRow, column, &cell) || !cell.PtInRect(cursor)) ClearHover();
}

// Any point in the name column's cell counts as a hit, unlike IsOverName. The index is the
// buffer's, so top row 5 and screen row 2 give 7; it is set only when the result is true.
bool CSignalScrollGrid::HitName(CPoint point, int* index) {
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell) || column != PositionOfField(kColumnOfName)) return false;
  if (m_topRow + row >= m_buffer.GetItemCount()) return false;
  *index = m_topRow + row;
  return true;
}

void CSignalScrollGrid::OnLButtonDown(UINT flags, CPoint point) {
  int index = -1;
  if (m_pane != nullptr && HitName(point, &index)) m_pane->SyncSymbol(m_buffer.GetItem(index).SymbolKey);
  CGrid::OnLButtonDown(flags, point);
}

void CSignalScrollGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  int index = -1;
  // Windows sends the first click of a double-click as a button-down, so OnLButtonDown has
  // normally synchronised the symbol already.
  if (m_pane != nullptr && HitName(point, &index)) m_pane->PostFunction(51, m_buffer.GetItem(index).SymbolKey);
  CGrid::OnLButtonDblClk(flags, point);
}

void CSignalScrollGrid::OnSize(UINT type, int cx, int cy) {
  CGrid::OnSize(type, cx, cy);
  // A size of zero leaves the top row alone, so the reader's place is not lost.
  if (cx <= 0 || cy <= 0) return;
  const int v = GetVisibleRows();
  const int n = m_buffer.GetItemCount();
  // A taller grid pulls earlier items in instead of showing blank rows: 20 items at top row 12
  // with room growing from 8 to 10 rows go to top row 10.
  if (v > 0 && m_topRow + v >= n) m_topRow = std::max(n - v, 0);
  Invalidate(FALSE);
}

// Context menu, scroll, wheel and jump button messages end here; keys and mouse messages are acted
// on and then still reach the base class.
LRESULT CSignalScrollGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU && m_pane != nullptr) {
    // Over a stock's name: its menu at the cell's bottom-left corner; elsewhere the pane's menu.
    CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CPoint point = screen;
    ::ScreenToClient(GetSafeHwnd(), &point);
    int row = -1, column = -1, index = -1;
    CRect cell;
    // HitName gives only the item, so the second HitTest fetches the cell whose corner the menu
    // hangs from.
    if (HitName(point, &index) && HitTest(point.x, point.y, &row, &column, &cell)) {
      CPoint corner(cell.left, cell.bottom);
      ::ClientToScreen(GetSafeHwnd(), &corner);
      m_pane->ShowSymbolMenu(corner, m_buffer.GetItem(index).SymbolKey);
    } else {
      m_pane->OnPaneContextMenu(screen);
    }
    return 0;
  }
  if (message == WM_MOUSEMOVE || message == WM_SETCURSOR) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    track.dwHoverTime = 1;
    TrackMouseEvent(&track);
    // A cursor request carries no point: the cursor's own place is asked.
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const bool placed = message == WM_MOUSEMOVE || GetCursorPos(&point);
    if (message == WM_SETCURSOR && placed) ::ScreenToClient(GetSafeHwnd(), &point);
    if (placed) HoverAt(point);
  } else if (message == WM_MOUSELEAVE) {
    ClearHover();
  }
  // The pane's scroll bar follows too: the keys reach the grid itself while it holds the focus.
  if (message == WM_KEYDOWN && NeedsVScroll() && OnScrollKey(static_cast<UINT>(wParam))) {
    UpdateGridScrollBar();
    if (m_pane != nullptr) m_pane->UpdateScrollBar();
  }
  if (message == WM_VSCROLL) {
    if (NeedsVScroll()) {
      OnVScrollCode(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      UpdateGridScrollBar();
    }
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kJumpButtonId) {
    Scroll(11, 0);
    UpdateGridScrollBar();
    return 0;
  }
  if (message == WM_MOUSEWHEEL) {
    if (!m_scrollBar || !NeedsVScroll() || m_pane == nullptr) return 0;
    // Integer division drops partial notches: a delta of 60 gives 0 and does nothing, while 240
    // gives 2 but still scrolls a single page. The pane gets the scroll message, not this grid's
    // hidden bar.
    const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
    if (notches != 0) m_pane->SendMessage(WM_VSCROLL, notches > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    return 0;
  }
  return CGrid::WindowProc(message, wParam, lParam);
}
