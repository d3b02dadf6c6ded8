// The main frame's commands that open pages by number or list (common pages, recent files, report and module
// pages), run a function in another workspace, reset the system pages, call the login service, and run the
// editors of the symbol lists, the column titles, the colours and the page numbers.
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "frame/FrameDialogs.h"
#include "frame/KVMap.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameLoginServices.h"
#include "frame/FrameMenuServices.h"
#include "frame/FramePageServices.h"
#include "frame/FrameSymbolServices.h"
#include "frame/MapMgr.h"
#include "pages/PageNoListDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "platform/core/StrFormat.h"
#include "util/PageURL.h"

namespace {

bool InIdRange(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// An order-return account type whose users see the seventh report module.
bool ShowsLastReportModule(int accountType) { return accountType == 1 || accountType == 2 || accountType == 4; }

int ReportModuleOf(UINT id) { return kReportModuleFirst + static_cast<int>(id - kCmdReportModuleFirst); }

// A report-module command runs only where its module has a window to show: one without it would put an empty
// view in the trader's place. The seventh module is for some account types only.
bool ReportModuleCommandEnabled(UINT id, const FrameLoginServices& loginServices) {
  if (!CkvDoc::HasModuleWindow(ReportModuleOf(id))) return false;
  if (id != kCmdReportModuleLast) return true;
  return ShowsLastReportModule(loginServices.orderReturnAccountType ? loginServices.orderReturnAccountType() : 0);
}

}  // namespace

BOOL CMainFrame::OnModuleCommand(UINT id) {
  if (InIdRange(id, kCmdCommonPageFirst, kCmdCommonPageLast)) {
    OpenCommonPage(static_cast<int>(id - kCmdCommonPageFirst));
    return TRUE;
  }
  if (InIdRange(id, kCmdRecentFileFirst, kCmdRecentFileLast)) {
    OpenRecentFile(static_cast<int>(id - kCmdRecentFileFirst));
    return TRUE;
  }
  if (InIdRange(id, kCmdReportModuleFirst, kCmdReportModuleLast)) {
    const int module = ReportModuleOf(id);
    // Sent by a key or a typed page number as well as chosen in the greyed menu: the page shown stays. The user
    // asked for what the edition does not have, which is no failure of the program: a notice says so.
    if (!ReportModuleCommandEnabled(id, GetFrameLoginServices())) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMainFrame::OnCommand(%u) module %d is not available", id, module);
      return TRUE;
    }
    ActivateWorkspace(kReportModuleWorkspace, FALSE, FALSE);
    OpenPageURL(CPageURL::Format(kSchemeModule, StrFormat("%d", module), std::string()), 0);
    Invalidate();
    return TRUE;
  }
  if (InIdRange(id, kCmdModuleMapPageFirst, kCmdModuleMapPageLast)) {
    OpenModuleMapPage(static_cast<int>(id - kCmdModuleMapPageFirst));
    return TRUE;
  }
  if (InIdRange(id, kCmdLoginCallFirst, kCmdLoginCallLast) || id == kCmdLoginCall21) {
    const int function = id == kCmdLoginCall21 ? kLoginFunction21 : static_cast<int>(id - kLoginCallOffset);
    if (!KVSCall("", -1, function, ""))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCommand(%u) login-service call %d fails", id, function);
    return TRUE;
  }
  switch (id) {
    case kCmdResetSystemPages:
      ResetSystemPages();
      return TRUE;
    case kCmdSymbolListEditor:
      RunSymbolListEditor();
      return TRUE;
    case kCmdTitleListEditor:
      RunTitleListEditor();
      return TRUE;
    case kCmdSymbolColors:
    case kCmdFieldColors:
      RunColorDialog(id);
      return TRUE;
    case kCmdPageNoList:
      RunPageNoList();
      return TRUE;
    case ID_PAGE_DEFAULT_FONTS:
      ApplySystemFonts();
      return TRUE;
    default:
      return FALSE;
  }
}

