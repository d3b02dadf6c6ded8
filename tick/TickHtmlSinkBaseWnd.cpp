/*
 * Lends the pane's one HTML view to the tick window being shown. OnActivateChild with a nonzero
 * flag makes the view a child of this window, picks the page number and then announces the symbol;
 * a zero flag or the window's destruction sends the view back through ReturnSink. In between,
 * symbol changes, data notices, fonts, sizes and keys are handed on only while HoldsSink finds the
 * view parented here, so a window that has lost it stays quiet.
 */
#include "tick/TickHtmlSinkBaseWnd.h"

#include <string>

#include "controls/PaneNotifyMessages.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

struct SubModePage {
  int kind;
  int page;
};
// Searched from the front by GetTickSubMode, so the order carries no meaning, but a kind must
// stand here to have a page: kind 14 gives page 41, while kind 12 is not listed and gives 0.
constexpr SubModePage kSubModePages[] = {{10, 3},  {11, 4},  {14, 41}, {15, 5},  {16, 7},  {17, 8},  {20, 10},
                                         {22, 11}, {23, 12}, {24, 13}, {25, 14}, {29, 39}, {32, 19}, {33, 20},
                                         {34, 18}, {35, 21}, {36, 40}, {41, 45}, {44, 46}, {48, 55}};

}  // namespace

int CTickHtmlSinkBaseWnd::GetTickSubMode(int kind) {
  for (const SubModePage& entry : kSubModePages)
    if (entry.kind == kind) return entry.page;
  return 0;
}

// Null is accepted and simply leaves the window without a sink. GetSink calls this only when the
// pane's pointer differs from the stored one, so the colour-set name is not renewed at each query.
void CTickHtmlSinkBaseWnd::AttachSink(ITickHtmlSink* sink) {
  m_sink = sink;
  if (m_sink != nullptr) m_sink->UpdateSinkColorSetName();
}

ITickHtmlSink* CTickHtmlSinkBaseWnd::GetSink() {
  // Asked each time: the pane makes its sink again should it ever be gone.
  if (CTickPaneWnd* pane = FindOwnerPane()) {
    ITickHtmlSink* sink = pane->GetHtmlSink();
    if (sink != m_sink) AttachSink(sink);
  }
  return m_sink;
}

int CTickHtmlSinkBaseWnd::GetSubwindowKind() const {
  CTickPaneWnd* pane = FindOwnerPane();
  const CTickModeData* data = GetModeData();
  if (pane == nullptr || data == nullptr) return 0;
  const int kind = data->GetSubchart();
  return pane->FindKindTab(kind) != -1 ? kind : pane->GetDefaultKind(data->GetLayout());
}

// Holding is read from the real window parent rather than from a flag. As soon as another window
// takes the view with SetParent, this one answers FALSE, stops forwarding, and cannot pull the
// view away from its new holder in ReturnSink.
BOOL CTickHtmlSinkBaseWnd::HoldsSink() const {
  if (m_sink == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  CWnd* sink = m_sink->GetSinkWnd();
  return sink != nullptr && sink->GetSafeHwnd() != nullptr && sink->GetParent() == this ? TRUE : FALSE;
}

std::string CTickHtmlSinkBaseWnd::GetLoadedPage() const {
  return HoldsSink() ? m_sink->GetLoadedPage() : std::string();
}

// May be called repeatedly: after the first return the view's parent is no longer this window, so
// the call from OnDestroy after a deactivation does nothing.
void CTickHtmlSinkBaseWnd::ReturnSink() {
  if (!HoldsSink()) return;
  // Back to the pane, hidden, with the focus rule it had, its page's live data ended.
  m_sink->ReleaseSinkPageData();
  m_sink->SetControlNoFocus(m_savedNoFocus);
  CWnd* sink = m_sink->GetSinkWnd();
  sink->ShowWindow(SW_HIDE);
  sink->SetParent(FindOwnerPane());
}

void CTickHtmlSinkBaseWnd::OnDestroy() {
  // Windows sends WM_DESTROY to a parent before it destroys the children, so moving the view out
  // at this point still saves it.
  ReturnSink();
  CTickKindPlaceholderWnd::OnDestroy();
}

void CTickHtmlSinkBaseWnd::OnActivateChild(int flag) {
  if (flag == 0) {
    ReturnSink();
    return;
  }
  ITickHtmlSink* sink = GetSink();
  CWnd* window = sink != nullptr ? sink->GetSinkWnd() : nullptr;
  if (window == nullptr || window->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr) return;
  window->SetParent(this);
  m_savedNoFocus = sink->GetControlNoFocus();
  // Takes the former holder's page out of the view before the new one is asked for.
  if (CKVHtmlCtrl* ctrl = sink->GetSinkCtrl()) ctrl->Navigate2("about:blank");
  // The page of the kind in force; a window the layout shows beside another kind keeps its own kind's page.
  int page = GetTickSubMode(GetSubwindowKind());
  // With kind 12 in force, which has no page, a window of kind 20 falls back to page 10. If
  // neither kind has one, 0 is passed on.
  if (page == 0 && GetTickSubMode(GetKind()) != 0) page = GetTickSubMode(GetKind());
  sink->SetTickSubMode(page);
  CRect client;
  GetClientRect(&client);
  window->MoveWindow(0, 0, client.Width(), client.Height());
  window->ShowWindow(SW_SHOW);
  // Comes last because it forwards only once the view is parented here, and the sink must know its
  // page number before it hears of the symbol.
  OnSymbolChanged();
}

void CTickHtmlSinkBaseWnd::OnSymbolChanged() {
  if (HoldsSink()) m_sink->GetSinkWnd()->SendMessage(WM_PANE_SYMBOL, 0, 0);
}

// Sent rather than posted: the payload travels as a bare pointer, which need only stay valid until
// the call returns.
void CTickHtmlSinkBaseWnd::OnDataNotify(int type, const void* payload, int /*concerned*/) {
  // The page's quotes, ticks and HTML data items are the sink's; the pane tells every window of every notice.
  if (HoldsSink())
    m_sink->GetSinkWnd()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type),
                                      reinterpret_cast<LPARAM>(payload));
}

