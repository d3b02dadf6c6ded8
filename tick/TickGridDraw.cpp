// The tick grid's drawing and mouse: header cells with the sort triangle, striped rows and grid lines, quote
// cells through the shared quote-cell drawing, alert marks beside the names, the underlined symbol under the
// mouse, a click that hands the symbol to the page, and the wheel that pages the parent.
#include <algorithm>
#include <cmath>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataBufSource.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/PageData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/HKPageSymbol.h"
#include "tick/TickGrid.h"
#include "tick/CellTextWidth.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// DT_NOPREFIX makes an ampersand in a title show as itself instead of underlining the next letter.
constexpr UINT kTickGridTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr int kTickGridTextFont = 0;
constexpr int kTickGridDigitFont = 1;
// A ratio cell's room beside its text: 8/10 of a digit.
constexpr int kTickGridRatioRoomTenths = 8;
constexpr int kTickGridTenths = 10;

// The room a cell of the field draws beside its text, for a digit's width d: the prices' direction mark and the
// change's sign take two digits, the volumes one, the ratio 8/10 of one; 0 for the other fields.
int TickGridCellRoom(int field, int d) {
  switch (field) {
    case kFieldLast:
    case kFieldBid:
    case kFieldAsk:
    case kFieldChange:
      return 2 * d;
    case kTickFieldVolume:
    case kFieldTotalVolume:
    case kTickFieldAmount:
      return d;
    case kFieldChangeRatio:
      // The product is formed before the division: d 7 gives 56 / 10 = 5, while 8 / 10 taken first
      // would give 0.
      return d * kTickGridRatioRoomTenths / kTickGridTenths;
    default:
      return 0;
  }
}
constexpr int kTickGridHeaderKindSunken = 1;
constexpr int kTickRealTimeSortFields[] = {kFieldChange, kFieldChangeRatio, kTickFieldVolume,
                                           kFieldTotalVolume};

void TickGridLine(CDC& dc, int x1, int y1, int x2, int y2) {
  CPen pen(PS_SOLID, 1, kTickGridLineColor);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  // The old pen goes back before the local one is destroyed, because a GDI object must not be
  // deleted while it is selected.
  dc.SelectObject(old);
}

bool TickGridBareFullScreen(CWnd* wnd) { return GetOwnerFrameState(wnd) == OwnerFrameState::kBareFullScreen; }

// The pane's settings lay it out as the Hong Kong page.
bool IsOnHongKongPage(const CTickPaneWnd* pane) {
  const CTickModeData* data = pane != nullptr ? pane->GetTickModeData() : nullptr;
  return data != nullptr && data->GetLayout() == kTickLayoutHongKong;
}

}  // namespace

// ---- geometry -----------------------------------------------------------------------------------------------------

int CTickGrid::CalcColumnRects() {
  // A column of width 0 is hidden.
  for (int c = 0; c < GetColumnCount(); ++c) {
    // The shown flags are set before the base works out the rectangles, so that its layout goes by
    // the present widths.
    CGridColumn info;
    if (GetColumnInfo(c, &info)) ShowColumn(c, info.width != 0);
  }
  return CGrid::CalcColumnRects();
}

// The symbol id is a link wherever it stands; the name is one only while column 0 is hidden. With
// the id shown in column 0, a name column beside it gets no selection mark, no underline and no
// hover.
bool CTickGrid::IsLinkColumn(int column) const {
  const int field = GetColumnField(column);
  if (field == kFieldSymbolID) return true;
  return field == kFieldName && !IsColumnShown(0);
}

int CTickGrid::GetFontHeight() {
  CTickModeData* data = GetOwnerModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTickGridTextFont) : nullptr;
  return font ? font->GetHeight() : 0;
}

void CTickGrid::DrawBackground(CDC& dc, const CRect& rect) {
  if (CColorSet* colours = GetColorSet()) dc.FillSolidRect(rect, colours->GetColor(CLR_BACKGROUND));
}

// ---- header -------------------------------------------------------------------------------------------------------

void CTickGrid::DrawHeader(const CRect& /*rect*/, CDC& dc, const CRect& /*clip*/) {
  // The clip rectangle is not used: each shown column with a rectangle is painted on every call.
  for (int c = 0; c < GetColumnCount(); ++c) {
    CGridColumn info;
    if (!GetColumnInfo(c, &info) || !info.shown || info.rect.IsRectEmpty()) continue;
    DrawHeaderCell(c, info.rect, dc);
  }
}

void CTickGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetOwnerModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTickGridTextFont) : nullptr;
  if (colours == nullptr || !font) return;
  const int field = GetColumnField(column);
  const bool hover = column == m_hoverHeader;
  dc.FillSolidRect(rect, colours->GetColor(hover ? kTickGridHeaderHoverColor : kTickGridHeaderColor));
  const bool sunkenKind = GetLayoutMode() == kTickGridHeaderKindSunken;
  // Swapping the light and dark edges makes the pressed header look sunken.
  if (sunkenKind && IsHeaderPressed() && GetPressedColumn() == column) {
    dc.Draw3dRect(rect, colours->GetColor(kTickGridEdgeDark), colours->GetColor(kTickGridEdgeLight));
  } else if (hover) {
    CRect moved = rect;
    moved.OffsetRect(-1, -1);
    dc.Draw3dRect(moved, colours->GetColor(kTickGridHoverEdgeLight), colours->GetColor(kTickGridHoverEdgeDark));
  } else {
    dc.Draw3dRect(rect, colours->GetColor(kTickGridEdgeLight), colours->GetColor(kTickGridEdgeDark));
  }
  CFont* old = dc.SelectObject(&font->GetFont());
  CRect room = rect;
  if (column == m_sortColumn && m_sortDir != 0) {
    const int side = font->GetHeight();
    const int right = rect.right - kTickGridTriangleRight;
    const CRect mark(right - side, rect.top + kTickGridTriangleTop, right,
                     rect.bottom - (sunkenKind ? kTickGridTriangleBottom - 2 : kTickGridTriangleBottom));
    // In the sunken layout the triangle is drawn even when it reaches past the left edge; in the
    // other layouts it is then left out. The title gives up the triangle's room in both cases.
    if (sunkenKind || mark.left > rect.left)
      CDrawFunc::Draw3DTriangle(&dc, mark, m_sortDir == 2, colours->GetColor(kTickGridEdgeLight),
                                colours->GetColor(kTickGridEdgeDark));
    room.right = mark.left - (sunkenKind ? kTickGridTriangleGap - 2 : kTickGridTriangleGap);
  }
  CGridColumn info;
  GetColumnInfo(column, &info);
  std::string title = info.title;
  // Measured after the triangle has taken its room, so a narrow column can show its title while
  // unsorted and only the ellipsis once it is sorted.
  if (room.Width() < dc.GetTextExtent(kTickGridNarrowSample).cx) title = kTickGridEllipsis;
  COLORREF textColour = colours->GetColor(kTickGridTitleColor);
  const bool liveField = std::find(std::begin(kTickRealTimeSortFields), std::end(kTickRealTimeSortFields), field) !=
                         std::end(kTickRealTimeSortFields);
  if (column == m_sortColumn && m_sortDir != 0 && m_realTimeSort && liveField &&
      CTickPaneWnd::HasUserFeature(kTickFeatureRealTimeSort) && g_pSysParam != nullptr &&
      g_pSysParam->GetFieldAutoSort() != 0)
    textColour = colours->GetColor(kTickGridRealTimeSortTitleColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(textColour);
  dc.DrawText(title, &room, kTickGridTextFlags | (IsTextField(field) ? DT_LEFT : DT_RIGHT));
  dc.SelectObject(old);
}

// ---- rows and cells -----------------------------------------------------------------------------------------------

void CTickGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  const int display = m_firstRow + row;
  if (m_firstRow < 0 || display >= static_cast<int>(m_rowKeys.size()) || display >= m_rowCount ||
      row >= GetVisibleRowCount(0))
    return;
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  // The stripes follow the screen row, not the display position, so they stay in place when the
  // list scrolls or sorts.
  dc.FillSolidRect(rect, colours->GetColor(row % 2 == 0 ? kTickGridEvenRowColor : kTickGridOddRowColor));
  // Type 1 gives lines in both directions; type 2 gives only the vertical ones that DrawCell
  // draws.
  if (g_pSysParam != nullptr && g_pSysParam->GetGridLineType() == 1) {
    TickGridLine(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    // Each row draws its bottom line, which serves as the top line of the row below, so only row 0
    // needs one of its own.
    if (row == 0) TickGridLine(dc, rect.left, rect.top, rect.right, rect.top);
  }
  CGrid::DrawRow(row, rect, dc);
}

void CTickGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  const int display = m_firstRow + row;
  if (m_buffer == nullptr || display < 0 || display >= static_cast<int>(m_rowKeys.size()) || display >= m_rowCount)
    return;
  CTickModeData* data = GetOwnerModeData();
  CColorSet* colours = GetColorSet();
  const int field = GetColumnField(column);
  CFontRef font =
      data != nullptr ? data->GetFontRef(IsLinkField(field) ? kTickGridTextFont : kTickGridDigitFont)
                      : nullptr;
  if (colours == nullptr || !font) return;
  const int lines = g_pSysParam != nullptr ? g_pSysParam->GetGridLineType() : 0;
  if (lines == 1 || lines == 2) {
    // For the last column the line moves in by one pixel, since rect.right itself lies just
    // outside the rectangle.
    const int x = column == GetColumnCount() - 1 ? rect.right - 1 : rect.right;
    TickGridLine(dc, x, rect.top, x, rect.bottom);
    if (column == 0) TickGridLine(dc, rect.left, rect.top, rect.left, rect.bottom);
  }
  // The display position becomes a buffer row here, and from now on item picks both the key and
  // the quote data. Using display for either would show another row's symbol or figures once the
  // list is sorted.
  const int item = GetRowItem(display);
  CStockKey* key = RowKey(item);
  CRect text = rect;
  text.DeflateRect(1, 1);
  dc.SetBkMode(TRANSPARENT);
  std::string cellText = field == kTickFieldAmount ? GetCachedText(display, column) : std::string();
  const bool link = IsLinkColumn(column);
  if (row == m_selRow && link && m_selMarkShown && !TickGridBareFullScreen(this)) {
    const std::string mark = GetMoreColumnsMark(this);
    CFont* old = dc.SelectObject(&font->GetFont());
    dc.SetTextColor(colours->GetColor(kTickGridMarkColor));
    CRect markRect = text;
    dc.DrawText(mark, &markRect, DT_LEFT | kTickGridTextFlags);
    // The symbol's text starts after the mark, so the cell drawing below gets a rectangle already
    // narrowed by it.
    text.left += dc.GetTextExtent(mark).cx;
    dc.SelectObject(old);
  }
  // Comes before the cell's text because a drawn mark takes its square off the right end of the
  // rectangle.
  if (field == kFieldName && ShowsAlertMarks() && key != nullptr) DrawAlertMark(key->GetSymbolID(), text, dc);
  CQuoteDataBufSource source(m_buffer, CQuoteDataBufSource::Rows::ByIndex);
  QuoteCellOptions options;
  const int drawnWidth = DrawQuoteFieldCell(dc, field, item, key, &m_rowKeys, text, font, rect, cellText, &source,
                                           options);
  // The underline is as wide as the text just drawn, so it can follow only after the cell; a cell
  // that drew nothing gets none.
  if (row == m_hoverRow && column == m_hoverColumn && link && drawnWidth > 0) {
    CPen pen(PS_SOLID, 1, GetSymbolColor(key != nullptr ? key->GetSymbolID() : std::string(), colours));
    CPen* old = dc.SelectObject(&pen);
    // Link cells hold texts, drawn from the left.
    const int left = text.left;
    dc.MoveTo(left, text.bottom - 1);
    dc.LineTo(left + drawnWidth, text.bottom - 1);
    dc.SelectObject(old);
  }
}

// ---- alert marks --------------------------------------------------------------------------------------------------

void CTickGrid::DrawAlertMark(const std::string& symbol, CRect& text, CDC& dc) {
  IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr();
  if (manager == nullptr || symbol.empty() || GetSafeHwnd() == nullptr) return;
  const int side = text.Height();
  // The square is as wide as the text rectangle is high. In a rectangle from 0 to 100 with height
  // 16 it spans 84 to 100, and once the mark is drawn the name ends at 84 less the gap.
  CRect square(text.right - side, text.top, text.right, text.bottom);
  auto kept = std::find_if(m_alertMarks.begin(), m_alertMarks.end(), [&](const auto& m) { return m.first == symbol; });
  if (side <= 0 || square.left < text.left) {
    // Too narrow for the square: a registered symbol is withdrawn, nothing is drawn.
    if (kept != m_alertMarks.end() && !kept->second.IsRectEmpty()) {
      // The entry stays in the list with an empty square, so the withdrawal is sent once. When the
      // column is wide enough again, the new square differs from the empty one and is registered.
      kept->second = CRect();
      manager->RegisterSymbol(GetSafeHwnd(), symbol, kept->second);
    }
    return;
  }
  if (kept == m_alertMarks.end()) {
    // kept must not be used after this line, as emplace_back may move the list's elements.
    m_alertMarks.emplace_back(symbol, square);
    manager->RegisterSymbol(GetSafeHwnd(), symbol, square);
  } else if (kept->second != square) {
    // The symbol is registered again only when its square has changed, so a plain repaint sends no
    // new registration.
    kept->second = square;
    manager->RegisterSymbol(GetSafeHwnd(), symbol, square);
  }
  // If the manager draws no mark, the name keeps the full width, while the square stays
  // registered.
  if (manager->DrawMark(GetSafeHwnd(), dc, symbol, square)) text.right = square.left - kTickGridAlertGap;
}

