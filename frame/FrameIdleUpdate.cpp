#include "frame/FrameIdleUpdate.h"

#include "frame/FrameServiceIds.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wnd.h"

BOOL RunIdleUpdate(const IdleUpdateTargets& targets, BOOL updateCommands) {
  if (targets.frame == nullptr || targets.frame->GetSafeHwnd() == nullptr || !targets.frame->IsWindowEnabled())
    return FALSE;
  if (targets.drawingToolsIdle) targets.drawingToolsIdle();
  if (targets.refreshStatusTip) targets.refreshStatusTip();
  if (!updateCommands) return TRUE;
  // wParam 1: disable commands without a handler, as MFC's idle update of a frame does.
  targets.frame->SendMessage(WM_IDLEUPDATECMDUI, 1, 0);
  if (targets.sendToDescendants) targets.sendToDescendants(WM_IDLEUPDATECMDUI, 1, 0);
  // The platform's bars take their states from their update handlers rather than from the message.
  for (CToolBar* bar : targets.toolBars)
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr) bar->UpdateCommandUI();
  return TRUE;
}
