// The point-and-figure chart window: layout, scroll ranges on the pane's bars, painting, zoom, live updates and
// the coordinates the drawing tools ask for.
#include "ta/multichart/OXChartWnd.h"

#include <algorithm>
#include <cmath>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/QuoteStatusCaption.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "controls/KVSymbolEditToolBar.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ZRMemDC.h"
#include "ta/chartwnd/KChartAreaInfo.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/kchart/KChartDrawArgs.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/OXChartConstants.h"
#include "ta/objects/InspItem.h"

using namespace oxchart;

namespace {

constexpr int kTextFontKind = 0;
constexpr int kFallbackTextHeight = 12;
constexpr int kFallbackDigitWidth = 7;

// Splits the packed decimal date by division; the year keeps all its digits, since %02d sets only
// a minimum width: 20240315 gives 2024/03/15.
std::string DateText(int date) { return StrFormat("%02d/%02d/%02d", date / 10000, date / 100 % 100, date % 100); }
// Packed HHMMSS: 93005 gives 09:30:05, the leading zero coming from the format.
std::string TimeText(int time) { return StrFormat("%02d:%02d:%02d", time / 10000, time / 100 % 100, time % 100); }

}  // namespace

bool COXChartWnd::Register() {
  REGISTER_RUNTIME_CLASS(COXChartWnd);
  return true;
}

// Layout sets both counts to zero for an empty client, so this test also covers a window without a
// usable grid. Painting of axis and columns, hit tests and the coordinate conversions below stop
// on it.
bool COXChartWnd::IsTooSmall() const { return m_rows < kMinRowsColumns || m_cols < kMinRowsColumns; }

int COXChartWnd::CellSize() const { return kCellSizes[std::clamp(m_cellIndex, 0, kCellSizeCount - 1)]; }

// Row 0 is the top visible row and each row below is one box cheaper. With view top 105000, box
// 5000 and m_firstRow 2, row 3 gives 105000 - 5 * 5000 = 80000, that is 8.0. A view top of 0 means
// not set yet, so the chart's highest price stands in. The result can fall to zero or below near
// the bottom, which is why the painting loops break there.
int COXChartWnd::RowPrice(int row) const {
  const int top = m_viewTop != 0 ? m_viewTop : m_data.GetHighestPrice();
  return top - m_data.GetBoxSize() * (m_firstRow + row);
}

int COXChartWnd::SymbolDecimals() const {
  CStockKey* key = GetStockKey();
  return key != nullptr ? key->GetAttr().GetDecimalPt() : 2;
}

// A box of whole units, such as 20000, steps the axis in whole units, so decimals would add
// nothing. A box of 5000 is half a unit and needs them.
int COXChartWnd::AxisDecimals() const {
  const int unit = 10000;
  return m_data.GetBoxSize() % unit == 0 ? 0 : kPriceDecimals;
}

// Takes 0.0001 units and writes the symbol's own decimals: 123400 with two decimals reads 12.34.
std::string COXChartWnd::PriceText(int price) const {
  return StrFormat("%.*f", SymbolDecimals(), price / 10000.0);
}

// ---- creation and layout ------------------------------------------------------------------------------------

COXChartWnd::COXChartWnd() = default;

COXChartWnd::~COXChartWnd() = default;

// Any -1 here makes Windows give up creating the window. m_taObj must exist before the first
// layout or paint with a title, as Layout and DrawTitle use it without a null test.
int COXChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTABaseWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_priceLabel.Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), this, kPriceLabelId))
    return -1;
  if (!CreateStatusTip()) return -1;
  m_taObj = std::make_unique<CTAObj>();
  m_taObj->SetModeData(GetKModeData());
  return 0;
}

void COXChartWnd::OnDestroy() {
  ReleaseOnDestroy();
  CTABaseWnd::OnDestroy();
}

void COXChartWnd::OnColorsChanged() { RecolourWithEditBar(); }

void COXChartWnd::HideSymbolEditBar(int value) { HideEditBarAndRelayout(value); }

void COXChartWnd::RelayoutForEditBar() { RelayoutColumns(); }

// Layout comes first because it sets m_cols, the capacity both branches hand to the data. A valid
// chart keeps its columns and only refits the window to the new width, so the user's place
// survives; without valid columns everything is loaded again.
void COXChartWnd::RelayoutColumns() {
  CRect client;
  GetClientRect(&client);
  Layout(client);
  if (m_data.IsValid())
    Rewindow();
  else
    Recalc();
}

// Puts the small price window beside the axis, level with the row of the price, or hides it. Only
// area 0 exists. The box size is tested here because the row is found by dividing by it.
void COXChartWnd::ShowValueLabel(int area, int price, BOOL show) {
  if (area != 0 || m_priceLabel.GetSafeHwnd() == nullptr) return;
  if (!show || IsTooSmall() || m_data.GetBoxSize() <= 0) {
    if (m_priceLabel.IsWindowVisible()) m_priceLabel.ShowWindow(SW_HIDE);
    return;
  }
  CKChartModeData* mode = GetKModeData();
  const CFontRef font = mode != nullptr ? mode->GetFontRef(kTextFontKind) : nullptr;
  const std::string text = StrFormat("%.4f", price / 10000.0);
  // Read before the new text is set; the test further down needs the old text to tell whether
  // anything changed.
  const std::string before = m_priceLabel.GetWindowText();
  m_priceLabel.SetWindowText(text);
  CRect size;
  m_priceLabel.SetFont(font, &size);
  // The integer division snaps the label to a whole row: with 105000 at the top, box 5000 and cell
  // 10, a price of 92000 is 13000 / 5000 = 2 rows, so 20 pixels below the grid's top. Half the
  // label's height is then taken off to centre it on that line.
  const int y = m_gridRect.top + (RowPrice(0) - price) / m_data.GetBoxSize() * CellSize() - size.Height() / 2;
  const CRect at(m_axisRect.left, y, m_axisRect.left + size.Width(), y + size.Height());
  CRect placed;
  // GetWindowRect answers in screen coordinates while the wanted place is in client coordinates,
  // hence the conversion before the two are compared.
  m_priceLabel.GetWindowRect(&placed);
  CPoint corner(placed.left, placed.top);
  ::ScreenToClient(GetSafeHwnd(), &corner);
  // Moved only when its text or place changed or it was hidden.
  if (before == text && corner == at.TopLeft() && m_priceLabel.IsWindowVisible()) return;
  m_priceLabel.MoveWindow(at, FALSE);
  // Shown without activation, so that the label does not take the activation from the window the
  // user works in.
  m_priceLabel.ShowWindow(SW_SHOWNOACTIVATE);
  m_priceLabel.Invalidate(FALSE);
}

void COXChartWnd::SetNeedRecalc() {
  SyncSymbolEditBar();
  CRect client;
  GetClientRect(&client);
  Layout(client);
  Recalc();
  CTABaseWnd::SetNeedRecalc();
}

void COXChartWnd::OnSize(UINT type, int cx, int cy) {
  CTABaseWnd::OnSize(type, cx, cy);
  // Until a calculation is wanted, sizes are ignored; SetNeedRecalc does its own layout from the
  // client rectangle. A size of zero, as on minimising, leaves the previous layout in place.
  if (cx <= 0 || cy <= 0 || !IsNeedRecalc()) return;
  Layout(CRect(0, 0, cx, cy));
  if (m_data.IsValid())
    Rewindow();
  else
    Recalc();
}

