/*
 * Paints a quote grid of sector members, reacts to its mouse input, and works out two of its
 * columns itself. Three row numbers run through the code: a screen row plus GetFirstRow() is a
 * display row, and GetRowItem() turns that into the source row that finds the key. Mouse moves
 * make a name hot, and presses, double clicks and the context menu read that hover state. Computed
 * texts are kept per symbol: a quote that changes one sets a timed mark, painting shows it and the
 * timer ends it. Fonts come from the owner pane's settings, so without a pane no text is measured
 * or drawn.
 */
#include "market/sector/SectorIdxInfoGrid.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorIdxInfo.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/WindowPlacement.h"


using namespace sector;

namespace {
constexpr const char* kNarrowTitle = "國...";
constexpr const char* kTitleEllipsis = "...";
constexpr UINT kCellTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// The value columns of ratios get a little room beyond their text (8/10 of a digit).
constexpr int kRatioRoomTenths = 8;
constexpr int kTenths = 10;
constexpr const char* kNarrowValue = "8...";
// The click cycle runs 1 (larger first), 2 (smaller first), 0 (unsorted).
constexpr int kSortStates = 3;
// A changed computed cell stays marked to the end of the next second.
constexpr std::int64_t kComputedMarkSeconds = 1;
// The system parameter's marks: a box, a filled cell, a line under the text.
constexpr int kMarkBox = 0;
constexpr int kMarkFill = 1;
// A parameter value outside these three, such as 2, matches no test in DrawComputedCell and draws
// no mark.
constexpr int kMarkUnderline = 3;
// Index into m_computedTexts and m_computedMarks. Whatever is not the relative column lands in
// slot 0, so callers must pass a computed field only.
int ComputedSlot(int field) { return field == CSectorIdxInfoGrid::kFieldRelative ? 1 : 0; }
// The header's sort mark: its inset from the cell's right, top and bottom, and the room the title leaves it.
constexpr int kInfoSortMarkInset = 3;
constexpr int kInfoSortMarkTop = 2;
constexpr int kInfoSortMarkBottom = 7;
constexpr int kInfoSortMarkRoom = 8;
}  // namespace

bool CSectorIdxInfoGrid::IsComputedField(int field) { return field == kFieldSectorShare || field == kFieldRelative; }

// The relative text is the weight less the scaled earlier weight: 5.25 against 5.00 gives "0.25".
// Marks compare these finished texts, so a move too small to alter the second decimal counts as no
// change.
std::string CSectorIdxInfoGrid::FormatComputed(const CStockKey* key, int field) {
  if (key == nullptr || !IsComputedField(field)) return "--";
  std::string text;
  const double weight = key->GetDoubleFieldString(kFieldSectorShare, text);
  if (weight == kMissingDoubleValue) return "--";
  if (field == kFieldSectorShare) return StrFormat("%.2f", weight);
  // The day before's weight is a fraction of the whole.
  const int whole = key->GetField(kFieldSectorShare);
  std::string before;
  if (whole == kMissingInt || key->GetFieldString(kFieldSectorPrevShare, before, 0) == kMissingInt || before.empty() ||
      before == "--")
    return "--";
  // The minus can survive rounding: 5.001 less 5.003 formats as "-0.00", and the next line drops
  // its first character.
  const std::string relative = StrFormat("%.2f", weight - kSectorPercent * std::atof(before.c_str()));
  // A change that rounds to nothing reads as none, not as a fall.
  return relative == "-0.00" ? relative.substr(1) : relative;
}

// FALSE leaves the text as it came, which tells the caller that the field is not one of the
// computed two.
BOOL CSectorIdxInfoGrid::FormatComputedCell(const CStockKey* key, int field, std::string& text) const {
  if (!IsComputedField(field)) return FALSE;
  text = FormatComputed(key, field);
  return TRUE;
}

