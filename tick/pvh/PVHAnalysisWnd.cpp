/*
 * Shows the price analysis as a scrolling table with a follow button, and offers the price under
 * the mouse to the order pane. When data arrives or the symbol changes, the rows are rebuilt,
 * UpdateLayoutAndScroll sets heights, scroll range and column widths, and Repaint draws the window
 * or marks the redraw as pending. The layout has to come between the other two, since drawing
 * reads the admitted widths, the heights and the scroll position without working them out.
 * Painting also records a rectangle for each price drawn, and the mouse handlers search those
 * rectangles, not the rows.
 */
#include "tick/pvh/PVHAnalysisWnd.h"

#include <algorithm>
#include <map>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/TradePaneManager.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/pvh/TickPVHSessions.h"
#include "tick/pvh/TickPVHWnd.h"

using namespace tickpvh;

namespace {
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
constexpr int kContentLeft = 2;
constexpr int kContentRight = 19;
constexpr int kStripMinHeight = 20;
constexpr int kColorHeader = 22;
constexpr int kColorSideNone = 306;
constexpr int kSupportedTypes[] = {1, 6, 9, 12, 13, 16, 17, 18, 20, 27};
// The admission order of the columns: price, quote, volume, percent, bar, average, count.
constexpr UINT kPriority[] = {CPVHAnalysisRows::kColPrice,   CPVHAnalysisRows::kColQuote, CPVHAnalysisRows::kColVolume,
                              CPVHAnalysisRows::kColPercent, CPVHAnalysisRows::kColBar,   CPVHAnalysisRows::kColAverage,
                              CPVHAnalysisRows::kColCount};
constexpr UINT kCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
// Price cells' factor of a level label's width.
constexpr double kLabelRoom = 1.5;
// A Hong Kong security whose book shows all five levels keeps the quote column.
constexpr int kFullLevels = 5;
}  // namespace

// This is the display order. It differs from kPriority, but both must hold the same ids, or a
// column's width would not find its way back after measuring.
CPVHAnalysisWnd::CPVHAnalysisWnd()
    : m_arrColumns{CPVHAnalysisRows::kColPrice,  CPVHAnalysisRows::kColQuote,   CPVHAnalysisRows::kColVolume,
                   CPVHAnalysisRows::kColBar,    CPVHAnalysisRows::kColPercent, CPVHAnalysisRows::kColCount,
                   CPVHAnalysisRows::kColAverage} {}

CPVHAnalysisWnd::~CPVHAnalysisWnd() = default;

BOOL CPVHAnalysisWnd::ShowsQuoteColumn(const CStockKey* key) {
  // A null key and every other symbol type keep the column.
  if (key == nullptr || key->GetAttr().GetSymbolType() != kTickHongKongSymbolType) return TRUE;
  std::string text;
  if (GetExtendAttrV1(kTickExtAttrNoQuote, key, text) == 1) return FALSE;
  // Levels other than the full five (a value the market gives as a whole number) leave the quote out too.
  const int levels = GetExtendAttrV1(kTickExtAttrLevels, key, text);
  std::map<std::string, std::string> items;
  std::string v1;
  if (!text.empty() && CStockKey::ParseExtAttr(text, items) && items.count("V1") != 0) v1 = items["V1"];
  // The level count is heeded only when V1 consists of digits alone, so a missing or odd attribute
  // keeps the column. With a V1 of digits, a count of 5 keeps it and a count of 10 hides it.
  const BOOL whole = !v1.empty() && std::all_of(v1.begin(), v1.end(), [](char c) { return c >= '0' && c <= '9'; });
  return whole && levels != kFullLevels ? FALSE : TRUE;
}

// Hiding swaps the id and does not remove the column, so the width arrays keep their positions.
// The hidden column is measured as two dashes and drawn blank.
UINT CPVHAnalysisWnd::ShownColumn(UINT id) const {
  return id == CPVHAnalysisRows::kColQuote && !m_bShowQuote ? CPVHAnalysisRows::kColHidden : id;
}

// Painting asks this but building the rows does not, so an unsupported symbol gets its rows and
// still shows only the background.
BOOL CPVHAnalysisWnd::IsTypeSupported() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  return std::find(std::begin(kSupportedTypes), std::end(kSupportedTypes), type) != std::end(kSupportedTypes);
}

