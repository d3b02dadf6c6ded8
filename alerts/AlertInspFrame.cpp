/*
 * Passes a close of the floating frame to the main frame as a hide of the alert inspector, and
 * lets the base class close the window only when no such main frame is found.
 */
#include "alerts/AlertInspFrame.h"

#include "pages/panes/PaneHost.h"

void CAlertInspectFrame::OnClose() {
  if (IPaneMainFrame* frame = GetPaneMainFrame(GetMainFrame())) {
    frame->HideAlertInspector();
    return;
  }
  CMiniDockFrameWnd::OnClose();
}