// Compares the member's new texts with those last stored and stores the new ones either way, so
// each change is marked once. A symbol with no stored text gets one without a mark.
void CSectorIdxInfoGrid::UpdateComputedMarks(const CStockKey* key) {
  if (key == nullptr) return;
  const std::string id = key->GetSymbolID();
  // A change at second 100 gets 101. ExpireComputedMarks drops only ends below the present second,
  // so the mark outlasts a check at 101 and goes at 102.
  const std::int64_t until = static_cast<std::int64_t>(std::time(nullptr)) + kComputedMarkSeconds;
  for (int field : {static_cast<int>(kFieldSectorShare), static_cast<int>(kFieldRelative)}) {
    // A column that is not in the grid is neither compared nor stored.
    if (FindColumnOfField(field) < 0) continue;
    const int slot = ComputedSlot(field);
    const std::string text = FormatComputed(key, field);
    auto seen = m_computedTexts[slot].find(id);
    const bool changed = seen != m_computedTexts[slot].end() && !EqualsNoCase(seen->second, text);
    m_computedTexts[slot][id] = text;
    // A further change while the mark stands moves its end on; an unchanged text leaves the end
    // alone.
    if (changed) m_computedMarks[slot][id] = until;
  }
}

// Both texts are taken even if their columns are not shown. A row without a key stores "--", so
// its first real value later counts as a change.
void CSectorIdxInfoGrid::RefreshComputedTexts(BOOL enable) {
  for (auto& texts : m_computedTexts) texts.clear();
  for (auto& marks : m_computedMarks) marks.clear();
  if (!enable) return;
  for (size_t row = 0; row < GetRowKeys().size(); ++row) {
    const std::string& id = GetRowKeys()[row];
    const CStockKey* key = GetBufferRowKey(static_cast<int>(row));
    for (int field : {static_cast<int>(kFieldSectorShare), static_cast<int>(kFieldRelative)})
      m_computedTexts[ComputedSlot(field)][id] = FormatComputed(key, field);
  }
}

