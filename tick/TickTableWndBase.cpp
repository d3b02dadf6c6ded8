/*
 * Runs the scrolling, partial painting and controls of a tick table window whose row count, order
 * and drawing come from virtual methods. Row arithmetic starts at m_rowHeight and m_rowArea:
 * GetVisibleRowCount divides them, NeedsScroll compares the result with RowCount, and
 * CHTCTableRows turns both into positions and ranges. ComputeHeights and a layout through
 * PlaceBands therefore have to come before UpdateScrollBar or a paint. m_hasScrollInfo says
 * whether the bar holds a range set here, and ReadScrollInfo gives nothing without it. Keys and
 * bar messages meet in OnVScroll, while new rows go through OnTicksAdded.
 */
#include "tick/TickTableWndBase.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/HTCTableRows.h"
#include "tick/ScrollSteps.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TSCellRules.h"

namespace {

// The caption without data.
constexpr UINT kStrNoData = 40123;
// The symbol type whose quantities are measured as the feed gives them.
constexpr int kFuturesType = 6;

}  // namespace

CTickTableWndBase::CTickTableWndBase()
    : m_scrollBar(std::make_unique<CFlatScrollbar>()), m_orderButton(std::make_unique<CKVTwoStateBtn>()) {}

CTickTableWndBase::~CTickTableWndBase() = default;

// Without a colour set the answer is 0, which is black as a COLORREF, so the drawing methods can
// call this with no check of their own.
COLORREF CTickTableWndBase::Colour(int index) const {
  CColorSet* colours = GetColorSet();
  return colours != nullptr ? colours->GetColor(index) : 0;
}

BOOL CTickTableWndBase::CreateTableControls(UINT scrollBarId, UINT orderButtonId, const char* who) {
  CColorSet* colours = GetColorSet();
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, scrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the scroll bar cannot be made", who);
    return FALSE;
  }
  m_scrollBar->SetKeepPosWhileTracking(TRUE);
  m_scrollBar->SetColorStyle(colours != nullptr ? colours->GetActiveStyle() : 0);
  if (!m_orderButton->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, orderButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the order button cannot be made", who);
    return FALSE;
  }
  // Without its pictures the button draws its own glyphs and still works.
  m_orderBitmap = std::make_unique<CBitmap>();
  // The button gets a bare pointer, so m_orderBitmap stays the owner. A picture that loads but is
  // narrower than two cells is kept in the member and not given to the button.
  if (m_orderBitmap->LoadFromFile(GetResBitmapPath(kTSButtonBitmap)) &&
      m_orderBitmap->GetSize().cx >= 2 * kTSButtonBitmapCell)
    m_orderButton->SetBitmap(m_orderBitmap.get());
  m_orderButton->ShowWindow(SW_SHOW);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the tool tip cannot be made", who);
    // Dropping the failed tip lets the later tests of m_toolTip skip it.
    m_toolTip.reset();
    return FALSE;
  }
  return TRUE;
}

void CTickTableWndBase::LayoutToClient() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  Layout(client.Width(), client.Height());
}

