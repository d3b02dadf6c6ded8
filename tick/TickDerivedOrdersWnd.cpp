/*
 * Shows one centred row of titles and one of values, whose columns depend on the symbol type.
 * Binding the key picks the column set, Layout cuts the client area into rows, and RecalcWidths
 * raises the column widths that GetGap and GetColumnLeft turn into positions. Those widths are
 * shared by measuring and drawing, so they must be current before DrawTable runs. Notifications,
 * symbol changes and settings changes measure and then ask for a repaint, and painting measures
 * once more on the DC it draws into.
 */
#include "tick/TickDerivedOrdersWnd.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/CellTextWidth.h"
#include "tick/ScrollSteps.h"
#include "tick/TickModeData.h"

namespace {

// Long texts are shortened by DrawText itself with an ellipsis, and an ampersand is drawn as it
// stands.
constexpr UINT kDerivedTextFlags = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

bool IsDerivedPrice(int field) { return field == kFieldDerivedBidPrice || field == kFieldDerivedAskPrice; }

}  // namespace

// The scroll bar object exists from here on, but its window is made only in OnCreate. Code that
// may run earlier therefore tests the window handle, not the pointer.
CTickDerivedOrdersWnd::CTickDerivedOrdersWnd() : m_scrollBar(std::make_unique<CFlatScrollbar>()) {}

CTickDerivedOrdersWnd::~CTickDerivedOrdersWnd() {
  // The window has to go while the object behind it still exists; the unique_ptr frees that object
  // after this body.
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
}

std::string CTickDerivedOrdersWnd::GetFieldTitle(int field) {
  switch (field) {
    case kFieldDerivedBidPrice: return LoadString(kDerivedStrBidPrice);
    case kFieldDerivedBidQty: return LoadString(kDerivedStrBidQty);
    case kFieldDerivedAskPrice: return LoadString(kDerivedStrAskPrice);
    case kFieldDerivedAskQty: return LoadString(kDerivedStrAskQty);
    default: return std::string();
  }
}

std::string CTickDerivedOrdersWnd::GetValueText(int field, int& textColor, int& backColor) const {
  const CStockKey* key = GetStockKey();
  // Both colours are set before the first return, so a caller can use them whatever text comes
  // back.
  textColor = kTickValueEvenColor;
  backColor = kTSColorBack;
  std::string text;
  if (key == nullptr) return text;
  const int reference = key->GetField(kFieldReference);
  const int value = key->GetFieldString(field, text, 0);
  // A missing value reads "--", while a missing key gives an empty text; RecalcWidths measures the
  // first and skips the second.
  if (IsMissingOrZero(value)) return "--";
  if (!IsDerivedPrice(field)) {
    const CStockAttr& attr = key->GetAttr();
    FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, value, field,
                     key->GetField(kFieldPriceBase), key->GetField(kFieldTradeUnit), nullptr, FALSE);
    return text;
  }
  // Without a usable reference price the text stays neutral, even at a limit price.
  if (reference <= 0 || reference == kMissingInt) return text;
  if (value == key->GetField(kFieldLimitUp)) {
    textColor = kTickLimitUpTextColor;
    backColor = kTickLimitUpBackColor;
  } else if (value == key->GetField(kFieldLimitDown)) {
    textColor = kTickLimitDownTextColor;
    backColor = kTickLimitDownBackColor;
  } else {
    textColor = value > reference ? kTickValueUpColor : value < reference ? kTickValueDownColor : kTickValueEvenColor;
  }
  return text;
}

// Measures with the font currently selected into the DC, so the caller selects the drawing font
// first.
void CTickDerivedOrdersWnd::FitTextOrDots(CDC* dc, std::string& text, const CRect& rect, BOOL numeric) {
  const int width = dc->GetTextExtent(text).cx;
  if (width <= rect.Width()) return;
  const int sample = dc->GetTextExtent(numeric ? "9..." : "國...").cx;
  // With a text of 50, a sample of 30 and a cell of 40 the text stays and DrawText shortens it; in
  // a cell of 25 it becomes dots. Taking the smaller width covers texts shorter than the sample,
  // which become dots as soon as they do not fit.
  if (rect.Width() < std::min(sample, width)) text = "...";
}

// ---- Binding and widths ------------------------------------------------------------------------------------------

