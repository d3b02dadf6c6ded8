/*
 * Draws the broker queue of a Hong Kong symbol in two halves, bid and ask, either as a grid of
 * broker numbers or as a list with the name beside each number. LayoutCells turns the client size,
 * the fonts and the mode into a row count, a column count and cell rectangles, which the drawing
 * and the tips then read. LayoutControls places the scroll bar and the mode button from those
 * counts, so it has to run after LayoutCells whenever the size, the mode or the fonts change. The
 * scroll bar's position is the source of the first visible row at each paint. The row texts and
 * names come from the base class through GetRows, where side 0 is bid and side 1 is ask.
 */
#include "tick/TickHKBrokerWnd.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace hkbroker {

constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
constexpr int kColorBack = 20;
constexpr int kColorText = 21;
constexpr int kColorBid = 365;
constexpr int kColorAsk = 366;
constexpr int kInset = 3;
// The right margin keeps room for the mode button (17 pixels, then 1 more).
constexpr int kRightInset = 18;
constexpr int kHeaderGap = 3;
// What the headers and the border take of the height before the rows.
constexpr int kRowsReserve = 24;
// Added to the width of the number sample when the columns are counted, so neighbouring numbers do
// not touch.
constexpr int kGridCellPadding = 5;
constexpr int kButtonTop = 3;
constexpr int kButtonRightGap = 1;
// The width of four digits is the measure for one grid cell.
constexpr const char* kNumberSample = "0000";
constexpr const char* kSeparatorMark = "s";
// DT_NOPREFIX keeps an '&' in a name visible, and DT_END_ELLIPSIS shortens text that is wider than
// its cell.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// A lowercase 's' anywhere in a row's text makes it a separator between levels; "0123" is a broker
// number.
bool IsSeparator(const std::string& text) { return text.find(kSeparatorMark) != std::string::npos; }

}  // namespace hkbroker

// Defaulted here, where the control headers are included, because destroying the unique_ptr
// members needs their complete types.
CTickHKBrokerWnd::CTickHKBrokerWnd() = default;
CTickHKBrokerWnd::~CTickHKBrokerWnd() = default;

// ---- the geometry's rules ----

CTickHKBrokerWnd::RowFit CTickHKBrokerWnd::FitRows(int clientHeight, int digitLine, int textLine) {
  RowFit fit;
  fit.line = digitLine;
  if (digitLine <= 0 || clientHeight < textLine) return fit;
  const int room = clientHeight - textLine - hkbroker::kRowsReserve;
  // Room for more than kMaxRows rows is spread over the rows as extra line height. The division
  // rounds down, so kMaxRows of the taller lines still fit.
  if (room / digitLine > kMaxRows) {
    fit.spacing = (room - kMaxRows * digitLine) / kMaxRows;
    fit.line = digitLine + fit.spacing;
  }
  // The room is negative in a window lower than the header and the reserve; the clamp turns that
  // into 0 rows.
  fit.rows = std::clamp(room / fit.line, 0, kMaxRows);
  return fit;
}

// Gives the height of the whole scrollable content in rows. In the grid each full page of rows
// times columns adds one screen of rows, and a partial page adds its remainder, at most one
// screen. With 10 rows, 4 columns and 45 entries the page is 40, so the total is 10 + 5 = 15, and
// four columns of 15 hold all 45.
int CTickHKBrokerWnd::TotalRows(int mode, int rows, int columns, int n) {
  if (mode != kModeGrid) return n;
  // Raising both counts to at least 1 keeps the divisions below from dividing by zero before a
  // layout has found room.
  const int page = std::max(rows, 1) * std::max(columns, 1);
  return rows * (n / page) + std::min(n % page, rows);
}

// A side 100 pixels wide with numbers 24 wide gives 100 / 29 = 3 columns, if kMaxGridColumns
// allows that many. A side narrower than one padded number gives 0.
int CTickHKBrokerWnd::GridColumns(int sideWidth, int numberWidth) {
  return std::clamp(sideWidth / (numberWidth + hkbroker::kGridCellPadding), 0, kMaxGridColumns);
}

// The limit counts Big5 bytes, not characters: a Chinese character takes two bytes there.
std::string CTickHKBrokerWnd::RecordName(const std::string& name) {
  return CutToCodePageBytes(name, CodePage::Big5, kRecordNameBytes);
}

std::string CTickHKBrokerWnd::TipName(const std::string& name) {
  return CutToCodePageBytes(name, CodePage::Big5, kTipNameBytes);
}

