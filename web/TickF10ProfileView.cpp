/*
 * Shows a profile page for the tick pane around it, with symbol, list, fonts and visibility read
 * from that pane in overrides of the base view. The pane is searched for on each call and not
 * stored, so outside a pane these overrides return FALSE or null. LoadPaneProfile and
 * ReleaseProfileFocus work as a pair, switching on and off whether the control takes the focus.
 * Some keys and the page's focus notice are passed back to the tick windows.
 */
#include "web/TickF10ProfileView.h"

#include <string>

#include "config/FontSize.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "tick/TickModeData.h"
#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"
#include "tick/TickPaneWnd.h"

int CTickF10ProfileView::OnCreate(LPCREATESTRUCT createStruct) {
  if (CF10ProfileView::OnCreate(createStruct) == -1) return -1;
  // The tick window makes the view when the pane first shows it: the first page follows at once.
  LoadProfile();
  return 0;
}

CTickPaneWnd* CTickF10ProfileView::GetTickPane() const {
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(parent)) return pane;
  return nullptr;
}

BOOL CTickF10ProfileView::GetPaneTarget(std::string* symbol, std::string* list) const {
  CTickPaneWnd* pane = GetTickPane();
  if (pane == nullptr || symbol == nullptr || list == nullptr) return FALSE;
  symbol->clear();
  list->clear();
  if (!GetSymbolReadID(pane, *symbol)) return FALSE;
  // Only the symbol decides the result; the list is fetched after it and its outcome is not
  // tested.
  pane->GetListIDString(*list);
  return TRUE;
}

BOOL CTickF10ProfileView::IsPaneShown() const {
  CTickPaneWnd* pane = GetTickPane();
  return pane != nullptr && pane->IsVisiblePane() ? TRUE : FALSE;
}

BOOL CTickF10ProfileView::GetPaneFonts(CFontSize& fonts) const {
  CTickPaneWnd* pane = GetTickPane();
  CTickModeData* data = pane != nullptr ? pane->GetTickModeData() : nullptr;
  // Without settings the caller's fonts stay untouched.
  if (data == nullptr) return FALSE;
  fonts.SetSize(data->GetFontSize());
  fonts.SetTextFace(data->GetTextFontFace());
  fonts.SetDigitFace(data->GetDigitFontFace());
  return TRUE;
}

CWnd* CTickF10ProfileView::GetFocusOwner() const { return GetTickPane(); }

BOOL CTickF10ProfileView::IsPaneKey(UINT key) { return key == VK_BACK || key == VK_SPACE || key == VK_UP ? TRUE : FALSE; }

BOOL CTickF10ProfileView::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && IsPaneKey(static_cast<UINT>(msg->wParam))) {
    // Only the direct parent is tried here, unlike the walk in GetTickPane. The host's answer
    // decides whether the key is used up; with another parent the base handles it.
    if (auto* host = dynamic_cast<CTickChildWnd*>(GetParent()))
      return host->ForwardCharToPane(static_cast<UINT>(msg->wParam));
  }
  return CF10ProfileView::PreTranslateMessage(msg);
}

LRESULT CTickF10ProfileView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    if (CKVHtmlCtrl* ctrl = GetHtmlCtrl()) ctrl->SendMessage(WM_VSCROLL, LOWORD(wParam), 0);
    return 0;
  }
  if (message == WM_HTMLCTRL_SETFOCUS) {
    if (CTickPaneWnd* pane = GetTickPane()) pane->ActivateFrame();
    return 1;
  }
  return CF10ProfileView::WindowProc(message, wParam, lParam);
}

void CTickF10ProfileView::LoadPaneProfile() {
  // Focus is allowed before the load starts, undoing an earlier ReleaseProfileFocus.
  if (CKVHtmlCtrl* ctrl = GetHtmlCtrl()) ctrl->SetTakeFocus(TRUE);
  LoadProfile();
}

void CTickF10ProfileView::ReleaseProfileFocus() {
  CKVHtmlCtrl* ctrl = GetHtmlCtrl();
  if (ctrl == nullptr) return;
  ctrl->SetTakeFocus(FALSE);
}