void CTickGrid::ResetAlertMarks() {
  // The manager drops the whole window at once, so the list has to be emptied with it. An entry
  // left behind with an unchanged square would look registered, and DrawAlertMark would not
  // register it again.
  if (IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr(); manager != nullptr && GetSafeHwnd() != nullptr)
    manager->UnregisterWnd(GetSafeHwnd());
  m_alertMarks.clear();
}

// ---- hit tests and widths -----------------------------------------------------------------------------------------

BOOL CTickGrid::HitTestSymbolText(CPoint point, const CRect& cell, int screenRow, int column, int field) {
  const int display = m_firstRow + screenRow;
  CTickModeData* data = GetOwnerModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kTickGridTextFont) : nullptr;
  if (!font || !IsLinkColumn(column) || display < 0 || display >= static_cast<int>(m_rowKeys.size())) return FALSE;
  const int item = GetRowItem(display);
  std::string text;
  GetListSymbol(text, m_rowKeys, item, TRUE);
  if (field == kFieldName) {
    CStockKey* key = RowKey(item);
    text = GetSymbolDisplayName(key != nullptr ? key->GetSymbolID() : text, std::string(), FALSE, FALSE);
  }
  // The text is measured in a memory DC with the text font, the one DrawCell uses for link cells.
  // The box ends with the text or with the cell, whichever comes first: a text 40 wide that starts
  // at 10 in a cell ending at 30 gives a box from 10 to 30.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = dc.SelectObject(&font->GetFont());
  CRect box = cell;
  box.left += dc.GetTextExtent(GetMoreColumnsMark(this)).cx;
  box.right = std::min<int>(box.left + dc.GetTextExtent(text).cx, cell.right);
  dc.SelectObject(old);
  return !box.IsRectEmpty() && box.PtInRect(point);
}

bool CTickGrid::CarriesSelectionMark(int field) const {
  if (!m_selMarkShown || !IsLinkField(field)) return false;
  // The name carries the mark only while column 0 is hidden, so the answer can change when the
  // columns' widths do.
  for (int c = 0; c < GetColumnCount(); ++c)
    if (GetColumnField(c) == field && IsLinkColumn(c)) return true;
  return false;
}

int CTickGrid::CalcCellWidth(int field, const std::string& text) {
  CTickModeData* data = GetOwnerModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(IsLinkField(field) ? kTickGridTextFont : kTickGridDigitFont) : nullptr;
  CFontRef digits = data != nullptr ? data->GetFontRef(kTickGridDigitFont) : nullptr;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // Any row may be the selected one, whose link cell draws the selection mark before its text.
  const std::string mark = CarriesSelectionMark(field) && !text.empty() ? GetMoreColumnsMark(this) : std::string();
  const int width = CellTextWidth(&dc, font, mark + text);
  // A width of 0 is passed on as it is; adding the room would make a cell that could not be
  // measured look as if it had a width.
  if (width == 0 || !digits) return width;
  const int room = TickGridCellRoom(field, CellTextWidth(&dc, digits, "0") - 1);
  return room > 0 ? width + room : width;
}

