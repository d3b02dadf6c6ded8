/*
 * Shows entries of one tick series of the pane's symbol as a scrolling table, with the series,
 * columns, group boxes, top line and order button set by the layout that the mode data's HT type
 * selects. A change of data or settings reloads m_rows, lays out the client area, updates the
 * scroll bar and then recalculates the column widths. That order matters because widths are
 * measured over the painted rows, which depend on the row area and the scroll position. Measuring
 * and drawing share formatted cells through m_rowCache, which is keyed by entry index and emptied
 * when the series' revision changes.
 */
#include "tick/TickHTCTableWnd.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "data/PriceText.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/CellTextWidth.h"
#include "tick/TickChartConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TSCellRules.h"
#include "data/SymbolUtil.h"

namespace {

// Column titles.
constexpr UINT kStrSymbol = 39016;
constexpr UINT kStrTime = 38994;
constexpr UINT kStrPriceQuoted = 40126;
constexpr UINT kStrPriceTraded = 40128;
constexpr UINT kStrBidPrice = 41106;
constexpr UINT kStrBidVolume = 41107;
constexpr UINT kStrAskPrice = 41108;
constexpr UINT kStrAskVolume = 41109;
constexpr UINT kStrVolume = 40127;
constexpr UINT kStrTotal = 60070;
constexpr UINT kStrFlag = 40125;
// The flag cells' two texts, and the line above layout 1's table.
constexpr UINT kStrFlagZero = 40240;
constexpr UINT kStrFlagOne = 40241;
constexpr UINT kStrTopLine = 41110;
// The fields the cells read besides the layouts' columns: the second symbol column, the flags, the marker text
// and the quote's date.
constexpr int kFieldSymbolRight = kFieldName;
constexpr int kFieldFlag = kTickFieldSide;
constexpr int kFieldBookFlag = kTickFieldBookSide;
constexpr int kFieldMarker = kTickFieldMark;
constexpr int kFieldQuoteDate = kTickFieldTradingDate;
constexpr const char* kMarkerText = "M";
constexpr int kPriceBase = 10;
constexpr int kColourBack = kChartColorLabelBack;
constexpr int kColourCaption = kTSColorPlain;
constexpr int kColourGroupFill = 124;
constexpr int kColourPlainFill = 125;
constexpr int kColourGroupBorder = 126;
constexpr int kColourPlainBorder = 127;
// DT_NOPREFIX keeps an ampersand in a name from being taken as an underline mark, and
// DT_END_ELLIPSIS shortens a text wider than its cell.
constexpr UINT kRightFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr UINT kLeftFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr UINT kCentreFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

// These four tests sort fields into the kinds RowCell formats differently; a new column whose
// field fits none of them, nor the time, gets an empty cell.
bool IsPrice(int field) { return field == kFieldLast || field == kFieldBid || field == kFieldAsk; }
bool IsQuantity(int field) {
  return field == kTickFieldVolume || field == kFieldTotalVolume || field == kFieldBidSize || field == kFieldAskSize;
}
bool IsFlag(int field) { return field == kFieldFlag || field == kFieldBookFlag; }
bool IsSymbol(int field) { return field == kFieldSymbolID || field == kFieldSymbolRight; }

}  // namespace

// Gives 0 for a field without a title and for the last price when there is no mode data. The last
// price is the one title that depends on the layout: types 1 and 3 take kStrPriceQuoted, while
// type 4, for example, takes kStrPriceTraded.
UINT CTickHTCTableWnd::ColumnTitleId(int field, int layoutType, bool hasModeData) {
  switch (field) {
    case kFieldSymbolID: case kFieldSymbolRight: return kStrSymbol;
    case kTickFieldTime: return kStrTime;
    case kFieldLast:
      if (!hasModeData) return 0;
      return layoutType == 1 || layoutType == 3 ? kStrPriceQuoted : kStrPriceTraded;
    case kFieldBid: return kStrBidPrice;
    case kFieldAsk: return kStrAskPrice;
    case kTickFieldVolume: return kStrVolume;
    case kFieldTotalVolume: return kStrTotal;
    case kFieldFlag: case kFieldBookFlag: return kStrFlag;
    case kFieldBidSize: return kStrBidVolume;
    case kFieldAskSize: return kStrAskVolume;
    default: return 0;
  }
}