// Asks for the quote and the tick series before a caller reads rows from the key. The key is
// returned even when null, so callers that go on to use it must test it.
CStockKey* CPVHAnalysisWnd::BindKey() {
  CStockKey* key = GetStockKey();
  if (key != nullptr) {
    key->UpdateQuote();
    key->UpdateTick(CTickPVHSessions::kTickFrequency, 0, 0);
  }
  return key;
}

// A result of -1 makes the creation of the window fail. The colour set, the scroll bar and the
// button are required; without the bitmap or the tip the window still opens.
int CPVHAnalysisWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  BindKey();
  if (GetColorSet() == nullptr) return -1;
  m_scroll = std::make_unique<CFlatScrollbar>();
  m_btnFollow = std::make_unique<CKVIconButton>();
  m_images = std::make_unique<CImageList>();
  if (!m_scroll->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kScrollBarId) ||
      !m_btnFollow->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kCmdFollow)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPVHAnalysisWnd: the scroll bar or the follow button cannot be made");
    return -1;
  }
  if (m_images->Create(GetResBitmapPath(kButtonBitmap), kButtonSize, kButtonMask))
    m_btnFollow->SetIcon(m_images.get(), kFollowImage);
  m_btnFollow->SetBtnStyle(2, 1);
  m_btnFollow->SetCheck(m_bFollowLast ? 1 : 0);
  if (!m_btnFollow->SetToolTipText(LoadString(kStrFollowTip)))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPVHAnalysisWnd: the follow button's tip cannot be made");
  RecolorScrollBar();
  return 0;
}

// Tolerates a scroll bar that is not made yet, and a negative active style leaves the bar's
// colours as they are.
void CPVHAnalysisWnd::RecolorScrollBar() {
  CColorSet* colours = GetColorSet();
  if (m_scroll != nullptr && m_scroll->GetSafeHwnd() != nullptr && colours != nullptr && colours->GetActiveStyle() >= 0)
    m_scroll->SetColorStyle(colours->GetActiveStyle());
}

// ---- the tick window -----------------------------------------------------------------------------------------------

void CPVHAnalysisWnd::Repaint() {
  if (GetSafeHwnd() == nullptr) return;
  // In this case nothing is painted here, only marked as pending. Otherwise UpdateWindow paints
  // before the call returns.
  if (IsParentPaneActive()) {
    SetRedrawPending(TRUE);
    return;
  }
  Invalidate();
  UpdateWindow();
}

void CPVHAnalysisWnd::OnSymbolChanged() {
  // Runs before the key is tested, so the former symbol's rows do not outlive it when there is no
  // new symbol.
  m_rows.Clear();
  if (CStockKey* key = BindKey()) {
    m_rows.BuildData(key, TRUE);
    UpdateLayoutAndScroll();
    Repaint();
  }
}

void CPVHAnalysisWnd::OnActivateChild(int flag) {
  // Zero changes nothing. Any other flag counts from the first tick again, so the sums do not
  // depend on which notices came in before.
  if (flag == 0) return;
  if (CStockKey* key = BindKey()) {
    m_rows.BuildData(key, TRUE);
    UpdateLayoutAndScroll();
    RecolorScrollBar();
    Repaint();
  }
}

void CPVHAnalysisWnd::RedrawNow() {
  // The table is emptied and not refilled here. Clear also sets the tick position back to 0, so
  // even an incremental BuildData afterwards starts from the first tick. The price cells go too,
  // or a click could still hit a price that is no longer listed.
  m_rows.Clear();
  m_vecPriceCells.clear();
  BindKey();
  UpdateLayoutAndScroll();
  Repaint();
}

// No row is recounted; only the measuring and the painting are done again.
void CPVHAnalysisWnd::OnSettingsChanged() {
  UpdateLayoutAndScroll();
  Repaint();
}

void CPVHAnalysisWnd::OnPaneRefresh() {
  RecolorScrollBar();
  // Leaves the painting to the next paint message instead of forcing it as Repaint does.
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CPVHAnalysisWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  CStockKey* key = GetStockKey();
  if (concerned == 0 || key == nullptr) return;
  const BOOL updated = key->IsTickUpdated(CTickPVHSessions::kTickFrequency) || key->IsQuoteUpdated();
  // The combined and list notices count only when the key reports an update, while a plain quote
  // notice rebuilds without that test. Only a pure tick notice takes the incremental pass, which
  // adds the ticks after the last one taken.
  switch (type) {
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_LIST_QUOTE:
      if (!updated) return;
      m_rows.BuildData(key, TRUE);
      break;
    case HQ_NOTIFY_QUOTE:
      m_rows.BuildData(key, TRUE);
      break;
    case HQ_NOTIFY_TICK:
      if (!updated) return;
      m_rows.BuildData(key, FALSE);
      break;
    default:
      return;
  }
  UpdateLayoutAndScroll();
  Repaint();
}

