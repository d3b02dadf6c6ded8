// The main frame's system fonts for every pane of the active page set (command 6199) and the symbol and field
// colour dialogs (6419, 6420) with what follows their OK: the colours go into the frame's colour set and the
// system parameters, every frame reloads its table and the login service hears of it.
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "frame/ColorEntries.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameSymbolServices.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

void CMainFrame::ApplySystemFonts() {
  // The page window of the active view does the work, for the split page's menu item too.
  CkvView* view = GetActiveView();
  auto* pageView = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  if (pageView == nullptr) return;
  const int changed = pageView->ResetFonts();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::ApplySystemFonts() %d pane settings changed", changed);
}

void CMainFrame::RunColorDialog(UINT id) {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  if (g_pSysParam == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) no system parameters", id);
    return;
  }
  const bool fields = id == kCmdFieldColors;
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  std::vector<ColorEntry> entries;
  if (fields) {
    const CKVTitleMgr* titles = symbolServices.titleMgr ? symbolServices.titleMgr() : CSysParam::GetTitleMgr();
    entries = FieldColorEntries(titles, g_pSysParam->GetFieldColorText());
  } else {
    entries = SymbolColorEntries(CStockKey().GetInfoArray(kInfoSymbolCategories), g_pSysParam->GetSymbolColorText());
  }
  const FrameDialogs& dialogs = GetFrameDialogs();
  if (!dialogs.editColors) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) no colour dialog", id);
    return;
  }
  if (!dialogs.editColors(this, id, colorSet_, entries)) return;
  const std::string text = FlattenColorEntries(entries);
  if (fields) {
    g_pSysParam->SetFieldColorText(text);
    colorSet_.LoadFieldColors();
  } else {
    g_pSysParam->SetSymbolColorText(text);
    colorSet_.LoadSymbolColors();
  }
  // The colour lists live in the colour file beside the parameters.
  if (!g_pSysParam->SaveFile() || !g_pSysParam->WriteSysColor(FALSE))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) system parameters not saved", id);
  const auto& reload = fields ? frameMgrServices.reloadFieldColors : frameMgrServices.reloadSymbolColors;
  if (reload) reload();
  if (!KVSCall("", -1, kKvsCallColorsChanged, ""))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) login-service call fails", id);
}