// A title's alignment is chosen apart from that of its cells: kFieldFlag has a right-aligned title
// over centred cells, and kFieldSymbolRight a right-aligned title over left-aligned names.
UINT CTickHTCTableWnd::ColumnTitleAlignment(int field) {
  if (field == kFieldSymbolID || field == kTickFieldTime) return kLeftFormat;
  return field == kFieldBookFlag ? kCentreFormat : kRightFormat;
}

// The layout is looked up on each call, so a new HT type counts from the next call on. Callers
// must expect null, both without mode data and for a type FindLayout has no layout for.
const HTCTableLayout* CTickHTCTableWnd::GetLayout() const {
  const CTickModeData* data = GetModeData();
  return data != nullptr ? CHTCTableRows::FindLayout(data->GetHTType()) : nullptr;
}

bool CTickHTCTableWnd::EditSystemPage() const {
  const PaneServices& services = GetPaneServices();
  // The service is an optional callback; when it is not set, the answer is false.
  return services.isEditSystemPage && services.isEditSystemPage();
}

bool CTickHTCTableWnd::ShowsNoData() const {
  const CTickModeData* data = GetModeData();
  // On the edit system page the table is drawn even without mode data or with HT type 0.
  return !EditSystemPage() && (data == nullptr || data->GetHTType() == 0);
}

// ---- Rows and layout ---------------------------------------------------------------------------------------------

void CTickHTCTableWnd::ReloadTicks(bool reset) {
  const HTCTableLayout* layout = GetLayout();
  if (layout == nullptr) {
    m_rows.Clear();
    ForgetRowCells();
    return;
  }
  // After a reset an index may stand for a different entry, so the cached cells go. Without a
  // reset they may stay, because RowCells compares the series' revision itself.
  if (reset) ForgetRowCells();
  m_rows.Reload(GetStockKey(), layout->series, reset);
}

// Splits the client area. With a client of 200 by 300 and a top line of 20, the table is first (0,
// 20, 200, 300) and, after one pixel is taken off each edge, (1, 21, 199, 299). The bar takes the
// rightmost kTSBarWidth pixels of that.
void CTickHTCTableWnd::Layout(int cx, int cy) {
  const HTCTableLayout* layout = GetLayout();
  const int top = layout != nullptr ? layout->topLine : 0;
  m_table = CRect(0, top, cx, cy);
  m_table.DeflateRect(1, 1);
  m_inner = m_table;
  const bool order = layout != nullptr && layout->orderButton;
  // With an order button the bar stops kTSBarWidth above the table's bottom and leaves a square
  // for the button. The max keeps the bar's bottom from rising above its top when the table is
  // lower than that square.
  const int barBottom = order ? std::max(static_cast<int>(m_table.top), static_cast<int>(m_table.bottom) - kTSBarWidth)
                              : static_cast<int>(m_table.bottom);
  const CRect bar(m_table.right - kTSBarWidth, m_table.top, m_table.right, barBottom);
  // The button is moved only once it has a window, and a layout without it gets it both emptied
  // and hidden.
  if (m_orderButton->GetSafeHwnd() != nullptr) {
    if (order) {
      m_orderButton->MoveWindow(CRect(bar.left, barBottom, bar.right, m_table.bottom));
      m_orderButton->ShowWindow(SW_SHOW);
    } else {
      m_orderButton->MoveWindow(CRect());
      m_orderButton->ShowWindow(SW_HIDE);
    }
  }
  PlaceBands(m_table, m_table.top, bar);
}

