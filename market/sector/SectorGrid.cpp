/*
 * Draws the sector table as a grid of quotes with optional value bars, and handles its scrolling,
 * page cycling, selection, hovering and short-lived change marks. SetRowCount sizes the row cache
 * and the value arrays together; RefreshRow then copies quote fields from the pane's keys into the
 * cache, and ComputeDifferences and ComputeDerived turn them into differences, bar values and the
 * bar scale. Painting reads those cached results instead of asking the keys for quotes. Rows are
 * counted in two ways, as absolute positions in the table and as positions on the screen, which
 * differ by m_firstRow. Selection is also kept as the pane's list index, so it can be found again
 * when the display order changes.
 */
#include "market/sector/SectorGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/ToolTip.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

using namespace sector;

namespace {

// The quote library's options of GetFieldString: the change and its rate, a time in hours and minutes.
constexpr int kChangeOption = 1;
constexpr int kRateOption = 2;
constexpr int kShortTimeOption = 1;
// "HH:MM" of a "HH:MM:SS" time.
constexpr size_t kShortTimeLength = 5;
// Width first given to the name column, in English character widths: with characters 7 pixels
// wide, 8 * 7 = 56 pixels. CalcColumnRects later replaces it with a measured width.
constexpr int kNameSampleEm = 8;
// The value arrays keep percentages; field 177 comes as a fraction.
constexpr int kValueRounding = 50;
// Used twice on field52: 12345 becomes (12345 + 50) / 100 = 123 in integers, and 123 / 100.0 is
// shown as 1.23.
constexpr int kValueHundred = 100;
// Space kept between a header title and the sort triangle, in addition to the triangle's own
// width.
constexpr int kHeaderSortMarkGap = 6;
constexpr int kSortMarkInset = 3;
// The order in which a narrow grid drops its value columns.
constexpr int kDropOrder[] = {1, 3, 4, 5, 8, 7, 6, 2};

// Indexed by column number, so the order must match the column constants. The first entry is null
// because MeasureColumnWidth chooses the name column's sample itself.
const char* const kWidthSamples[] = {nullptr, "99:99:990", "9999.99", "99.990", "99.990",
                                     "9999.99", "99.990",    "99.990",  "99.990", "國國國國國0"};

// A change counts as missing either by the sentinel or by lying below the floor; callers must ask
// this before they use the sign for a colour or an arrow.
bool IsMissingChange(int value) { return value == kMissingInt || value < kChangeFloor; }
// Both limits are included. The sentinel is tested on its own, so the result doesn't depend on
// where it lies relative to the limits.
bool IsRateShown(int value) { return value != kMissingInt && value >= -kRateLimit && value <= kRateLimit; }

}  // namespace

// The three numbers start as missing, not as 0, so a row that was never read shows "--" for
// change, rate and field52 instead of a false zero.
SectorGridRow::SectorGridRow() : changeValue(kMissingInt), rateValue(kMissingInt), field52(kMissingInt) {}

// The control objects exist from here on, but their windows are made in Create. Methods therefore
// test GetSafeHwnd and not the pointers; m_toolTip is the exception and stays null until Create.
CSectorGrid::CSectorGrid(CSectorPaneWnd* pane)
    : m_pane(pane), m_scrollBar(std::make_unique<CFlatScrollbar>()), m_cycleButton(std::make_unique<CKVTwoStateBtn>()) {}

// Defined here because unique_ptr needs the complete control types where it deletes them, and this
// file includes their headers.
CSectorGrid::~CSectorGrid() = default;

// Returns 0 on success and -1 as soon as one step fails. The bar and the button are made hidden
// and with empty rectangles; LayoutScrollBar gives them their place and shows them.
int CSectorGrid::Create(CWnd* parent, const CRect& rect, UINT id) {
  if (!CGrid::Create(parent, rect, id)) return -1;
  if (!m_scrollBar->Create(WS_CHILD, CRect(), this, kGridScrollBarId) ||
      !m_cycleButton->Create(WS_CHILD, CRect(), this, kGridCycleButtonId))
    return -1;
  if (CColorSet* colors = GetColorSet()) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // The tip is attached to the button's window, so the button has to be created first.
  if (!m_toolTip->Create(this) || !m_toolTip->AddTool(m_cycleButton.get(), LoadString(IDS_SECTOR_CYCLE_TIP))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorGrid: the cycle button's tip could not be made");
    return -1;
  }
  // CalcColumnRects writes the column widths itself, so a width dragged by the user would be lost
  // at the next calculation.
  EnableColumnResize(FALSE);
  SetTimer(kMarkTimer, kMarkTimerMs);
  // This timer runs even when cycling is off; CycleStep then returns at once. SetCycle sets the
  // same timer again with the configured number of seconds.
  SetTimer(kCycleTimer, kCycleTimerMs);
  return 0;
}

CWnd* CSectorGrid::GetCycleButton() const { return m_cycleButton.get(); }

// IsWindowVisible also requires the parent windows to be visible, so CycleStep, which asks here
// first, rests while the grid or its pane is hidden.
BOOL CSectorGrid::IsScrollBarShown() const {
  return m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->IsWindowVisible() ? TRUE : FALSE;
}

// Returns TRUE when the strip is shown. The scroll bar takes the strip's full height except for a
// square at the bottom, which holds the cycle button: with a strip of 16 in a client of 200 x 300,
// the bar is 16 x 284 at x = 184 and the button sits at (184, 284).
BOOL CSectorGrid::LayoutScrollBar() {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  if (!CanScroll()) {
    m_scrollBar->ShowWindow(SW_HIDE);
    m_cycleButton->ShowWindow(SW_HIDE);
    m_cycleButton->MoveWindow(0, 0, 0, 0);
    // All rows fit now, so a first row left over from a smaller window would hide the top rows
    // with no scroll bar to bring them back.
    SetFirstRow(0);
    return FALSE;
  }
  // In bare full screen the strip lies just outside the client area.
  const int right = client.right + (m_pane != nullptr && m_pane->IsBareFullScreen() ? kGridScrollStrip : 0);
  m_scrollBar->MoveWindow(right - kGridScrollStrip, 0, kGridScrollStrip, std::max(0, client.Height() - kGridScrollStrip));
  // A client smaller than the square has no room for the button, so it gets an empty rectangle
  // instead of a negative position.
  if (client.Width() < kGridScrollStrip || client.Height() < kGridScrollStrip)
    m_cycleButton->MoveWindow(0, 0, 0, 0);
  else
    m_cycleButton->MoveWindow(right - kGridScrollStrip, client.Height() - kGridScrollStrip, kGridScrollStrip,
                              kGridScrollStrip);
  m_scrollBar->ShowWindow(SW_SHOW);
  m_cycleButton->ShowWindow(SW_SHOW);
  UpdateScrollBar();
  return TRUE;
}

// Brings the scroll bar in line with the row count, the page size and m_firstRow. It has to be
// called after one of these changes, because SetFirstRow alone doesn't touch the bar.
void CSectorGrid::UpdateScrollBar() {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  if (!CanScroll()) {
    m_scrollBar->ShowWindow(SW_HIDE);
    m_cycleButton->ShowWindow(SW_HIDE);
  }
  const int page = VisibleRows();
  const int maximum = std::max(0, m_rowCount - 1);
  // Pulls the first row back when the last page would be partly empty. With 20 rows, a page of 8
  // and first row 15, maximum is 19 and 20 < 23, so the first row becomes 12 and rows 12 to 19
  // fill the page.
  if (maximum >= page && maximum + 1 < m_firstRow + page) SetFirstRow(maximum - page + 1);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  // SIF_DISABLENOSCROLL greys the bar when nothing can scroll; without it the control would remove
  // itself, although its visibility is decided here and in LayoutScrollBar.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = maximum;
  // nPage is unsigned, so a negative page would turn into a huge one.
  info.nPage = static_cast<UINT>(std::max(page, 0));
  info.nPos = m_firstRow;
  m_scrollBar->SetScrollInfo(&info, TRUE);
}

