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

bool InRange(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

}  // namespace

bool IsBarPopup(UINT id) {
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
  } else if (id == kCmdSysParams) {
    // The system parameter sheet has none of its pages yet (the general settings, the start and home pages,
    // the exchanges): it would open with OK and Cancel alone.
    has = false;
  } else if (IsBarPopup(id)) {
    has = false;
  } else {
    return FALSE;
  }
  if (available != nullptr) *available = has ? TRUE : FALSE;
  return TRUE;
}

BOOL GetManagerCommandWindowRule(UINT id, const ManagerCommandWindows& windows, BOOL* available) {
  bool has = false;
  if (InRange(id, kCmdManagerAppHelpFirst, kCmdManagerAppHelpLast)) {
    has = windows.appMenuHelp;
  } else {
    switch (id) {
      case kCmdManagerActReportSettings: has = windows.actReportSettings; break;
      case kCmdManagerNetworkSettings: has = windows.networkSettings; break;
      case kCmdManagerCommStatus: has = windows.commStatus; break;
      case kCmdManagerUserInfo: has = windows.userInfo; break;
      case kCmdManagerMessageBoard: has = windows.messageBoard; break;
      case kCmdManagerLogWatcher: has = windows.logWatcher; break;
      case kCmdManagerChangePassword: has = windows.passwordDialog; break;
      case kCmdManagerSetupAlert: has = windows.alertSetup; break;
      case kCmdManagerAlertHistory:
      case kCmdManagerAlertHistoryAlt: has = windows.alertHistory; break;
      case kCmdManagerHelp: has = windows.helpBook; break;
      case kCmdManagerAccountSetup: has = windows.accountSetup; break;
      case kCmdFrameMgrFuturesPassword: has = windows.futuresPassword; break;
      case kCmdManagerLogSending: has = windows.logSending; break;
      default: return FALSE;
    }
  }
  if (available != nullptr) *available = has ? TRUE : FALSE;
  return TRUE;
}

CommandWindows GetFrameCommandWindows(const CMainFrame& frame) {
  CommandWindows windows;
  windows.pictureSave = CkvView::IsSavePictureEnabled(frame.GetActiveDocument()) != FALSE;
  windows.colourDialogs = static_cast<bool>(GetFrameDialogs().editColors);
  windows.displayModes = static_cast<bool>(GetFrameManagerServices().setDisplayMode);
  return windows;
}
