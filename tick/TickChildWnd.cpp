/*
 * Gives the tick windows their shared base behaviour: finding the pane they sit in, repainting,
 * buffered painting, text measuring and the height of the quote board. Nearly everything starts
 * with a walk up the parent windows to the tick pane, which supplies the symbol key, the mode data
 * with its fonts, and the deferred-repaint state. Data notices end in an invalidate or a pending
 * mark on the pane, and the later paint runs begin, draw and end in that order. The lookups give
 * null while there is no pane, so callers check before use. A small placeholder window at the end
 * draws only its caption.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/TickChildWnd.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/OpaquePaint.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "data/SymbolUtil.h"

// The key is sent, not posted, so the pane has handled it on return. TRUE means only that a pane
// window was there to receive it, not that it used the key.
BOOL CTickChildWnd::ForwardCharToPane(UINT key) {
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return FALSE;
  pane->SendMessage(WM_KEYDOWN, key, 0);
  return TRUE;
}

BOOL CTickChildWnd::IsPaneActive() {
  auto* pane = dynamic_cast<CPaneWnd*>(GetOwnerPane());
  return pane != nullptr && pane->IsReady();
}

// The type and payload are ignored here: a nonzero concerned repaints the whole client area.
void CTickChildWnd::OnDataNotify(int /*type*/, const void* /*payload*/, int concerned) {
  if (concerned != 0 && GetSafeHwnd() != nullptr) Invalidate();
}

void CTickChildWnd::OnActivateChild(int flag) {
  if (flag != 0 && GetSafeHwnd() != nullptr) Invalidate();
}

// UpdateWindow makes the paint happen before this returns; Invalidate alone would leave it to a
// later WM_PAINT.
void CTickChildWnd::RedrawNow() {
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CTickChildWnd::DrawBackground(CDC* dc, int /*scale*/) {
  CRect client;
  FillBackground(dc, &client);
}

// On FALSE the caller's rectangle is left as it was, so it must not be read then. The client
// pointer itself is not checked and must be valid.
BOOL CTickChildWnd::FillBackground(CDC* dc, CRect* client) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return FALSE;
  GetClientRect(client);
  dc->FillSolidRect(*client, colours->GetColor(CLR_BACKGROUND));
  return TRUE;
}

// An empty rectangle is the layout's way to say "no room": the control is hidden and keeps its old
// position. Otherwise it is moved before being shown, so it does not appear at the old place
// first.
void CTickChildWnd::PlaceOrHide(CWnd* control, const CRect& rect) {
  if (control == nullptr || control->GetSafeHwnd() == nullptr) return;
  if (rect.IsRectEmpty()) {
    control->ShowWindow(SW_HIDE);
    return;
  }
  control->MoveWindow(rect);
  control->ShowWindow(SW_SHOW);
}

// The real parent wins once the window exists; the stored owner serves before creation, or when
// there is no parent.
CWnd* CTickChildWnd::GetOwnerPane() const {
  if (GetSafeHwnd() != nullptr && GetParent() != nullptr) return GetParent();
  return m_owner;
}

// Tests the owner itself first and then its ancestors, so a window nested several levels below the
// tick pane still finds it.
CTickPaneWnd* CTickChildWnd::FindOwnerPane() const {
  for (CWnd* wnd = GetOwnerPane(); wnd != nullptr; wnd = wnd->GetParent()) {
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(wnd)) return pane;
  }
  return nullptr;
}

CStockKey* CTickChildWnd::GetStockKey() const {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr ? pane->GetStockKey() : nullptr;
}

CTickModeData* CTickChildWnd::GetModeData() const {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr ? pane->GetTickModeData() : nullptr;
}

unsigned CTickChildWnd::GetToolFlags() const { return kTickChildToolFlags; }

BOOL CTickChildWnd::DispatchChartMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  // The signed macros matter: during a drag outside the window the coordinates can be negative.
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  const UINT flags = static_cast<UINT>(wParam);
  switch (message) {
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return TRUE;
    default: return FALSE;
  }
}

std::string CTickChildWnd::GetKeySymbolName(const CStockKey* key) {
  return key != nullptr ? GetSymbolNameOrId(key->GetSymbolID()) : std::string();
}

// TRUE means that the pane is holding repaints back, which is what RepaintOrDefer needs to know;
// without a pane the answer is FALSE and windows invalidate themselves at once.
BOOL CTickChildWnd::IsParentPaneActive() const {
  const CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr && pane->IsRepaintDeferred() ? TRUE : FALSE;
}

void CTickChildWnd::SetRedrawPending(BOOL pending) {
  if (CTickPaneWnd* pane = FindOwnerPane()) pane->SetRedrawPending(pending);
}