// Divides the client into the title row, the grid and the price axis at its right, and derives
// m_rows and m_cols from the cell size. It loads nothing: callers must follow it with Rewindow or
// Recalc, because the column capacity may have changed.
void COXChartWnd::Layout(const CRect& client) {
  // Cleared first, so that the early return and a grid without width or height both leave the
  // chart marked as having no room.
  m_rows = m_cols = 0;
  if (client.IsRectEmpty()) {
    Invalidate(FALSE);
    return;
  }
  CKChartModeData* mode = GetKModeData();
  // The lent edit bar goes over the title first: the title is at least as high as the bar.
  if (IsActivePane()) PlaceSymbolEditBar();
  const CFontRef font = mode != nullptr ? mode->GetFontRef(kTextFontKind) : nullptr;
  const CFontRef titleFont = mode != nullptr ? mode->GetLargerFontRef(kTextFontKind) : nullptr;
  const int textHeight =
      titleFont != nullptr && titleFont->GetHeight() > 0 ? titleFont->GetHeight() : kFallbackTextHeight;
  const int digit = font != nullptr && font->GetDigitWidth() > 0 ? font->GetDigitWidth() : kFallbackDigitWidth;
  // The widest label: whole units when the box setting has no fraction of a unit, else four decimals.
  const int boxValue = mode != nullptr ? mode->GetMainParam(mode->GetFreqType())->GetOXParam(kParamValue) : 0;
  const std::string sample = boxValue % 10000 == 0 ? StrFormat("%.*f", kPriceDecimals, kSampleWhole / 10000.0)
                                                   : StrFormat("%.*f", kPriceDecimals, kSampleFraction / 10000.0);
  // Only the sample's length counts: eight characters at 7 pixels a digit reserve 56 pixels. With
  // the price axis switched off the width is 0 and the grid takes over that room.
  const int axisWidth = mode != nullptr && mode->IsShowYCoord() ? digit * static_cast<int>(sample.size()) : 0;
  const int width = client.Width();
  const int height = client.Height();
  // Starts with no height. When the title is hidden it stays so, and the grid begins one more
  // margin below.
  CRect title(kMargin, kMargin, width - kMargin, kMargin);
  CRect symbolTitle;
  if (mode != nullptr && mode->GetShowTitle()) {
    const int barHeight = IsEditBarOnChart() ? GetEditBarRect().Height() : 0;
    title.bottom = kMargin + std::max(barHeight, textHeight * kTitleHeightPercent / 100 + 2);
    // The title turns hot over the symbol's text and over the bar laid on it.
    symbolTitle = title;
    CDC measure;
    // Layout runs outside painting, so the text is measured on a memory DC.
    measure.CreateCompatibleDC(nullptr);
    m_taObj->MeasureSymbolTitle(measure, mode, symbolTitle);
    // UnionRect ignores an empty rectangle, so without a bar the title keeps just its measured
    // text.
    symbolTitle.UnionRect(symbolTitle, GetEditBarRect());
  }
  m_titleRowRect = title;
  SetTitleRect(symbolTitle);
  m_axisRect = CRect(width - kMargin - axisWidth, title.bottom + kMargin, width - kMargin, height - kMargin);
  m_gridRect = CRect(title.left, title.bottom + kMargin, axisWidth > 0 ? m_axisRect.left - kMargin : m_axisRect.right,
                     m_axisRect.bottom);
  const int cell = CellSize();
  if (m_gridRect.Width() > 0 && m_gridRect.Height() > 0) {
    m_rows = m_gridRect.Height() / cell;
    // Partial cells are dropped by the division; the remainder is dealt with below.
    m_cols = m_gridRect.Width() / cell;
    // The grid is rows x cell + 1 high; the spare room goes above it.
    const int spareHeight = m_gridRect.Height() - m_rows * cell;
    // With a height of 205 and cell 10 there are 20 rows and 5 spare pixels. The top moves down 4,
    // leaving 201: twenty rows and one pixel for the closing line. A spare of 0 or 1 needs no
    // move. The axis moves along, keeping both tops level.
    if (spareHeight > 1) {
      m_gridRect.top += spareHeight - 1;
      m_axisRect.top += spareHeight - 1;
    }
    if (axisWidth > 0) {
      // Spare width goes to the axis: a grid 308 wide with cell 10 holds 30 columns, gives up 8
      // pixels on the right and the axis starts 8 further left, so the margin between them is
      // unchanged. Without an axis the grid keeps its full width.
      const int spareWidth = m_gridRect.Width() - m_cols * cell;
      m_gridRect.right -= spareWidth;
      m_axisRect.left -= spareWidth;
    }
  }
  m_frameRect = m_gridRect;
  m_frameRect.InflateRect(kFrameGrow, kFrameGrow);
  Invalidate(FALSE);
}

// ---- calculation and scroll ranges --------------------------------------------------------------------------

void COXChartWnd::Recalc() {
  // The view limits otherwise only widen from one SetRanges call to the next. Zeroing them lets
  // the new data set them afresh, which matters after a change of symbol or box size.
  m_viewTop = m_viewBottom = 0;
  CKChartModeData* mode = GetKModeData();
  CStockKey* key = GetStockKey();
  if (m_cols <= 0 || !m_data.Load(mode, key, m_cols)) {
    // With no columns the condition above stops before Load, so the old data have to be dropped
    // here. Otherwise they would still count as valid for a window without room.
    if (m_cols <= 0) m_data.Reset();
    ResetScrollBars();
    Invalidate(FALSE);
    return;
  }
  // A load can succeed while the records have not yet moved enough to begin a column. Then the
  // range is taken from the oldest record, and DrawColumns paints a marker instead.
  if (m_data.IsValid())
    SetRanges(0, 0);
  else
    SetOneBoxRange();
  Invalidate(FALSE);
}

// Fits the held columns to a new m_cols by scrolling zero columns, which lets the data extend or
// shorten the window. The rows shown are passed on as prices: the old row count is still in
// m_lastRow - m_firstRow here, and SetRanges works out the new one from m_rows.
void COXChartWnd::Rewindow() {
  if (m_cols <= 0 || !m_data.ScrollOlder(GetKModeData(), GetStockKey(), 0, m_cols)) {
    ResetScrollBars();
    return;
  }
  SetRanges(RowPrice(0), RowPrice(m_lastRow - m_firstRow));
}

namespace {

// SIF_DISABLENOSCROLL keeps a bar in sight but disabled when the page covers the range, so the
// pane's layout does not jump. A negative page is raised to 0 before the cast to unsigned, which
// would make it huge.
SCROLLINFO BarInfo(int pos, int page, int max) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = max;
  info.nPage = static_cast<UINT>(std::max(page, 0));
  info.nPos = pos;
  return info;
}

}  // namespace

void COXChartWnd::SetHBar(int pos, int page, int max) {
  if (CKChartPaneHost* pane = GetKPane()) pane->SetChartScrollInfo(BarInfo(pos, page, max));
}

void COXChartWnd::SetVBar(int pos, int page, int max) {
  if (CKChartPaneHost* pane = GetKPane()) pane->SetChartVScrollInfo(BarInfo(pos, page, max));
}

