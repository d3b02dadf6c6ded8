/*
 * Makes an attribute page follow the tick pane around it. The key and the font size are looked up
 * through the parent window on each call and not stored here, so nothing has to be copied when the
 * pane changes. When the parent is not a tick window, the key is null and the font size falls back
 * to the base's.
 */
#include "web/TickBaseAttrHtmlWnd.h"

#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

CTickChildWnd* CTickBaseAttrHtmlWnd::Host() const { return dynamic_cast<CTickChildWnd*>(GetParent()); }

CTickPaneWnd* CTickBaseAttrHtmlWnd::OwnerPane() const {
  CTickChildWnd* host = Host();
  return host != nullptr ? host->FindOwnerPane() : nullptr;
}

CStockKey* CTickBaseAttrHtmlWnd::GetStockKey() {
  CTickPaneWnd* pane = OwnerPane();
  return pane != nullptr ? pane->GetStockKey() : nullptr;
}

int CTickBaseAttrHtmlWnd::GetFontSize() {
  CTickChildWnd* host = Host();
  CTickModeData* data = host != nullptr ? host->GetModeData() : nullptr;
  return data != nullptr ? data->GetFontSize() : CBaseAttrHtmlWnd::GetFontSize();
}

void CTickBaseAttrHtmlWnd::Render() {
  if (!HasCtrl()) return;
  CBaseAttrHtmlWnd::Render();
  CTickPaneWnd* pane = OwnerPane();
  if (pane != nullptr && pane->IsVisiblePane() && pane->GetActivePane() == pane) pane->SetFocus();
}

void CTickBaseAttrHtmlWnd::RedrawAttr() {
  ReleaseData();
  RenderPage();
}

void CTickBaseAttrHtmlWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect place, host;
  GetWindowRect(&place);
  parent->GetWindowRect(&host);
  // The click moves by the gap between the two windows' screen corners: with lefts of 110 and 100,
  // x 5 becomes 15.
  point.x += place.left - host.left;
  point.y += place.top - host.top;
  parent->PostMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
}