void CTickChildWnd::PaintThroughPaneDC(CDC* dc, const PaneDraw& draw) {
  PaintThroughBuffer(dc, [](int cx, int cy) { return CPaneWnd::GetMemDC(cx, cy, TRUE); }, draw);
}

// The buffer is asked for at client size and uses client coordinates, so draw works the same on
// either DC. If no buffer can be had, draw paints straight to the window DC.
void CTickChildWnd::PaintThroughBuffer(CDC* dc, const PaneBuffer& buffer, const PaneDraw& draw) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CRect clip;
  dc->GetClipBox(&clip);
  CDC* mem = buffer(client.Width(), client.Height());
  if (mem == nullptr) {
    draw(dc, client, clip);
    return;
  }
  // Only the clip box is copied out, so the draw is held to it: a trade's narrow strip costs a strip of pixels,
  // not the whole window drawn into the buffer and thrown away.
  SetPaintsEveryPixel(this);
  // The clip set below, and whatever draw selects into the buffer, last only until RestoreDC, so
  // the next user of the buffer does not inherit a narrowed clip.
  const int saved = mem->SaveDC();
  mem->IntersectClipRect(clip);
  mem->FillSolidRect(clip, RGB(0, 0, 0));
  draw(mem, client, clip);
  mem->RestoreDC(saved);
  dc->BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), mem, clip.left, clip.top, SRCCOPY);
}

void CTickChildWnd::RepaintOrDefer() {
  if (GetSafeHwnd() == nullptr) return;
  if (IsParentPaneActive())
    SetRedrawPending(TRUE);
  else
    Invalidate();
}

// Null has two meanings: the notice does not concern this window, or there is no symbol. In the
// second case the repaint has already been asked for, so the caller can simply return.
CStockKey* CTickChildWnd::NotifiedKey(int concerned) {
  if (concerned == 0) return nullptr;
  CStockKey* key = GetStockKey();
  if (key == nullptr) RepaintOrDefer();
  return key;
}

BOOL CTickChildWnd::StyleBarFromColors(CFlatScrollbar& bar) const {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return FALSE;
  bar.SetColorStyle(colours->GetActiveStyle());
  return TRUE;
}

BOOL CTickChildWnd::CreateListScrollBar(CFlatScrollbar& bar, const char* who) {
  if (!bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kTSScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the scroll bar cannot be made", who);
    return FALSE;
  }
  bar.SetKeepPosWhileTracking(TRUE);
  CColorSet* colours = GetColorSet();
  bar.SetColorStyle(colours != nullptr ? colours->GetActiveStyle() : 0);
  return TRUE;
}

// Calling it again on an existing window succeeds and changes nothing. The control id is index +
// 1, so index 0 gets id 1 rather than 0.
BOOL CTickChildWnd::CreateInPane(CWnd* parent, int index) {
  if (GetSafeHwnd() != nullptr) return TRUE;
  return Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent,
                static_cast<UINT>(index + 1));
}

// Gives -1 without mode data, and then plusOne is not applied; with mode data but no font the
// height counts as 0. Kind 0 is measured on a Chinese character, the other kinds on digits.
int CTickChildWnd::GetFontHeight(CDC* dc, int kind, BOOL smaller, BOOL plusOne) const {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return -1;
  CFontRef font = smaller ? data->GetSmallerFontRef(kind) : data->GetFontRef(kind);
  const int height = font != nullptr ? font->CalcTextSizeCached(dc, kind == 0 ? "國" : "0000000000").cy : 0;
  return height + (plusOne ? 1 : 0);
}

int CTickChildWnd::GetTextWidth(CDC* dc, int kind, const std::string& text, BOOL smaller) const {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return kTickTextWidthWithoutSettings;
  CFontRef font = smaller ? data->GetSmallerFontRef(kind) : data->GetFontRef(kind);
  if (font == nullptr || text.empty()) return 0;
  return font->CalcTextSizeCached(dc, text).cx;
}

// Failures give -1, but text keeps what was read, which lets CalcTextMetrics tell an attribute
// without V1 from an absent one. A V1 that does not start with a number gives 0, not -1.
int CTickChildWnd::GetExtendAttrV1(int number, const CStockKey* key, std::string& text) {
  text.clear();
  if (key == nullptr || key->GetExtendAttr(number, text) == kMissingInt || text.empty()) return -1;
  std::map<std::string, std::string> items;
  if (!CStockKey::ParseExtAttr(text, items)) return -1;
  const auto v1 = items.find("V1");
  if (v1 == items.end() || v1->second.empty()) return -1;
  return static_cast<int>(std::strtol(v1->second.c_str(), nullptr, 10));
}