void CTickTableWndBase::PlaceBands(const CRect& table, int top, const CRect& bar) {
  m_titleBand = CRect(table.left, top, table.right, top + m_titleHeight);
  // The maximum keeps the height from going below zero: with the title ending at 18 and a table
  // bottom of 10, the row area runs from 18 to 18 and holds no row.
  m_rowArea = CRect(table.left, m_titleBand.bottom, table.right, std::max(m_titleBand.bottom, table.bottom));
  // Whether the bar is needed depends on the rows the area holds, which the bar's room does not change.
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  // NeedsScroll reads the height of m_rowArea, so both bands are first set at full width and only
  // then narrowed for the bar.
  const bool shown = NeedsScroll() && !(main != nullptr && main->IsBareFullScreen());
  if (shown) {
    m_titleBand.right = bar.left;
    m_rowArea.right = bar.left;
  }
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  // The bar is moved even when it stays hidden, because UpdateScrollBar may show it later and does
  // not place it.
  m_scrollBar->MoveWindow(bar);
  if (ScrollBarAllowed()) m_scrollBar->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CTickTableWndBase::ForPaintedRows(const std::function<void(int row, int position)>& fn) const {
  int first = -1, last = -1;
  GetVisibleRowRange(first, last);
  if (first < 0) return;
  // With the newest row on top the range runs downwards: first 9 and last 5 give rows 9, 8, 7, 6,
  // 5 at positions 0 to 4. The loop tests for the end after the call, so a range of a single row
  // still calls fn once.
  const int step = first <= last ? 1 : -1;
  for (int row = first, position = 0;; row += step, ++position) {
    fn(row, position);
    if (row == last) break;
  }
}

bool CTickTableWndBase::FuturesFeedText(const CStockKey* key, int series, int entry, int field, std::string& text) {
  // On FALSE the text is left untouched, and the caller has to get the quantity's text in its own
  // way.
  if (key == nullptr || key->GetAttr().GetSymbolType() != kFuturesType) return false;
  key->GetTickFieldString(series, entry, field, text);
  return true;
}

// When the pane has no memory DC to give, dc points at this object's own member, so a copied or
// moved object must not be used through that pointer.
CTickTableWndBase::MeasureSurface::MeasureSurface() : dc(CPaneWnd::GetMemDC(1, 1, TRUE)) {
  if (dc != nullptr) return;
  own.CreateCompatibleDC(nullptr);
  dc = &own;
}

void CTickTableWndBase::OnDestroy() {
  if (m_toolTip) m_toolTip->Destroy();
  m_toolTip.reset();
  CTickChildWnd::OnDestroy();
}

void CTickTableWndBase::ComputeHeights() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  m_titleHeight = std::max(GetFontHeight(&dc, 0, FALSE, FALSE), 0) + 1;
  // The larger of the two faces counts, as a row can hold text and digits: heights of 14 and 16
  // give rows of 17 pixels. Two failures of -1 would give 0, which GetVisibleRowCount takes as no
  // rows.
  m_rowHeight = std::max(GetFontHeight(&dc, 1, TRUE, FALSE), GetFontHeight(&dc, 0, TRUE, FALSE)) + 1;
}

int CTickTableWndBase::GetVisibleRowCount() const {
  if (m_rowHeight <= 0) return 0;
  // A row that fits only in part is not counted: an area 100 pixels high with rows of 17 holds 5,
  // and 15 pixels stay over.
  return std::max(m_rowArea.Height() / m_rowHeight, 0);
}

bool CTickTableWndBase::ReadScrollInfo(SCROLLINFO& info) const {
  // The reset comes before the test, so a caller that ignores a false result reads default values
  // and not leftovers.
  info = SCROLLINFO();
  if (!m_hasScrollInfo || m_scrollBar->GetSafeHwnd() == nullptr) return false;
  m_scrollBar->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
  return true;
}

void CTickTableWndBase::UpdateScrollBar(int reason) {
  const int count = RowCount();
  // Set before the window test, so the index follows the row count even while there is no bar. An
  // empty table gives -1.
  m_lastIndex = count - 1;
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  const int visible = GetVisibleRowCount();
  const bool needed = NeedsScroll();
  if (needed && visible >= 1) {
    SCROLLINFO old;
    // The old position, page and range must be read before SetScrollInfo replaces them, since the
    // new position is chosen from them.
    const bool valid = ReadScrollInfo(old);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range ends at the last row's index and not at the count: 100 rows with 20 visible give
    // nMax 99 and nPage 20, and the last full page starts at row 80.
    info.nMax = std::max(m_lastIndex, 0);
    info.nPage = static_cast<UINT>(visible);
    info.nPos = CHTCTableRows::ChooseScrollPosition(static_cast<CHTCTableRows::Reason>(reason), valid, old.nPos,
                                                    static_cast<int>(old.nPage), old.nMax, count, visible,
                                                    NewestFirst());
    m_scrollBar->SetScrollInfo(&info, TRUE);
    m_hasScrollInfo = true;
  } else {
    const SCROLLINFO cleared = ClearedScrollInfo();
    m_scrollBar->SetScrollInfo(&cleared, TRUE);
    // From here ReadScrollInfo fails, so when the bar is needed again its position is chosen as
    // for a bar that had none.
    m_hasScrollInfo = false;
  }
  if (ScrollBarAllowed()) m_scrollBar->ShowWindow(needed ? SW_SHOW : SW_HIDE);
}