// The maps are walked by hand because erase invalidates the erased iterator and returns the next
// one to go on from.
void CSectorIdxInfoGrid::ExpireComputedMarks(std::int64_t now) {
  bool ended = false;
  for (auto& marks : m_computedMarks)
    for (auto it = marks.begin(); it != marks.end();) {
      if (it->second < now) {
        it = marks.erase(it);
        ended = true;
      } else {
        ++it;
      }
    }
  // Repaints the whole grid, and only if a mark ended, so idle timer ticks cost no painting.
  // Before the window exists the marks are still removed.
  if (ended && GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// The field test must come first: ComputedSlot would send an ordinary field to slot 0 and show the
// weight's mark on it.
BOOL CSectorIdxInfoGrid::IsComputedMarked(const std::string& symbol, int field) const {
  return IsComputedField(field) && m_computedMarks[ComputedSlot(field)].count(symbol) > 0 ? TRUE : FALSE;
}

// Marks are taken away here and not while painting, so one stays visible until the first grid
// timer tick after its end.
void CSectorIdxInfoGrid::OnTimer(UINT_PTR id) {
  CTickGrid::OnTimer(id);
  if (id == kTickGridTimer) ExpireComputedMarks(static_cast<std::int64_t>(std::time(nullptr)));
}

// Runs over every slot up to kTickGridMaxColumns, not just the present columns, so that no old
// field is left in a slot that comes into use later.
void CSectorIdxInfoGrid::ClearColumnFields() {
  for (int c = 0; c < kTickGridMaxColumns; ++c) SetColumnField(c, 0);
}

// The first column wins if a field stands twice. Field 0 is refused because ClearColumnFields
// writes it to every slot, and a search for it would find an unset column.
int CSectorIdxInfoGrid::FindColumnOfField(int field) const {
  if (field == 0 || field == -1) return -1;
  for (int c = 0; c < GetColumnCount(); ++c)
    if (GetColumnField(c) == field) return c;
  return -1;
}

// Three clicks on one column give 1, 2, 0. A click on another column starts at 1 whatever state
// that column kept from before.
void CSectorIdxInfoGrid::SortByColumn() {
  const int column = GetSortColumn();
  if (column < 0 || column >= kTickGridMaxColumns) return;
  // The same column again steps on through its states; another starts larger first.
  const int state = column == m_sortMirror ? (m_states[column] + 1) % kSortStates : 1;
  // Must precede Resort, and stores the state from which the next click steps on.
  SetSort(column, state);
  if (m_view != nullptr) m_view->SaveSort(GetColumnField(column), state);
  Resort();
}

// Also the way in for a sort set from outside a click: the mirror and state recorded here let the
// next click on that column continue the cycle instead of starting over.
void CSectorIdxInfoGrid::SetSort(int column, int direction) {
  CTickGrid::SetSort(column, direction);
  m_sortMirror = column;
  if (column >= 0 && column < kTickGridMaxColumns) m_states[column] = direction;
}

// With the mirror at -1 no valid column matches it, so the next click starts at state 1.
void CSectorIdxInfoGrid::ResetSortStates() {
  m_sortMirror = -1;
  std::fill(std::begin(m_states), std::end(m_states), 0);
  ClearSortStates();
}

int CSectorIdxInfoGrid::GetSortState(int column) const {
  return column >= 0 && column < kTickGridMaxColumns ? m_states[column] : 0;
}

CSectorModeData* CSectorIdxInfoGrid::GetModeData() const {
  return m_ownerPane != nullptr ? m_ownerPane->GetSectorModeData() : nullptr;
}

// The count is compared before RemoveAllColumns, since the old titles are gone after it.
BOOL CSectorIdxInfoGrid::SetTitles(const std::vector<std::string>& titles) {
  if (static_cast<int>(titles.size()) != GetColumnCount()) return FALSE;
  RemoveAllColumns();
  for (const std::string& title : titles) AddColumn(title, 0);
  return TRUE;
}

int CSectorIdxInfoGrid::GetFontHeight() {
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  return font ? font->GetHeight() : 0;
}

// Room beyond the text is counted in widths of a "0" in the digit font. For a 40 pixel text and an
// 8 pixel digit an ordinary field gets 48, the last price 56, and the change 56 with its sign
// shown or 48 without. Returns 0 while the fonts are not available.
int CSectorIdxInfoGrid::CalcCellWidth(int field, const std::string& text) {
  CSectorModeData* data = GetModeData();
  CFontRef digits = data != nullptr ? data->GetFontRef(kSectorDigitFont) : nullptr;
  CFontRef texts = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  if (!digits || !texts) return 0;
  // The DC comes from CGrid and is not made here, so the font found in it is put back before
  // returning.
  CDC* dc = CGrid::GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&(field == kFieldName ? texts : digits)->GetFont());
  const int w = dc->GetTextExtent(text).cx;
  dc->SelectObject(&digits->GetFont());
  const int zero = dc->GetTextExtent("0").cx;
  int width = w + zero;
  if (field == kFieldName) {
    // The mark is drawn in the text font in front of the name, so it is measured in that font and
    // not in the digits'.
    dc->SelectObject(&texts->GetFont());
    width = dc->GetTextExtent(GetMoreColumnsMark(this)).cx + w;
  } else if (field == kFieldChangeRatio || field == kFieldDividendYield || field == kFieldEarningsPerShare ||
             field == kFieldBookValue || field == kFieldPriceEarnings) {
    // Multiplying before dividing matters in whole numbers: 8 * 8 / 10 adds 6 pixels, whereas 8 /
    // 10 first would add none.
    width = w + zero * kRatioRoomTenths / kTenths;
  } else if (field == kFieldChange) {
    width = w + (m_showUpDownSign ? 2 : 1) * zero;
  } else if (field == kFieldLast) {
    width = w + 2 * zero;
  }
  dc->SelectObject(old);
  return width;
}

// The reverse of GetRowItem, found by a search through the display rows because sorting changes
// their order.
int CSectorIdxInfoGrid::FindRowOfSource(int sourceRow) const {
  for (int display = 0; display < GetRowCount(); ++display)
    if (GetRowItem(display) == sourceRow) return display;
  return -1;
}

void CSectorIdxInfoGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colours = GetColorSet();
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  if (colours == nullptr || !font) return;
  CRect cell = rect;
  cell.DeflateRect(1, 1);
  dc.FillSolidRect(cell, colours->GetColor(kSectorColorHeaderBack));
  dc.Draw3dRect(cell, colours->GetColor(kSectorColorHeaderEdgeLight), colours->GetColor(kSectorColorHeaderEdgeDark));
  CGridColumn info;
  // Leaves before the font is selected, so nothing has to be restored; the cell's background and
  // edge are already painted.
  if (!GetColumnInfo(column, &info)) return;
  CFont* old = dc.SelectObject(&font->GetFont());
  CRect room = cell;
  room.left += 1;
  room.top += 2;
  room.right -= 1;
  room.bottom -= 1;
  const int state = column == GetSortColumn() ? GetSortDirection() : 0;
  if (state != 0) {
    // The sort mark stands at the cell's right, a digit wide; the title ends before it.
    const int digit = dc.GetTextExtent("0").cx;
    // For a cell ending at 100 and an 8 pixel digit the mark spans 89 to 97 and the title ends at
    // 84, 5 pixels short of it.
    CRect mark(cell.right - kInfoSortMarkInset - digit, cell.top + kInfoSortMarkTop, cell.right - kInfoSortMarkInset,
               cell.bottom - kInfoSortMarkBottom);
    if (mark.left > cell.left)
      CDrawFunc::Draw3DTriangle(&dc, mark, state == 2 ? TRUE : FALSE, colours->GetColor(kSectorColorHeaderEdgeLight),
                                colours->GetColor(kSectorColorHeaderEdgeDark));
    room.right = cell.right - digit - kInfoSortMarkRoom;
  }
  std::string title = info.title;
  // Room for less than one wide character and the dots gets the dots alone.
  if (room.Width() < dc.GetTextExtent(kNarrowTitle).cx) title = kTitleEllipsis;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colours->GetColor(kSectorColorHeaderText));
  dc.DrawText(title, &room, kCellTextFlags | (IsTextField(GetColumnField(column)) ? DT_LEFT : DT_RIGHT));
  dc.SelectObject(old);
}