int CTickHKBrokerWnd::GetTotalRows() const {
  // The longer side sets the total for both, because the two sides share one scroll position.
  const int n = std::max(GetRows().CountRows(0), GetRows().CountRows(1));
  return TotalRows(m_mode, m_rows, m_columns, n);
}

BOOL CTickHKBrokerWnd::NeedsScrollBar() const {
  // A count of 0 is raised to 1, and then nothing needs the bar.
  if (m_rows <= 0 || m_columns <= 0) return FALSE;
  const int n = std::max(GetRows().CountRows(0), GetRows().CountRows(1));
  // With 10 rows and 4 columns the grid shows 40 entries a side, so the 41st brings up the bar;
  // the list shows one entry per row. The answer depends on the counts stored by LayoutCells, and
  // GetHeaderRects uses it in turn for the width.
  return (m_mode == kModeGrid ? m_rows * m_columns : m_rows) < n ? TRUE : FALSE;
}

// Returns a reference into the cell arrays, so a later layout changes what it refers to. An index
// out of range yields a shared empty rectangle. Side 0 is bid, and any other value is taken as
// ask.
const CRect& CTickHKBrokerWnd::GetCell(int side, int row, int slot) const {
  static const CRect kNone;
  if (row < 0 || row >= kMaxRows || slot < 0 || slot >= kSlotsPerRow) return kNone;
  const size_t index = static_cast<size_t>(row * kSlotsPerRow + slot);
  return side == 0 ? m_bidCells[index] : m_askCells[index];
}

// Computes the headers anew on each call instead of storing them, and both LayoutCells and
// DrawHeaders use it, so cells and headers line up. For a client 200 wide without the bar, the
// room runs from 3 to 182; the bid header becomes 3 to 89 and the ask header 95 to 182.
void CTickHKBrokerWnd::GetHeaderRects(CDC* dc, CRect& bid, CRect& ask) const {
  CRect client;
  GetClientRect(&client);
  CRect room(client.left + hkbroker::kInset, client.top + hkbroker::kInset, client.right - hkbroker::kRightInset,
             client.bottom - hkbroker::kInset);
  if (NeedsScrollBar()) room.right -= kBarWidth;
  const int height = std::max(GetFontHeight(dc, hkbroker::kFontText, FALSE, FALSE), 0);
  bid = CRect(room.left, room.top, room.left + room.Width() / 2, room.top + height);
  ask = CRect(bid.right, room.top, room.right, room.top + height);
  bid.right -= hkbroker::kHeaderGap;
  ask.left += hkbroker::kHeaderGap;
}

// The device context serves only to measure fonts, so callers without a paint in progress pass a
// memory one. Cells are computed for kMaxRows rows, also beyond m_rows; the drawing stops at
// m_rows.
void CTickHKBrokerWnd::LayoutCells(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  const int digitLine = GetFontHeight(dc, hkbroker::kFontDigits, FALSE, FALSE);
  const int textLine = GetFontHeight(dc, hkbroker::kFontText, FALSE, FALSE);
  const RowFit fit = FitRows(client.Height(), digitLine, textLine);
  // Without a usable font height, or in a window lower than one text line, the earlier geometry
  // stays. A window that is merely too low for a row goes on and stores 0 rows.
  if (fit.rows == 0 && (digitLine <= 0 || client.Height() < textLine)) return;
  m_rows = fit.rows;
  m_spacing = fit.spacing;
  CRect headers[2];
  // The list has two columns, number and name; the grid replaces this count below.
  m_columns = 2;
  if (m_mode == kModeGrid) {
    // The columns are counted in the room a side's header leaves them, so that every number fits its cell; the
    // scroll bar, when the columns leave it needed, takes its width from that room first.
    const int numberWidth = GetTextWidth(dc, hkbroker::kFontDigits, hkbroker::kNumberSample, FALSE);
    m_numberWidth = numberWidth;
    // Starting from the largest count makes the bar look as unneeded as it can be. The first pass
    // then finds the real count, and the second repeats the measure with the bar's width taken off
    // if that count leaves entries over.
    m_columns = kMaxGridColumns;
    for (int pass = 0; pass < 2; ++pass) {
      GetHeaderRects(dc, headers[0], headers[1]);
      // The halves can differ by a pixel when the width is odd; the narrower one decides, so both
      // sides get the same number of columns.
      m_columns = GridColumns(std::min(headers[0].Width(), headers[1].Width()), numberWidth);
    }
  }
  // The last pass may have changed the column count and with it the need for the bar, so the
  // headers are taken once more before the cells are cut from them.
  GetHeaderRects(dc, headers[0], headers[1]);
  for (int side = 0; side < 2; ++side) {
    auto& cells = side == 0 ? m_bidCells : m_askCells;
    const CRect& header = headers[side];
    for (int r = 0; r < kMaxRows; ++r) {
      const int top = header.bottom + r * fit.line;
      const int bottom = top + fit.line;
      for (int slot = 0; slot < kSlotsPerRow; ++slot) {
        CRect cell;
        if (m_mode == kModeGrid) {
          // With no columns the cells get zero width. Slots past m_columns lie beyond the header's
          // right edge, and the drawing does not reach them.
          const int part = m_columns > 0 ? header.Width() / m_columns : 0;
          cell = CRect(header.left + slot * part, top, header.left + (slot + 1) * part, bottom);
        } else if (slot == 0) {
          // In the list the number takes the left third of the header's width and the name the
          // rest; further slots stay empty rectangles.
          cell = CRect(header.left, top, header.left + header.Width() / 3, bottom);
        } else if (slot == 1) {
          cell = CRect(header.left + header.Width() / 3, top, header.right, bottom);
        }
        cells[static_cast<size_t>(r * kSlotsPerRow + slot)] = cell;
      }
    }
  }
}