// ---- layout and scrolling ------------------------------------------------------------------------------------------

CRect CPVHAnalysisWnd::GetContentRect() const {
  CRect rect;
  GetClientRect(&rect);
  // The wide right margin keeps the table off the side where OnSize puts the scroll bar and the
  // button. A client area of 300 by 200 leaves 279 by 198.
  rect.left += kContentLeft;
  rect.right -= kContentRight;
  rect.top += 1;
  rect.bottom -= 1;
  return rect;
}

int CPVHAnalysisWnd::VisibleRows() const {
  const CRect content = GetContentRect();
  // Whole rows only: a content height of 198 with a header of 16 and rows of 16 gives 11. A row
  // height of 0 gives no rows instead of a division by zero.
  return m_nRowHeight > 0 ? std::max(0, (content.Height() - m_nHeaderHeight) / m_nRowHeight) : 0;
}

void CPVHAnalysisWnd::MeasureColumns(CDC* dc, int lastRow) {
  const CStockKey* key = GetStockKey();
  std::vector<UINT> ids;
  std::vector<int> widths;
  // Widths are collected in priority order because AdmitColumns gives out the room in the order it
  // receives them. A text column is as wide as its header or its widest cell from row 0 to
  // lastRow, which includes rows scrolled off above.
  for (UINT id : kPriority) {
    const UINT shown = ShownColumn(id);
    int width = 0;
    // The bar has no text to measure; its 0 is replaced when AdmitColumns sizes it from the room
    // left.
    if (shown != CPVHAnalysisRows::kColBar) {
      const std::string header = shown == CPVHAnalysisRows::kColHidden ? std::string() : LoadString(shown);
      width = GetTextWidth(dc, kFontText, header.empty() ? std::string("--") : header, FALSE);
      for (int row = 0; shown != CPVHAnalysisRows::kColHidden && row <= lastRow && row < m_rows.GetCount(); ++row) {
        int cell = GetTextWidth(dc, kFontDigits, m_rows.GetCellText(key, shown, row), FALSE);
        const tagPVHData& data = m_rows.GetRow(row);
        // A quoted price shares its cell with the level label, which DrawRow starts half a label's
        // width after the price. A price of 40 pixels with a label of 20 therefore asks for 70.
        if (shown == CPVHAnalysisRows::kColPrice && data.nQuoted != 0 && m_bShowQuote)
          cell += static_cast<int>(kLabelRoom * GetTextWidth(dc, kFontText, LoadString(data.nLabel), FALSE));
        width = std::max(width, cell);
      }
    }
    ids.push_back(shown);
    widths.push_back(width);
  }
  const int room = GetContentRect().Width();
  const CPVHAnalysisRows::Admission admitted = CPVHAnalysisRows::AdmitColumns(ids, widths, room, room);
  // Back into display order.
  m_admission.gap = admitted.gap;
  // The bar, for example, is fifth in priority and fourth on display. A refused column keeps width
  // 0, which the drawing code takes as the sign to skip it.
  m_admission.widths.assign(m_arrColumns.size(), 0);
  for (std::size_t d = 0; d < m_arrColumns.size(); ++d)
    for (std::size_t p = 0; p < std::size(kPriority); ++p)
      if (kPriority[p] == m_arrColumns[d]) m_admission.widths[d] = admitted.widths[p];
}

