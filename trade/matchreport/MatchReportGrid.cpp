#include "trade/matchreport/MatchReportGrid.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "controls/MatchReportColors.h"
#include "controls/MatchReportShowItem.h"
#include "ext/base/RcFile.h"
#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "trade/matchreport/MatchReportViewConstants.h"

namespace {

constexpr int kTextFace = 0;
constexpr int kDigitFace = 1;
constexpr const char* kRowProbe = "國";
constexpr const char* kHeaderProbe = "國...";
constexpr const char* kHeaderEllipsis = "...";
constexpr int kHeaderInset = 2;
// Columns hidden one after another while the grid is too narrow; 0 to 2 always stay.
constexpr int kHideOrder[] = {8, 7, 6, 5, 4, 3};
constexpr const char* kSamples[kMatchGridColumns] = {"查詢", "99:99:99", "99999", "9999999", "國",
                                                    "股票名.(8888)", "國國(國)", "9999.99", "9999999999"};
constexpr UINT kAlign[kMatchGridColumns] = {DT_LEFT, DT_LEFT, DT_LEFT, DT_RIGHT, DT_CENTER,
                                            DT_LEFT, DT_LEFT, DT_RIGHT, DT_RIGHT};
constexpr UINT kTextFlags = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

bool IsDigitColumn(int column) { return column == 1 || column == 2 || column == 3 || column == 7 || column == 8; }
// Width samples are measured in the digit font except for the market, name and side.
bool IsDigitSample(int column) { return column < 4 || column > 6; }

}  // namespace

CMatchReportGrid::CMatchReportGrid() : m_scrollBar(std::make_unique<CFlatScrollbar>()) {
  m_scrollInfo.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
}

CMatchReportGrid::~CMatchReportGrid() = default;

int CMatchReportGrid::Create(CWnd* parent, const CRect& rect, UINT id) {
  if (!CGrid::Create(parent, rect, id)) return -1;
  EnableColumnResize(FALSE);
  // Every column is laid out by the grid itself, left to right.
  m_fixedCount = kMatchGridColumns;
  m_firstScroll = kMatchGridColumns;
  if (!m_scrollBar->Create(kMatchGridScrollStyle, CRect(), this, kMatchGridScrollId)) return -1;
  CColorSet* colors = GetColorSet();
  m_scrollBar->SetColorStyle(colors != nullptr ? colors->GetActiveStyle() : 0);
  m_scrollBar->ShowWindow(SW_HIDE);
  return 0;
}

CModeData* CMatchReportGrid::GetFontSettings() const {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  return pane != nullptr ? pane->GetModeData(PM_MATCHREPORT) : nullptr;
}

UINT CMatchReportGrid::GetLinkMessage() const { return WM_MATCHREPORT_LINK; }

void CMatchReportGrid::AfterItemsChanged() {
  UpdateScrollBar();
  CalcColumnRects();
}

void CMatchReportGrid::AddMessage(const CMsgSymbol* message) {
  m_items.AddMessage(message);
  AfterItemsChanged();
}

void CMatchReportGrid::RemoveChannelAccounts(const std::vector<std::string>& channels,
                                             const std::vector<std::string>& accounts, BOOL drop) {
  m_items.RemoveChannelAccounts(channels, accounts, drop);
  AfterItemsChanged();
}

void CMatchReportGrid::RemoveChangedLines(const CMsgSymbol* message) {
  m_items.RemoveChangedLines(message);
  AfterItemsChanged();
}

void CMatchReportGrid::TakeFirstItemsOf(const CMatchReportGrid& source, int n) {
  m_items.Clear();
  source.CopyFirstItems(n, m_items);
  AfterItemsChanged();
}

void CMatchReportGrid::ClearItems() {
  m_items.Clear();
  AfterItemsChanged();
}

void CMatchReportGrid::ApplyFonts() {
  CModeData* settings = GetFontSettings();
  if (settings == nullptr) return;
  RemoveAllColumns();
  CDC dc;
  for (int c = 0; c < kMatchGridColumns; ++c)
    AddColumn(LoadString(IDS_MATCH_COLUMN_0 + static_cast<UINT>(c)), GetColumnWidth(dc, c));
  CalcFontMetrics();
  CalcColumnRects();
  UpdateScrollBar();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->Invalidate();
  Invalidate();
}

void CMatchReportGrid::OnFontChanged() {
  CalcFontMetrics();
  CalcColumnRects();
  UpdateScrollBar();
  Invalidate();
}