// Takes the row and column counts as they stand, so LayoutCells must have run for the current size
// and mode. When the bar is needed, this also sends the view back to the first row.
void CTickHKBrokerWnd::LayoutControls() {
  CRect client;
  GetClientRect(&client);
  const BOOL needed = NeedsScrollBar();
  if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) {
    if (needed) {
      m_firstRow = 0;
      // The range ends at the last row's index and the page is the visible row count, which is
      // what OnVScroll relies on to find the last allowed position.
      m_scrollBar->SetScrollRange(0, std::max(GetTotalRows() - 1, 0), FALSE);
      m_scrollBar->SetScrollPos(0, FALSE);
      m_scrollBar->SetPageSize(m_rows, TRUE);
      m_scrollBar->MoveWindow(CRect(client.right - 1 - kBarWidth, client.top + 1, client.right - 1, client.bottom - 1));
      m_scrollBar->ShowWindow(SW_SHOW);
    } else {
      m_scrollBar->ShowWindow(SW_HIDE);
      m_scrollBar->SetScrollPos(0, FALSE);
    }
  }
  if (m_button != nullptr && m_button->GetSafeHwnd() != nullptr) {
    // The button moves left by the bar's width when the bar is shown, so the two do not overlap.
    const int right = client.right - hkbroker::kButtonRightGap - (needed ? kBarWidth : 0);
    m_button->MoveWindow(CRect(right - kButtonSize, client.top + hkbroker::kButtonTop, right,
                               client.top + hkbroker::kButtonTop + kButtonSize));
  }
}