// Returns the board's height in pixels: h is a row tall enough for both fonts, d a row of the kind
// 1 font alone. For type 1 with five levels, exchange row count e = 1, f = 1, h = 20 and d = 16,
// it is (1 + 1 + 9) * 20 + 5 * 16 + 5 = 305.
int CTickChildWnd::CalcTextMetrics(CDC* dc) {
  const int h = std::max(GetFontHeight(dc, 1, FALSE, TRUE), GetFontHeight(dc, 0, FALSE, TRUE));
  const int d = GetFontHeight(dc, 1, FALSE, TRUE);
  CStockKey* key = GetStockKey();
  if (key == nullptr) return kTickMetricsWithoutKey;
  const int type = key->GetAttr().GetSymbolType();
  // The levels the board shows (extended attribute 8): five when the symbol has no such attribute; types 1 and
  // 16 tell an attribute without a number (-1) from a missing one, the others take five for both.
  std::string text;
  int n = GetExtendAttrV1(kTickExtAttrLevels, key, text);
  if (n == -1 && (text.empty() || (type != 1 && type != 16))) n = kTickDefaultLevelRows;
  if (type == 1 || type == 16) {
    // This call overwrites text, so the test on the levels attribute above has to come first.
    const int f = GetExtendAttrV1(kTickExtAttrNoBar, key, text) != 1 || text.empty() ? 1 : 0;
    const int e = key->GetAttr().GetExchID() == kTickHongKongExchange ? 2 : 1;
    const bool priceOnly = key->GetAttr().GetID() == LoadString(kTickStrPriceOnlySymbol);
    const int base = type == 1 ? 9 : 8;
    switch (n) {
      case -1: return (e + base) * h + 5;
      case 0: return (e + base - 1) * h + 5;
      // Both types come to e + base + 1 rows, one fewer for the price-only symbol; the single
      // level is counted as a full h row and f plays no part.
      case 1: return (type == 1 ? e + 9 + (priceOnly ? 0 : 1) : e + 9 - (priceOnly ? 1 : 0)) * h + 5;
      default: return (f + e + base) * h + n * d + 5;
    }
  }
  switch (type) {
    case 2: return 15 * h + 5;
    case 3: case 4: case 11: return 13 * h + 5;
    case 6: case 9: return n * d + 4 + (GetExtendAttrV1(kTickExtAttrNoQuote, key, text) != 1 ? 9 : 6) * h + 5;
    case 7: case 10: case 14: case 19: return 4 * h + 5;
    case 8: return 7 * h + 5;
    // Thirteen and a half rows: multiplying before the integer division keeps the half, so h = 15
    // gives 202 + 5 = 207.
    case 12: return h * 27 / 2 + 5;
    case 13: return 9 * h + 9;
    case 15: return (key->GetAttr().GetSubType() != 1 ? 6 : 13) * h + 5;
    case 17: return 8 * h + 5;
    case 18: return 9 * h + 5;
    case 26: return 6 * h + 5;
    case 27: return 12 * h + 5;
    default: return 5 * h + 5;
  }
}

// Null until the window exists, so drawing and styling code must carry a fallback or give up.
CColorSet* CTickChildWnd::GetColorSet() const {
  return GetSafeHwnd() != nullptr ? GetWndColorSet(this) : nullptr;
}

// Only layout 1 can refuse: there the pane resolves the chosen subchart kind, and if it comes back
// as a different one, the choice is not available.
BOOL CTickChildWnd::IsSubchartAvailable() const {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return FALSE;
  if (data->GetLayout() != 1) return TRUE;
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane == nullptr) return FALSE;
  return pane->ResolveSelectedKind(data->GetSubchart(), 1) == data->GetSubchart() ? TRUE : FALSE;
}

BOOL CTickChildWnd::IsEndOfDayState() const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  const int exchange = key->GetAttr().GetExchID();
  const int status = key->GetField(kFieldExchAuth);
  return CExchAuthUtil::IsEOD(exchange, status) || CExchAuthUtil::IsTWClose(exchange, status) ? TRUE : FALSE;
}

void CTickChildWnd::OnPaint(CDC& dc) {
  OnPaintBegin(&dc);
  OnDraw(&dc);
  OnPaintEnd(&dc);
}

std::string CTickKindPlaceholderWnd::GetCaption() const {
  // The caption's string id is the base plus the kind, so the string resources must stay in the
  // order of the kinds.
  return LoadString(kTickKindNameBase + static_cast<UINT>(m_kind));
}

void CTickKindPlaceholderWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  CColorSet* colours = GetColorSet();
  dc->FillSolidRect(rect, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours != nullptr ? colours->GetColor(CLR_TEXT) : RGB(255, 255, 255));
  dc->DrawText(GetCaption(), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