void CMatchReportGrid::OnColorsChanged() {
  CColorSet* colors = GetColorSet();
  m_scrollBar->SetColorStyle(colors != nullptr ? colors->GetActiveStyle() : 0);
  m_scrollBar->Invalidate();
  Invalidate();
}

void CMatchReportGrid::Print(CDC& dc, int factor) {
  Paint(dc);
  if (m_scrollBar->GetSafeHwnd() == nullptr || !m_scrollBar->IsWindowVisible()) return;
  CRect bar;
  m_scrollBar->GetWindowRect(&bar);
  CRect grid;
  GetWindowRect(&grid);
  m_scrollBar->Printing(&dc, std::max(factor, 1), (bar.left - grid.left) * std::max(factor, 1),
                        (bar.top - grid.top) * std::max(factor, 1));
}

int CMatchReportGrid::GetFontHeight() {
  CModeData* settings = GetFontSettings();
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  return font ? font->GetHeight() : 0;
}

int CMatchReportGrid::GetColumnWidth(CDC& dc, int column) const {
  CModeData* settings = GetFontSettings();
  if (settings == nullptr) return 0;
  CFontRef text = settings->GetFontRef(kTextFace);
  CFontRef sampleFont = settings->GetFontRef(IsDigitSample(column) ? kDigitFace : kTextFace);
  if (!text || !sampleFont) return 0;
  const std::string title = column == 0 ? LoadString(IDS_MATCH_LINK) : LoadString(IDS_MATCH_COLUMN_0 + column);
  int width = static_cast<int>(sampleFont->CalcTextSizeCached(&dc, kSamples[column]).cx);
  if (column == 0)
    width = std::max(width, static_cast<int>(sampleFont->CalcTextSizeCached(&dc, LoadString(IDS_MATCH_LINK)).cx));
  return std::max(width, static_cast<int>(text->CalcTextSizeCached(&dc, title).cx));
}

void CMatchReportGrid::CalcFontMetrics() {
  CModeData* settings = GetFontSettings();
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  CDC dc;
  SetFixedRowHeight(font ? static_cast<int>(font->CalcTextSizeCached(&dc, kRowProbe).cy) : 0);
}

BOOL CMatchReportGrid::NeedsScrollBar() {
  return m_items.GetSize() > GetVisibleRowCount(0) ? TRUE : FALSE;
}

int CMatchReportGrid::CalcColumnRects() {
  if (GetFontSettings() == nullptr || m_columnCount < kMatchGridColumns) return 0;
  CDC dc;
  int widths[kMatchGridColumns];
  int total = NeedsScrollBar() ? kMatchGridScrollWidth : 0;
  for (int c = 0; c < kMatchGridColumns; ++c) {
    m_columns[c].shown = TRUE;
    widths[c] = GetColumnWidth(dc, c);
    total += widths[c];
  }
  const int client = ClientWidth();
  for (int column : kHideOrder) {
    if (total <= client) break;
    m_columns[column].shown = FALSE;
    total -= widths[column];
  }
  int visible = 0;
  for (int c = 0; c < kMatchGridColumns; ++c) visible += m_columns[c].shown ? 1 : 0;
  const int spare = client - total;
  const int share = visible > 0 ? spare / visible : 0;
  for (int c = 0; c < kMatchGridColumns; ++c) {
    if (!m_columns[c].shown) continue;
    m_columns[c].width = widths[c] + share;
    if (c == kMatchGridColumns - 1) m_columns[c].width += spare - share * visible;
  }
  return CGrid::CalcColumnRects();
}

void CMatchReportGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CColorSet* colors = GetColorSet();
  CModeData* settings = GetFontSettings();
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  if (colors == nullptr || !font || column < 0 || column >= m_columnCount) return;
  CRect inner = rect;
  inner.DeflateRect(1, 1);
  dc.FillSolidRect(inner, colors->GetColor(kMatchClrHeader));
  dc.Draw3dRect(rect, colors->GetColor(kMatchClrHeaderLight), colors->GetColor(kMatchClrHeaderDark));
  CRect text = rect;
  text.DeflateRect(kHeaderInset, 0);
  const bool narrow = text.Width() < font->CalcTextSizeCached(&dc, kHeaderProbe).cx;
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors->GetColor(kMatchClrHeaderText));
  dc.DrawText(narrow ? std::string(kHeaderEllipsis) : m_columns[column].title, &text, kAlign[column] | kTextFlags);
  dc.SelectObject(old);
}

