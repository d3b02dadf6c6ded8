// The main frame's File commands that move pages, symbol lists and the user's settings between installations
// as package files: each asks for what and where, writes or reads the package and tells the user the result.
#include <filesystem>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/ssfile/SettingsTransfer.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/FrameManagerServices.h"
#include "frame/FramePageServices.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/PagePackage.h"
#include "frame/SymbolPackage.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/PageExportDlg.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/dialogs/SymbolExportDlg.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr DWORD kPkgImportDialogFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr char kPkgSettingsPackageSuffix[] = ".ksf";
// What the login service is told when an import changed the number of the user's lists.

std::string PackageFolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

BOOL CMainFrame::OnPackageCommand(UINT id) {
  switch (id) {
    case kCmdExportPages: ExportPagePackage(); return TRUE;
    case kCmdImportPages: ImportPagePackage(); return TRUE;
    case kCmdExportSymbolLists: ExportSymbolPackage(); return TRUE;
    case kCmdImportSymbolLists: ImportSymbolPackage(); return TRUE;
    case kCmdExportSettings: ExportSettingsPackage(); return TRUE;
    case kCmdImportSettings: ImportSettingsPackage(); return TRUE;
    default: return FALSE;
  }
}

void CMainFrame::LoadPackageFolders() {
  pageExportFolder_ = settings_.LoadString(kValPageExportFolder, std::string());
  pageImportFolder_ = settings_.LoadString(kValPageImportFolder, std::string());
  symbolExportFolder_ = settings_.LoadString(kValSymbolExportFolder, std::string());
  symbolImportFolder_ = settings_.LoadString(kValSymbolImportFolder, std::string());
}

void CMainFrame::RememberPackageFolder(std::string& member, const char* value, const std::string& folder) {
  member = folder;
  // Written at once: the frame's values are read again from its key during the run (a settings change, a login).
  if (!settings_.SaveString(value, folder))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RememberPackageFolder %s not saved", value);
}

void CMainFrame::ShowPackageResult(bool done, UINT doneText, UINT failedText) {
  const std::string text = LoadText(done ? doneText : failedText);
  if (!text.empty()) kvShowMessageStr(GetSafeHwnd(), text, MB_OK);
}

PagePackagePlaces CMainFrame::PagePackagePlacesHere() const {
  PagePackagePlaces places;
  places.pageFolder = CConfig::GetPagePath();
  places.favoriteFolder = CConfig::GetFavoritePath();
  if (g_pStockMgr != nullptr) places.htmlServer = g_pStockMgr->GetHtmlServer();
  places.readLink = GetFramePageServices().resolvePageFile;
  return places;
}

void CMainFrame::ExportPagePackage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CPageExportDlg dialog(this, pageExportFolder_);
  if (kvDoModal(&dialog) != IDOK) return;
  RememberPackageFolder(pageExportFolder_, kValPageExportFolder, dialog.GetExportFolder());
  CPagePackage package(PagePackagePlacesHere());
  std::vector<std::string> pages = dialog.GetChosenItems();
  package.ExpandPageFolders(pages);
  std::string detail;
  const PagePackageResult result = package.ExportPages(dialog.GetTargetPath(), pages, &detail);
  // A page that cannot be read is named before the result.
  if (result == PagePackageResult::kPageUnreadable)
    kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadText(IDS_DOC_SAVE_FAILED), {detail}), MB_OK | MB_ICONERROR);
  ShowPackageResult(result == PagePackageResult::kDone, IDS_EXPORT_DONE, IDS_EXPORT_FAILED);
}

void CMainFrame::ImportPagePackage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CFileDialog dialog(TRUE, kPagePackageExt, std::string(), kPkgImportDialogFlags, kPagePackageFilter, this);
  dialog.SetTitle(LoadText(IDS_IMPORT_PAGES_TITLE));
  dialog.SetInitialFolder(pageImportFolder_.empty() ? CConfig::GetPagePath() : pageImportFolder_);
  if (dialog.DoModal() != IDOK) return;
  std::string detail;
  const PagePackageResult result =
      CPagePackage(PagePackagePlacesHere()).ImportPages(dialog.GetPathName(), CConfig::GetPagePath(), &detail);
  if (result == PagePackageResult::kEntryUnreadable || result == PagePackageResult::kNameRefused)
    kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadText(IDS_PAGE_OPEN_FAILED), {dialog.GetPathName(), detail}),
                     MB_OK | MB_ICONERROR);
  ShowPackageResult(result == PagePackageResult::kDone, IDS_IMPORT_DONE, IDS_IMPORT_FAILED);
  RememberPackageFolder(pageImportFolder_, kValPageImportFolder, PackageFolderOf(dialog.GetPathName()));
}