// The row is a screen row. The display row serves the bounds and the selection test, the source
// row in item serves the key and the quote buffer; mixing them would show another member's values
// once the grid is sorted.
void CSectorIdxInfoGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  const int display = GetFirstRow() + row;
  CQuoteDataBuf* buffer = GetBuffer();
  CSectorModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  CRect client;
  GetClientRect(&client);
  // A column that would run past the window's right edge is left out whole instead of being cut.
  if (buffer == nullptr || data == nullptr || colours == nullptr || display < 0 || display >= GetRowCount() ||
      display >= static_cast<int>(GetRowKeys().size()) || rect.right > client.right)
    return;
  const int field = GetColumnField(column);
  CFontRef font = data->GetFontRef(field == kFieldName || field == kFieldSymbolID ? kSectorTextFont : kSectorDigitFont);
  if (!font) return;
  const int item = GetRowItem(display);
  CStockKey* key = GetBufferRowKey(item);
  CRect text = rect;
  text.DeflateRect(1, 1);
  dc.SetBkMode(TRANSPARENT);
  if (column == 0) {
    // The selection mark stands before the first column's text; every row leaves its room.
    const std::string mark = m_ownerPane != nullptr && m_ownerPane->IsBareFullScreen() ? std::string()
                                                                                         : GetMoreColumnsMark(this);
    CFont* old = dc.SelectObject(&font->GetFont());
    if (display == GetSelRow() + GetFirstRow() && !mark.empty()) {
      dc.SetTextColor(colours->GetColor(kSectorColorSelectMark));
      CRect markRect = text;
      dc.DrawText(mark, &markRect, DT_LEFT | kCellTextFlags);
    }
    // Done for unselected rows too, so the first column's text does not shift when the selection
    // moves. HitTestNameText repeats this offset and has to change along with it.
    text.left += dc.GetTextExtent(mark).cx;
    dc.SelectObject(old);
  }
  // These two are drawn from FormatComputed and never reach the general quote cell drawing below.
  if (IsComputedField(field)) {
    DrawComputedCell(dc, key, field, text, font);
    return;
  }
  CQuoteDataBufSource source(buffer, CQuoteDataBufSource::Rows::ByIndex);
  QuoteCellOptions options;
  std::string cellText;
  const int drawn = DrawQuoteFieldCell(dc, field, item, key, &GetRowKeys(), text, font, rect, cellText, &source,
                                       options);
  // Underlines the hot name as a link, only as far as the text drawn.
  if (row == GetHoverRow() && column == GetHoverColumn() && field == kFieldName && drawn > 0 && key != nullptr) {
    CPen pen(PS_SOLID, 1, GetSymbolColor(key->GetSymbolID(), colours));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(text.left, text.bottom - 1);
    dc.LineTo(text.left + drawn, text.bottom - 1);
    // The pen must leave the DC before it goes out of scope, as GDI does not delete a pen that is
    // still selected.
    dc.SelectObject(old);
  }
}