// Zeroes the widths so that the next calculation starts afresh, with one width for each column of
// the present layout. The rows are cleared too, so a caller has to reload them afterwards, as
// OnSymbolChanged and OnSettingsChanged do.
void CTickHTCTableWnd::ResetColumnWidths() {
  ForgetRowCells();
  const HTCTableLayout* layout = GetLayout();
  m_widths.assign(layout != nullptr ? layout->columns.size() : 0, 0);
  m_rows.Clear();
}

// Known means that the stock manager exists, its lookup succeeds and the ID found is not empty.
// RowCell shows the missing text for the prices, quantities and flags of other codes.
bool CTickHTCTableWnd::IsKnownSymbol(const std::string& code) const {
  std::string known;
  return g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, code, std::string(), known) &&
         !known.empty();
}

std::string CTickHTCTableWnd::SymbolName(const std::string& code) const {
  return GetSymbolNameOrId(code);
}

// Builds one cell's text, colours and alignment. The code stored in the entry supplies the name
// and the price scale, as rows may belong to different symbols, whereas quantities take their
// type, subtype and price base from the pane's key. Without a key or layout the cell is empty and
// right-aligned.
DepthStatCell CTickHTCTableWnd::RowCell(int entry, int field, UINT& format) const {
  const CStockKey* key = GetStockKey();
  const HTCTableLayout* layout = GetLayout();
  DepthStatCell cell{std::string(), kChartColorUnchanged, kColourBack, false};
  format = kRightFormat;
  if (key == nullptr || layout == nullptr) return cell;
  const int series = layout->series;
  std::string code;
  key->GetTickFieldString(series, entry, kFieldSymbolID, code);
  std::string text;
  const int value = CTSCellRules::TickFieldText(key, series, entry, field, text, 0);
  const std::string missing = LoadString(kTSStrMissing);
  if (IsSymbol(field)) {
    cell.text = SymbolName(code);
    format = kLeftFormat;
  } else if (field == kTickFieldTime) {
    cell.text = text;
    format = kLeftFormat;
  } else if (IsPrice(field)) {
    // A price of 0 counts as missing, unlike a quantity of 0, which is formatted as a number
    // below.
    if (!IsKnownSymbol(code) || value == 0 || value == kMissingInt) {
      cell.text = missing;
    } else {
      // The row's own symbol says how its prices are scaled and how many decimals a price shows.
      const CStaticKey row(code);
      // digits starts as the symbol's decimal places and FindSpread may change it for this price,
      // so the scale and the decimals shown are passed on separately.
      int digits = row.GetDecimalPt();
      row.FindSpread(value, &digits);
      FormatScaledPrice(value, kPriceBase, row.GetDecimalPt(), digits, cell.text);
    }
  } else if (IsQuantity(field)) {
    if (!IsKnownSymbol(code) || value == kMissingInt) {
      cell.text = missing;
    } else {
      FormatStockValue(code, key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType(), cell.text, value, field,
                       key->GetField(kFieldPriceBase), 1, nullptr, FALSE);
    }
  } else if (IsFlag(field)) {
    format = kCentreFormat;
    // The flag is judged by its text: "0" gets its own word in the up colour, "1" its own in the
    // down colour, and another text is shown unchanged in the default colour.
    if (!IsKnownSymbol(code)) {
      cell.text = missing;
    } else if (text == "0") {
      cell.text = LoadString(kStrFlagZero);
      cell.textColour = kChartColorUp;
    } else if (text == "1") {
      cell.text = LoadString(kStrFlagOne);
      cell.textColour = kChartColorDown;
    } else {
      cell.text = text;
    }
  }
  return cell;
}