void COXChartWnd::ResetScrollBars() {
  SetHBar(0, kResetPage, kResetMax);
  SetVBar(0, kResetPage, kResetMax);
}

// Sets both bars and the visible rows after any change of data or window. a and b are the prices
// of the top and bottom rows to keep, or 0 for no wish. b decides the position, while a can only
// raise the view's upper limit.
void COXChartWnd::SetRanges(int a, int b) {
  const int box = m_data.GetBoxSize();
  const int n = m_data.GetVisibleCount();
  int after = 0;
  // Answers -1 for the count while newer data may still be loaded; in that case the phantom
  // columns are used below, not this number.
  m_data.GetNewerCount(after);
  // Phantom columns on a side whose data are not all loaded let the user scroll on into them.
  int g = n + (m_data.IsOldestReached() ? m_data.GetFirstVisible() : kPhantomColumns);
  // m_hMax is the bar position of the window's last column. With 15 older columns held, 40 visible
  // and the oldest reached, g is 55, m_hMax 54, the page 40 and the position 15. Five newer
  // columns then make the bar's maximum 59; with none it stays 54. ScrollColumns takes that
  // equality to mean there is nothing further right.
  m_hMax = g - 1;
  const int page = std::min(n, m_cols);
  const int pos = g - page;
  g += m_data.IsNewestReached() ? std::max(after, 0) : kPhantomColumns;
  SetHBar(pos, page, g - 1);

  // The limits grow with new extremes or with a wished price outside them, and do not shrink until
  // Recalc clears them. So the vertical bar does not change its range while the user scrolls
  // sideways.
  if (m_viewTop == 0 || m_viewTop < m_data.GetHighestPrice()) m_viewTop = m_data.GetHighestPrice();
  if (a > 0 && a > m_viewTop) m_viewTop = a;
  if (m_viewBottom == 0 || m_viewBottom > m_data.GetLowestPrice()) m_viewBottom = m_data.GetLowestPrice();
  if (b > 0 && b < m_viewBottom) m_viewBottom = b;
  // Both ends count: from 105000 down to 60000 with box 5000 is 45000 / 5000 + 1 = 10 rows.
  const int rows = (m_viewTop - m_viewBottom) / box + 1;
  const int t = std::min(m_rows, rows);
  // Without a wish the last visible column's lower end goes to the bottom row, so the most recent
  // visible movement is in view.
  if (b <= 0) b = n > 0 ? m_data.GetVisibleColumn(n - 1).bottom : m_viewBottom;
  int w = (m_viewTop - b) / box;
  // Too near the top there would be fewer rows above than fit, and m_firstRow would turn negative.
  // With a bottom price five rows below the view top and t = 8, w goes from 5 to 7 and the first
  // row becomes 0.
  if (w + 1 < t) w = t - 1;
  m_lastRow = w;
  m_firstRow = w - t + 1;
  SetVBar(m_firstRow, t, rows - 1);
}

// The counterpart of SetRanges for a chart with records but no column. The vertical range spans
// the prices seen so far with the oldest record's lower end in view, and the horizontal bar is
// reset, as there are no columns to move through.
void COXChartWnd::SetOneBoxRange() {
  COXColumn first;
  if (!m_data.GetFirstRecordColumn(first)) {
    ResetScrollBars();
    return;
  }
  const int box = m_data.GetBoxSize();
  m_viewTop = std::max(m_viewTop, m_data.GetHighestPrice());
  m_viewBottom = m_viewBottom == 0 ? m_data.GetLowestPrice() : std::min(m_viewBottom, m_data.GetLowestPrice());
  const int rows = (m_viewTop - m_viewBottom) / box + 1;
  const int t = std::min(m_rows, rows);
  int w = (m_viewTop - first.bottom) / box;
  if (w + 1 < t) w = t - 1;
  m_lastRow = w;
  m_firstRow = w - t + 1;
  SetVBar(m_firstRow, t, rows - 1);
  SetHBar(0, kResetPage, kResetMax);
}

// ---- the pane's notifications -------------------------------------------------------------------------------

void COXChartWnd::OnDataNotify(int type, const void* /*payload*/, BOOL keyHandled) {
  if (!keyHandled) return;
  CStockKey* key = GetStockKey();
  // The library keeps today's minutes under their own series, which the pane does not refresh.
  if (key != nullptr && CFrequencyUtility::IsMin(m_data.GetFreq())) key->UpdateTick(kOXMinuteSeries, 0, 0);
  // A quote reloads the live records unconditionally, unlike the tick branch, which goes through
  // LiveRefresh. If there is no valid chart or the live load fails, everything is rebuilt. Passing
  // zeros lets the view settle on the last visible column instead of the former rows.
  if (type == HQ_NOTIFY_QUOTE) {
    if (m_data.IsValid() && m_data.LoadLive(GetKModeData(), key, m_cols))
      SetRanges(0, 0);
    else
      Recalc();
    Invalidate(FALSE);
  } else if (type == HQ_NOTIFY_TICK || type == HQ_NOTIFY_LIST_QUOTE) {
    LiveRefresh();
  } else if (type == HQ_NOTIFY_HIST_DATA) {
    // Changed history can alter columns from the first one on, so a partial update would not do.
    Recalc();
  }
}

// Brings in new live records while keeping the rows the user looks at. An invalid chart is
// recalculated, since the record just received may be the one that begins the first column.
void COXChartWnd::LiveRefresh() {
  if (!m_data.IsValid()) {
    Recalc();
    return;
  }
  if (m_cols <= 0) {
    ResetScrollBars();
    return;
  }
  CKChartModeData* mode = GetKModeData();
  CStockKey* key = GetStockKey();
  if (!m_data.IsLiveLoaded()) {
    if (!m_data.LoadLive(mode, key, m_cols) || !m_data.IsValid()) {
      ResetScrollBars();
    } else {
      SetRanges(0, 0);
    }
    Invalidate(FALSE);
    return;
  }
  // Remembered as prices, not row numbers: when a new high raises m_viewTop, every row number
  // shifts, but a price still finds its place.
  const int top = RowPrice(0);
  const int bottom = RowPrice(m_lastRow - m_firstRow);
  if (!m_data.UpdateLive(mode, key, m_cols) || !m_data.IsValid()) {
    ResetScrollBars();
    Invalidate(FALSE);
    return;
  }
  int after = -1;
  // The view may follow only when the newest data are held, no column lies right of the window and
  // at least one is visible; the last test also guards the index count - 1 below.
  const bool atNewest = m_data.GetNewerCount(after) && after == 0 && m_data.GetVisibleCount() > 0;
  if (atNewest && IsAtLatest()) {
    const COXColumn& last = m_data.GetVisibleColumn(m_data.GetVisibleCount() - 1);
    // The view follows a newest column that left it.
    if (last.direction == kDirectionX && last.top > top) {
      // SetRanges raises this again if the chart's highest price is above the last column, so
      // setting it to the column's top cannot cut off older peaks.
      m_viewTop = last.top;
      SetRanges(last.top, last.bottom);
    } else if (last.direction == kDirectionO && last.bottom < bottom) {
      SetRanges(std::max(last.top, top), last.bottom);
    } else {
      SetRanges(top, bottom);
    }
  } else {
    SetRanges(top, bottom);
  }
  Invalidate(FALSE);
  NotifyLiveTool();
  // The rows may have moved under the label, so it is hidden until a tool asks for it again.
  ShowValueLabel(0, 0, FALSE);
}