// Ignores values other than the two modes. Before the window exists only the mode is stored, and
// the layout made in OnSize picks it up.
void CTickHKBrokerWnd::SetMode(int mode) {
  if (mode != kModeGrid && mode != kModeList) return;
  m_mode = mode;
  if (GetSafeHwnd() == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  LayoutCells(&dc);
  LayoutControls();
  Invalidate();
}

// ---- the tick window ----

BOOL CTickHKBrokerWnd::IsPaneActive() {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr && pane->IsReady() ? TRUE : FALSE;
}

void CTickHKBrokerWnd::OnSymbolChanged() {
  m_firstRow = 0;
  // OnDraw reads the first row back from the bar, so resetting m_firstRow alone would be undone at
  // the next paint.
  if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetScrollPos(0, FALSE);
  CTickBATableHKDataWnd::OnSymbolChanged();
  if (GetSafeHwnd() == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // Whether the bar is needed depends on the symbol's row count, and the bar narrows the cells, so
  // a new symbol needs a new layout even at the same window size.
  LayoutCells(&dc);
  LayoutControls();
  UpdateWindow();
}

void CTickHKBrokerWnd::OnSettingsChanged() {
  if (GetSafeHwnd() == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  LayoutCells(&dc);
  LayoutControls();
}

void CTickHKBrokerWnd::OnPaneRefresh() {
  if (CColorSet* colours = GetColorSet())
    if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) {
      m_scrollBar->SetColorStyle(colours->GetActiveStyle());
      m_scrollBar->Invalidate();
    }
  CTickBATableHKDataWnd::OnPaneRefresh();
}

void CTickHKBrokerWnd::RedrawNow() {
  // The row count may have changed since the last layout, so the bar's range and visibility are
  // set before the base class redraws.
  LayoutControls();
  CTickBATableHKDataWnd::RedrawNow();
}

// ---- the window ----

int CTickHKBrokerWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // A result of -1 from here makes the window's creation fail, so the bar, the button, its icons
  // and the tips are all required.
  if (CTickBATableHKDataWnd::OnCreate(createStruct) == -1) return -1;
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  // Created without WS_VISIBLE: the bar stays hidden until LayoutControls finds that it is needed.
  if (!m_scrollBar->Create(WS_CHILD, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHKBrokerWnd: the scroll bar cannot be made");
    return -1;
  }
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  m_button = std::make_unique<CKVIconButton>();
  if (!m_button->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kMenuButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHKBrokerWnd: the mode button cannot be made");
    return -1;
  }
  m_icons = std::make_unique<CStripButtonIcons>();
  if (!m_icons->Load("CTickHKBrokerWnd")) return -1;
  m_icons->ApplyTo(*m_button);
  m_button->SetBtnStyle(2, 1);
  m_tips = std::make_unique<CToolTipCtrl>();
  if (!m_tips->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHKBrokerWnd: the tips cannot be made");
    return -1;
  }
  m_tips->ModifyStyle(0, TTS_NOPREFIX);
  m_tips->SetHitTest([this](CPoint point, CRect* rect) { return HitTestTip(point, rect); });
  m_tips->SetNeedTextHandler([this](UINT id, CPoint) {
    // The id is the index that HitTestTip returned. The drawing rebuilds the records, so the index
    // is checked again before use.
    if (id >= m_tipRecords.size()) return std::string();
    const BrokerNameInfo& record = m_tipRecords[id];
    // Separators carry their level's mark as a name; they show no tip.
    const bool separator = record.name.find(hkbroker::kSeparatorMark) != std::string::npos &&
                           record.name.find(record.side == 0 ? '-' : '+') != std::string::npos;
    return separator ? std::string() : TipName(record.name);
  });
  return 0;
}

void CTickHKBrokerWnd::OnSize(UINT type, int cx, int cy) {
  CTickBATableHKDataWnd::OnSize(type, cx, cy);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  LayoutCells(&dc);
  LayoutControls();
}

// The returned index doubles as the tip's id, and -1 means no tip. The cells are those recorded by
// DrawGrid, so the tips follow what was painted.
int CTickHKBrokerWnd::HitTestTip(CPoint point, CRect* rect) const {
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point)) return -1;
  for (size_t i = 0; i < m_tipRecords.size(); ++i) {
    if (!m_tipRecords[i].cell.PtInRect(point)) continue;
    if (rect != nullptr) *rect = m_tipRecords[i].cell;
    return static_cast<int>(i);
  }
  return -1;
}

std::string CTickHKBrokerWnd::GetTipTextAt(CPoint point) const {
  return m_tips != nullptr ? m_tips->GetTipTextAt(point) : std::string();
}

void CTickHKBrokerWnd::TrackModeMenu() {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING | (m_mode == kModeGrid ? MF_CHECKED : 0), kCmdGridMode, LoadString(kCmdGridMode));
  menu.AppendMenu(MF_STRING | (m_mode == kModeList ? MF_CHECKED : 0), kCmdListMode, LoadString(kCmdListMode));
  CRect place;
  m_button->GetWindowRect(&place);
  // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed. The
  // choice is then sent to this window, so it passes through OnCommand like any other command.
  const UINT command = menu.TrackPopupMenu(TPM_RETURNCMD, place.left, place.top, this);
  if (command != 0) SendMessage(WM_COMMAND, command, 0);
  if (CWnd* pane = GetOwnerPane()) pane->SetFocus();
}

BOOL CTickHKBrokerWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kMenuButtonId:
      TrackModeMenu();
      return TRUE;
    case kCmdGridMode:
      SetMode(kModeGrid);
      return TRUE;
    case kCmdListMode:
      SetMode(kModeList);
      return TRUE;
    default:
      return CTickBATableHKDataWnd::OnCommand(wParam, lParam);
  }
}