void CTickDerivedOrdersWnd::BindKey() {
  const CStockKey* key = GetStockKey();
  // Without a key the previous layout stays in force, so its column count and titles do too.
  if (key != nullptr) m_layout = key->GetAttr().GetSymbolType() == kDerivedSymbolType ? 1 : 0;
}

// RecalcWidths can only raise a width, so this is the one way columns get narrower again.
void CTickDerivedOrdersWnd::ResetWidths() { std::fill(std::begin(m_widths), std::end(m_widths), 0); }

BOOL CTickDerivedOrdersWnd::RecalcWidths(BOOL titles, BOOL values) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return RecalcWidths(titles, values, &dc);
}

BOOL CTickDerivedOrdersWnd::RecalcWidths(BOOL titles, BOOL values, CDC* measure) {
  CTickModeData* data = GetModeData();
  // A layout without columns counts as nothing measured, so symbol types other than the derived
  // one always give FALSE.
  if (GetStockKey() == nullptr || GetColumnCount() == 0 || data == nullptr || measure == nullptr) return FALSE;
  CDC& dc = *measure;
  // Measured as the cells draw them: titles in the text font, values in the smaller digit font.
  for (int c = 0; c < GetColumnCount(); ++c) {
    if (titles)
      m_widths[c] = std::max(m_widths[c], CellTextWidth(&dc, data->GetFontRef(0), GetFieldTitle(GetColumnField(c))));
    if (values) {
      // The colours are required by GetValueText but play no part in measuring.
      int text = 0, back = 0;
      const std::string value = GetValueText(GetColumnField(c), text, back);
      if (!value.empty()) m_widths[c] = std::max(m_widths[c], CellTextWidth(&dc, data->GetSmallerFontRef(1), value));
    }
  }
  // TRUE says that a measurement ran, not that a width changed.
  return titles || values ? TRUE : FALSE;
}

void CTickDerivedOrdersWnd::Layout() {
  CRect client;
  GetClientRect(&client);
  m_inner = client;
  // Leaves a one-pixel margin around the table.
  m_inner.DeflateRect(1, 1);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int title = std::max(GetFontHeight(&dc, 0, FALSE, TRUE), 0);
  const int value = std::max(GetFontHeight(&dc, 1, TRUE, TRUE), 0);
  // The title row is cut at the bottom of the inner area, so the value area below it can be empty
  // but never upside down in a window of normal size.
  m_titleRow = CRect(m_inner.left, m_inner.top, m_inner.right, std::min(m_inner.top + title, m_inner.bottom));
  m_valueArea = CRect(m_inner.left, m_titleRow.bottom, m_inner.right, m_inner.bottom);
  // The value row keeps its full height even where the area is shorter. DrawBackground compares
  // the two bottoms to learn whether the row fits.
  m_valueRow = CRect(m_valueArea.left, m_valueArea.top, m_valueArea.right, m_valueArea.top + value);
}

int CTickDerivedOrdersWnd::GetGap() const {
  const int count = GetColumnCount();
  if (count < 2) return 0;
  int sum = 0;
  for (int c = 0; c < count; ++c) sum += m_widths[c];
  // A row of 200 with widths adding up to 140 in four columns gives 60 / 3 = 20 before the limits
  // apply. When the columns are wider than the row the quotient is not positive, and the lower
  // limit keeps them apart.
  return std::clamp((m_titleRow.Width() - sum) / (count - 1), kTSMinGap, kTSMaxGap);
}

int CTickDerivedOrdersWnd::GetColumnLeft(int column) const {
  const int count = GetColumnCount();
  const int gap = GetGap();
  int table = count > 0 ? (count - 1) * gap : 0;
  for (int c = 0; c < count; ++c) table += m_widths[c];
  // The table is centred by its full width, gaps included. One wider than the row starts at the
  // row's left edge and runs over on the right only.
  int left = m_titleRow.left + std::max((m_titleRow.Width() - table) / 2, 0);
  for (int c = 0; c < column; ++c) left += m_widths[c] + gap;
  return left;
}

// ---- Scrolling: the table never scrolls ---------------------------------------------------------------------------

void CTickDerivedOrdersWnd::UpdateScrollBar(int /*reason*/) {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  const SCROLLINFO cleared = ClearedScrollInfo();
  m_scrollBar->SetScrollInfo(&cleared, TRUE);
  m_scrollBar->ShowWindow(SW_HIDE);
}