void CPVHAnalysisWnd::UpdateLayoutAndScroll() {
  // The steps below depend on their order: the heights feed VisibleRows, the quote flag feeds the
  // measuring, and the scroll position decides how far down the cells are measured.
  if (IsEndOfDayState() || GetSafeHwnd() == nullptr) return;
  // A memory context is enough to measure text; nothing is drawn on it.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int text = GetFontHeight(&dc, kFontText, FALSE, FALSE);
  const int digits = GetFontHeight(&dc, kFontDigits, FALSE, FALSE);
  m_nHeaderHeight = text + 2;
  m_nRowHeight = std::max(text, digits) + 2;
  m_bShowQuote = ShowsQuoteColumn(GetStockKey());
  const int d = VisibleRows();
  const int n = m_rows.GetCount();
  int position = 0;
  if (m_scroll != nullptr && m_scroll->GetSafeHwnd() != nullptr) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (n > 0 && d < n) {
      position = m_scroll->GetScrollPos();
      // Following puts the last price in the middle: at row 30 with 11 rows in view the position
      // is 30 - 5 = 25. A last price without a row counts as row 0.
      if (m_bFollowLast) {
        const CStockKey* key = GetStockKey();
        const int row = key != nullptr ? m_rows.FindRow(key->GetField(kFieldLast)) : -1;
        position = std::max(row, 0) - d / 2;
      }
      // Keeps the last page full and the start at 0 or later: 40 rows with 11 in view scroll no
      // further than 29.
      position = std::max(0, std::min(position, n - d));
      info.nMax = n - 1;
      info.nPage = static_cast<UINT>(d);
      info.nPos = position;
      m_scroll->SetScrollInfo(&info, TRUE);
      m_scroll->EnableWindow(TRUE);
    } else {
      // The rows all fit or there are none. Disabling the bar also makes OnVScroll return at once,
      // so the keys do nothing either.
      if (n > 0) {
        info.nMax = n - 1;
        info.nPage = static_cast<UINT>(d);
      }
      m_scroll->SetScrollInfo(&info, TRUE);
      m_scroll->EnableWindow(FALSE);
    }
  }
  // The last argument is the last row in view. Without rows it is -1, and the headers alone set
  // the widths.
  MeasureColumns(&dc, std::min(n - 1, position + d - 1));
}

// The position argument is unused because the message carries only 16 bits of it, while nTrackPos
// in the scroll information is a full int.
void CPVHAnalysisWnd::OnVScroll(UINT code, int /*position*/) {
  if (m_scroll == nullptr || !m_scroll->IsWindowEnabled()) return;
  SCROLLINFO info;
  if (!m_scroll->GetScrollInfo(&info, SIF_ALL)) return;
  const int page = static_cast<int>(info.nPage);
  // A page steps one row less, so the last row of a page stays in sight; a thumb goes where it was let go.
  const int next = PVHScrollTarget(info, code, page - 1, info.nTrackPos);
  // Returning before the flag is touched means that a scroll against either end does not switch
  // following off.
  if (next == info.nPos) return;
  // Scrolling by hand ends following the last price.
  m_bFollowLast = FALSE;
  if (m_btnFollow != nullptr) m_btnFollow->SetCheck(0);
  m_scroll->SetScrollPos(next, TRUE);
  Invalidate();
  UpdateWindow();
}

void CPVHAnalysisWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  UINT code = SB_LINEUP;
  if (ch == VK_PRIOR)
    code = SB_PAGEUP;
  else if (ch == VK_NEXT)
    code = SB_PAGEDOWN;
  else if (ch == VK_DOWN)
    code = SB_LINEDOWN;
  // The key becomes a scroll message to this same window, so it gets OnVScroll's limits and also
  // ends following.
  SendMessage(WM_VSCROLL, code, m_scroll != nullptr ? reinterpret_cast<LPARAM>(m_scroll->GetSafeHwnd()) : 0);
}

BOOL CPVHAnalysisWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != kCmdFollow) return CTickChildWnd::OnCommand(wParam, lParam);
  // Switching on moves the table to the last price through the layout call below; switching off
  // keeps the position reached.
  m_bFollowLast = m_bFollowLast ? FALSE : TRUE;
  if (m_btnFollow != nullptr) m_btnFollow->SetCheck(m_bFollowLast ? 1 : 0);
  UpdateLayoutAndScroll();
  if (GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
  return TRUE;
}

void CPVHAnalysisWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps its last layout.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  if (!IsEndOfDayState()) {
    CRect client;
    GetClientRect(&client);
    const CRect strip(client.right - 2 - kButtonSize, client.top + 1, client.right - 2, client.bottom - 1);
    // Both controls go away together when the strip is lower than 20 pixels. Otherwise the button
    // takes a square at the bottom and the scroll bar the rest above it.
    const BOOL room = strip.Height() >= kStripMinHeight;
    if (m_scroll != nullptr && m_btnFollow != nullptr) {
      m_scroll->ShowWindow(room ? SW_SHOW : SW_HIDE);
      m_btnFollow->ShowWindow(room ? SW_SHOW : SW_HIDE);
      if (room) {
        m_scroll->MoveWindow(CRect(strip.left, strip.top, strip.right, strip.bottom - kButtonSize));
        m_btnFollow->MoveWindow(CRect(strip.left, strip.bottom - kButtonSize, strip.right, strip.bottom));
      }
    }
  }
  UpdateLayoutAndScroll();
  Invalidate();
}

// ---- the price hand-over -------------------------------------------------------------------------------------------

BOOL CPVHAnalysisWnd::HitTestPrice(CPoint point, int& price, UINT& side) const {
  // The cells come from the last screen paint, so a row out of view cannot be hit. Each is only as
  // wide as its price text, so a point beside the digits misses. The outputs are set on a hit
  // only.
  for (const PriceCell& cell : m_vecPriceCells)
    if (cell.rect.PtInRect(point)) {
      price = cell.price;
      side = cell.side;
      return TRUE;
    }
  return FALSE;
}

BOOL CPVHAnalysisWnd::OfferPriceAt(CPoint point, BOOL checkOnly) {
  int price = 0;
  UINT side = 0;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  CStockKey* key = GetStockKey();
  if (frame == nullptr || key == nullptr || !HitTestPrice(point, price, side)) return FALSE;
  // Row prices are whole numbers scaled by the symbol's decimals: with 2 decimals, 10250 is
  // offered as 102.5.
  double scale = 1;
  for (int i = 0; i < key->GetAttr().GetDecimalPt(); ++i) scale *= 10;
  return frame->OfferPriceToOrderPane(key, price / scale, side, checkOnly, -1);
}

void CPVHAnalysisWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  // The result is not used: the base class gets the double click whether or not the price was
  // taken.
  OfferPriceAt(point, FALSE);
  CTickChildWnd::OnLButtonDblClk(flags, point);
}

LRESULT CPVHAnalysisWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  if (message == WM_SETCURSOR) {
    // Over a price the order pane can take, the main frame shows that it can.
    CPoint point;
    // Returning TRUE ends the cursor handling here, so the base class does not set its own cursor
    // over the frame's. Passing TRUE for checkOnly is what sets this call apart from the double
    // click.
    if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && OfferPriceAt(point, TRUE)) return TRUE;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

// ---- drawing -------------------------------------------------------------------------------------------------------

