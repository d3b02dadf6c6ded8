// The reload of every shared setting after the user imported settings files, step by step as the settings
// depend on each other; the login service is told of each kind that changed, and the chain stops at the first
// step that cannot be done.

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoList.h"
#include "pages/PlayList.h"

BOOL CMainFrame::ReloadImportedSettings() {
  // 1. The system parameters of the user's folder; the chain goes on without them.
  if (g_pSysParam != nullptr) g_pSysParam->Reload();
  // 2. The symbol lists and the column titles.
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  CKVTitleMgr* titles = g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr;
  if (lists == nullptr || titles == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ReloadImportedSettings() no symbol lists or titles");
    return FALSE;
  }
  lists->ReloadSymbolList();
  KVSCall("", -1, kKvsCallSymbolListsReloaded, kKvsListCountChanged);
  titles->Load(CConfig::GetSystemPath(), CConfig::GetUserDataPath());
  KVSCall("", -1, kKvsCallTitlesReloaded, "");
  // 3. The page numbers.
  CPageNoList::Load(CConfig::GetUserDataPath());
  KVSCall("", -1, kKvsCallPageNumbersChanged, "");
  // 4. The alerts' settings.
  const FrameManagerServices& services = GetFrameManagerServices();
  if (!services.updateAlertParams || !services.updateAlertParams()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ReloadImportedSettings() no alert manager");
    return FALSE;
  }
  KVSCall("", -1, kKvsCallAlertsChanged, "");
  // 5. The colours, then what hangs on the system parameters: the hot keys, the accelerators and bars of every
  // frame, and the parameters' file.
  // The colour tables are read through the system parameters: without them the step fails before it starts.
  if (g_pSysParam == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ReloadImportedSettings() no system parameters");
    return FALSE;
  }
  if (services.reloadSymbolColors) services.reloadSymbolColors();
  KVSCall("", -1, kKvsCallColorsChanged, "");
  if (services.reloadFieldColors) services.reloadFieldColors();
  KVSCall("", -1, kKvsCallColorsChanged, "");
  if (services.reloadHotKeys) services.reloadHotKeys();
  for (int code : kKvsCallHotKeySettings) KVSCall("", -1, code, "");
  HWND manager = services.frameManagerWindow ? services.frameManagerWindow() : nullptr;
  if (manager != nullptr) ::SendMessage(manager, WM_COMMAND, kCmdSystemParamsChanged, 0);
  else LoadAccelerators();
  g_pSysParam->SaveFile();
  // 6. The auto-play lists.
  if (!GetPlayListSet().Load(CConfig::GetUserDataPath()))
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMainFrame::ReloadImportedSettings() no auto-play lists in the user folder");
  return TRUE;
}