// The live end of a column is its top when rising and its bottom when falling. Start date and
// ordinal together identify it, since several columns can begin on one date. This is the last
// visible column, which is the newest only when the window reaches that far.
bool COXChartWnd::LastColumnValue(double& price, int& date, int& ordinal) const {
  if (!m_data.IsValid() || m_data.GetVisibleCount() <= 0) return false;
  const COXColumn& last = m_data.GetVisibleColumn(m_data.GetVisibleCount() - 1);
  price = last.direction == kDirectionX ? last.top : last.bottom;
  date = last.startDate;
  ordinal = last.ordinal;
  return true;
}

void COXChartWnd::NotifyLiveTool() {
  CToolMgr* tools = GetToolMgr();
  double price = 0;
  int date = 0, ordinal = 0;
  // Moves a tool only when it belongs to this window and was left on the latest column, so that a
  // tool placed on older columns does not move with each tick. LastColumnValue stands last because
  // it fills the values used below.
  if (tools == nullptr || !IsAtLatest() || !tools->CurToolBelongsTo(this) || !LastColumnValue(price, date, ordinal))
    return;
  NotifyToolValue(1, price, static_cast<LPARAM>(date), ordinal);
  if (tools->GetCurToolType() == kToolTypeInspector) EndToolEdit(1);
}

void COXChartWnd::ActivateInspectorTool(BOOL on) {
  double price = 0;
  int date = 0, ordinal = 0;
  if (on && LastColumnValue(price, date, ordinal)) {
    ReleaseToolCapture();
    ActivateTools();
    NotifyToolValue(1, price, static_cast<LPARAM>(date), ordinal);
    EndToolEdit(1);
  }
  // Set even when no column exists yet, so the tool can pick up the last column once live data
  // bring one.
  SetAtLatest(on);
}

BOOL COXChartWnd::OnStockUpdate(CStockKey* /*key*/) {
  // New history of the chart's frequency arrived.
  Recalc();
  return TRUE;
}

BOOL COXChartWnd::OnChartKey(UINT key, UINT /*repeat*/, UINT /*flags*/) { return key == ' ' ? TRUE : FALSE; }

void COXChartWnd::OnSymbolChanged() {
  CRect client;
  GetClientRect(&client);
  Layout(client);
  Recalc();
  // Comes after the recalculation and marks the tool's place as the latest column, so that live
  // updates follow the new data. Frequency, settings and title changes take this same path.
  SetAtLatest(TRUE);
  // A bar lent over the title shows the new symbol.
  if (CStockKey* key = GetStockKey()) SetEditBarText(key->GetSymbolID());
  Invalidate(FALSE);
}

void COXChartWnd::OnFrequencyChanged() { OnSymbolChanged(); }
void COXChartWnd::OnSettingsChanged() { OnSymbolChanged(); }
void COXChartWnd::OnShowTitleChanged() { OnSymbolChanged(); }

void COXChartWnd::OnReload() {
  m_data.Reset();
  ResetScrollBars();
  Recalc();
}

void COXChartWnd::OnModeDataApplied(const CKChartModeData& oldData, CKChartModeData& newData, BOOL symbolChanged) {
  CKChartModeData* mode = GetKModeData();
  if (mode == nullptr) return;
  // Only a new frequency or new box settings change the columns; anything else keeps the held columns and the
  // user's place in history.
  CKChartModeData old(oldData);
  const int freq = newData.GetFreqType();
  bool rebuild = old.GetFreqType() != freq;
  // Compares the window's present settings with the new ones, so it must run before the assignment
  // below overwrites them. The loop stops at the first difference, and a changed frequency skips
  // it.
  for (int i = kParamMethod; i <= kParamReversal && !rebuild; ++i)
    rebuild = mode->GetMainParam(freq)->GetOXParam(i) != newData.GetMainParam(freq)->GetOXParam(i);
  if (mode != &newData) *mode = newData;
  if (symbolChanged || rebuild) {
    OnSymbolChanged();
    return;
  }
  // The font size is compared with the copy made above, which keeps its old value even after the
  // mode data have been assigned.
  if (old.GetFontSize() != newData.GetFontSize()) SetEditBarFont();
  NotifyToolValue(0, 0, 0, 0);
  RelayoutColumns();
  EndToolEdit(0);
  Invalidate(FALSE);
}

// ---- scrolling and zoom -------------------------------------------------------------------------------------

void COXChartWnd::ScrollColumns(int delta) {
  if (delta == 0) return;
  CKChartPaneHost* pane = GetKPane();
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  if (pane == nullptr || !pane->GetChartScrollInfo(info)) return;
  // Left only while older columns are held or may be loaded; right only while newer ones follow.
  if (delta < 0 && info.nPos == info.nMin) return;
  // Equal maxima mean that the window ends at the last column there is.
  if (delta > 0 && m_hMax == info.nMax) return;
  const int top = RowPrice(0);
  const int bottom = RowPrice(m_lastRow - m_firstRow);
  const bool ok = delta < 0 ? m_data.ScrollOlder(GetKModeData(), GetStockKey(), -delta, m_cols)
                            : m_data.ScrollNewer(GetKModeData(), GetStockKey(), delta, m_cols);
  if (!ok || m_data.GetVisibleCount() == 0) {
    ResetScrollBars();
  } else {
    SetRanges(top, bottom);
  }
  // The title does not depend on the scroll position, so only the framed grid and the axis are
  // repainted.
  InvalidateRect(&m_frameRect, FALSE);
  InvalidateRect(&m_axisRect, FALSE);
}

void COXChartWnd::OnHScroll(UINT code, UINT position, CWnd* /*scrollBar*/) {
  if (!m_data.IsValid()) return;
  switch (code) {
    case SB_LINELEFT:
      ScrollColumns(-1);
      break;
    case SB_LINERIGHT:
      ScrollColumns(1);
      break;
    // The end codes move by the same step as a page and do not jump to the first or last column,
    // which might not be loaded yet.
    case SB_PAGELEFT:
    case SB_LEFT:
      ScrollColumns(-kScrollStep);
      break;
    case SB_PAGERIGHT:
    case SB_RIGHT:
      ScrollColumns(kScrollStep);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      CKChartPaneHost* pane = GetKPane();
      SCROLLINFO info;
      info.fMask = SIF_ALL;
      // The thumb reports an absolute position, so the distance from the present one is scrolled:
      // position 10 with the bar at 15 goes five columns back. ScrollColumns sets the bar anew,
      // and the next tracking message is measured from there.
      if (pane != nullptr && pane->GetChartScrollInfo(info))
        ScrollColumns(static_cast<int>(position) - info.nPos);
      break;
    }
    default:
      break;
  }
}