void CTickHKBrokerWnd::OnVScroll(UINT code, int position) {
  if (m_scrollBar == nullptr) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  m_scrollBar->GetScrollInfo(&info, SIF_ALL);
  const int page = static_cast<int>(info.nPage);
  int pos = info.nPos;
  switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    // Paging moves one row less than a page, so one row stays in view as a landmark.
    case SB_PAGEUP: pos -= page - 1; break;
    case SB_PAGEDOWN: pos += page - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = position; break;
    default: break;
  }
  // The last allowed position puts the final row at the bottom: with 15 rows and a page of 10,
  // nMax is 14 and the limit is 14 - 10 + 1 = 5. The lower bound is applied last, so it wins when
  // the content is shorter than a page.
  pos = std::max(std::min(pos, info.nMax - page + 1), info.nMin);
  if (pos != m_firstRow) {
    m_firstRow = pos;
    m_scrollBar->SetScrollPos(pos, TRUE);
  }
  Invalidate();
}

LRESULT CTickHKBrokerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The position travels in the high word as 16 bits; reading it as signed lets a negative value
    // reach the clamp in OnVScroll. The message ends here and does not go on to the base class.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  if (message == WM_MOUSEMOVE) ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return CTickBATableHKDataWnd::WindowProc(message, wParam, lParam);
}

// ---- drawing ----

void CTickHKBrokerWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    target->FillSolidRect(clip, colours->GetColor(hkbroker::kColorBack));
    // Until the pane is ready only the background is painted.
    if (!IsPaneActive()) return;
    // The bar may have moved since the last paint, so its position is taken over before any row
    // index is computed.
    if (m_scrollBar != nullptr) m_firstRow = m_scrollBar->GetScrollPos();
    if (IsDataChanged()) {
      // A new queue starts again at its first row.
      LayoutControls();
      ClearDataChanged();
    }
    PaintContent(target);
    DrawTabFrame(target, client);
  });
}

// Paints the whole window into a given context. Unlike OnDraw it leaves the scroll position and
// the data-changed mark alone.
void CTickHKBrokerWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(hkbroker::kColorBack));
  if (IsPaneActive()) {
    PaintContent(dc);
    DrawTabFrame(dc, client);
  }
  // The button and the bar are child windows that paint themselves on screen, so here they are
  // printed one by one. Hidden controls are skipped, and each place is converted from screen to
  // client coordinates and then scaled.
  auto print = [&](CWnd* control, auto&& printing) {
    if (control == nullptr || control->GetSafeHwnd() == nullptr || !control->IsWindowVisible()) return;
    CRect place;
    control->GetWindowRect(&place);
    ::ScreenToClient(GetSafeHwnd(), &place);
    printing(place.left * scale, place.top * scale);
  };
  print(m_button.get(), [&](int x, int y) { m_button->Printing(dc, std::max(scale, 1), x, y); });
  print(m_scrollBar.get(), [&](int x, int y) { m_scrollBar->Printing(dc, std::max(scale, 1), x, y); });
}

void CTickHKBrokerWnd::PaintContent(CDC* dc) {
  // The header, grid and list drawing use the mode data without a check of their own, so this test
  // must stay ahead of them.
  if (GetModeData() == nullptr) return;
  DrawHeaders(dc);
  if (m_mode == kModeGrid)
    DrawGrid(dc);
  else
    DrawList(dc);
}

void CTickHKBrokerWnd::DrawHeaders(CDC* dc) {
  CColorSet* colours = GetColorSet();
  CFontRef font = GetModeData()->GetFontRef(hkbroker::kFontText);
  if (colours == nullptr || font == nullptr) return;
  CRect bid, ask;
  GetHeaderRects(dc, bid, ask);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(hkbroker::kColorText));
  dc->FillSolidRect(bid, colours->GetColor(hkbroker::kColorBid));
  dc->FillSolidRect(ask, colours->GetColor(hkbroker::kColorAsk));
  dc->DrawText(LoadString(kStrBidHeader), bid, DT_CENTER | hkbroker::kTextFormat);
  dc->DrawText(LoadString(kStrAskHeader), ask, DT_CENTER | hkbroker::kTextFormat);
  dc->SelectObject(old);
}

// Returns the texts visible in one grid column, using the same index rule as DrawGrid; the two
// must change together.
std::vector<std::string> CTickHKBrokerWnd::GetGridColumn(int side, int column) const {
  std::vector<std::string> shown;
  const std::vector<std::string>& rows = GetRows().GetRows(side);
  const int total = GetTotalRows();
  for (int r = 0; r < m_rows; ++r) {
    // Entries run down a column over the full scrollable height before the next column begins.
    // With a total of 15 and a first row of 2, column 1 starts at entry 15 + 2 = 17.
    const int index = column * total + m_firstRow + r;
    if (index < 0 || index >= static_cast<int>(rows.size())) break;
    shown.push_back(rows[static_cast<size_t>(index)]);
  }
  return shown;
}