// Takes over the cycling state without storing it in the mode data; OnCycleButton is the path that
// stores it. Before the window exists only the flag and the button's state are set, and the timer
// keeps the interval that Create gives it.
void CSectorGrid::SetCycle(BOOL on, int seconds) {
  m_cycling = on;
  m_cycleButton->SetState(on ? 1 : 0);
  // Setting a timer with an id already in use replaces its interval. At least one second is used,
  // so a setting of 0 can't make the grid turn pages without pause.
  if (GetSafeHwnd() != nullptr) SetTimer(kCycleTimer, static_cast<UINT>(std::max(1, seconds) * kSectorMsPerSecond));
}

// Turns one page and starts again at the top after the last one. With 20 rows and a page of 8 the
// first row goes 0, 8, 12, 0: 16 would leave only 4 rows and is pulled back to 12, and 12 + 8 = 20
// lies past the last row.
void CSectorGrid::CycleStep() {
  if (!m_cycling || !IsScrollBarShown()) return;
  const int page = std::max(1, VisibleRows());
  int next = m_scrollBar->GetScrollPos() + page;
  if (next > m_rowCount - 1) next = 0;
  if (m_rowCount - next < page) next = std::max(0, m_rowCount - page);
  m_scrollBar->SetScrollPos(next, TRUE);
  SetFirstRow(next);
  // The selection stays on its sector while the page moves. The cursor is a screen position, so it
  // is worked out again from the new first row and may lie outside the page.
  SetCursorRow(m_selectedRow - m_firstRow);
  Invalidate(FALSE);
}

void CSectorGrid::OnCycleButton() {
  m_cycling = !m_cycling;
  m_cycleButton->SetState(m_cycling ? 1 : 0);
  // The choice is stored in the mode data, where ApplyCycleSettings and the end of the context
  // menu read it back.
  if (CSectorModeData* data = ModeData()) data->SetCycleMode(m_cycling);
  // The click gave the button the focus; the pane takes it so that keys don't go to the button.
  if (m_pane != nullptr) m_pane->SetFocus();
}

// Null without a pane, and the pane itself may have none, so callers test the result before they
// use it.
CSectorModeData* CSectorGrid::ModeData() const { return m_pane != nullptr ? m_pane->GetSectorModeData() : nullptr; }

// The row is an absolute display position. A key that isn't null also proves that m_pane is set,
// which ComputeField159Value relies on.
CStockKey* CSectorGrid::RowKey(int row) const { return m_pane != nullptr ? m_pane->GetSectorKey(row) : nullptr; }

// Adds the columns with first estimates of their widths; CalcColumnRects later measures the real
// ones. Returns FALSE without mode data, and then no column has been added.
BOOL CSectorGrid::SetupColumns() {
  CSectorModeData* data = ModeData();
  if (data == nullptr) return FALSE;
  const bool bar = data->GetShowChart() && data->GetLayout() == kLayoutBarColumn;
  CFontRef font = data->GetFontRef(kSectorTextFont);
  const int em = font ? font->GetEnglishWidth() : 0;
  const int cjk = font ? font->GetChineseWidth() : 0;
  CRect client;
  GetClientRect(&client);
  const int reserve = CanScroll() ? kGridScrollStrip : 0;
  const int first = kNameSampleEm * em;
  const int barWidth = bar ? 30 * cjk : 0;
  const int others = std::max(0, (client.Width() - reserve - first - barWidth) / (bar ? 9 : 8));
  // The bar column is the last one, so leaving it out only shortens the count and the other
  // columns keep their numbers.
  const int count = bar ? kColumnCount : kColumnCount - 1;
  for (int c = 0; c < count; ++c) {
    // The titles are found by adding the column or the type to a first string id. The string ids
    // must therefore run in the same order as the columns and the types.
    std::string title = LoadString(data->GetNationalIndex() && c == 0 ? IDS_SECTOR_INDEX_NAME
                                   : c == kBarColumn ? IDS_SECTOR_MEASURE_BEFORE_FIRST + data->GetType()
                                                     : IDS_SECTOR_COLUMN_FIRST + c);
    AddColumn(title, c == 0 ? first : c == kBarColumn ? barWidth : others, TRUE);
  }
  SetColumnCount();
  return TRUE;
}

// Uses the same test for the bar column as SetupColumns; both must agree, or the fixed count would
// not match the columns that were added.
void CSectorGrid::SetColumnCount() {
  CSectorModeData* data = ModeData();
  const bool bar = data != nullptr && data->GetShowChart() && data->GetLayout() == kLayoutBarColumn;
  const int count = bar ? kColumnCount : kColumnCount - 1;
  SetFixedColumnCount(count);
  // The first scrolling column lies beyond the last existing one, so no column is left to scroll
  // sideways.
  SetFirstScrollColumn(count + 1);
}

// Gives the row cache, the bar values and the value arrays the same length, which the later loops
// rely on when they use one index for several of them. Old contents and marks are lost, so a
// refresh has to follow. A negative count is treated as 0.
void CSectorGrid::SetRowCount(int count) {
  m_rowCount = std::max(count, 0);
  for (std::vector<double>& values : m_values) values.assign(static_cast<size_t>(m_rowCount), kNoValue);
  // One bar per sector: every sector gets its bar, and nothing is written past the table.
  m_barValues.assign(static_cast<size_t>(m_rowCount), 0.0);
  m_rows.assign(static_cast<size_t>(m_rowCount), SectorGridRow());
  ClearRowCache();
}

// Empties the rows and the value arrays but keeps their lengths. Marks go as well, since they are
// part of a row; the bar values stay as they are until ComputeDerived runs.
void CSectorGrid::ClearRowCache() {
  for (SectorGridRow& row : m_rows) row = SectorGridRow();
  for (std::vector<double>& values : m_values) std::fill(values.begin(), values.end(), kNoValue);
}

// The pointer is null for a row outside the cache, and it must not be kept across SetRowCount,
// which may move the rows in memory.
const SectorGridRow* CSectorGrid::GetRow(int row) const {
  return row >= 0 && row < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

double CSectorGrid::GetBarValue(int row) const {
  return row >= 0 && row < static_cast<int>(m_barValues.size()) ? m_barValues[static_cast<size_t>(row)] : 0.0;
}

// A wrong array or row gives 0, which would read as a real value, not as "no value". GetCellText
// therefore checks the row with GetRow before it comes here.
double CSectorGrid::GetColumnValue(int array, int row) const {
  if (array < 0 || array > kDifferenceArray) return 0;
  const std::vector<double>& values = m_values[static_cast<size_t>(array)];
  return row >= 0 && row < static_cast<int>(values.size()) ? values[static_cast<size_t>(row)] : 0;
}

// Replaces only the names; quotes, values and marks of the rows stay.
void CSectorGrid::RefreshNames() {
  for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
    const CStockKey* key = RowKey(r);
    m_rows[static_cast<size_t>(r)].name = CSectorPaneWnd::KeyName(key);
  }
}

namespace {

// What a key delivers for a row now, by the rules of the row cache.
SectorGridRow ReadRow(const CStockKey* key, bool shortTime) {
  SectorGridRow row;
  // Without a key the row keeps its missing values, so old quotes don't stay on the screen.
  if (key == nullptr) return row;
  row.name = CSectorPaneWnd::KeyName(key);
  std::string text;
  key->GetFieldString(kTickFieldTime, text, shortTime ? kShortTimeOption : 0);
  // The time in hours and minutes while the market's index is bound, as the narrow column shows it.
  if (shortTime && text.size() > kShortTimeLength) text.resize(kShortTimeLength);
  row.timeText = text.empty() ? "--" : text;
  // One call gives both the number and its text: the number decides whether there is a price, and
  // the text is what gets shown. Zero or a negative number counts as no price.
  const int price = key->GetFieldString(kFieldLast, text, 0);
  row.priceText = key->IsQuoteValid() && price != kMissingInt && price > 0 ? text : "--";
  // With an invalid quote changeValue stays missing, which makes GetCellText show "--" and use the
  // neutral colour.
  if (key->IsQuoteValid()) {
    row.changeValue = key->GetFieldString(kFieldChange, text, kChangeOption);
    row.changeText = row.changeValue == kMissingInt ? "--" : row.changeValue == 0 ? "0.00" : text;
  }
  // Unlike price and change, the rate is read even when the quote isn't valid; only the limit test
  // decides whether its text is shown.
  row.rateValue = key->GetFieldString(kFieldChangeRatio, text, kRateOption);
  row.rateText = IsRateShown(row.rateValue) ? text : "--";
  row.field52 = key->GetField(kFieldTotalVolume);
  return row;
}

}  // namespace