void CMainFrame::ExportSymbolPackage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CSymbolExportDlg dialog(symbolExportFolder_, this, g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr);
  if (kvDoModal(&dialog) != IDOK) return;
  RememberPackageFolder(symbolExportFolder_, kValSymbolExportFolder, dialog.GetExportFolder());
  const bool done =
      CSymbolPackage(g_pStockMgr).ExportSymbolLists(dialog.GetExportFolder(), dialog.GetFileName(), dialog.GetChosenLists());
  ShowPackageResult(done, IDS_EXPORT_DONE, IDS_EXPORT_FAILED);
}

void CMainFrame::ImportSymbolPackage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CFileDialog dialog(TRUE, kSymbolPackageExt, std::string(), kPkgImportDialogFlags,
                     LoadText(IDS_SYMBOL_LIST_FILES) + kSymbolPackageFilterTail, this);
  dialog.SetTitle(LoadText(IDS_IMPORT_SYMBOL_LISTS_TITLE));
  dialog.SetInitialFolder(symbolImportFolder_.empty() ? CConfig::GetDslPath() : symbolImportFolder_);
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  const int before = lists != nullptr ? lists->GetKVSymbolListCount(kListUser) : 0;
  if (dialog.DoModal() != IDOK) return;
  const bool done = CSymbolPackage(g_pStockMgr).ImportSymbolLists(dialog.GetPathName());
  ShowPackageResult(done, IDS_IMPORT_DONE, IDS_IMPORT_FAILED);
  if (done) {
    const bool changed = lists != nullptr && lists->GetKVSymbolListCount(kListUser) != before;
    KVSCall("", -1, kKvsCallSymbolListsImported, changed ? kKvsListCountChanged : "");
  }
  RememberPackageFolder(symbolImportFolder_, kValSymbolImportFolder, PackageFolderOf(dialog.GetPathName()));
}

SettingsPackagePlaces CMainFrame::SettingsPackagePlacesHere() const {
  CRegConfig config;
  return {CConfig::GetUserPath(TRUE), config.Open(REGCONFIG_ROOT_USER) ? config.GetKeyPath() : std::string()};
}

void CMainFrame::ExportSettingsPackage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  const std::string user = g_pStockMgr != nullptr ? g_pStockMgr->GetUserID() : std::string();
  // What the user changed in the open pages goes into the package too.
  for (int key = 0; key < GetWorkspaceCount(); ++key)
    if (CkvDoc* document = GetWorkspaceDocument(key)) document->SaveModified();
  SettingsPackageResult result = SettingsPackageResult::kFailed;
  if (ShowExportFiles(this, user + kPkgSettingsPackageSuffix, SettingsPackagePlacesHere(), &result) != IDOK) return;
  ShowPackageResult(result == SettingsPackageResult::kDone, IDS_EXPORT_DONE, IDS_EXPORT_FAILED);
}

void CMainFrame::ImportSettingsPackage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  std::string source;
  if (ShowImportDlg(this, source) != IDOK) return;
  const bool done = ::ImportSettingsPackage(source, SettingsPackagePlacesHere()) == SettingsPackageResult::kDone;
  if (done) {
    ReloadImportedSettings();
    ReopenWorkspacePages();
  }
  ShowPackageResult(done, IDS_IMPORT_DONE, IDS_IMPORT_FAILED);
}

void CMainFrame::ReopenWorkspacePages() {
  // The pages the workspaces show may be among the imported files: each is read again, what was changed in it
  // since its last save given up for the imported file.
  // The others first: opening a page in another workspace brings that workspace forward, so the user's own is
  // brought back and read again last.
  const int current = GetCurWorkspace();
  std::string currentLink;
  for (int key = 0; key < GetWorkspaceCount(); ++key) {
    CkvDoc* document = HasWorkspaceChild(key) ? GetWorkspaceDocument(key) : nullptr;
    if (document == nullptr) continue;
    document->SetModifiedLevel(kModifiedNone, FALSE, TRUE);
    const std::string link = document->GetPageURL().GetText();
    if (key == current) {
      currentLink = link;
    } else if (!link.empty()) {
      OpenPageURLAt(link, key, 0);
    }
  }
  if (GetCurWorkspace() != current) SelectTabByKey(current);
  // Opening the page the workspace already shows would only show it again: its file is read anew instead.
  if (!currentLink.empty()) ReloadActiveView();
}

