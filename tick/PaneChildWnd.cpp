/*
 * Lets one window class work under two kinds of host by walking up the parents at each question
 * instead of storing the host. FindHost does that walk for the key, settings, drawing context and
 * colours, so each of these can come back null when no host is found. Clicks and the cursor share
 * HandleItemClick, which takes the item from the virtual GetItemAt and offers it to the first host
 * that handles orders. IsDepthNoticeChange decides from a notice's type and the symbol's type
 * whether a repaint is due.
 */
#include "tick/PaneChildWnd.h"

#include <cstdint>

#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"

namespace {

// The series kept fresh for an index's and a book symbol's depth and values, none for the others.
constexpr int kNoTickFreq = -1, kIndexTickFreq = 5, kBookTickFreq = kQuoteFreqInfo;
// An information-data notice names its kind in its first 16-bit word: the book of type 12, the lines of type 27.
constexpr uint16_t kBookNoticeBook = 1, kBookNoticeDepth = 5;

}  // namespace

// Before the window is created there is no parent to ask, so the stored owner stands in and the
// host lookups already work.
CWnd* CPaneChildWnd::GetOwnerPane() const {
  if (GetSafeHwnd() != nullptr && GetParent() != nullptr) return GetParent();
  return m_pOwnerWnd != nullptr ? m_pOwnerWnd : CTickChildWnd::GetOwnerPane();
}

// The nearest host wins, and the walk starts at the owner itself, not above it.
CPaneChildWnd::Host CPaneChildWnd::FindHost() const {
  for (CWnd* wnd = GetOwnerPane(); wnd != nullptr; wnd = wnd->GetParent()) {
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(wnd)) return {pane, nullptr};
    if (auto* mini = dynamic_cast<IMiniTradeQuoteHost*>(wnd)) return {nullptr, mini};
  }
  return {};
}

CStockKey* CPaneChildWnd::GetStockKey() const {
  const Host host = FindHost();
  if (host.tick != nullptr) return host.tick->GetStockKey();
  return host.miniTrade != nullptr ? host.miniTrade->GetStockKey() : nullptr;
}

CTickModeData* CPaneChildWnd::GetModeData() const {
  const Host host = FindHost();
  if (host.tick != nullptr) return host.tick->GetTickModeData();
  return host.miniTrade != nullptr ? host.miniTrade->GetModeData() : nullptr;
}

CDC* CPaneChildWnd::GetPaneDC(int cx, int cy, BOOL flag) const {
  const Host host = FindHost();
  if (host.tick != nullptr) return CPaneWnd::GetMemDC(cx, cy, flag);
  return host.miniTrade != nullptr ? host.miniTrade->GetPaneDC(cx, cy, flag) : nullptr;
}

CColorSet* CPaneChildWnd::GetColorSet() const {
  const Host host = FindHost();
  if (host.tick != nullptr) return GetWndColorSet(host.tick);
  return host.miniTrade != nullptr ? host.miniTrade->GetColorSet() : nullptr;
}

CTickPaneWnd* CPaneChildWnd::FindOwnerPane(CWnd** child) const {
  CWnd* below = const_cast<CPaneChildWnd*>(this);
  // Starts from the real parent, not from GetOwnerPane, so an owner that was merely set is not
  // considered. below trails wnd by one step; *child is left untouched when no pane is found.
  for (CWnd* wnd = below->GetParent(); wnd != nullptr; below = wnd, wnd = wnd->GetParent()) {
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(wnd)) {
      if (child != nullptr) *child = below;
      return pane;
    }
  }
  return nullptr;
}

CTickPaneWnd* CPaneChildWnd::GetOwningTickPane() const { return FindOwnerPane(nullptr); }

// Unlike FindHost, this walk does not stop at a mini-trade window, and unlike FindOwnerPane it
// starts at the owner.
BOOL CPaneChildWnd::IsInTickPane() const {
  for (CWnd* wnd = GetOwnerPane(); wnd != nullptr; wnd = wnd->GetParent()) {
    if (dynamic_cast<CTickPaneWnd*>(wnd) != nullptr) return TRUE;
  }
  return FALSE;
}