// Reads one row again from its key. The values worked out from it are not updated here; UpdateRow
// and Recompute do that next.
void CSectorGrid::RefreshRow(int row) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
  SectorGridRow& cached = m_rows[static_cast<size_t>(row)];
  // Assigning the new row would wipe the change marks, so they are saved first and put back.
  // Without a key they are dropped together with the quotes.
  const std::array<SectorGridMark, 10> marks = cached.marks;
  const CStockKey* key = RowKey(row);
  cached = ReadRow(key, m_pane != nullptr && m_pane->GetIndexKey(0) != nullptr);
  if (key != nullptr) cached.marks = marks;
}

// Reads the key afresh and compares it with the cache without changing the cache. No key or an
// empty cache counts as changed; a row outside the cache counts as unchanged, since there is
// nothing of it to redraw.
BOOL CSectorGrid::IsRowUnchanged(const CStockKey* key, int row) const {
  if (key == nullptr || m_rows.empty()) return FALSE;
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return TRUE;
  // The time format must be chosen exactly as in RefreshRow, otherwise "13:45" and "13:45:30"
  // would make an unchanged row look changed.
  const SectorGridRow now = ReadRow(key, m_pane != nullptr && m_pane->GetIndexKey(0) != nullptr);
  const SectorGridRow& cached = m_rows[static_cast<size_t>(row)];
  return cached.name == now.name && cached.timeText == now.timeText && cached.priceText == now.priceText &&
                 cached.changeText == now.changeText && cached.rateText == now.rateText &&
                 cached.field52 == now.field52
             ? TRUE
             : FALSE;
}

void CSectorGrid::ComputeField159Value(int row) {
  std::vector<double>& shares = m_values[kShareArray];
  if (row < 0 || row >= static_cast<int>(shares.size())) return;
  // Cleared before the tests, so that a row whose value can't be read ends up with no value and
  // not with the previous one.
  shares[static_cast<size_t>(row)] = kNoValue;
  const CStockKey* key = RowKey(row);
  if (key == nullptr || !key->IsQuoteValid() || !m_pane->HasIndexQuotes()) return;
  std::string text;
  if (key->GetDoubleFieldString(kFieldSectorShare, text) != kMissingDoubleValue)
    shares[static_cast<size_t>(row)] = std::atof(text.c_str());
}

// Fills the earlier shares that ComputeDifferences subtracts. Neither UpdateRow nor Recompute
// calls it, so it has to run after SetRowCount or ClearRowCache and before them, or the
// differences stay empty.
void CSectorGrid::LoadField177Values() {
  std::vector<double>& prev = m_values[kPrevShareArray];
  for (int r = 0; r < static_cast<int>(prev.size()); ++r) {
    const CStockKey* key = RowKey(r);
    if (key == nullptr) continue;
    std::string text;
    const int value = key->GetFieldString(kFieldSectorPrevShare, text, 0);
    // A result of 0 or missing leaves the entry as it was. The fraction is scaled to a percentage,
    // so that both sides of the subtraction have the same unit.
    if (value != 0 && value != kMissingInt) prev[static_cast<size_t>(r)] = std::atof(text.c_str()) * kSectorPercent;
  }
}

// Current share minus earlier share, both in percent: 12.50 against 11.20 gives 1.30. A row
// lacking either of them has no difference.
void CSectorGrid::ComputeDifferences() {
  const std::vector<double>& shares = m_values[kShareArray];
  const std::vector<double>& prev = m_values[kPrevShareArray];
  std::vector<double>& diff = m_values[kDifferenceArray];
  std::fill(diff.begin(), diff.end(), kNoValue);
  // When every share is exactly 0 there is nothing to compare, and each difference would just be
  // the earlier share with its sign turned. An empty table also leaves here, because all_of is
  // true for no elements.
  if (std::all_of(shares.begin(), shares.end(), [](double v) { return v == 0.0; })) return;
  for (size_t r = 0; r < diff.size(); ++r)
    if (shares[r] != kNoValue && prev[r] != kNoValue) diff[r] = shares[r] - prev[r];
}

// Chooses the value each bar stands for by the measure type, and finds the two figures that depend
// on the whole table: the bar scale and the longest change text. It must run after
// ComputeDifferences, whose results one of the types shows. Missing values and other types give a
// bar value of 0.
void CSectorGrid::ComputeDerived() {
  CSectorModeData* data = ModeData();
  const int type = data != nullptr ? data->GetType() : 0;
  m_barScale = 0;
  m_longestChange = 0;
  for (int r = 0; r < static_cast<int>(m_barValues.size()); ++r) {
    double value = 0;
    const SectorGridRow& row = m_rows[static_cast<size_t>(r)];
    if (type == kTypeChange) {
      value = IsRateShown(row.rateValue) ? row.rateValue / kSectorPercent : 0;
    } else if (type == kTypeShare) {
      value = m_values[kShareArray][static_cast<size_t>(r)];
      if (value == kNoValue) value = 0;
    } else if (type == kTypeShareChange) {
      value = m_values[kDifferenceArray][static_cast<size_t>(r)];
      if (value == kNoValue) value = 0;
    }
    m_barValues[static_cast<size_t>(r)] = value;
    // The largest magnitude sets the scale, so a rise and a fall of the same size get bars of the
    // same length.
    m_barScale = std::max(m_barScale, std::fabs(value));
    // Counts characters only over rows that show a change; DrawCell uses the count to put the up
    // and down arrows of all rows in one vertical line.
    if (row.priceText != "--" && !IsMissingChange(row.changeValue))
      m_longestChange = std::max(m_longestChange, static_cast<int>(row.changeText.size()));
  }
}

// Only one row is read, but differences and scale are worked out for the whole table, because one
// new value can change the scale of every bar. For many rows Recompute does that work just once.
void CSectorGrid::UpdateRow(int row, BOOL refresh) {
  if (refresh) RefreshRow(row);
  ComputeField159Value(row);
  ComputeDifferences();
  ComputeDerived();
}

// With refresh FALSE the cached quotes stay and only the shares and the values derived from them
// are worked out again.
void CSectorGrid::Recompute(BOOL refresh) {
  for (int r = 0; r < m_rowCount; ++r) {
    if (refresh) RefreshRow(r);
    ComputeField159Value(r);
  }
  ComputeDifferences();
  ComputeDerived();
}

// ---- change marks -------------------------------------------------------------------------------------------------

BOOL CSectorGrid::MarkChanged(int row, int column) {
  // Whole seconds of the same clock that OnTimer passes to ExpireMarks, so a mark's expiry can be
  // compared directly.
  return MarkChangedAt(row, column, static_cast<std::int64_t>(std::time(nullptr)));
}

// Marks one cell, or with column -1 the whole row, until kMarkSeconds after now; a second change
// while marked just moves the expiry. The row is absolute. Rows above the first visible one are
// refused, while rows below the page are accepted. Returns FALSE when nothing was marked.
BOOL CSectorGrid::MarkChangedAt(int row, int column, std::int64_t now) {
  if (m_rows.empty() || row < 0 || row >= m_rowCount || row < m_firstRow) return FALSE;
  if (column < -1 || column >= kColumnCount) return FALSE;
  // A hidden column gets no mark. Column 0 and the whole-row request skip this test.
  if (column >= 1 && (column >= GetColumnCount() || !IsColumnShown(column))) return FALSE;
  SectorGridRow& cached = m_rows[static_cast<size_t>(row)];
  const int from = column == -1 ? 0 : column;
  const int to = column == -1 ? kColumnCount - 1 : column;
  for (int c = from; c <= to; ++c) cached.marks[static_cast<size_t>(c)] = {now + kMarkSeconds, TRUE};
  if (GetSafeHwnd() != nullptr) {
    if (column == -1)
      InvalidateRow(row - m_firstRow, TRUE);
    else
      InvalidateCell(row - m_firstRow, column);
    // Paints at once instead of waiting for the queue to run empty, so a change shows even while
    // many quotes arrive.
    UpdateWindow();
  }
  return TRUE;
}