void COXChartWnd::OnVScroll(UINT code, UINT position, CWnd* /*scrollBar*/) {
  if (!m_data.IsValid() || m_data.GetBoxSize() <= 0) return;
  // The same row arithmetic as in SetRanges, so the page and limits agree with the bar. With 50
  // rows in the range and 20 visible, the first row can run from 0 to 30.
  const int range = (m_viewTop - m_viewBottom) / m_data.GetBoxSize() + 1;
  const int t = std::min(m_rows, range);
  int first = m_firstRow;
  switch (code) {
    case SB_LINEUP:
      first = std::max(0, first - 1);
      break;
    case SB_LINEDOWN:
      if (first + t < range) ++first;
      break;
    case SB_PAGEUP:
      first = std::max(0, first - kScrollStep);
      break;
    case SB_PAGEDOWN:
      first = std::min(range - t, first + kScrollStep);
      break;
    case SB_TOP:
      first = 0;
      break;
    case SB_BOTTOM:
      first = range - t;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      first = std::clamp(static_cast<int>(position), 0, std::max(0, range - t));
      break;
    default:
      return;
  }
  // Saves a repaint when the bar is already at its limit or the thumb has not left its row.
  if (first == m_firstRow) return;
  m_firstRow = first;
  m_lastRow = first + t - 1;
  SetVBar(m_firstRow, t, range - 1);
  InvalidateRect(&m_frameRect, FALSE);
  InvalidateRect(&m_axisRect, FALSE);
}

// Steps through the cell sizes, stopping at both ends. Another cell size changes how many columns
// fit, and the chart is calculated again from the start rather than refitted as on a resize, so
// the view returns to its default place.
void COXChartWnd::OnZoomCommand(UINT command) {
  int index = m_cellIndex;
  if (command == kcmd::kCmdZoomOut) index = std::max(0, index - 1);
  if (command == kcmd::kCmdZoomIn) index = std::min(kCellSizeCount - 1, index + 1);
  if (command == kcmd::kCmdZoomReset) index = kDefaultCellIndex;
  if (index == m_cellIndex) return;
  m_cellIndex = index;
  CRect client;
  GetClientRect(&client);
  Layout(client);
  Recalc();
}

void COXChartWnd::OnTimeRangeCommand(UINT command) { OnZoomCommand(command); }

BOOL COXChartWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (TakeZoomCommand(wParam, [this](UINT command) { OnZoomCommand(command); })) return TRUE;
  return CTABaseWnd::OnCommand(wParam, lParam);
}

// Must name the same key that OnChartKey accepts, the space bar.
BOOL COXChartWnd::IsChartKeyMessage(const MSG* message) const {
  return message != nullptr && message->message == WM_CHAR && message->wParam == ' ' ? TRUE : FALSE;
}

LRESULT COXChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A click's end repaints the grid it fell on.
  if (message == WM_LBUTTONUP && m_gridRect.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
    InvalidateRect(&m_gridRect, FALSE);
  // Mouse messages the plot handler takes end here. The repaint request above therefore has to
  // come first, or a click it consumed would leave the grid as it was.
  if (OnPlotMouse(message, wParam, lParam, m_gridRect)) return 0;
  return CTABaseWnd::WindowProc(message, wParam, lParam);
}

// ---- painting -----------------------------------------------------------------------------------------------

void COXChartWnd::OnPaint(CDC& dc) {
  PaintThroughBuffer(dc, CZRMemDC::ForClass<COXChartWnd>(), [this](CDC* to) { PaintChart(to); });
}

void COXChartWnd::PrintTo(CDC* dc, int scale) {
  PrintWithEditBar(dc, scale, [this](CDC* to) { PaintChart(to); });
}

void COXChartWnd::GetAreaRect(int area, CRect* rect) const { OneAreaRect(area, m_gridRect, rect); }

// The painting order decides what covers what: one pass of tools lies under the axis lines and
// columns, the later two over them, with the selected tools last. Screen painting and printing
// share this method.
void COXChartWnd::PaintChart(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, GetWndColor(this, kColorBack));
  CKChartModeData* mode = GetKModeData();
  if (mode != nullptr && mode->GetShowTitle()) DrawTitle(dc);
  CRect clip = m_gridRect;
  // One pixel more on each side, so tools lying exactly on the grid's border are not cut.
  clip.InflateRect(1, 1);
  const int freq = m_data.GetFreq();
  DrawToolsForKey(dc, freq, kAreaKey, &clip);
  dc->Draw3dRect(m_frameRect, GetWndColor(this, kColorFrame), GetWndColor(this, kColorFrame));
  if (!IsTooSmall()) {
    DrawAxis(dc);
    DrawColumns(dc);
  }
  DrawToolsByKeyPrefix(dc, freq, kAreaKey, &clip);
  DrawToolsSelected(dc, freq, kAreaKey, &clip);
}

void COXChartWnd::DrawTitle(CDC* dc) {
  CStockKey* key = GetStockKey();
  if (key == nullptr || GetKModeData() == nullptr) return;
  m_taObj->SetColorSet(const_cast<CColorSet*>(GetWndColorSet(this)));
  // At least 1, so a lot size of zero does not reach the title items.
  const int lotSize = std::max(1, key->GetDBLotSize(m_data.GetFreq()));
  DrawTitleRow(dc, m_titleRowRect, [&](const KTitleLineArgs& args) {
    m_taObj->DrawTitleItems(args, m_data.GetLargestVolume(), lotSize);
  });
  DrawAlertMarks(dc, m_taObj->m_titleSymbol, m_taObj->m_titleNameRect);
}

void COXChartWnd::DrawColumns(CDC* dc) {
  CKChartModeData* mode = GetKModeData();
  const int width = mode != nullptr ? std::clamp(mode->GetLineWidth(), 1, kMaxPenWidth) : 1;
  const int cell = CellSize();
  CPen xPen(PS_SOLID, width, GetWndColor(this, kColorX));
  CPen oPen(PS_SOLID, width, GetWndColor(this, kColorO));
  CPen* old = dc->SelectObject(&xPen);
  // LineTo leaves out its end pixel, and the coordinates rely on that. A small cell gets a
  // vertical stroke from y + 1 to y + cell, which joins the next row's stroke into one line. In a
  // larger cell of 10 both diagonals of the X cover the 9 x 9 pixels inside the cell's edges.
  auto box = [&](int direction, int x, int y) {
    if (cell < kLineCellLimit) {
      dc->MoveTo(x + 1, y + 1);
      dc->LineTo(x + 1, y + cell + 1);
    } else if (direction == kDirectionX) {
      dc->MoveTo(x + 1, y + 1);
      dc->LineTo(x + cell, y + cell);
      dc->MoveTo(x + 1, y + cell - 1);
      dc->LineTo(x + cell, y);
    } else {
      dc->Ellipse(CRect(x + 1, y + 1, x + cell, y + cell));
    }
  };
  CBrush* oldBrush = nullptr;
  // Ellipse fills its inside with the selected brush. The background colour keeps the O visually
  // empty and covers the grid line that would run through it.
  CBrush hollow(GetWndColor(this, kColorBack));
  oldBrush = dc->SelectObject(&hollow);
  if (m_data.IsValid()) {
    for (int i = 0; i < m_data.GetVisibleCount() && i < m_cols; ++i) {
      const COXColumn& column = m_data.GetVisibleColumn(i);
      dc->SelectObject(column.direction == kDirectionX ? &xPen : &oPen);
      for (int r = 0; r < m_rows; ++r) {
        const int price = RowPrice(r);
        // Prices only fall from row to row, so no later row can be positive again.
        if (price <= 0) break;
        // Both ends belong to the column: bottom 80000 and top 90000 with box 5000 fill three
        // cells.
        if (price >= column.bottom && price <= column.top)
          box(column.direction, m_gridRect.left + i * cell, m_gridRect.top + r * cell);
      }
    }
  } else {
    // No column yet: the oldest record's range as a marker in the first column.
    COXColumn first;
    if (m_data.GetFirstRecordColumn(first)) {
      CPen marker(PS_SOLID, 1, GetWndColor(this, kColorMarker));
      dc->SelectObject(&marker);
      for (int r = 0; r < m_rows; ++r) {
        const int price = RowPrice(r);
        if (price <= 0) break;
        if (price < first.bottom || price > first.top) continue;
        const int x = m_gridRect.left;
        const int y = m_gridRect.top + r * cell;
        if (cell < kLineCellLimit) {
          dc->MoveTo(x + 1, y);
          dc->LineTo(x + 1, y + cell);
        } else {
          dc->MoveTo(x, y + cell / 2);
          dc->LineTo(x + cell, y + cell / 2);
        }
      }
      // The marker pen is destroyed at the end of this block, and a GDI pen must not be selected
      // into a DC at that moment.
      dc->SelectObject(old);
    }
  }
  // Brush and pens are local objects, so the DC gets its former ones back before they are
  // destroyed.
  dc->SelectObject(oldBrush);
  dc->SelectObject(old);
}