int CTickGrid::GetPreferredWidth(int field, const std::string& title) {
  CTickModeData* data = GetOwnerModeData();
  CFontRef textFont = data != nullptr ? data->GetFontRef(kTickGridTextFont) : nullptr;
  CFontRef digitFont = data != nullptr ? data->GetFontRef(kTickGridDigitFont) : nullptr;
  if (!textFont || !digitFont) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // old keeps the font the DC had at first. The second SelectObject below returns only the digit
  // font, so its result is dropped.
  CFont* old = dc.SelectObject(&digitFont->GetFont());
  const int d = dc.GetTextExtent("0").cx;
  const int timeWidth = dc.GetTextExtent("00:00:000").cx;
  dc.SelectObject(&textFont->GetFont());
  const int titleWidth = dc.GetTextExtent(title).cx;
  const int markWidth = dc.GetTextExtent(GetMoreColumnsMark(this)).cx;
  dc.SelectObject(old);
  switch (field) {
    case kFieldSymbolID:
      return titleWidth + d + markWidth;
    case kFieldName: {
      int width = titleWidth + d;
      // With the id in column 0 hidden, the name column becomes the link column and needs room for
      // the selection mark.
      if (GetColumnField(0) == kFieldSymbolID && !IsColumnShown(0)) width += markWidth;
      if (GetIZRSymbolAlertMgr() != nullptr) width += 4 * d;
      return width;
    }
    case kTickFieldTime:
      return timeWidth;
    default: {
      const int room = TickGridCellRoom(field, d);
      // A title 40 wide with d 7 gives 54 for the last price, 47 for a volume and 45 for the
      // ratio. A field without extra room gives 0, not its title's width.
      return room > 0 ? titleWidth + room : 0;
    }
  }
}

// ---- mouse --------------------------------------------------------------------------------------------------------

void CTickGrid::SetHover(int row, int column) {
  // Returning early on an unchanged cell keeps each mouse move from repainting it. When the cell
  // does change, the old one is repainted to lose its underline and the new one to gain it.
  if (row == m_hoverRow && column == m_hoverColumn) return;
  if (m_hoverRow >= 0 && GetSafeHwnd() != nullptr) InvalidateCell(m_hoverRow, m_hoverColumn);
  m_hoverRow = row;
  m_hoverColumn = column;
  if (m_hoverRow >= 0 && GetSafeHwnd() != nullptr) InvalidateCell(m_hoverRow, m_hoverColumn);
}

void CTickGrid::SetHoverHeader(int column) {
  if (column == m_hoverHeader) return;
  m_hoverHeader = column;
  if (GetSafeHwnd() != nullptr) InvalidateHeader(FALSE);
}

void CTickGrid::TrackMouseLeave() {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  TrackMouseEvent(&track);
}

BOOL CTickGrid::HoverHeaderAt(CPoint point) {
  int header = -1;
  CRect rect;
  if (!HitTestHeaderColumn(point.x, point.y, &header, &rect)) return FALSE;
  SetHover(-1, -1);
  SetHoverHeader(header);
  return TRUE;
}

void CTickGrid::OnMouseMove(UINT flags, CPoint point) {
  // Windows ends the tracking once it has sent WM_MOUSELEAVE, so the request is renewed on each
  // move.
  TrackMouseLeave();
  int row = -1, column = -1;
  CRect cell;
  if (HitTest(point.x, point.y, &row, &column, &cell) && m_firstRow + row < static_cast<int>(m_rowKeys.size())) {
    const int field = GetColumnField(column);
    // Only the text makes a cell hot, not the blank part beside it. A m_hoverRow of 0 or more
    // therefore also tells the click handlers that the pointer was last seen on a symbol.
    if (IsLinkColumn(column) && HitTestSymbolText(point, cell, row, column, field)) {
      SetHover(row, column);
      SetHoverHeader(-1);
    } else {
      SetHover(-1, -1);
    }
    if (field == kFieldName && !TickGridBareFullScreen(this))
      if (IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr()) manager->OnMouseMove(GetSafeHwnd(), point);
    return;
  }
  if (HoverHeaderAt(point)) return;
  CGrid::OnMouseMove(flags, point);
}

void CTickGrid::OnMouseLeave() {
  SetHover(-1, -1);
  SetHoverHeader(-1);
  if (IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr()) manager->OnMouseLeave(GetSafeHwnd());
}

void CTickGrid::OnLButtonUp(UINT flags, CPoint point) {
  int column = -1;
  CRect rect;
  // Set before the base handles the release, since SortByColumn reads the column from
  // m_sortColumn.
  if (HitTestHeaderColumn(point.x, point.y, &column, &rect)) m_sortColumn = column;
  CGrid::OnLButtonUp(flags, point);
}

void CTickGrid::OnDestroy() {
  // Runs while the window still has its handle; without one, ResetAlertMarks would skip the
  // manager and only empty the list.
  if (ShowsAlertMarks()) ResetAlertMarks();
  if (m_tips) m_tips->Destroy();
  m_tips.reset();
  CGrid::OnDestroy();
}

