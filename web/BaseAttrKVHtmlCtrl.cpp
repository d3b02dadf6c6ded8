/*
 * Lets a left click on the page select the tick pane around it before the base control handles the
 * message; under any other parent the click goes straight to the base.
 */
#include "web/BaseAttrKVHtmlCtrl.h"

#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"
#include "tick/TickPaneWnd.h"
#include "web/TickBaseAttrHtmlWnd.h"

BOOL CBaseAttrKVHtmlCtrl::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_LBUTTONDOWN) {
    if (auto* holder = dynamic_cast<CTickBaseAttrHtmlWnd*>(GetParent())) {
      auto* child = dynamic_cast<CTickChildWnd*>(holder->GetParent());
      CTickPaneWnd* pane = child != nullptr ? child->FindOwnerPane() : nullptr;
      if (pane != nullptr) pane->ActivateFrame();
    }
  }
  return CKVHtmlCtrl::PreTranslateMessage(msg);
}