BOOL CSectorGrid::IsMarked(int row, int column) const {
  const SectorGridRow* cached = GetRow(row);
  return cached != nullptr && column >= 0 && column < kColumnCount && cached->marks[static_cast<size_t>(column)].marked;
}

// Clears marks whose time is over and returns how many there were. The time is passed in, not read
// here, so all marks are judged by the same moment.
int CSectorGrid::ExpireMarks(std::int64_t now) {
  int cleared = 0;
  for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
    for (int c = 0; c < kColumnCount; ++c) {
      SectorGridMark& mark = m_rows[static_cast<size_t>(r)].marks[static_cast<size_t>(c)];
      // The mark still holds in its expiry second: with an expiry of 105 it stays at 105 and goes
      // at 106.
      if (!mark.marked || now <= mark.expiry) continue;
      mark.marked = FALSE;
      ++cleared;
      CRect cell;
      // A mark off the screen is already cleared at this point; only the repaint is skipped.
      if (r < m_firstRow || GetSafeHwnd() == nullptr || !GetCellRect(r - m_firstRow, c, &cell)) continue;
      // While the pane's splitter is tracked the grid doesn't repaint; the pane is told that a
      // redraw is due.
      if (m_pane != nullptr && m_pane->IsSplitterTracking()) {
        m_pane->SetRedrawPending(TRUE);
      } else {
        InvalidateRect(&cell, FALSE);
      }
    }
  }
  if (cleared > 0 && GetSafeHwnd() != nullptr) UpdateWindow();
  return cleared;
}

void CSectorGrid::OnTimer(UINT_PTR id) {
  // Marks don't expire while a column is being resized; the next tick after that clears the ones
  // that are overdue.
  if (id == kMarkTimer && !IsResizingColumn()) ExpireMarks(static_cast<std::int64_t>(std::time(nullptr)));
  if (id == kCycleTimer) CycleStep();
  if (id == kHoverTimer) {
    KillTimer(kHoverTimer);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(GetSafeHwnd(), &cursor);
    if (m_hovering && !NameTextRect(m_hoverRow).PtInRect(cursor)) {
      m_hovering = FALSE;
      m_hoverRow = -1;
      Invalidate(FALSE);
    }
  }
  CQuoteDraw::OnTimer(id);
}

// ---- geometry -----------------------------------------------------------------------------------------------------

int CSectorGrid::GetFontHeight() {
  CSectorModeData* data = ModeData();
  if (data == nullptr) return 0;
  CFontRef font = data->GetFontRef(kSectorTextFont);
  return font ? font->GetHeight() : 0;
}

// Sets the row height to the height of a Chinese character in the text font, so it must run again
// when that font changes. Without a font the height passed on is 0.
void CSectorGrid::MeasureRowHeight() {
  CSectorModeData* data = ModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : CFontRef();
  int height = 0;
  if (font) {
    // Text is only measured here, so a bitmap of one pixel is enough.
    CDC* dc = GetMemDC(1, 1, FALSE);
    CFont* old = dc->SelectObject(&font->GetFont());
    height = dc->GetTextExtent("國").cy;
    // The previous font goes back into the DC, so that it doesn't keep a font this method no
    // longer holds.
    dc->SelectObject(old);
  }
  SetFixedRowHeight(height);
}

int CSectorGrid::GetTotalHeight() { return GetHeaderHeight() + GetRowHeight() * m_rowCount; }
// The header and two rows, whatever the number of sectors.
int CSectorGrid::GetMinHeight() { return GetHeaderHeight() + GetRowHeight() * 2; }

int CSectorGrid::VisibleRows() { return GetVisibleRowCount(0); }

// False before the window exists. Layout, column widths and cycling all build on this answer, so a
// new row count or height can change each of them.
BOOL CSectorGrid::CanScroll() { return GetSafeHwnd() != nullptr && VisibleRows() < m_rowCount ? TRUE : FALSE; }

void CSectorGrid::ApplyCycleSettings() {
  CSectorModeData* data = ModeData();
  if (data != nullptr) SetCycle(data->GetCycleMode(), data->GetCycleSec());
}

// Width that a typical text of the column needs in the wider of the two fonts. The mode data must
// exist; CalcColumnRects checks that before it calls.
int CSectorGrid::MeasureColumnWidth(CDC& dc, int column) {
  CSectorModeData* data = ModeData();
  CFontRef text = data->GetFontRef(kSectorTextFont);
  CFontRef digit = data->GetFontRef(kSectorDigitFont);
  std::string sample;
  if (column == kNameColumn) {
    // For 8 or 19 rows a fixed sample is used, so the width doesn't depend on the names loaded.
    // Other counts take the longest cached name, counted in bytes, and an empty cache falls back
    // to the first sample.
    sample = m_rowCount == 8 ? "國國國國(8)" : m_rowCount == 19 ? "國國國國國國" : std::string();
    if (sample.empty()) {
      for (const SectorGridRow& row : m_rows)
        if (row.name != "--" && row.name.size() > sample.size()) sample = row.name;
      if (sample.empty()) sample = "國國國國(8)";
    }
  } else if (column < kColumnCount) {
    // The time is cut to hours and minutes while the pane's first index key is bound, as in
    // ReadRow, so the shorter sample saves width.
    sample = column == kTimeColumn && m_pane != nullptr && m_pane->GetIndexKey(0) != nullptr ? "99:990"
                                                                                             : kWidthSamples[column];
  } else {
    sample = "國國國國";
  }
  const auto measure = [&](const CFontRef& font) {
    if (!font) return 0;
    CFont* old = dc.SelectObject(&font->GetFont());
    const int width = dc.GetTextExtent(sample).cx;
    dc.SelectObject(old);
    return width;
  };
  const bool textWider = measure(text) >= measure(digit);
  int width = std::max(measure(text), measure(digit));
  // The font that gave the larger width also supplies the width reserved for the arrow.
  const CFontRef& chosen = textWider ? text : digit;
  if (column == kChangeColumn && data->GetShowUpDownSymbol() && chosen) width += chosen->GetEnglishWidth();
  if (column == kNameColumn && text) {
    CFont* old = dc.SelectObject(&text->GetFont());
    // DrawCell keeps this space in front of every name, selected or not, so it belongs to the
    // column's width.
    width += dc.GetTextExtent(GetMoreColumnsMark(this)).cx;
    dc.SelectObject(old);
  }
  return width;
}

// Decides which columns are shown and how wide they are: it measures all, drops columns until the
// rest fit, shares out the space left and lets the base class build the rectangles. Without mode
// data or columns the base class works alone.
int CSectorGrid::CalcColumnRects() {
  CSectorModeData* data = ModeData();
  if (data == nullptr || GetColumnCount() == 0) return CQuoteDraw::CalcColumnRects();
  CDC* dc = GetMemDC(1, 1, FALSE);
  const int count = GetColumnCount();
  std::vector<int> widths(static_cast<size_t>(count), 0);
  std::vector<bool> shown(static_cast<size_t>(count), false);
  for (int c = 0; c < count; ++c) widths[static_cast<size_t>(c)] = MeasureColumnWidth(*dc, c);
  // The name column is always shown; it isn't in kDropOrder either, so it survives in the
  // narrowest grid.
  shown[0] = true;
  if (data->GetLayout() == kLayoutBarColumn && count == kColumnCount) shown[kBarColumn] = true;
  // Field f of the settings belongs to column f + 1, since the name column has no switch. With the
  // table off only the name and perhaps the bar column remain.
  if (data->GetShowTable())
    for (int f = 0; f < CSectorModeData::kShowFieldCount && f + 1 < count; ++f)
      if (data->GetShowField(f) != 0) shown[static_cast<size_t>(f + 1)] = true;
  int total = 0;
  for (int c = 0; c < count; ++c)
    if (shown[static_cast<size_t>(c)]) total += widths[static_cast<size_t>(c)];
  // In bare full screen the strip lies outside the client area and takes no width from the
  // columns.
  if (CanScroll() && (m_pane == nullptr || !m_pane->IsBareFullScreen())) total += kGridScrollStrip;
  CRect client;
  GetClientRect(&client);
  // Stops as soon as the rest fits. In a client of 300 with a total of 380, dropping column 1 of
  // 60 leaves 320, then dropping column 3 of 50 leaves 270, and the others stay.
  for (int c : kDropOrder) {
    if (client.Width() >= total) break;
    if (c < count && shown[static_cast<size_t>(c)]) {
      shown[static_cast<size_t>(c)] = false;
      total -= widths[static_cast<size_t>(c)];
    }
  }
  const int shownCount = static_cast<int>(std::count(shown.begin(), shown.end(), true));
  // A column alone takes the whole client width, even if its text needs more than that.
  if (shownCount == 1) {
    widths[0] = client.Width();
  } else {
    const int spare = std::max(0, client.Width() - total);
    int n = 0;
    for (int c = 2; c < count; ++c) n += shown[static_cast<size_t>(c)] ? 1 : 0;
    // The spare width goes in equal parts to the shown columns from number 2 on, and the name
    // column gets the remainder. With 23 spare pixels and 5 such columns each grows by 4 and the
    // name by 3; with no such column the name gets all 23.
    for (int c = 2; c < count; ++c)
      if (shown[static_cast<size_t>(c)] && n > 0) widths[static_cast<size_t>(c)] += spare / n;
    widths[0] += n > 0 ? spare % n : spare;
  }
  for (int c = 0; c < count; ++c) {
    m_columns[c].shown = shown[static_cast<size_t>(c)] ? TRUE : FALSE;
    m_columns[c].width = widths[static_cast<size_t>(c)];
  }
  // The base class builds the rectangles from m_columns, so shown and width have to be stored
  // first.
  return CQuoteDraw::CalcColumnRects();
}