void COXChartWnd::DrawAxis(CDC* dc) {
  if (COXChartData::IsExcludedSymbol(GetStockKey()) || m_axisRect.Width() <= 0) return;
  COXColumn first;
  if (!m_data.IsValid() && !m_data.GetFirstRecordColumn(first)) return;
  CKChartModeData* mode = GetKModeData();
  const CFontRef font = mode != nullptr ? mode->GetFontRef(kTextFontKind) : nullptr;
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetWndColor(this, kColorText));
  const int h = font != nullptr && font->GetHeight() > 0 ? font->GetHeight() : kFallbackTextHeight;
  const int decimals = AxisDecimals();
  const int cell = CellSize();
  int lastBottom = m_gridRect.top;
  CPen gridPen(PS_DOT, 1, GetWndColor(this, kColorGrid));
  // Starts at 1 because each label is centred on the upper edge of its row, and row 0's would
  // stick out above the grid.
  for (int k = 1; k < m_rows; ++k) {
    const int price = RowPrice(k);
    if (price <= 0) break;
    const int y = m_gridRect.top + k * cell;
    // With text height 12 and cell 10, the label of row 1 starts at 3 and ends at 15; row 2 would
    // start at 13 and is skipped, and row 3 starts at 23 and fits. So every second row is
    // labelled.
    const int textTop = y - h / 2 - 1;
    // Labels closer than their text height are skipped.
    if (textTop < m_gridRect.top || textTop < lastBottom || textTop + h > m_frameRect.bottom) continue;
    CRect label(m_axisRect.left, textTop, m_axisRect.right, textTop + h);
    dc->DrawText(StrFormat("%.*f", decimals, price / 10000.0), &label, DT_LEFT | DT_TOP | DT_SINGLELINE);
    lastBottom = textTop + h;
    // Reached only for labelled rows, so the grid lines thin out together with the labels when the
    // cells are small.
    if (mode != nullptr && mode->GetShowGrid()) {
      CPen* before = dc->SelectObject(&gridPen);
      dc->MoveTo(m_gridRect.left, y);
      dc->LineTo(m_gridRect.right, y);
      dc->SelectObject(before);
    }
  }
  if (old != nullptr) dc->SelectObject(old);
}

// ---- the drawing tools --------------------------------------------------------------------------------------

unsigned COXChartWnd::GetToolFlags() const { return kOXToolFlags; }

BOOL COXChartWnd::GetChartRect(CRect* rect, int /*area*/) const {
  if (rect == nullptr || IsTooSmall()) return FALSE;
  *rect = m_gridRect;
  return TRUE;
}

int COXChartWnd::GetAreaKey(int area, std::string& key) const {
  if (area != 0) return -1;
  key = kAreaKey;
  return 0;
}

int COXChartWnd::ParseAreaKey(const std::string& /*key*/, int /*flag*/) const { return 0; }

int COXChartWnd::HitTestArea(CPoint point, void* areaInfo, BOOL /*allowOutside*/) const {
  if (!m_gridRect.PtInRect(point) || IsTooSmall() || GetKModeData() == nullptr) return -1;
  if (areaInfo != nullptr) GetAreaInfo(0, areaInfo);
  return 0;
}

BOOL COXChartWnd::GetAreaInfo(int area, void* areaInfo) const {
  if (area != 0 || IsTooSmall()) return FALSE;
  if (areaInfo != nullptr) {
    auto* info = static_cast<KChartAreaInfo*>(areaInfo);
    info->rect = m_gridRect;
    // Ends at the left edge of the last column that fits, not at its right one, and counts the
    // columns with room rather than those filled.
    info->barSpan = CRect(m_gridRect.left, m_gridRect.top, (m_cols - 1) * CellSize() + m_gridRect.left,
                          m_gridRect.bottom);
    info->frequency = m_data.GetFreq();
  }
  return TRUE;
}

// Finds the cell under a pixel and describes its column. Points outside are clamped, so a drag
// beyond the grid still gives the nearest cell, and one right of the last column gives that
// column. With cell 10, a point 37 right and 25 down lies in column 3, row 2. The price is that of
// the row, a whole number of boxes below the view top.
BOOL COXChartWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  if (area != 0 || point == nullptr || out == nullptr || !m_data.IsValid() || IsTooSmall() ||
      m_data.GetVisibleCount() <= 0)
    return FALSE;
  const int cell = CellSize();
  const int i = std::clamp((point->x - m_gridRect.left) / cell, 0, m_data.GetVisibleCount() - 1);
  const int r = std::clamp((point->y - m_gridRect.top) / cell, 0, m_rows - 1);
  const COXColumn& column = m_data.GetVisibleColumn(i);
  *out = CToolLogicPoint();
  out->nBarOffset = i;
  out->dPrice = RowPrice(r);
  out->nDate = column.startDate;
  out->nTime = column.startTime;
  // The ordinal serves as the time key: with nDate it finds the column again after the window has
  // moved, which nBarOffset cannot do.
  out->nTimeKey = column.ordinal;
  out->nBarValue1 = column.firstPrice;
  out->nBarValue2 = column.top;
  out->nBarValue3 = column.bottom;
  out->nBarValue4 = column.lastPrice;
  return TRUE;
}