void CTickHtmlSinkBaseWnd::OnSettingsChanged() {
  if (HoldsSink()) m_sink->ApplyPaneFont();
}

// Posted, as in RedrawNow, since no pointer goes along and the caller need not wait for the page.
void CTickHtmlSinkBaseWnd::OnPaneRefresh() {
  if (HoldsSink()) m_sink->GetSinkWnd()->PostMessage(WM_PANE_COLORS_CHANGED, 0, 0);
}

void CTickHtmlSinkBaseWnd::RedrawNow() {
  if (HoldsSink()) m_sink->GetSinkWnd()->PostMessage(WM_PANE_RELOAD, 0, 0);
}

void CTickHtmlSinkBaseWnd::DrawBackground(CDC* dc, int scale) {
  if (dc != nullptr && HoldsSink()) {
    m_sink->DrawContent(dc, scale);
    return;
  }
  CTickKindPlaceholderWnd::DrawBackground(dc, scale);
}

void CTickHtmlSinkBaseWnd::OnSize(UINT type, int cx, int cy) {
  CTickKindPlaceholderWnd::OnSize(type, cx, cy);
  // A minimized or empty window leaves the view at its last size.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !HoldsSink()) return;
  m_sink->GetSinkWnd()->MoveWindow(0, 0, cx, cy);
}

void CTickHtmlSinkBaseWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  CKVHtmlCtrl* ctrl = HoldsSink() ? m_sink->GetSinkCtrl() : nullptr;
  if (ctrl == nullptr || ctrl->GetSafeHwnd() == nullptr) {
    CTickKindPlaceholderWnd::OnKeyDown(ch, repeat, flags);
    return;
  }
  // A key pressed over the page lets the page take the focus from now on.
  if (m_savedNoFocus) ctrl->SetNoFocus(FALSE);
  UINT code = 0;
  // A key with a scroll code scrolls the page and is not posted as well, so it cannot act twice.
  if (CKVHtmlCtrl::KeyScrollCode(ch, &code)) {
    ctrl->ScrollPage(code);
    return;
  }
  ctrl->PostMessage(WM_KEYDOWN, ch, 0);
}

LRESULT CTickHtmlSinkBaseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL && HoldsSink()) {
    // Passes on only the scroll code in the low word; the thumb position and the scroll bar's
    // handle are dropped.
    m_sink->GetSinkWnd()->SendMessage(WM_VSCROLL, LOWORD(wParam), 0);
    return 0;
  }
  if (message == WM_HTMLCTRL_SETFOCUS) {
    // The page took the focus: its pane becomes the page's active one.
    if (CTickPaneWnd* pane = FindOwnerPane()) pane->ActivateFrame();
    return TRUE;
  }
  return CTickKindPlaceholderWnd::WindowProc(message, wParam, lParam);
}