// ---- drawing ------------------------------------------------------------------------------------------------------

void CSectorGrid::OnPaint(CDC& dc) {
  // Nothing is painted while the splitter is dragged; the grid needs a new paint when the drag
  // ends.
  if (m_pane != nullptr && m_pane->IsSplitterDragging()) return;
  CQuoteDraw::OnPaint(dc);
}

void CSectorGrid::DrawBackground(CDC& dc, const CRect& rect) {
  CColorSet* colors = GetColorSet();
  dc.FillSolidRect(rect, colors != nullptr ? colors->GetColor(kSectorColorBack) : 0);
}

// Goes through all columns and ignores the clip rectangle, so one call redraws the complete
// header.
void CSectorGrid::DrawHeader(const CRect& /*rect*/, CDC& dc, const CRect& /*clip*/) {
  for (int c = 0; c < GetColumnCount(); ++c) {
    CRect cell;
    if (!GetColumnRect(c, &cell) || cell.IsRectEmpty() || !IsColumnShown(c)) continue;
    DrawHeaderCell(c, cell, dc);
  }
}

void CSectorGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetColorSet();
  if (data == nullptr || colors == nullptr) return;
  CFontRef font = data->GetFontRef(kSectorTextFont);
  if (!font) return;
  CRect cell = rect;
  cell.DeflateRect(1, 1);
  dc.FillSolidRect(cell, colors->GetColor(kSectorColorHeaderBack));
  // The bar column's title depends on the measure type, which can change after SetupColumns. It is
  // set before GetColumnInfo, so the copy read next already holds the new title.
  if (column == kBarColumn) SetColumnTitle(column, LoadString(IDS_SECTOR_MEASURE_BEFORE_FIRST + data->GetType()));
  CGridColumn info;
  GetColumnInfo(column, &info);
  const int digit = font->GetDigitWidth();
  CRect text = cell;
  const bool pressed = info.pressed && GetPressedColumn() == column;
  if (pressed && cell.Width() > 2 * digit) {
    // Dark and light edges are exchanged here, which makes the cell look pressed in, and the text
    // moves down by one pixel to match.
    dc.Draw3dRect(cell, colors->GetColor(kSectorColorHeaderEdgeDark), colors->GetColor(kSectorColorHeaderEdgeLight));
    text.OffsetRect(0, 1);
  } else if (cell.Width() > digit) {
    dc.Draw3dRect(cell, colors->GetColor(kSectorColorHeaderEdgeLight), colors->GetColor(kSectorColorHeaderEdgeDark));
  }
  // The triangle appears only in the column sorted by and only while a sort type is set; type 1
  // points the other way from the rest.
  if (column == m_sortColumn && data->GetSortType() > 0) {
    const CRect box(cell.right - kSortMarkInset - digit, cell.top + 2, cell.right - kSortMarkInset, cell.bottom - 5);
    CDrawFunc::Draw3DTriangle(&dc, box, data->GetSortType() == 1 ? FALSE : TRUE,
                              colors->GetColor(kSectorColorHeaderEdgeLight), colors->GetColor(kSectorColorHeaderEdgeDark));
    // The title's right edge moves before the width test below, so a title too long for the room
    // beside the triangle is shortened and not drawn over it.
    text.right -= digit + kHeaderSortMarkGap;
  }
  text.DeflateRect(3, 0);
  CFont* old = dc.SelectObject(&font->GetFont());
  std::string title = info.title;
  // DT_END_ELLIPSIS could leave a piece of a character in a very narrow cell, so the dots alone
  // are shown when not even one character fits in front of them.
  if (text.Width() < dc.GetTextExtent("國...").cx) title = "...";
  dc.SetTextColor(colors->GetColor(kSectorColorHeaderText));
  dc.SetBkMode(TRANSPARENT);
  const UINT align = column == kNameColumn ? DT_LEFT : column == kBarColumn ? DT_CENTER : DT_RIGHT;
  dc.DrawText(title, &text, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SelectObject(old);
}

// The row is a screen position. A position past the last sector is left to the background.
void CSectorGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  if (m_firstRow < 0 || row < 0 || row >= VisibleRows() || m_firstRow + row >= m_rowCount) return;
  CColorSet* colors = GetColorSet();
  CSectorModeData* data = ModeData();
  if (colors == nullptr || data == nullptr) return;
  // The stripes follow the screen position, not the sector, so they stand still while the rows
  // scroll.
  dc.FillSolidRect(rect, colors->GetColor(row % 2 == 0 ? kSectorColorRowEven : kSectorColorRowOdd));
  const int lines = g_pSysParam != nullptr ? g_pSysParam->GetGridLineType() : 0;
  if (lines == 1) {
    // Each row draws only its lower line, and the first visible row adds the upper one, so
    // neighbouring rows don't draw a double line.
    if (row == 0) dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, kGridLineColor);
    dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, kGridLineColor);
  }
  for (int c = 0; c < GetColumnCount(); ++c) {
    CRect cell;
    if (!IsColumnShown(c) || !GetCellRect(row, c, &cell)) continue;
    DrawCell(row, c, cell, dc);
  }
}

// Text and colour index of a quote cell; the row is absolute. Returns FALSE for a row outside the
// cache and for columns without such a text, like the name and the bar, which DrawCell paints in
// its own way.
BOOL CSectorGrid::GetCellText(int row, int column, std::string& text, int& colorIndex) const {
  const SectorGridRow* cached = GetRow(row);
  if (cached == nullptr) return FALSE;
  colorIndex = kSectorColorText;
  const auto valueText = [&](double v) { return v == kNoValue ? std::string("--") : StrFormat("%.2f", v); };
  switch (column) {
    case kTimeColumn:
      text = cached->timeText;
      break;
    case kPriceColumn:
      text = cached->priceText;
      // Price, change and rate all take their colour from the change, so the three cells of a row
      // agree. Without a usable change they stay neutral.
      if (!IsMissingChange(cached->changeValue))
        colorIndex = cached->changeValue > 0 ? kSectorColorRise : cached->changeValue < 0 ? kSectorColorFall : kSectorColorFlat;
      break;
    case kChangeColumn:
      if (IsMissingChange(cached->changeValue)) {
        text = "--";
      } else {
        text = cached->changeValue == 0 ? "0.00" : cached->changeText;
        colorIndex = cached->changeValue > 0 ? kSectorColorRise : cached->changeValue < 0 ? kSectorColorFall : kSectorColorFlat;
      }
      break;
    case kRateColumn:
      text = IsRateShown(cached->rateValue) ? cached->rateText : "--";
      if (IsRateShown(cached->rateValue) && !IsMissingChange(cached->changeValue))
        colorIndex = cached->changeValue > 0 ? kSectorColorRise : cached->changeValue < 0 ? kSectorColorFall : kSectorColorFlat;
      break;
    case kValueColumn:
      text = cached->field52 == kMissingInt
                 ? "--"
                 : StrFormat("%.2f", static_cast<double>((cached->field52 + kValueRounding) / kValueHundred) /
                                         kValueHundred);
      break;
    case kShareColumn:
      text = valueText(GetColumnValue(kShareArray, row));
      break;
    case kPrevShareColumn:
      text = valueText(GetColumnValue(kPrevShareArray, row));
      break;
    case kDifferenceColumn: {
      const double d = GetColumnValue(kDifferenceArray, row);
      if (d == kNoValue) {
        text = "--";
      } else if (d > 0) {
        // The sign is written by hand in front of the magnitude, so that a rise shows a plus: 1.3
        // gives "+1.30" and -1.3 gives "-1.30".
        text = StrFormat("+%.2f", std::fabs(d));
        colorIndex = kSectorColorRise;
      } else if (d < 0) {
        text = StrFormat("-%.2f", std::fabs(d));
        colorIndex = kSectorColorFall;
      } else {
        text = StrFormat("%.2f", d);
      }
      break;
    }
    default:
      return FALSE;
  }
  return TRUE;
}