void CSectorIdxInfoGrid::DrawComputedCell(CDC& dc, const CStockKey* key, int field, const CRect& text, CFontRef font) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  std::string shown = FormatComputed(key, field);
  int colour = kSectorColorText;
  // Sign and colour follow the rounded text, so a change shown as "0.00" gets neither a plus nor a
  // rise or fall colour.
  if (field == kFieldRelative && shown != "--") {
    const double value = std::atof(shown.c_str());
    if (value > 0) {
      shown = "+" + shown;
      colour = kSectorColorRise;
    } else if (value < 0) {
      colour = kSectorColorFall;
    }
  }
  CFont* old = dc.SelectObject(&font->GetFont());
  // A number cut short could be read as another value, so a cell too narrow for a digit and the
  // dots shows the dots alone.
  if (text.Width() < dc.GetTextExtent(kNarrowValue).cx) shown = kTitleEllipsis;
  const bool marked = key != nullptr && IsComputedMarked(key->GetSymbolID(), field);
  const int mode = g_pSysParam != nullptr ? g_pSysParam->GetShowDataUpdateBkClr() : kMarkBox;
  // The fill goes under the text and so comes before it; the box and the line come after, once the
  // shown text is final.
  if (marked && mode == kMarkFill) FillCellBackground(&dc, colours, text);
  dc.SetTextColor(colours->GetColor(colour));
  CRect room = text;
  dc.DrawText(shown, &room, DT_RIGHT | kCellTextFlags);
  if (marked && (mode == kMarkBox || mode == kMarkUnderline)) {
    const COLORREF line = colours->GetColor(kSectorColorMark);
    // Limits the mark to the text, or to the cell if the text is wider. With a right edge of 100
    // and a 30 pixel text the box starts at 69 and the line at 70.
    const int width = std::min(text.Width(), dc.GetTextExtent(shown).cx);
    if (mode == kMarkBox)
      dc.Draw3dRect(CRect(text.right - width - 1, text.top, text.right, text.bottom), line, line);
    else
      dc.FillSolidRect(CRect(text.right - width, text.bottom - 1, text.right, text.bottom), line);
  }
  dc.SelectObject(old);
}

// Repeats DrawCell's layout of a name in the first column: 1 pixel of inset, then the mark, which
// is empty in bare full screen. With a cell starting at 10, a 12 pixel mark and a 40 pixel name, x
// from 23 to 62 is hot.
BOOL CSectorIdxInfoGrid::HitTestNameText(CPoint point, const CRect& cell, int row) {
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  const int display = GetFirstRow() + row;
  if (!font || !cell.PtInRect(point) || display < 0 || display >= GetRowCount()) return FALSE;
  const CStockKey* key = GetBufferRowKey(GetRowItem(display));
  if (key == nullptr) return FALSE;
  const std::string mark = m_ownerPane != nullptr && m_ownerPane->IsBareFullScreen() ? std::string()
                                                                                       : GetMoreColumnsMark(this);
  CDC* dc = CGrid::GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&font->GetFont());
  const int left = cell.left + 1 + dc->GetTextExtent(mark).cx;
  const int right = std::min(cell.right, left + dc->GetTextExtent(CSectorPaneWnd::KeyName(key)).cx);
  dc->SelectObject(old);
  return point.x >= left && point.x < right ? TRUE : FALSE;
}

// Sets the hover state that the press, double click and menu handling rely on. Over a member's row
// nothing is passed on to the base grid; elsewhere the header is tried first.
void CSectorIdxInfoGrid::OnMouseMove(UINT flags, CPoint point) {
  TrackMouseLeave();
  int row = -1, column = -1;
  CRect cell;
  if (HitTest(point.x, point.y, &row, &column, &cell) && GetFirstRow() + row < GetRowCount()) {
    if (GetColumnField(column) == kFieldName && HitTestNameText(point, cell, row)) {
      SetHover(row, column);
      SetHoverHeader(-1);
    } else {
      // Leaving the name for another part of a row has to cool it, or a press in the first column
      // beside the name would still count.
      SetHover(-1, -1);
    }
    return;
  }
  if (HoverHeaderAt(point)) return;
  CGrid::OnMouseMove(flags, point);
}