// Returns an entry's formatted cells, building them on first use. The reference is good only until
// the next call, since that call may clear the whole cache before it looks anything up.
CTickHTCTableWnd::CachedRow& CTickHTCTableWnd::RowCells(const HTCTableLayout& layout, int entry) const {
  const CStockKey* key = GetStockKey();
  const std::uint64_t revision = key != nullptr ? key->GetTickRevision(layout.series) : 0;
  // A page holds far fewer rows: past this the rows scrolled away are let go all at once.
  constexpr size_t kMostCachedRows = 512;
  // The test comes before the lookup, so a cache that has reached 513 rows is emptied even when
  // the entry asked for is in it; the painted rows are then built again one by one.
  if (revision != m_rowCacheRevision || m_rowCache.size() > kMostCachedRows) {
    m_rowCache.clear();
    m_rowCacheRevision = revision;
  }
  auto found = m_rowCache.find(entry);
  if (found != m_rowCache.end()) return found->second;
  CachedRow& row = m_rowCache[entry];
  for (int field : layout.columns) {
    UINT format = kRightFormat;
    row.cells.push_back(RowCell(entry, field, format));
    row.formats.push_back(format);
    // -1 marks a width not yet measured. RecalcColumnWidths fills it in when it first meets the
    // row, so rows that are only drawn are not measured.
    row.widths.push_back(-1);
  }
  return row;
}

// Works out each column's need from its title, the painted rows and an equal share, and merges
// that into m_widths. Rows scrolled out of view do not count.
bool CTickHTCTableWnd::RecalcColumnWidths() {
  const CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  const HTCTableLayout* layout = GetLayout();
  const size_t count = layout != nullptr ? layout->columns.size() : 0;
  // Done before the early return, so m_widths matches the layout's column count even when nothing
  // can be measured.
  if (m_widths.size() != count) m_widths.assign(count, 0);
  if (key == nullptr || data == nullptr || count == 0) return false;
  // Measuring also happens outside painting, so it uses a surface of its own rather than a paint
  // DC.
  MeasureSurface surface;
  CDC* dc = surface.dc;
  // Every column takes at least an equal share of the row area.
  const int share = m_rowArea.Width() / static_cast<int>(count);
  std::vector<int> titles;
  for (int field : layout->columns)
    titles.push_back(std::max(share, GetTextWidth(dc, 0, LoadString(ColumnTitleId(field, layout->type, true)), FALSE)));
  std::vector<int> rows;
  const CFontRef digits = data->GetSmallerFontRef(1), text = data->GetSmallerFontRef(0);
  ForPaintedRows([&](int row, int) {
    // Only the first painted row makes this resize take effect, starting every column at the
    // share. With no painted rows the vector stays empty and null is passed to the merge.
    rows.resize(count, share);
    const int entry = m_rows.GetRows()[static_cast<size_t>(row)].index;
    CachedRow& cached = RowCells(*layout, entry);
    for (size_t c = 0; c < count; ++c) {
      const int field = layout->columns[c];
      // A width is measured once for as long as its row stays cached. The text is copied first, so
      // replacing it for measuring leaves the cached cell as it is drawn.
      if (cached.widths[c] < 0) {
        // Field 51 of a futures contract measures the entry's own text rather than the cell's.
        std::string measured = cached.cells[c].text;
        if (field == kTickFieldVolume) FuturesFeedText(key, layout->series, entry, field, measured);
        cached.widths[c] = CellTextWidth(dc, IsSymbol(field) ? text : digits, measured);
      }
      rows[c] = std::max(rows[c], cached.widths[c]);
    }
  });
  return CHTCTableRows::MergeColumnWidths(m_widths, &titles, rows.empty() ? nullptr : &rows);
}

// Gives an empty string for a layout without a top line, which DrawArea takes as nothing to draw.
std::string CTickHTCTableWnd::GetTopLineText() const {
  const CStockKey* key = GetStockKey();
  const HTCTableLayout* layout = GetLayout();
  if (key == nullptr || layout == nullptr || layout->topLine == 0) return std::string();
  const int date = key->GetField(kFieldQuoteDate);
  std::string time;
  key->GetFieldString(kTickFieldTime, time, 0);
  // The date is packed as one decimal number: 20311204 gives 20311204 / 10000 = 2031, then / 100 %
  // 100 = 12 and % 100 = 4, shown as 2031/12/4 without padding. A missing date shows as 0/0/0.
  const int year = date != kMissingInt ? date / 10000 : 0, month = date != kMissingInt ? date / 100 % 100 : 0,
            day = date != kMissingInt ? date % 100 : 0;
  return StrFormat("%s%d/%d/%d %s", LoadString(kStrTopLine).c_str(), year, month, day, time.c_str());
}