// Paints one cell in layers: grid lines and mark background first, then the text, and last the
// mark's border or underline, so that no fill covers the text. The row is a screen position and
// turned into an absolute one at the start.
void CSectorGrid::DrawCell(int visibleRow, int column, const CRect& rect, CDC& dc) {
  const int row = m_firstRow + visibleRow;
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetColorSet();
  if (row >= m_rowCount || (rect.left == 0 && rect.right < 2) || data == nullptr || colors == nullptr) return;
  // If the value arrays don't match the row count, the cache may be too short for this row, so
  // nothing is drawn.
  if (m_values[0].size() != static_cast<size_t>(m_rowCount)) return;
  CFontRef textFont = data->GetFontRef(kSectorTextFont);
  CFontRef digitFont = data->GetFontRef(kSectorDigitFont);
  if (!textFont || !digitFont) return;
  const SectorGridRow& cached = m_rows[static_cast<size_t>(row)];
  CRect text(rect.left + 1, rect.top + 1, rect.right, rect.bottom - 1);
  const int lines = g_pSysParam != nullptr ? g_pSysParam->GetGridLineType() : 0;
  if (lines == 1 || lines == 2) {
    // Each cell draws the line on its right; the first column adds the one on the left edge of the
    // grid.
    if (column == 0) dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), kGridLineColor);
    dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), kGridLineColor);
  }
  // Mode 1 fills the cell, mode 0 draws a border and mode 3 an underline; other modes show no
  // mark. Only the columns from price to difference take part.
  const int markMode = g_pSysParam != nullptr ? g_pSysParam->GetShowDataUpdateBkClr() : 0;
  const bool marked = cached.marks[static_cast<size_t>(column)].marked != FALSE;
  if (markMode == 1 && marked && column >= kPriceColumn && column <= kDifferenceColumn)
    FillCellBackground(&dc, colors, rect);
  dc.SetBkMode(TRANSPARENT);
  if (column == kNameColumn) {
    CFont* old = dc.SelectObject(&textFont->GetFont());
    const std::string mark = GetMoreColumnsMark(this);
    const int markWidth = dc.GetTextExtent(mark).cx;
    // The mark needs both the selected row and the cursor to point here, so it is left out while
    // the two disagree.
    if (row == m_selectedRow && m_selectedRow - m_firstRow == m_cursor) {
      dc.SetTextColor(colors->GetColor(kSectorColorSelectMark));
      CRect markRect(text.left, text.top, text.left + markWidth, text.bottom);
      dc.DrawText(mark, &markRect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    const CStockKey* key = RowKey(row);
    const COLORREF color = key != nullptr ? GetSymbolColor(key->GetSymbolID(), colors) : colors->GetColor(kSectorColorText);
    // The name starts behind the mark's width even in rows without a mark, so names don't shift
    // when the selection moves.
    CRect nameRect(text.left + markWidth, text.top, text.right, text.bottom);
    std::string name = cached.name;
    if (nameRect.Width() < dc.GetTextExtent("國...").cx) name = "...";
    dc.SetTextColor(color);
    dc.DrawText(name, &nameRect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (m_hovering && visibleRow == m_hoverRow) {
      // The underline is as long as the visible text, and stops at the cell's edge when the name
      // is longer.
      const int width = std::min(dc.GetTextExtent(name).cx, nameRect.Width());
      dc.FillSolidRect(nameRect.left, text.bottom - 1, width, 1, color);
    }
    dc.SelectObject(old);
  } else if (column == kBarColumn) {
    DrawBar(dc, rect, GetBarValue(row), m_barScale);
  } else {
    std::string value;
    int colorIndex = kSectorColorText;
    GetCellText(row, column, value, colorIndex);
    CFont* old = dc.SelectObject(&textFont->GetFont());
    // Tells whether a digit and the dots still fit; the change column needs one character more for
    // its arrow. A cell that fails shows only dots in the neutral colour, since a cut number could
    // be read as a different one.
    const bool narrow = text.Width() < dc.GetTextExtent(column == kChangeColumn ? "國8..." : "8...").cx;
    dc.SelectObject(&digitFont->GetFont());
    if (narrow) {
      value = "...";
      colorIndex = kSectorColorText;
    }
    CRect valueArea = text;
    if (column == kChangeColumn && !narrow && !IsMissingChange(cached.changeValue) && cached.changeValue != 0) {
      // The arrow stands left of the longest change text in the table, not of this row's text.
      // With 5 characters of 7 pixels its right edge is 35 pixels from the cell's right edge in
      // every row.
      const int right = rect.right - m_longestChange * digitFont->GetDigitWidth();
      const int height = textFont->GetHeight();
      const CRect box(right - textFont->GetEnglishWidth(), rect.top + (rect.Height() - height) / 2, right,
                      rect.top + (rect.Height() + height) / 2);
      if (data->GetShowUpDownSymbol())
        CDrawFunc::DrawTriangle(&dc, box, cached.changeValue > 0 ? TRUE : FALSE, colors->GetColor(colorIndex));
      // valueArea only bounds the mark drawn below, and here it reaches from the arrow's place to
      // the cell's edge; the text itself is aligned in the whole cell.
      valueArea.left = box.left;
    } else {
      valueArea.left = std::max(text.left, text.right - dc.GetTextExtent(value).cx - 2);
    }
    dc.SetTextColor(colors->GetColor(colorIndex));
    dc.DrawText(value, &text, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SelectObject(old);
    if (marked && column >= kPriceColumn && column <= kDifferenceColumn) {
      if (markMode == 0) CDrawFunc::DrawChartBorder(&dc, CRect(valueArea.left, rect.top, rect.right, rect.bottom),
                                                    colors->GetColor(kSectorColorMark));
      if (markMode == 3) dc.FillSolidRect(valueArea.left, rect.bottom - 1, rect.right - valueArea.left, 1,
                                          colors->GetColor(kSectorColorMark));
    }
  }
  dc.SetTextColor(colors->GetColor(kSectorColorBack));
  dc.SetBkMode(OPAQUE);
}

// Draws a value as a bar from an axis. Shares start near the left edge; the other types have the
// axis in the middle, falls to its left and rises to its right.
void CSectorGrid::DrawBar(CDC& dc, const CRect& rect, double value, double scale) {
  CSectorModeData* data = ModeData();
  CColorSet* colors = GetColorSet();
  if (data == nullptr || colors == nullptr || value == kNoValue) return;
  const bool share = data->GetType() == kTypeShare;
  const int axis = share ? rect.left + 5 : rect.left + (rect.right - rect.left) / 2;
  CRect header;
  GetHeaderRect(&header);
  // The axis starts 4 pixels above the row, so that the pieces of neighbouring rows join, but it
  // never runs into the header.
  const int axisTop = std::max(rect.top - 4, header.bottom);
  dc.FillSolidRect(axis, axisTop, 1, rect.bottom - axisTop, colors->GetColor(kSectorColorAxis));
  // A quarter of the height stays free above and below, so the bar takes the middle half of the
  // row.
  const int quarter = rect.Height() / 4;
  const int top = rect.top + quarter, bottom = rect.bottom - quarter;
  const int half = (rect.right - rect.left) / 2;
  // The largest value in the table gets half the cell's width. In a cell from 0 to 100 with a
  // scale of 5, the value -2.5 ends at 50 - 25 = 25. A scale of 0 means all values are 0, and the
  // test avoids dividing by it.
  const int end = scale > 0 ? axis + static_cast<int>(half * value / scale) : axis;
  if (value > 0) {
    // A positive value too small to reach past the axis gets no bar; zero gets a tick one pixel
    // wide on the axis instead.
    if (end > axis + 1)
      dc.FillSolidRect(CRect(axis + 1, top, end, bottom), colors->GetColor(share ? kSectorColorShareBar : kSectorColorRise));
  } else if (value < 0) {
    dc.FillSolidRect(CRect(end, top, axis, bottom), colors->GetColor(share ? kSectorColorShareBar : kSectorColorFall));
  } else {
    dc.FillSolidRect(CRect(axis, top, axis + 1, bottom), colors->GetColor(kSectorColorEmptyBar));
  }
}

// ---- selection, scrolling and the mouse ---------------------------------------------------------------------------

void CSectorGrid::SetFirstRow(int row) {
  m_firstRow = std::max(row, 0);
  if (CSectorModeData* data = ModeData()) data->SetScreenStart(0, static_cast<UINT>(m_firstRow));
}

void CSectorGrid::ScrollTo(int row) {
  const int visible = VisibleRows();
  if (visible <= 0 || m_rowCount <= 0) return;
  // Allows any existing row at the top, even if the page below it is then partly empty; callers
  // that want a full last page limit the row themselves.
  row = std::clamp(row, 0, std::max(0, m_rowCount - 1));
  if (row != m_firstRow) {
    SetFirstRow(row);
    Invalidate(FALSE);
  }
  if (IsScrollBarShown()) m_scrollBar->SetScrollPos(m_firstRow, TRUE);
  // The row count may have shrunk since the selection was made, so the selection is brought back
  // into the table before the cursor is derived from it.
  m_selectedRow = std::min(m_selectedRow, m_rowCount - 1);
  if (m_cursor != m_selectedRow - m_firstRow) SetCursorRow(m_selectedRow - m_firstRow);
}

void CSectorGrid::OnVScroll(UINT code, int position) {
  const int page = std::max(1, VisibleRows());
  int pos = m_firstRow;
  switch (code) {
    case SB_LINEUP: pos = std::max(0, pos - 1); break;
    // Stops when the last row is visible: with 20 rows and a page of 8 the first row goes no
    // further than 12.
    case SB_LINEDOWN: if (pos + page < m_rowCount) ++pos; break;
    case SB_PAGEUP: pos = std::max(0, pos - page); break;
    case SB_PAGEDOWN:
      // Keeps the last page full: with 20 rows and a page of 8, going down from 8 gives 16, where
      // only 4 rows are left, so it becomes 12.
      pos = std::min(pos + page, std::max(0, m_rowCount - 1));
      if (m_rowCount - pos < page) pos = std::max(0, m_rowCount - page);
      break;
    // The position comes from the message, so the range test at the end is what keeps a wrong one
    // away from ScrollTo.
    case SB_THUMBPOSITION: pos = position; break;
    default: return;
  }
  if (pos >= 0 && pos < std::max(m_rowCount, 1)) ScrollTo(pos);
}

// Moves the cursor to a screen position and makes the row there the selected one. The position may
// lie outside the page or be negative; while it still hits an existing row, the selection follows
// it.
void CSectorGrid::SetCursorRow(int position) {
  const int old = m_cursor;
  m_cursor = position;
  if (!m_rows.empty() && m_firstRow + position >= 0 && m_firstRow + position < m_rowCount) {
    m_selectedRow = m_firstRow + position;
    // The list index names the sector itself and not its place in the display, which is how
    // EnsureSelectionVisible finds it again after sorting.
    if (m_pane != nullptr) m_currentListIndex = m_pane->GetSectorListIndex(m_selectedRow);
  }
  if (GetSafeHwnd() != nullptr) {
    // Both places are repainted, the old one to remove the mark and the new one to draw it.
    InvalidateRow(old, TRUE);
    InvalidateRow(m_cursor, TRUE);
  }
}

// Takes an absolute row and ignores one outside the table. It doesn't scroll, so callers that need
// the row on the screen call ScrollTo afterwards. Without a pane the row itself serves as the list
// index.
void CSectorGrid::SelectRow(int row) {
  if (row < 0 || row >= m_rowCount) return;
  m_selectedRow = row;
  m_currentListIndex = m_pane != nullptr ? m_pane->GetSectorListIndex(row) : row;
  m_cursor = row - m_firstRow;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// -1 stands for no row under the mouse; a position below the last sector is ignored as well.
void CSectorGrid::SelectVisibleRow(int visibleRow) {
  if (visibleRow == -1 || m_rowCount == 0 || m_firstRow + visibleRow >= m_rowCount) return;
  SetCursorRow(visibleRow);
}

// Looks up where the current sector is displayed now and scrolls just far enough to show it. With
// 8 visible rows from 0 and the sector at row 15, the first row becomes 8 and the sector is the
// last one on the page. A sector no longer displayed moves the selection to row 0.
void CSectorGrid::EnsureSelectionVisible() {
  if (m_rows.empty() || m_currentListIndex < 0 || m_pane == nullptr) return;
  const int found = m_pane->FindDisplayPosition(m_currentListIndex);
  m_selectedRow = found < 0 ? 0 : found;
  const int visible = VisibleRows();
  if (visible <= 0) return;
  if (m_selectedRow >= m_firstRow + visible) {
    ScrollTo(m_selectedRow - visible + 1);
  } else if (m_selectedRow < m_firstRow) {
    ScrollTo(m_selectedRow);
  }
  // The visible range may include less than the computed position, so the cursor is kept within
  // the page.
  m_cursor = std::clamp(m_selectedRow - m_firstRow, 0, visible - 1);
  Invalidate(FALSE);
}

// Selects the sector with this symbol, without regard to case. When it isn't found, or the symbol
// is empty, the first entry of the pane's list is selected and stored as the active symbol, so
// that the mode data agrees with the grid.
void CSectorGrid::SelectSymbol(const std::string& symbol) {
  if (m_pane == nullptr) return;
  int found = -1;
  for (int p = 0; p < m_rowCount && !symbol.empty(); ++p) {
    std::string id;
    if (m_pane->GetSectorSymbol(p, id) && EqualsNoCase(id, symbol)) {
      found = p;
      break;
    }
  }
  if (found >= 0) {
    SelectRow(found);
  } else {
    m_currentListIndex = 0;
    const int position = std::max(0, m_pane->FindDisplayPosition(0));
    SelectRow(position);
    std::string id;
    m_pane->GetSectorSymbol(position, id);
    if (CSectorModeData* data = ModeData()) data->SetActiveSymbolID(0, id);
  }
  CSectorModeData* data = ModeData();
  // The view goes back to the stored first row, not to the selected one, so the selected sector
  // may be off the screen afterwards.
  ScrollTo(data != nullptr ? static_cast<int>(data->GetScreenStart(0)) : 0);
}

// The rectangle around the name's text without the selection mark, for a row on the screen. It is
// empty when there is no such row or font, and an empty rectangle contains no point, so callers
// need no test of their own.
CRect CSectorGrid::NameTextRect(int visibleRow) {
  CSectorModeData* data = ModeData();
  const int row = m_firstRow + visibleRow;
  CRect cell;
  if (data == nullptr || visibleRow < 0 || row >= m_rowCount || !GetCellRect(visibleRow, kNameColumn, &cell))
    return CRect();
  CFontRef font = data->GetFontRef(kSectorTextFont);
  if (!font) return CRect();
  CDC* dc = GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&font->GetFont());
  const int markEnd = cell.left + 1 + dc->GetTextExtent(GetMoreColumnsMark(this)).cx;
  dc->SelectObject(old);
  // The width the name's Big5 bytes take at the font's width per byte.
  const int bytes = static_cast<int>(CodePageByteLength(m_rows[static_cast<size_t>(row)].name, CodePage::Big5));
  return CRect(markEnd, cell.top, std::min(cell.right, markEnd + bytes * font->GetChineseWidth()), cell.bottom);
}

// Follows the mouse over the names and keeps m_hovering and m_hoverRow in step. Moving straight
// from one name to another repaints both cells, since the first loses its underline and the second
// gets one.
void CSectorGrid::UpdateHover(CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  const bool onName = HitTest(point.x, point.y, &row, &column, &cell) && column == kNameColumn &&
                      NameTextRect(row).PtInRect(point);
  if (onName && (!m_hovering || row != m_hoverRow)) {
    if (m_hovering) InvalidateCell(m_hoverRow, kNameColumn);
    m_hoverRow = row;
    m_hovering = TRUE;
    SetTimer(kHoverTimer, kHoverTimerMs);
    InvalidateCell(row, kNameColumn);
  } else if (!onName && m_hovering) {
    KillTimer(kHoverTimer);
    m_hovering = FALSE;
    // The cell is invalidated while m_hoverRow still holds its row; the reset comes after.
    InvalidateCell(m_hoverRow, kNameColumn);
    m_hoverRow = -1;
  }
}

// The row handed out is a screen position, and it is left untouched when the point isn't on a bar
// cell of an existing sector.
BOOL CSectorGrid::IsOverBarCell(CPoint point, int* row) {
  int visible = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &visible, &column, &cell) || column != kBarColumn) return FALSE;
  if (GetColumnCount() <= kBarColumn || !IsColumnShown(kBarColumn) || m_firstRow + visible >= m_rowCount) return FALSE;
  if (row != nullptr) *row = visible;
  return TRUE;
}

void CSectorGrid::PickRow(int row, BOOL doubleClick) {
  if (m_pane == nullptr || row < 0 || row >= m_rowCount) return;
  std::string symbol;
  m_pane->GetSectorSymbol(row, symbol);
  // Stored before the pane is told, because the mouse and key handlers write this symbol to the
  // mode data as the active one after the call.
  m_clickedSymbol = symbol;
  m_pane->SyncSymbol(symbol, std::string(), doubleClick);
}

void CSectorGrid::OnMouseMove(UINT flags, CPoint point) {
  UpdateHover(point);
  CQuoteDraw::OnMouseMove(flags, point);
}

void CSectorGrid::OnLButtonDown(UINT flags, CPoint point) {
  UpdateHover(point);
  int visible = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &visible, &column, &cell)) {
    CQuoteDraw::OnLButtonDown(flags, point);
    return;
  }
  int barRow = -1;
  const bool onName = m_hovering && visible == m_hoverRow;
  // Only the name's text and the bar cell react. A click elsewhere in a row ends here and doesn't
  // reach the base class either.
  if (!onName && !IsOverBarCell(point, &barRow)) return;
  const int row = m_firstRow + visible;
  // Taken before SelectRow changes it. The pane's current sector is switched only if the click
  // chose another one, while PickRow runs for a click on the same sector too.
  const int before = m_currentListIndex;
  SelectRow(row);
  PickRow(row, FALSE);
  if (m_currentListIndex != before && m_pane != nullptr) {
    m_pane->SetCurrentSector(row);
    if (CSectorModeData* data = ModeData()) data->SetActiveSymbolID(0, m_clickedSymbol);
  }
  CQuoteDraw::OnLButtonDown(flags, point);
}

void CSectorGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  UpdateHover(point);
  // UpdateHover has just set the hover state for this point, so m_hovering means that the double
  // click hit the text of a name.
  if (m_hovering) PickRow(m_firstRow + m_hoverRow, TRUE);
  CQuoteDraw::OnLButtonDblClk(flags, point);
}

// Moves the selection by row or page and scrolls only if needed, then reports the sector as a
// click does. Up in the first row and Down in the last one go to the base class.
void CSectorGrid::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_BACK || ch == VK_SPACE) {
    // These two keys belong to the pane; they are posted, so it handles them after this handler
    // has returned.
    if (m_pane != nullptr) m_pane->PostMessage(WM_KEYDOWN, ch, 0);
    return;
  }
  const int before = m_currentListIndex;
  const int page = std::max(1, VisibleRows());
  if (ch == VK_PRIOR || ch == VK_NEXT) {
    const int row = ch == VK_PRIOR ? std::max(0, m_selectedRow - page) : std::min(m_rowCount - 1, m_selectedRow + page);
    SelectRow(row);
    // The scroll target stops at the last full page. With 20 rows, a page of 8 and row 15
    // selected, Page Down selects 19 and makes 12 the first row.
    ScrollTo(std::clamp(row, 0, std::max(0, m_rowCount - page)));
  } else if (ch == VK_UP && m_selectedRow > 0) {
    SelectRow(m_selectedRow - 1);
    if (m_selectedRow < m_firstRow) ScrollTo(m_selectedRow);
  } else if (ch == VK_SCROLL) {
    // Scroll Lock does the same as a click on the cycle button and leaves the selection alone.
    OnCycleButton();
    return;
  } else if (ch == VK_DOWN && m_selectedRow + 1 < m_rowCount) {
    SelectRow(m_selectedRow + 1);
    if (m_selectedRow >= m_firstRow + page) ScrollTo(m_selectedRow - page + 1);
  } else {
    CQuoteDraw::OnKeyDown(ch, repeat, flags);
    return;
  }
  PickRow(m_selectedRow, FALSE);
  if (m_currentListIndex != before && m_pane != nullptr) {
    m_pane->SetCurrentSector(m_selectedRow);
    if (CSectorModeData* data = ModeData()) data->SetActiveSymbolID(0, m_clickedSymbol);
  }
}

