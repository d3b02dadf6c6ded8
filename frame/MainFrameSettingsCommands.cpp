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
#include "frame/SysparamIds.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneMessages.h"

void CMainFrame::ApplyColorScheme(int scheme) {
  values_.colorSet = scheme;
  colorSet_.LoadScheme(scheme);
  RepaintColors();
}

void CMainFrame::RepaintColors() {
  SendToDescendants(WM_PANE_COLORS_CHANGED, 0, 0);
  Invalidate();
  if (zrColorSet_ != nullptr) zrColorSet_->FireColorSetChanged();
}

CZRColorSetImp* CMainFrame::GetZRColorSet() {
  if (zrColorSet_ == nullptr)
    zrColorSet_ = std::make_shared<CZRColorSetImp>([this]() -> const CColorSet* { return &colorSet_; });
  return zrColorSet_.get();
}

BOOL CMainFrame::GetActivePageForHome(std::string& name, std::string& address, std::string& message) const {
  const CkvDoc* doc = GetWorkspaceDocument(GetCurWorkspace());
  if (doc == nullptr || !doc->IsPageDocument() || doc->IsUntitledPage()) {
    message = LoadText(IDS_SP_NO_ACTIVE_PAGE);
    return FALSE;
  }
  name = doc->GetTitle();
  address = doc->GetPageURL().GetText();
  return TRUE;
}

void CMainFrame::RunSysParamDialog() {
  CSingleDBChecker guard;
  if (g_pSysParam == nullptr || !guard.Check(this)) return;
  const BOOL wasByAccount = g_pSysParam->GetSaveSettingByAcc();
  // The pages write the program's parameters themselves, so the windows the settings broadcast reaches read the
  // new values; Cancel writes nothing.
  SysparamFrameQueries queries;
  queries.defaultHomePage = [this](int slot, std::string& caption) { return GetDefaultHomePage(slot, caption); };
  queries.activePageForHome = [this](std::string& name, std::string& address, std::string& message) {
    return GetActivePageForHome(name, address, message);
  };
  CSysparamDlg dialog(LoadText(IDS_SYSPARAM_TITLE), this, 0, *g_pSysParam, std::move(queries));
  if (kvDoModal(&dialog) != IDOK) return;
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