void CPVHAnalysisWnd::DrawRow(CDC* dc, int row, int top, int barScale100) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  CFontRef digits = data != nullptr ? data->GetFontRef(kFontDigits) : CFontRef();
  CFontRef texts = data != nullptr ? data->GetFontRef(kFontText) : CFontRef();
  if (colours == nullptr || key == nullptr || digits == nullptr || texts == nullptr) return;
  const tagPVHData& r = m_rows.GetRow(row);
  const int gap = m_admission.gap;
  const CRect content = GetContentRect();
  int left = content.left;
  // The header is drawn in transparent mode; the rows need opaque mode for their background
  // colours to show behind the text.
  dc->SetBkMode(OPAQUE);
  for (std::size_t c = 0; c < m_arrColumns.size(); ++c) {
    const int width = m_admission.widths[c];
    if (width == 0) continue;
    const UINT id = ShownColumn(m_arrColumns[c]);
    // Half the gap lies on either side of the text: width 50 and gap 16 make a cell of 66 pixels
    // with text from 8 to 58. The header steps by the same width plus gap, so the two must change
    // together or the columns drift apart.
    const CRect cell(left, top, left + width + gap, top + m_nRowHeight);
    left = cell.right;
    CRect inner(cell.left + gap / 2, cell.top, cell.right - gap / 2, cell.bottom);
    // Selected anew for each cell, because a price cell with a level label leaves the text font in
    // the context.
    dc->SelectObject(&digits->GetFont());
    if (id == CPVHAnalysisRows::kColPrice) {
      const int last = key->GetField(kFieldLast);
      const int reference = key->GetField(kFieldReference);
      const int up = key->GetField(kFieldLimitUp);
      const int down = key->GetField(kFieldLimitDown);
      int back = kColorBack;
      int fore = kColorLevel;
      UINT side = kCmdTradeBuy;
      // The first match wins, so a limit price keeps its limit colours even when it is also the
      // last price. With a reference of 100, a price of 101 gets the up colour and the buy side,
      // and 99 the down colour and the sell side. The special price and the limits start with side
      // 0.
      if (r.nPrice == CPVHAnalysisRows::kSpecialPrice) {
        fore = kColorClosedText;
        side = 0;
      } else if (!IsMissingOrZero(up) && r.nPrice == up) {
        back = kColorLimitUpBack;
        fore = kColorLimitUpText;
        side = 0;
      } else if (!IsMissingOrZero(down) && r.nPrice == down) {
        back = kColorLimitDownBack;
        fore = kColorLimitDownText;
        side = 0;
      } else if (last != kMissingInt && r.nPrice == last) {
        fore = kColorLastPrice;
      } else if (r.nPrice == reference || reference <= 0) {
        fore = kColorLevel;
      } else if (reference < r.nPrice) {
        fore = kColorUp;
      } else {
        fore = kColorDown;
        side = kCmdTradeSell;
      }
      // A quote overrides the side chosen above, even at a limit price. The comparison works
      // because the ask labels are numbered after all the bid labels.
      if (r.nQuoted != 0) side = r.nLabel >= CPVHAnalysisRows::kStrAskLabel ? kCmdTradeSell : kCmdTradeBuy;
      const std::string text = m_rows.GetCellText(key, id, row);
      const int textWidth = GetTextWidth(dc, kFontDigits, text, FALSE);
      // Both the coloured ground and the clickable area hug the text and end at the cell's edge,
      // which leaves the rest of the cell to the label.
      CRect price(inner.left, inner.top, std::min(inner.left + textWidth, inner.right), inner.bottom);
      dc->FillSolidRect(price, colours->GetColor(back));
      dc->SetBkColor(colours->GetColor(back));
      dc->SetTextColor(colours->GetColor(fore));
      dc->DrawText(text, price, kCellFormat);
      m_vecPriceCells.push_back({price, r.nPrice, side});
      if (r.nQuoted != 0 && m_bShowQuote) {
        const std::string label = LoadString(r.nLabel);
        const int labelWidth = GetTextWidth(dc, kFontText, label, FALSE);
        dc->SelectObject(&texts->GetFont());
        dc->SetBkColor(colours->GetColor(kColorBack));
        dc->SetTextColor(colours->GetColor(r.nLabel >= CPVHAnalysisRows::kStrAskLabel ? kColorDown : kColorUp));
        CRect labelRect(price.right + labelWidth / 2, inner.top, inner.right, inner.bottom);
        dc->DrawText(label, labelRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
      }
      continue;
    }
    if (id == CPVHAnalysisRows::kColBar) {
      const int height = std::max(0, GetFontHeight(dc, kFontDigits, FALSE, FALSE) - 2);
      // The bar is a little lower than the digits and centred in the row.
      const int y = cell.top + (cell.Height() - height) / 2;
      int x = cell.left + gap / 2;
      const BOOL total = m_rows.GetTotalVolume() > 0;
      const BOOL shows = m_rows.GetCellText(key, CPVHAnalysisRows::kColPercent, row) != "0.0%";
      // The three parts are laid end to end, each starting where the one before it ended. At a
      // scale of 50, volumes of 100, 0 and 31 give lengths of 51, 0 and 16, the extra pixel
      // included.
      for (const auto& [volume, colour] :
           {std::pair<int, int>{r.nSide1, kColorDown}, std::pair<int, int>{r.nSide0, kColorSideNone},
            std::pair<int, int>{r.nSide2, kColorUp}}) {
        // A side that traded is at least a pixel long while its row's share shows.
        const int length = volume * barScale100 / 100 + (volume != 0 && total && shows ? 1 : 0);
        if (length > 0) dc->FillSolidRect(CRect(x, y, x + length, y + height), colours->GetColor(colour));
        x += length;
      }
      continue;
    }
    if (id == CPVHAnalysisRows::kColHidden) continue;
    dc->SetBkColor(colours->GetColor(kColorBack));
    dc->SetTextColor(colours->GetColor(kColorLevel));
    dc->DrawText(m_rows.GetCellText(key, id, row), inner, kCellFormat);
  }
}