// ---- What the pane calls -----------------------------------------------------------------------------------------

void CTickHTCTableWnd::Reload() {
  // Unlike OnSymbolChanged, this keeps m_widths, so the new widths are merged with those the
  // columns already have.
  ReloadTicks(true);
  LayoutToClient();
  UpdateScrollBar(CHTCTableRows::kData);
  RecalcColumnWidths();
  RepaintOrDefer();
}

void CTickHTCTableWnd::OnSymbolChanged() {
  // Zeroed first so that wide texts of the previous symbol do not go on widening the columns.
  ResetColumnWidths();
  ReloadTicks(true);
  LayoutToClient();
  UpdateScrollBar(CHTCTableRows::kSymbolChanged);
  RecalcColumnWidths();
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTCTableWnd::OnSettingsChanged() {
  ResetColumnWidths();
  // Heights must be recomputed before the layout and the scroll bar, which have to work with the
  // new fonts' row height.
  ComputeHeights();
  ReloadTicks(true);
  LayoutToClient();
  UpdateScrollBar(CHTCTableRows::kSettingsChanged);
  RecalcColumnWidths();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTCTableWnd::OnPaneRefresh() {
  CColorSet* colours = GetColorSet();
  // Without a colour set, or with a negative active style, neither the bar nor the window is
  // touched.
  if (colours == nullptr || colours->GetActiveStyle() < 0) return;
  m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTCTableWnd::OnActivateChild(int flag) {
  // 0 changes nothing. For other flags the rows cleared by the reset below are loaded again by the
  // closing OnSymbolChanged call.
  if (flag == 0) return;
  ApplyLatestAtTop(FALSE, FALSE);
  ResetColumnWidths();
  ComputeHeights();
  OnPaneRefresh();
  OnSymbolChanged();
}

void CTickHTCTableWnd::RedrawNow() {
  ReloadTicks(true);
  LayoutToClient();
  UpdateScrollBar(CHTCTableRows::kSettingsChanged);
  RecalcColumnWidths();
  // Invalidates directly, where Reload leaves the choice between painting and waiting to
  // RepaintOrDefer.
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTCTableWnd::OnDataNotify(int type, const void* payload, int /*concerned*/) {
  // The payload is read as a zero-terminated symbol ID and compared with the one the pane reads; a
  // null payload matches no pane. The first group of types below reloads without this test.
  auto ofPaneSymbol = [&] {
    std::string id;
    return payload != nullptr && GetSymbolReadID(FindOwnerPane(), id) && id == static_cast<const char*>(payload);
  };
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
    case kHqsQuote:
      Reload();
      return;
    case kHqsQuoteOrTick:
    case kHqsTick:
      if (ofPaneSymbol()) OnTickData();
      return;
    case kHqsListQuote:
      if (ofPaneSymbol()) Reload();
      return;
    default:
      return;
  }
}

void CTickHTCTableWnd::OnTickData() {
  CStockKey* key = GetStockKey();
  const HTCTableLayout* layout = GetLayout();
  if (key == nullptr || layout == nullptr || GetModeData() == nullptr) return;
  // Taken before the reload so that OnTicksAdded receives the last index as it stood before the
  // new ticks.
  const int before = m_lastIndex;
  ReloadTicks(false);
  if (key->IsTickUpdated(layout->series)) {
    // A layout without the order button is rebuilt in full on new ticks. With the button, the
    // table either brings the bar up to date and marks a redraw as pending, when
    // IsParentPaneActive says so, or lets OnTicksAdded handle the added rows.
    if (!layout->orderButton) {
      Reload();
      return;
    }
    if (IsParentPaneActive()) {
      UpdateScrollBar(CHTCTableRows::kData);
      SetRedrawPending(TRUE);
      return;
    }
    OnTicksAdded(before, [this] { LayoutToClient(); });
    return;
  }
  if (key->IsQuoteUpdated() && layout->topLine > 0 && GetSafeHwnd() != nullptr) {
    CRect strip;
    GetClientRect(&strip);
    strip.bottom = m_table.top;
    InvalidateRect(&strip, FALSE);
  }
}

BOOL CTickHTCTableWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kOrderButtonId) return CTickTableWndBase::OnCommand(wParam, lParam);
  const HTCTableLayout* layout = GetLayout();
  // Layouts without the button keep their order.
  if (layout == nullptr || !layout->orderButton) return TRUE;
  // Reversing the order changes which rows are painted, so the bar is updated and the columns are
  // measured again before the repaint.
  ApplyLatestAtTop(TRUE, TRUE);
  UpdateScrollBar(CHTCTableRows::kOrderToggled);
  RecalcColumnWidths();
  Invalidate();
  return TRUE;
}

// ---- Life cycle --------------------------------------------------------------------------------------------------

int CTickHTCTableWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickTableWndBase::OnCreate(createStruct) == -1) return -1;
  ComputeHeights();
  // Returning -1 makes the window's creation fail, so the table does not go on without its scroll
  // bar and button.
  if (!CreateTableControls(kScrollBarId, kOrderButtonId, "CTickHTCTableWnd")) return -1;
  m_marker = false;
  return 0;
}