LRESULT CTickGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 1;
    case WM_MOUSEWHEEL: {
      CWnd* parent = GetParent();
      if (parent == nullptr) return FALSE;
      // The high word holds a signed distance: 0xFF88 has to be read as -120 to page down, while
      // as an unsigned number it would page up. One message moves one page whatever the distance.
      const short delta = static_cast<short>(HIWORD(wParam));
      parent->SendMessage(WM_VSCROLL, delta < 0 ? SB_PAGEDOWN : SB_PAGEUP, reinterpret_cast<LPARAM>(GetSafeHwnd()));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      // The symbol is handed on first, and the base still handles the press afterwards.
      OnSymbolClick(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      break;
    case WM_CONTEXTMENU:
      // WM_CONTEXTMENU carries screen coordinates, unlike the button messages, whose points are
      // relative to the client area.
      if (OnContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) return 0;
      break;
    case WM_LBUTTONDBLCLK:
      OnCellDoubleClick(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      break;
    case WM_SETCURSOR: {
      // Over a price the order panes can take, the main frame shows that it can.
      CPoint point;
      // Returning TRUE ends the handling of WM_SETCURSOR, so the base does not put its own cursor
      // back. The call only asks whether the price could be sent, as this message comes with mere
      // pointer moves.
      if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && SendCellPrice(point, TRUE)) return TRUE;
      break;
    }
    default:
      break;
  }
  return CGrid::WindowProc(message, wParam, lParam);
}

BOOL CTickGrid::SendCellPrice(CPoint point, BOOL checkOnly) {
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell) || m_firstRow + row >= static_cast<int>(m_rowKeys.size()))
    return FALSE;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CStockKey* key = RowKey(GetRowItem(m_firstRow + row));
  return main != nullptr && key != nullptr && main->SendPriceToOrderPane(key, GetColumnField(column), checkOnly, 0);
}

void CTickGrid::OnCellDoubleClick(CPoint point) {
  CTickPaneWnd* pane = OwnerTickPane();
  int row = -1, column = -1;
  CRect cell;
  if (pane == nullptr || !HitTest(point.x, point.y, &row, &column, &cell) ||
      m_firstRow + row >= static_cast<int>(m_rowKeys.size()))
    return;
  if (!IsLinkField(GetColumnField(column))) {
    SendCellPrice(point, FALSE);
    return;
  }
  if (m_hoverRow < 0) return;
  std::string symbol;
  GetListSymbol(symbol, m_rowKeys, GetRowItem(m_firstRow + row), TRUE);
  if (symbol.empty()) return;
  // A grid of the Hong Kong page hands the symbol on as the page does.
  if (IsOnHongKongPage(pane)) {
    SendSymbolFromHKPage(this, symbol, TRUE);
    return;
  }
  if (TickGridBareFullScreen(this)) return;
  // On a page of several panes the main frame opens the symbol (with the pane's list); a lone pane takes it
  // as the active symbol.
  if (!pane->IsOnPageOfSeveralPanes()) {
    pane->SyncSymbol(symbol, std::string(), TRUE);
    return;
  }
  std::string list;
  pane->GetListIDString(list);
  // The list follows the symbol after a bar, as in "ABC|L1"; without a list the symbol goes alone.
  pane->PostFunction(kTickOpenSymbolFunction, list.empty() ? symbol : symbol + "|" + list);
}

void CTickGrid::OnSymbolClick(CPoint point) {
  CTickPaneWnd* pane = OwnerTickPane();
  if (pane == nullptr || pane->GetTickModeData() == nullptr) return;
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell) || m_hoverRow < 0) return;
  const int display = m_firstRow + row;
  if (display >= static_cast<int>(m_rowKeys.size()) || !IsLinkField(GetColumnField(column))) return;
  // The selection moves to the clicked buffer row even when the symbol is not handed on below, so
  // the next resort follows that row.
  m_selItem = GetRowItem(display);
  std::string symbol;
  GetListSymbol(symbol, m_rowKeys, m_selItem, TRUE);
  if (IsOnHongKongPage(pane))
    SendSymbolFromHKPage(this, symbol, FALSE);
  else if (!symbol.empty() && !TickGridBareFullScreen(this))
    pane->SyncSymbol(symbol);
  // The alert manager hears of a click in the name column last, after the symbol has been handed
  // on.
  if (GetColumnField(column) == kFieldName)
    if (IZRSymbolAlertMgr* manager = GetIZRSymbolAlertMgr()) manager->OnClick(GetSafeHwnd(), point);
}