void CMatchReportGrid::DrawBackground(CDC& dc, const CRect& rect) {
  if (CColorSet* colors = GetColorSet()) dc.FillSolidRect(rect, colors->GetColor(kMatchClrBackground));
}

void CMatchReportGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  if (GetFontSettings() == nullptr) return;
  if (CColorSet* colors = GetColorSet())
    dc.FillSolidRect(rect, colors->GetColor(row % 2 == 0 ? kMatchClrEvenRow : kMatchClrOddRow));
  CGrid::DrawRow(row, rect, dc);
}

std::string CMatchReportGrid::GetCellText(const CMatchReportShowItem& item, int column, bool hasItem) const {
  const bool second = item.IsSecondLeg;
  switch (column) {
    case 0: return hasItem && !second ? LoadString(IDS_MATCH_LINK) : std::string();
    case 1: return second ? std::string() : item.TimeText;
    case 2: return second ? std::string() : item.OrderNo;
    case 3: return second ? std::string() : item.AccountText;
    case 4: return item.MarketText;
    case 5: return item.Name;
    case 6: return item.SideText;
    case 7: return item.PriceText;
    case 8: return item.QuantityText;
    default: return std::string();
  }
}

int CMatchReportGrid::GetReferenceFill(const CMatchReportShowItem& item) {
  if (item.RefPrice1 == CMatchReportShowItem::kMissingPrice || item.Price == CMatchReportShowItem::kMissingPrice ||
      item.Price == 0)
    return 0;
  if (item.Price == item.RefPrice1) return kMatchClrRef1;
  if (item.Price == item.RefPrice2) return kMatchClrRef2;
  return 0;
}

void CMatchReportGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  CModeData* settings = GetFontSettings();
  CColorSet* colors = GetColorSet();
  if (settings == nullptr || colors == nullptr) return;
  CMatchReportShowItem item;
  const bool hasItem = m_items.GetAt(m_topRow + row, &item) != FALSE;
  CFontRef font = settings->GetFontRef(IsDigitColumn(column) ? kDigitFace : kTextFace);
  if (!font) return;
  const std::string text = GetCellText(item, column, hasItem);
  COLORREF color = column == 0 ? colors->GetColor(kMatchClrLink)
                               : MatchReportSchemeColor(colors->GetActiveStyle(), column, item.SideCode);
  if (column == 7 && hasItem) {
    if (const int fill = GetReferenceFill(item)) {
      dc.FillSolidRect(rect, colors->GetColor(fill));
      color = colors->GetColor(kMatchClrRefText);
    }
  }
  CRect area = rect;
  // The link keeps a pixel's margin; the other texts keep the header's, so no text touches a border.
  if (column == 0) area.DeflateRect(1, 1);
  else area.DeflateRect(kHeaderInset, 0);
  CFont* old = dc.SelectObject(&font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(color);
  dc.DrawText(text, &area, kAlign[column] | kTextFlags);
  if (row == m_hoverRow && column == 0 && !text.empty()) {
    const int width = std::min(static_cast<int>(font->CalcTextSizeCached(&dc, text).cx), area.Width());
    dc.FillSolidRect(area.left, area.bottom - 1, width, 1, color);
  }
  dc.SelectObject(old);
}

void CMatchReportGrid::UpdateScrollInfo() {
  const int rows = GetVisibleRowCount(0);
  m_scrollInfo.nMin = 0;
  m_scrollInfo.nMax = std::max(0, m_items.GetSize() - 1);
  m_scrollInfo.nPage = static_cast<UINT>(std::max(rows, 0));
  if (m_scrollInfo.nMax + 1 < rows + m_topRow && m_scrollInfo.nMax >= rows)
    m_topRow = std::max(0, m_scrollInfo.nMax + 1 - rows);
  m_scrollInfo.nPos = m_topRow;
  m_scrollBar->SetScrollInfo(&m_scrollInfo, TRUE);
  if (m_scrollInfo.nMax < rows) m_scrollBar->ShowWindow(SW_HIDE);
}

void CMatchReportGrid::UpdateScrollBar() {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  if (NeedsScrollBar()) {
    m_scrollBar->MoveWindow(ClientWidth() - kMatchGridScrollWidth, 0, kMatchGridScrollWidth, ClientHeight());
    m_scrollBar->ShowWindow(SW_SHOW);
    UpdateScrollInfo();
  } else {
    m_scrollBar->ShowWindow(SW_HIDE);
    m_scrollBar->MoveWindow(CRect());
    m_topRow = 0;
  }
}