void CTickTableWndBase::GetVisibleRowRange(int& first, int& last) const {
  SCROLLINFO info;
  const bool valid = ReadScrollInfo(info);
  CHTCTableRows::VisibleRowRange(RowCount(), NeedsScroll(), valid, info.nPos, static_cast<int>(info.nPage),
                                 NewestFirst(), first, last);
}

void CTickTableWndBase::ApplyLatestAtTop(BOOL toggle, BOOL markModified) {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  // The pane's settings hold the order and m_latestAtTop is a copy. The toggle is written there
  // first and read back, so the two agree.
  if (toggle) data->SetLatestAtTop(data->GetLatestAtTop() != 0 ? 0 : 1);
  m_latestAtTop = data->GetLatestAtTop() != 0;
  if (m_orderButton->GetSafeHwnd() != nullptr) {
    m_orderButton->SetState(m_latestAtTop ? 0 : 1);
    if (m_toolTip && m_toolTip->IsCreated())
      m_toolTip->AddTool(m_orderButton.get(), LoadString(m_latestAtTop ? kTSStrTipLatestAtTop : kTSStrTipOldestFirst));
  }
  if (markModified)
    if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetDocModified(1);
}

void CTickTableWndBase::OnTicksAdded(int lastBefore, const std::function<void()>& layout) {
  if (GetSafeHwnd() == nullptr) return;
  // The new rows are already in RowCount here, so this also turns true for the very row that no
  // longer fits.
  const bool needed = NeedsScroll();
  SCROLLINFO old;
  if (needed) {
    layout();
    // Must come before UpdateScrollBar, which overwrites the position: the plan needs to know
    // where the view stood when the rows arrived. If no scrolling is needed, old keeps its
    // defaults.
    ReadScrollInfo(old);
  }
  UpdateScrollBar(CHTCTableRows::kData);
  if (!needed) layout();
  const bool widened = RecalcColumnWidths();
  const NewRowsPaint plan = CHTCTableRows::PlanNewRows(needed, old.nPos, static_cast<int>(old.nPage), lastBefore,
                                                       m_lastIndex, m_rowHeight, NewestFirst(), widened);
  CRect client;
  GetClientRect(&client);
  switch (plan.kind) {
    case NewRowsPaint::kNothing:
      return;
    case NewRowsPaint::kWholeClient:
      PaintNow(client);
      return;
    case NewRowsPaint::kRowArea: {
      CRect rows = m_rowArea;
      // Row 3 in an area starting at 18 with rows of 17 begins at 69. A start below the area is
      // held at its bottom, and PaintNow then skips the empty rectangle.
      rows.top = std::min(rows.bottom, rows.top + plan.fromRow * m_rowHeight);
      PaintNow(rows);
      return;
    }
    case NewRowsPaint::kOneRow: {
      const int top = m_rowArea.top + plan.fromRow * m_rowHeight;
      PaintNow(CRect(m_rowArea.left, top, m_rowArea.right, top + m_rowHeight));
      return;
    }
    case NewRowsPaint::kScroll: {
      // A scroll that gives no distance leaves the pixels as they are: nothing to paint.
      if (plan.scrollBy == 0) return;
      // Only whole rows are scrolled: 5 rows of 17 make a page of 85 pixels, and a strip left
      // under the last full row stays out of it.
      const CRect page(m_rowArea.left, m_rowArea.top, m_rowArea.right,
                       m_rowArea.top + static_cast<int>(old.nPage) * m_rowHeight);
      // The page is both the part moved and the clip, so the title band and the scroll bar keep
      // their pixels. The uncovered band is painted right after.
      ScrollWindow(0, plan.scrollBy, &page, &page);
      PaintNow(CRect(page.left, page.top + plan.bandTop, page.right, page.top + plan.bandTop + plan.bandHeight));
      return;
    }
  }
}

