#include "frame/QuickBarRules.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/FrameServiceIds.h"
#include "platform/ui/ToolBar.h"

int ShowQuoteManagerCommand(CToolBar& quickBar, BOOL show, const std::string& caption, int style) {
  const int present = quickBar.CommandToIndex(kCmdUpdatePendingSymbols);
  if (!show) {
    if (present >= 0) quickBar.RemoveButton(kCmdUpdatePendingSymbols);
    return -1;
  }
  if (present >= 0) return present;
  const int anchor = quickBar.CommandToIndex(kCmdQuickBarAnchor);
  if (!quickBar.InsertButton(anchor, kCmdUpdatePendingSymbols, caption, style)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ShowQuoteManagerCommand() insert %u fails",
              kCmdUpdatePendingSymbols);
    return -1;
  }
  return quickBar.CommandToIndex(kCmdUpdatePendingSymbols);
}