void CSectorGrid::OnSize(UINT type, int cx, int cy) {
  CQuoteDraw::OnSize(type, cx, cy);
  // A minimized or empty window would give a useless page size, so the layout and the scroll
  // position are left for the next real size.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  // Comes before ScrollTo, because it may set the first row to 0 when all rows fit in the new
  // size.
  LayoutScrollBar();
  ScrollTo(m_firstRow);
}

// Timers and child windows go before the base class does its own part. The objects stay until the
// destructor, so later handle tests on them still work.
void CSectorGrid::OnDestroy() {
  KillTimer(kMarkTimer);
  KillTimer(kCycleTimer);
  KillTimer(kHoverTimer);
  if (m_toolTip) m_toolTip->Destroy();
  if (m_cycleButton->GetSafeHwnd() != nullptr) m_cycleButton->DestroyWindow();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  CQuoteDraw::OnDestroy();
}

LRESULT CSectorGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU && m_pane != nullptr) {
    // Cycling rests while the menu is open.
    const CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CPoint point = screen;
    ::ScreenToClient(GetSafeHwnd(), &point);
    int visible = -1, column = -1;
    CRect cell;
    const bool onCell = HitTest(point.x, point.y, &visible, &column, &cell) != FALSE;
    // A point below the last sector or outside the cells gives -1, so the menu is opened without a
    // row.
    const int row = onCell && m_firstRow + visible < m_rowCount ? m_firstRow + visible : -1;
    const bool onName = onCell && column == kNameColumn && NameTextRect(visible).PtInRect(point);
    const BOOL cycling = m_cycling;
    // Timer messages still arrive while a menu is open, so without this a page turn could move the
    // rows under it.
    m_cycling = FALSE;
    m_pane->ShowGridContextMenu(this, screen, row, onName ? 0 : -1, cell);
    CSectorModeData* data = ModeData();
    // The state is taken from the mode data and not from the saved copy, so a cycling setting
    // changed through the menu holds; the copy is used only when there is no mode data.
    m_cycling = data != nullptr ? data->GetCycleMode() : cycling;
    return 0;
  }
  // The button is a child of the grid, so its command arrives here and not at the pane.
  if (message == WM_COMMAND && LOWORD(wParam) == kGridCycleButtonId) {
    OnCycleButton();
    return 0;
  }
  if (message == WM_VSCROLL) {
    // The position has 16 bits and is read with its sign; OnVScroll drops a negative one.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CQuoteDraw::WindowProc(message, wParam, lParam);
}