// Turns a column offset and price into a pixel. Without clamp a point outside the window fails;
// with clamp it is placed on the nearest edge, and visible tells whether it was really inside.
BOOL COXChartWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp, BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  if (area != 0 || out == nullptr || point == nullptr || IsTooSmall() || m_data.GetBoxSize() <= 0) return FALSE;
  const int cell = CellSize();
  const int top = RowPrice(0);
  const int bottom = std::max(0, RowPrice(m_rows));
  // Horizontally a point sits in the middle of its column, vertically on the upper edge of the
  // price's row.
  const int firstX = m_gridRect.left + cell / 2;
  const int lastX = firstX + (std::max(m_data.GetVisibleCount(), 1) - 1) * cell;
  int x = firstX + point->nBarOffset * cell;
  // The price is a double, so fractions of a box count: 105000 at the top, price 92500, box 5000
  // and cell 10 give 2.5 * 10 = 25 pixels.
  int y = m_gridRect.top + static_cast<int>((top - point->dPrice) / m_data.GetBoxSize() * cell);
  // Worked out before the clamping below, after which each point would look inside.
  const bool inside = x >= firstX && x <= lastX && y >= m_gridRect.top && y <= m_gridRect.top + m_rows * cell;
  if (!clamp && (point->nBarOffset < 0 || point->nBarOffset >= m_data.GetVisibleCount() || point->dPrice > top ||
                 point->dPrice < bottom))
    return FALSE;
  if (clamp) {
    x = std::clamp(x, firstX, lastX);
    y = std::clamp(y, static_cast<int>(m_gridRect.top), static_cast<int>(m_gridRect.top + m_rows * cell));
  }
  *out = CPoint(x, y);
  if (visible != nullptr) *visible = inside ? TRUE : FALSE;
  return TRUE;
}

// Searches only the window, so a column that is held but scrolled out also gives -1. Callers take
// that as not shown.
int COXChartWnd::FindVisibleColumn(int date, int ordinal) const {
  for (int i = 0; i < m_data.GetVisibleCount(); ++i) {
    const COXColumn& c = m_data.GetVisibleColumn(i);
    if (c.startDate == date && c.ordinal == ordinal) return i;
  }
  return -1;
}

BOOL COXChartWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price, CToolLogicPoint* out,
                                  BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  if (area != 0 || out == nullptr || freq != m_data.GetFreq() || !m_data.IsValid() || IsTooSmall()) return FALSE;
  const int box = m_data.GetBoxSize();
  // Rounds down to a box, since a stored price may lie between rows: 92500 with box 5000 becomes
  // 90000.
  const int floored = box * (static_cast<int>(price) / box);
  int index = -1;
  for (int i = 0; i < m_data.GetVisibleCount() && index < 0; ++i) {
    const COXColumn& c = m_data.GetVisibleColumn(i);
    // A date of -10 selects by price instead: the first visible column whose boxes contain it. Any
    // other date has to match together with the ordinal.
    if (date == -10 ? (c.bottom <= floored && floored <= c.top) : (c.startDate == date && c.ordinal == timeKey))
      index = i;
  }
  // Success without a result: the point's column is not in the window, out is left untouched and
  // visible stays FALSE. Callers have to look at visible before using out.
  if (index < 0) return TRUE;
  const COXColumn& c = m_data.GetVisibleColumn(index);
  *out = CToolLogicPoint();
  out->nBarOffset = index;
  out->dPrice = floored;
  out->nDate = date;
  out->nTimeKey = timeKey;
  out->nBarValue1 = c.firstPrice;
  out->nBarValue2 = c.top;
  out->nBarValue3 = c.bottom;
  out->nBarValue4 = c.lastPrice;
  if (visible != nullptr) *visible = TRUE;
  return TRUE;
}

// Moves a point by keyboard-sized steps, dx columns or dy boxes, and scrolls the chart when the
// step leaves the window or the rows.
BOOL COXChartWnd::NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy,
                               int* newArea, BOOL* leftTop, BOOL* leftBottom) {
  if (newArea != nullptr) *newArea = 0;
  if (leftTop != nullptr) *leftTop = FALSE;
  if (leftBottom != nullptr) *leftBottom = FALSE;
  if (area != 0 || in == nullptr || out == nullptr || !m_data.IsValid() || IsTooSmall() ||
      m_data.GetVisibleCount() <= 0)
    return FALSE;
  int index = in->nBarOffset + dx;
  // Past an edge of the window the chart scrolls one column and the point stays at the edge.
  if (index < 0) {
    ScrollColumns(-1);
    index = 0;
  } else if (index >= m_data.GetVisibleCount()) {
    ScrollColumns(1);
    index = m_data.GetVisibleCount() - 1;
  }
  // The scroll may have changed the number of visible columns, so the index is limited once more
  // before it is used.
  index = std::clamp(index, 0, m_data.GetVisibleCount() - 1);
  const COXColumn& c = m_data.GetVisibleColumn(index);
  const int box = m_data.GetBoxSize();
  // A sideways step lands on the end the column moved to, and dy then has no effect. Otherwise
  // positive dy goes down in price: 92000 less one box of 5000 is 87000, rounded down to 85000.
  const int price = dx != 0 ? (c.direction == kDirectionX ? c.top : c.bottom)
                            : box * ((static_cast<int>(in->dPrice) - dy * box) / box);
  // A price that left the rows scrolls the view so that it shows.
  const int rows = m_lastRow - m_firstRow + 1;
  if (price > RowPrice(0) || price < RowPrice(rows - 1)) {
    const int row = (m_viewTop - price) / box;
    // A price above the view becomes the top row, one below becomes the bottom row. With 20 rows
    // and the price in row 25, the first row is 25 - 20 + 1 = 6 and the last 25.
    m_firstRow = std::max(0, price > RowPrice(0) ? row : row - rows + 1);
    m_lastRow = m_firstRow + rows - 1;
    SetVBar(m_firstRow, rows, (m_viewTop - m_viewBottom) / box);
    Invalidate(FALSE);
  }
  *out = CToolLogicPoint();
  out->nBarOffset = index;
  out->dPrice = price;
  out->nDate = c.startDate;
  out->nTime = c.startTime;
  out->nTimeKey = c.ordinal;
  out->nBarValue1 = c.firstPrice;
  out->nBarValue2 = c.highest;
  out->nBarValue3 = c.lowest;
  out->nBarValue4 = c.lastPrice;
  int after = -1;
  // Only the last column of a window that reaches the newest data counts as latest; from then on
  // live updates carry the point along.
  SetAtLatest(m_data.GetNewerCount(after) && after == 0 && index == m_data.GetVisibleCount() - 1);
  return TRUE;
}

void COXChartWnd::UpdateAtLatest(int area, int date, int index) {
  if (area != 0 || !m_data.IsValid() || m_data.GetVisibleCount() <= 0) return;
  const COXColumn& last = m_data.GetVisibleColumn(m_data.GetVisibleCount() - 1);
  SetAtLatest(last.startDate == date && last.ordinal == index);
}

BOOL COXChartWnd::UpdateBarIndex(int area, ToolPoint* point) {
  if (area != 0 || point == nullptr) return FALSE;
  const int index = FindVisibleColumn(point->nDate, point->nTimeKey);
  // -1 marks a point whose column is not in the window, and MarkBar takes it as not shown. The
  // call still succeeds.
  point->nBarIndex = index >= 0 ? std::min(index, m_data.GetVisibleCount()) : -1;
  return TRUE;
}