void CMatchReportGrid::ClampTopRow() {
  const int rows = GetVisibleRowCount(0);
  if (m_topRow + rows > m_items.GetSize()) m_topRow = std::max(0, m_items.GetSize() - rows);
}

void CMatchReportGrid::Scroll(UINT request, int pos) {
  if (!NeedsScrollBar()) return;
  const int rows = GetVisibleRowCount(0);
  const int count = m_items.GetSize();
  const int last = std::max(0, count - rows);
  int top = m_topRow;
  switch (request) {
    case SB_LINEUP: top = std::max(0, top - 1); break;
    case SB_LINEDOWN: if (top + rows < count) ++top; break;
    case SB_PAGEUP: top = std::max(0, top - rows); break;
    case SB_PAGEDOWN: top = std::min(top + rows, last); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: top = std::clamp(std::min(pos, count), 0, last); break;
    default: return;
  }
  if (top == m_topRow) return;
  m_topRow = top;
  UpdateScrollInfo();
  Invalidate(FALSE);
}

void CMatchReportGrid::OnSize(UINT type, int cx, int cy) {
  CGrid::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  Invalidate(FALSE);
  ClampTopRow();
  UpdateScrollBar();
  CalcColumnRects();
}

void CMatchReportGrid::OnLButtonDown(UINT, CPoint) {}

int CMatchReportGrid::LinkTextWidth() const {
  CModeData* settings = GetFontSettings();
  CFontRef font = settings != nullptr ? settings->GetFontRef(kTextFace) : nullptr;
  CDC dc;
  return font ? static_cast<int>(font->CalcTextSizeCached(&dc, LoadString(IDS_MATCH_LINK)).cx) : 0;
}

void CMatchReportGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  CMatchReportShowItem item;
  if (HitTest(point.x, point.y, &row, &column, &cell) && column == 0 && m_items.GetAt(m_topRow + row, &item) &&
      !item.IsSecondLeg && !item.AccountText.empty() && GetParent() != nullptr) {
    MatchReportLink link(item.AccountText, item.ReportKind);
    const UINT message = GetLinkMessage();
    GetParent()->SendMessage(message, reinterpret_cast<WPARAM>(&link), static_cast<LPARAM>(message));
    return;
  }
  CGrid::OnLButtonDblClk(flags, point);
}

void CMatchReportGrid::SetHoverRow(int row) {
  if (row == m_hoverRow) return;
  const int old = m_hoverRow;
  m_hoverRow = row;
  if (old >= 0) InvalidateRow(old, TRUE);
  if (row >= 0) InvalidateRow(row, TRUE);
}

void CMatchReportGrid::OnMouseMove(UINT flags, CPoint point) {
  if (!m_trackingLeave) {
    TRACKMOUSEEVENT track{};
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    m_trackingLeave = ::TrackMouseEvent(&track);
  }
  int row = -1, column = -1;
  CRect cell;
  if (HitTest(point.x, point.y, &row, &column, &cell) && column == 0) {
    CMatchReportShowItem item;
    const bool link = m_items.GetAt(m_topRow + row, &item) && !item.IsSecondLeg &&
                      point.x < cell.left + 1 + std::min(LinkTextWidth(), cell.Width());
    SetHoverRow(link ? row : -1);
  }
  CGrid::OnMouseMove(flags, point);
}

LRESULT CMatchReportGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      Scroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_BACK:
        case VK_SPACE:
          if (GetParent() != nullptr) GetParent()->PostMessage(WM_KEYDOWN, wParam, lParam);
          return 0;
        case VK_PRIOR: case VK_NEXT: case VK_UP: case VK_DOWN:
          if (m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->IsWindowVisible()) {
            const UINT request = wParam == VK_PRIOR ? SB_PAGEUP
                                 : wParam == VK_NEXT ? SB_PAGEDOWN
                                 : wParam == VK_UP   ? SB_LINEUP
                                                     : SB_LINEDOWN;
            SendMessage(WM_VSCROLL, request, 0);
          }
          return 0;
        default:
          return 0;
      }
    case WM_MOUSELEAVE:
      m_trackingLeave = FALSE;
      SetHoverRow(-1);
      return 0;
    case WM_SETCURSOR:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      return TRUE;
    default:
      return CGrid::WindowProc(message, wParam, lParam);
  }
}