BOOL CPaneChildWnd::HandleItemClick(CPoint point, BOOL queryOnly) {
  // Item, key and host are checked in the same way for a query and a real click, so the hand
  // cursor and the double click follow the same path.
  const PaneChildItem item = GetItemAt(point);
  if (!item.found) return FALSE;
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  for (CWnd* wnd = GetOwnerPane(); wnd != nullptr; wnd = wnd->GetParent()) {
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(wnd)) {
      // The split page's stepping state asks for kind 2; it has no page view of its own here yet, so every
      // tick pane hands over with kind -1.
      const int kind = -1;
      IPaneMainFrame* frame = GetPaneMainFrame(pane);
      // A refusal ends the search; windows further up are not tried.
      if (frame == nullptr || !frame->SendPriceToOrderPane(key, item.field, queryOnly, kind)) return FALSE;
      if (queryOnly) return TRUE;
      // Reached only after a real hand-over, so moving the mouse never changes linked panes. The
      // direct owner has to be a pane itself, otherwise nothing is synchronised.
      if (auto* owner = dynamic_cast<CPaneWnd*>(GetOwnerPane())) owner->SyncSymbol(key->GetAttr().GetID());
      return TRUE;
    }
    if (auto* entry = dynamic_cast<IMiniTradeOrderEntryHost*>(wnd)) {
      return entry->SendToOrderEntry(key, item.field, queryOnly);
    }
  }
  return FALSE;
}

PaneChildItem CPaneChildWnd::FindFieldArea(const std::vector<PaneFieldArea>& areas, CPoint point) {
  for (const PaneFieldArea& area : areas)
    if (area.rect.PtInRect(point)) return {TRUE, area.field};
  // The field number 1 has no meaning without a hit; callers test found first.
  return {FALSE, 1};
}

void CPaneChildWnd::ReloadQuoteAndRepaint() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  key->UpdateTick(kTickFreqTrade, 0, 0);
  key->UpdateQuote();
  Invalidate();
}

void CPaneChildWnd::PaintThroughHostDC(CDC* dc, const PaneDraw& draw) {
  // The host is looked up when the buffer is asked for, so each paint uses the context of the
  // current host.
  PaintThroughBuffer(dc, [this](int cx, int cy) { return GetPaneDC(cx, cy, TRUE); }, draw);
}

LRESULT CPaneChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The tool base's drawing-tool handling of these is skipped: these windows keep no tools.
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_SETCURSOR:
      // Calling CWnd directly steps over CTickChildWnd and the tool base.
      return CWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_SYNC_SYMBOL:
      // The message ends here and does not reach the base class.
      return 0;
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}

int CPaneChildWnd::GetDepthTickKind() const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return kNoTickFreq;
  switch (key->GetAttr().GetSymbolType()) {
    case 2: case 3: case 4: case 11: case 15: return kIndexTickFreq;
    case 12: case 27: return kBookTickFreq;
    default: return kNoTickFreq;
  }
}

bool CPaneChildWnd::IsDepthNoticeChange(int type, const void* payload) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return false;
  const int freq = GetDepthTickKind();
  // The series is updated before its flag is tested, so the answer reflects the fresh state.
  // Symbols without a series of their own are judged by trades and quote alone.
  auto updated = [&] {
    if (freq != kNoTickFreq) key->UpdateTick(freq, 0, 0);
    return key->IsTickUpdated(kTickFreqTrade) || key->IsQuoteUpdated() ||
           (freq != kNoTickFreq && key->IsTickUpdated(freq));
  };
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
      // The symbol (or the table) came anew: its own series is read again; the symbol change repaints.
      if (freq != kNoTickFreq) key->UpdateTick(freq, 0, 0);
      return false;
    case kHqsQuote:
      return true;
    case kHqsQuoteOrTick:
    case kHqsTick:
      // Without a series of its own the symbol repaints on each of these notices; otherwise
      // something must have been updated.
      return freq == kNoTickFreq || updated();
    case kHqsListQuote:
      return updated();
    case kTickNotifyInfoData: {
      // A book notice of the kind the symbol's type shows.
      if (payload == nullptr) return false;
      // The payload must hold at least one 16-bit word.
      const uint16_t kind = *static_cast<const uint16_t*>(payload);
      const int symbolType = key->GetAttr().GetSymbolType();
      // Both halves must match: kind 1 for a type 27 symbol is no change.
      return (kind == kBookNoticeBook && symbolType == 12) || (kind == kBookNoticeDepth && symbolType == 27);
    }
    default:
      return false;
  }
}

BOOL CPaneChildWnd::SetItemCursor() {
  CPoint point;
  // The cursor position is in screen coordinates and the item areas are in client ones, hence the
  // conversion before the query.
  if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point) && HandleItemClick(point, TRUE)) {
    SetCursor(LoadCursor(nullptr, IDC_HAND));
    return TRUE;
  }
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  // FALSE lets the caller pass the message on, although the arrow is already set.
  return FALSE;
}