// The hover state only says that some name is hot; the member itself is taken from the row under
// the point.
BOOL CSectorIdxInfoGrid::OnMemberClick(CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell)) return TRUE;
  if (m_ownerPane == nullptr || m_view == nullptr) return FALSE;
  const int display = GetFirstRow() + row;
  // Only a press in the first column while a member's name is hot counts; any other data cell ignores it.
  if (column != 0 || GetHoverRow() < 0 || display < 0 || display >= GetRowCount()) return FALSE;
  CStockKey* key = GetBufferRowKey(GetRowItem(display));
  if (key == nullptr) return FALSE;
  const std::string symbol = key->GetSymbolID();
  // In bare full screen the linked panes are not told, but the view still changes its active
  // member.
  if (!m_ownerPane->IsBareFullScreen()) m_ownerPane->SyncSymbol(symbol);
  m_view->SetActiveSymbol(symbol);
  m_view->OnActiveSymbolChanged(symbol);
  return TRUE;
}

BOOL CSectorIdxInfoGrid::OnMemberDoubleClick(CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell)) return TRUE;
  const int display = GetFirstRow() + row;
  if (m_ownerPane == nullptr || display < 0 || display >= GetRowCount()) return FALSE;
  if (column == 0 && GetHoverRow() >= 0) {
    // The hot name opens its member in the linked panes; nothing else follows.
    const CStockKey* key = GetBufferRowKey(GetRowItem(display));
    if (key != nullptr && !m_ownerPane->IsBareFullScreen()) m_ownerPane->SyncSymbol(key->GetSymbolID(), std::string(), TRUE);
    return FALSE;
  }
  // Any other cell of a member's row: the cell's own action, its price to the order panes.
  SendCellPrice(point, FALSE);
  return TRUE;
}

// A FALSE from either mouse handler ends the message here with 0, so the base grid never sees that
// press.
LRESULT CSectorIdxInfoGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    // The tick pane's symbol handling is not ours: the grid's own press handling follows a counting press (the
    // selection, the view's notice) and any press outside the cells (the header, a column border).
    if (!OnMemberClick(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) return 0;
    return CGrid::WindowProc(message, wParam, lParam);
  }
  if (message == WM_LBUTTONDBLCLK) {
    if (!OnMemberDoubleClick(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) return 0;
    return CGrid::WindowProc(message, wParam, lParam);
  }
  if (message == WM_CONTEXTMENU && m_ownerPane != nullptr) {
    // This message carries screen coordinates, unlike the button messages, so the point is
    // converted before the hit tests. The macros keep the sign, which monitors left of or above
    // the primary one need.
    const CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CPoint point = screen;
    ::ScreenToClient(GetSafeHwnd(), &point);
    int row = -1, column = -1;
    CRect cell;
    const BOOL onCell = HitTest(point.x, point.y, &row, &column, &cell);
    // A request on neither a cell nor the header is swallowed and opens no menu.
    if (!onCell && !HitTestHeader(point.x, point.y)) return 0;
    // Away from the members' rows, or with no name hot, the request takes its default road: up to the view and the
    // pane, whose own menu answers it.
    if (!onCell || GetFirstRow() + row >= GetRowCount() || GetHoverRow() < 0)
      return CGrid::WindowProc(message, wParam, lParam);
    // A member's symbol menu only on the hot name itself; any other cell while a name is hot offers nothing.
    if (row == GetHoverRow() && column == 0)
      m_ownerPane->ShowMemberMenu(this, GetBufferRowKey(GetRowItem(GetFirstRow() + row)), cell);
    return 0;
  }
  return CTickGrid::WindowProc(message, wParam, lParam);
}

void CSectorIdxInfoGrid::OnPaint(CDC& dc) {
  // Nothing is painted while the pane's separator is dragged.
  if (m_ownerPane != nullptr && m_ownerPane->IsSplitterDragging()) return;
  CTickGrid::OnPaint(dc);
}
