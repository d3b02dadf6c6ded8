/*
 * Keeps left clicks and symbol syncs away from the drawing tools and draws the three-sided frame
 * of a tab page. The work sits in static functions that take the window as an argument, and the
 * member functions pass themselves in. WindowProc offers a message to NoToolWindowProc first and
 * goes on to CTickChildWnd only on FALSE.
 */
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
  // A step up is taken only from a parent of the expected class, so for a plain pane the walk
  // stops at its direct parent.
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
  // TRUE means that a pane was found, even when it has no tool window.
  return TRUE;
}

void CTickNoToolChildWnd::DrawTabFrameOf(const CTickChildWnd& window, CDC* dc, const CRect& rect) {
  CColorSet* colours = window.GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  const COLORREF colour = colours->GetColor(kTickTabFrameColor);
  CPen thin(PS_SOLID, kTickTabFrameTopWidth, colour);
  CPen thick(PS_SOLID, kTickTabFrameSideWidth, colour);
  // The path runs up, across and down from one MoveTo, so the order of the lines matters. The old
  // pen goes back before the local pens are destroyed.
  CPen* old = dc->SelectObject(&thick);
  dc->MoveTo(rect.left, rect.bottom);
  dc->LineTo(rect.left, rect.top);
  dc->SelectObject(&thin);
  dc->LineTo(rect.right, rect.top);
  dc->SelectObject(&thick);
  dc->LineTo(rect.right, rect.bottom);
  dc->SelectObject(old);
}

// The result is written only when TRUE is returned. The qualified CWnd call skips the overrides of
// the window's own class.
BOOL CTickNoToolChildWnd::NoToolWindowProc(CTickChildWnd& window, UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT& result) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // Never offered to the tool manager: the click ends a tool operation instead of starting one.
      result = EndToolOperationOf(window) ? window.CWnd::WindowProc(message, wParam, lParam) : 0;
      return TRUE;
    case WM_PANE_SYNC_SYMBOL:
      // Tools are never re-keyed from these windows.
      result = 0;
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CTickNoToolChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (NoToolWindowProc(*this, message, wParam, lParam, result)) return result;
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}