bool CMainFrame::UpdateModuleCommand(CCmdUI& cmdUI) const {
  const UINT id = cmdUI.m_nID;
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  if (InIdRange(id, kCmdReportModuleFirst, kCmdReportModuleLast)) {
    cmdUI.Enable(ReportModuleCommandEnabled(id, loginServices) ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdResetSystemPages) {
    CkvDoc* document = GetActiveDocument();
    CMultiPageData* set = document != nullptr ? document->GetMultiPageData() : nullptr;
    const bool system = set != nullptr && document->GetPageURL().GetSchemeIndex() == kSchemePage && set->GetSystem();
    cmdUI.Enable(system ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdLoginCallFirst + 2 || id == kCmdLoginCallFirst + 4) {  // 6414, 6416
    cmdUI.Enable(IsServiceConnected());
    return true;
  }
  if (id == kCmdLoginCallLast || id == kCmdFuturesPassword) {  // 6417, 6425
    const bool userMode = loginServices.autoLoginMode && loginServices.autoLoginMode() == kAutoLoginModeUser;
    cmdUI.Enable(IsServiceConnected() && !userMode ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdLoginCallFirst + 3) {  // 6415
    cmdUI.Enable(TRUE);
    return true;
  }
  if (id == kCmdLoginCall21) {
    cmdUI.Enable(KVSIsLogin() ? TRUE : FALSE);
    return true;
  }
  if (InIdRange(id, kCmdModuleMapPageFirst, kCmdModuleMapPageLast) || id == ID_PAGE_DEFAULT_FONTS) {
    cmdUI.Enable(TRUE);
    return true;
  }
  return false;
}

BOOL CMainFrame::IsActivePageSetLocked() const {
  CkvDoc* document = GetActiveDocument();
  CMultiPageData* set = document != nullptr ? document->GetMultiPageData() : nullptr;
  return set != nullptr && document->GetPageURL().GetSchemeIndex() == kSchemePage && set->GetLock() ? TRUE : FALSE;
}

// --- Common pages and recent files ---

void CMainFrame::LoadCommonPages() {
  const FramePageServices& pageServices = GetFramePageServices();
  const std::string path = pageServices.commonPageFile ? pageServices.commonPageFile() : std::string();
  commonPages_.Clear();
  if (!path.empty() && !commonPages_.Load(path))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::LoadCommonPages() no list in %s", path.c_str());
}

void CMainFrame::OpenCommonPage(int index) {
  const std::string& link = commonPages_.GetLink(index);
  if (link.empty()) return;
  const std::string text = ExpandUrlMacros(link);
  if (text.empty()) return;
  if (OpenPageDocument(text, 0)) BroadcastActiveListID();
}

BOOL CMainFrame::OpenRecentFile(int index) {
  const std::string text = recentFiles_.GetAt(index);
  if (text.empty()) return FALSE;
  if (OpenRecentSystemLink(text, index)) return TRUE;
  if (!OpenPageDocument(text, 0)) {
    recentFiles_.Remove(text);
    return FALSE;
  }
  BroadcastActiveListID();
  return TRUE;
}

BOOL CMainFrame::OpenRecentSystemLink(const std::string& text, int index) {
  std::string link;
  if (!ResolveDocumentLink(text, link)) return FALSE;
  CPageURL url;
  if (!url.Parse(link)) return FALSE;
  const std::string& target = url.GetTarget();
  if (target.empty() || target.find_first_not_of("0123456789") != std::string::npos || target.size() > 4) return FALSE;
  const int module = std::stoi(target);
  if (module < kSystemLinkModuleFirst || module > kSystemLinkModuleLast) return FALSE;
  SendMessage(WM_COMMAND, kCmdSystemLinkTab, 0);
  // By its place: the entry may be the link itself, which the list's removal by text leaves alone.
  recentFiles_.RemoveAt(index);
  OpenPageURL(link, 0);
  return TRUE;
}

// --- System pages ---

void CMainFrame::ResetSystemPages() {
  CkvDoc* document = GetActiveDocument();
  const std::string address = document != nullptr ? document->GetPageURL().GetText() : std::string();
  if (!kvRcDoResetSysFileAll())
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::ResetSystemPages() some user copies are left");
  // The active page set opens again from its address, now from the shipped file.
  if (!address.empty()) OpenPageDocument(address, 0);
}

// --- Module pages and functions in a workspace ---

void CMainFrame::OpenModuleMapPage(int index) {
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  CKVMap map;
  if (!menuServices.moduleMap || !menuServices.moduleMap(kMapModulePages, map)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenModuleMapPage(%d) no module map %d", index,
              kMapModulePages);
    return;
  }
  const bool inMap = index >= 0 && index < static_cast<int>(map.Nodes().size());
  const CNode node = inMap ? map.GetNode(index) : CNode();
  if (node.link.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OpenModuleMapPage(%d) no such node", index);
    return;
  }
  // The module window of the active document knows the symbol it shows.
  std::string symbol;
  if (CkvView* view = GetActiveView()) {
    if (auto* module = dynamic_cast<CChildViewWnd*>(view->GetContentWnd())) module->GetSymbol(symbol);
  }
  std::string address = ExpandUrlMacros(node.link);
  CPageURL url;
  if (url.Parse(address) && url.GetSchemeIndex() == kSchemeHttp) {
    std::string area = kDefaultPageArea;
    const CStaticKey key(symbol);
    std::string text;
    if (key.GetFieldString(kFieldMarketArea, text) == kMissingInt) {
      symbol.clear();
    } else if (!text.empty()) {
      area = text;
    }
    ReplaceAll(address, kMacroPageArea, area);
    ReplaceAll(address, kMacroPageSymbol, symbol);
  }
  OpenPageURL(AddActiveSymbolToAddress(address), 0);
}

void CMainFrame::PostFunctionInWorkspace(int workspace, int code, const std::string& param) {
  ActivateWorkspace(workspace, FALSE, TRUE);
  // The empty module first, so the workspace never shows its old page while the function's page comes.
  OpenPageURL(CPageURL::Format(kSchemeModule, kEmptyModuleTarget, std::string()), 0);
  Invalidate();
  RecalcLayout();
  // Trade views, which would be told to show their first view here, live only in the trade workspace.
  PostFunction(code, param);
}

// --- Editors ---

void CMainFrame::RunSymbolListEditor() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  CKVSymbolListMgr* lists = symbolServices.symbolListMgr ? symbolServices.symbolListMgr() : nullptr;
  if (lists == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunSymbolListEditor() no symbol-list manager");
    return;
  }
  if (CKVSymbolListMgr::DoSymbolListUI(lists, &lists->GetSymbolTable(), this) != IDOK) return;
  ResetListSelectors();
  BroadcastActiveListID();
}

void CMainFrame::RunTitleListEditor() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  CKVTitleMgr* titles = symbolServices.titleMgr ? symbolServices.titleMgr() : nullptr;
  if (titles == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunTitleListEditor() no column-title manager");
    return;
  }
  titles->DoTitleListUI(this);
}

void CMainFrame::RunPageNoList() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CPageNoListDlg dialog(this);
  kvDoModal(&dialog);
}

BOOL CMainFrame::GetNavigationMap(int id, NavigationMap& map) const {
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  CKVMap found;
  if (!menuServices.moduleMap || !menuServices.moduleMap(id, found)) return FALSE;
  map.title = found.name;
  map.columns = found.columns;
  map.nodes.clear();
  for (const CNode& node : found.Nodes()) map.nodes.push_back({node.name, node.link, node.accFlag});
  return TRUE;
}

BOOL CMainFrame::HasUIFunc(const std::string& address) const {
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  return menuServices.hasUIFunc && menuServices.hasUIFunc(address) ? TRUE : FALSE;
}