void CTickDerivedOrdersWnd::OnVScroll(UINT code, int position) {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  SCROLLINFO info;
  m_scrollBar->GetScrollInfo(&info, SIF_ALL);
  const int s = info.nPos;
  const int pos = ScrolledPosition(code, info, position);
  // An unchanged position needs neither measuring nor painting.
  if (pos == s) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  // Only values are measured, as scrolling leaves the titles alone. A wider value column moves the
  // titles as well, hence the full repaint after measuring; otherwise the value area is enough.
  if (RecalcWidths(FALSE, TRUE)) {
    Invalidate();
  } else {
    InvalidateRect(&m_valueArea, FALSE);
    UpdateWindow();
  }
}

void CTickDerivedOrdersWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  UINT code = 0;
  if (!ScrollCodeOfKey(ch, code)) return;
  // Keys are turned into the scroll bar's own message, so both go through WindowProc to OnVScroll.
  // Keys without a scroll code are dropped.
  SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(m_scrollBar->GetSafeHwnd()));
}

// ---- Notifications and life cycle --------------------------------------------------------------------------------

void CTickDerivedOrdersWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  // With no key there is nothing to measure, but the values of the former symbol still have to
  // disappear from the screen.
  if (GetStockKey() == nullptr) {
    RepaintOrDefer();
    return;
  }
  if (concerned == 0 || type < kHqsQuote || type > kHqsListQuote) return;
  UpdateScrollBar(kTSScrollData);
  // Titles are measured again only for kHqsQuote; the other accepted types measure values alone.
  // Measuring comes before the repaint so that it finds the new widths.
  RecalcWidths(type == kHqsQuote ? TRUE : FALSE, TRUE);
  RepaintOrDefer();
}

int CTickDerivedOrdersWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The base class must succeed first, since the scroll bar is created as a child of this window.
  // Returning -1 makes window creation fail.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  CColorSet* colours = GetColorSet();
  m_style = colours != nullptr ? colours->GetActiveStyle() : 0;
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kDerivedScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickDerivedOrdersWnd: the scroll bar cannot be made");
    return -1;
  }
  m_scrollBar->SetColorStyle(m_style);
  // Created visible with an empty rectangle, the bar is hidden at once.
  m_scrollBar->ShowWindow(SW_HIDE);
  return 0;
}

void CTickDerivedOrdersWnd::OnActivateChild(int flag) {
  BindKey();
  // A zero flag only refreshes the column set; measuring and repainting are left out.
  if (flag != 0) OnSymbolChanged();
}

