/*
 * Tells whether a command's work is a window or menu of its own, and whether that is there now.
 * The return value answers the first and *available the second; FALSE leaves *available unwritten,
 * so callers must test the return value first. The frame's rule reads a snapshot from
 * GetFrameCommandWindows, the manager's rule a set of flags its caller passes in.
 */
#include "frame/FrameMgrCommandIds.h"
#include "frame/CommandWindowRules.h"

#include <algorithm>
#include <iterator>

#include "frame/FrameConstants.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameManagerServices.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModuleConstants.h"

namespace {

// Both ends belong to the range, so the last id is matched too.
bool InRange(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

}  // namespace

bool IsBarPopup(UINT id) {
  // A pop-up outside the two ranges must be the colour scheme button or stand in kBarPopupIds,
  // else GetCommandWindowRule does not claim it.
  return InRange(id, kMenuButtonFirstId, kMenuButtonLastId) || id == kColorSchemeButtonId ||
         InRange(id, kModulePopupFirstId, kModulePopupLastId) ||
         std::find(std::begin(kBarPopupIds), std::end(kBarPopupIds), id) != std::end(kBarPopupIds);
}

BOOL GetCommandWindowRule(UINT id, const CommandWindows& windows, BOOL* available) {
  bool has = false;
  if (id == ID_VIEW_SAVE_PICTURE) {
    has = windows.pictureSave;
  } else if (id == kCmdSymbolColors || id == kCmdFieldColors) {
    has = windows.colourDialogs;
  } else if (id == kCmdDisplayMode1 || id == kCmdDisplayMode2) {
    has = windows.displayModes;
  } else if (IsBarPopup(id)) {
    // No flag covers the pop-ups: the rule claims them and reports them as unavailable.
    has = false;
  } else {
    // This means the rule does not apply to the id, not that the command is unavailable.
    return FALSE;
  }
  // Null suits a caller that only asks whether the rule applies.
  if (available != nullptr) *available = has ? TRUE : FALSE;
  return TRUE;
}

BOOL GetManagerCommandWindowRule(UINT id, const ManagerCommandWindows& windows, BOOL* available) {
  bool has = false;
  // The help ids form a run that shares one flag, so they are tested as a range ahead of the
  // single ids.
  if (InRange(id, ID_CMD_APP_HELP_FIRST, ID_CMD_APP_HELP_LAST)) {
    has = windows.appMenuHelp;
  } else {
    switch (id) {
      case ID_CMD_ACT_REPORT_SETTINGS: has = windows.actReportSettings; break;
      case ID_CMD_NETWORK_SETTINGS: has = windows.networkSettings; break;
      case ID_CMD_COMM_STATUS: has = windows.commStatus; break;
      case ID_CMD_USER_INFO: has = windows.userInfo; break;
      case ID_CMD_MESSAGE_BOARD: has = windows.messageBoard; break;
      case ID_CMD_LOG_WATCHER: has = windows.logWatcher; break;
      case ID_CMD_CHANGE_PASSWORD: has = windows.passwordDialog; break;
      case ID_CMD_SETUP_ALERT: has = windows.alertSetup; break;
      case ID_CMD_ALERT_HISTORY:
      case ID_CMD_ALERT_HISTORY_ALT: has = windows.alertHistory; break;
      case ID_CMD_HELP: has = windows.helpBook; break;
      case ID_CMD_ACCOUNT_SETUP: has = windows.accountSetup; break;
      case ID_CMD_FUTURES_PASSWORD: has = windows.futuresPassword; break;
      case ID_CMD_LOG_SENDING: has = windows.logSending; break;
      default: return FALSE;
    }
  }
  if (available != nullptr) *available = has ? TRUE : FALSE;
  return TRUE;
}

CommandWindows GetFrameCommandWindows(const CMainFrame& frame) {
  CommandWindows windows;
  // The picture answer depends on the active document, so a kept result goes stale when another
  // document becomes active. The next two only test whether a handler is set and call nothing.
  windows.pictureSave = CkvView::IsSavePictureEnabled(frame.GetActiveDocument()) != FALSE;
  windows.colourDialogs = static_cast<bool>(GetFrameDialogs().editColors);
  windows.displayModes = static_cast<bool>(GetFrameManagerServices().setDisplayMode);
  return windows;
}