void CTickTableWndBase::PaintNow(const CRect& rect) {
  if (GetSafeHwnd() == nullptr || rect.IsRectEmpty()) return;
  // Only the part: a whole-window update would paint every row again.
  RedrawWindow(&rect, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CTickTableWndBase::OnVScroll(UINT code, int position) {
  if (!ScrollBarAllowed()) return;
  SCROLLINFO info;
  if (!ReadScrollInfo(info)) return;
  // The message carries the position in 16 bits and WindowProc reads it as signed, so row 40000
  // arrives as -25536. That is why ThumbPosition gets it together with the bar's own data.
  if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) position = ThumbPosition(info, position);
  const int pos = ScrolledPosition(code, info, position);
  if (pos == info.nPos) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  // Measured after the bar has its new position, so a table that measures its visible rows sees
  // the ones about to be painted.
  if (RecalcColumnWidths())
    Invalidate();
  else
    PaintNow(m_rowArea);
}

void CTickTableWndBase::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  UINT code = 0;
  if (!ScrollCodeOfKey(ch, code)) return;
  // A key takes the same way as the bar, so OnVScroll makes its checks for both. The high word is
  // 0, as no thumb position goes with a key.
  SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
}

LRESULT CTickTableWndBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

void CTickTableWndBase::DrawNoData(CDC* dc, const CRect& rect) {
  if (m_orderButton->GetSafeHwnd() != nullptr) m_orderButton->ShowWindow(SW_HIDE);
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
  m_captionDrawn = true;
  dc->FillSolidRect(rect, Colour(kTSColorBack));
  CTickModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : nullptr;
  // The background is already filled, so even without a font no old rows stay on the screen.
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(Colour(kTSColorPlain));
  CRect caption = rect;
  dc->DrawText(LoadString(kStrNoData), caption, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  dc->SelectObject(old);
}

void CTickTableWndBase::PrintControl(CDC* dc, int scale, CWnd* control) {
  if (control == nullptr || control->GetSafeHwnd() == nullptr) return;
  CRect place;
  control->GetWindowRect(&place);
  ScreenToClient(GetSafeHwnd(), &place);
  // The scale applies to the client position: a button at 300, 2 prints at 1200, 8 with a scale of
  // 4. Other kinds of control print nothing here.
  if (auto* button = dynamic_cast<CKVTwoStateBtn*>(control)) button->Printing(dc, scale, place.left * scale, place.top * scale);
}

void CTickTableWndBase::PrintTableControls(CDC* dc, int scale, bool orderButton) {
  if (orderButton) PrintControl(dc, scale, m_orderButton.get());
  if (GetVisibleRowCount() < 1 || !NeedsScroll() || m_scrollBar->GetSafeHwnd() == nullptr) return;
  CRect place;
  m_scrollBar->GetWindowRect(&place);
  ScreenToClient(GetSafeHwnd(), &place);
  // The maximum keeps a bar window narrower than kTSBarWidth from being printed left of its own
  // edge.
  const int left = std::max(static_cast<int>(place.right) - kTSBarWidth, static_cast<int>(place.left));
  m_scrollBar->Printing(dc, scale, left * scale, place.top * scale);
}

void CTickTableWndBase::DrawCell(CDC* dc, const DepthStatCell& cell, CRect rect, UINT format, bool digits,
                                 bool smaller) {
  CTickModeData* data = GetModeData();
  if (data == nullptr || rect.IsRectEmpty()) return;
  CFontRef font = smaller ? data->GetSmallerFontRef(digits ? 1 : 0) : data->GetFontRef(digits ? 1 : 0);
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  // Fitting works on a copy, so the cell keeps its full text.
  std::string text = cell.text;
  CTSCellRules::FitTextToCell(dc, text, rect, digits ? TRUE : FALSE);
  CRect back = rect;
  if (cell.backBehindTextOnly) {
    const int width = dc->GetTextExtent(text).cx;
    // The strip ends at the cell's right edge: a cell from 100 to 160 with a text of 40 is filled
    // from 120. The width is taken after fitting and with the cell's font selected, else it would
    // not match the text drawn.
    if (width < back.Width()) back.left = back.right - width;
  }
  dc->FillSolidRect(back, Colour(cell.backColour));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(Colour(cell.textColour));
  dc->DrawText(text, rect, format);
  dc->SelectObject(old);
}

void CTickTableWndBase::NoteDrawnRow(std::vector<DepthStatCell> cells) {
  m_drawnRows.push_back(std::move(cells));
  ++m_paintedRowCount;
}