void CTickHKBrokerWnd::DrawGrid(CDC* dc) {
  CColorSet* colours = GetColorSet();
  CFontRef font = GetModeData()->GetFontRef(hkbroker::kFontDigits);
  if (colours == nullptr || font == nullptr) return;
  if (GetRows().CountRows(0) == 0 && GetRows().CountRows(1) == 0) return;
  // An empty first cell means that no usable layout has been made yet, so it is made now with the
  // painting context.
  if (m_bidCells[0].IsRectEmpty()) LayoutCells(dc);
  m_tipRecords.clear();
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  const int total = GetTotalRows();
  for (int side = 0; side < 2; ++side) {
    const std::vector<std::string>& rows = GetRows().GetRows(side);
    const std::vector<std::string>& names = GetRows().GetNames(side);
    const auto& cells = side == 0 ? m_bidCells : m_askCells;
    for (int c = 0; c < std::min(m_columns, kSlotsPerRow); ++c) {
      for (int r = 0; r < m_rows; ++r) {
        const int index = c * total + m_firstRow + r;
        // The index only grows with the row, so the rest of this column is past the end too.
        if (index < 0 || index >= static_cast<int>(rows.size())) break;
        const std::string& text = rows[static_cast<size_t>(index)];
        CRect cell = cells[static_cast<size_t>(r * kSlotsPerRow + c)];
        // Separators take the colour of their side's header, which ties them to bid or ask.
        const int colour = hkbroker::IsSeparator(text) ? (side == 0 ? hkbroker::kColorBid : hkbroker::kColorAsk)
                                                       : hkbroker::kColorText;
        dc->SetTextColor(colours->GetColor(colour));
        dc->DrawText(text, cell, DT_LEFT | hkbroker::kTextFormat);
        // Where the names are fewer than the rows, the row's own text stands in. An empty name
        // leaves no record, so that cell has no tip.
        const std::string& name = static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : text;
        if (!name.empty())
          m_tipRecords.push_back({cell, index, side, std::atoi(text.c_str()), RecordName(name)});
      }
    }
  }
  dc->SelectObject(old);
}

void CTickHKBrokerWnd::DrawList(CDC* dc) {
  CColorSet* colours = GetColorSet();
  CFontRef digits = GetModeData()->GetFontRef(hkbroker::kFontDigits);
  CFontRef text = GetModeData()->GetFontRef(hkbroker::kFontText);
  if (colours == nullptr || digits == nullptr || text == nullptr) return;
  if (m_bidCells[0].IsRectEmpty()) LayoutCells(dc);
  // The first selection returns the context's original font; it is kept for the end, since the
  // loop switches between the two fonts.
  CFont* old = dc->SelectObject(&digits->GetFont());
  dc->SetBkMode(TRANSPARENT);
  for (int r = 0; r < m_rows; ++r) {
    const size_t index = static_cast<size_t>(r + m_firstRow);
    for (int side = 0; side < 2; ++side) {
      const std::vector<std::string>& rows = GetRows().GetRows(side);
      const std::vector<std::string>& names = GetRows().GetNames(side);
      // The sides can differ in length, so a finished side is skipped while the other goes on.
      if (index >= rows.size()) continue;
      const auto& cells = side == 0 ? m_bidCells : m_askCells;
      CRect number = cells[static_cast<size_t>(r * kSlotsPerRow)];
      CRect name = cells[static_cast<size_t>(r * kSlotsPerRow + 1)];
      const bool separator = hkbroker::IsSeparator(rows[index]);
      dc->SelectObject(&digits->GetFont());
      dc->SetTextColor(colours->GetColor(separator ? (side == 0 ? hkbroker::kColorBid : hkbroker::kColorAsk)
                                                   : hkbroker::kColorText));
      dc->DrawText(rows[index], number, DT_LEFT | hkbroker::kTextFormat);
      // A separator fills only the number slot, and a row without a name leaves its name slot
      // blank.
      if (separator || index >= names.size()) continue;
      dc->SelectObject(&text->GetFont());
      dc->SetTextColor(colours->GetColor(hkbroker::kColorText));
      dc->DrawText(names[index], name, DT_LEFT | hkbroker::kTextFormat);
    }
  }
  dc->SelectObject(old);
}