void CTickHTCTableWnd::OnSize(UINT type, int cx, int cy) {
  CTickTableWndBase::OnSize(type, cx, cy);
  // Without any area the bar is hidden and the previous layout is kept; the next real size lays
  // everything out again.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) {
    if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
    return;
  }
  Layout(cx, cy);
  UpdateScrollBar(CHTCTableRows::kSize);
  RecalcColumnWidths();
  Invalidate();
}

// ---- Painting ----------------------------------------------------------------------------------------------------

bool CTickHTCTableWnd::DrawnAsNoData(CDC* dc, CRect& client) {
  // The client rectangle is filled before the test because both callers go on using it when this
  // returns false.
  GetClientRect(&client);
  if (!ShowsNoData()) return false;
  DrawNoData(dc, client);
  return true;
}

void CTickHTCTableWnd::OnDraw(CDC* dc) {
  CRect client;
  if (dc == nullptr || DrawnAsNoData(dc, client)) return;
  m_captionDrawn = false;
  CRect clip;
  dc->GetClipBox(&clip);
  // An empty clip box means the whole client area is drawn.
  DrawArea(dc, clip.IsRectEmpty() ? client : clip);
}

// Draws through a memory surface reaching from the origin to the rectangle's right and bottom, so
// client coordinates hold on both surfaces. A rectangle (50, 40, 150, 90) asks for 150 by 90 and
// copies back 100 by 50 at the same place. When no surface is to be had, the drawing goes straight
// to the given DC.
void CTickHTCTableWnd::DrawArea(CDC* dc, const CRect& rect) {
  CDC* mem = CPaneWnd::GetMemDC(rect.right, rect.bottom, TRUE);
  CDC* target = mem != nullptr ? mem : dc;
  target->FillSolidRect(rect, Colour(kColourBack));
  CRect meet;
  if (IsPaneActive() && meet.IntersectRect(rect, m_table)) {
    const std::string line = GetTopLineText();
    if (!line.empty() && rect.top < m_table.top) {
      CRect strip(rect.left + 2, rect.top + 2, rect.right, m_table.top);
      DrawCell(target, {line, kColourCaption, kColourBack, false}, strip, kLeftFormat, false, true);
    }
    DrawTable(target, rect);
  }
  if (mem != nullptr) dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), mem, rect.left, rect.top, SRCCOPY);
}

