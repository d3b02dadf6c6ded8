/*
 * Runs the supplied steps one after another in a fixed order, fonts first and then bars and
 * settings, before sending the change messages and finishing with the news bar layout and key map.
 */
#include "frame/FrameAppearance.h"

#include "frame/FrameServiceIds.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Wnd.h"

namespace {
// Calling an empty std::function throws, so absent steps are filtered here.
void Run(const std::function<void()>& step) {
  if (step) step();
}
}  // namespace

void ApplyAppearance(const AppearanceSteps& steps) {
  if (!steps.textFace.empty() && steps.setTextFace) steps.setTextFace(steps.textFace);
  if (!steps.digitFace.empty() && steps.setDigitFace) steps.setDigitFace(steps.digitFace);

  Run(steps.validateNewsBar);
  Run(steps.refreshDockingPanes);
  Run(steps.loadAccelerators);
  Run(steps.reloadHotKeys);
  Run(steps.resetBarColors);
  Run(steps.loadSettings);
  Run(steps.refreshNewsBar);
  Run(steps.relayoutMatchReportBar);

  // Sent only after the colour reset and settings steps have returned, so receivers are notified
  // once those have run.
  if (steps.sendToDescendants) {
    steps.sendToDescendants(WM_PANE_COLORS_CHANGED, 0, 0);
    steps.sendToDescendants(WM_SECTOR_NOTIFY, 0, 0);
  }
  // A window that is already gone just answers 0.
  if (steps.inspectorBar != nullptr) ::SendMessage(steps.inspectorBar, WM_SECTOR_NOTIFY, 0, 0);
  if (steps.miniWindow != nullptr) ::SendMessage(steps.miniWindow, WM_SECTOR_NOTIFY, 0, 0);

  Run(steps.relayoutNewsBar);
  Run(steps.reloadKeyMap);
}
