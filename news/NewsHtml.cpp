/*
 * Walks up the parent chain since the pane need not be the direct parent; with no news pane above,
 * Escape goes to the base.
 */
#include "news/NewsHtml.h"

#include "news/NewsPaneWnd.h"
#include "platform/ui/Messages.h"

BOOL CNewsHtml::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
    for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent()) {
      if (auto* pane = dynamic_cast<CNewsPaneWnd*>(wnd)) {
        pane->FocusChild(CNewsPaneWnd::kFocusHeadlineList);
        pane->SetShowDetailWnd(1);
        return TRUE;
      }
    }
  }
  return CKVHtmlCtrl::PreTranslateMessage(msg);
}