void CTickHTCTableWnd::DrawTable(CDC* dc, const CRect& rect) {
  const HTCTableLayout* layout = GetLayout();
  // The records of drawn rows and boxes describe one drawing only, so they are emptied even when
  // there is no layout.
  ClearDrawnRows();
  m_drawnBoxes.clear();
  if (layout == nullptr) return;
  int first = -1, last = -1;
  GetVisibleRowRange(first, last);
  int gap = 0;
  const std::vector<int> lefts = CHTCTableRows::ColumnLefts(m_widths, m_rowArea.left, m_rowArea.Width(), gap);
  // The table ends at the last column's right edge or at the row area's, whichever comes first: a
  // last column at 320 with width 80 would reach 400 but stops at 380 if the area ends there.
  const int extentRight = lefts.empty() ? m_rowArea.right
                                        : std::min(static_cast<int>(m_rowArea.right), lefts.back() + m_widths.back());
  // The marker: once a painted entry carries it, every price cell keeps room for it. Every painted row is read,
  // in either order.
  const CStockKey* key = GetStockKey();
  // The flag is only ever turned on here and the search then stops, so prices do not shift back
  // when the marked entry scrolls out of view.
  if (layout->orderButton && key != nullptr && !m_marker) {
    ForPaintedRows([&](int row, int) {
      std::string text;
      key->GetTickFieldString(layout->series, m_rows.GetRows()[static_cast<size_t>(row)].index, kFieldMarker, text);
      if (text.size() == 1 && (text[0] == 'M' || text[0] == 'm')) m_marker = true;
    });
  }
  for (size_t c = 0; c < layout->columns.size() && c < lefts.size(); ++c) {
    const int field = layout->columns[c];
    const CRect cell(lefts[c], m_titleBand.top, std::min(lefts[c] + m_widths[c], extentRight), m_titleBand.bottom);
    DrawCell(dc, {LoadString(ColumnTitleId(field, layout->type, true)), kTSColorTitle, kColourBack, false}, cell,
             ColumnTitleAlignment(field), false, false);
  }
  CRect meet;
  // A negative first row means there are no rows; the titles above have been drawn all the same.
  if (first < 0 || !meet.IntersectRect(rect, m_rowArea)) return;
  DrawRows(dc, rect, lefts, extentRight);
}

