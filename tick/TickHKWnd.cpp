/*
 * Places the Hong Kong page in the tick pane by owning a module view that fills the client area,
 * and passes the pane's events on to it. Activation builds a fresh view, hands it the address of
 * m_symbol and only then runs its initial update; a later symbol change rewrites m_symbol before
 * the view is told. The view is absent until the first activation and again after destruction, so
 * forwarding first tests both the pointer and its window handle. Mouse presses and focus go the
 * other way, up to the pane.
 */
#include "tick/TickHKWnd.h"

#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace tickhk {

// The K-line module chart, known by name until its class is in the terminal.
constexpr const char* kKLineModuleClass = "CTickKHKModuleWnd";
// WM_PANE_CHILD_CMD's value that makes a window the pane's tool host.
constexpr LPARAM kChildCmdHostTools = 1;

}  // namespace tickhk

CTickHKWnd::CTickHKWnd() = default;

CTickHKWnd::~CTickHKWnd() = default;

// Without a stock key m_symbol is left as it was, so the last symbol taken stays in place.
BOOL CTickHKWnd::TakeSymbol() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  m_symbol = key->GetAttr();
  return TRUE;
}

void CTickHKWnd::RefreshSymbol() {
  if (!TakeSymbol()) return;
  CTickPaneWnd* pane = FindOwnerPane();
  // A refresh of a hidden pane or of one in an inactive frame updates the symbol but leaves the
  // keyboard focus where it is.
  if (pane == nullptr || !pane->IsWindowVisible()) return;
  if (CPaneFrame* frame = pane->GetPaneFrame(); frame != nullptr && frame->IsActiveFrame()) pane->SetFocus();
}

void CTickHKWnd::DestroyModuleView() {
  if (m_view == nullptr) return;
  // The module pointers are read from the page, so the pane has to forget them before the view and
  // its page are destroyed; afterwards there would be no page left to ask.
  if (CTickPaneWnd* pane = FindOwnerPane())
    if (CHKPageWnd* page = m_view->GetPage())
      for (int child = 0; child < CHKPageWnd::kModuleCount; ++child) pane->ForgetToolHost(page->GetModule(child));
  // The window is destroyed while its C++ object still exists, and only then is the object
  // released.
  if (m_view->GetSafeHwnd() != nullptr) m_view->DestroyWindow();
  m_view.reset();
  m_created = FALSE;
}

BOOL CTickHKWnd::CreateModuleView() {
  DestroyModuleView();
  CRect client;
  GetClientRect(&client);
  auto view = std::make_unique<CHKModuleViewWnd>();
  view->SetHeldByHost();
  if (!view->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client, this,
                    kModuleViewId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHKWnd::CreateModuleView(): the Hong Kong page cannot be made");
    // The old view went at the top of this method, so a failure leaves m_view null and m_created
    // FALSE. A window made halfway is destroyed before the local pointer frees its object.
    if (view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    return FALSE;
  }
  m_view = std::move(view);
  // m_symbol must be filled before its address goes to the view, and the view needs its symbol
  // before the initial update.
  RefreshSymbol();
  m_view->SetSymbol(&m_symbol);
  m_view->InitialUpdate();
  m_created = TRUE;
  return TRUE;
}

void CTickHKWnd::OnSymbolChanged() {
  if (!TakeSymbol() || m_view == nullptr || m_view->GetSafeHwnd() == nullptr) return;
  m_view->SetSymbol(&m_symbol);
  // The message carries a bare pointer to the ID's characters. SendMessage returns only after the
  // view has handled it, so the pointer need not outlive this statement; a posted message would.
  m_view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(m_symbol.GetID().c_str()), 0);
}

void CTickHKWnd::OnSettingsChanged() {
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->ApplyFontSettings();
}

void CTickHKWnd::OnPaneRefresh() {
  RefreshSymbol();
  Invalidate();
}

void CTickHKWnd::RedrawNow() {
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->RefreshAll();
}

void CTickHKWnd::OnActivateChild(int flag) {
  // 1 rebuilds the view and 0 ends a running tool; other values do nothing.
  if (flag == 1) {
    CreateModuleView();
    Invalidate();
    return;
  }
  if (flag != 0) return;
  // Leaving the pane's place ends a drawing tool under way on a Hong Kong module chart.
  CTickPaneWnd* pane = FindOwnerPane();
  CToolPaneBase* tools = pane != nullptr ? pane->GetToolPane() : nullptr;
  if (tools == nullptr) return;
  auto* wnd = dynamic_cast<CWnd*>(tools);
  if (wnd == nullptr || (!wnd->IsKindOf(RUNTIME_CLASS(CTickChartHKModuleWnd)) && !wnd->IsKindOf(tickhk::kKLineModuleClass)))
    return;
  if (CToolMgr* manager = pane->GetToolMgr()) manager->EndCurTool(tools);
}

void CTickHKWnd::OnToolLayerActivate(BOOL active) {
  CHKPageWnd* page = m_view != nullptr ? m_view->GetPage() : nullptr;
  if (active == FALSE || page == nullptr || page->GetSafeHwnd() == nullptr) return;
  page->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, static_cast<LPARAM>(active));
}

void CTickHKWnd::DrawBackground(CDC* dc, int /*scale*/) {
  if (dc == nullptr || GetModeData() == nullptr || GetColorSet() == nullptr) return;
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->PrintTo(dc);
}

void CTickHKWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // While minimized or without area the view keeps its last rectangle.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->MoveWindow(CRect(0, 0, cx, cy));
}

void CTickHKWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (CWnd* pane = GetOwnerPane(); pane != nullptr && pane->GetSafeHwnd() != nullptr) {
    // The point goes through screen coordinates into the pane's own: with this window 30 pixels
    // below the pane's top, a press at (10, 20) reaches the pane as (10, 50). It is posted, so the
    // pane handles it after this handler has returned.
    CPoint at = point;
    ClientToScreen(GetSafeHwnd(), &at);
    ScreenToClient(pane->GetSafeHwnd(), &at);
    pane->PostMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
  }
  CTickChildWnd::OnLButtonDown(flags, point);
}

void CTickHKWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  if (m_view != nullptr && m_view->GetSafeHwnd() != nullptr) m_view->SendMessage(WM_KEYDOWN, ch, 0);
}

void CTickHKWnd::OnSetFocus(CWnd* /*oldWnd*/) {
  if (CWnd* pane = GetOwnerPane(); pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SetFocus();
}

void CTickHKWnd::OnDestroy() {
  DestroyModuleView();
  CTickChildWnd::OnDestroy();
}

LRESULT CTickHKWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The command is answered with 0 whatever its value and does not reach the base class.
  if (message == WM_PANE_CHILD_CMD) {
    CTickPaneWnd* pane = FindOwnerPane();
    if (lParam == tickhk::kChildCmdHostTools && pane != nullptr && pane->GetToolPane() != nullptr) pane->SetToolHostChild(this);
    return 0;
  }
  if (message == WM_SHOWWINDOW) {
    CTickPaneWnd* pane = FindOwnerPane();
    CHKPageWnd* page = m_view != nullptr ? m_view->GetPage() : nullptr;
    CToolPaneBase* tools = pane != nullptr ? pane->GetToolPane() : nullptr;
    // The page's chart is the pane's tool window: it is what shows or hides its tools with this window.
    if (tools != nullptr && page != nullptr && tools == page->GetToolPane())
      pane->OnChildShowTools(dynamic_cast<CTickChildWnd*>(tools), wParam != 0 ? TRUE : FALSE);
  }
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
