// The main frame's colour schemes and the system parameters dialog with what follows its OK: the frame manager
// hears of the change, the parameters are saved, and a change of where the user's settings are kept moves the
// user's data to the other folder and rewrites the paths that name it.
#include <string>

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/AcceleratorTables.h"
#include "frame/MainFrame.h"
#include "frame/ZRColorSetImp.h"
#include "frame/MainFrameIds.h"
#include "frame/FramePageServices.h"
#include "frame/SysparamDlg.h"
#include "pages/panes/PaneMessages.h"

void CMainFrame::ApplyColorScheme(int scheme) {
  values_.colorSet = scheme;
  colorSet_.LoadScheme(scheme);
  SendToDescendants(WM_PANE_COLORS_CHANGED, 0, 0);
  Invalidate();
  if (zrColorSet_ != nullptr) zrColorSet_->FireColorSetChanged();
}

CZRColorSetImp* CMainFrame::GetZRColorSet() {
  if (zrColorSet_ == nullptr)
    zrColorSet_ = std::make_shared<CZRColorSetImp>([this]() -> const CColorSet* { return &colorSet_; });
  return zrColorSet_.get();
}

void CMainFrame::RunSysParamDialog() {
  CSingleDBChecker guard;
  if (g_pSysParam == nullptr || !guard.Check(this)) return;
  const BOOL wasByAccount = g_pSysParam->GetSaveSettingByAcc();
  CSysparamDlg dialog(this, *g_pSysParam, LoadText(IDS_SYSPARAM_TITLE));
  if (kvDoModal(&dialog) != IDOK) return;
  *g_pSysParam = dialog.GetParam();
  ForwardToFrameManager(kCmdSystemParamsChanged, 0);
  g_pSysParam->SaveFile();
  const BOOL byAccount = g_pSysParam->GetSaveSettingByAcc();
  if ((byAccount != FALSE) == (wasByAccount != FALSE)) return;
  // The user's data moves between the shared user folder and the folder of the user id.
  const std::string userId = g_pStockMgr != nullptr ? g_pStockMgr->GetUserID() : std::string();
  const std::string newId = byAccount ? userId : std::string();
  const std::string oldFolder = CConfig::GetUserPath(TRUE);
  const std::string shared = CConfig::GetUserPath(FALSE);
  const std::string newFolder = newId.empty() ? shared : shared + "/" + newId;
  if (oldFolder == newFolder) return;
  const FramePageServices& pageServices = GetFramePageServices();
  if (pageServices.moveUserData) pageServices.moveUserData(oldFolder, newFolder);
  g_pSysParam->ReplaceInFile(oldFolder, newFolder);
  if (pageServices.relocateUserPaths) pageServices.relocateUserPaths(oldFolder, newFolder);
  CConfig::SetUserID(newId);
  FollowUserFolder(oldFolder, newFolder);
}