// Shifts a stored point by a drag measured in whole columns and rows, not pixels, so it lands on a
// column again.
BOOL COXChartWnd::MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) {
  if (area != 0 || in == nullptr || out == nullptr || !m_data.IsValid() || IsTooSmall() ||
      m_data.GetVisibleCount() <= 0)
    return FALSE;
  CToolLogicPoint a;
  CToolLogicPoint b;
  if (!PixelToLogical(0, &from, &a) || !PixelToLogical(0, &to, &b)) return FALSE;
  const int start = FindVisibleColumn(in->nDate, in->nTimeKey);
  // A point scrolled out of the window has no offset to start from, and the move is refused.
  if (start < 0) return FALSE;
  // A point in column 5, dragged from column 3 to column 6, goes to 5 + 6 - 3 = 8, or to the
  // window's edge if that is outside.
  const int index = std::clamp(start + b.nBarOffset - a.nBarOffset, 0, m_data.GetVisibleCount() - 1);
  const COXColumn& c = m_data.GetVisibleColumn(index);
  *out = *in;
  out->nDate = c.startDate;
  out->nTimeKey = c.ordinal;
  out->nBarIndex = index;
  // Adding the difference keeps the point's own place within a box. The sum is held between the
  // lowest visible row, not below zero, and the top one.
  out->dPrice = std::clamp(in->dPrice + (b.dPrice - a.dPrice), static_cast<double>(std::max(0, RowPrice(m_rows - 1))),
                           static_cast<double>(RowPrice(0)));
  return TRUE;
}

BOOL COXChartWnd::MoveStoredPoints(const ToolData& in, ToolData& out, CPoint from, CPoint to) {
  out = in;
  BOOL moved = FALSE;
  for (size_t i = 0; i < in.points.size(); ++i) {
    // A date of 0 marks an unused point, which keeps the value copied above. If no point is in use
    // the result is FALSE.
    if (in.points[i].nDate == 0) continue;
    ToolPoint point;
    if (!MoveStoredPoint(0, &in.points[i], &point, from, to)) return FALSE;
    out.points[i] = point;
    moved = TRUE;
  }
  return moved;
}

BOOL COXChartWnd::MoveFigure(CBaseTool& /*tool*/, ToolData& record, int area, CPoint from, CPoint to) {
  if (area != 0) return FALSE;
  // The points are moved in a copy, because a later point can fail after earlier ones have been
  // changed. The record is replaced only when all succeeded.
  ToolData moved;
  if (!MoveStoredPoints(record, moved, from, to)) return FALSE;
  record = moved;
  return TRUE;
}

BOOL COXChartWnd::FormatAreaValue(int area, double value, std::string& out) {
  if (area != 0) return FALSE;
  out = StrFormat("%.*f", SymbolDecimals(), value / 10000.0);
  return TRUE;
}

void COXChartWnd::GetStatusText(int area, const CToolLogicPoint* point, std::string& out) {
  // Cleared before the tests, so each early return gives an empty status line instead of the
  // previous one.
  out.clear();
  CStockKey* key = GetStockKey();
  if (area != 0 || point == nullptr || key == nullptr || IsTooSmall()) return;
  const int i = FindVisibleColumn(point->nDate, point->nTimeKey);
  if (i < 0) return;
  const COXColumn& c = m_data.GetVisibleColumn(i);
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  out = FormatResource(LoadString(kStrStatus), {name, DateText(c.startDate), PriceText(c.firstPrice),
                                                PriceText(c.highest), PriceText(c.lowest), PriceText(c.lastPrice)});
}

namespace {

// The column's four prices in the inspector: the quote field that asks for each, its label and where it stands.
struct ColumnPriceRow {
  int field;
  UINT label;
  // A pointer to member lets one loop read whichever of the four prices a field asks for; another
  // price needs only a further table row.
  int COXColumn::*price;
};
constexpr ColumnPriceRow kColumnPriceRows[] = {{kFieldOpen, kStrFirst, &COXColumn::firstPrice},
                                               {kFieldHigh, kStrHighest, &COXColumn::highest},
                                               {kFieldLow, kStrLowest, &COXColumn::lowest},
                                               {kFieldLast, kStrLast, &COXColumn::lastPrice}};

}  // namespace

// Appends the lines in the order of kInspectFields, then the price at the point, and returns how
// many it added. Lines already in the vector stay, which is why the size is noted first.
int COXChartWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  CStockKey* key = GetStockKey();
  if (area != 0 || key == nullptr || IsTooSmall()) return 0;
  const int i = FindVisibleColumn(point.nDate, point.nTimeKey);
  if (i < 0) return 0;
  const COXColumn& c = m_data.GetVisibleColumn(i);
  const COLORREF text = GetWndColor(this, kColorText);
  const size_t before = lines.size();
  for (int field : kInspectFields) {
    switch (field) {
      case kTickFieldTime:
        lines.push_back({LoadString(kStrDate), DateText(c.startDate), text, {}});
        // For tick and minute charts several columns can begin on one day, so the time follows on
        // a line with an empty label, reading on from the date.
        if (CFrequencyUtility::IsTick(m_data.GetFreq()) || CFrequencyUtility::IsMin(m_data.GetFreq()))
          lines.push_back({std::string(), TimeText(c.startTime), text, {}});
        break;
      case kFieldName: {
        std::string name;
        key->GetFieldString(kFieldName, name, 0);
        lines.push_back({LoadString(kStrName), name, text, {}});
        break;
      }
      default:
        // A field found neither here nor in the cases above adds no line.
        for (const ColumnPriceRow& row : kColumnPriceRows) {
          if (row.field == field) lines.push_back({LoadString(row.label), PriceText(c.*row.price), text, {}});
        }
        break;
    }
  }
  const int box = m_data.GetBoxSize();
  // Shows the price of the box the point lies in, not the exact stored one.
  const int floored = box * (static_cast<int>(point.dPrice) / box);
  lines.push_back({LoadString(kStrPrice), StrFormat("%.*f", kPriceDecimals, floored / 10000.0), text, {}});
  return static_cast<int>(lines.size() - before);
}

BOOL COXChartWnd::MarkBar(const ToolPoint& point, int /*freq*/, int area) {
  // The lower limit is one row below the last visible one, the same bound LogicalToPixelEx uses. A
  // point that fails the test also hides the price label.
  const bool shown = point.nBarIndex >= 0 && point.nBarIndex < m_data.GetVisibleCount() &&
                     point.dPrice <= RowPrice(0) && point.dPrice >= RowPrice(m_rows);
  // The marked point's price shows beside the axis.
  ShowValueLabel(area, static_cast<int>(point.dPrice), shown ? TRUE : FALSE);
  return shown ? TRUE : FALSE;
}

// Gives the points of the columns from the first to the last, both included, priced at their last
// price. Both ends have to be in the window and in ascending order; the same column twice, or an
// end scrolled out, leaves the list empty.
void COXChartWnd::CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int ordinal1, int date2,
                                       int ordinal2) {
  out.clear();
  const int first = FindVisibleColumn(date1, ordinal1);
  const int last = FindVisibleColumn(date2, ordinal2);
  if (first < 0 || last < 0 || first >= last) return;
  for (int i = first; i <= last; ++i) {
    const COXColumn& c = m_data.GetVisibleColumn(i);
    CToolLogicPoint point;
    point.nBarOffset = i;
    point.dPrice = c.lastPrice;
    point.nDate = c.startDate;
    point.nTime = c.startTime;
    point.nTimeKey = c.ordinal;
    point.nBarValue1 = c.firstPrice;
    point.nBarValue2 = c.highest;
    point.nBarValue3 = c.lowest;
    point.nBarValue4 = c.lastPrice;
    out.push_back(point);
  }
}