void CPVHAnalysisWnd::DrawPriceTable(CDC* dc, const CRect& paint) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  CFontRef texts = data != nullptr ? data->GetFontRef(kFontText) : CFontRef();
  const CRect content = GetContentRect();
  CRect meet;
  // The paint area decides only whether to draw at all. Any overlap draws every row in view, so
  // the price cells are then recorded in full.
  if (colours == nullptr || texts == nullptr || GetStockKey() == nullptr || !meet.IntersectRect(content, paint)) return;
  m_bShowQuote = ShowsQuoteColumn(GetStockKey());
  const int n = m_rows.GetCount();
  const int first = m_scroll != nullptr ? m_scroll->GetScrollPos() : 0;
  // At least one row is drawn even where none fits whole. Without rows this is -1 and both row
  // loops below are skipped.
  const int last = std::min(n - 1, first + std::max(VisibleRows(), 1) - 1);
  // The header.
  CFont* old = dc->SelectObject(&texts->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kColorHeader));
  int left = content.left;
  for (std::size_t c = 0; c < m_arrColumns.size(); ++c) {
    const int width = m_admission.widths[c];
    if (width == 0) continue;
    CRect cell(left, content.top, left + width + m_admission.gap, content.top + m_nHeaderHeight);
    left = cell.right;
    const UINT id = ShownColumn(m_arrColumns[c]);
    if (id != CPVHAnalysisRows::kColBar && id != CPVHAnalysisRows::kColHidden)
      dc->DrawText(LoadString(id), cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // The bar's scale: its width over the largest sided volume of the rows shown, in hundredths.
  int widest = 0;
  int barWidth = 0;
  for (std::size_t c = 0; c < m_arrColumns.size(); ++c)
    if (m_arrColumns[c] == CPVHAnalysisRows::kColBar) barWidth = m_admission.widths[c];
  for (int row = 0; row <= last; ++row) {
    const tagPVHData& r = m_rows.GetRow(row);
    widest = std::max(widest, r.nSide0 + r.nSide1 + r.nSide2);
  }
  // Hundredths keep a fraction in whole-number arithmetic: a bar of 100 pixels over a largest
  // volume of 250 gives 40, and DrawRow turns 250 back into 100 pixels. Without any sided volume
  // the scale is 0, which avoids dividing by zero.
  const int scale100 = widest > 0 ? barWidth * 100 / widest : 0;
  for (int row = first; row <= last; ++row)
    DrawRow(dc, row, content.top + m_nHeaderHeight + (row - first) * m_nRowHeight, scale100);
  if (old != nullptr) dc->SelectObject(old);
}

void CPVHAnalysisWnd::OnDraw(CDC* dc) {
  // Cleared ahead of the early return, so a paint that draws no table leaves no price to click.
  m_vecPriceCells.clear();
  if (GetColorSet() == nullptr || FindOwnerPane() == nullptr) return;
  PaintThroughPaneDC(dc, [this](CDC* target, const CRect&, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    // Filled before the readiness and type checks, so an earlier table does not stay visible when
    // none is drawn.
    target->FillSolidRect(clip, colours->GetColor(kColorBack));
    CTickPaneWnd* pane = FindOwnerPane();
    if (pane->IsReady() && IsTypeSupported()) DrawPriceTable(target, clip);
  });
}

void CPVHAnalysisWnd::DrawBackground(CDC* dc, int scale) {
  CRect client;
  if (!FillBackground(dc, &client)) return;
  CTickPaneWnd* pane = FindOwnerPane();
  // The price cells answer hit tests on the screen: a printed table leaves those of the last screen paint.
  const std::vector<PriceCell> screenCells = m_vecPriceCells;
  if (pane != nullptr && pane->IsReady() && IsTypeSupported()) DrawPriceTable(dc, client);
  m_vecPriceCells = screenCells;
  // The scroll bar and the button are windows of their own, so the table's drawing does not
  // include them. Their place is turned into client coordinates and multiplied by the scale, with
  // the button directly under the bar as OnSize arranges them.
  if (m_scroll != nullptr && m_scroll->IsWindowVisible()) {
    CRect bar;
    m_scroll->GetWindowRect(&bar);
    ScreenToClient(GetSafeHwnd(), &bar);
    m_scroll->Printing(dc, scale, bar.left * scale, bar.top * scale);
    if (m_btnFollow != nullptr) m_btnFollow->Printing(dc, scale, bar.left * scale, bar.bottom * scale);
  }
}