void CTickHTCTableWnd::DrawRows(CDC* dc, const CRect& rect, const std::vector<int>& lefts, int extentRight) {
  const HTCTableLayout* layout = GetLayout();
  const CStockKey* key = GetStockKey();
  int first = -1, last = -1;
  GetVisibleRowRange(first, last);
  // Painted rows may run downwards through m_rows: with first 9 and last 5 the step is -1, and the
  // row painted below 9 is 8.
  const int step = first <= last ? 1 : -1;
  // The group boxes first: a run of painted rows of one flag gets one box.
  if (layout->groups && !lefts.empty()) {
    int runStart = 0;
    ForPaintedRows([&](int row, int k) {
      const bool end = row == last;
      const int flag = m_rows.GetRows()[static_cast<size_t>(row)].group;
      // The last painted row has no neighbour to read, so -1 stands in for its flag; as it differs
      // from a flag of 0 or 1, it closes the final run.
      const int nextFlag = end ? -1 : m_rows.GetRows()[static_cast<size_t>(row + step)].group;
      if (nextFlag != flag) {
        // runStart and k count painted positions, not row indices. With flags 1, 1, 0 and a row
        // height of 18, the first box covers 36 pixels from the area's top and the second the 18
        // below.
        const CRect box(lefts.front() - 1, m_rowArea.top + runStart * m_rowHeight, extentRight + 1,
                        m_rowArea.top + (k + 1) * m_rowHeight);
        dc->FillSolidRect(box, Colour(flag != 0 ? kColourGroupFill : kColourPlainFill));
        const COLORREF border = Colour(flag != 0 ? kColourGroupBorder : kColourPlainBorder);
        dc->FillSolidRect(CRect(box.left, box.top, box.right, box.top + 1), border);
        dc->FillSolidRect(CRect(box.left, box.bottom - 1, box.right, box.bottom), border);
        dc->FillSolidRect(CRect(box.left, box.top, box.left + 1, box.bottom), border);
        dc->FillSolidRect(CRect(box.right - 1, box.top, box.right, box.bottom), border);
        m_drawnBoxes.push_back({box, flag});
        runStart = k + 1;
      }
    });
  }
  CDC* measure = dc;
  // Room for the marker is kept only in layout type 4; elsewhere the width is 0 and prices use
  // their whole cell.
  const int markerWidth = m_marker && layout->type == 4 && GetModeData() != nullptr
                              ? CellTextWidth(measure, GetModeData()->GetSmallerFontRef(1), kMarkerText)
                              : 0;
  // A marker width above 0 implies that mode data exists, so it can be used here without another
  // test.
  const int blankWidth = markerWidth > 0 ? CellTextWidth(measure, GetModeData()->GetSmallerFontRef(1), " ") : 0;
  ForPaintedRows([&](int row, int k) {
    const HTCTableRow& r = m_rows.GetRows()[static_cast<size_t>(row)];
    const int top = m_rowArea.top + k * m_rowHeight;
    // Only the rows the painted area meets are formatted and drawn.
    CRect band(m_rowArea.left, top, m_rowArea.right, top + m_rowHeight), part;
    if (!part.IntersectRect(band, rect)) return;
    const CachedRow& cached = RowCells(*layout, r.index);
    std::vector<DepthStatCell> drawn;
    for (size_t c = 0; c < layout->columns.size() && c < lefts.size(); ++c) {
      const int field = layout->columns[c];
      const UINT format = cached.formats[c];
      // A copy, so that the group's back colour below is not written into the cache.
      DepthStatCell cell = cached.cells[c];
      if (layout->groups) cell.backColour = r.group != 0 ? kColourGroupFill : kColourPlainFill;
      // Recorded before the clip test, so the note of a drawn row holds its cells even where a
      // column lies outside the painted area.
      drawn.push_back(cell);
      // One pixel is left free above and below the cell so that the group box's border lines are
      // not painted over.
      CRect box(lefts[c], top + 1, std::min(lefts[c] + m_widths[c], extentRight), top + m_rowHeight - 1);
      CRect part;
      if (!part.IntersectRect(box, rect)) continue;
      if (IsPrice(field) && markerWidth > 0) {
        // The price keeps room for the marker; the entry's marker text stands in that room.
        CRect mark = box;
        // With a marker 8 wide and a blank of 4, a price cell ending at 200 now ends at 188, and
        // the marker takes 192 to 200. The room is kept on rows without a marker too, so the
        // prices stay in line.
        box.right -= markerWidth + blankWidth;
        mark.left = mark.right - markerWidth;
        std::string text;
        key->GetTickFieldString(layout->series, r.index, kFieldMarker, text);
        if (!text.empty() && cell.text != LoadString(kTSStrMissing))
          DrawCell(dc, {text, kColourCaption, cell.backColour, false}, mark, kRightFormat, true, true);
      }
      DrawCell(dc, cell, box, format, !IsSymbol(field) && !IsFlag(field), true);
    }
    NoteDrawnRow(std::move(drawn));
  });
}

// Draws the whole client area directly on the given DC, without the memory surface. The scroll bar
// and button are windows of their own, so they are printed separately, the button only when it is
// visible.
void CTickHTCTableWnd::DrawBackground(CDC* dc, int scale) {
  CRect client;
  if (dc == nullptr || DrawnAsNoData(dc, client)) return;
  dc->FillSolidRect(client, Colour(kColourBack));
  if (!IsPaneActive()) return;
  DrawTable(dc, client);
  PrintTableControls(dc, scale, m_orderButton->GetSafeHwnd() != nullptr && m_orderButton->IsWindowVisible());
}
