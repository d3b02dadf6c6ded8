/*
 * Gives tab-page windows shared helpers to call from their own overrides: a parent lookup, a
 * background fill and a message filter. The filter goes ahead of the base class handler: TRUE
 * means the message is finished and result holds the answer, FALSE leaves it to the base class.
 */
#include "tick/hk/HKTabPageRules.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"

namespace hktabpage {

constexpr int kColorBack = 20;

CWnd* ParentPane(const CTickChildWnd& window) {
  // The walk starts at the owner itself, so an owner that is a CPaneWnd is returned at once.
  for (CWnd* wnd = window.GetOwnerPane(); wnd != nullptr; wnd = wnd->GetParent())
    if (dynamic_cast<CPaneWnd*>(wnd) != nullptr) return wnd;
  return nullptr;
}

void PaintBackground(CTickChildWnd& window, CDC* dc) {
  window.PaintThroughPaneDC(dc, [&](CDC* target, const CRect& /*client*/, const CRect& clip) {
    if (const CColorSet* colours = window.GetColorSet()) target->FillSolidRect(clip, colours->GetColor(kColorBack));
  });
}

BOOL WindowProc(CTickChildWnd& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_MOUSEMOVE:
      ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      result = window.CWnd::WindowProc(message, wParam, lParam);
      return TRUE;
    case WM_SETCURSOR:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDOWN:
      // The qualified call bypasses overrides in the classes derived from CWnd.
      result = window.CWnd::DefWindowProc(message, wParam, lParam);
      return TRUE;
    case WM_PANE_SYNC_SYMBOL:
      result = 0;
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace hktabpage
