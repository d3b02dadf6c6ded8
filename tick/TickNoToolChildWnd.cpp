#include "tick/TickNoToolChildWnd.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "tick/TickConstants.h"
#include "tick/TickPaneWnd.h"

BOOL CTickNoToolChildWnd::EndPaneToolOperation() { return EndToolOperationOf(*this); }

void CTickNoToolChildWnd::DrawTabFrame(CDC* dc, const CRect& rect) { DrawTabFrameOf(*this, dc, rect); }

BOOL CTickNoToolChildWnd::EndToolOperationOf(const CTickChildWnd& window) {
  CTickPaneWnd* owner = window.FindOwnerPane();
  if (owner == nullptr) return FALSE;
  // Inside a Hong Kong page that sits in a tick pane, the click belongs to that outer pane.
  CPaneWnd* target = owner;
  CWnd* wnd = owner->GetParent();
  if (wnd != nullptr && wnd->IsKindOf(kTickHKModuleViewClass)) wnd = wnd->GetParent();
  if (wnd != nullptr && wnd->IsKindOf(kTickHKPageClass)) wnd = wnd->GetParent();
  if (auto* outer = dynamic_cast<CTickPaneWnd*>(wnd); outer != nullptr && outer->GetSafeHwnd() != nullptr)
    target = outer;
  if (CToolPaneBase* tools = target->GetToolPane()) {
    tools->ReleaseToolCapture();
    if (tools->GetSafeHwnd() != nullptr) {
      tools->Invalidate(FALSE);
      tools->UpdateWindow();
    }
  }
  return TRUE;
}

void CTickNoToolChildWnd::DrawTabFrameOf(const CTickChildWnd& window, CDC* dc, const CRect& rect) {
  CColorSet* colours = window.GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  const COLORREF colour = colours->GetColor(kTickTabFrameColor);
  CPen thin(PS_SOLID, kTickTabFrameTopWidth, colour);
  CPen thick(PS_SOLID, kTickTabFrameSideWidth, colour);
  CPen* old = dc->SelectObject(&thick);
  dc->MoveTo(rect.left, rect.bottom);
  dc->LineTo(rect.left, rect.top);
  dc->SelectObject(&thin);
  dc->LineTo(rect.right, rect.top);
  dc->SelectObject(&thick);
  dc->LineTo(rect.right, rect.bottom);
  dc->SelectObject(old);
}

LRESULT CTickNoToolChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // Never offered to the tool manager: the click ends a tool operation instead of starting one.
      if (!EndPaneToolOperation()) return 0;
      return CWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_SYNC_SYMBOL:
      // Tools are never re-keyed from these windows.
      return 0;
    default:
      return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
}