void CTickDerivedOrdersWnd::OnSymbolChanged() {
  // The key is bound first because it decides which fields are measured, and the old widths are
  // cleared so that a wide value of the previous symbol does not keep the columns wide.
  BindKey();
  ResetWidths();
  UpdateScrollBar(kTSScrollSymbol);
  Layout();
  RecalcWidths(TRUE, TRUE);
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetColorStyle(m_style);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickDerivedOrdersWnd::OnSettingsChanged() {
  UpdateScrollBar(kTSScrollSettings);
  // A settings change can make texts narrower, which a measurement that only raises would miss
  // without this reset.
  ResetWidths();
  Layout();
  RecalcWidths(TRUE, TRUE);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickDerivedOrdersWnd::OnPaneRefresh() {
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetColorStyle(m_style);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickDerivedOrdersWnd::RedrawNow() {
  ResetWidths();
  UpdateScrollBar(kTSScrollRedraw);
  RecalcWidths(TRUE, TRUE);
  // Measuring uses a memory DC and works without a window; painting does not. UpdateWindow then
  // paints at once instead of waiting for the message queue.
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CTickDerivedOrdersWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps its last rectangles and widths, and only the bar is hidden.
  if (type != SIZE_MINIMIZED && cx != 0 && cy != 0) {
    Layout();
    UpdateScrollBar(kTSScrollSize);
    RecalcWidths(FALSE, TRUE);
  } else if (m_scrollBar->GetSafeHwnd() != nullptr) {
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

LRESULT CTickDerivedOrdersWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The low word is the scroll code and the high word the thumb position; the cast to short
    // keeps a negative position negative.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

// ---- Drawing -----------------------------------------------------------------------------------------------------

void CTickDerivedOrdersWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& /*client*/, const CRect& clip) {
    // The background is filled before the tests below, so an inactive pane is still cleared.
    target->FillSolidRect(clip, colours->GetColor(kTSColorBack));
    CRect meet;
    if (!IsPaneActive() || !meet.IntersectRect(clip, m_inner)) return;
    // Widths come from the very DC that draws, and must be raised before DrawTable asks
    // GetColumnLeft for positions.
    RecalcWidths(TRUE, TRUE, target);
    DrawTable(target, clip);
  });
}

void CTickDerivedOrdersWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  // No measurement happens here, so the table is drawn with the widths of the latest one.
  if (IsPaneActive()) DrawTable(dc, client);
  const CStockKey* key = GetStockKey();
  // The bar is printed only when the value row has a height and fits its area, more than one trade
  // entry exists and the bar has a window.
  if (key == nullptr || m_valueRow.Height() <= 0 || m_valueRow.bottom > m_valueArea.bottom ||
      key->GetTickCurrentIndex(kTickFreqTrade) <= 1 || m_scrollBar->GetSafeHwnd() == nullptr)
    return;
  m_scrollBar->MoveWindow(CRect(client.right - kTSBarWidth, client.top, client.right, client.bottom));
  m_scrollBar->Printing(dc, scale, scale * (client.right - kTSBarWidth), scale * client.top);
}

void CTickDerivedOrdersWnd::DrawTable(CDC* dc, const CRect& clip) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr) return;
  const int count = GetColumnCount();
  CRect meet;
  if (meet.IntersectRect(clip, m_titleRow) && data->GetFontRef(0) != nullptr) {
    CFont* old = dc->SelectObject(&data->GetFontRef(0)->GetFont());
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(colours->GetColor(kTSColorBack));
    dc->SetTextColor(colours->GetColor(kTSColorTitle));
    for (int c = 0; c < count; ++c) {
      const int left = GetColumnLeft(c);
      CRect cell(left, m_titleRow.top, left + m_widths[c], m_titleRow.bottom);
      std::string title = GetFieldTitle(GetColumnField(c));
      // A cell past the row's edge keeps its title ending at the cell's right edge, cut at the row's edge.
      dc->SaveDC();
      // The clip is narrowed for one cell only; SaveDC and RestoreDC around it keep it from
      // cutting the values drawn later.
      dc->IntersectClipRect(m_titleRow);
      FitTextOrDots(dc, title, cell, FALSE);
      dc->DrawText(title, cell, DT_RIGHT | DT_TOP | kDerivedTextFlags);
      dc->RestoreDC(-1);
    }
    dc->SelectObject(old);
  }
  const CStockKey* key = GetStockKey();
  CFontRef digits = data->GetSmallerFontRef(1);
  // Titles are already drawn at this point, so a table without a key shows them with no values
  // below.
  if (key == nullptr || !meet.IntersectRect(clip, m_valueArea) || digits == nullptr) return;
  CFont* old = dc->SelectObject(&digits->GetFont());
  for (int c = 0; c < count; ++c) {
    const int left = GetColumnLeft(c);
    CRect cell(left, m_valueRow.top, left + m_widths[c], m_valueRow.bottom);
    if (!meet.IntersectRect(cell, clip)) continue;
    int textColor = 0, backColor = 0;
    std::string text = GetValueText(GetColumnField(c), textColor, backColor);
    dc->SetBkColor(colours->GetColor(backColor));
    dc->SetTextColor(colours->GetColor(textColor));
    // The value ends at the cell's right edge, its cell as wide as the value measured as it draws.
    cell.left = cell.right - CellTextWidth(dc, digits, text);
    // The cut comes after the left edge is set, so the value loses room on the right: a cell
    // ending at 120 with a value of 30 starts at 90, and in a row ending at 110 it keeps 20.
    // FitTextOrDots then decides on that remaining width.
    cell.right = std::min(cell.right, m_valueRow.right);
    FitTextOrDots(dc, text, cell, TRUE);
    // Only limit prices have a back colour of their own; elsewhere the background is already
    // painted.
    if (backColor != kTSColorBack) dc->FillSolidRect(cell, colours->GetColor(backColor));
    dc->DrawText(text, cell, DT_RIGHT | DT_VCENTER | kDerivedTextFlags);
  }
  dc->SelectObject(old);
}
